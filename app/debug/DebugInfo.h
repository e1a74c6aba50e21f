#pragma once
// CDebugInfo: the developer's overlay, a few text labels above every
// screen: frames per second, the cheat-mode line, the level line (the test
// level of the command line, or the last five scenes played and the next
// mini-game level), the version and a free message. The application keeps
// it hidden (alpha 0) until the cheat keys show it; a hidden overlay does
// not refresh its texts.

#include <string>

#include "core/fonts/FontBase.h"
#include "core/fonts/Label.h"
#include "core/tree/Container.h"
#include "core/tree/Holder.h"

class CDebugInfo : public Core::CContainer {
public:
    static constexpr const char* FontFile = "Fonts/debug_info.bin";
    // How many of the last played scenes the level line lists.
    static constexpr size_t ScenesShown = 5;

    static Core::THolder<CDebugInfo> Create();
    ~CDebugInfo() override;

    // Loads the font and builds the five labels.
    void OnCreate() override;
    void Destroy() override;
    // Refreshes the texts while the overlay is shown.
    void Update(const float* dt);

    void SetFont(Core::THolder<Core::CFontBase> font) { m_font = std::move(font); }
    void SetMessage(const std::wstring& text);

    Core::THolder<Core::CLabel> GetFpsLabel() const { return m_fpsLabel; }
    Core::THolder<Core::CLabel> GetVersionLabel() const { return m_versionLabel; }
    Core::THolder<Core::CLabel> GetCheatLabel() const { return m_cheatLabel; }
    Core::THolder<Core::CLabel> GetLevelLabel() const { return m_levelLabel; }
    Core::THolder<Core::CLabel> GetMessageLabel() const { return m_messageLabel; }

    // The level line as the overlay shows it (narrow, UTF-8).
    static std::string LevelLine();

private:
    CDebugInfo() = default;
    Core::THolder<Core::CLabel> AddLabel(const std::wstring& text, float x, float y, int horizontal, int vertical);

    Core::THolder<Core::CFontBase> m_font;
    Core::THolder<Core::CLabel> m_fpsLabel;
    Core::THolder<Core::CLabel> m_versionLabel;
    Core::THolder<Core::CLabel> m_cheatLabel;
    Core::THolder<Core::CLabel> m_levelLabel;
    Core::THolder<Core::CLabel> m_messageLabel;
};
