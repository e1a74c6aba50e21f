/*
 * Draws the same sprite field through the framework's device. SharedEngine makes one GlEngine per
 * process on its first call and binds the device to it; each later call makes that engine's
 * context current again. The constructor builds one sprite per field entry and adds the scene as a
 * layer. Each DrawFrame only turns the sprites, clears, renders and waits for OpenGL.
 */
#include "sprites/DeviceSprites.h"

#include <algorithm>
#include <memory>

#include <SDL.h>

#include "core/render/Device.h"
#include "core/render/TextureResource.h"

namespace Bench {

namespace {

// The engine's window and context, made current again before each run: the
// bare batch's runs make their own current in between.
SDL_Window* g_window = nullptr;
SDL_GLContext g_context = nullptr;

}  // namespace

Platform::GlEngine* DeviceSprites::SharedEngine(std::string& error) {
    static std::unique_ptr<Platform::GlEngine> engine;
    static std::string failure;
    // Made current again because other code can make its own context current between calls.
    if (engine) SDL_GL_MakeCurrent(g_window, g_context);
    // A failed Initiate is never retried; every later call returns the same message and null.
    if (!engine && failure.empty()) {
        auto made = std::make_unique<Platform::GlEngine>();
        made->SetState(Platform::StringState::Title, "device sprites");
        made->SetState(Platform::IntState::ScreenWidth, SpriteField::ScreenWidth);
        made->SetState(Platform::IntState::ScreenHeight, SpriteField::ScreenHeight);
        if (made->Initiate()) {
            // Read right after Initiate, so these are the window and context it left current.
            g_window = SDL_GL_GetCurrentWindow();
            g_context = SDL_GL_GetCurrentContext();
            engine = std::move(made);
            Core::CDevice::Instance().Init(engine.get());
        } else {
            failure = made->GetErrorMessage();
        }
    }
    error = failure;
    return engine.get();
}

DeviceSprites::DeviceSprites(const SpriteField& field) : m_field(field) {
    const int size = SpriteField::TextureSize;
    auto texture = Core::CTextureResource::Create(size, size, Core::Rect(0, 0, float(size), float(size)),
                                                  Core::CTextureResource::HitRect);
    const std::vector<std::uint32_t> texels = SpriteField::Texels();
    // The texels are the same ones the bare batch uploads.
    std::copy(texels.begin(), texels.end(), texture->Lock(0));
    texture->Unlock();

    m_scene = Core::CScene::Create();
    m_root = Core::CContainer::Create();
    m_root->SetScene(m_scene);
    for (int i = 0; i < field.Count(); ++i) {
        // Position and size come from frame 0; only the angle changes in DrawFrame.
        const SpriteField::Pose p = field.At(i, 0);
        auto sprite = Core::CSprite::Create(texture, 2, SpriteField::VertexColour);
        sprite->SetTransform(p.x, p.y, SpriteField::SpriteSize, SpriteField::SpriteSize, p.angle, 1);
        m_root->AddChild(sprite);
        m_sprites.push_back(sprite);
    }
    Core::CDevice::Instance().AddLayer(m_scene, nullptr);
}

DeviceSprites::~DeviceSprites() {
    // The layer is removed before the tree it shows is destroyed.
    Core::CDevice::Instance().RemoveLayer(m_scene);
    m_root->Destroy();
}

void DeviceSprites::DrawFrame(int frame) {
    for (std::size_t i = 0; i < m_sprites.size(); ++i)
        m_sprites[i]->SetAngle(m_field.At(static_cast<int>(i), frame).angle);
    Platform::IEngine* engine = Core::CDevice::CurrentEngine();
    // The clear is a scene of its own, done before the device renders.
    engine->BeginScene(0);
    engine->Clear(0xFF202020u);
    engine->EndScene();
    Core::CDevice::Instance().Render();
    glFinish();
}

}  // namespace Bench
