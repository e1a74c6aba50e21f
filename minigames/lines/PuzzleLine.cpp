/*
 * Answers which points a line joins and colours the line's sprite. Joins and GetOtherEnd compare
 * end holders by identity. The mark and clear calls all go through Paint, which records the mark
 * flag and recolours the sprite found under the first child of the line's scene object. The clear
 * calls repaint only a marked line.
 */
#include "minigames/lines/PuzzleLine.h"

#include "core/render/Sprite.h"
#include "core/render/FirstChildSprite.h"

CPuzzleLine::CPuzzleLine(Core::THolder<Core::CContainer> visual, Core::THolder<CPuzzlePoint> endA,
                         Core::THolder<CPuzzlePoint> endB)
    : m_visual(std::move(visual)), m_endA(std::move(endA)), m_endB(std::move(endB)) {}

bool CPuzzleLine::Joins(const Core::THolder<CPuzzlePoint>& p, const Core::THolder<CPuzzlePoint>& q) const {
    return (m_endA == p && m_endB == q) || (m_endA == q && m_endB == p);
}

Core::THolder<CPuzzlePoint> CPuzzleLine::GetOtherEnd(const Core::THolder<CPuzzlePoint>& p) const {
    // When both ends are the same point, this first test wins and returns that same point.
    if (p == m_endB) return m_endA;
    if (p == m_endA) return m_endB;
    return nullptr;
}

void CPuzzleLine::MarkUsed() { Paint(kUsedColour, true); }

void CPuzzleLine::ClearUsed() {
    if (m_marked) Paint(kNeutralColour, false);
}

void CPuzzleLine::MarkBlocked() { Paint(kBlockedColour, true); }

void CPuzzleLine::ClearBlocked() {
    if (m_marked) Paint(kNeutralColour, false);
}

void CPuzzleLine::Paint(std::uint32_t colour, bool marked) {
    // The flag is set before the visual is checked, so IsMarked follows the last call even for a
    // line with no visual or no children.
    m_marked = marked;
    if (!m_visual || m_visual->GetChildren().empty()) return;
    auto band = Core::HolderDynamicCast<Core::CContainer>(m_visual->GetChildren().front());
    // Colour and blend mode change only when a sprite is found; otherwise only the flag moved.
    if (auto sprite = Core::FirstChildSprite(band)) {
        sprite->SetColor(colour);
        sprite->SetBlendMode(2);
    }
}
