/*
 * Runs a level as one routine: the chapter bar fills up to TimerShare while trophy points rise
 * with it, then spawning stops, the bar flashes into boss colours and the boss is created. From
 * there the boss's health drives the bar, and its drop to 0 records the full chapter and enters
 * WinState. Enable also starts the hero-level display, held in its own group, so Disable ends the
 * timer and the boss watch but leaves that display live. Construct must come before Enable, as the
 * routine and subscriptions use the services without null checks.
 */
#include "Scripts/Infrastructure/Services/Progress/ProgressService.h"

#include <algorithm>
#include <string>

#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tween/Tween.h"

#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/Infrastructure/Services/BossSpawner/BossSpawnerService.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/Spawn/SpawnService.h"
#include "Scripts/Infrastructure/StateMachine/GameLoopStateMachine.h"
#include "Scripts/Infrastructure/StateMachine/States/WinState.h"

namespace Infrastructure::Services::Progress {

namespace {

constexpr float kSpawnerOffWait = 2.f;
constexpr float kFlashSeconds = 0.15f;
constexpr float kFlashScale = 1.1f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kBossMarkWait = 1.f;
constexpr float kBossArrivalWait = 1.f;
const engine::Color kFlashColor{1.f, 1.f, 1.f, 1.f};

}  // namespace

ENGINE_REGISTER_COMPONENT(ProgressService, "ProgressService");
[[maybe_unused]] static const bool kProgressServiceInjectable = di::RegisterInjectable<ProgressService>();

void ProgressService::Construct(InGameStats::InGameStatsService& inGameStatsService,
                                StateMachine::GameLoopStateMachine& gameLoopStateMachine,
                                PersistentProgressService& progressService,
                                di::Lazy<BossSpawner::BossSpawnerService> bossSpawnerService,
                                di::Lazy<Spawn::SpawnService> spawnService) {
    _inGameStatsService = &inGameStatsService;
    _gameLoopStateMachine = &gameLoopStateMachine;
    _progressService = &progressService;
    _bossSpawnerService = bossSpawnerService;
    _spawnService = spawnService;
}

void ProgressService::VisitFields(engine::FieldReader& fields) {
    fields("_chapterLevel", _chapterLevel)("_chapterProgress", _chapterProgress)(
        "_mainChapterProgress", _mainChapterProgress)("_level", _level)("_levelProgress", _levelProgress)(
        "_baseChapterColor", _baseChapterColor)("_bossChapterColor", _bossChapterColor);
}

// Remembers the bar's resting scale. The flash and CustomReset both return to this value, so
// repeated flashes cannot make the bar grow.
void ProgressService::OnCreate() {
    if (engine::Transform* bar = _mainChapterProgress.get()) _chapterBarScale = bar->localScale();
}

void ProgressService::OnDisable() { _displayDisposables.Dispose(); }

// Clamped before scaling, so a time past `end` gives TimerShare and no more. With start 0, end 600
// and now 300 the share is 0.5 and the result 0.475. `end` must differ from `start`, as their
// difference is the divisor.
float ProgressService::TimerProgress(double start, double end, double now) {
    const double share = 1.0 - (end - now) / (end - start);
    return static_cast<float>(std::clamp(share, 0.0, 1.0)) * TimerShare;
}

float ProgressService::TrophyPoints(float progress, int chapter) {
    return progress * PointsPerChapter + static_cast<float>(chapter) * PointsPerChapter;
}

int ProgressService::CurrentLevel() const {
    return _progressService != nullptr ? _progressService->Progress().GameStats.CurrentLevel : 0;
}

void ProgressService::SetChapterFill(float fill) {
    if (engine::ui::Image* image = _chapterProgress.get()) image->SetFillAmount(fill);
}

void ProgressService::SetExperienceFill(float fill) {
    if (engine::ui::Image* image = _levelProgress.get()) image->SetFillAmount(fill);
}

void ProgressService::SetLevelText(int level) {
    if (engine::ui::Label* label = _level.get()) label->SetText("Level " + std::to_string(level));
}

void ProgressService::Enable() {
    // Cleared before the routine starts: the last win leaves the flag set, and OnBossHealth
    // ignores values while it is.
    _bossDefeated = false;
    StartRoutine(ChapterProgress());
    // A run started while the object stayed on must not add a second display subscription.
    _displayDisposables.Dispose();
    SubscribeOnExperience();
    SubscribeOnLevelChange();
}

void ProgressService::Disable() {
    StopAllRoutines();
    _disposables.Dispose();
}

void ProgressService::CustomReset() {
    Progress = 0.f;
    SetExperienceFill(0.f);
    if (engine::ui::Label* chapter = _chapterLevel.get()) chapter->SetText("Chapter " + std::to_string(CurrentLevel() + 1));
    SetLevelText(1);
    SetChapterFill(0.f);
    if (engine::ui::Image* image = _chapterProgress.get()) {
        // A run left during the boss mark's flash must not leave it half-way.
        tween::Kill(image);
        image->SetColor(_baseChapterColor);
    }
    if (engine::Transform* bar = _mainChapterProgress.get()) {
        tween::Kill(bar);
        bar->SetLocalScale(_chapterBarScale);
    }
}

void ProgressService::SubscribeOnExperience() {
    InGameStats::ExperienceStats& stats = _inGameStatsService->ExperienceStats;
    SetExperienceFill(0.f);
    // TargetExperience is read anew with each experience value, so 30 of 120 shows 0.25, and a
    // change of the target alone moves nothing until the next value arrives.
    stats.Experience.Subscribe([this, &stats](float experience) { SetExperienceFill(experience / stats.TargetExperience); })
        .AddTo(_displayDisposables);
}

void ProgressService::SubscribeOnLevelChange() {
    SetLevelText(1);
    _inGameStatsService->ExperienceStats.VisualLevel.Subscribe([this](int level) { SetLevelText(level); })
        .AddTo(_displayDisposables);
}

engine::Routine ProgressService::ChapterProgress() {
    StartTime = DateTime::Now();
    const double start = engine::Time::Now();
    const double end = start + LevelSeconds;
    SetChapterFill(0.f);
    while (engine::Time::Now() < end) {
        Progress = TimerProgress(start, end, engine::Time::Now());
        float& trophies = _progressService->Progress().TrophyRoadProgress.Progress;
        // The record keeps its best value: with 80 points stored, a new run of chapter 0 at
        // progress 0.5 gives 50 and the 80 stays.
        trophies = std::max(trophies, TrophyPoints(Progress, CurrentLevel()));
        SetChapterFill(Progress);
        co_await engine::NextFrame();
    }

    SetChapterFill(1.f);
    _spawnService->Disable();
    co_await engine::WaitSeconds(kSpawnerOffWait);

    engine::ui::Image* fill = _chapterProgress.get();
    engine::Transform* bar = _mainChapterProgress.get();
    if (fill != nullptr) tween::ColorTo(*fill, kFlashColor, kFlashSeconds);
    if (bar != nullptr) tween::Scale(*bar, _chapterBarScale * kFlashScale, kFlashSeconds);
    co_await engine::WaitSeconds(kFlashSeconds);

    if (engine::ui::Label* chapter = _chapterLevel.get()) chapter->SetText("BOSS");
    if (bar != nullptr) tween::Scale(*bar, _chapterBarScale, kSettleSeconds);
    if (fill != nullptr) tween::ColorTo(*fill, _bossChapterColor, kSettleSeconds);
    co_await engine::WaitSeconds(kBossMarkWait);

    Enemy::EnemyHealth& boss = _bossSpawnerService->Create();
    _bossHealth = engine::Handle<Enemy::EnemyHealth>(&boss);
    // Taken before the arrival wait, so the bar is measured against the health at creation even if
    // the boss is hurt before WatchBoss subscribes.
    _bossBaseHealth = boss.Health.Value();
    co_await engine::WaitSeconds(kBossArrivalWait);
    WatchBoss();
}

void ProgressService::WatchBoss() {
    Enemy::EnemyHealth* health = _bossHealth.get();
    if (health == nullptr) return;
    // A boss already dead is reported at once, inside Subscribe.
    rx::Disposable subscription = health->Health.Subscribe([this](float value) { OnBossHealth(value); });
    // OnBossHealth may already have emptied _disposables from inside Subscribe, before this
    // subscription was in it; adding it afterwards would keep it alive past the win.
    if (_bossDefeated) subscription.Dispose();
    else std::move(subscription).AddTo(_disposables);
}

void ProgressService::OnBossHealth(float health) {
    // Should health publish again after reaching 0, the flag keeps the win from being entered
    // twice.
    if (_bossDefeated) return;
    // With a base of 200, health 50 fills the bar to 0.25. A base of 0 or less gives an empty bar
    // instead of a division by zero.
    SetChapterFill(_bossBaseHealth > 0.f ? std::clamp(health / _bossBaseHealth, 0.f, 1.f) : 0.f);
    if (health > 0.f) return;
    _bossDefeated = true;
    Progress = 1.f;
    // Computed before Enter: GameStats::Win raises CurrentLevel, and points taken after it would
    // count one chapter too many. In chapter 2 this stores 300.
    _progressService->Progress().TrophyRoadProgress.Progress =
        static_cast<float>(CurrentLevel()) * PointsPerChapter + PointsPerChapter;
    _disposables.Dispose();
    _gameLoopStateMachine->Enter<StateMachine::States::WinState>();
}

}  // namespace Infrastructure::Services::Progress
