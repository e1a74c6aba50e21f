#pragma once
// CCatalogStrategy: the catalog, a page hidden in some levels that opens the
// catalog-found dialog. At level start it decides whether this level shows
// one: five levels or more since the last catalog with at most four upgrade
// items open, or none open at all; never on a special-task level and never
// while no upgrade item is left locked. Of the level's catalog pages at most
// one stays, a random one, sparkling without end in its own shape. Clicked,
// it swells to 1.5 times its size and fades out in a second, "congrat_2"
// plays, and then the game screen opens the catalog-found dialog.
//
// The dialog opens through the callback the game screen gives; the rule
// holds it until it is detached, which breaks the cycle screen -> board ->
// rule -> screen.

#include <functional>
#include <vector>

#include "core/actions/ActionWorker.h"
#include "core/particles/PlayParticle2Action.h"
#include "core/tree/Holder.h"
#include "game/objects/ISpyGameObject.h"
#include "ispy/BoardStrategyBase.h"

namespace ISpy {

class CCatalogStrategy : public CBoardStrategyBase, public Core::CActionWorker {
public:
    using ObjectHolder = Core::THolder<CISpyGameObject>;

    static constexpr int LevelsBetweenCatalogs = 5;
    static constexpr int MostOpenItems = 4;
    static constexpr int FoundLayer = 2600;
    static constexpr float ShowSeconds = 1.0f;
    static constexpr float FoundScale = 1.5f;

    // Opens the catalog-found dialog; may be empty.
    using OpenDialog = std::function<void()>;

    explicit CCatalogStrategy(OpenDialog openDialog);
    ~CCatalogStrategy() override;

    std::vector<int> GetEvents() override;
    // False (dropped) when the level has no catalog page.
    bool Init() override;
    void OnEvent(int code, const CBoardValueData& value) override;
    void OnDetach() override;
    // Runs the sparkles.
    void Update(float dt) override;

    void StartSparkles(const ObjectHolder& object);
    // The end of the swell: the page leaves the level and the dialog opens.
    void OnCatalogShown(ObjectHolder object);

    // The page kept for this level, until it is clicked.
    const ObjectHolder& GetCatalogObject() const { return m_catalog; }

private:
    // Whether this level may show a catalog at all.
    bool WantsCatalog() const;

    OpenDialog m_openDialog;
    ObjectHolder m_catalog;
    Core::THolder<Core::CPlayParticle2Action> m_sparkles;
};

}  // namespace ISpy
