// The only code that talks to the mediation SDK: starts it, sets targeting keywords, loads and
// shows each format, retries failed loads and reports one finish per rewarded video shown.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Tarnwick/Pelmark/AdInfo.h"
#include "Tarnwick/Pelmark/IAdsAnalytics.h"
#include "Tarnwick/Pelmark/MediationCustomSettings.h"
#include "engine/Engine.h"
#include "sdk/Sdk.h"

namespace Pelmark {

class MediationComp : public engine::Component {
public:
    // `analytics` may be null: the ones placed in the scene, if any, are started.
    void Construct(sdk::Mediation& mediation, sdk::DeviceInfo device, IAdsAnalytics* analytics);

    void Init(const MediationCustomSettings& settings);
    bool IsReady(EAdType type) const;
    void ShowInterstitial();
    void ShowRewarded();
    // Ends the rewarded video being asked for as a closed one.
    void CancelRewarded();
    void ShowBanner(sdk::BannerPosition position);
    void HideBanner();
    bool InConsentRegion() const;
    void ShowConsentFlow();
    void SetUserConsent(bool consent);

    // Adds or replaces a keyword; false when the value was already the same.
    bool TryAddKeyword(const std::string& key, const std::string& value, bool push);
    void PushKeywords();
    static std::string Tier(const sdk::DeviceInfo& device);

    void OnDestroy() override;

    std::optional<sdk::AdRecord> ShowedInfo;
    MediationCustomSettings Settings;
    std::string RewardedID, BannerID, InterstitialID;
    bool bInitialized = false;
    bool bShowDebug = false;
    std::vector<std::pair<std::string, std::string>> Keywords;  // in the order first added

    std::function<void(bool)> onFinishAdsEvent;
    std::function<void(const sdk::AdRecord&, const sdk::AdError&, EAdType)> onErrorEvent;
    std::function<void()> onInterDismissedEvent;
    std::function<void()> OnBannerInitialized;
    std::function<void(bool)> onAdLoadedEvent;  // true for a rewarded video
    // Unit id, then the ad when it loaded or the error when it did not.
    std::function<void(const std::string&, const sdk::AdRecord*, const sdk::AdError*)> onBannerLoadedEvent;
    std::function<void(const std::string&, const sdk::AdRecord&)> onBannerRevenueEvent;
    bool isFirstLoad_inter = true, isFirstLoad_rew = true;

    static constexpr float kLoadRetrySeconds = 3;

private:
    void OnMediationInitialized();
    void SetUpRewarded();
    void SetUpInterstitial();
    void SetUpBanner();
    void LoadRewarded();
    void LoadInterstitial();
    void Finish(bool watched);
    engine::Routine RetryLoad(EAdType type);
    template <class Signal, class Fn>
    void Hook(Signal& signal, Fn fn);

    sdk::Mediation* sdk_ = nullptr;
    sdk::DeviceInfo device_;
    IAdsAnalytics* analytics_ = nullptr;
    bool rewardedPlaying_ = false, interPlaying_ = false;
    bool finishPending_ = false;  // a rewarded video was asked for and its finish not yet reported
    sdk::Hooks hooks_;
};

}  // namespace Pelmark
