/*
 * Spawning, targeting and the bomb and freeze effects share one list, Units: creation appends a
 * pooled body, RemoveEnemy takes it out, and the searches and effects walk it in order. Spawn
 * points also rest on _centerScreen, which a per-frame subscription refreshes between Enable and
 * Disable. GetRandomSpawnPoint reads that stored value, so before the first refresh it measures
 * from the zero vector, and after Disable from the last point seen. Viewport positions become
 * ground points through the camera that CameraInUse finds.
 */
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"

#include <algorithm>
#include <limits>

#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "rx/Scheduler.h"

#include "Scripts/Boss/BossBehaviour.h"
#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Enemy/Unit.h"
#include "Scripts/FX/FXType.h"
#include "Scripts/Units/Hero.h"
#include "Scripts/Infrastructure/ObjectPools/EnemyPool.h"
#include "Scripts/Infrastructure/Services/Spawn/SpawnEnemyParametres.h"
#include "Scripts/Units/IPlayerTarget.h"

namespace Infrastructure::Factories {

namespace {

// Below this length the direction from centre to border is not normalised, which keeps the
// division in GetRandomSpawnPoint away from zero.
constexpr float kMinDistance = 0.00001f;
constexpr float kHoleHeight = 0.2f;

}  // namespace

EnemyFactory::EnemyFactory(di::Lazy<ObjectPools::EnemyPool> enemyPool)
    : _enemyPool(enemyPool), _camera(engine::Camera::Main()) {}

EnemyFactory::EnemyFactory() : _camera(engine::Camera::Main()) {}

EnemyFactory::~EnemyFactory() = default;

// Looks the camera up again on each call while the handle reads empty. The result can still be
// null, so callers have to check it.
engine::Camera* EnemyFactory::CameraInUse() {
    // The scene's camera may come live after this factory was made.
    if (_camera.get() == nullptr) _camera = engine::Handle<engine::Camera>(engine::Camera::Main());
    return _camera.get();
}

void EnemyFactory::Enable() {
    // Bodies go back to the pool before the list is cleared, as the list is what finds them here.
    // Units whose object is already switched off, and targets that are not an Enemy::Unit, are
    // dropped from the list without a return.
    for (::Units::IPlayerTarget* target : Units)
        if (auto* unit = dynamic_cast<Enemy::Unit*>(target); unit != nullptr && unit->object().activeSelf())
            _enemyPool->ReturnToPool(*unit, unit->EnemyPrefab);
    Units.clear();
    // Ending the old subscription first keeps a repeated Enable from leaving two of them running.
    _compositeDisposable.Dispose();
    rx::EveryFrame()
        .Subscribe([this] {
            // Before "::" C++ looks up namespaces and types and ignores data members, so Units
            // here is the namespace and not the list. Without a hero the last centre is kept.
            if (Units::HeroTransform() != nullptr) _centerScreen = GetPointFromViewportOnPlane({0.5f, 0.5f});
        })
        .AddTo(_compositeDisposable);
}

void EnemyFactory::Disable() {
    for (::Units::IPlayerTarget* target : Units) target->StopMoving();
    _compositeDisposable.Dispose();
}

Enemy::Unit& EnemyFactory::CreateEnemy(const engine::Template& prefab, engine::Vec3 position) {
    Enemy::Unit& unit = _enemyPool->GetUnit(prefab, {position.x, 0.f, position.z});
    Units.push_back(&unit);
    return unit;
}

Enemy::Unit& EnemyFactory::CreateEnemy(const Services::Spawn::SpawnEnemyParametres& parametres,
                                       engine::Vec3 position) {
    Enemy::Unit& unit = CreateEnemy(*parametres.Prefab, position);
    unit.SetParametres(parametres);
    return unit;
}

Enemy::Unit& EnemyFactory::CreateEnemyOnRandomPoint(const Services::Spawn::SpawnEnemyParametres& parametres) {
    return CreateEnemy(parametres, GetRandomSpawnPoint());
}

// Does nothing for a unit that is not listed. The cast gives the same base pointer type that the
// list stores, and erase keeps the order of the rest, on which ties in the nearest searches
// depend.
void EnemyFactory::RemoveEnemy(Enemy::Unit& unit) {
    const auto found = std::find(Units.begin(), Units.end(), static_cast<::Units::IPlayerTarget*>(&unit));
    if (found != Units.end()) Units.erase(found);
}

engine::Vec2 EnemyFactory::GetTargetVector(float value) {
    if (value <= 1.f) return {0.f, value};
    if (value <= 2.f) return {value - 1.f, 1.f};
    if (value <= 3.f) return {1.f, value - 2.f};
    return {value - 3.f, 0.f};
}

engine::Vec3 EnemyFactory::GetPointFromViewportOnPlane(engine::Vec2 viewport) {
    engine::Camera* camera = CameraInUse();
    engine::Vec3 hit(0.f);
    if (camera == nullptr || !camera->ViewportPointToGround(viewport, hit)) return engine::Vec3(0.f);
    return hit;
}

engine::Vec3 EnemyFactory::GetRandomSpawnPoint() {
    engine::Random& random = engine::Random::Shared();
    const float r = random.Range(0.f, 4.f);
    const engine::Vec3 border = GetPointFromViewportOnPlane(GetTargetVector(r));
    const engine::Vec3 outward = border - _centerScreen;
    const float distance = glm::length(outward);
    // With the border 20 units from the centre and a random value of 0.5, the push is (35 - 20) *
    // 0.5 = 7.5 and the point lies 27.5 out. A border farther than 35 makes the push negative and
    // draws the point inwards: 45 with 0.5 gives -5, hence 40.
    const float push = (MaxSpawnDistance - distance) * random.Value();
    if (distance <= kMinDistance) return border;
    return border + push * (outward / distance);
}

// Computes the centre afresh instead of reading _centerScreen, so it does not depend on Enable.
// Without a hero the centre itself is the answer. The turn is a whole number of degrees about the
// up axis.
engine::Vec3 EnemyFactory::GetRandomPointInFrontOfPlayer() {
    const engine::Vec3 center = GetPointFromViewportOnPlane({0.5f, 0.5f});
    engine::Transform* hero = Units::HeroTransform();
    if (hero == nullptr) return center;
    const int degrees = engine::Random::Shared().Range(-45, 45);
    const engine::Quat turn = glm::angleAxis(glm::radians(static_cast<float>(degrees)), engine::kUp);
    return center + (turn * hero->forward()) * 30.f;
}

::Units::IPlayerTarget* EnemyFactory::CheckNearestUnit(engine::Vec3 position) {
    ::Units::IPlayerTarget* nearest = nullptr;
    // Starting from infinity lets the first target at a finite distance win, and the strict
    // comparison below keeps the earlier of two equal ones.
    float best = std::numeric_limits<float>::infinity();
    for (::Units::IPlayerTarget* target : Units) {
        const float distance = glm::distance(target->Transform().position(), position);
        if (distance < best) {
            best = distance;
            nearest = target;
        }
    }
    return nearest;
}

::Units::IPlayerTarget* EnemyFactory::CheckNearestUnit(float distance, engine::Vec3 position,
                                                       ::Units::IPlayerTarget* previousTarget) {
    ::Units::IPlayerTarget* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (::Units::IPlayerTarget* target : Units) {
        if (target == previousTarget) continue;
        const float d = glm::distance(target->Transform().position(), position);
        if (d < best) {
            best = d;
            nearest = target;
        }
    }
    // The limit is exclusive: with a distance of 10, a target exactly 10 away gives null. An empty
    // list, or one holding just previousTarget, also gives null as best stays infinite.
    return best < distance ? nearest : nullptr;
}

::Units::IPlayerTarget* EnemyFactory::CheckNearestUnitForHole(engine::Vec3 position) {
    ::Units::IPlayerTarget* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (::Units::IPlayerTarget* target : Units) {
        engine::Transform& transform = target->Transform();
        // The height limit is exclusive too, so a target at exactly 0.2 is passed over. Height
        // serves as a filter here, but the distance below still counts all three axes.
        if (!(transform.position().y < kHoleHeight) || !transform.object().activeInHierarchy()) continue;
        const float d = glm::distance(transform.position(), position);
        if (d < best) {
            best = d;
            nearest = target;
        }
    }
    return nearest;
}

void EnemyFactory::BombedAllEnemies() {
    // Indexed: a bomb kill never changes the list now, but a target added meanwhile is fine.
    for (std::size_t i = 0; i < Units.size(); ++i)
        if (auto* unit = dynamic_cast<Enemy::Unit*>(Units[i])) unit->GetBombed();
    // Bosses get their own pass, so every listed unit has been bombed before the first boss is.
    // The size is read anew, so a boss appended during the first pass is reached as well.
    for (std::size_t i = 0; i < Units.size(); ++i)
        if (auto* boss = dynamic_cast<Boss::BossBehaviour*>(Units[i])) boss->GetBombed();
}

void EnemyFactory::FreezeAllEnemies() {
    for (::Units::IPlayerTarget* target : Units) {
        auto* unit = dynamic_cast<Enemy::Unit*>(target);
        // Targets that are not an Enemy::Unit, and units without an entity holder, stay unfrozen,
        // since the stun is put on the entity and not on the scene object.
        if (unit == nullptr || unit->EntityHolder == nullptr) continue;
        const ecs::Entity entity = unit->EntityHolder->EcsEntity;
        Ecs::Helper::Extension::AddStun(entity, FreezeSeconds);
        // The effect gets the same duration as the stun, so the two are set to last equally long.
        Ecs::Helper::Extension::AddVFX(entity, FX::FXType::Freeze, FreezeSeconds);
    }
}

}  // namespace Infrastructure::Factories
