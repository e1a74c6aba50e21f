#pragma once
// The CPU side of every engine texture by handle: its size, its decoded ARGB
// pixels while the engine needs them, the alpha mask of a texture whose
// alpha is read (hit tests by pixel, particle shapes), and the lock and
// unlock of the engine seam. Both engines keep their textures here. The
// headless engine keeps every texture's pixels; the OpenGL engine drops them
// once they are uploaded, reads them back from the driver for a lock, and
// uploads a texture again after an unlock that may have changed it.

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
    // (the reason goes to `error`). A file that is there but cannot be read
    // or decoded is also reported, once per name; a missing one is left to
    // the caller, which may try another name.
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

    // The alpha of every pixel (width × height bytes, rows top first), made
    // from the pixels when first asked and kept until they change; null when
    // there is no such texture, or neither mask nor pixels.
    const std::uint8_t* Alpha(Texture texture);
    // The pixels changed other than through a lock: the mask is made anew.
    void ForgetAlpha(Texture texture);
    // Frees the pixels (the size stays); a locked texture keeps them.
    void DropPixels(Texture texture);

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
        std::vector<std::uint8_t> alpha;  // empty until asked for
        bool locked = false;
        Lock_ lock;
    };
    std::unordered_map<Texture, Entry> m_textures;
    Texture m_next = 1;
};

}  // namespace Platform
