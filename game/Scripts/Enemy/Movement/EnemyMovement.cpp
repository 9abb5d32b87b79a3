/*
 * Turns the movement and rotation kinds chosen in the template into components on the enemy's
 * entity, and does no moving per frame itself. OnEnable sets a through-pass body to its height,
 * and AddComponents adds one movement component and one rotation mark. The through-pass target is
 * computed once from where the hero and the body stand at that moment, so the body must be in
 * place before AddComponents runs.
 */
#include "Scripts/Enemy/Movement/EnemyMovement.h"

#include <stdexcept>
#include <string>

#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/Ecs/Movement/Flags/MovementFlags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Ecs/Movement/MovementThroughPlayer/MoveThroughPlayerComponent.h"
#include "Scripts/Ecs/Movement/MovementWithStopping/MoveAndStopNearPlayer.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Units/Hero.h"

namespace Enemy::Movement {

ENGINE_REGISTER_COMPONENT(EnemyMovement, "EnemyMovement");

namespace {

// Below this length the direction to the hero is taken as zero, since dividing by a length of 0
// would give no valid numbers.
constexpr float kMinDistance = 0.00001f;

template <class E>
[[noreturn]] void ThrowOutOfRange(const char* what, E value) {
    throw std::out_of_range(std::string(what) + " " + std::to_string(static_cast<int>(value)) + " out of range");
}

}  // namespace

void EnemyMovement::VisitFields(engine::FieldReader& fields) {
    fields("_movementType", _movementType)("_distanceToStop", _distanceToStop)("_height", _height)(
        "_maxDistanceFromPlayer", _maxDistanceFromPlayer)("_rotationType", _rotationType);
    const int movement = static_cast<int>(_movementType);
    // Checking only the two ends works because the kinds are numbered without gaps.
    if (movement < static_cast<int>(MovementType::SimpleMovement) ||
        movement > static_cast<int>(MovementType::ThroughPassMovement))
        fields.Fail("_movementType", "expected 0 (simple), 1 (distance) or 2 (through pass)");
    const int rotation = static_cast<int>(_rotationType);
    if (rotation < static_cast<int>(RotationType::ToPlayer) || rotation > static_cast<int>(RotationType::ToTarget))
        fields.Fail("_rotationType", "expected 0 (to player) or 1 (to target)");
}

engine::Transform& EnemyMovement::Body() {
    // On the body's root or on a child of it: the root carries the entity link.
    EntityHolder* holder = object().GetComponentInParent<EntityHolder>();
    return holder != nullptr ? holder->transform() : transform();
}

void EnemyMovement::OnEnable() {
    // The other kinds keep the height they were placed at.
    if (_movementType != MovementType::ThroughPassMovement) return;
    engine::Transform& body = Body();
    engine::Vec3 position = body.position();
    position.y = _height;
    body.SetPosition(position);
}

void EnemyMovement::AddComponents(ecs::Entity entity) {
    ecs::World& world = Ecs::EcsStartup::World();
    switch (_movementType) {
        case MovementType::SimpleMovement:
            world.Get<Ecs::Movement::MoveToPlayer>(entity);
            break;
        case MovementType::DistanceMovement:
            world.Get<Ecs::Movement::MovementWithStopping::MoveAndStopNearPlayer>(entity).DistanceToStop =
                _distanceToStop;
            break;
        case MovementType::ThroughPassMovement: {
            engine::Vec3 hero(0.f);
            // With no hero in the scene the world origin is used in its place.
            if (engine::Transform* heroTransform = Units::HeroTransform()) hero = heroTransform->position();
            const engine::Vec3 toHero = hero - Body().position();
            const float length = glm::length(toHero);
            // The length includes any difference in height, so a body far above or below the hero
            // gets a shorter sideways direction.
            const engine::Vec3 direction = length < kMinDistance ? engine::Vec3(0.f) : toHero / length;
            auto& through = world.Get<Ecs::Movement::MovementThroughPlayer::MoveThroughPlayerComponent>(entity);
            through.Height = _height;
            through.MaxDistanceFromTarget = _maxDistanceFromPlayer;
            // The target lies beyond the hero on the line from the body. With the body at (-3, 0,
            // 4), the hero at the origin and a distance of 10, the direction is (0.6, 0, -0.8) and
            // the target is x 6, z -8 at the set height. A zero direction puts it at the hero's
            // own x and z.
            through.TargetPosition = {hero.x + direction.x * _maxDistanceFromPlayer, _height,
                                      hero.z + direction.z * _maxDistanceFromPlayer};
            break;
        }
        default:
            ThrowOutOfRange("movement type", _movementType);
    }
    // Chosen independently of the movement, so any movement kind can go with either rotation.
    switch (_rotationType) {
        case RotationType::ToPlayer:
            world.Get<Ecs::Movement::Flags::RotateTowardPlayer>(entity);
            return;
        case RotationType::ToTarget:
            world.Get<Ecs::Movement::Flags::RotateTowardTarget>(entity);
            return;
    }
    // Both cases return, so only a value outside the enum gets here.
    ThrowOutOfRange("rotation type", _rotationType);
}

}  // namespace Enemy::Movement
