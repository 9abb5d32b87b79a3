/*
 * Runs one saber throw as a timed routine: claim the turn, wait, mark a spot, wait again, then
 * hide the held saber and launch a flying one. CanThrow is the lock shared with the flying saber,
 * which sets it again when it finishes.
 */
#include "Scripts/Skills/BossSkills/LightSaberThrow/LightSaberThrow.h"

#include "engine/Transform.h"

#include "Scripts/Skills/BossSkills/BossSkillObject.h"
#include "Scripts/Skills/BossSkills/LightSaberThrow/BossSaber.h"
#include "Scripts/Skills/BossSkills/LightSaberThrow/FlyingLighSaber.h"
#include "Scripts/Skills/BossSkills/LightSaberThrow/SkillPrepareZone.h"

namespace Skills::BossSkills::LightSaberThrow {

ENGINE_REGISTER_COMPONENT(LightSaberThrow, "LightSaberThrow");

void LightSaberThrow::VisitFields(engine::FieldReader& fields) {
    BossSkillBehaviour::VisitFields(fields);
    fields("_saber", _saber)("_flyingZone", _flyingZone)("_radius", _radius);
}

engine::Routine LightSaberThrow::Activate() {
    if (!_bossSaber) _bossSaber = engine::Handle<BossSaber>(BossSaber::Find(Boss()));
    if (!CanThrow) co_return;
    // Claimed before the first wait, so another Activate during the preparation or flight returns
    // at once.
    CanThrow = false;
    co_await engine::WaitSeconds(PrepareSeconds);
    const engine::Transform* hero = PlayerTransform.get();
    if (hero == nullptr) {
        // No saber exists yet to reopen the skill, so it is done here.
        CanThrow = true;
        co_return;
    }
    // A hero at (2, 0, 3) facing (0, 0, 1) is marked at (2, 0.01, 4). The spot then stays fixed,
    // however the hero moves.
    engine::Vec3 target = hero->position() + hero->forward();
    target.y = MarkHeight;
    const engine::InstantiateArgs zoneArgs = BossSkillObject::Unrotated(target, Parent.get());
    auto& zone = BossSkillObject::Create<SkillPrepareZone>(_flyingZone, zoneArgs, life(), "LightSaberThrow",
                                                           "_flyingZone");
    zone.EnableZone();
    const engine::Handle<SkillPrepareZone> mark(&zone);
    co_await engine::WaitSeconds(MarkSeconds);
    if (BossSaber* held = _bossSaber.get()) held->DisableSaber();
    const engine::Vec3 at = transform().position();
    engine::InstantiateArgs args;
    args.position = engine::Vec3(at.x, ThrowHeight, at.z);
    args.parent = Parent.get();
    FlyingLighSaber& saber =
        BossSkillObject::Create<FlyingLighSaber>(_saber, args, life(), "LightSaberThrow", "_saber");
    // The thrower's own transform goes in as `player`, since that is where the saber returns.
    saber.ThrowSaber(ResultDamage(), Speed, Range, target, transform(), HitCount, _bossSaber.get(), mark.get(), *this);
}

}  // namespace Skills::BossSkills::LightSaberThrow
