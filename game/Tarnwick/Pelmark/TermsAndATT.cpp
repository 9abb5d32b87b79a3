/*
 * Raises the accepted event either at once, from the stored answer, or later, when the panel's
 * button calls Accept. Listeners have to subscribe before BeginPlay, because a stored acceptance
 * raises the event inside that call.
 */
#include "Tarnwick/Pelmark/TermsAndATT.h"

namespace Pelmark {

void TermsAndATT::BeginPlay() {
    auto& prefs = engine::Runtime::Current().preferences();
    if (prefs.GetInt(kAcceptedKey) == 1) {
        EventOnTermsAccepted();
        return;
    }
    UITermsPanel* panel = Panel.get();
    if (!panel) panel = object().scene().FindFirst<UITermsPanel>(true);
    if (!panel) {
        engine::Log::Error("Pelmark: Unable to find proper canvas for Terms panel!");
        return;
    }
    Panel = engine::Handle<UITermsPanel>(panel);
    // Held through a handle because the panel can outlive this component.
    panel->onAccepted = [self = engine::Handle<TermsAndATT>(this)] {
        if (TermsAndATT* t = self.get()) t->Accept();
    };
    panel->Show();
}

void TermsAndATT::Accept() {
    engine::Runtime::Current().preferences().SetInt(kAcceptedKey, 1);
    if (UITermsPanel* panel = Panel.get()) panel->Hide();
    EventOnTermsAccepted();
}

}  // namespace Pelmark
