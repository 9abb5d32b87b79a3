// Template names of the presentation components (UI, animation, particles, floating numbers).
// Registered on request: self-registration does not survive linking from a static library.
#include "engine/Animator.h"
#include "engine/FloatingNumbers.h"
#include "engine/Particles.h"
#include "engine/Resources.h"
#include "engine/ui/Ui.h"

namespace engine::ui {

void RegisterUiComponents() {
    static const bool registered = [] {
        ComponentRegistry::Register<Canvas>("Canvas");
        ComponentRegistry::Register<RectTransform>("RectTransform");
        ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
        ComponentRegistry::Register<Image>("Image");
        ComponentRegistry::Register<Label>("Label");
        ComponentRegistry::Register<Button>("Button");
        ComponentRegistry::Register<InputField>("InputField");
        ComponentRegistry::Register<ScrollView>("ScrollView");
        ComponentRegistry::Register<HorizontalLayout>("HorizontalLayout");
        ComponentRegistry::Register<VerticalLayout>("VerticalLayout");
        ComponentRegistry::Register<GridLayout>("GridLayout");
        ComponentRegistry::Register<Animator>("Animator");
        ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
        ComponentRegistry::Register<FloatingNumber>("FloatingNumber");
        return true;
    }();
    (void)registered;
}

}  // namespace engine::ui
