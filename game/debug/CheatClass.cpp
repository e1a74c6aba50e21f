#include "game/debug/CheatClass.h"

#include <cstdlib>

#include "game/profile/ProfileManager.h"
#include "platform/WideString.h"

namespace {

// Only the letters a to z change, as the C library's toupper does.
wchar_t UpperAscii(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

}  // namespace

CCheatClass& CCheatClass::Instance() {
    static CCheatClass cheat;
    return cheat;
}

void CCheatClass::ResetForTests() {
    std::function<void()> toggle = std::move(Instance().m_toggleOverlay);
    Instance() = CCheatClass();
    Instance().m_toggleOverlay = std::move(toggle);
}

CCheatClass::CCheatClass() : m_code(ReadCode()) {}

std::wstring CCheatClass::ReadCode() {
    const char* setting = std::getenv(CodeSetting);
    if (!setting || !*setting) return DefaultCode;
    std::wstring code = Platform::Utf8ToWide(setting);
    for (wchar_t& c : code) c = UpperAscii(c);
    return code;
}

bool CCheatClass::AcceptsDebugKey(wchar_t c) const { return m_cheatMode && UpperAscii(c) != m_codeLetter; }

void CCheatClass::OnChar(wchar_t c) {
    const wchar_t u = UpperAscii(c);
    if (m_cheatMode) {
        if (u == OverlayKey) {
            if (m_toggleOverlay) m_toggleOverlay();
        } else if (u == AutoplayKey) {
            m_autoplay = !m_autoplay;
            CProfileManager::Instance().GetCurrentPlayer().ShowTutorial = !m_autoplay;
        }
    }
    // A character that is not the next letter of the code ends the match and
    // is not taken as a new start.
    if (m_matched >= m_code.size() || u != m_code[m_matched]) {
        m_matched = 0;
        m_codeLetter = 0;
        return;
    }
    m_codeLetter = u;
    if (++m_matched == m_code.size()) {
        m_cheatMode = !m_cheatMode;
        CProfileManager::Instance().OnCheatModeChanged(m_cheatMode);
        m_matched = 0;
    }
}
