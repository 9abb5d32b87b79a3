// The hero's nearest enemy, refreshed every frame, for the skills that aim.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Infrastructure::Factories {
class EnemyFactory;
}

namespace Units {

class IPlayerTarget;

class AttackTarget : public engine::Component {
public:
    // The target of the enemy factory's list nearest to this point; none when the list is empty.
    IPlayerTarget* NearestTarget = nullptr;

    void Construct(Infrastructure::Factories::EnemyFactory& enemyFactory);

    // Tracks while live: every frame from here on.
    void OnEnable() override;

private:
    engine::Routine Track();
    void FindNearest();

    Infrastructure::Factories::EnemyFactory* _enemyFactory = nullptr;
};

}  // namespace Units
