// Scene factories: what Create makes and leaves behind, and screens opened
// through a factory.

#include <stdexcept>

#include "anims/SceneBuild.h"
#include "core/input/InputManager.h"
#include "core/UI/CreateScreen.h"
#include "core/UI/ScreenBase.h"
#include "core/UI/ScreenManager.h"
#include "registry/ContainerRImplement.h"
#include "support/DeviceFixture.h"
#include "support/FrameworkState.h"
#include "support/LiveCounter.h"

namespace {

using Core::THolder;

// A scene class in the generated pattern: Create runs OnCreate, which it counts.
class CCountedScene : public Core::CContainer, public CoreTest::Counted {
public:
    static THolder<CCountedScene> Create() { return Anims::CreateScene<CCountedScene>(); }
    CCountedScene() {
        if (s_throw) throw std::runtime_error("build failed");
        AddChild(Core::CContainer::Create());
    }
    void OnCreate() override { ++onCreates; }

    static inline bool s_throw = false;
    int onCreates = 0;
};

class SceneFactoryTest : public TestSupport::DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        TestSupport::ResetFrameworkState();
    }
    void TearDown() override {
        Core::UI::CScreenManager::Instance().CloseAll();
        TestSupport::ResetFrameworkState();
        DeviceTest::TearDown();
    }
};

TEST_F(SceneFactoryTest, EachCreateMakesANewObjectThroughOnCreateOnce) {
    THolder<Core::IContainerR> factory = Core::ContainerRImplement<CCountedScene>::Make();
    EXPECT_EQ(factory->GetRefCount(), 1);
    THolder<Core::CContainer> a = factory->Create();
    THolder<Core::CContainer> b = factory->Create();
    EXPECT_EQ(factory->GetRefCount(), 1);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    for (const auto& made : {a, b}) {
        auto scene = Core::HolderDynamicCast<CCountedScene>(made);
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->onCreates, 1);
        // The result's holder, the two in this loop, and its child's two links.
        EXPECT_EQ(made->GetRefCount(), 1 + 2 + 2);
    }

    // The objects outlive their factory.
    const int live = CoreTest::LiveCount::Value();
    factory = nullptr;
    EXPECT_EQ(CoreTest::LiveCount::Value(), live);
    EXPECT_EQ(a->GetChildren().size(), 1u);
    a->Destroy();
    b->Destroy();
}

TEST_F(SceneFactoryTest, ConstructorThatThrowsLeavesNoObjectAndTheFactoryAsItWas) {
    THolder<Core::IContainerR> factory = Core::ContainerRImplement<CCountedScene>::Make();
    const int live = CoreTest::LiveCount::Value();
    CCountedScene::s_throw = true;
    EXPECT_THROW(factory->Create(), std::runtime_error);
    CCountedScene::s_throw = false;
    EXPECT_EQ(CoreTest::LiveCount::Value(), live);
    EXPECT_EQ(factory->GetRefCount(), 1);
    THolder<Core::CContainer> made = factory->Create();
    EXPECT_TRUE(made);
    made->Destroy();
}

// Screens that count the keys they receive: one made in the generated
// pattern (its Create runs OnCreate), one hand-written (its Create only
// constructs, and the opening runs OnCreate).
template <bool Generated>
class CKeyScreen : public Core::UI::CScreenBase {
public:
    static THolder<CKeyScreen> Create() {
        if constexpr (Generated) return Anims::CreateScene<CKeyScreen>();
        return THolder<CKeyScreen>(new CKeyScreen());
    }
    void OnKey(Core::Input::Key key) override { ++keys; }
    int keys = 0;
};

TEST_F(SceneFactoryTest, ScreenOpenedThroughItsFactoryGetsEachKeyOnce) {
    auto opened = [](THolder<Core::IContainerR> factory) { return Core::UI::CreateScreen(factory); };
    auto generated = Core::HolderDynamicCast<CKeyScreen<true>>(
        opened(Core::ContainerRImplement<CKeyScreen<true>>::Make()));
    auto handWritten = Core::HolderDynamicCast<CKeyScreen<false>>(
        opened(Core::ContainerRImplement<CKeyScreen<false>>::Make()));
    ASSERT_TRUE(generated && handWritten);
    EXPECT_TRUE(handWritten->HasRunOnCreate());

    engine.Script(1) = Platform::FrameInput().Key(0x41);
    engine.BeginFrame();
    Core::CInputManager::Instance().Update();
    EXPECT_EQ(generated->keys, 1);
    EXPECT_EQ(handWritten->keys, 1);
}

}  // namespace
