/*
 * Finds the donut a boss holds and shows or hides it through its renderer. Only the renderer is
 * switched, so a hidden donut's transform can still serve as the starting point of a throw.
 */
#include "Scripts/Skills/BossSkills/DonutThrow/BossDonut.h"

#include "engine/Fields.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

ENGINE_REGISTER_COMPONENT(BossDonut, "BossDonut");

BossDonut* BossDonut::Find(engine::Transform& boss) {
    if (BossDonut* own = boss.object().GetComponentInChildren<BossDonut>(true)) return own;
    // Reached when the boss has none below it, so the result may sit elsewhere in the scene.
    return engine::Runtime::Current().scene().FindFirst<BossDonut>(true);
}

void BossDonut::VisitFields(engine::FieldReader& fields) { fields("_meshRenderer", _meshRenderer); }

void BossDonut::EnableDonut() {
    if (engine::Renderer* look = _meshRenderer.get()) look->SetEnabled(true);
}

void BossDonut::DisableDonut() {
    if (engine::Renderer* look = _meshRenderer.get()) look->SetEnabled(false);
}
