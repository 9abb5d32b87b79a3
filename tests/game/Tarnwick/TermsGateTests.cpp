#include <gtest/gtest.h>

#include "Tarnwick/Pelmark/TermsAndATT.h"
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
        panelObject.SetActive(false);
    }
    w.Place(adstest::TestSettings(), false);
    auto& terms = w.object->AddComponent<Pelmark::TermsAndATT>();
    w.ads->bUseTermsAndATT = true;
    w.ads->Terms = engine::Handle<Pelmark::TermsAndATT>(&terms);
    return p;
}

TEST_F(Terms, TheAdsWaitForTheTermsToBeAccepted) {
    Pelmark::UITermsPanel* panel = PlaceWithGate(*this, true);
    Frames(5);
    EXPECT_FALSE(AdsManager::Ready());
    EXPECT_TRUE(panel->visible());
    EXPECT_FALSE(sim.userConsent());
    panel->OnPrivacyClick();
    EXPECT_EQ(rt.app().openedUrls(), (std::vector<std::string>{"https://example.com/privacy"}));
    panel->OnAcceptClick();
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(rt.preferences().GetInt("UserAcceptTerms"), 1);
    EXPECT_TRUE(sim.userConsent());
    Frames(2);
    EXPECT_TRUE(AdsManager::Ready());
}

TEST_F(Terms, AnEarlierAcceptancePassesAtOnceAndGivesTheConsentAgain) {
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

}  // namespace
