#pragma once
// CScreenManager: owns the open screens and drives them. Every frame each
// open screen, in the order opened, gets the mouse (HandleInput) and then
// the frame time (UpdateTree). It keeps the device's render layers in step
// with the open screens; the game is over when it holds no screen.

#include <cstddef>
#include <list>

#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"

namespace Core::UI {

class CScreenBase;

class CScreenManager {
public:
    using ScreenList = std::list<THolder<CScreenBase>>;

    static CScreenManager& Instance();

    CScreenManager();
    // Releases what is still open without destroying it.
    virtual ~CScreenManager();
    CScreenManager(const CScreenManager&) = delete;
    CScreenManager& operator=(const CScreenManager&) = delete;

    // Screens may open, close or close everything during their calls.
    void Update(float dt);
    // Appends the screen and makes its scene a device layer.
    void AddScreen(THolder<CScreenBase> screen);
    // Drops the screen; a top-level screen's scene stops being a layer.
    void RemoveScreen(THolder<CScreenBase> screen);
    // Destroys every open screen, first opened first.
    void CloseAll();
    // True while CloseAll runs.
    bool IsClosingAll() const { return m_closingAll; }

    const ScreenList& GetScreens() const { return m_screens; }
    std::size_t GetScreenCount() const { return m_screens.size(); }

    // Tests: forgets every screen without destroying it.
    void Reset();

private:
    // Erases every entry of the screen, moving a walk that stands on one on.
    void EraseEntries(const THolder<CScreenBase>& screen);

    ScreenList m_screens;
    // The screen Update is at; the end whenever no Update runs.
    ScreenList::iterator m_walk;
    bool m_closingAll = false;
};

}  // namespace Core::UI
