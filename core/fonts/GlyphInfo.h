#pragma once
// One character of a bitmap font: its rectangle of a page image and size.

#include "core/tree/Holder.h"
#include "core/render/TextureResource.h"

namespace Core {

struct CGlyphInfo {
    THolder<CTextureResource> texture;
    float width = 0.0f;
    float height = 0.0f;
};

}  // namespace Core
