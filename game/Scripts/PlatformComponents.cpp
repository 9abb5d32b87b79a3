// Makes the platform's components (colliders, bodies, renderers, cameras, animators, particles,
// UI) creatable from the game's templates, which a static library cannot do by itself.
#include "engine/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "physics/Physics.h"

namespace {

[[maybe_unused]] const bool kPlatformComponentsRegistered = [] {
    physics::RegisterComponents();
    engine::RegisterRenderingComponents();
    engine::ui::RegisterUiComponents();
    return true;
}();

}  // namespace
