/*
 * Builds the quest pop-up from a CQuestInfo, filling its labels and giving the description a
 * wrapping font of its own.
 */
#include "hub/QuestInfoPopup.h"

#include "core/fonts/BitmapFont.h"
#include "core/fonts/Label.h"

namespace {

// The description wraps in a narrower font of its own.
constexpr const char* DescriptionFont = "Fonts/Boris_15.bin";
// Negative spacing draws the description's glyphs closer than the font's default.
constexpr float DescriptionFontSpacing = -4.0f;
constexpr float DescriptionWrapWidth = 390.0f;

}  // namespace

Core::THolder<Anims::CquestInfoPopupBox> CreateQuestInfoPopup(const CQuestInfo& quest) {
    auto popup = Anims::CquestInfoPopupBox::Create();
    auto info = popup->GetInfo();
    info->GetPart2()->SetText(quest.Text1);
    info->GetPart1()->SetText(quest.Text2);
    auto description = info->GetPart3();
    // Wrap width and font are both set before the description's text is placed.
    description->SetWrapWidth(DescriptionWrapWidth);
    auto font = Core::CBitmapFont::Create(DescriptionFont);
    font->SetSpacing(DescriptionFontSpacing);
    description->SetFont(font);
    description->SetText(quest.Text5);
    info->GetPart5()->SetText(quest.Text3);
    info->GetPart6()->SetText(quest.Reward);
    // Parts 4 and 7 stay hidden, so this pop-up only shows information.
    info->GetPart4()->SetVisible(false);
    info->GetPart7()->SetVisible(false);
    popup->SetLayer(QuestInfoPopupLayer);
    return popup;
}
