/*
 * Finds a boss's held saber and shows or hides its sword and trail together.
 */
#include "Scripts/Skills/BossSkills/LightSaberThrow/BossSaber.h"

#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

ENGINE_REGISTER_COMPONENT(BossSaber, "BossSaber");

BossSaber* BossSaber::Find(engine::Transform& boss) {
    // Searching under the boss first keeps several bosses apart; the scene-wide fallback may
    // return a saber that belongs to another. Passing true lets a hidden one be found.
    if (BossSaber* own = boss.object().GetComponentInChildren<BossSaber>(true)) return own;
    return engine::Runtime::Current().scene().FindFirst<BossSaber>(true);
}

void BossSaber::VisitFields(engine::FieldReader& fields) { fields("_sword", _sword)("_trail", _trail); }

void BossSaber::SwitchSaber(bool enable) {
    if (engine::SceneObject* sword = _sword.get()) sword->SetActive(enable);
    if (engine::SceneObject* trail = _trail.get()) trail->SetActive(enable);
}
