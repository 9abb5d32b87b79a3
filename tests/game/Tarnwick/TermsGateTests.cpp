/*
 * Checks that accepting the terms holds back the start of the ads, and that the consent-settings
 * button follows the consent region. The gate tests attach the terms component before the first
 * frame, step the scene, and compare readiness, panel visibility, stored acceptance and the
 * consent handed to the SDK. The button tests count consent flows through the log lines that
 * failing flows leave.
 */
#include <gtest/gtest.h>

#include "Tarnwick/Fenwhistle/UIUMPSettingsButton.h"
#include "Tarnwick/Pelmark/TermsAndATT.h"
#include "engine/ui/Ui.h"
#include "game/Tarnwick/AdsWorld.h"

namespace {

using Pelmark::AdsManager;
using Terms = adstest::AdsWorld;

// Places the manager with the gate on; `panel` adds a hidden terms panel to the scene.
Pelmark::UITermsPanel* PlaceWithGate(adstest::AdsWorld& w, bool panel) {
    Pelmark::UITermsPanel* p = nullptr;
    if (panel) {
        auto& canvas = engine::CreateObject("Canvas");
        auto& panelObject = engine::CreateObject("TermsPanel", &canvas.transform());
        p = &panelObject.AddComponent<Pelmark::UITermsPanel>();
        p->PrivacyLink = "https://example.com/privacy";
        p->TermsLink = "https://example.com/terms";
        // Starts hidden, so that a visible panel later on can be credited to the gate.
        panelObject.SetActive(false);
    }
    // No frames run yet: the manager would otherwise get ready before the gate is attached below.
    w.Place(adstest::TestSettings(), false);
    auto& terms = w.object->AddComponent<Pelmark::TermsAndATT>();
    w.ads->bUseTermsAndATT = true;
    w.ads->Terms = engine::Handle<Pelmark::TermsAndATT>(&terms);
    return p;
}

TEST_F(Terms, TheAdsWaitForTheTermsToBeAccepted) {
    Pelmark::UITermsPanel* panel = PlaceWithGate(*this, true);
    // Two frames more than Place needs to get ready without a gate, so being unready here is the
    // gate's doing.
    Frames(5);
    EXPECT_FALSE(AdsManager::Ready());
    EXPECT_TRUE(panel->visible());
    EXPECT_FALSE(sim.userConsent());
    panel->OnPrivacyClick();
    EXPECT_EQ(rt.app().openedUrls(), (std::vector<std::string>{"https://example.com/privacy"}));
    panel->OnTermsClick();
    EXPECT_EQ(rt.app().openedUrls().back(), "https://example.com/terms");
    EXPECT_TRUE(panel->visible()) << "reading the terms accepts nothing";
    panel->OnAcceptClick();
    EXPECT_FALSE(panel->visible());
    // This stored value is what lets the next launch pass without showing the panel.
    EXPECT_EQ(rt.preferences().GetInt("UserAcceptTerms"), 1);
    EXPECT_TRUE(sim.userConsent());
    Frames(2);
    EXPECT_TRUE(AdsManager::Ready());
}

TEST_F(Terms, AnEarlierAcceptancePassesAtOnceAndGivesTheConsentAgain) {
    // Set before the manager is placed, as it would be by an earlier launch.
    rt.preferences().SetInt("UserAcceptTerms", 1);
    Pelmark::UITermsPanel* panel = PlaceWithGate(*this, true);
    Frames(2);
    EXPECT_TRUE(AdsManager::Ready());
    EXPECT_FALSE(panel->visible());
    EXPECT_TRUE(sim.userConsent()) << "the SDK does not remember consent between launches";
}

TEST_F(Terms, WithoutAPanelTheGateSaysSoAndTheAdsStayOff) {
    engine::LogCapture capture;
    PlaceWithGate(*this, false);
    Frames(5);
    EXPECT_TRUE(capture.Contains("Pelmark: Unable to find proper canvas for Terms panel!"));
    EXPECT_FALSE(AdsManager::Ready());
}

// The consent-settings button, enabled several times before one click.
struct ConsentButton : adstest::AdsWorld {
    int Flows(const engine::LogCapture& log) {
        int n = 0;
        for (const auto& e : log.entries()) n += e.text.find("The consent flow failed") != std::string::npos;
        return n;
    }
    Fenwhistle::UIUMPSettingsButton& Button() {
        auto& object = engine::CreateObject("ConsentButton");
        object.AddComponent<engine::ui::Canvas>();
        object.AddComponent<engine::ui::Button>();
        auto& button = object.AddComponent<Fenwhistle::UIUMPSettingsButton>();
        // If each enabling added a click handler that disabling did not remove, a single click
        // would start several flows.
        for (int i = 0; i < 3; ++i) {
            object.SetActive(false);
            object.SetActive(true);
        }
        return button;
    }
};

TEST_F(ConsentButton, InsideTheRegionOneClickOpensTheFlowOnce) {
    sim.simulation().inConsentRegion = true;
    // Makes the flow fail, since the failure message is what Flows counts.
    sim.simulation().consentFlowError = sdk::AdError{sdk::ErrorCode::Unspecified, "dismissed"};
    Place();
    auto& button = Button();
    ASSERT_TRUE(button.object().activeInHierarchy());
    engine::LogCapture log;
    ASSERT_TRUE(button.m_button.get()->Click());
    Frames(2);
    EXPECT_EQ(Flows(log), 1);
}

TEST_F(ConsentButton, OutsideTheRegionItHidesItself) {
    Place();
    // The button's object was switched on last by Button, so being inactive means that it turned
    // itself off again.
    EXPECT_FALSE(Button().object().activeSelf());
}

}  // namespace
