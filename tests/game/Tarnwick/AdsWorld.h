// A loader scene with the advertisement manager on the simulated mediation SDK: ads load at
// once and play for one second; frames advance by 1/8 s so game time stays exact.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarnwick/Pelmark/AdsManager.h"
#include "engine/Engine.h"
#include "sdk/Sdk.h"

namespace adstest {

inline constexpr float kDt = 0.125f;
inline constexpr const char* kKey = "SDK-KEY-7f3a9c";

inline sdk::MediationSimulation QuickSimulation() {
    sdk::MediationSimulation s;
    s.initDelaySeconds = 0;
    for (sdk::FormatSimulation* f : {&s.rewarded, &s.interstitial, &s.banner}) {
        f->loadLatencyMinMs = f->loadLatencyMaxMs = 0;
        f->durationSeconds = 1;
    }
    return s;
}

inline Pelmark::MediationCustomSettings TestSettings() {
    Pelmark::MediationCustomSettings m;
    m.SDKKey = sdk::Secret(kKey);
    m.RewardedID = "rv-unit";
    m.InterstitialID = "it-unit";
    m.BannerID = "bn-unit";
    return m;
}

// The manager on `sim` with the test settings, placed into a scene already running (the game
// scene's tests): ready once a few frames have run.
inline Pelmark::AdsManager& PlaceManager(sdk::Mediation& sim, const sdk::DeviceInfo& device,
                                         sdk::ConnectivityCheck& connectivity) {
    engine::SceneObject& manager = engine::CreateObject("AdsManager");
    manager.AddComponent<Pelmark::MediationComp>().Construct(sim, device, nullptr);
    auto& ads = manager.AddComponent<Pelmark::AdsManager>();
    ads.Construct(&connectivity);
    ads.CustomSettings = TestSettings();
    return ads;
}

struct AdsWorld : ::testing::Test {
    engine::Runtime rt;
    sdk::Mediation sim{rt, QuickSimulation()};
    sdk::ConnectivityCheck connectivity{rt.mainThread()};
    engine::SceneObject* object = nullptr;
    Pelmark::MediationComp* mediation = nullptr;
    Pelmark::AdsManager* ads = nullptr;
    engine::SceneObject* owner = nullptr;
    std::vector<std::string> events;  // the manager's lifecycle events, as text
    sdk::DeviceInfo device;           // a desktop: not handheld

    // Places the manager; `start` runs frames until it is ready with both formats loaded.
    void Place(Pelmark::MediationCustomSettings settings = TestSettings(), bool start = true) {
        object = &engine::CreateObject("AdsManager");
        mediation = &object->AddComponent<Pelmark::MediationComp>();
        ads = &object->AddComponent<Pelmark::AdsManager>();
        mediation->Construct(sim, device, nullptr);
        ads->Construct(&connectivity);
        ads->CustomSettings = std::move(settings);
        Record();
        owner = &engine::CreateObject("Owner");
        if (start) {
            Frames(3);
            ASSERT_TRUE(Pelmark::AdsManager::Ready());
        }
    }
    void Record() {
        auto text = [](const Pelmark::AdInfo& i) {
            const char* type = i.AdType == Pelmark::EAdType::REWARDED ? "rewarded"
                               : i.AdType == Pelmark::EAdType::INTER  ? "inter"
                                                                      : "banner";
            return std::string(type) + " " + i.Placement + " " + i.Availability + (i.HasInternet ? "" : " offline");
        };
        ads->OnAdAvailable.Subscribe([this, text](const Pelmark::AdInfo& i) { events.push_back("available " + text(i)); });
        ads->OnAdStarted.Subscribe([this, text](const Pelmark::AdInfo& i) { events.push_back("started " + text(i)); });
        ads->OnAdShown.Subscribe([this, text](const Pelmark::AdInfo& i) { events.push_back("shown " + text(i)); });
        ads->OnAdDisplayError.Subscribe(
            [this, text](const sdk::AdRecord&, const sdk::AdError& e, const Pelmark::AdInfo& i) {
                events.push_back("error " + std::to_string(e.code) + " " + text(i));
            });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(kDt);
    }
    void Seconds(double s) { Frames(static_cast<int>(s / kDt + 0.5)); }
    bool RewardedReady() const { return sim.IsReady(sdk::AdFormat::Rewarded, "rv-unit"); }
    bool InterReady() const { return sim.IsReady(sdk::AdFormat::Interstitial, "it-unit"); }
};

}  // namespace adstest
