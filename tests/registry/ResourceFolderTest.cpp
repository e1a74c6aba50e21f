// The resource folders: filling, counts, lookups by name and by position,
// and the catalogue of all 23 folders.

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "anims/hud/Places.h"
#include "platform/DebugSink.h"
#include "registry/ResourceFolders.h"
#include "support/FrameworkState.h"

namespace {

using Core::THolder;

// The class name of an object, as written in the code ("Anims::COutroAnim_10").
std::string ClassOf(const Core::CContainer& object) {
    int status = 0;
    // __cxa_demangle returns a buffer allocated with malloc, so the unique_ptr releases it with
    // std::free; when demangling fails the pointer is null and the deleter is not called.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), std::free);
    // A non-zero status means demangling failed, so the mangled typeid name is returned instead;
    // comparisons against "Anims::C..." then fail rather than crash.
    return status == 0 ? name.get() : typeid(object).name();
}

// Calls f with each folder class in the registry's order.
template <class F>
void ForEachFolder(F&& f) {
    using namespace Anims;
    // Each call passes the folder class as an explicit template argument, together with the number
    // of entries the tests expect. These counts add up to 558 over 23 folders, which the fill test
    // checks, so adding a folder changes both totals.
    f.template operator()<OutroVec>(22);
    f.template operator()<CarpetSample>(32);
    f.template operator()<TreasureLevels>(8);
    f.template operator()<IntroVec>(5);
    f.template operator()<UpdateIcons>(93);
    f.template operator()<UpdateButtons>(33);
    f.template operator()<UpdateAnims>(115);
    f.template operator()<InvisiblePaintRedNumbers>(10);
    f.template operator()<InvisiblePaintNumbers>(10);
    f.template operator()<InvisiblePaintGrayNumbers>(10);
    f.template operator()<PlayingCards>(52);
    f.template operator()<Jellyfishes>(4);
    f.template operator()<TwoMachItems>(6);
    f.template operator()<TreasureDigNumbers>(8);
    f.template operator()<SudokuGameNumbers>(9);
    f.template operator()<SudokuRedNumbers>(9);
    f.template operator()<SudokuRightNumbers>(9);
    f.template operator()<PartyLevels>(8);
    f.template operator()<Characters>(18);
    f.template operator()<PuzzlesScreenVec>(56);
    f.template operator()<GearsPuzzle>(18);
    f.template operator()<PipesPuzzle>(17);
    f.template operator()<SliderPuzzle>(6);
}

class ResourceFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears every folder's static state so that s_filled starts false in each test; the fill
        // test relies on this to watch each folder fill from scratch.
        ForEachFolder([]<class T>(int) { T::ResetForTests(); });
        TestSupport::ResetFrameworkState();
    }
    void TearDown() override { TestSupport::ResetFrameworkState(); }

    // A new object from the factory at a position, as the class it is.
    template <class T>
    static std::string ClassAt(std::size_t position) {
        // The new object is destroyed as soon as its class name is read, so nothing made here is
        // kept past the lookup.
        THolder<Core::CContainer> made = T::At(position)->Create();
        std::string name = ClassOf(*made);
        made->Destroy();
        return name;
    }
};

TEST_F(ResourceFolderTest, EveryFolderFillsWithItsCountAndEveryFactoryHeldTwice) {
    int folders = 0, entries = 0;
    ForEachFolder([&]<class T>(int count) {
        SCOPED_TRACE(T::kName);
        // False here only because SetUp reset the folder; the second EnsureFilled call below must
        // leave the count unchanged rather than register the entries again.
        EXPECT_FALSE(T::s_filled);
        T::EnsureFilled();
        EXPECT_TRUE(T::s_filled);
        EXPECT_EQ(T::s_containers.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(T::s_containerMap.size(), static_cast<std::size_t>(count));
        // The expected count of 2 matches one reference from s_containers and one from
        // s_containerMap; RepeatedNameRefersToTheLaterFactory shows the map's reference going away
        // when a name is reused.
        for (const auto& factory : T::s_containers) EXPECT_EQ(factory->GetRefCount(), 2);
        T::EnsureFilled();
        EXPECT_EQ(T::s_containers.size(), static_cast<std::size_t>(count));
        ++folders;
        entries += count;
    });
    EXPECT_EQ(folders, 23);
    EXPECT_EQ(entries, 558);
}

TEST_F(ResourceFolderTest, EveryNameCreatesItsOwnClass) {
    ForEachFolder([&]<class T>(int) {
        T::EnsureFilled();
        // Walks the map so that each factory is checked against the name it was registered under:
        // name "Bill" must give an object of class "Anims::CBill".
        for (const auto& [name, factory] : T::s_containerMap) {
            SCOPED_TRACE(name);
            THolder<Core::CContainer> made = factory->Create();
            ASSERT_TRUE(made);
            EXPECT_EQ(ClassOf(*made), "Anims::C" + name);
            // Create must also have run the object's OnCreate.
            EXPECT_TRUE(made->HasRunOnCreate());
            made->Destroy();
        }
    });
}

TEST_F(ResourceFolderTest, FillingOneFolderLeavesTheOthersAlone) {
    // The two Sudoku folders are filled separately, so filling one must leave the other unfilled
    // and empty.
    Anims::SudokuGameNumbers::EnsureFilled();
    EXPECT_TRUE(Anims::SudokuGameNumbers::s_filled);
    EXPECT_FALSE(Anims::SudokuRedNumbers::s_filled);
    EXPECT_TRUE(Anims::SudokuRedNumbers::s_containers.empty());
}

TEST_F(ResourceFolderTest, LookupsByNameFillAndNeverAdd) {
    using Anims::IntroVec;
    // Contains fills the folder on first use, so no EnsureFilled is needed first.
    EXPECT_TRUE(IntroVec::Contains("Screen_1_1"));
    EXPECT_TRUE(IntroVec::s_filled);
    EXPECT_FALSE(IntroVec::Contains("Screen_1_2"));

    using Anims::Characters;
    // A miss returns an empty holder and must not add the name: the map still holds 18 entries
    // afterwards.
    EXPECT_FALSE(Characters::Get("Zoz_left"));
    EXPECT_FALSE(Characters::Contains("Zoz_left"));
    EXPECT_EQ(Characters::s_containerMap.size(), 18u);
    // Get returns the very factory stored first in s_containers, so "Zoz" is the first character
    // registered.
    EXPECT_EQ(Characters::Get("Zoz"), Characters::s_containers[0]);
    EXPECT_TRUE(Characters::Get("Ravuvaze_left"));

    // Names are exact, case included.
    EXPECT_TRUE(Anims::PipesPuzzle::Contains("PipeSlot"));
    EXPECT_FALSE(Anims::PipesPuzzle::Contains("pipeSlot"));

    // Two lookups: one factory; two creations: two objects.
    THolder<Core::IContainerR> a = Anims::GearsPuzzle::Get("pinAnim");
    THolder<Core::IContainerR> b = Anims::GearsPuzzle::Get("pinAnim");
    EXPECT_EQ(a, b);
    // Four references: the folder's two plus the holders a and b.
    EXPECT_EQ(a->GetRefCount(), 4);
    THolder<Core::CContainer> first = a->Create();
    THolder<Core::CContainer> second = a->Create();
    EXPECT_NE(first, second);
    first->Destroy();
    second->Destroy();
}

TEST_F(ResourceFolderTest, PositionsFollowTheRegistrationOrder) {
    // Positions are zero-based indexes in registration order; for example, PlayingCards position
    // 13 is CCard_2_2 and position 51, the last of its 52, is CCard_4_14.
    EXPECT_EQ(ClassAt<Anims::OutroVec>(1), "Anims::COutroAnim_10");
    EXPECT_EQ(ClassAt<Anims::OutroVec>(8), "Anims::COutroAnim_1_base");
    EXPECT_EQ(ClassAt<Anims::OutroVec>(21), "Anims::COutroAnim_9");
    EXPECT_EQ(ClassAt<Anims::CarpetSample>(10), "Anims::Ccarpet_10");
    EXPECT_EQ(ClassAt<Anims::TreasureLevels>(7), "Anims::CTreasureLevel8");
    EXPECT_EQ(ClassAt<Anims::PlayingCards>(51), "Anims::CCard_4_14");
    EXPECT_EQ(ClassAt<Anims::PlayingCards>(13), "Anims::CCard_2_2");
    EXPECT_EQ(ClassAt<Anims::InvisiblePaintRedNumbers>(9), "Anims::CInvisiblePaintNumber2_10");
    EXPECT_EQ(ClassAt<Anims::PuzzlesScreenVec>(2), "Anims::CMinigame10Btn");
    EXPECT_EQ(ClassAt<Anims::PuzzlesScreenVec>(22), "Anims::CMinigame1Btn");
    EXPECT_EQ(ClassAt<Anims::Characters>(1), "Anims::CBill");
}

TEST_F(ResourceFolderTest, PositionPastTheEndIsEmptyAndReportedOnce) {
    // Collects the debug messages so that the single report can be checked below.
    Platform::DebugCapture debug;
    // IntroVec holds 5 entries, so position 5 is one past the end: At returns an empty holder and
    // reports one message with the folder, the position and the count, while position 4 is still
    // valid.
    EXPECT_FALSE(Anims::IntroVec::At(5));
    EXPECT_EQ(debug.Messages(), std::vector<std::string>{"Resource folder IntroVec: no entry at position 5 (it holds 5)\n"});
    EXPECT_TRUE(Anims::IntroVec::At(4));
    EXPECT_EQ(Anims::IntroVec::Count(), 5u);
}

// A folder whose registration fails after two entries.
struct FailingFolder : Core::CResourceFolder<FailingFolder> {
    static constexpr const char* kName = "FailingFolder";
    // Static so that the test can switch it off and let the next fill succeed.
    static inline bool fail = true;
    void RegisterAll() override {
        Register<Anims::CPlace>("a");
        Register<Anims::CCastleLandscape>("b");
        // Thrown after two successful Register calls, so the test can see whether those partial
        // entries are kept.
        if (fail) throw std::runtime_error("no memory");
    }
};

// A folder that registers one name twice.
struct RepeatingFolder : Core::CResourceFolder<RepeatingFolder> {
    static constexpr const char* kName = "RepeatingFolder";
    void RegisterAll() override {
        Register<Anims::CPlace>("same");
        // Same key as the line above but a different class.
        Register<Anims::CCastleLandscape>("same");
    }
};

TEST_F(ResourceFolderTest, FillThatFailsLeavesTheFolderEmptyAndUnfilled) {
    // Reset at the start and at the end because SetUp resets only the folders listed in
    // ForEachFolder.
    FailingFolder::ResetForTests();
    // EnsureFilled lets the exception through, and the two entries registered before it must not
    // remain.
    EXPECT_THROW(FailingFolder::EnsureFilled(), std::runtime_error);
    EXPECT_FALSE(FailingFolder::s_filled);
    EXPECT_TRUE(FailingFolder::s_containers.empty());
    EXPECT_TRUE(FailingFolder::s_containerMap.empty());
    FailingFolder::fail = false;
    // With fail cleared, Contains retries the fill from scratch and ends with two entries, not
    // four.
    EXPECT_TRUE(FailingFolder::Contains("b"));
    EXPECT_EQ(FailingFolder::Count(), 2u);
    FailingFolder::ResetForTests();
}

TEST_F(ResourceFolderTest, RepeatedNameRefersToTheLaterFactory) {
    RepeatingFolder::ResetForTests();
    RepeatingFolder::EnsureFilled();
    ASSERT_EQ(RepeatingFolder::s_containers.size(), 2u);
    // Both factories are stored in order, but the map has a single key and points it at the later
    // one; the earlier factory then has one reference, the one from s_containers.
    EXPECT_EQ(RepeatingFolder::s_containerMap.size(), 1u);
    EXPECT_EQ(RepeatingFolder::Get("same"), RepeatingFolder::s_containers[1]);
    EXPECT_EQ(RepeatingFolder::s_containers[0]->GetRefCount(), 1);
    RepeatingFolder::ResetForTests();
}

}  // namespace
