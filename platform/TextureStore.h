#pragma once
// The CPU side of every engine texture: decoded ARGB pixels by handle, with
// the lock and unlock of the engine seam. Both engines keep their textures
// here; the OpenGL engine uploads a texture again after an unlock that may
// have changed it.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Engine.h"
#include "platform/Image.h"

namespace Platform {

class TextureStore {
public:
    // Loads an image file below the content root; 0 when missing or unreadable
    // (the reason goes to `error`). A file that is there but cannot be
    // decoded is also reported on the debug sink, once per name.
    Texture Load(const std::string& fileName, std::string& error);
    Texture Add(Image image);
    Texture Create(int width, int height);  // fully transparent black
    void Free(Texture texture);
    void Clear();

    const Image* Get(Texture texture) const;
    Image* Get(Texture texture);
    int Width(Texture texture) const;
    int Height(Texture texture) const;

    // Rows of the locked width; an all-zero rectangle locks the whole texture.
    std::uint32_t* Lock(Texture texture, bool readOnly, int left, int top, int width, int height);
    // Returns true when the lock could have changed the pixels.
    bool Unlock(Texture texture);

    std::size_t Count() const { return m_textures.size(); }

private:
    struct Lock_ {
        int left = 0, top = 0, width = 0, height = 0;
        bool readOnly = true;
        bool whole = true;
        std::vector<std::uint32_t> buffer;
    };
    struct Entry {
        Image image;
        bool locked = false;
        Lock_ lock;
    };
    std::unordered_map<Texture, Entry> m_textures;
    Texture m_next = 1;
};

}  // namespace Platform
