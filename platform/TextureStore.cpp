/*
 * Keeps each texture's decoded image in a map keyed by handle, with its alpha mask and lock state
 * in the same entry. Load reads and decodes a content file and passes the image to Add, which
 * alone hands out handles. Lock either exposes the pixels in place for a whole lock or copies a
 * part out to a packed buffer, and Unlock copies that part back. Unlocking a write lock drops the
 * alpha mask so Alpha rebuilds it from the new pixels. DropPixels frees the pixels but keeps the
 * entry, its size and any mask already made.
 */
#include "platform/TextureStore.h"

#include <algorithm>
#include "platform/ContentFile.h"
#include "platform/ContentReport.h"
#include "platform/DebugSink.h"
#include "platform/PathResolver.h"

namespace Platform {

Texture TextureStore::Load(const std::string& fileName, std::string& error) {
    // A missing file is its caller's to name: it may try another name first.
    auto path = FindPath(fileName);
    if (!path) {
        error = "the file is missing";
        return 0;
    }
    // A file that is there but cannot be taken is a content fault worth
    // naming, once per file, as sheets retry their load at every use.
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(*path, bytes, error)) {
        ReportContentFile(fileName, error);
        return 0;
    }
    Image image;
    if (!DecodeImage(bytes, image, error)) {
        ReportContentFile(fileName, error);
        return 0;
    }
    // A damaged image is still stored and returned, with the damage reported.
    if (!image.damage.empty()) ReportContentFile(fileName, "damaged, shown as far as it goes: " + image.damage);
    return Add(std::move(image));
}

Texture TextureStore::Add(Image image) {
    // Handles count up from 1 and are never reused after Free, so 0 can stand for a failed Load.
    Texture handle = m_next++;
    m_textures[handle].image = std::move(image);
    return handle;
}

Texture TextureStore::Create(int width, int height) {
    Image image;
    // Negative sizes become 0: Create(-5, 10) gives a 0 by 10 image with no pixels.
    image.width = std::max(width, 0);
    image.height = std::max(height, 0);
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0u);
    return Add(std::move(image));
}

void TextureStore::Free(Texture texture) { m_textures.erase(texture); }

void TextureStore::Clear() { m_textures.clear(); }

const Image* TextureStore::Get(Texture texture) const {
    auto it = m_textures.find(texture);
    return it == m_textures.end() ? nullptr : &it->second.image;
}

Image* TextureStore::Get(Texture texture) {
    auto it = m_textures.find(texture);
    return it == m_textures.end() ? nullptr : &it->second.image;
}

int TextureStore::Width(Texture texture) const {
    const Image* image = Get(texture);
    return image ? image->width : 0;
}

int TextureStore::Height(Texture texture) const {
    const Image* image = Get(texture);
    return image ? image->height : 0;
}

std::uint32_t* TextureStore::Lock(Texture texture, bool readOnly, int left, int top, int width, int height) {
    auto it = m_textures.find(texture);
    if (it == m_textures.end()) return nullptr;
    Entry& e = it->second;
    Image& img = e.image;
    // Each call starts a fresh lock, so a part locked earlier and not yet unlocked loses its
    // buffer.
    e.locked = true;
    e.lock = {};
    e.lock.readOnly = readOnly;
    bool whole = (left == 0 && top == 0 && width == 0 && height == 0) ||
                 (left == 0 && top == 0 && width == img.width && height == img.height);
    e.lock.whole = whole;
    // A whole lock hands out the image's own pixels, so Unlock has nothing to copy back.
    if (whole) return img.pixels.empty() ? nullptr : img.pixels.data();
    // A part: clip to the image and copy its rows out, packed.
    left = std::clamp(left, 0, img.width);
    top = std::clamp(top, 0, img.height);
    width = std::clamp(width, 0, img.width - left);
    height = std::clamp(height, 0, img.height - top);
    e.lock.left = left;
    e.lock.top = top;
    e.lock.width = width;
    e.lock.height = height;
    e.lock.buffer.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        std::copy_n(&img.pixels[static_cast<std::size_t>(top + y) * img.width + left], width,
                    &e.lock.buffer[static_cast<std::size_t>(y) * width]);
    return e.lock.buffer.empty() ? nullptr : e.lock.buffer.data();
}

bool TextureStore::Unlock(Texture texture) {
    auto it = m_textures.find(texture);
    if (it == m_textures.end() || !it->second.locked) return false;
    Entry& e = it->second;
    e.locked = false;
    // A read-only lock discards its copy and keeps the mask, as the pixels are unchanged.
    if (e.lock.readOnly) {
        e.lock.buffer.clear();
        return false;
    }
    // A write lock may have changed the alpha, so the mask is dropped before the copy back.
    e.alpha.clear();
    if (e.lock.whole) return true;
    Image& img = e.image;
    for (int y = 0; y < e.lock.height; ++y)
        std::copy_n(&e.lock.buffer[static_cast<std::size_t>(y) * e.lock.width], e.lock.width,
                    &img.pixels[static_cast<std::size_t>(e.lock.top + y) * img.width + e.lock.left]);
    e.lock.buffer.clear();
    return true;
}

const std::uint8_t* TextureStore::Alpha(Texture texture) {
    auto it = m_textures.find(texture);
    if (it == m_textures.end()) return nullptr;
    Entry& e = it->second;
    const std::size_t count = static_cast<std::size_t>(e.image.width) * e.image.height;
    if (e.alpha.empty()) {
        // With the pixels dropped and no mask kept, there is nothing to build the mask from.
        if (count == 0 || e.image.pixels.size() != count) return nullptr;
        e.alpha.resize(count);
        // The top byte of each ARGB pixel: 0x80FF0000 gives 128.
        for (std::size_t i = 0; i < count; ++i) e.alpha[i] = static_cast<std::uint8_t>(e.image.pixels[i] >> 24);
    }
    return e.alpha.data();
}

void TextureStore::ForgetAlpha(Texture texture) {
    auto it = m_textures.find(texture);
    // Swapping with an empty vector releases the memory, which clear would keep.
    if (it != m_textures.end()) std::vector<std::uint8_t>().swap(it->second.alpha);
}

void TextureStore::DropPixels(Texture texture) {
    auto it = m_textures.find(texture);
    // A whole lock points into the pixels, so they stay while the texture is locked.
    if (it == m_textures.end() || it->second.locked) return;
    std::vector<std::uint32_t>().swap(it->second.image.pixels);
}

}  // namespace Platform
