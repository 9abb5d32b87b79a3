// How an enemy body is steered and what it faces, put on its entity when the entity is made;
// flyers are kept at their flying height.
#pragma once

#include "ecs/Entity.h"
#include "engine/Component.h"

#include "Scripts/Ecs/Common/IComponentAdder.h"
#include "Scripts/Enemy/Movement/MovementType.h"
#include "Scripts/Enemy/Movement/RotationType.h"

namespace engine {
class Transform;
}

namespace Enemy::Movement {

class EnemyMovement : public engine::Component, public Ecs::Common::IComponentAdder {
public:
    void AddComponents(ecs::Entity entity) override;

    MovementType movementType() const { return _movementType; }
    RotationType rotationType() const { return _rotationType; }
    float height() const { return _height; }

    void OnEnable() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Transform& Body();

    MovementType _movementType = MovementType::SimpleMovement;
    float _distanceToStop = 0.f;
    float _height = 0.f;
    float _maxDistanceFromPlayer = 0.f;
    RotationType _rotationType = RotationType::ToPlayer;
};

}  // namespace Enemy::Movement
