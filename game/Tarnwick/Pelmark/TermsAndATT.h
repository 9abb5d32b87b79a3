// The optional terms gate before the ads start: passes at once once the player has accepted
// ("UserAcceptTerms" = 1), otherwise shows the terms panel and waits for the accept button.
#pragma once

#include "Tarnwick/Pelmark/UITermsPanel.h"
#include "engine/Engine.h"
#include "sdk/Signal.h"

namespace Pelmark {

class TermsAndATT : public engine::Component {
public:
    static constexpr const char* kAcceptedKey = "UserAcceptTerms";

    engine::Handle<UITermsPanel> Panel;  // editor; else the first panel in the scene
    sdk::Signal<> EventOnTermsAccepted;

    void VisitFields(engine::FieldReader& f) override { f("Panel", Panel); }

    void BeginPlay();
    void Accept();
};

}  // namespace Pelmark
