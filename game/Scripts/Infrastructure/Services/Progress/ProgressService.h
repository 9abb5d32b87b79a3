// Times a level: the chapter bar, the trophy points and the boss's arrival, and the hero's level
// with its experience bar. A component on the skill screen's object; switched by the run and
// reset between runs.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "rx/Disposable.h"

// Whoever binds this class resolves its collaborators, so their full classes come with it
// (the spawner's at the end: it names this class too).
#include "Scripts/Infrastructure/Services/BossSpawner/BossSpawnerService.h"
#include "Scripts/Infrastructure/Services/IControlFromState.h"
#include "Scripts/Infrastructure/Services/IResettable.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/DateTime.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/StateMachine/GameLoopStateMachine.h"

namespace engine {
class Transform;
}
namespace Enemy {
class EnemyHealth;
}
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui
namespace Infrastructure::Services::Spawn {
class SpawnService;
}

namespace Infrastructure::Services::Progress {

class ProgressService : public engine::Component, public IControlFromState, public IResettable {
public:
    using Interfaces = di::Interfaces<IControlFromState, IResettable>;

    // Seconds of game time from the start of a run to the boss.
    static constexpr float LevelDuration = 600.f;
    // The share of the bar the timer fills; the boss's death fills the rest.
    static constexpr float TimerShare = 0.95f;
    static constexpr float PointsPerChapter = 100.f;

    // Wall-clock time at which the current run's timer started (it does not stop in pauses).
    DateTime StartTime;
    // 0 to TimerShare while the timer runs, 1 once the boss is dead.
    float Progress = 0.f;
    // Read as a run starts; the headless runner shortens it to reach the boss sooner.
    float LevelSeconds = LevelDuration;

    void Construct(InGameStats::InGameStatsService& inGameStatsService,
                   StateMachine::GameLoopStateMachine& gameLoopStateMachine,
                   PersistentProgressService& progressService,
                   di::Lazy<BossSpawner::BossSpawnerService> bossSpawnerService,
                   di::Lazy<Spawn::SpawnService> spawnService);

    // Starts the level timer and the hero-level display.
    void Enable() override;
    // Stops the timer wherever it is and stops following the boss.
    void Disable() override;
    // Empty bars, "Chapter n" for the level to play, "Level 1", the base bar colour.
    void CustomReset() override;

    // The timer's share of the bar at game time `now` of a level running from `start` to `end`.
    static float TimerProgress(double start, double end, double now);
    // Trophy points for a level progress in chapter `chapter` (0-based).
    static float TrophyPoints(float progress, int chapter);

    void OnCreate() override;
    void OnDisable() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Routine ChapterProgress();
    void SubscribeOnExperience();
    void SubscribeOnLevelChange();
    // Follows the boss's health from now on: the bar, and the win at 0.
    void WatchBoss();
    void OnBossHealth(float health);
    int CurrentLevel() const;
    void SetChapterFill(float fill);
    void SetExperienceFill(float fill);
    void SetLevelText(int level);

    InGameStats::InGameStatsService* _inGameStatsService = nullptr;
    StateMachine::GameLoopStateMachine* _gameLoopStateMachine = nullptr;
    PersistentProgressService* _progressService = nullptr;
    di::Lazy<BossSpawner::BossSpawnerService> _bossSpawnerService;
    di::Lazy<Spawn::SpawnService> _spawnService;

    engine::Handle<engine::ui::Label> _chapterLevel;
    engine::Handle<engine::ui::Image> _chapterProgress;
    engine::Handle<engine::Transform> _mainChapterProgress;
    engine::Handle<engine::ui::Label> _level;
    engine::Handle<engine::ui::Image> _levelProgress;
    engine::Color _baseChapterColor{0.36f, 0.78f, 0.98f, 1.f};
    engine::Color _bossChapterColor{0.93f, 0.22f, 0.22f, 1.f};

    // The boss-health subscription.
    rx::CompositeDisposable _disposables;
    // The hero-level display's; also ended when the object is switched off.
    rx::CompositeDisposable _displayDisposables;
    engine::Handle<Enemy::EnemyHealth> _bossHealth;
    float _bossBaseHealth = 0.f;
    engine::Vec3 _chapterBarScale{1.f};
    bool _bossDefeated = false;
};

}  // namespace Infrastructure::Services::Progress

#include "Scripts/Infrastructure/Services/Spawn/SpawnService.h"
