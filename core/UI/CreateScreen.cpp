#include "core/UI/CreateScreen.h"

#include "core/tree/Scene.h"
#include "core/UI/ScreenManager.h"

namespace Core::UI {

namespace {

THolder<CScreenBase> MakeFromFactory(const THolder<IContainerR>& factory) {
    if (!factory) return nullptr;
    THolder<CContainer> made = factory->Create();
    THolder<CScreenBase> screen = HolderDynamicCast<CScreenBase>(made);
    // Something else was built: its tree links would keep it alive.
    if (!screen && made) made->Destroy();
    return screen;
}

}  // namespace

void OpenScreen(THolder<CScreenBase> screen, THolder<CScreenBase> owner) {
    if (!screen) return;
    THolder<CScene> scene = owner ? owner->GetScene() : CScene::Create();
    screen->SetOwnerScreen(owner);
    screen->SetScene(scene);
    CScreenManager::Instance().AddScreen(screen);
    // A generated screen made by its factory has had its OnCreate already.
    screen->RunOnCreate();
    screen->Init();
}

THolder<CScreenBase> CreateScreen(THolder<IContainerR> factory) {
    THolder<CScreenBase> screen = MakeFromFactory(factory);
    OpenScreen(screen, nullptr);
    return screen;
}

THolder<CScreenBase> CreateChildScreen(THolder<IContainerR> factory, THolder<CScreenBase> owner) {
    THolder<CScreenBase> screen = MakeFromFactory(factory);
    OpenScreen(screen, std::move(owner));
    return screen;
}

}  // namespace Core::UI
