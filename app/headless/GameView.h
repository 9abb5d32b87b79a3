// What the headless runner reads of the running game: the game-loop state, the hero, the live
// enemies, pick-ups near a point, the run's counters and which screens are up. Read only.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Component;
class Runtime;
class SceneObject;
}  // namespace engine
namespace engine::ui {
class Selectable;
}
namespace physics {
class Collider;
}
namespace Infrastructure {
class SceneContext;
namespace StateMachine {
class GameLoopStateMachine;
}
namespace Factories {
class EnemyFactory;
class PlayerFactory;
}  // namespace Factories
namespace Services {
namespace BossSpawner {
class BossSpawnerService;
}
namespace Progress {
class ProgressService;
}
class PersistentProgressService;
class PlayerStatsService;
namespace InGameStats {
class InGameStatsService;
}
namespace Skills {
class SkillHolderService;
}
}  // namespace Services
}  // namespace Infrastructure

namespace headless {

struct HeldSkill {
    std::string name;
    int level = 0;
    bool operator==(const HeldSkill&) const = default;
};

enum class Phase { Loading, HeroChoice, Playing, Won, Lost, Other };
const char* PhaseName(Phase phase);

// The screens the autopilot answers, in the order it looks at them (the first up wins). The
// tap-to-resume screen comes after every screen with buttons: it may still be switched on while
// a panel waits for its pick.
enum class Screen {
    SkillChoice,  // the level-up panel with the start-of-run panel inside it
    BuddyOffer,
    Chest,
    Revive,
    PauseMenu,
    WinResult,
    LossResult,
    RateUs,
    TrophyHero,
    TrophyCoins,
    TrophySkill,
    OfflineReward,
    TapToResume,
    BonusStats,  // the shop of the hero choice
    StartButton,
    Count
};
const char* ScreenName(Screen screen);

class GameView {
public:
    GameView();
    ~GameView();
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    // Before the autopilot looks: follows the scene (cheap when nothing changed).
    void Refresh(engine::Runtime& runtime);

    Phase phase() const { return phase_; }
    bool gameSceneReady() const { return machine_ != nullptr; }

    // The hero's feet, when a hero exists.
    bool heroPosition(engine::Vec3& out) const;
    // Live enemies and the boss, as the enemy factory lists them.
    int liveEnemies() const;
    template <class F>
    void ForEachEnemy(F&& visit) const;
    // Pick-ups lying within `radius` of `centre` (collected ones are on another layer).
    std::span<physics::Collider* const> PickUpsNear(engine::Vec3 centre, float radius);

    // The run's counters (0 before the game scene exists).
    int kills() const;
    int heroLevel() const;
    // The hero's hit points (0 before the game scene exists).
    float heroHealth() const;
    // The level's boss while it lives, by its body's name ("" when there is none).
    std::string liveBoss() const;
    // The buddy beside the hero, by its name ("" when there is none); a search of the scene.
    std::string buddy(engine::Runtime& runtime) const;
    // The length of the levels started from now on (the boss comes when it is up).
    void SetLevelSeconds(float seconds) const;
    int coins() const;    // the saved balance
    int chapter() const;  // the level played next, from 1
    int rank() const;     // on the leaderboard, 1 the best
    // The bought bonus-statistic levels: attack, health, offline income.
    void bonusLevels(int (&levels)[3]) const;

    // The button of the bonus-statistics row with the lowest price that coins can pay now, if
    // any (a row offering a video instead does not count).
    engine::ui::Selectable* CheapestAffordableBonus() const;
    // The trophy road: percent reached by play, percent collected, hero variants owned.
    float trophyProgress() const;
    float trophyCollected() const;
    int heroesOwned() const;

    // The skills the hero holds, in the order taken: a number that changes whenever one is
    // taken, levelled or removed, and the skills with their levels.
    int skillsVersion() const;
    void HeldSkills(std::vector<HeldSkill>& out) const;

    // The object of the screen's component when it exists, active or not.
    engine::SceneObject* screen(Screen which) const { return screens_[static_cast<int>(which)].get(); }

private:
    void FindScreens(engine::Runtime& runtime);
    void ForEachEnemyPosition(void (*visit)(void*, engine::Vec3), void* context) const;

    engine::Handle<Infrastructure::SceneContext> context_;
    Infrastructure::StateMachine::GameLoopStateMachine* machine_ = nullptr;
    Infrastructure::Factories::EnemyFactory* enemies_ = nullptr;
    Infrastructure::Factories::PlayerFactory* hero_ = nullptr;
    Infrastructure::Services::InGameStats::InGameStatsService* stats_ = nullptr;
    Infrastructure::Services::PlayerStatsService* heroStats_ = nullptr;
    Infrastructure::Services::PersistentProgressService* progress_ = nullptr;
    Infrastructure::Services::Skills::SkillHolderService* skills_ = nullptr;
    Infrastructure::Services::BossSpawner::BossSpawnerService* boss_ = nullptr;
    Infrastructure::Services::Progress::ProgressService* level_ = nullptr;
    Phase phase_ = Phase::Loading;

    engine::Handle<engine::SceneObject> screens_[static_cast<int>(Screen::Count)];
    double nextScreenSearch_ = 0;  // real time
    std::uint64_t lastLookedAt_ = 0;  // the last made object searched for screens
    std::vector<physics::Collider*> pickUps_;
};

template <class F>
void GameView::ForEachEnemy(F&& visit) const {
    ForEachEnemyPosition([](void* f, engine::Vec3 p) { (*static_cast<F*>(f))(p); }, &visit);
}

}  // namespace headless
