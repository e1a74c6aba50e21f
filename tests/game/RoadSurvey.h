#pragma once
// The survey of the drawn picture (tools/content_maker/DrawnRoad.h) taken
// along the road as it is played, an onlooker of the PlayDriver: before a
// press, on the frame the player sees, whenever the screens show a state
// not surveyed yet (a level in each room, each mini-game and its end, the
// rooms map at each count of open rooms, each item's catalog where the
// mansion's map glides it, each tip, each dialog), and, as
// frames pass, at what the road only watches: a pop-up at its fullest (a
// bonus, a completed quest, a new room), each outro page halfway, the
// credits at several moments. What grows, shrinks or fades from one frame
// to the next as a state is surveyed (a pop-up rising, a card dealt) is
// passed over: it is judged at rest. It surveys whichever headless engine
// the device draws with, so it follows the game into a second start.
// VT_ROAD_SHOTS=<folder> keeps every state surveyed as the survey saw it,
// in the window and full screen.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "PlayDriver.h"
#include "SelfCheck.h"

class RoadSurvey : public PlayDriver::Onlooker {
public:
    RoadSurvey();

    void AfterFrame() override;
    void BeforeAction() override;
    void BeforePress() override;

    // Surveys the frame now as `state`, unless a state of that name was.
    void Take(const std::string& state);

    // The states surveyed, in their order.
    const std::vector<std::string>& States() const { return m_states; }
    // Each offence, naming the state where it was met.
    const std::vector<std::string>& Offences() const { return m_report.Errors(); }

    // The state the open screens show, as the survey names it: the screens
    // taking input, the top one first, with what tells their states apart.
    static std::string StateOfScreens();

private:
    // Surveys the state on the next frame, against the poses of this one.
    void Defer(const std::string& state);
    void WatchPopUps();
    void WatchOutro();
    void WatchCredits();
    void WatchMiniGameEnd();
    // The drawn scale and alpha of every drawable of the frame, to tell
    // later what grows, shrinks or fades.
    void RememberPoses();
    std::set<const Core::CComponent*> Moving();

    struct Pose {
        float scaleX, scaleY, alpha;
    };

    std::filesystem::path m_shots;
    ContentMaker::CheckReport m_report;
    std::vector<std::string> m_states;
    std::set<std::string> m_taken;
    std::string m_deferred;
    std::map<const Core::CComponent*, Pose> m_poses;
    bool m_posed = false;
    // The credits' time on screen, from their first frame in use.
    const void* m_credits = nullptr;
    float m_creditsStart = 0;
    // The mini-game whose celebration runs, from when it began.
    const void* m_ended = nullptr;
    float m_endedAt = 0;
};
