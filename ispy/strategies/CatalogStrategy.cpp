/*
 * Decides at level start whether a catalog page appears, keeps at most one random page with
 * sparkles, and plays its found sequence. Init asks WantsCatalog, which reads the player's
 * profile, shuffles the scene's catalog pages and removes all but one when a catalog is wanted.
 * The sparkle action runs on this rule's own action worker, ticked by Update. BE_CatalogFound
 * aborts the sparkles and swells and fades the page on the board. OnCatalogShown then removes the
 * page, stamps the profile and calls the dialog callback, which OnDetach clears.
 */
#include "ispy/strategies/CatalogStrategy.h"

#include "core/actions/ExecuteAction.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/render/Sprite.h"
#include "core/sound/SoundActions.h"
#include "core/tree/Delegate.h"
#include "game/profile/ProfileManager.h"
#include "ispy/BoardEvent.h"
#include "ispy/ISpyBoard.h"
#include "ispy/ObjectKinds.h"
#include "ispy/SpriteShapedParticles.h"
#include "platform/Random.h"
#include "core/render/FirstChildSprite.h"

namespace ISpy {

namespace {
constexpr int SpecialTaskLevel = 1;
constexpr int AddBlend = 3;  // the texel plus the colour: a colour of 0 draws the picture as it is
}  // namespace

CCatalogStrategy::CCatalogStrategy(OpenDialog openDialog) : m_openDialog(std::move(openDialog)) {}

CCatalogStrategy::~CCatalogStrategy() = default;

std::vector<int> CCatalogStrategy::GetEvents() { return {BE_CatalogFound, BE_LevelComplete}; }

bool CCatalogStrategy::WantsCatalog() const {
    CProfileManager& store = CProfileManager::Instance();
    const CPlayerProfile& player = store.GetCurrentPlayer();
    // since counts the levels played since the last catalog was shown. For example, 12 played and
    // last at 7 gives 5, which is due when four or fewer items are open.
    const int since = player.LevelsPlayed - player.LastCatalogLevel;
    const int open = store.CountOpenUpgradeItems();
    const bool due = (since >= LevelsBetweenCatalogs && open <= MostOpenItems) || open == 0;
    if (!due || GetBoard()->GetLevelType() == SpecialTaskLevel) return false;
    // A catalog needs at least one locked upgrade item; -1 means there is none.
    return store.FindFirstLockedUpgradeItem() != -1;
}

bool CCatalogStrategy::Init() {
    const bool keep = WantsCatalog();
    const auto& scene = GetBoard()->GetScene();
    // Without a scene or any catalog page the rule declines.
    if (!scene) return false;
    auto pages = scene->CollectObjectsWith(Kinds::Catalog);
    if (pages.empty()) return false;

    Platform::Shuffle(pages.begin(), pages.end());
    // When no catalog is wanted every page is removed, yet the rule still returns true and stays
    // attached. Otherwise all but the last shuffled page are removed, and that last page is the
    // random survivor.
    const size_t remove = pages.size() - (keep ? 1 : 0);
    for (size_t i = 0; i < remove; ++i) {
        scene->RemoveObject(pages[i]);
        scene->DetachObject(pages[i]);
    }
    if (keep) {
        m_catalog = pages.back();
        m_catalog->SetFound(false);  // a click on it counts
        StartSparkles(m_catalog);
    }
    return true;
}

void CCatalogStrategy::StartSparkles(const ObjectHolder& object) {
    const auto view = object->GetView();
    // A page whose view does not start with a picture has no shape to sparkle in.
    const auto sprite = Core::FirstChildSprite(view);
    // The first-child sprite gives the sparkles the page's shape; without one the page keeps no
    // sparkles.
    if (!sprite) return;
    sprite->SetBlendMode(AddBlend);
    sprite->SetColor(0x00000000);

    // W × H / 4096 a second, endless.
    auto sparkles = MakeSpriteShapedParticles("catalogSparkle", -1.0f, sprite, 1.0f);
    if (!sparkles) return;
    sparkles->SetLayer(0);
    view->AddChild(sparkles);
    // Held so OnEvent can abort it when the page is found.
    m_sparkles = Core::CPlayParticle2Action::CreateFromParticle(sparkles);
    RunAction(m_sparkles);
}

void CCatalogStrategy::OnEvent(int code, const CBoardValueData& value) {
    // Only BE_CatalogFound with an object acts; BE_LevelComplete is heard but not handled here.
    if (code != BE_CatalogFound || !value.object) return;
    // The flag is set at the click, while LastCatalogLevel is stamped only when the swell ends.
    CProfileManager::Instance().GetCurrentPlayer().CatalogFound = true;
    m_catalog = nullptr;
    if (m_sparkles) {
        m_sparkles->Abort();  // the worker drops it
        m_sparkles = nullptr;
    }

    const ObjectHolder page = value.object;
    page->SetLayer(FoundLayer);
    // Position and angle stay fixed, scale goes from 1 to FoundScale and alpha from 1 to 0 over
    // ShowSeconds. This action runs on the board, not on this rule's worker.
    auto swell = Core::CFlyAction::Create(page, ShowSeconds, Core::MakeLineStrategy(page->GetPosition(), page->GetPosition()),
                                          Core::MakeLineStrategy(Core::Vector2(1, 1), Core::Vector2(FoundScale, FoundScale)),
                                          Core::MakeLineStrategy(page->GetAngle(), page->GetAngle()),
                                          Core::MakeLineStrategy(1.0f, 0.0f), false);
    swell->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CCatalogStrategy::OnCatalogShown), page));
    GetBoard()->RunAction(swell);
    Core::PlaySound("congrat_2", false, 0);
}

void CCatalogStrategy::OnCatalogShown(ObjectHolder object) {
    const auto& scene = GetBoard()->GetScene();
    if (scene) {
        scene->RemoveObject(object);
        scene->DetachObject(object);
    }
    CPlayerProfile& player = CProfileManager::Instance().GetCurrentPlayer();
    player.LastCatalogLevel = player.LevelsPlayed;
    // No dialog opens if the callback was empty or OnDetach has already cleared it.
    if (m_openDialog) m_openDialog();
}

void CCatalogStrategy::OnDetach() { m_openDialog = nullptr; }

// Only actions run on this rule itself advance here, which means the sparkles.
void CCatalogStrategy::Update(float dt) { Core::CActionWorker::Update(dt); }

}  // namespace ISpy
