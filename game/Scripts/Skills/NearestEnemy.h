// The enemy an aiming skill goes for: the nearest one of the hero's tracker, found beside the
// skill under the hero; a copy carried by someone else, with no tracker beside it, asks the
// enemy factory instead.
#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Component;
}
namespace Infrastructure::Factories {
class EnemyFactory;
}
namespace Units {
class AttackTarget;
class IPlayerTarget;
}  // namespace Units

namespace Skills {

class NearestEnemy {
public:
    void Find(engine::Component& skill, Infrastructure::Factories::EnemyFactory* enemyFactory);
    // None while no enemy exists.
    Units::IPlayerTarget* Get(engine::Vec3 from) const;

private:
    engine::Handle<Units::AttackTarget> _attackTarget;
    Infrastructure::Factories::EnemyFactory* _enemyFactory = nullptr;
};

}  // namespace Skills
