#include "Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "physics/Physics.h"

#include "ButtonNames.h"

namespace headless {
namespace {

// A person needs a moment to see a screen, and does not tap faster than this.
constexpr double kReaction = 0.25;  // real seconds
constexpr double kClickGap = 0.3;
// An offer without a way to decline it is taken after this long (the buddy offer's decline
// control fades in after 2.6 s); a take that leaves the screen up this long is given up.
constexpr double kDeclineWait = 4.0;
constexpr double kTakeGiveUp = 8.0;

// The hero's weapons aim at the nearest enemy but reach only so far, so the hero keeps the crowd
// at arm's length: with enemies or pick-ups about, it tries a ring of headings and walks the one
// whose spot a short walk ahead is least crowded, pulled toward the nearest pick-up and toward
// the heading it holds; with nothing about it closes in on the nearest enemy or circles it.
constexpr float kAwareRadius = 9.f;     // enemies farther away do not shape the walk
constexpr float kLookAhead = 2.5f;      // metres walked before the spot is judged
constexpr int kHeadings = 24;
constexpr float kCrowdSoftening = 0.3f;  // square metres: how sharply a near enemy weighs
constexpr float kSeekWeight = 0.6f;
constexpr float kTurnWeight = 0.15f;
constexpr float kSeekRadius = 15.f;
constexpr float kEngageDistance = 6.f;  // beyond this the hero walks toward the nearest enemy
constexpr float kWanderTurn = 0.15f;    // radians per frame at most

// The name a person reads on a button: its own and its parent's (a label object often carries
// the button as a child named just "Button").
std::string ButtonName(engine::ui::Selectable& s) {
    std::string name = s.object().name();
    if (engine::Transform* parent = s.object().transform().parent()) name += " " + parent->object().name();
    return name;
}

// The N of an "xN" word in a button's name, 0 without one.
int Multiplier(const std::string& name) {
    int best = 0;
    for (const std::string& word : Words(name))
        if (word.size() > 1 && word.size() <= 4 && word[0] == 'x' && word.find_first_not_of("0123456789", 1) == std::string::npos)
            best = std::max(best, std::stoi(word.substr(1)));
    return best;
}

}  // namespace

Autopilot::Autopilot(AutopilotSettings settings)
    : settings_(settings), random_(settings.seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

void Autopilot::BeginRun() {
    winPressed_ = losePressed_ = false;
    for (auto& s : screens_) s = {};
}

double Autopilot::NextUnit() {
    // splitmix64: the same numbers on every machine for the same seed.
    std::uint64_t z = (random_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

void Autopilot::Act(engine::Runtime& runtime, GameView& view, double playSeconds, bool adShowing) {
    engine::Input& input = runtime.input();
    if (keyToRelease_ >= 0) {
        input.ReleaseKey(static_cast<engine::Key>(keyToRelease_));
        keyToRelease_ = -1;
    }
    if (adShowing) {
        Hold(runtime, false);
        waitingOn_ = "a full-screen ad to end";
        return;
    }
    if (view.phase() == Phase::Loading) {
        waitingOn_ = "the game scene to load";
        return;
    }
    if (AnswerScreens(runtime, view)) return;
    if (view.phase() == Phase::Playing && playSeconds >= 0) {
        PressDebugKeys(runtime, playSeconds);
        if (runtime.time().timeScale > 0) {
            waitingOn_ = "the run to end";
            Steer(runtime, view);
            return;
        }
        waitingOn_ = "time stopped with no screen to answer";
    } else if (view.phase() == Phase::HeroChoice) {
        waitingOn_ = "a start button to click on the hero-choice screen";
    } else if (view.phase() == Phase::Won || view.phase() == Phase::Lost) {
        waitingOn_ = "a result screen to click through";
    } else {
        waitingOn_ = std::string("the game, in state \"") + PhaseName(view.phase()) + "\"";
    }
    Hold(runtime, false);
}

bool Autopilot::AnswerScreens(engine::Runtime& runtime, GameView& view) {
    const double now = runtime.time().realTime;
    for (int i = 0; i < static_cast<int>(Screen::Count); ++i) {
        const auto which = static_cast<Screen>(i);
        ScreenState& state = screens_[i];
        engine::SceneObject* object = view.screen(which);
        const bool startable = which != Screen::StartButton || view.phase() == Phase::HeroChoice;
        if (!object || !object->activeInHierarchy() || !startable) {
            state = {};
            continue;
        }
        if (which == Screen::TapToResume) {
            // It only holds the game while time stands still.
            if (runtime.time().timeScale > 0) {
                state = {};
                continue;
            }
            // A fresh touch: lift the finger if it is down, then put it down.
            if (state.upSince < 0) state.upSince = now;
            waitingOn_ = "the tap-to-resume screen to close";
            if (now - state.upSince >= kReaction) Hold(runtime, !held_);
            return true;
        }
        if (which == Screen::BonusStats) {
            // Coins are spent row by row, the cheapest first, before the run is started.
            engine::ui::Selectable* row = settings_.shop == ShopAnswer::Buy && view.phase() == Phase::HeroChoice
                                              ? view.CheapestAffordableBonus()
                                              : nullptr;
            if (!row || !engine::ui::ClickBlocker(*row).empty()) {
                state = {};
                continue;
            }
            candidates_.assign(1, row);
            if (Answer(runtime, which, state, now)) return true;
            continue;
        }
        candidates_.clear();
        object->GetComponentsInChildren(candidates_);
        std::erase_if(candidates_, [](engine::ui::Selectable* s) { return !engine::ui::ClickBlocker(*s).empty(); });
        if (candidates_.empty()) {
            state = {};
            continue;
        }
        if (Answer(runtime, which, state, now)) return true;
    }
    return false;
}

bool Autopilot::Answer(engine::Runtime& runtime, Screen which, ScreenState& state, double now) {
    Hold(runtime, false);  // the finger leaves the stick to tap
    if (state.upSince < 0) state.upSince = now;
    waitingOn_ = std::string("the ") + ScreenName(which) + " to close";
    if (now - state.upSince < kReaction || now < nextClick_) return true;
    engine::ui::Selectable* target = Choose(which, state, now);
    if (!target) return true;
    if (Click(runtime, *target)) nextClick_ = now + kClickGap;
    return true;
}

engine::ui::Selectable* Autopilot::Choose(Screen which, ScreenState& state, double now) {
    switch (which) {
        case Screen::SkillChoice: {
            // Any card, as a player tries the skills on offer rather than always the same one.
            const auto card = static_cast<size_t>(NextUnit() * static_cast<double>(candidates_.size()));
            return candidates_[std::min(card, candidates_.size() - 1)];
        }
        case Screen::BonusStats:   // the row picked above
        case Screen::StartButton:
        case Screen::TrophyHero:
        case Screen::TrophySkill:
            return candidates_.front();
        default:
            break;
    }
    if (which == Screen::Chest) {
        // The chest deals its cards before it makes its offer.
        for (engine::ui::Selectable* s : candidates_)
            if (HasWord(ButtonName(*s), "open")) return s;
    }
    engine::ui::Selectable* decline = nullptr;
    engine::ui::Selectable* take = nullptr;
    for (engine::ui::Selectable* s : candidates_) {
        const std::string name = ButtonName(*s);
        engine::ui::Selectable*& slot = IsDeclineName(name) ? decline : take;
        // Of several videos on offer the one that multiplies most.
        if (!slot || (&slot == &take && Multiplier(name) > Multiplier(ButtonName(*slot)))) slot = s;
    }
    // The store page and the pause menu's links are no offers.
    const bool offer = which != Screen::RateUs && which != Screen::PauseMenu;
    bool wantTake = offer && settings_.offers == OfferAnswer::Take && !state.gaveUpTaking;
    if (wantTake && state.tookAt >= 0 && now - state.tookAt > kTakeGiveUp) {
        state.gaveUpTaking = true;  // no video to watch: decline after all
        wantTake = false;
    }
    if (wantTake && take) {
        if (state.tookAt < 0) state.tookAt = now;
        return take;
    }
    // A multiplier button shows once its video has loaded: a player who wants it waits a little.
    if (wantTake && now - state.upSince < kDeclineWait) return nullptr;
    if (decline) return decline;
    if (take && now - state.upSince >= kDeclineWait) return take;  // the only way on
    return nullptr;
}

bool Autopilot::Click(engine::Runtime& runtime, engine::ui::Selectable& target) {
    // The shortest path from an ancestor the scene finds by name, as a tester would write it.
    engine::SceneObject& object = target.object();
    std::string path;
    for (engine::Transform* t = &object.transform(); t; t = t->parent()) {
        path = path.empty() ? t->object().name() : t->object().name() + "/" + path;
        if (engine::ui::FindByPath(path) != &object) continue;
        if (!engine::ui::ClickByPath(path)) return false;
        ++clicks_;
        return true;
    }
    // Its name is shared with an object the path finds first: a tap on its screen rectangle.
    if (auto* rect = object.GetComponent<engine::ui::RectTransform>()) {
        runtime.input().AddPointerEvent({engine::PointerEvent::Kind::Click, rect->screenRect().center()});
        ++clicks_;
        return true;
    }
    return false;
}

void Autopilot::PressDebugKeys(engine::Runtime& runtime, double playSeconds) {
    auto press = [&](engine::Key key) {
        runtime.input().PressKey(key);
        keyToRelease_ = static_cast<int>(key);
    };
    if (settings_.winAfter > 0 && !winPressed_ && playSeconds >= settings_.winAfter) {
        winPressed_ = true;
        press(engine::Key::P);
    } else if (settings_.loseAfter > 0 && !losePressed_ && playSeconds >= settings_.loseAfter) {
        losePressed_ = true;
        press(engine::Key::O);
    }
}

void Autopilot::Steer(engine::Runtime& runtime, GameView& view) {
    engine::Vec3 hero;
    if (!view.heroPosition(hero)) {
        Hold(runtime, false);
        return;
    }
    const engine::Vec2 at(hero.x, hero.z);
    engine::Vec2 nearest(0.f);
    float nearest2 = std::numeric_limits<float>::max();
    near_.clear();
    view.ForEachEnemy([&](engine::Vec3 enemy) {
        const engine::Vec2 offset = engine::Vec2(enemy.x, enemy.z) - at;
        const float d2 = glm::dot(offset, offset);
        if (d2 < nearest2) {
            nearest2 = d2;
            nearest = offset;
        }
        if (d2 < kAwareRadius * kAwareRadius) near_.push_back(offset);
    });
    engine::Vec2 seek(0.f);
    float best = std::numeric_limits<float>::max();
    for (physics::Collider* pickUp : view.PickUpsNear(hero, kSeekRadius)) {
        const engine::Vec3 p = pickUp->object().transform().position();
        const engine::Vec2 toward = engine::Vec2(p.x, p.z) - at;
        const float d2 = glm::dot(toward, toward);
        if (d2 < best) {
            best = d2;
            seek = toward;
        }
    }
    const bool seeking = best > 1e-4f && best < std::numeric_limits<float>::max();
    const engine::Vec2 held(std::cos(heading_), std::sin(heading_));
    engine::Vec2 direction(0.f);
    if (!near_.empty() || seeking) {
        float lowest = std::numeric_limits<float>::max();
        for (int i = 0; i < kHeadings; ++i) {
            const float angle = 2.f * 3.14159265f * static_cast<float>(i) / kHeadings;
            const engine::Vec2 heading(std::cos(angle), std::sin(angle));
            const engine::Vec2 spot = heading * kLookAhead;
            float cost = kTurnWeight * (1.f - glm::dot(heading, held));
            for (const engine::Vec2& enemy : near_) {
                const engine::Vec2 gap = enemy - spot;
                cost += 1.f / (glm::dot(gap, gap) + kCrowdSoftening);
            }
            if (seeking) cost += kSeekWeight * glm::length(seek - spot) / kSeekRadius;
            if (cost < lowest) {
                lowest = cost;
                direction = heading;
            }
        }
    } else if (nearest2 < std::numeric_limits<float>::max() && nearest2 > 1e-6f) {
        const engine::Vec2 toward = nearest / std::sqrt(nearest2);
        // Close in from afar; near enough, circle the enemy so the weapons keep hitting it.
        direction = nearest2 > kEngageDistance * kEngageDistance ? toward : engine::Vec2(-toward.y, toward.x);
    }
    if (glm::length(direction) < 0.05f) {
        heading_ += static_cast<float>(NextUnit() - 0.5) * 2.f * kWanderTurn;
        direction = engine::Vec2(std::cos(heading_), std::sin(heading_));
    } else {
        heading_ = std::atan2(direction.y, direction.x);
    }
    Hold(runtime, true);
    // The stick's axes are the ground's x and z.
    runtime.input().SetJoystick(glm::normalize(direction));
}

void Autopilot::Hold(engine::Runtime& runtime, bool held) {
    if (held == held_) return;
    held_ = held;
    if (held) runtime.input().PressJoystick();
    else runtime.input().ReleaseJoystick();
}

}  // namespace headless
