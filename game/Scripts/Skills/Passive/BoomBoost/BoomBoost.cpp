/*
 * Links the blast skill to the combat world: Construct writes a component holding a handle to this
 * skill onto the player's entity, and Boom is the call that comes back through IBoom. Each call
 * makes a separate sphere and passes it the skill's values as they are at that moment, so blasts
 * already under way are not changed by later ones.
 */
#include "Scripts/Skills/Passive/BoomBoost/BoomBoost.h"

#include "di/Di.h"
#include "engine/Resources.h"

#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Skills/Passive/BoomBoost/BoomSphere.h"

namespace Skills::Passive {

ENGINE_REGISTER_COMPONENT(BoomBoost, "BoomBoost");
[[maybe_unused]] static const bool kBoomBoostInjectable = di::RegisterInjectable<BoomBoost>();

using Ecs::Components::Skills::Boom::BoomSkillComponent;
using Ecs::Components::Skills::Boom::IBoom;

void BoomBoost::Construct(Infrastructure::Factories::PlayerFactory& playerFactory) {
    // The handle has to be set before the next line, which assigns the component by value: a later
    // change to the member would not reach the entity.
    _skillComponent.BoomBoost = engine::Handle<IBoom>(this, life());
    Ecs::Helper::Extension::World().Get<BoomSkillComponent>(playerFactory.PlayerEntity) = _skillComponent;
}

void BoomBoost::VisitFields(engine::FieldReader& fields) {
    Periodical::VisitFields(fields);
    fields("_BoomPrefab", _BoomPrefab);
    // A missing template is reported while the fields are read, before a hit ever asks for a
    // blast.
    if (!_BoomPrefab) fields.Fail("_BoomPrefab", "the blast needs its sphere template");
}

void BoomBoost::Boom(engine::Vec3 target) {
    engine::InstantiateArgs args;
    // A hit at (3, 0, 5) sets the blast off at (3, 1, 5).
    args.position = target + BlastHeight * engine::kUp;
    args.rotation = engine::Quat(1, 0, 0, 0);
    // A free object: the blast stays where the hit was.
    BoomSphere& sphere = FromTemplate<BoomSphere>(_BoomPrefab, args);
    sphere.Boom(_damage, _radius, _poundPower);
}

}  // namespace Skills::Passive
