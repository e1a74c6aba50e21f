/*
 * Builds one pipe piece's scene from the PipesPuzzle folder and keeps its four openings in step
 * with its turn. The constructor sets the openings as drawn, then SetTurn rotates them and the
 * scene together. MakeTurnAction rotates the openings at once and returns an animation. m_turns
 * only grows, so the scene's angle never jumps back.
 */
#include "minigames/pipes/Pipe.h"

#include <array>

#include "anims/minigames2/Pipes.h"
#include "core/actions/ExecuteAction.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/DoNothingStrategy.h"
#include "core/paths/FlyAction.h"
#include "platform/Random.h"
#include "registry/ContainerRImplement.h"
#include "registry/ResourceFolders.h"

CPipe::CPipe(const std::string& name, int32_t avoidTurn) : m_name(name) {
    SetOpeningsFromName(name);
    // A name the folder lacks leaves m_scene null; every later use of the scene checks for that.
    if (Core::THolder<Core::IContainerR> factory = Anims::PipesPuzzle::Get(name)) {
        const Core::THolder<Core::CContainer> made = factory->Create();
        m_scene = Core::HolderDynamicCast<CPipeItemBaseAnim>(made);
        // A scene of another kind is no view: it is freed at once.
        if (made && !m_scene) made->Destroy();
    }
    int32_t turn = 0;
    do {
        // Rand() % 3 + 1 gives 1, 2 or 3, so a piece never starts in turn 4; an avoidTurn outside
        // 1 to 3 excludes nothing.
        turn = Platform::Rand() % 3 + 1;
    } while (turn == avoidTurn);
    SetTurn(turn);
}

CPipe::~CPipe() {
    if (m_scene) m_scene->Destroy();
}

void CPipe::SetTurn(int32_t turn) {
    m_turn = turn;
    // Turn t is t - 1 quarter turns from the drawing; turn 3, for example, gives an angle of 2 ×
    // kQuarterTurn and two rotations of the openings.
    m_turns = static_cast<float>(turn - 1);
    if (m_scene) m_scene->SetAngle(static_cast<float>(turn - 1) * kQuarterTurn);
    RotateOpenings(turn - 1);
}

void CPipe::RotateOpenings(int32_t quarterTurns) {
    // Example: an elbow open left and top becomes open top and right after one pass.
    for (int32_t i = 0; i < quarterTurns; ++i) {
        const int32_t left = m_left, top = m_top, right = m_right, bottom = m_bottom;
        m_top = left;
        m_right = top;
        m_bottom = right;
        m_left = bottom;
    }
}

void CPipe::SetOpeningsFromName(const std::string& name) {
    // left, top, right, bottom as drawn
    std::array<int32_t, 4> open{0, 0, 0, 0};
    // Both the slotted name and its "_t" loose form map to the same openings.
    if (name == "pipe0" || name == "pipe0_t") open = {1, 1, 0, 0};       // elbow
    else if (name == "pipe1" || name == "pipe1_t") open = {1, 0, 1, 0};  // straight
    else if (name == "pipe2" || name == "pipe2_t") open = {1, 1, 1, 0};  // tee
    else if (name == "pipe3" || name == "pipe3_t") open = {1, 1, 1, 1};  // cross
    m_left = open[0];
    m_top = open[1];
    m_right = open[2];
    m_bottom = open[3];
}

Core::THolder<Core::CActionBase> CPipe::MakeTurnAction() {
    // The turn cycles 4 to 1, but m_turns keeps counting. Going from turn 4 to turn 1 moves
    // m_turns from 3 to 4, so the scene swings from 3 to 4 quarter turns instead of spinning back
    // to 0.
    m_turn = m_turn % 4 + 1;
    m_turns += 1;
    RotateOpenings(1);
    if (!m_scene) return Core::CreateExecuteAction(nullptr);

    // The layer to return to is the one of the click, not of the play.
    const int oldLayer = m_scene->GetLayer();
    m_scene->SetLayer(kTurningLayer);
    const float to = m_turns * kQuarterTurn;
    const float from = (m_turns - 1) * kQuarterTurn;
    const Core::Vector2 grown(1.1f, 1.1f);
    Core::THolder<Core::CActionBase> turn = Core::CFlyAction::Create(
        m_scene, kTurnSeconds, Core::MakeDoNothingStrategy<Core::Vector2>(),
        Core::MakeLineStrategy(Core::Vector2(1, 1), grown), Core::MakeLineStrategy(from, to),
        Core::MakeDoNothingStrategy<float>(), true);
    turn->AddNext(Core::CreateScaleAction(m_scene, kScaleBackSeconds, Core::MakeLineStrategy(grown, Core::Vector2(1, 1)),
                                          true))
        ->AddNext(Core::CreateExecuteAction<int>(
            Core::MakeDelegate(static_cast<Core::CComponent*>(m_scene.Get()), &Core::CComponent::SetLayer), oldLayer));
    return turn;
}

void CPipe::AddCrystal() {
    if (!m_scene) return;
    const std::array<Core::THolder<Core::IContainerR>, 4> crystals = {
        Core::ContainerRImplement<Anims::CCrystalAnim0>::Make(), Core::ContainerRImplement<Anims::CCrystalAnim1>::Make(),
        Core::ContainerRImplement<Anims::CCrystalAnim2>::Make(), Core::ContainerRImplement<Anims::CCrystalAnim3>::Make()};
    // The four crystal kinds are equally likely; the crystal becomes a child of this pipe's scene.
    m_scene->AddChild(crystals[static_cast<std::size_t>(Platform::Rand() % 4)]->Create());
}
