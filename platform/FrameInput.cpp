#include "platform/FrameInput.h"

#include "platform/WideString.h"

namespace Platform {

void FrameInputQueue::NewFrame() {
    m_down.clear();
    m_up.clear();
    for (int key : m_heldForThisFrame) m_held.erase(key);
    m_heldForThisFrame.clear();
}

void FrameInputQueue::TakeQueued() {
    m_key = 0;
    m_char = 0;
    if (!m_keys.empty()) {
        m_key = m_keys.front();
        m_keys.pop_front();
    }
    if (!m_chars.empty()) {
        m_char = m_chars.front();
        m_chars.pop_front();
    }
}

void FrameInputQueue::Press(int key) {
    if (key == 0) return;
    m_down.insert(key);
    m_held.insert(key);
    m_heldForThisFrame.erase(key);  // down again: it stays held
    if (IsClickButton(key)) m_keys.push_back(key);
}

void FrameInputQueue::Release(int key) {
    if (key == 0) return;
    m_up.insert(key);
    if (m_down.count(key)) m_heldForThisFrame.insert(key);
    else m_held.erase(key);
}

void FrameInputQueue::QueueKey(int key) {
    if (key != 0) m_keys.push_back(key);
}

void FrameInputQueue::QueueText(const std::string& utf8) {
    for (wchar_t c : Utf8ToWide(utf8)) {
        // Characters are 16-bit in the game; others cannot be shown or stored.
        if (c > 0 && static_cast<unsigned>(c) <= 0xFFFF) m_chars.push_back(static_cast<int>(c));
    }
}

void FrameInputQueue::ReleaseAll() {
    // A key released while another window had the keyboard sends no event.
    for (int key : m_held) m_up.insert(key);
    m_held.clear();
    m_heldForThisFrame.clear();
}

}  // namespace Platform
