// The drawn-picture survey of the twenty mini-games at the start of their
// first level, opened on the mini-game screen as the road opens them.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "DrawnScene.h"
#include "DrawnSurvey.h"
#include "SelfCheck.h"
#include "SurveyDevice.h"
#include "core/anim/PlayingAnimations.h"
#include "core/input/InputManager.h"
#include "core/render/ClipRect.h"
#include "core/render/Sprite.h"
#include "core/UI/ControlBase.h"
#include "core/UI/ScreenManager.h"
#include "game/data/GameData.h"
#include "game/data/GameDataFile.h"
#include "game/transitions/TransitionQueue.h"
#include "minigames/MiniGameKinds.h"
#include "minigames/MiniGameScreen.h"
#include "minigames/cards/CardsPuzzleMiniGameCore.h"
#include "minigames/carpet/CarpetSamplesMiniGameCore.h"
#include "minigames/cornerblocks/CornerBlocksMiniGameCore.h"
#include "minigames/gears/Gears2MiniGameCore.h"
#include "minigames/jigsaw/JigsawMiniGameCore.h"
#include "minigames/party/PartyPuzzleMiniGameCore.h"
#include "minigames/pipes/PipeMiniGameCore.h"
#include "minigames/slider/SliderPuzzleMinigameCore.h"
#include "minigames/squid/SquidTentaclesMiniGameCore.h"
#include "minigames/sudoku/SudokuMiniGameCore.h"
#include "minigames/tangram/TanagramMiniGameCore.h"
#include "minigames/twomatch/TwoMachMinigameCore.h"
#include "platform/Random.h"
#include "registry/TextureCatalogue.h"

namespace ContentMaker {

namespace {

using Core::CComponent;
using Core::THolder;

constexpr float FrameTime = 1.0f / 60;
// Time for a level's pieces to fly or pop into their places.
constexpr float LayOutSeconds = 4;
// Pixels a piece may reach past the play area (the pictures' soft edges).
constexpr float EdgeSlack = 1;
// Looks that differ in no more than this share of their pixels are alike
// (two cards of different ranks differ in their corner digits alone).
constexpr float AlikeShare = 0.015f;
constexpr int LookShift = 2;
// Pieces dragged per game: enough to meet each kind the first level deals.
constexpr std::size_t DraggedPieces = 6;
constexpr int LeftButton = 1;
constexpr std::uint32_t DealSeed = 20240;
// A dragged piece is hidden when it changes less than this share of the pixels it covers.
constexpr float HiddenShare = 0.1f;
// A picture over this share of the play area is its backdrop, which the frame may overlap.
constexpr float BackdropShare = 0.9f;
// A picture other than a piece over this share of the play area is a panel.
constexpr float PanelShare = 0.05f;
// A scattered piece may lose this share of the pixels it shows in the window
// under what the screen draws over the game (the help line's band, a button).
constexpr float FrameHiddenShare = 0.25f;
// A pixel a picture covers: alpha above a quarter, as DrawnFrame counts them.
constexpr std::uint32_t CoveredAlpha = 64;
// What is drawn over a pixel at this alpha hides it; a see-through band
// leaves it in sight.
constexpr std::uint32_t HidingAlpha = 192;

// Where a game scatters its loose pieces: each piece's centre on the play
// area, within the band height of its top or bottom edge or the band width
// of its left or right edge.
struct ScatterBands {
    float height = 0, width = 0;
};

// A piece the rules tell apart from those of another kind.
struct Piece {
    THolder<CComponent> node;
    std::string kind;
    bool dragged = false;  // the player drags it
    // Scattered by its centre: it may reach past the play area's edges,
    // which the frame must leave in sight.
    std::optional<ScatterBands> scattered;
};

std::string Digits(int value) { return std::to_string(value); }

// What each game's rules tell apart, from its core's own account of its pieces.
std::vector<Piece> PiecesOf(CMiniGameCoreBase& core) {
    std::vector<Piece> pieces;
    const auto add = [&](THolder<CComponent> node, std::string kind, bool dragged,
                         std::optional<ScatterBands> scattered = std::nullopt) {
        if (node) pieces.push_back({std::move(node), std::move(kind), dragged, scattered});
    };
    const auto bandsOf = [](const CJigsawLevelInfo* level) {
        return level ? std::optional<ScatterBands>({static_cast<float>(level->TopBottomBand), static_cast<float>(level->SideBand)})
                     : std::nullopt;
    };
    if (auto* party = dynamic_cast<CPartyPuzzleMiniGameCore*>(&core)) {
        // The chip's picture, its first child: the shadow beneath it lies
        // farther off while the chip is lifted.
        for (const auto& chip : party->GetChips()) {
            const auto& parts = chip->GetScene()->GetChildren();
            if (!parts.empty()) add(THolder<CComponent>(parts.front()), "edges " + chip->GetCode(), true);
        }
    } else if (auto* tangram = dynamic_cast<CTanagramMiniGameCore*>(&core)) {
        const auto bands = bandsOf(tangram->GetLevelInfo());
        for (const auto& piece : tangram->GetPuzzles())
            add(THolder<CComponent>(piece->GetPiece()), "shape " + Digits(piece->GetId()), true, bands);
    } else if (auto* jigsaw = dynamic_cast<CJigsawMiniGameCore*>(&core)) {
        const auto bands = bandsOf(jigsaw->GetLevelInfo());
        for (const auto& piece : jigsaw->GetPuzzles())
            add(THolder<CComponent>(piece->GetPiece()), "piece " + Digits(piece->GetId()), true, bands);
    } else if (auto* pipes = dynamic_cast<CPipeMiniGameCore*>(&core)) {
        for (const auto& pipe : pipes->GetPipes()) {
            const std::string ends = std::string(pipe->OpensLeft() ? "L" : "") + (pipe->OpensTop() ? "T" : "") +
                                     (pipe->OpensRight() ? "R" : "") + (pipe->OpensBottom() ? "B" : "");
            // The loose pieces lie in rows at the top and bottom edges and
            // in bands at the sides; a dealt pipe stands in its slot.
            const bool loose = pipe->GetView() && pipe->GetView()->IsDragEnabled();
            add(THolder<CComponent>(pipe->GetView()), "ends " + ends, true,
                loose ? std::optional<ScatterBands>({0, static_cast<float>(CPipeMiniGameCore::kScatterBand)}) : std::nullopt);
        }
    } else if (auto* gears = dynamic_cast<CGears2MiniGameCore*>(&core)) {
        for (const auto& gear : gears->GetGears()) add(THolder<CComponent>(gear->GetAnimation()), "size " + Digits(gear->GetSize()), true);
    } else if (auto* sudoku = dynamic_cast<CSudokuMiniGameCore*>(&core)) {
        for (const auto& slot : sudoku->GetSlots())
            if (!slot->IsEmpty()) add(THolder<CComponent>(slot->GetDigit()), "digit " + Digits(slot->GetValue()), false);
    } else if (auto* cards = dynamic_cast<CCardsPuzzleMiniGameCore*>(&core)) {
        // The row's cards lie face up; the others are backs until dealt.
        for (const auto& card : cards->GetRow()) add(THolder<CComponent>(card->GetScene()), "rank " + Digits(card->GetRank()), false);
    } else if (auto* blocks = dynamic_cast<CCornerBlocksMiniGameCore*>(&core)) {
        for (const auto& block : blocks->GetSlots()) add(THolder<CComponent>(block->GetScene()), "jellyfish " + Digits(block->GetKind()), false);
    } else if (auto* carpet = dynamic_cast<CCarpetSamplesMiniGameCore*>(&core)) {
        for (const auto& sample : carpet->GetSamples()) add(THolder<CComponent>(sample->GetScene()), "pattern " + Digits(sample->GetPattern()), false);
    } else if (auto* match = dynamic_cast<CTwoMachMinigameCore*>(&core)) {
        for (int column = 0; column < CTwoMachMinigameCore::kColumns; ++column)
            for (int row = 0; row < CTwoMachMinigameCore::kRows; ++row) {
                const auto slot = match->GetSlot(column, row);
                if (slot && slot->GetKind() >= 0)
                    add(THolder<CComponent>(slot->GetAnimation()), "item " + Digits(slot->GetKind()), false);
            }
    } else if (auto* slider = dynamic_cast<CSliderPuzzleMinigameCore*>(&core)) {
        for (const auto& item : slider->GetItems()) add(THolder<CComponent>(item->GetScene()), "", true);
    } else if (auto* squid = dynamic_cast<CSquidTentaclesMiniGameCore*>(&core)) {
        for (const auto& point : squid->GetPoints()) add(THolder<CComponent>(point->GetVisual()), "", true);
    }
    return pieces;
}

// The pixels a node draws alone, cut to its drawn box.
struct Look {
    PixelBox box;
    DrawnFrame frame;
};

void Frame(Platform::HeadlessEngine& engine) {
    engine.BeginFrame();
    Core::UpdatePlayingAnimations(FrameTime);
    Core::CInputManager::Instance().Update();
    Core::UI::CScreenManager::Instance().Update(FrameTime);
    CTransitionQueue::Instance().Update(FrameTime);
}

void Frames(Platform::HeadlessEngine& engine, float seconds) {
    for (float t = 0; t < seconds; t += FrameTime) Frame(engine);
}

class GameSurveyor {
public:
    GameSurveyor(CheckReport& report, Platform::HeadlessEngine& engine, const CMiniGameKind& game)
        : m_report(report), m_engine(engine), m_game(game) {}

    void Survey(const DrawnSurveyOptions& options) {
        // The same deal on every run.
        Platform::SeedRandom(DealSeed);
        const THolder<CMiniGameScreen> screen = CreateMiniGameScreen();
        screen->CreateGame(m_game.index, 0, false);
        const THolder<CMiniGameCoreBase> core = screen->GetCore();
        if (!core || screen->IsRefused()) {
            Fail("its first level cannot be opened");
            return;
        }
        Frames(m_engine, LayOutSeconds);
        if (options.plantInGame) options.plantInGame(*core);
        m_play = screen->GetPlayArea()->GetBounds();
        m_scene = screen->GetScene();
        m_shots = options.shots;
        if (!options.shots.empty()) {
            PaintScene(m_engine, *m_scene, m_frame, {0, 0, DrawnFrame::Width, DrawnFrame::Height});
            WriteShot(m_report, m_frame, options.shots, std::string("mini-game ") + m_game.caption);
        }
        const std::vector<Piece> pieces = PiecesOf(*core);
        CheckInsidePlayArea(*core->GetRoot(), pieces);
        CheckScattered(*core->GetRoot(), pieces);
        CheckToldApart(pieces);
        if (auto blocks = Core::HolderDynamicCast<CCornerBlocksMiniGameCore>(core)) CheckNetDrawn(*blocks);
        CheckDragged(pieces);
    }

private:
    void Fail(const std::string& what) { m_report.Fail("the mini-game " + std::string(m_game.caption), what); }

    std::string PictureOf(Core::CDrawableBase& drawable) const {
        if (auto* sprite = dynamic_cast<Core::CSprite*>(&drawable))
            for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries())
                if (*entry.holder && entry.holder->Get() == sprite->GetTexture().Get()) return entry.path;
        return "a drawing of " + NodeName(drawable);
    }

    // Every piece and panel of the core is inside the play area, judged by
    // the pixels it covers where its box reaches out. Panels are the
    // pictures covering some share of the play area that are not the
    // backdrop; smaller pictures other than pieces are the backdrop's
    // scenery, which may pass under the frame. Scattered pieces keep the
    // scatter's own rule (CheckScattered).
    void CheckInsidePlayArea(CComponent& root, const std::vector<Piece>& pieces) {
        const std::vector<THolder<Core::CDrawableBase>> drawables = m_scene->GetDrawables();
        std::set<std::string> reported;
        for (const auto& drawable : drawables) {
            if (dynamic_cast<Core::CClipRect*>(drawable.Get()) || !IsUnder(*drawable, root)) continue;
            if (drawable->GetWorldAlpha() < 0.5f) continue;
            const Core::Rect b = drawable->GetBounds();
            if (IsBackdrop(b)) continue;
            const auto under = [&](const Piece& piece) { return IsUnder(*drawable, *piece.node); };
            const auto owner = std::find_if(pieces.begin(), pieces.end(), under);
            if (owner != pieces.end() && owner->scattered) continue;
            const bool ofPiece = owner != pieces.end();
            const float panel = PanelShare * m_play.GetWidth() * m_play.GetHeight();
            if (!ofPiece && b.GetWidth() * b.GetHeight() < panel) continue;
            if (b.IsEmpty() || (b.minX >= m_play.minX - EdgeSlack && b.minY >= m_play.minY - EdgeSlack &&
                                b.maxX <= m_play.maxX + EdgeSlack && b.maxY <= m_play.maxY + EdgeSlack))
                continue;
            PixelBox box = PixelBox::Of(b);
            PaintScene(m_engine, *m_scene, m_frame, box, [&](Core::CDrawableBase& d) { return &d == drawable.Get(); });
            // Sparse scenery in a large picture (pebbles, weed) is no panel.
            if (!ofPiece && static_cast<float>(m_frame.CoveredPixels(box)) < panel) continue;
            const PixelBox covered = m_frame.CoveredBounds(box);
            const bool offScreen = b.minX < 0 || b.minY < 0 || b.maxX > DrawnFrame::Width || b.maxY > DrawnFrame::Height;
            if (!offScreen && (covered.Empty() || (covered.left >= m_play.minX - EdgeSlack && covered.top >= m_play.minY - EdgeSlack &&
                                                   covered.right <= m_play.maxX + EdgeSlack &&
                                                   covered.bottom <= m_play.maxY + EdgeSlack)))
                continue;
            const std::string what = PictureOf(*drawable) + " (" + NodeName(*drawable->GetParent()) + ")";
            // Off the screen its pixels cannot be read: its box says how far.
            const Core::Rect reach = offScreen ? b
                                               : Core::Rect(static_cast<float>(covered.left), static_cast<float>(covered.top),
                                                            static_cast<float>(covered.right), static_cast<float>(covered.bottom));
            const float out = std::max({m_play.minX - reach.minX, m_play.minY - reach.minY, reach.maxX - m_play.maxX,
                                        reach.maxY - m_play.maxY, 0.0f});
            if (reported.insert(what).second)
                Fail(what + " lies partly outside the play area (by " + std::to_string(static_cast<int>(std::ceil(out))) +
                     " px)");
        }
    }

    // A scattered piece has its centre on the play area, in the scatter's
    // bands, and shows there: what the screen draws over the game (its
    // frame, help line and buttons) hides no more than a small share of
    // the pixels it shows in the window.
    void CheckScattered(CComponent& root, const std::vector<Piece>& pieces) {
        for (const Piece& piece : pieces) {
            if (!piece.scattered || !ShownInTree(*piece.node)) continue;
            const std::string what = "a piece of " + piece.kind;
            const Core::Vector2 centre = piece.node->LocalToWorld(Core::Vector2(0, 0));
            const Core::Rect& p = m_play;
            const bool onPlayArea = centre.x >= p.minX - EdgeSlack && centre.x <= p.maxX + EdgeSlack &&
                                    centre.y >= p.minY - EdgeSlack && centre.y <= p.maxY + EdgeSlack;
            const ScatterBands& bands = *piece.scattered;
            const bool inBands = centre.y <= p.minY + bands.height + EdgeSlack || centre.y >= p.maxY - bands.height - EdgeSlack ||
                                 centre.x <= p.minX + bands.width + EdgeSlack || centre.x >= p.maxX - bands.width - EdgeSlack;
            if (!onPlayArea) {
                Fail(what + " has its centre off the play area");
                continue;
            }
            if (!inBands) Fail(what + " lies outside the scatter's bands along the play area's edges");
            const PixelBox box = PixelBox::Of(DrawnBounds(*piece.node));
            if (box.Empty()) continue;
            // What the screen itself draws over the piece: its frame and help
            // line above the piece's layers; not the game's pictures, nor the
            // buttons, which stand where the screen's layout puts them.
            int lowest = std::numeric_limits<int>::max();
            for (const auto& drawable : m_scene->GetDrawables())
                if (IsUnder(*drawable, *piece.node)) lowest = std::min(lowest, drawable->GetLayer());
            PaintNode(m_engine, *piece.node, m_frame, box);
            PaintScene(m_engine, *m_scene, m_without, box, [&](Core::CDrawableBase& d) {
                return !IsUnder(d, root) && d.GetLayer() >= lowest && !OfControl(d);
            });
            int shown = 0, hidden = 0;
            for (int y = box.top; y < box.bottom; ++y)
                for (int x = box.left; x < box.right; ++x) {
                    if ((m_frame.At(x, y) >> 24) < CoveredAlpha) continue;
                    ++shown;
                    if ((m_without.At(x, y) >> 24) >= HidingAlpha) ++hidden;
                }
            if (shown > 0 && static_cast<float>(hidden) > FrameHiddenShare * static_cast<float>(shown))
                Fail(what + " is hidden under the frame (" + std::to_string(100 * hidden / shown) + " % of it)");
        }
    }

    // Whether the drawable belongs to a control of the screen (a button),
    // not to the screen itself.
    static bool OfControl(const CComponent& drawable) {
        for (THolder<Core::CContainer> parent = drawable.GetParent(); parent; parent = parent->GetParent())
            if (dynamic_cast<Core::UI::CControlBase*>(parent.Get()) && parent->GetParent()) return true;
        return false;
    }

    bool IsBackdrop(const Core::Rect& b) const {
        const float w = std::min(b.maxX, m_play.maxX) - std::max(b.minX, m_play.minX);
        const float h = std::min(b.maxY, m_play.maxY) - std::max(b.minY, m_play.minY);
        return w > 0 && h > 0 && w * h >= BackdropShare * m_play.GetWidth() * m_play.GetHeight();
    }

    void PaintLook(CComponent& node, Look& look) {
        look.box = PixelBox::Of(DrawnBounds(node));
        PaintNode(m_engine, node, look.frame, look.box);
    }

    // One drawn piece of each kind against one of every other kind; a
    // piece not dealt yet (hidden) shows nothing to tell apart.
    void CheckToldApart(const std::vector<Piece>& pieces) {
        std::vector<std::pair<std::string, std::unique_ptr<Look>>> looks;
        std::set<std::string> seen;
        for (const Piece& piece : pieces) {
            if (piece.kind.empty() || seen.count(piece.kind) || !ShownInTree(*piece.node)) continue;
            auto look = std::make_unique<Look>();
            PaintLook(*piece.node, *look);
            if (look->box.Empty() || look->frame.CoveredPixels(look->box) == 0) continue;
            seen.insert(piece.kind);
            looks.emplace_back(piece.kind, std::move(look));
        }
        for (std::size_t i = 0; i < looks.size(); ++i)
            for (std::size_t j = i + 1; j < looks.size(); ++j) {
                const Look& a = *looks[i].second;
                const Look& b = *looks[j].second;
                if (std::abs(a.box.Width() - b.box.Width()) > 2 || std::abs(a.box.Height() - b.box.Height()) > 2) continue;
                if (LeastDifference(a, b) <= AlikeShare)
                    Fail("pieces of " + looks[i].first + " and of " + looks[j].first + " are drawn alike");
            }
    }

    // The share of differing pixels of two looks laid over each other at
    // their middles, at the best of a few pixels' shift (a piece lies
    // between whole pixels; a shadow may reach a pixel farther).
    static float LeastDifference(const Look& a, const Look& b) {
        const int w = std::min(a.box.Width(), b.box.Width()), h = std::min(a.box.Height(), b.box.Height());
        const auto middle = [&](const PixelBox& box, int dx, int dy) {
            const int left = box.left + (box.Width() - w) / 2 + dx, top = box.top + (box.Height() - h) / 2 + dy;
            return PixelBox{left, top, left + w, top + h};
        };
        float least = 1;
        for (int dy = -LookShift; dy <= LookShift; ++dy)
            for (int dx = -LookShift; dx <= LookShift; ++dx)
                least = std::min(least, ShareDiffering(a.frame, middle(a.box, 0, 0), b.frame, middle(b.box, dx, dy)));
        return least;
    }

    // Whether the node adds to what the whole frame shows over its box:
    // drawn at all, and not wholly beneath other pictures.
    bool ShownOnTop(CComponent& node, const std::string& what) {
        Look look;
        PaintLook(node, look);
        const int covered = look.box.Empty() ? 0 : look.frame.CoveredPixels(look.box);
        if (covered == 0) {
            Fail(what + " is not drawn while it is dragged");
            return false;
        }
        PaintScene(m_engine, *m_scene, m_frame, look.box);
        PaintScene(m_engine, *m_scene, m_without, look.box,
                   [&](Core::CDrawableBase& drawable) { return !IsUnder(drawable, node); });
        const float area = static_cast<float>(look.box.Width() * look.box.Height());
        if (ShareDiffering(m_frame, look.box, m_without, look.box) * area < HiddenShare * static_cast<float>(covered)) {
            Fail(what + " is hidden while it is dragged");
            return false;
        }
        return true;
    }

    void MoveMouse(Core::Vector2 to, bool press = false, bool release = false) {
        Platform::FrameInput& input = m_engine.Script(1).Mouse(to.x, to.y);
        if (press) input.Press(LeftButton);
        if (release) input.Release(LeftButton);
        Frame(m_engine);
    }

    // A drag from `from` by `by` in four frames; `during` looks at the frame
    // before the release.
    void Drag(Core::Vector2 from, Core::Vector2 by, const std::function<void()>& during) {
        MoveMouse(from);
        MoveMouse(from, true);
        for (int step = 1; step <= 4; ++step) MoveMouse(from + by * (static_cast<float>(step) / 4));
        if (!m_shots.empty()) {
            PaintScene(m_engine, *m_scene, m_frame, {0, 0, DrawnFrame::Width, DrawnFrame::Height});
            WriteShot(m_report, m_frame, m_shots, "mini-game " + std::string(m_game.caption) + " dragging " + std::to_string(++m_drags));
        }
        during();
        MoveMouse(from + by, false, true);
        Frames(m_engine, 1);
    }

    static Core::Vector2 Centre(const Core::Rect& r) { return {(r.minX + r.maxX) / 2, (r.minY + r.maxY) / 2}; }

    void CheckNetDrawn(CCornerBlocksMiniGameCore& blocks) {
        if (blocks.GetSlots().size() < 2) return;
        const Core::Rect first = DrawnBounds(*blocks.GetSlots().front()->GetScene());
        const Core::Rect last = DrawnBounds(*blocks.GetSlots().back()->GetScene());
        Drag(Centre(first), Centre(last) - Centre(first), [&] {
            if (blocks.GetNet()) ShownOnTop(*blocks.GetNet(), "the net");
            else Fail("the net is not drawn while it is dragged");
        });
    }

    void CheckDragged(const std::vector<Piece>& pieces) {
        std::size_t dragged = 0;
        for (const Piece& piece : pieces) {
            if (!piece.dragged || dragged == DraggedPieces) continue;
            const Core::Rect before = DrawnBounds(*piece.node);
            if (before.IsEmpty()) continue;
            ++dragged;
            const Core::Vector2 by{before.GetWidth() > 60 ? 30.0f : 20.0f, 24.0f};
            Drag(Centre(before), by, [&] {
                const Core::Rect now = DrawnBounds(*piece.node);
                // A piece that stayed was not taken there (another lay over it).
                if (now.IsEmpty() || (std::fabs(now.minX - before.minX) < 1 && std::fabs(now.minY - before.minY) < 1)) return;
                ShownOnTop(*piece.node, "a piece of " + (piece.kind.empty() ? NodeName(*piece.node) : piece.kind));
            });
        }
    }

    CheckReport& m_report;
    Platform::HeadlessEngine& m_engine;
    CMiniGameKind m_game;
    Core::Rect m_play;
    THolder<Core::CScene> m_scene;
    DrawnFrame m_frame, m_without;
    std::filesystem::path m_shots;
    int m_drags = 0;
};

}  // namespace

void SurveyDrawnMiniGames(CheckReport& report, const std::filesystem::path& root, const DrawnSurveyOptions& options) {
    SurveyDevice device(root);
    CGameData& data = CGameData::Instance();
    const CGameData saved = data;
    data = CGameData();
    std::string error;
    if (!ReadGameDataFile(data, (root / kGameDataFile).wstring(), &error)) {
        report.Fail("gamedata.bin", "cannot be read for the drawn survey: " + error);
        data = saved;
        return;
    }
    for (const CMiniGameKind& game : MiniGameKinds()) {
        if (!options.games.empty() && std::find(options.games.begin(), options.games.end(), game.index) == options.games.end())
            continue;
        try {
            GameSurveyor(report, device.Engine(), game).Survey(options);
        } catch (const std::exception& e) {
            report.Fail("the mini-game " + std::string(game.caption), std::string("cannot be surveyed: ") + e.what());
        }
        CTransitionQueue::Instance().Clear();
        Core::UI::CScreenManager::Instance().CloseAll();
        Core::UI::CScreenManager::Instance().Reset();
        Core::PlayingAnimations::Clear();
    }
    data = saved;
}

}  // namespace ContentMaker
