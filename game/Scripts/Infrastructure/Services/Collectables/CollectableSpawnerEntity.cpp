/*
 * Spawn rules that decide whether a pick-up appears at a given point. A rule reads its settings in
 * VisitFields and must receive its services through SetServices before CheckCollectable runs,
 * because the concrete rules dereference the stored pointers. A check adds a gain to _startChance,
 * rolls against that percentage, consults the limits kept in the shared
 * CollectablesSpawnerService, and on success hands the new pick-up out through the reference
 * parameter. The gain is kept in the rule itself, while the cool-down flags and visible counts are
 * shared through the spawner.
 */
#include "Scripts/Infrastructure/Services/Collectables/CollectableSpawnerEntity.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "rx/Scheduler.h"
#include "tween/Tween.h"

#include "Scripts/Collectables/BombCollectable.h"
#include "Scripts/Collectables/ChestCollectable.h"
#include "Scripts/Collectables/Collectable.h"
#include "Scripts/Collectables/FreezeCollectable.h"
#include "Scripts/Collectables/HealCollectable.h"
#include "Scripts/Collectables/MagnetCollectable.h"
#include "Scripts/Collectables/MoneyCollectables.h"
#include "Scripts/Infrastructure/Services/Collectables/CollectablesSpawnerService.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Spawn/SpawnService.h"

namespace Infrastructure::Services::Collectables {

namespace {

// The chain stops at the first Register that returns false, leaving the rules after it
// unregistered.
[[maybe_unused]] const bool kRulesRegistered =
    engine::TypeRegistry<CollectableSpawnerEntity>::Register<SpawnBomb>("SpawnBomb") &&
    engine::TypeRegistry<CollectableSpawnerEntity>::Register<SpawnFreeze>("SpawnFreeze") &&
    engine::TypeRegistry<CollectableSpawnerEntity>::Register<SpawnHeal>("SpawnHeal") &&
    engine::TypeRegistry<CollectableSpawnerEntity>::Register<SpawnMagnet>("SpawnMagnet") &&
    engine::TypeRegistry<CollectableSpawnerEntity>::Register<SpawnChest>("SpawnChest") &&
    engine::TypeRegistry<CollectableSpawnerEntity>::Register<SpawnCoinBag>("SpawnCoinBag");

using UpgradeType = StaticData::UpgradeType;

// The share of the hero's hit points lost, times the cap: 0 at full health.
float LostHealthGain(PlayerStatsService& stats, float maxGainChance) {
    const float maximum = stats.GetCurrentFloat(UpgradeType::Health).Value();
    // Written as a negated comparison so that a NaN maximum also ends here, along with zero and
    // negative ones, instead of reaching the division.
    if (!(maximum > 0.f)) return 0.f;
    // With a maximum of 100, 25 points left and a cap of 40, the gain is 0.75 * 40 = 30. Health
    // above the maximum makes it negative.
    return (maximum - stats.Health().Value()) / maximum * maxGainChance;
}

void ReadTimer(engine::FieldReader& fields, const char* name, float& timer) {
    fields(name, timer);
    // Zero is accepted; only negative times are refused.
    if (timer < 0.f) fields.Fail(name, "a cool-down cannot be negative");
}

}  // namespace

void CollectableSpawnerEntity::VisitFields(engine::FieldReader& fields) {
    fields("_type", _type)("_maxAmount", _maxAmount)("_startChance", _startChance)("_maxGainChance", _maxGainChance)(
        "_chance", _chance)("_countChance", _countChance)("_collectablePrefab", _collectablePrefab)(
        "_coinPrefab", _coinPrefab);
    // The enum is checked as a number because the value read from the data may match no
    // enumerator.
    const int type = static_cast<int>(_type);
    if (type < static_cast<int>(CollectableTypes::Bomb) || type > static_cast<int>(CollectableTypes::Chest))
        fields.Fail("_type", "expected a pick-up kind from 0 (bomb) to 7 (chest)");
    // _coinPrefab is not required here: SpawnCoin treats a missing one as having no coin to give.
    if (!_collectablePrefab) fields.Fail("_collectablePrefab", "a rule needs the template of its pick-up");
}

// The base rule never spawns and leaves the caller's pointer untouched; the derived rules override
// this.
bool CollectableSpawnerEntity::CheckCollectable(engine::Vec3, Collectable*&, int, engine::Transform*) { return false; }

void CollectableSpawnerEntity::SetServices(CollectablesSpawnerService& collectablesSpawnerService,
                                           PlayerStatsService& playerStatsService,
                                           PersistentProgressService& progressService,
                                           HealText::HealTextService& healTextService,
                                           ScreenExplosion::ScreenExplosionService& screenExplosionService,
                                           Spawn::SpawnService& spawnService,
                                           InGameStats::InGameStatsService& inGameStatsService) {
    // The rule keeps plain pointers and owns none of the services, so they have to outlive it.
    _collectablesSpawnerService = &collectablesSpawnerService;
    _playerStatsService = &playerStatsService;
    _progressService = &progressService;
    _healTextService = &healTextService;
    _screenExplosionService = &screenExplosionService;
    _spawnService = &spawnService;
    _inGameStatsService = &inGameStatsService;
}

// A percentage roll that callers compare with <=, so a chance of 100 or more passes every time and
// a negative one never does.
float CollectableSpawnerEntity::Roll() { return engine::Random::Shared().Range(0.f, 100.f); }

CollectableSpawnerEntity::Collectable& CollectableSpawnerEntity::Spawn(const engine::TemplateRef& prefab,
                                                                       engine::Vec3 point, engine::Transform* parent) {
    engine::InstantiateArgs args;
    args.position = point;
    args.rotation = engine::Quat(1.f, 0.f, 0.f, 0.f);
    args.parent = parent;
    engine::SceneObject& instance = engine::Resources::Shared().Instantiate(*prefab.value, args);
    auto* collectable = instance.GetComponent<Collectable>();
    // The instance already exists at this point, so it is destroyed before the throw; otherwise a
    // stray object would remain in the scene.
    if (collectable == nullptr) {
        engine::DestroyImmediate(instance);
        throw std::logic_error("the pick-up template \"" + prefab.path + "\" has no pick-up on its root");
    }
    // Without services the pick-up is still created, only with no spawner attached.
    if (_collectablesSpawnerService != nullptr) collectable->SetCollectablesSpawner(*_collectablesSpawnerService);
    return *collectable;
}

void CollectableSpawnerEntity::WrongKind(Collectable& spawned, const char* kind) const {
    // The name is copied first, because the message needs it after the object is gone.
    const std::string name = spawned.object().name();
    engine::DestroyImmediate(spawned.object());
    throw std::logic_error("the pick-up \"" + name + "\" of a spawn rule is not of its kind (" + kind + ")");
}

CollectableSpawnerEntity::Collectable* CollectableSpawnerEntity::SpawnCoin(engine::Vec3 point,
                                                                           engine::Transform* parent) {
    // A rule without a coin template yields null, which SpawnCoinBag reports as nothing spawned.
    if (!_coinPrefab) return nullptr;
    auto& coin = Checked<::Collectables::MoneyCollectables>(Spawn(_coinPrefab, point, parent));
    coin.SetParametres(CoinAmount, *_progressService, CoinsSpawner);
    return &coin;
}

void SpawnBomb::VisitFields(engine::FieldReader& fields) {
    CollectableSpawnerEntity::VisitFields(fields);
    ReadTimer(fields, "_bombTimer", _bombTimer);
}

bool SpawnBomb::CheckCollectable(engine::Vec3 point, Collectable*& collectable, int, engine::Transform* parent) {
    // The gain grows with every check, even one that the cool-down or the cap then refuses, and
    // stops once it reaches _maxGainChance. With _startChance 2 and _chance 1, this check uses 2 +
    // 2 = 4 percent.
    if (_chance < _maxGainChance) _chance += 1.f;
    _countChance = _startChance + _chance;
    CollectablesSpawnerService& spawner = *_collectablesSpawnerService;
    // Rolled before the other conditions are looked at, so each check draws one random number
    // whatever the spawner's state.
    const bool passes = Roll() <= _countChance;
    if (!passes || !spawner.CanBomb || spawner.VisibleBombsAmount >= _maxAmount || spawner.IsSpawned) return false;
    auto& bomb = SpawnAs<::Collectables::BombCollectable>(point, parent);
    bomb.SetParametres(*_screenExplosionService);
    // The flag and the gain change only after the bomb exists, so a spawn that throws uses up
    // neither the cool-down nor the accumulated chance.
    spawner.CanBomb = false;
    _chance = 1.f;
    spawner.StartBombTimer(_bombTimer);
    collectable = &bomb;
    return true;
}

void SpawnFreeze::VisitFields(engine::FieldReader& fields) {
    CollectableSpawnerEntity::VisitFields(fields);
    ReadTimer(fields, "_freezeTimer", _freezeTimer);
}

bool SpawnFreeze::CheckCollectable(engine::Vec3 point, Collectable*& collectable, int, engine::Transform* parent) {
    // The gain follows the hero's wounds instead of accumulating: at half health with a cap of 30
    // it is 15. The clamp turns the negative gain of health above the maximum into 0.
    _chance = std::clamp(LostHealthGain(*_playerStatsService, _maxGainChance), 0.f, 100.f);
    _countChance = _startChance + _chance;
    CollectablesSpawnerService& spawner = *_collectablesSpawnerService;
    const bool passes = Roll() <= _countChance;
    if (!passes || !spawner.CanFreeze || spawner.VisibleFreezeAmount >= _maxAmount || spawner.IsSpawned) return false;
    collectable = &SpawnAs<::Collectables::FreezeCollectable>(point, parent);
    spawner.CanFreeze = false;
    spawner.StartFreezeTimer(_freezeTimer);
    return true;
}

void SpawnHeal::VisitFields(engine::FieldReader& fields) {
    CollectableSpawnerEntity::VisitFields(fields);
    ReadTimer(fields, "_healTimer", _healTimer);
}

bool SpawnHeal::CheckCollectable(engine::Vec3 point, Collectable*& collectable, int, engine::Transform* parent) {
    // Not clamped, unlike the freeze rule, so health above the maximum pulls the chance below
    // _startChance.
    _chance = LostHealthGain(*_playerStatsService, _maxGainChance);
    _countChance = _startChance + _chance;
    CollectablesSpawnerService& spawner = *_collectablesSpawnerService;
    // This roll yields whole numbers, so the fraction of the chance has no effect: 12.7 passes
    // exactly the rolls that 12 would.
    const bool passes = static_cast<float>(engine::Random::Shared().Range(0, 100)) <= _countChance;
    if (!passes || spawner.VisibleHealAmount >= _maxAmount || spawner.IsSpawned || !spawner.CanHeal) return false;
    auto& heal = SpawnAs<::Collectables::HealCollectable>(point, parent);
    heal.SetParametres(*_healTextService);
    spawner.CanHeal = false;
    spawner.StartHealTimer(_healTimer);
    collectable = &heal;
    return true;
}

void SpawnMagnet::VisitFields(engine::FieldReader& fields) {
    CollectableSpawnerEntity::VisitFields(fields);
    ReadTimer(fields, "_magnetTimer", _magnetTimer);
}

bool SpawnMagnet::CheckCollectable(engine::Vec3 point, Collectable*& collectable, int collectablesCount,
                                   engine::Transform* parent) {
    // The gain rises in proportion to collectablesCount up to the cap. The inner max is needed
    // because std::clamp requires its upper bound not to be below the lower one, which a negative
    // _maxGainChance would break.
    _chance = std::clamp(static_cast<float>(collectablesCount) * GainPerCollectable, 0.f, std::max(_maxGainChance, 0.f));
    _countChance = _startChance + _chance;
    CollectablesSpawnerService& spawner = *_collectablesSpawnerService;
    const bool passes = Roll() <= _countChance;
    if (!passes || spawner.VisibleMagnetAmount >= _maxAmount || spawner.IsSpawned || !spawner.CanMagnet) return false;
    collectable = &SpawnAs<::Collectables::MagnetCollectable>(point, parent);
    spawner.CanMagnet = false;
    spawner.StartMagnetTimer(_magnetTimer);
    return true;
}

void SpawnChest::VisitFields(engine::FieldReader& fields) {
    CollectableSpawnerEntity::VisitFields(fields);
    ReadTimer(fields, "_chestTimer", _chestTimer);
    fields("_emergencyChestChance", _emergencyChestChance);
}

void SpawnChest::SetServices(CollectablesSpawnerService& collectablesSpawnerService,
                             PlayerStatsService& playerStatsService, PersistentProgressService& progressService,
                             HealText::HealTextService& healTextService,
                             ScreenExplosion::ScreenExplosionService& screenExplosionService,
                             Spawn::SpawnService& spawnService, InGameStats::InGameStatsService& inGameStatsService) {
    // The base call comes first, since the key handler below uses the spawner pointer it stores.
    CollectableSpawnerEntity::SetServices(collectablesSpawnerService, playerStatsService, progressService,
                                          healTextService, screenExplosionService, spawnService, inGameStatsService);
    // The handler captures this, so the subscription held in _debugKey must not outlive the rule.
    _debugKey = rx::EveryFrame().Subscribe([this] {
        if (engine::Runtime::Current().input().KeyDown(engine::Key::K)) SpawnDebugChest();
    });
}

// Skips the roll, the cap and the CanChest test and places the chest at the origin without a fall,
// yet starts the cool-down and resets the gain as a regular spawn does.
void SpawnChest::SpawnDebugChest() {
    SpawnAs<::Collectables::ChestCollectable>(engine::Vec3(0.f), nullptr);
    _collectablesSpawnerService->CanChest = false;
    _chance = 1.f;
    _collectablesSpawnerService->StartChestTimer(_chestTimer);
}

CollectableSpawnerEntity::Collectable& SpawnChest::SpawnFalling(engine::Vec3 point, engine::Transform* parent) {
    auto& chest = SpawnAs<::Collectables::ChestCollectable>(point + engine::Vec3(0.f, FallHeight, 0.f), parent);
    // The chest is created FallHeight above the point and handed to the caller while the tween is
    // still bringing it down, so its position is not yet the requested one.
    tween::Move(chest.transform(), point, FallSeconds).SetEase(tween::Ease::OutBounce);
    return chest;
}

bool SpawnChest::CheckCollectable(engine::Vec3 point, Collectable*& collectable, int, engine::Transform* parent) {
    CollectablesSpawnerService& spawner = *_collectablesSpawnerService;
    // When the enemies' level has caught up with the hero's, say 6 against 5, the emergency chance
    // replaces the gain and _maxGainChance does not limit it. After the hero pulls ahead, a value
    // at or above that cap stays until a chest spawns and resets it to 1.
    if (_spawnService->GetEnemiesLevel() >= _inGameStatsService->ExperienceStats.RealLevel.Value())
        _chance = _emergencyChestChance;
    else if (_chance < _maxGainChance)
        _chance += 1.f;
    _countChance = _startChance + _chance;
    const bool passes = Roll() <= _countChance;
    // IsSpawned is not consulted here, unlike in the other rules, so a pick-up that has already
    // set it does not hold back a chest.
    if (!passes || !spawner.CanChest || spawner.VisibleChestAmount >= _maxAmount) return false;
    collectable = &SpawnFalling(point, parent);
    spawner.CanChest = false;
    _chance = 1.f;
    spawner.StartChestTimer(_chestTimer);
    return true;
}

bool SpawnCoinBag::CheckCollectable(engine::Vec3 point, Collectable*& collectable, int, engine::Transform* parent) {
    // The gain is the hero's current Chance stat, read afresh on each check, so nothing
    // accumulates between calls and no cool-down applies.
    _chance = _playerStatsService->GetCurrentFloat(UpgradeType::Chance).Value();
    _countChance = _startChance + _chance;
    CollectablesSpawnerService& spawner = *_collectablesSpawnerService;
    const bool passes = Roll() <= _countChance;
    if (passes && spawner.VisibleCoinBagsAmount < _maxAmount && !spawner.IsSpawned) {
        auto& bag = SpawnAs<::Collectables::MoneyCollectables>(point, parent);
        bag.SetParametres(BagAmount, *_progressService, CoinsSpawner);
        collectable = &bag;
        return true;
    }
    if (spawner.IsSpawned) return false;
    // The fallback coin needs no roll of its own: it comes both when the bag's roll fails and when
    // the bag cap is reached, provided nothing has spawned yet.
    collectable = SpawnCoin(point, parent);
    return collectable != nullptr;
}

}  // namespace Infrastructure::Services::Collectables
