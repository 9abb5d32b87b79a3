/*
 * Runs three routines on one host object: one raises the enemy cap, one raises the enemy level and
 * one spawns waves. A wave splits the current cap among the enemy kinds by their frequency at the
 * present level progress, then creates the enemies one after another, pausing when the frame's
 * budget is spent or the cap is reached. The routines share _maximalEnemyCount and _enemyLevel,
 * which Enable resets before starting them. Stats are computed at the moment of spawning, so a
 * raised level changes later enemies and not those already alive.
 */
#include "Scripts/Infrastructure/Services/Spawn/SpawnService.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include "Scripts/Enemy/Unit.h"
#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Services/Progress/ProgressService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/StaticData/Enemy/EnemyPrefabs.h"
#include "Scripts/Infrastructure/StaticData/Enemy/SpawnProperties.h"

namespace Infrastructure::Services::Spawn {

namespace {

// Directions no longer than this count as zero, which avoids dividing by a vanishing length.
constexpr float kMinGroupOffset = 0.00001f;

// The object the spawner's loops run on.
class SpawnLoops final : public engine::Component {};

// (1 + multiplier) applied `times` times, one growth step per enemy level.
float Grown(float value, float multiplier, int times) {
    // A value of 100 with multiplier 0.1 and two steps becomes 110, then 121. Zero steps leave it
    // unchanged.
    for (int i = 0; i < times; ++i) value *= 1.f + multiplier;
    return value;
}

// Game time from which a loop's next due time is counted: one period after the last one, so
// the clocks keep to their periods however the frames fall.
struct Clock {
    double due;
    engine::WaitUntil Next(double period) {
        // Advances from the previous due time, not from now. With a start at 10 and a period of 5,
        // a wake-up at 15.02 is followed by one due at 20, not 20.02. If a long frame skips past a
        // due time, the next condition already holds and the loop catches up.
        due += period;
        return engine::WaitUntil([at = due] { return engine::Time::Now() >= at; });
    }
};

}  // namespace

SpawnService::SpawnService(StaticData::SpawnProperties& spawnProperties, Factories::EnemyFactory& enemyFactory,
                           PersistentProgressService& persistentProgressService,
                           di::Lazy<Progress::ProgressService> progressService)
    : _spawnProperties(spawnProperties),
      _enemyFactory(enemyFactory),
      _persistentProgressService(persistentProgressService),
      _progressService(progressService),
      _enemyPrefabs(engine::Resources::Shared().Load<StaticData::EnemyPrefabs>(AssetData::AssetPath::EnemyPrefabs)) {
    engine::Resources& resources = engine::Resources::Shared();
    // Each kind pairs a pointer into the prefab list with its loaded template, so that list must
    // not be changed while the service lives.
    _kinds.reserve(_enemyPrefabs.EnemyPrefabsList.size());
    for (const StaticData::EnemyStats& stats : _enemyPrefabs.EnemyPrefabsList)
        _kinds.push_back({&stats, &resources.LoadTemplate(stats.Prefab)});
    // Runs parallel to _kinds: the same index means the same kind in both.
    _waveCounts.assign(_kinds.size(), 0);
}

SpawnService::~SpawnService() {
    // The host object goes with its scene; only the loops, which point at this service, must end.
    if (engine::Component* host = _disposables.get()) host->StopAllRoutines();
}

void SpawnService::Enable() {
    _enemyLevel = 1;
    _maximalEnemyCount = _spawnProperties.StartEnemiesAmount;
    engine::Component& host = LoopHost();
    // Enabling twice without Disable would otherwise leave two sets of loops raising the cap and
    // the level at double speed.
    host.StopAllRoutines();
    host.StartRoutine(RaiseEnemyCount());
    host.StartRoutine(RaiseEnemyLevel());
    // The wave loop's handle is kept because isSpawning reads it.
    _spawner = host.StartRoutine(Spawner());
}

void SpawnService::Disable() {
    if (engine::Component* host = _disposables.get()) host->StopAllRoutines();
}

engine::Component& SpawnService::LoopHost() {
    // The host can vanish with its scene, which empties the handle; the next Enable then builds a
    // new one.
    if (engine::Component* host = _disposables.get()) return *host;
    engine::SceneObject& object = engine::CreateObject("SpawnService");
    engine::Component& host = object.AddComponent<SpawnLoops>();
    _disposables = engine::Handle<engine::Component>(&host);
    return host;
}

SpawnEnemyParametres SpawnService::GetSpawnParametres(const StaticData::EnemyStats& enemyStats) const {
    // The exponent is this number minus one. With a LevelModificator of 1.25 the factor is 0.8 at
    // number 0, 1 at number 1 and 1.25 at number 2.
    const int currentLevel = _persistentProgressService.Progress().GameStats.CurrentLevel;
    // The level number counts from 0, so the first level's enemies carry one step less than 1.
    const float levelFactor =
        std::pow(_spawnProperties.LevelModificator, static_cast<float>(currentLevel) - 1.f);
    SpawnEnemyParametres parametres;
    parametres.Prefab = nullptr;
    for (const Kind& kind : _kinds)
        if (kind.stats == &enemyStats) parametres.Prefab = kind.prefab;
    // Stats that are not one of the listed kinds still get a template, loaded by their own path.
    if (parametres.Prefab == nullptr) parametres.Prefab = &engine::Resources::Shared().LoadTemplate(enemyStats.Prefab);
    // Growth is applied _enemyLevel times, so level 1 already carries one step: 100 health with
    // multiplier 0.1 gives 110 before the level factor.
    parametres.Health = Grown(enemyStats.Health, _spawnProperties.HealthMultiplier, _enemyLevel) * levelFactor;
    parametres.Damage = Grown(enemyStats.AttachStrength, _spawnProperties.AttackMultiplier, _enemyLevel) * levelFactor;
    parametres.Experience =
        Grown(static_cast<float>(enemyStats.Experience), _spawnProperties.ExperienceMultiplier, _enemyLevel) *
        levelFactor;
    // Speed is taken as it stands; neither the enemy level nor the level factor touches it.
    parametres.Speed = enemyStats.Speed;
    return parametres;
}

Enemy::Unit& SpawnService::Create(const engine::Template& prefab, engine::Vec3 position) {
    // Templates are compared by address, so the caller must pass the same loaded template object,
    // not a copy with an equal path.
    for (const Kind& kind : _kinds)
        if (kind.prefab == &prefab) return _enemyFactory.CreateEnemy(GetSpawnParametres(*kind.stats), position);
    throw std::invalid_argument("\"" + prefab.path + "\" is not an enemy kind of \"" +
                                AssetData::AssetPath::EnemyPrefabs + "\"");
}

bool SpawnService::CanSpawnNewEnemies() const {
    // No cap, no room: a cap of 0 never lets a wave start.
    if (_maximalEnemyCount <= 0) return false;
    // The comparison below is strict. With a cap of 20 and a limit of 0.5, nine live units (0.45)
    // let a wave start and ten (0.5) do not.
    const float share = static_cast<float>(_enemyFactory.Units.size()) / static_cast<float>(_maximalEnemyCount);
    return share < _spawnProperties.MinimalEnemyPercentToSpawnNewEnemy && _canSpawn;
}

// Gates the start of a wave through CanSpawnNewEnemies; a wave already under way does not look at
// the flag and carries on.
engine::Routine SpawnService::CollectableSpawnDelay() {
    _canSpawn = false;
    co_await engine::WaitSeconds(_spawnProperties.SpawnCollectableDelay);
    _canSpawn = true;
}

// Densities 1 and 3 with a cap of 10 give shares of 2.5 and 7.5, rounded to 2 and 8. Kinds are
// rounded separately, so the counts need not add up to the cap: four equal densities give 2 each,
// 8 in all.
int SpawnService::EnemiesOfKind(float density, float sumOfDensities, int cap) {
    // Densities that sum to nothing give no share at all, rather than 0 / 0.
    if (!(sumOfDensities > 0.f)) return 0;
    const float ratio = static_cast<float>(cap) / sumOfDensities;
    const double share = static_cast<double>(density * ratio);
    if (!std::isfinite(share) || share <= 0.0) return 0;
    const double rounded = std::nearbyint(share);  // the default rounding: halves to even
    // Converting a double beyond the int range is undefined in C++, hence the limit before the
    // cast.
    return rounded >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(rounded);
}

float SpawnService::LevelProgress() const { return _progressService->Progress; }

bool SpawnService::IsFull() const {
    // A negative cap is raised to 0 first, because converted to std::size_t it would become a huge
    // number and the field would never count as full.
    return _enemyFactory.Units.size() >= static_cast<std::size_t>(std::max(_maximalEnemyCount, 0));
}

bool SpawnService::FrameBudgetSpent() {
    const std::int64_t frame = engine::Time::FrameCount();
    // The first check in a new frame resets the counter; SpawnEnemy just adds to it. The Spawner
    // must therefore ask here before it spawns.
    if (frame != _budgetFrame) {
        _budgetFrame = frame;
        _spawnedInFrame = 0;
    }
    return _spawnedInFrame >= MaxSpawnsPerFrame;
}

engine::Routine SpawnService::RaiseEnemyCount() {
    Clock clock{engine::Time::Now()};
    const int maximum = _spawnProperties.MaxEnemiesAmount;
    while (true) {
        co_await clock.Next(_spawnProperties.SecondsToRaiseEnemyAmount);
        // The addition is done in long long so it cannot overflow int. A start cap above the
        // maximum is pulled down to it on the first tick, and the loop then ends.
        _maximalEnemyCount = static_cast<int>(std::clamp<long long>(_maximalEnemyCount + 1LL, 0, maximum));
        if (_maximalEnemyCount == maximum) co_return;
    }
}

engine::Routine SpawnService::RaiseEnemyLevel() {
    Clock clock{engine::Time::Now()};
    while (true) {
        co_await clock.Next(_spawnProperties.LevelUpTime);
        // This loop has no upper limit and runs until the host's routines are stopped.
        ++_enemyLevel;
    }
}

// Takes two passes because a kind's share needs the sum over all kinds. The counts then stay fixed
// for the wave, even if the cap rises while it is being spawned.
void SpawnService::StartWave() {
    const float progress = LevelProgress();
    float sum = 0.f;
    for (std::size_t i = 0; i < _kinds.size(); ++i) sum += _kinds[i].stats->OccurrenceFrequency.Evaluate(progress);
    for (std::size_t i = 0; i < _kinds.size(); ++i)
        _waveCounts[i] =
            EnemiesOfKind(_kinds[i].stats->OccurrenceFrequency.Evaluate(progress), sum, _maximalEnemyCount);
}

void SpawnService::SpawnEnemy(const Kind& kind) {
    const StaticData::EnemyStats& stats = *kind.stats;
    // Computed once, so a whole group shares the same values.
    const SpawnEnemyParametres parametres = GetSpawnParametres(stats);
    const engine::Vec3 first = _enemyFactory.CreateEnemyOnRandomPoint(parametres).transform().position();
    ++_spawnedInFrame;
    if (!stats.UseEnemyGroup) return;
    // The group is the first and AmountInGroup - 2 more, each SpawnInRange from the first.
    for (int i = 0; i < stats.AmountInGroup - 2; ++i) {
        engine::Vec2 direction = engine::Random::Shared().InsideUnitCircle();
        const float length = glm::length(direction);
        // Normalising puts members on a circle of radius SpawnInRange around the first rather than
        // inside it; a direction of almost no length puts the member on the first's own spot.
        direction = length <= kMinGroupOffset ? engine::Vec2(0.f) : direction / length;
        _enemyFactory.CreateEnemy(parametres,
                                  first + engine::Vec3(direction.x, 0.f, direction.y) * stats.SpawnInRange);
        ++_spawnedInFrame;
    }
}

engine::Routine SpawnService::Spawner() {
    co_await engine::WaitSeconds(FirstWaveDelay);
    while (true) {
        StartWave();
        for (std::size_t kind = 0; kind < _kinds.size(); ++kind) {
            for (int i = 0; i < _waveCounts[kind]; ++i) {
                // A wait for room that already holds costs no frame; the per-frame limit is what
                // spreads a large wave.
                while (FrameBudgetSpent()) co_await engine::NextFrame();
                SpawnEnemy(_kinds[kind]);
                // Checked after a whole group has been created, so a group may carry the count
                // past the cap; the wave then waits until enough units are gone.
                co_await engine::WaitWhile([this] { return IsFull(); });
            }
        }
        // The pause comes first and the room check second, so waves are at least SpawnDelay apart
        // even when the field empties at once.
        co_await engine::WaitSeconds(_spawnProperties.SpawnDelay);
        co_await engine::WaitUntil([this] { return CanSpawnNewEnemies(); });
    }
}

}  // namespace Infrastructure::Services::Spawn
