/*
 * Builds the fish test bed and turns clicks into swims. Init layers the sea, the bubbles and the
 * fish, and writes a debug warning when the swim path is missing. Update advances the fish's
 * frames and the bubbles, then moves the bubbles onto the fish each frame. MoveFishTo starts a
 * tilt out and back as a running action and queues the move as a screen action. OnClick starts a
 * swim only while the screen's action list is empty.
 */
#include "screens/TestScreen.h"

#include <cmath>
#include <string>

#include "core/actions/WaitActions.h"
#include "core/paths/DoLineSplineStrategy.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/render/Sprite.h"
#include "game/data/GameData.h"
#include "platform/DebugSink.h"
#include "platform/ScreenSize.h"
#include "registry/TextureCatalogue.h"
#include "screens/DialogRules.h"

using Core::THolder;
using Core::Vector2;

namespace {

constexpr float kEndless = -1;
constexpr int kUntinted = 2;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// Looks the path up in the game data on every call and returns null when it is absent.
const std::vector<Vector2>* SwimPoints() {
    const auto& paths = CGameData::Instance().FlyPaths;
    const auto found = paths.find(CTestScreen::SwimPath);
    return found == paths.end() ? nullptr : &found->second.Points;
}

}  // namespace

THolder<CTestScreen> CTestScreen::Create() { return THolder<CTestScreen>(new CTestScreen()); }

CTestScreen::~CTestScreen() = default;

void CTestScreen::Init() {
    Core::UI::CScreenBase::Init();
    SetPosition(ScreenCentreX, ScreenCentreY);
    m_fish = CFramedAnimation::Create(FishPictures);
    m_fish->SetLayer(FishLayer);
    // The bubbles are created with kEndless and share the fish's layer.
    m_bubbles = Core::CParticle2::Create(BubblesEffect, kEndless);
    m_bubbles->SetLayer(m_fish->GetLayer());
    AddChild(m_bubbles);
    AddChild(m_fish);

    THolder<Core::CSprite> sea = Core::CSprite::Create(Textures::MainMenu_underwaterBack, kUntinted, kWhite);
    sea->SetTransform(0, 0, Platform::ScreenWidth, Platform::ScreenHeight, 0, 1);
    sea->SetLayer(0);
    AddChild(sea);

    const std::vector<Vector2>* points = SwimPoints();
    if (!points || points->size() < 2)
        Platform::DebugOutput(std::string("Test screen: the game data has no flight path '") + SwimPath +
                              "' of two points or more; the fish swims straight.\n");
}

void CTestScreen::Update(const float& dt) {
    Core::UI::CScreenBase::Update(dt);
    if (m_fish) m_fish->Update(dt);
    if (m_bubbles) m_bubbles->Update(dt);
    // The bubbles are placed only after both have updated, so they sit on this frame's fish
    // position.
    if (m_fish && m_bubbles) m_bubbles->SetPosition(m_fish->GetPosition());
}

void CTestScreen::OnClick(const Vector2& mouse, Core::Input::Key key) {
    Core::UI::CScreenBase::OnClick(mouse, key);
    // Each swim queues its move action, so a non-empty list means a swim is under way.
    if (GetActions().empty()) MoveFishTo(mouse);
}

void CTestScreen::MoveFishTo(const Vector2& mouse) {
    if (!m_fish) return;
    // Converts the window point into the screen's own frame by subtracting the centre the screen
    // was placed at in Init.
    const Vector2 target(mouse.x - ScreenCentreX, mouse.y - ScreenCentreY);
    const Vector2 pos = m_fish->GetPosition();
    const float distance = Vector2::Distance(target, pos);
    // On the fish itself there is no way to face and no tilt.
    if (distance <= 0) return;

    const Vector2 scale = m_fish->GetScale();
    const bool right = pos.x < target.x;
    // A negative x scale mirrors the fish to face right. For example, a fish at x 0 with a target
    // at x 100 gets -|sx|.
    m_fish->SetScale(right ? -std::fabs(scale.x) : std::fabs(scale.x), scale.y);

    // The tilt is the swim line's angle from the horizontal, its vertical part over its length.
    // For dx 300 and dy 400 the distance is 500, giving asin(0.8), about 0.93 radians. The sign
    // flips when the target's y is greater, and again when facing right, so the tilt matches the
    // mirrored picture.
    float tilt = std::asin(std::fabs(target.y - pos.y) / distance);
    if (pos.y < target.y) tilt = -tilt;
    if (right) tilt = -tilt;

    // A 500-pixel swim lasts 5 seconds, while a 100-pixel one is raised to the 2-second minimum.
    const float time = std::max(SecondsPerPixel * distance, ShortestSwim);
    const float half = time / 2;
    const float angle = m_fish->GetAngle();
    THolder<Core::CTransformParent> fish(m_fish.Get());
    THolder<Core::CActionBase> tiltIn =
        RunAction(Core::CreateRotateAction(fish, half, Core::MakeLineStrategy(angle, tilt), true));
    // The fish tilts over the first half of the swim and turns back over the second half. The wait
    // between them is time minus both halves, which is zero up to rounding.
    tiltIn->AddNext(Core::CWaitAction::Create(time - 2 * half))
        ->AddNext(Core::CreateRotateAction(fish, half, Core::MakeLineStrategy(tilt, angle), true));

    const std::vector<Vector2>* points = SwimPoints();
    // Uses a spline through the game data's points when the path has two or more of them, and a
    // straight line otherwise.
    Core::CFlyAction::PointPath path = points && points->size() >= 2
                                           ? Core::MakeLineSplineStrategy(pos, target, *points)
                                           : Core::MakeLineStrategy(pos, target);
    QueueAction(Core::CreateMoveAction(fish, time, path, true));
}
