#pragma once
// Screens and frames for the transition tests: screens that log what is
// done to them with the frame it happened in, a factory of such screens,
// and a fixture that plays application frames (screen manager, then the
// transition queue) over a headless device and a recording sound library.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/anim/PlayingAnimations.h"
#include "core/input/InputManager.h"
#include "core/tree/ContainerR.h"
#include "core/UI/CreateScreen.h"
#include "core/UI/DialogScreen.h"
#include "core/UI/ScreenManager.h"
#include "game/transitions/TransitionQueue.h"
#include "support/DeviceFixture.h"
#include "support/FakeSoundLibrary.h"

namespace TransitionTest {

// Every entry is "name.what@frame".
struct Journal {
    std::vector<std::string> entries;
    int frame = 0;

    void Write(const std::string& name, const std::string& what) {
        entries.push_back(name + "." + what + "@" + std::to_string(frame));
    }
    // The frame of the first entry "name.what", or -1.
    int FrameOf(const std::string& event) const {
        for (const auto& entry : entries)
            if (entry.compare(0, event.size() + 1, event + "@") == 0) return std::stoi(entry.substr(event.size() + 1));
        return -1;
    }
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& entry : entries)
            if (entry.compare(0, event.size() + 1, event + "@") == 0) ++n;
        return n;
    }
    // The entries without their frames, in order.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const auto& entry : entries) events.push_back(entry.substr(0, entry.find('@')));
        return events;
    }
};

inline Journal*& CurrentJournal() {
    static Journal* journal = nullptr;
    return journal;
}

// Screens that the test opens itself are named after their OnCreate and
// write nothing until then.
inline void Write(const std::string& name, const std::string& what) {
    if (CurrentJournal() && !name.empty()) CurrentJournal()->Write(name, what);
}

template <class Base>
class Logged : public Base {
public:
    void OnCreate() override {
        Write(name, "create");
        Base::OnCreate();
    }
    void FireShown() override {
        Write(name, "shown");
        Base::FireShown();
    }
    void FireHidden() override {
        Write(name, "hidden");
        Base::FireHidden();
    }
    void Destroy() override {
        Write(name, "destroy");
        Base::Destroy();
    }

    std::string name;
};

using Screen = Logged<Core::UI::CScreenBase>;
using Dialog = Logged<Core::UI::CDialogScreen<>>;

// Builds screens of one class under one name and remembers the last one.
template <class T = Screen>
class ScreenFactory : public Core::IContainerR {
public:
    static Core::THolder<ScreenFactory> Make(std::string name) {
        return Core::THolder<ScreenFactory>(new ScreenFactory(std::move(name)));
    }
    Core::THolder<Core::CContainer> Create() override {
        Core::THolder<T> screen(new T);
        screen->name = m_name;
        made = screen;
        return screen;
    }

    Core::THolder<T> made;

private:
    explicit ScreenFactory(std::string name) : m_name(std::move(name)) {}
    std::string m_name;
};

// Makes nothing that is a screen.
class NoScreenFactory : public Core::IContainerR {
public:
    Core::THolder<Core::CContainer> Create() override { return Core::CContainer::Create(); }
};

class TransitionTestBase : public TestSupport::DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        Core::PlayingAnimations::Clear();
        Core::CInputManager::Instance().Reset();
        Manager().Reset();
        Queue().Clear();
        CurrentJournal() = &journal;
    }
    void TearDown() override {
        Queue().Clear();
        Manager().CloseAll();
        Manager().Reset();
        CurrentJournal() = nullptr;
        Core::CInputManager::Instance().Reset();
        Core::PlayingAnimations::Clear();
        DeviceTest::TearDown();
    }

    static Core::UI::CScreenManager& Manager() { return Core::UI::CScreenManager::Instance(); }
    static CTransitionQueue& Queue() { return CTransitionQueue::Instance(); }

    template <class T = Screen>
    Core::THolder<T> Open(const std::string& name) {
        auto screen = Core::UI::CreateScreen<T>();
        screen->name = name;
        return screen;
    }
    template <class T = Dialog>
    Core::THolder<T> OpenChild(const std::string& name, Core::THolder<Core::UI::CScreenBase> owner) {
        auto screen = Core::UI::CreateChildScreen<T>(std::move(owner));
        screen->name = name;
        return screen;
    }

    // One application frame: the screen manager, then the queue.
    void Frame(float dt) {
        ++journal.frame;
        Manager().Update(dt);
        Queue().Update(dt);
    }
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }
    // Plays frames until the journal holds the event (at most `limit` frames).
    int FramesUntil(const std::string& event, float dt, int limit = 400) {
        for (int i = 0; i < limit && journal.FrameOf(event) < 0; ++i) Frame(dt);
        return journal.FrameOf(event);
    }

    // The frame's time lies between the expected time and that time plus one
    // frame for each hand-over between actions.
    static void ExpectAt(int frame, float dt, double seconds, int handOvers) {
        ASSERT_GE(frame, 0);
        const double at = frame * static_cast<double>(dt);
        EXPECT_GE(at, seconds - 1e-4) << "frame " << frame;
        EXPECT_LE(at, seconds + handOvers * static_cast<double>(dt) + 1e-4) << "frame " << frame;
    }

    Journal journal;
    TestSupport::FakeSoundScope sound;
};

}  // namespace TransitionTest
