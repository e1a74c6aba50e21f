/*
 * Builds a fixed tree of sprites, labels, particle effects and endless actions on a headless
 * engine, then replays it frame by frame. The constructor points content lookups at the given
 * root, fixes the random seed, resets the device and binds it to the engine before Build runs,
 * because Build adds the scene as a device layer. Frame steps the actions, then the effects,
 * empties the engine's record and renders, so the record holds only that frame's calls. The
 * destructor undoes all of this in reverse.
 */
#include "scene/BusyScene.h"

#include <cmath>
#include <string>

#include "core/fonts/FontRegistry.h"
#include "core/fonts/Label.h"
#include "core/paths/DoElipseStrategy.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/render/Device.h"
#include "core/render/TextureResource.h"
#include "platform/PathResolver.h"
#include "platform/Random.h"

namespace Bench {

namespace {

// At 60 frames a second, 1e6 seconds is 60 million frames, so every action is still running when
// any run ends.
constexpr float Forever = 1e6f;  // seconds: no action ends during a run

// Fills each of the size × size pixels of level 0 with one colour (32 gives 1,024 pixels), then
// unlocks the texture before handing it back.
Core::THolder<Core::CTextureResource> SolidTexture(int size, std::uint32_t argb) {
    auto texture = Core::CTextureResource::Create(size, size, Core::Rect(0, 0, float(size), float(size)),
                                                  Core::CTextureResource::HitRect);
    std::uint32_t* pixels = texture->Lock(0);
    for (int i = 0; i < size * size; ++i) pixels[i] = argb;
    texture->Unlock();
    return texture;
}

}  // namespace

BusyScene::BusyScene(const std::string& contentRoot) {
    Platform::SetContentRoot(contentRoot);
    // A fixed seed gives every run the same random sequence.
    Platform::SeedRandom(1);
    // Resets the device before Init so that an earlier scene in the same process leaves nothing
    // behind.
    Core::CDevice::ResetForTests();
    Core::CDevice::Instance().Init(&m_engine);
    Build();
}

// The actions and effects refer to nodes of the tree, so they go before the root is destroyed.
// Fonts and the device are cleared last.
BusyScene::~BusyScene() {
    m_actions.Clear();
    m_effects.clear();
    m_root->Destroy();
    Core::ClearFonts();
    Core::CDevice::ResetForTests();
}

void BusyScene::Build() {
    // Keeps the counts true to the loop below: one label for each of the 20 groups, and an effect
    // where g is even, which gives 10.
    static_assert(Labels == Groups && Effects == Groups / 2, "a label in each group, an effect in every other");
    m_scene = Core::CScene::Create();
    m_root = Core::CContainer::Create();
    m_root->SetScene(m_scene);
    Core::CDevice::Instance().AddLayer(m_scene, nullptr);

    std::vector<Core::THolder<Core::CTextureResource>> textures;
    // The alpha is 0xC0 and t varies the colour; t = 7 gives 0xDA4AB9, which still fits in 24
    // bits, so the alpha byte is never touched.
    for (std::uint32_t t = 0; t < 8; ++t) textures.push_back(SolidTexture(32, 0xC0000000u | (t * 0x1F2F3Fu)));
    auto font = Core::GetFont("Fonts/DejaVuSans_16.bin");
    // A missing font only records the problem; the scene is still built, and callers check
    // Problem().
    if (!font || !font->HasGlyph(L'A')) m_problem = "the label font Fonts/DejaVuSans_16.bin is missing";
    auto particleTexture = SolidTexture(16, 0xFFFFFFFFu);

    std::vector<Core::THolder<Core::CSprite>> sprites;
    std::vector<Core::THolder<Core::CContainer>> rows;
    for (int g = 0; g < Groups; ++g) {
        auto group = Core::CContainer::Create();
        group->SetTransform(float(50 + (g % 5) * 200), float(60 + (g / 5) * 180), 1, 1, 0.05f * float(g), 1);
        group->SetLayer(g);
        m_root->AddChild(group);
        for (int r = 0; r < RowsPerGroup; ++r) {
            auto row = Core::CContainer::Create();
            row->SetTransform(0, float(r * 14), 0.5f, 0.5f, 0, 0.9f);
            group->AddChild(row);
            rows.push_back(row);
            // Eight textures in turn over the rows; g = 1, r = 3 gives 13 % 8 = 5.
            const auto& texture = textures[static_cast<std::size_t>(g * RowsPerGroup + r) % textures.size()];
            for (int s = 0; s < SpritesPerRow; ++s) {
                // s % 4 == 3 picks s = 3 and s = 7, so two sprites in each row of ten are made
                // with 3 rather than 2.
                auto sprite = Core::CSprite::Create(texture, s % 4 == 3 ? 3 : 2, 0xFFFFFFFFu);
                sprite->SetTransform(float(s * 30), 0, 28, 28, 0, 1);
                row->AddChild(sprite);
                // Kept in build order, so a sprite's index is (g × 10 + r) × 10 + s, from 0 to
                // 1,999.
                sprites.push_back(sprite);
            }
        }
        // One label per group, above its sprites.
        auto label = Core::CLabel::Create(font, L"Room " + std::to_wstring(g + 1) + L": 1,250 coins, 3 of 12 found",
                                          2, 0xFFFFE0A0u, Core::CLabel::AlignLeft, Core::CLabel::AlignTop, 0, true);
        label->SetPosition(0, -24);
        group->AddChild(label);
        // Every other group has an effect rising from its middle.
        if (g % 2 == 0) {
            Core::THolder<Core::CParticle2> effect(new Core::CParticle2(-1));
            auto& s = effect->GetSettings();
            s.blendSrc = 5;
            s.startVelocityY = -60;
            s.velocitySpreadX = 40;
            s.velocitySpreadY = 20;
            s.lifeMin = 1;
            s.lifeMax = 2;
            s.startSizeA = s.startSizeB = 12;
            s.endSize = 4;
            s.startRed = s.startGreen = s.startBlue = s.startAlpha = 255;
            s.endRed = 255;
            s.emissionRate = 60;
            effect->SetTexture(particleTexture->GetSheet()->GetTexture());
            effect->SetPosition(150, 70);
            group->AddChild(effect);
            // Kept here because Frame updates the effects itself.
            m_effects.push_back(effect);
        }
    }

    // 100 turning sprites, 50 circling rows, 50 fading sprites.
    for (int i = 0; i < Actions; ++i) {
        if (i < 100) {
            // Every twentieth sprite, indices 0 to 1,980: the first sprite of every other row.
            auto& sprite = sprites[static_cast<std::size_t>(i) * 20];
            m_actions.RunAction(Core::CreateRotateAction(sprite, Forever, Core::MakeLineStrategy(0.0f, Forever), false));
        } else if (i < 150) {
            // Every fourth row, from 0 to 196 of the 200 rows.
            auto& row = rows[static_cast<std::size_t>(i - 100) * 4];
            // Each row circles around its own starting place with a radius of 6.
            Core::Vector2 centre = row->GetPosition();
            m_actions.RunAction(Core::CreateMoveAction(row, Forever, Core::MakeCircleStrategy(centre, 6, 6, 0, Forever), false));
        } else {
            // Indices 7 to 1,967, 40 apart. Each has s = 7, one of the sprites made with 3.
            auto& sprite = sprites[static_cast<std::size_t>(i - 150) * 40 + 7];
            m_actions.RunAction(Core::CreateFadeAction(sprite, Forever, Core::MakeLineStrategy(1.0f, 0.0f), false));
        }
    }
}

void BusyScene::Frame() {
    m_actions.Update(FrameTime);
    for (auto& effect : m_effects) effect->Update(FrameTime);
    // Clearing comes after the steps and before Render, so LastFrameCalls counts only this frame's
    // draws.
    m_engine.ClearCalls();
    Core::CDevice::Instance().Render();
}

}  // namespace Bench
