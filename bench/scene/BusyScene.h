#pragma once
// A busy frame of the framework on the headless engine: 2,000 sprites in
// nested containers (20 groups of 10 rows of 10), 20 labels, 10 particle
// effects and 200 running actions (turns, circling moves and fades that
// outlast any run). A frame is what the game's frame and render callbacks
// do: step the actions and the effects, then let the device submit every
// draw to the engine (which records it; the record is emptied each frame).

#include <string>
#include <vector>

#include "core/actions/ActionWorker.h"
#include "core/particles/Particle2.h"
#include "core/render/Sprite.h"
#include "core/tree/Container.h"
#include "core/tree/Scene.h"
#include "platform/HeadlessEngine.h"

namespace Bench {

class BusyScene {
public:
    static constexpr int Groups = 20, RowsPerGroup = 10, SpritesPerRow = 10;
    static constexpr int Labels = 20, Effects = 10, Actions = 200;
    static constexpr float FrameTime = 1.0f / 60.0f;

    // `contentRoot` holds the label font, "Fonts/DejaVuSans_16.bin".
    explicit BusyScene(const std::string& contentRoot);
    ~BusyScene();
    BusyScene(const BusyScene&) = delete;
    BusyScene& operator=(const BusyScene&) = delete;

    // Empty when the scene is complete, else what is missing.
    const std::string& Problem() const { return m_problem; }
    void Frame();
    // Engine calls of the last frame (quads, point batches, scene and clip changes).
    std::size_t LastFrameCalls() const { return m_engine.Calls().size(); }

private:
    void Build();

    Platform::HeadlessEngine m_engine;
    std::string m_problem;
    Core::THolder<Core::CScene> m_scene;
    Core::THolder<Core::CContainer> m_root;
    std::vector<Core::THolder<Core::CParticle2>> m_effects;
    Core::CActionWorker m_actions;
};

}  // namespace Bench
