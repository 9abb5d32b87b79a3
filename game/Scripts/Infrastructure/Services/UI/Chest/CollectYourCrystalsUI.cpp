/*
 * Checks the time scale every frame and destroys its own object at the first nonzero value, so
 * even slow motion ends the notice.
 */
#include "Scripts/Infrastructure/Services/UI/Chest/CollectYourCrystalsUI.h"

#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace Infrastructure::Services::Chest {

ENGINE_REGISTER_COMPONENT(CollectYourCrystalsUI, "CollectYourCrystalsUI");

void CollectYourCrystalsUI::OnFrame() {
    if (engine::Time::Scale() != 0.f) engine::Destroy(object());
}

}  // namespace Infrastructure::Services::Chest
