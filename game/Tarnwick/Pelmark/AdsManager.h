// The game's advertisement manager: a singleton kept across scene loads that starts the
// mediation SDK, reports readiness to the loader, shows rewarded videos and interstitials for
// an owner with a completion, keeps the interstitial cool-down and raises lifecycle events.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Tarnwick/Pelmark/AdInfo.h"
#include "Tarnwick/Pelmark/MediationComp.h"
#include "Tarnwick/Pelmark/MediationCustomSettings.h"
#include "Tarnwick/Pelmark/TermsAndATT.h"
#include "engine/Engine.h"
#include "sdk/Sdk.h"

namespace Pelmark {

class AdsManager : public engine::Component {
public:
    // Editor fields.
    bool bInitializeOnStart = true;
    MediationCustomSettings CustomSettings;
    int CooldownBetweenInterstitials = 30;  // game seconds; below 1 the cool-down never restarts
    bool bUseTermsAndATT = false;
    double ReadyWaitTimeoutSeconds = 10;  // real time the loader waits for readiness at most
    engine::Handle<TermsAndATT> Terms;

    bool bCanShowBanner = true;
    bool bIntersOn = true;
    bool bHasInternet = true;
    MediationComp* Mediation = nullptr;
    std::optional<AdInfo> CurrentAdInfo;
    double LastInterShown = 0;
    engine::Handle<engine::SceneObject> AdsInstigatorObj;
    std::function<void(bool)> CallbackPending;
    bool bReady = false;

    sdk::Signal<> OnAdsManagerInitialized;
    sdk::Signal<> OnNewRewardedLoaded;
    sdk::Signal<sdk::AdRecord, sdk::AdError, AdInfo> OnAdDisplayError;
    sdk::Signal<AdInfo> OnAdShown;
    sdk::Signal<AdInfo> OnAdAvailable;
    sdk::Signal<AdInfo> OnAdStarted;

    // The connectivity check used when a rewarded video is missing (none: no check).
    void Construct(sdk::ConnectivityCheck* connectivity);
    // Takes the switches, key, ids and time limits from the SDK settings file.
    void ApplySettings(const sdk::Settings& settings);

    void VisitFields(engine::FieldReader& f) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void InitMediation();

    // Static face.
    static bool Exist();
    static AdsManager* Instance();
    static bool Ready();
    static bool IsReady() { return Ready(); }
    // Waits until Ready() or until the readiness bound has passed on real time.
    static engine::Routine WaitUntilReady();
    static double ReadyWaitTimeout();
    static double CooldownLeft();
    static EResultCode ShowRewarded(engine::Handle<engine::SceneObject> ObjectRef, std::function<void(bool)> OnFinishAds,
                                    const std::string& Placement = "none");
    static EResultCode ShowInter(const std::string& Placement = "none");
    static EResultCode ShowInter(engine::Handle<engine::SceneObject> ObjectRef, std::function<void(bool)> OnAdDismissed,
                                 const std::string& Placement = "none");
    static EResultCode ShowInterForced(engine::Handle<engine::SceneObject> ObjectRef,
                                       std::function<void(bool)> OnAdDismissed, const std::string& Placement = "none");
    static bool HasLoadedAd(EAdType type);
    static void ToggleBanner(bool show, sdk::BannerPosition position = sdk::BannerPosition::BottomCenter);
    static void CancelAllAds(bool bDisableInters, bool bDisableBanners);
    static void AddMediaSource(const std::string& source);
    static bool IsGDPR();
    static void ShowCMPFlow();

    // The attribution source as it may appear in a keyword: [A-Za-z0-9_.-], at most 64 characters.
    static std::string SanitizeMediaSource(const std::string& source);
    static constexpr double kDefaultReadyWaitSeconds = 10;

private:
    void InitMediationInternal();
    bool CooldownElapsed() const;
    void RestartCooldown();
    void Remember(engine::Handle<engine::SceneObject> owner, std::function<void(bool)> callback);
    void ShowAdInner(EAdType type, const std::string& placement);
    void Mediation_OnFinishAds(bool watched);
    void Mediation_OnInterDismissed();
    void Mediation_OnError(const sdk::AdRecord& ad, const sdk::AdError& error, EAdType type);
    void ProccessRewardError(bool retryAllowed);
    void ProccessInterError(bool retryAllowed);
    void OnBannerLoaded(const sdk::AdRecord* ad);
    void Ping();
    void OnPingComplete(bool online);
    bool Showing() const { return CurrentAdInfo.has_value(); }

    sdk::ConnectivityCheck* connectivity_ = nullptr;
    bool constructed_ = false;
    bool initStarted_ = false;
    bool displayRetried_ = false;  // one re-show per request
    sdk::Signal<>::Id termsSubscription_ = 0;
};

}  // namespace Pelmark
