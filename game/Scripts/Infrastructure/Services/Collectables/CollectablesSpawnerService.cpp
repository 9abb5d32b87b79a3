/*
 * Runs three coroutine loops around the hero: a periodic check over the rule list, an extra coin
 * and a chest. Construct hands the injected services to each rule and has to come before Enable,
 * which starts no loop without the player factory. The rules decide what appears and spawn it,
 * while this class supplies the point, the count of listed pick-ups and the shared state they can
 * read: the visible counts, the Can flags raised again by timers, and IsSpawned. Pick-ups enter
 * and leave the live list through AddCollectable and RemoveCollectable, each storing its own slot
 * in _spawnerIndex. Disable stops the loops and destroys what is still listed.
 */
#include "Scripts/Infrastructure/Services/Collectables/CollectablesSpawnerService.h"

#include <algorithm>

#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "rx/Scheduler.h"

#include "Korvane/UI/CoinsSpawner.h"
#include "Scripts/Collectables/Collectable.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/Collectables/CollectableSpawnerEntity.h"
#include "Scripts/Infrastructure/Services/HealText/HealTextService.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/ScreenExplosion/ScreenExplosionService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/Services/Spawn/SpawnService.h"

namespace Infrastructure::Services::Collectables {

ENGINE_REGISTER_COMPONENT(CollectablesSpawnerService, "CollectablesSpawnerService");
// The bool exists only so that its initializer runs the registration at static initialization.
[[maybe_unused]] static const bool kSpawnerInjectable = di::RegisterInjectable<CollectablesSpawnerService>();

using ::Collectables::Collectable;

// Constructor and destructor are defined here because the header only forward-declares the rule
// class, and the list of unique_ptr needs its full definition to delete the rules.
CollectablesSpawnerService::CollectablesSpawnerService() = default;
CollectablesSpawnerService::~CollectablesSpawnerService() = default;

void CollectablesSpawnerService::VisitFields(engine::FieldReader& fields) {
    fields("_collectableSpawnerEntity", _collectableSpawnerEntity)("_spawnTime", _spawnTime)(
        "_spawnRadius", _spawnRadius)("_spawnDeadZone", _spawnDeadZone)(
        "_additionalCoinSpawnTime", _additionalCoinSpawnTime)("_chestSpawnTime", _chestSpawnTime)(
        "_coinsSpawner", _coinsSpawner);
    // Written as a negated comparison so that NaN is refused along with zero and negative periods.
    for (float period : {_spawnTime, _additionalCoinSpawnTime, _chestSpawnTime})
        if (!(period > 0.f)) fields.Fail("_spawnTime", "every spawn period must be positive");
    // The point is drawn again until it lies outside the dead zone: one must exist.
    if (!(_spawnRadius > _spawnDeadZone)) fields.Fail("_spawnRadius", "must be greater than _spawnDeadZone");
    const auto& rules = _collectableSpawnerEntity;
    if (rules.empty()) return;  // a spawner without rules spawns nothing
    // The order matters: the size is checked before slots 0 and 5 are indexed, and missing rules
    // are looked for before any rule is dereferenced.
    if (static_cast<int>(rules.size()) < MinimalRules)
        fields.Fail("_collectableSpawnerEntity", "needs at least six rules");
    for (const auto& rule : rules)
        if (!rule) fields.Fail("_collectableSpawnerEntity", "a rule is missing");
    if (!rules[CoinRuleIndex]->hasCoinPrefab())
        fields.Fail("_collectableSpawnerEntity", "the first rule must hold the coin template");
    // The keyword class is needed because the member function SpawnChest hides the rule type of
    // the same name inside this class.
    if (dynamic_cast<const class SpawnChest*>(rules[ChestRuleIndex].get()) == nullptr)
        fields.Fail("_collectableSpawnerEntity", "the sixth rule must be the chest rule");
}

void CollectablesSpawnerService::Construct(Factories::PlayerFactory& playerFactory,
                                           PlayerStatsService& playerStatsService,
                                           PersistentProgressService& progressService,
                                           HealText::HealTextService& healTextService,
                                           ScreenExplosion::ScreenExplosionService& screenExplosionService,
                                           Spawn::SpawnService& spawnService,
                                           Skills::SkillHolderService& skillHolderService,
                                           InGameStats::InGameStatsService& inGameStatsService) {
    _playerFactory = &playerFactory;
    _playerStatsService = &playerStatsService;
    _progressService = &progressService;
    _healTextService = &healTextService;
    _screenExplosionService = &screenExplosionService;
    _spawnService = &spawnService;
    _skillHolderService = &skillHolderService;
    _inGameStatsService = &inGameStatsService;
    // Only rules already in the list get their services here, so the fields must have been read
    // before injection.
    for (const auto& rule : _collectableSpawnerEntity) {
        rule->SetServices(*this, playerStatsService, progressService, healTextService, screenExplosionService,
                          spawnService, inGameStatsService);
        rule->CoinsSpawner = _coinsSpawner.get();
    }
}

// Stopping the loops first keeps a second Enable from running two of each. The Can flags are not
// reset, so a cool-down begun earlier carries on into the new run.
void CollectablesSpawnerService::Enable() {
    UsedBombsAmount = 0;
    VisibleBombsAmount = VisibleCoinBagsAmount = VisibleFreezeAmount = 0;
    VisibleHealAmount = VisibleMagnetAmount = VisibleChestAmount = 0;
    StopRoutines();
    if (_playerFactory == nullptr) return;  // not injected: nothing to spawn with
    _spawnRoutine = StartRoutine(SpawnLoop());
    _coinRoutine = StartRoutine(AdditionalCoinLoop());
    _chestRoutine = StartRoutine(ChestLoop());
}

void CollectablesSpawnerService::Disable() {
    RemoveCollectables();
}

void CollectablesSpawnerService::StopRoutines() {
    // The cool-downs and a running wave pause are not among them.
    StopRoutine(_spawnRoutine);
    StopRoutine(_coinRoutine);
    StopRoutine(_chestRoutine);
}

// The list is moved to a local and every index set to -1 before anything is destroyed. A pick-up
// that calls RemoveCollectable while being destroyed then returns at once, and the loop never
// walks a vector that is changing under it.
void CollectablesSpawnerService::RemoveCollectables() {
    StopRoutines();
    const std::vector<engine::Handle<Collectable>> live = std::move(Collectables);
    Collectables.clear();
    // Listed pick-ups leave before their memory goes, so even a dead one's entry is still there.
    for (const auto& handle : live)
        if (Collectable* collectable = handle.RawUnchecked()) collectable->_spawnerIndex = -1;
    // get() is used here instead of RawUnchecked so that only pick-ups still alive are destroyed.
    for (const auto& handle : live)
        if (Collectable* collectable = handle.get()) collectable->DestroyCollectable();
    // Drops whatever may have been listed while the destroy calls ran.
    Collectables.clear();
}

engine::Routine CollectablesSpawnerService::SpawnLoop() {
    for (;;) {
        // The wait comes first, so nothing spawns at the moment of Enable; with the default period
        // the first check comes after 7 seconds.
        co_await engine::WaitSeconds(_spawnTime);
        IsSpawned = false;
        SpawnCollectable();
    }
}

engine::Routine CollectablesSpawnerService::AdditionalCoinLoop() {
    for (;;) {
        co_await engine::WaitSeconds(_additionalCoinSpawnTime);
        engine::Vec3 point;
        if (GetSpawnPoint(point)) SpawnAdditionalCoin(point);
    }
}

engine::Routine CollectablesSpawnerService::ChestLoop() {
    for (;;) {
        co_await engine::WaitSeconds(_chestSpawnTime);
        // Both conditions are tested once per period. If either fails, the chest waits for the
        // next full period rather than appearing as soon as the condition holds.
        if (CanChest && _skillHolderService->CheckActiveSkills()) SpawnChest();
    }
}

// Null both before injection and while the factory has no player transform, so callers have to
// test it.
engine::Transform* CollectablesSpawnerService::Hero() const {
    return _playerFactory != nullptr ? _playerFactory->PlayerTransform.get() : nullptr;
}

bool CollectablesSpawnerService::GetSpawnPoint(engine::Vec3& point) const {
    const engine::Transform* hero = Hero();
    if (hero == nullptr) return false;
    const engine::Vec3 center = hero->position();
    engine::Random& random = engine::Random::Shared();
    // Only x and z of the random direction are used, so the flat distance runs from 0 to the
    // radius and short ones are drawn again. With radius 20, dead zone 8 and the hero at the spawn
    // height, v.x = 0.6 and v.z = 0 give distance 12, which is kept; v.x = 0.3 gives 6, which is
    // redrawn. The loop can end because VisitFields demands a radius above the dead zone.
    do {
        const engine::Vec3 v = random.OnUnitSphere();
        point = {center.x + _spawnRadius * v.x, SpawnHeight, center.z + _spawnRadius * v.z};
    } while (!(engine::Distance(center, point) > _spawnDeadZone));
    return true;
}

void CollectablesSpawnerService::SpawnCollectable() {
    engine::Vec3 point;
    if (!GetSpawnPoint(point)) return;
    // Taken once before the loop, so every rule sees the same count even if an earlier one has
    // just spawned.
    const int count = static_cast<int>(Collectables.size());
    if (!IsSpawned) {
        // The loop does not break after a spawn: later rules still get their check, now with
        // IsSpawned true, so list order is priority order for rules that heed the flag. Chests are
        // skipped because ChestLoop handles them.
        for (const auto& rule : _collectableSpawnerEntity) {
            if (rule->Type() == CollectableTypes::Chest) continue;
            Collectable* spawned = nullptr;
            if (rule->CheckCollectable(point, spawned, count, &transform())) IsSpawned = true;
        }
    }
    IsSpawned = false;
}

void CollectablesSpawnerService::SpawnAdditionalCoin(engine::Vec3 point) {
    if (static_cast<int>(_collectableSpawnerEntity.size()) <= CoinRuleIndex) return;
    // The coin is parented beside this object, under its parent, whereas rule spawns go under this
    // object itself.
    _collectableSpawnerEntity[CoinRuleIndex]->SpawnCoin(point, transform().parent());
}

// Needs a hero; both callers test for one first. The forward vector's height is dropped: a hero at
// (5, 0, 2) facing (0, 0, 1) gives (5, 0.3, 5).
engine::Vec3 CollectablesSpawnerService::InFrontOfHero() const {
    const engine::Transform* hero = Hero();
    const engine::Vec3 position = hero->position();
    const engine::Vec3 forward = hero->forward();
    return {position.x + ChestDistance * forward.x, SpawnHeight, position.z + ChestDistance * forward.z};
}

// CanChest is not tested here but in ChestLoop. The rule's own check still decides whether a chest
// appears, and its result is not passed on.
void CollectablesSpawnerService::SpawnChest() {
    if (Hero() == nullptr || static_cast<int>(_collectableSpawnerEntity.size()) <= ChestRuleIndex) return;
    Collectable* spawned = nullptr;
    _collectableSpawnerEntity[ChestRuleIndex]->CheckCollectable(InFrontOfHero(), spawned,
                                                                static_cast<int>(Collectables.size()), &transform());
}

void CollectablesSpawnerService::SpawnChestImmediate() {
    if (Hero() == nullptr || static_cast<int>(_collectableSpawnerEntity.size()) <= ChestRuleIndex) return;
    auto* chestRule = dynamic_cast<class SpawnChest*>(_collectableSpawnerEntity[ChestRuleIndex].get());
    if (chestRule != nullptr) chestRule->SpawnFalling(InFrontOfHero(), &transform());
}

void CollectablesSpawnerService::StartEnemiesSpawnDelay() {
    // The routine handle is not kept, so StopRoutines cannot end this pause and a second call
    // starts another one beside it.
    if (_spawnService != nullptr) StartRoutine(_spawnService->CollectableSpawnDelay());
}

// Only raises the flag after the delay; lowering it is left to the caller. The lambda refers to a
// member of this object, so the subscription is kept in _cooldowns, another member. If two timers
// run for one flag, the earlier one raises it.
void CollectablesSpawnerService::StartCooldown(float seconds, bool& flag) {
    rx::Timer(seconds).Subscribe([&flag] { flag = true; }).AddTo(_cooldowns);
}

void CollectablesSpawnerService::StartBombTimer(float seconds) { StartCooldown(seconds, CanBomb); }
void CollectablesSpawnerService::StartHealTimer(float seconds) { StartCooldown(seconds, CanHeal); }
void CollectablesSpawnerService::StartMagnetTimer(float seconds) { StartCooldown(seconds, CanMagnet); }
void CollectablesSpawnerService::StartFreezeTimer(float seconds) { StartCooldown(seconds, CanFreeze); }
void CollectablesSpawnerService::StartChestTimer(float seconds) { StartCooldown(seconds, CanChest); }

void CollectablesSpawnerService::OnFrame() {
    // Goes around the period, CanChest and skill conditions of ChestLoop.
    if (engine::Runtime::Current().input().KeyDown(engine::Key::C)) SpawnChest();
}

void CollectablesSpawnerService::AddCollectable(Collectable& collectable) {
    if (collectable._spawnerIndex >= 0) return;  // listed already
    // The index is read before the append, so it equals the slot the new entry is about to take.
    collectable._spawnerIndex = static_cast<int>(Collectables.size());
    Collectables.emplace_back(&collectable);
}

// Each landing crystal leaves the list: the last entry fills its place, so nothing is searched.
void CollectablesSpawnerService::RemoveCollectable(Collectable& collectable) {
    const int index = collectable._spawnerIndex;
    if (index < 0 || index >= static_cast<int>(Collectables.size())) return;
    const size_t at = static_cast<size_t>(index);
    if (Collectables[at].RawUnchecked() != &collectable) return;  // not from this list
    collectable._spawnerIndex = -1;
    // With A, B, C, D listed, removing B moves D into slot 1, sets D's index to 1 and pops the
    // end. Removing D itself skips the move, which would be a self-move. List order is therefore
    // not kept.
    if (at + 1 != Collectables.size()) {
        Collectables[at] = std::move(Collectables.back());
        if (Collectable* moved = Collectables[at].RawUnchecked()) moved->_spawnerIndex = index;
    }
    Collectables.pop_back();
}

int* CollectablesSpawnerService::VisibleCounter(CollectableTypes type) {
    switch (type) {
        case CollectableTypes::Bomb: return &VisibleBombsAmount;
        case CollectableTypes::CoinBag: return &VisibleCoinBagsAmount;
        case CollectableTypes::Freeze: return &VisibleFreezeAmount;
        case CollectableTypes::Heal: return &VisibleHealAmount;
        case CollectableTypes::Magnet: return &VisibleMagnetAmount;
        case CollectableTypes::Chest: return &VisibleChestAmount;
        // Null marks a kind without a counter; ChangeVisible turns it into false and VisibleAmount
        // into 0.
        default: return nullptr;
    }
}

bool CollectablesSpawnerService::ChangeVisible(CollectableTypes type, int delta) {
    int* counter = VisibleCounter(type);
    if (counter == nullptr) return false;
    // The counts restart at 0 with each run while a pick-up of the last one may still be seen.
    *counter = std::max(0, *counter + delta);
    return true;
}

int CollectablesSpawnerService::VisibleAmount(CollectableTypes type) const {
    // The cast lets this const method share the switch in VisibleCounter; the counter is only
    // read.
    const int* counter = const_cast<CollectablesSpawnerService&>(*this).VisibleCounter(type);
    return counter != nullptr ? *counter : 0;
}

}  // namespace Infrastructure::Services::Collectables
