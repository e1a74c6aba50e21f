/*
 * Counts one Hold on the sheet per constructed hold and one LetGo when destroyed or assigned over;
 * a move takes the sheet over without a new Hold.
 */
#include "core/render/TextureHold.h"

#include <utility>

namespace Core {

CTextureHold::CTextureHold(THolder<CSheet> sheet) : m_sheet(std::move(sheet)) {
    if (m_sheet) m_sheet->Hold();
}

CTextureHold::CTextureHold(CTextureHold&& other) noexcept : m_sheet(std::move(other.m_sheet)) {}

CTextureHold& CTextureHold::operator=(CTextureHold&& other) noexcept {
    if (this == &other) return *this;
    if (m_sheet) m_sheet->LetGo();
    m_sheet = std::move(other.m_sheet);
    return *this;
}

CTextureHold::~CTextureHold() {
    if (m_sheet) m_sheet->LetGo();
}

}  // namespace Core
