// The player the headless runner puts in front of the game: it steers the hero away from the
// nearest enemies and toward pick-ups, and answers the screens, all through input and clicks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

#include "GameView.h"
#include "Options.h"

namespace engine {
class Runtime;
namespace ui {
class Selectable;
}
}  // namespace engine

namespace headless {

struct AutopilotSettings {
    OfferAnswer offers = OfferAnswer::Decline;
    ShopAnswer shop = ShopAnswer::Skip;
    double winAfter = 0, loseAfter = 0;  // game seconds of play before the debug key (0: never)
    std::uint64_t seed = 1;
};

class Autopilot {
public:
    explicit Autopilot(AutopilotSettings settings);

    // A new run: the debug keys are armed again.
    void BeginRun();
    // Before each frame. `playSeconds` is the game time since the run's play began (negative
    // while not playing); `adShowing` says a full-screen ad holds the screen.
    void Act(engine::Runtime& runtime, GameView& view, double playSeconds, bool adShowing);

    // What it waits for when nothing moves on: part of a timeout's message.
    const std::string& waitingOn() const { return waitingOn_; }
    int clicks() const { return clicks_; }

private:
    struct ScreenState {
        double upSince = -1;     // real time the screen was first seen clickable; -1: not up
        double tookAt = -1;      // real time of the last click on a "take" button
        bool gaveUpTaking = false;
    };

    bool AnswerScreens(engine::Runtime& runtime, GameView& view);
    bool Answer(engine::Runtime& runtime, Screen which, ScreenState& state, double now);
    engine::ui::Selectable* Choose(Screen which, ScreenState& state, double now);
    bool Click(engine::Runtime& runtime, engine::ui::Selectable& target);
    void Steer(engine::Runtime& runtime, GameView& view);
    void PressDebugKeys(engine::Runtime& runtime, double playSeconds);
    void Hold(engine::Runtime& runtime, bool held);
    double NextUnit();  // 0..1 from the autopilot's own seeded sequence

    AutopilotSettings settings_;
    std::uint64_t random_;
    ScreenState screens_[static_cast<int>(Screen::Count)];
    std::vector<engine::ui::Selectable*> candidates_;
    std::vector<engine::Vec2> near_;  // enemies about the hero, relative to it; kept between frames
    double nextClick_ = 0;  // real time
    bool held_ = false;
    bool winPressed_ = false, losePressed_ = false;
    int keyToRelease_ = -1;
    float heading_ = 0;  // wander direction, radians
    std::string waitingOn_;
    int clicks_ = 0;
};

}  // namespace headless
