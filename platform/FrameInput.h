#pragma once
// The keyboard and mouse-button input of the frame, fed from window events.
// Keys that went down or up are remembered for the frame they happened in;
// the keys and typed characters of the events wait in queues and are handed
// out one of each per frame, so that fast typing loses nothing. A key that
// goes down and up within one frame (a quick tap of a touchpad, a synthetic
// click) shows both edges in that frame and stays held until the next, so
// code that polls whether a button is held sees the press too.

#include <deque>
#include <set>
#include <string>

namespace Platform {

// The left (1) and right (2) mouse buttons: a press of either is also the
// key of its frame, so that key handlers see clicks.
constexpr bool IsClickButton(int key) { return key == 1 || key == 2; }

class FrameInputQueue {
public:
    // Starts a new frame: nothing has gone down or up in it yet.
    void NewFrame();
    // Takes this frame's key and character from the queues.
    void TakeQueued();

    void Press(int key);                    // a key or button went down (a click is queued as a key)
    void Release(int key);                  // it went up
    void QueueKey(int key);                 // a key of the frame (repeats too)
    void QueueText(const std::string& utf8);  // typed characters
    void ReleaseAll();                      // the window lost the keyboard

    bool Down(int key) const { return m_down.count(key) > 0; }
    bool Up(int key) const { return m_up.count(key) > 0; }
    bool Held(int key) const { return m_held.count(key) > 0; }
    int Key() const { return m_key; }
    int Char() const { return m_char; }

private:
    std::set<int> m_down, m_up, m_held;
    std::set<int> m_heldForThisFrame;  // went down and up within this frame
    std::deque<int> m_keys;
    std::deque<int> m_chars;
    int m_key = 0;
    int m_char = 0;
};

}  // namespace Platform
