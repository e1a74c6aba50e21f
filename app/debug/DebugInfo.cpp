/*
 * Builds and refreshes a developer overlay of five text labels laid out on the game's fixed design
 * size. OnCreate loads the bitmap font first and then makes every label through AddLabel, which
 * attaches each label as a child of the container, so the font must exist before any label is
 * made. Update rewrites the FPS, cheat and level texts on each call, but returns early while the
 * overlay's world alpha is zero or before OnCreate has built the labels. The level text comes from
 * LevelLine, which reads the command line, the played scenes and the next mini-game from the
 * profile store.
 */
#include "app/debug/DebugInfo.h"

#include "core/fonts/BitmapFont.h"
#include "core/render/Device.h"
#include "core/text/Format.h"
#include "core/text/TextConvert.h"
#include "core/text/TextStore.h"
#include "game/debug/CheatClass.h"
#include "game/profile/ProfileManager.h"
#include "platform/ScreenSize.h"

namespace {

// The overlay is laid out on the game's design size, not the window's.
constexpr float kDesignWidth = Platform::ScreenWidth;
constexpr float kDesignHeight = Platform::ScreenHeight;
constexpr float kLabelAlpha = 0.8f;
constexpr int kLabelBlend = 3;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

}  // namespace

// The constructor is private, so Create is the only way to get an overlay; the labels are not
// built here but in OnCreate.
Core::THolder<CDebugInfo> CDebugInfo::Create() { return Core::THolder<CDebugInfo>(new CDebugInfo()); }

CDebugInfo::~CDebugInfo() = default;

Core::THolder<Core::CLabel> CDebugInfo::AddLabel(const std::wstring& text, float x, float y, int horizontal,
                                                 int vertical) {
    // Every label shares the overlay's font, blend mode kLabelBlend and white colour; position and
    // the 0.8 alpha are set after creation, so the text stays slightly see-through.
    Core::THolder<Core::CLabel> label =
        Core::CLabel::Create(m_font, text, kLabelBlend, kWhite, horizontal, vertical, 0.0f, false);
    label->SetPosition(x, y);
    label->SetAlpha(kLabelAlpha);
    // As a child the label is drawn with the container; the returned holder is kept in a member so
    // that Update and SetMessage can change its text.
    AddChild(label);
    return label;
}

void CDebugInfo::OnCreate() {
    m_font = Core::CBitmapFont::Create(FontFile);
    using Core::CLabel;
    // Positions are in design units: the FPS label starts 150 units left of the right edge, the
    // cheat label is centred, the level label sits at the left, and the version and message labels
    // sit 15 units above the bottom.
    m_fpsLabel = AddLabel(L"FPS: ", kDesignWidth - 150, 15, CLabel::AlignLeft, CLabel::AlignTop);
    m_cheatLabel = AddLabel(L"CHEATMODE", kDesignWidth / 2, 15, CLabel::AlignCenter, CLabel::AlignTop);
    m_levelLabel = AddLabel(L"LevelName", 10, 15, CLabel::AlignLeft, CLabel::AlignTop);
    m_versionLabel = AddLabel(L"Version: ", kDesignWidth - 200, kDesignHeight - 15, CLabel::AlignLeft, CLabel::AlignTop);
    // The version file is optional: looked up as a reference, its absence is no fault.
    m_versionLabel->SetText(Core::ResolveText(L"Version.ID"));
    // The message label starts empty and shows text only after SetMessage.
    m_messageLabel = AddLabel(L"", 10, kDesignHeight - 15, CLabel::AlignLeft, CLabel::AlignBottom);
}

void CDebugInfo::Destroy() { Core::CContainer::Destroy(); }

void CDebugInfo::SetMessage(const std::wstring& text) {
    // A call before OnCreate does nothing, since the label does not exist yet.
    if (m_messageLabel) m_messageLabel->SetText(text);
}

std::string CDebugInfo::LevelLine() {
    CProfileManager& store = CProfileManager::Instance();
    // A non-empty command line means a test level was named, so it replaces the whole scene
    // history.
    if (!store.GetCommandLine().empty()) return store.GetCommandLine() + " (test)";
    const std::vector<std::string>& played = store.GetCurrentPlayer().PlayedScenes;
    std::string line;
    // With 8 played scenes and ScenesShown 5, first is 3 and the lines are numbered 4) to 8) by
    // their place in the whole history; with 3 scenes, first is 0.
    const size_t first = played.size() > ScenesShown ? played.size() - ScenesShown : 0;
    for (size_t i = first; i < played.size(); ++i)
        line += Core::Format(std::string("{0}){1}\n"), static_cast<int>(i + 1), played[i]);
    // The next mini-game follows the last scene line, which already ends in a newline.
    return line + store.GetNextMiniGame();
}

void CDebugInfo::Update(const float* /*dt*/) {
    if (GetWorldAlpha() <= 0.0f) return;
    if (!m_fpsLabel) return;  // never built
    Platform::IEngine* engine = Core::CDevice::CurrentEngine();
    // With no current engine the FPS reads 0 instead of dereferencing a null engine.
    m_fpsLabel->SetText(Core::Format(std::wstring(L"FPS: {0}"), engine ? engine->GetFPS() : 0));
    const bool autoplay = *CCheatClass::Instance().AutoplayFlag();
    m_cheatLabel->SetText(Core::Format(std::wstring(L"CHEATMODE{0}"), std::wstring(autoplay ? L"(autoplay)" : L"")));
    // The text is refreshed in every case, but the label is shown only in cheat mode.
    m_cheatLabel->SetVisible(CCheatClass::Instance().IsCheatMode());
    m_levelLabel->SetText(Core::Utf8ToWide(LevelLine()));
}
