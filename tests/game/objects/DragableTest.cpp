/*
 * Checks CDragable's press and drag states as scripted mouse frames arrive: pressing and moving
 * drags a piece, a release within five pixels on each axis turns into carrying until the next
 * click, only the piece held in the static s_current moves, and disabling or destroying that piece
 * clears it without an end call. Frame sets the input for a new engine frame and then updates only
 * the listed pieces, in list order. Listener calls and played sounds go into one log in the order
 * they happen, and TearDown clears s_current because it outlives the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/objects/Dragable.h"
#include "support/Box.h"
#include "support/DeviceFixture.h"
#include "support/FakeSoundLibrary.h"

namespace {

using Core::THolder;
using Core::Vector2;
using Platform::FrameInput;

// The button the test presses and releases.
constexpr int LeftButton = 1;

// Copies each wide character into one char, which keeps the one-letter ASCII names used here
// intact.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// Plays frames of scripted input to pieces, and writes their listener calls
// and the sounds they play into one log, in the order they happen.
class DragableTest : public TestSupport::DeviceTest {
protected:
    void TearDown() override {
        // s_current is static, so it is cleared before the pieces are destroyed and before the
        // next test runs.
        CDragable::s_current = nullptr;
        for (const THolder<CDragable>& piece : pieces) piece->Destroy();
        DeviceTest::TearDown();
    }

    // A piece named by its wide name, with a 40 × 40 hit box around its
    // position; destroyed when the test ends.
    THolder<CDragable> MakePiece(const std::wstring& name, float x, float y) {
        // The pieces vector holds every piece, so each one is destroyed in TearDown even when a
        // test fails partway through.
        THolder<CDragable> piece(new CDragable);
        piece->SetName(name);
        piece->AddChild(TestSupport::Box::Create(0, 0, 40, 40));
        piece->SetPosition(x, y);
        pieces.push_back(piece);
        return piece;
    }

    void Listen(const THolder<CDragable>& piece) {
        // Both delegates call back into this fixture, so every start and end is written to the
        // shared log.
        piece->GetStartDragListeners().Add(Core::MakeDelegate(this, &DragableTest::Started));
        piece->GetEndDragListeners().Add(Core::MakeDelegate(this, &DragableTest::Ended));
    }
    void Started(CDragable* piece) { Write("start " + Narrow(piece->GetName())); }
    void Ended(CDragable* piece) { Write("end " + Narrow(piece->GetName())); }

    // Sounds played since the last look go first.
    void Write(const std::string& entry) {
        TakeSounds();
        log.push_back(entry);
    }
    // Only calls that begin with "Play " are logged; the number after them is a 1-based index into
    // the loaded paths, so "Play 2" names the second path, and the last four characters of the
    // path are dropped from the entry.
    void TakeSounds() {
        for (const std::string& call : sound.Fake().Calls()) {
            if (call.rfind("Play ", 0) != 0) continue;
            std::string path = sound.Fake().LoadedPaths().at(std::stoi(call.substr(5)) - 1);
            log.push_back("sound " + path.substr(0, path.size() - 4));
        }
        // Clearing the calls keeps a sound from being logged twice.
        sound.Fake().ClearCalls();
    }
    // The log so far, emptied.
    std::vector<std::string> Taken() {
        TakeSounds();
        // Hands back the log and leaves it empty for the next check.
        return std::exchange(log, {});
    }

    // Pieces left out of the list see nothing that frame; the one listed first is updated first
    // and so takes s_current when pieces overlap.
    void Frame(const FrameInput& input, std::initializer_list<THolder<CDragable>> pieces) {
        engine.Script(1) = input;
        engine.BeginFrame();
        for (const auto& piece : pieces) piece->UpdateDrag();
    }
    static FrameInput At(float x, float y) { return FrameInput().Mouse(x, y); }
    static FrameInput Press(float x, float y) { return At(x, y).Press(LeftButton); }
    static FrameInput Release(float x, float y) { return At(x, y).Release(LeftButton); }

    TestSupport::FakeSoundScope sound;
    std::vector<std::string> log;
    std::vector<THolder<CDragable>> pieces;
    using Log = std::vector<std::string>;
};

TEST_F(DragableTest, PressMoveAndReleaseDragsAndDrops) {
    auto a = MakePiece(L"A", 100, 100);
    Listen(a);
    Frame(At(105, 95), {a});
    // Hovering over the piece without the button only points at it.
    EXPECT_EQ(a->GetPressState(), CDragable::PressPointed);
    EXPECT_EQ(a->GetDragState(), CDragable::DragNone);

    Frame(Press(105, 95), {a});
    EXPECT_EQ(a->GetPressState(), CDragable::PressPressed);
    EXPECT_EQ(a->GetDragState(), CDragable::DragDragging);
    EXPECT_EQ(CDragable::s_current, a.Get());
    // The start sound is logged before the start listener's call.
    EXPECT_EQ(Taken(), (Log{"sound StartDragDef", "start A"}));

    // It follows the mouse, keeping the offset at which it was taken.
    Frame(At(145, 115), {a});
    // The mouse moved by (40, 20) from the press, so the piece goes from (100, 100) to (140, 120).
    EXPECT_EQ(a->GetPosition(), Vector2(140, 120));
    Frame(Release(145, 115), {a});
    EXPECT_EQ(a->GetDragState(), CDragable::DragNone);
    EXPECT_EQ(a->GetPressState(), CDragable::PressIdle);
    EXPECT_EQ(CDragable::s_current, nullptr);
    // On the drop the end listener's call comes before the end sound.
    EXPECT_EQ(Taken(), (Log{"end A", "sound EndDragDef"}));

    Frame(At(200, 200), {a});
    // After the drop the piece no longer follows the mouse.
    EXPECT_EQ(a->GetPosition(), Vector2(140, 120));
}

TEST_F(DragableTest, AReleaseWithinFivePixelsCarriesThePiece) {
    struct Case {
        float dx, dy;
        bool carried;
    };
    // (5, 5) is about 7.07 pixels away yet still carries the piece, so the limit holds on each
    // axis, not on the distance; 6 on one axis is too far.
    for (const Case& c : {Case{5, 5, true}, Case{-5, 0, true}, Case{6, 0, false}, Case{0, -6, false}}) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        auto a = MakePiece(L"A", 100, 100);
        Listen(a);
        Frame(At(100, 100), {a});
        Frame(Press(100, 100), {a});
        Frame(Release(100 + c.dx, 100 + c.dy), {a});
        if (!c.carried) {
            EXPECT_EQ(a->GetDragState(), CDragable::DragNone);
            EXPECT_EQ(CDragable::s_current, nullptr);
            EXPECT_EQ(Taken(), (Log{"sound StartDragDef", "start A", "end A", "sound EndDragDef"}));
            continue;
        }
        EXPECT_EQ(a->GetDragState(), CDragable::DragCarried);
        EXPECT_EQ(CDragable::s_current, a.Get());
        EXPECT_EQ(Taken(), (Log{"sound StartDragDef", "start A"}));

        // Carried with the button up, then a click on it drops it.
        Frame(At(300, 200), {a});
        // Carried with the button up, the piece follows the mouse to (300, 200).
        EXPECT_EQ(a->GetPosition(), Vector2(300, 200));
        Frame(At(300, 200), {a});
        Frame(Press(300, 200), {a});
        // A new press on a carried piece only arms the drop.
        EXPECT_EQ(a->GetDragState(), CDragable::DragCarriedPressed);
        Frame(At(320, 200), {a});  // pressed again, it stays put
        EXPECT_EQ(a->GetPosition(), Vector2(300, 200));
        // Arming the drop logs nothing.
        EXPECT_EQ(Taken(), Log{});
        Frame(Release(320, 200), {a});
        EXPECT_EQ(a->GetDragState(), CDragable::DragNone);
        EXPECT_EQ(CDragable::s_current, nullptr);
        EXPECT_EQ(Taken(), (Log{"end A", "sound EndDragDef"}));
    }
}

// The button went down away from the piece, so sliding onto it and releasing neither picks it up
// nor moves it, and nothing is logged.
TEST_F(DragableTest, SlidingOntoAPieceWithTheButtonHeldPicksNothingUp) {
    auto a = MakePiece(L"A", 100, 100);
    Listen(a);
    Frame(Press(0, 0), {a});
    Frame(At(100, 100), {a});
    Frame(At(101, 100), {a});
    Frame(Release(101, 100), {a});
    EXPECT_EQ(a->GetDragState(), CDragable::DragNone);
    EXPECT_EQ(CDragable::s_current, nullptr);
    EXPECT_EQ(a->GetPosition(), Vector2(100, 100));
    EXPECT_EQ(Taken(), Log{});
}

TEST_F(DragableTest, OnlyOnePieceIsDraggedAtATime) {
    auto a = MakePiece(L"A", 100, 100), b = MakePiece(L"B", 110, 100);  // overlapping
    Listen(a);
    Listen(b);
    Frame(At(105, 100), {a, b});
    Frame(Press(105, 100), {a, b});
    // A is listed first, so it becomes current.
    EXPECT_EQ(CDragable::s_current, a.Get());
    // B was pressed too: dragging without being current, it does not move.
    EXPECT_EQ(b->GetDragState(), CDragable::DragDragging);
    Frame(At(205, 100), {a, b});
    EXPECT_EQ(a->GetPosition(), Vector2(200, 100));
    // B stays where it was because it is not current.
    EXPECT_EQ(b->GetPosition(), Vector2(110, 100));
    Frame(Release(205, 100), {a, b});
    // B's listeners and sounds never fire; only A's drag is logged.
    EXPECT_EQ(Taken(), (Log{"sound StartDragDef", "start A", "end A", "sound EndDragDef"}));
    EXPECT_EQ(CDragable::s_current, nullptr);
}

// In both cases s_current is cleared at once, and neither the end listener nor the end sound
// follows.
TEST_F(DragableTest, DisablingOrDestroyingTheCurrentPieceEndsTheDragSilently) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "disabled");
        auto a = MakePiece(L"A", 100, 100), b = MakePiece(L"B", 300, 100);
        Listen(a);
        Listen(b);
        Frame(At(100, 100), {a});
        Frame(Press(100, 100), {a});
        ASSERT_EQ(CDragable::s_current, a.Get());
        if (destroy) {
            a->Destroy();
            // Dropping the fixture's holder, then the test's own, frees the piece.
            std::erase(pieces, a);  // the last holder goes: the piece is freed
            a = nullptr;
        } else {
            a->SetDragEnabled(false);
            EXPECT_FALSE(a->IsDragEnabled());
            // Disabling changes the enabled flag only; the drag state stays as it was.
            EXPECT_EQ(a->GetDragState(), CDragable::DragDragging);  // left as it was
        }
        EXPECT_EQ(CDragable::s_current, nullptr);
        EXPECT_EQ(Taken(), (Log{"sound StartDragDef", "start A"}));

        // Another piece can be taken at once.
        Frame(Release(300, 100), {b});
        Frame(Press(300, 100), {b});
        EXPECT_EQ(CDragable::s_current, b.Get());
        EXPECT_EQ(Taken(), (Log{"sound StartDragDef", "start B"}));
        Frame(Release(310, 100), {b});
        EXPECT_EQ(CDragable::s_current, nullptr);
        EXPECT_EQ(Taken(), (Log{"end B", "sound EndDragDef"}));
    }
}

TEST_F(DragableTest, ADisabledPieceKeepsItsButtonStateForItsNextUpdate) {
    auto a = MakePiece(L"A", 100, 100);
    Listen(a);
    // An empty end sound is set, so the drop later logs no end sound.
    a->SetEndDragSound("");
    Frame(At(100, 100), {a});
    Frame(Press(100, 100), {a});
    a->SetDragEnabled(false);
    // B's absence aside, A is disabled, so this release does not reach its state.
    Frame(Release(100, 100), {a});  // not seen
    EXPECT_EQ(a->GetDragState(), CDragable::DragDragging);
    a->SetDragEnabled(true);
    // The first update after enabling takes the button going up for a
    // release: a click, so the piece is taken up again, carried.
    Frame(At(100, 100), {a});
    // The button went up while the piece was disabled, so the first update after re-enabling finds
    // it up and takes that as a release within the limit: the piece is picked up again, carried.
    EXPECT_EQ(a->GetDragState(), CDragable::DragCarried);
    EXPECT_EQ(CDragable::s_current, a.Get());
    // The pick-up after re-enabling logs a second start sound and start call.
    EXPECT_EQ(Taken(), (Log{"sound StartDragDef", "start A", "sound StartDragDef", "start A"}));

    // An empty end sound plays nothing.
    Frame(At(100, 100), {a});
    Frame(Press(100, 100), {a});
    Frame(Release(100, 100), {a});
    // The drop calls the end listener, and the empty end sound adds nothing to the log.
    EXPECT_EQ(Taken(), (Log{"end A"}));
}

}  // namespace
