// The terms panel: accept, privacy and terms buttons; accepting lets the ads start, the other two
// open their pages.
// Its object stands for the panel on its canvas: shown when active.
#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"

namespace Pelmark {

class UITermsPanel : public engine::Component {
public:
    std::string PrivacyLink;
    std::string TermsLink;

    void VisitFields(engine::FieldReader& f) override { f("PrivacyLink", PrivacyLink)("TermsLink", TermsLink); }

    void Show() { object().SetActive(true); }
    bool visible() const { return object().activeInHierarchy(); }

    virtual void OnAcceptClick() {
        if (onAccepted) onAccepted();
    }
    virtual void OnPrivacyClick() {
        if (!PrivacyLink.empty()) engine::Runtime::Current().app().OpenUrl(PrivacyLink);
    }
    virtual void Hide() { object().SetActive(false); }
    // The terms button.
    void OnTermsClick() {
        if (!TermsLink.empty()) engine::Runtime::Current().app().OpenUrl(TermsLink);
    }

    std::function<void()> onAccepted;  // set by the terms gate
};

}  // namespace Pelmark
