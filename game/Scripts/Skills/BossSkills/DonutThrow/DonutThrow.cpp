/*
 * Aims a throw at the hero and hands it to a landing zone. Activate finds the held donut, waits,
 * places the zone ahead of the hero and starts it. The zone makes and throws the copy, so the
 * activity ends before the donut flies.
 */
#include "Scripts/Skills/BossSkills/DonutThrow/DonutThrow.h"

#include "engine/Transform.h"

#include "Scripts/Skills/BossSkills/BossSkillObject.h"
#include "Scripts/Skills/BossSkills/DonutThrow/BossDonut.h"
#include "Scripts/Skills/BossSkills/DonutThrow/DonutZoneDestroyer.h"

namespace Skills::BossSkills::DonutThrow {

ENGINE_REGISTER_COMPONENT(DonutThrow, "DonutThrow");

void DonutThrow::VisitFields(engine::FieldReader& fields) {
    BossSkillBehaviour::VisitFields(fields);
    fields("_donutZoneDestroyer", _donutZoneDestroyer)("_radius", _radius);
}

engine::Routine DonutThrow::Activate() {
    if (!_bossDonut) _bossDonut = engine::Handle<BossDonut>(BossDonut::Find(Boss()));
    co_await engine::WaitSeconds(AimSeconds);
    BossDonut* held = _bossDonut.get();
    const engine::Transform* hero = PlayerTransform.get();
    // Checked after the wait, as either may have gone during it; the turn then passes without a
    // throw.
    if (held == nullptr || hero == nullptr) co_return;
    const engine::Vec3 p = hero->position();
    const engine::Vec3 f = hero->forward();
    // A hero at (4, 0, 1) facing (0, 0, 1) gets the mark at (4, 0.002, 3.5). The hero's own height
    // is left out.
    const engine::InstantiateArgs args = BossSkillObject::Unrotated(engine::Vec3(p.x + Ahead * f.x, Ahead * f.y + MarkHeight, p.z + Ahead * f.z));
    auto& zone = BossSkillObject::Create<DonutZoneDestroyer>(_donutZoneDestroyer, args, life(), "DonutThrow",
                                                             "_donutZoneDestroyer");
    zone.SetParameters(ResultDamage(), _radius, held->transform(), held->transform().rotation());
    zone.CreateDonut();
}

}  // namespace Skills::BossSkills::DonutThrow
