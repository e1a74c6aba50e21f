#include "SurveyDevice.h"

#include "core/anim/PlayingAnimations.h"
#include "core/fonts/FontRegistry.h"
#include "core/input/InputManager.h"
#include "core/render/Device.h"
#include "core/text/TextStore.h"
#include "core/UI/ScreenManager.h"
#include "platform/PathResolver.h"
#include "registry/TextureCatalogue.h"

namespace ContentMaker {

SurveyDevice::SurveyDevice(const std::filesystem::path& root) : m_previousRoot(Platform::GetContentRoot()) {
    // Fonts and texts are kept by their name within a tree: those asked for
    // earlier came from another tree, or from this one before its fonts were
    // written (kept empty then). Each survey reads its own tree's.
    Core::ClearFonts();
    Core::TextStore::Instance().Clear();
    Platform::SetContentRoot(root);
    Core::CDevice::ResetForTests();
    Core::CDevice::Instance().Init(&m_engine);
    Textures::LoadCatalogue();
}

SurveyDevice::~SurveyDevice() {
    Core::UI::CScreenManager::Instance().CloseAll();
    Core::UI::CScreenManager::Instance().Reset();
    Core::CInputManager::Instance().Reset();
    Core::PlayingAnimations::Clear();
    Core::TextStore::Instance().Clear();
    Core::ClearFonts();
    for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries()) *entry.holder = nullptr;
    Core::CDevice::ResetForTests();
    Platform::SetContentRoot(m_previousRoot);
}

}  // namespace ContentMaker
