#pragma once
// CTextureHold: keeps a sheet's texture loaded for as long as it is held.
// Effects that draw by the engine's raw texture handle (meshes, particles)
// never ask the sheet for it again, so the device cannot see them use it;
// a flip-book holds the pictures it is not showing, so that its next frame
// loads nothing. Once the last hold on a sheet goes, its texture is freed
// like that of any picture the screens stop drawing.

#include "core/render/Sheet.h"
#include "core/tree/Holder.h"

namespace Core {

class CTextureHold {
public:
    CTextureHold() = default;
    explicit CTextureHold(THolder<CSheet> sheet);
    CTextureHold(CTextureHold&& other) noexcept;
    CTextureHold& operator=(CTextureHold&& other) noexcept;
    CTextureHold(const CTextureHold&) = delete;
    CTextureHold& operator=(const CTextureHold&) = delete;
    ~CTextureHold();

private:
    THolder<CSheet> m_sheet;
};

}  // namespace Core
