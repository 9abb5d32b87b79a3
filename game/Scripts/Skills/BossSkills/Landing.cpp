/*
 * Switches a landed object from falling to burst in one call, skipping each null part.
 */
#include "Scripts/Skills/BossSkills/Landing.h"

#include "engine/Renderer.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "physics/Collider.h"
#include "tween/Tween.h"

namespace Skills::BossSkills {

void Landing::Open(engine::SceneObject* zone, engine::Renderer* look, physics::Collider* collider,
                   engine::SceneObject* burst, engine::Transform& body, float growTo) {
    if (zone != nullptr) engine::Destroy(*zone);
    if (look != nullptr) look->SetEnabled(false);
    if (collider != nullptr) collider->SetEnabled(true);
    if (burst != nullptr) burst->SetActive(true);
    // The collider is already on when growth starts. A growTo of 2 takes the body to scale 2 and
    // runs on after this returns.
    if (growTo > 0.f) tween::Scale(body, growTo, GrowSeconds);
}

}  // namespace Skills::BossSkills
