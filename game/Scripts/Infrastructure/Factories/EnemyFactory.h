// Keeps the list of everything the hero can target, creates pooled enemies at spawn points
// just outside the camera's view, answers the skills' nearest-target queries and applies the
// bomb and freeze pick-ups. Switched on at the hero choice and off when a run is left.
#pragma once

#include <vector>

#include "di/Di.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "rx/Disposable.h"

// Whoever binds this class resolves its collaborators, so their full classes come with it.
#include "Scripts/Infrastructure/ObjectPools/EnemyPool.h"
#include "Scripts/Infrastructure/Services/IControlFromState.h"

namespace engine {
class Camera;
class Transform;
struct Template;
}  // namespace engine
namespace Units {
class IPlayerTarget;
}
namespace Enemy {
class Unit;
}
namespace Infrastructure::Services::Spawn {
struct SpawnEnemyParametres;
}

namespace Infrastructure::Factories {

class EnemyFactory : public Services::IControlFromState {
public:
    using Interfaces = di::Interfaces<Services::IControlFromState>;
    using Inject = di::Ctor<di::Lazy<ObjectPools::EnemyPool>>;

    // How far from the screen centre's ground point spawn points are pushed out to.
    static constexpr float MaxSpawnDistance = 35.f;
    static constexpr float FreezeSeconds = 6.f;

    explicit EnemyFactory(di::Lazy<ObjectPools::EnemyPool> enemyPool);
    // No pool: for a combat world that never spawns (creating fails).
    EnemyFactory();
    ~EnemyFactory() override;

    // Every live enemy unit and the live boss, in the order they were added. Whoever destroys
    // a listed target's object takes it off the list first.
    std::vector<::Units::IPlayerTarget*> Units;

    // Hero choice: every listed enemy goes back to the pool, the list is emptied, and the
    // screen centre is tracked while a hero exists.
    void Enable() override;
    // End of a run: every target stops where it stands; the tracking ends.
    void Disable() override;
    // Between Enable and Disable: the screen centre is followed.
    bool isTracking() const { return !_compositeDisposable.empty(); }

    // Takes a body of the template from the pool at the position's x and z, on the ground.
    Enemy::Unit& CreateEnemy(const engine::Template& prefab, engine::Vec3 position);
    Enemy::Unit& CreateEnemy(const Services::Spawn::SpawnEnemyParametres& parametres, engine::Vec3 position);
    Enemy::Unit& CreateEnemyOnRandomPoint(const Services::Spawn::SpawnEnemyParametres& parametres);
    void RemoveEnemy(Enemy::Unit& unit);

    // A random point on the ray from the screen centre through a random border point of the
    // view, between the border and MaxSpawnDistance from the centre.
    engine::Vec3 GetRandomSpawnPoint();
    // Up to 45 degrees off the hero's facing, 30 units out from the screen centre.
    engine::Vec3 GetRandomPointInFrontOfPlayer();
    // The ground point seen at a viewport point; zero when the view ray misses the ground.
    engine::Vec3 GetPointFromViewportOnPlane(engine::Vec2 viewport);
    // 0..4 walked round the viewport border: left edge up, top, right edge, bottom.
    static engine::Vec2 GetTargetVector(float value);

    // Nearest targets; ties go to the earlier in Units. Null when there is none.
    ::Units::IPlayerTarget* CheckNearestUnit(engine::Vec3 position);
    // The nearest other than `previousTarget`, only when it is nearer than `distance`.
    ::Units::IPlayerTarget* CheckNearestUnit(float distance, engine::Vec3 position,
                                             ::Units::IPlayerTarget* previousTarget);
    // The nearest active target below height 0.2.
    ::Units::IPlayerTarget* CheckNearestUnitForHole(engine::Vec3 position);

    void BombedAllEnemies();
    void FreezeAllEnemies();

    engine::Vec3 centerScreen() const { return _centerScreen; }

private:
    engine::Camera* CameraInUse();

    di::Lazy<ObjectPools::EnemyPool> _enemyPool;
    engine::Handle<engine::Camera> _camera;
    rx::CompositeDisposable _compositeDisposable;
    engine::Vec3 _centerScreen{0.f};
};

}  // namespace Infrastructure::Factories
