/*
 * Spins a pair of bullets while sliding them in opposite directions, which draws the spiral. The
 * motion starts on creation and needs no further call; the damage comes separately through
 * SetBulletsDamage. The end of the spin removes the pair.
 */
#include "Scripts/Skills/BossSkills/SpiralBullets/SpiralBulletsMovement.h"

#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tween/Tween.h"

#include "Scripts/Skills/BossSkills/SpiralBullets/SpiralBullet.h"

namespace Skills::BossSkills::SpiralBullets {

ENGINE_REGISTER_COMPONENT(SpiralBulletsMovement, "SpiralBulletsMovement");

void SpiralBulletsMovement::VisitFields(engine::FieldReader& fields) {
    fields("_bulletTransform", _bulletTransform)("_bullet1Transform", _bullet1Transform)("_firstBullet", _firstBullet)(
        "_secondBullet", _secondBullet)("_parent", _parent);
}

void SpiralBulletsMovement::OnCreate() {
    // Without a _parent set, the component's own object is spun and later destroyed.
    engine::SceneObject* root = _parent.get() != nullptr ? _parent.get() : &object();
    const engine::Handle<engine::SceneObject> pair(root);
    // Incremental loops start where the last one ended, so two loops of 180 degrees make one full
    // turn in 4 s.
    tween::RotateBy(root->transform(), {0.f, LoopDegrees, 0.f}, LoopSeconds, tween::Space::World)
        .SetEase(tween::Ease::Linear)
        .SetLoops(Loops, tween::LoopType::Incremental)
        .OnComplete([pair] {
            if (engine::SceneObject* p = pair.get()) engine::Destroy(*p);
        });
    // The slides last 6 s but the pair is destroyed after 4 s, so the bullets are still moving
    // outward when they vanish.
    if (engine::Transform* bullet = _bulletTransform.get())
        tween::MoveZ(*bullet, -SlideDistance, SlideSeconds, tween::Space::Local);
    if (engine::Transform* bullet = _bullet1Transform.get())
        tween::MoveZ(*bullet, SlideDistance, SlideSeconds, tween::Space::Local);
}

// A handle that resolves to nothing is skipped, and the other bullet still gets its damage.
void SpiralBulletsMovement::SetBulletsDamage(float damage) {
    if (SpiralBullet* bullet = _firstBullet.get()) bullet->SetParameters(damage);
    if (SpiralBullet* bullet = _secondBullet.get()) bullet->SetParameters(damage);
}

}  // namespace Skills::BossSkills::SpiralBullets
