/*
 * Drives the mediation SDK from start-up to shown ads and turns its events into the callbacks the
 * owner assigns. Construct has to run before Init, which hooks the initialised event; that event
 * sets up the enabled formats and starts their first loads. From then on a rewarded video or
 * interstitial goes round a loop of load, show, hidden or failed, and load again. rewardedPlaying_
 * and interPlaying_ mark a show in progress, while finishPending_ marks a rewarded request that
 * still owes its owner an answer.
 */
#include "Tarnwick/Pelmark/MediationComp.h"

#include <algorithm>

namespace Pelmark {

void MediationComp::Construct(sdk::Mediation& mediation, sdk::DeviceInfo device, IAdsAnalytics* analytics) {
    sdk_ = &mediation;
    device_ = device;
    analytics_ = analytics;
}

// Needs sdk_ to be set, since the SDK's lifetime is handed over with each hook. The callbacks
// capture this, so OnDestroy has to clear the list before the component is gone.
template <class Signal, class Fn>
void MediationComp::Hook(Signal& signal, Fn fn) {
    hooks_.Add(signal, sdk_->lifetime(), std::move(fn));
}

void MediationComp::OnDestroy() { hooks_.Clear(); }

void MediationComp::Init(const MediationCustomSettings& settings) {
    Settings = settings;
    bShowDebug = settings.bShowDebug;
    if (settings.SDKKey.empty()) {
        engine::Log::Error("[Tarnwick] Cant init SDK with a null SDK key!");
        return;
    }
    if (!sdk_) {
        engine::Log::Error("[Tarnwick] The mediation SDK is not connected; ads stay off");
        return;
    }
    // Hooked before Initialize, so an answer given during that call is not missed.
    Hook(sdk_->onInitialized, [this] { OnMediationInitialized(); });
    sdk_->SetKey(settings.SDKKey);
    sdk_->Initialize(bShowDebug);
    std::string version = engine::Runtime::Current().app().version;
    // Drops the dots, so "1.4.2" is sent as "142". Both keywords are recorded without a push and
    // then go to the SDK together in one list.
    std::erase(version, '.');
    TryAddKeyword("tier", Tier(device_), false);
    TryAddKeyword("app_version", version, false);
    PushKeywords();
}

// Anything not handheld is "upper" without further checks. A handheld has to reach all five
// limits: 6000 MB of memory, 3000 MB of graphics memory, 8 processors and a 2400 by 1080 screen
// give "upper", but the same device with 5000 MB of memory gives "lower".
std::string MediationComp::Tier(const sdk::DeviceInfo& d) {
    if (!d.handheld) return "upper";
    const bool strong = d.systemMemoryMb >= 5001 && d.graphicsMemoryMb >= 2001 && d.processorCount >= 8 &&
                        d.screenHeight >= 1920 && d.screenWidth >= 1080;
    return strong ? "upper" : "lower";
}

bool MediationComp::TryAddKeyword(const std::string& key, const std::string& value, bool push) {
    auto it = std::find_if(Keywords.begin(), Keywords.end(), [&](const auto& kv) { return kv.first == key; });
    // An unchanged value returns before the push, so nothing is sent even when push is true.
    if (it != Keywords.end() && it->second == value) return false;
    if (it != Keywords.end()) it->second = value;
    else Keywords.emplace_back(key, value);
    engine::Log::Debug("Keyword recorded: " + key + ":" + value);
    if (push) PushKeywords();
    return true;
}

// Sends the whole list each time, as entries such as "tier:upper". Keywords added before Construct
// stay in the list and go out with the push in Init.
void MediationComp::PushKeywords() {
    if (!sdk_) return;
    std::vector<std::string> list;
    list.reserve(Keywords.size());
    for (const auto& [key, value] : Keywords) list.push_back(key + ":" + value);
    sdk_->SetTargetingKeywords(std::move(list));
}

void MediationComp::OnMediationInitialized() {
    // A repeated event would hook every format again and double its callbacks.
    if (bInitialized) return;
    if (Settings.bShowMediationDebugger) sdk_->ShowDebugger();
    if (Settings.bUseBanners) SetUpBanner();
    if (Settings.bUseRewardeds) SetUpRewarded();
    if (Settings.bUseInters) SetUpInterstitial();
    engine::Log::Info("[Tarnwick] Mediation SDK initialised");
    IAdsAnalytics* analytics = analytics_ ? analytics_ : IAdsAnalytics::Placed();
    if (analytics && analytics->UsesAutoInit()) analytics->Init();
    else engine::Log::Error("[Tarnwick] Error in initializing Analytics! It doesn't exist on Scene!");
    // Set last, so IsReady answers false and no show can begin while the formats are still being
    // set up.
    bInitialized = true;
}

void MediationComp::SetUpRewarded() {
    auto& e = sdk_->events(sdk::AdFormat::Rewarded);
    Hook(e.loaded, [this](const std::string&, const sdk::AdRecord&) {
        if (onAdLoadedEvent) onAdLoadedEvent(true);
    });
    Hook(e.loadFailed, [this](const std::string&, const sdk::AdError&) { StartRoutine(RetryLoad(EAdType::REWARDED)); });
    Hook(e.displayed, [this](const sdk::AdRecord& ad) {
        if (rewardedPlaying_) ShowedInfo = ad;
    });
    // One finish per video, whatever order the SDK reports reward and hide in.
    Hook(e.rewardReceived, [this](const sdk::AdRecord&) {
        if (finishPending_) Finish(true);
    });
    Hook(e.hidden, [this](const sdk::AdRecord&) {
        rewardedPlaying_ = false;
        if (finishPending_) Finish(false);
        ShowedInfo.reset();
        LoadRewarded();
    });
    Hook(e.displayFailed, [this](const sdk::AdRecord& ad, const sdk::AdError& error) {
        // Cleared before the error callback because the owner may call ShowRewarded from inside
        // it. That sets the flag again, and the load below is then skipped. finishPending_ stays
        // set here: the request is still open until a new show ends or CancelRewarded closes it.
        rewardedPlaying_ = false;
        if (onErrorEvent) onErrorEvent(ad, error, EAdType::REWARDED);
        if (!rewardedPlaying_) LoadRewarded();  // not shown again meanwhile
    });
    LoadRewarded();
}

void MediationComp::SetUpInterstitial() {
    auto& e = sdk_->events(sdk::AdFormat::Interstitial);
    Hook(e.loaded, [this](const std::string&, const sdk::AdRecord&) {
        if (onAdLoadedEvent) onAdLoadedEvent(false);
    });
    Hook(e.loadFailed, [this](const std::string&, const sdk::AdError&) { StartRoutine(RetryLoad(EAdType::INTER)); });
    Hook(e.hidden, [this](const sdk::AdRecord&) {
        interPlaying_ = false;
        if (onInterDismissedEvent) onInterDismissedEvent();
        LoadInterstitial();
    });
    Hook(e.displayFailed, [this](const sdk::AdRecord& ad, const sdk::AdError& error) {
        interPlaying_ = false;
        if (onErrorEvent) onErrorEvent(ad, error, EAdType::INTER);
        if (!interPlaying_) LoadInterstitial();
    });
    LoadInterstitial();
}

void MediationComp::SetUpBanner() {
    // An id that is already set wins over the one in the settings.
    if (BannerID.empty()) BannerID = Settings.BannerID;
    if (BannerID.empty()) {
        engine::Log::Error("[Tarnwick] Banner ID in Settings is Empty!");
        return;
    }
    auto& e = sdk_->events(sdk::AdFormat::Banner);
    Hook(e.loaded, [this](const std::string& unit, const sdk::AdRecord& ad) {
        if (onBannerLoadedEvent) onBannerLoadedEvent(unit, &ad, nullptr);
    });
    Hook(e.loadFailed, [this](const std::string& unit, const sdk::AdError& error) {
        if (onBannerLoadedEvent) onBannerLoadedEvent(unit, nullptr, &error);
    });
    Hook(e.revenuePaid, [this](const sdk::AdRecord& ad) {
        if (onBannerRevenueEvent) onBannerRevenueEvent(ad.unitId, ad);
    });
    sdk_->CreateBanner(BannerID, sdk::BannerPosition::BottomCenter);
    sdk_->SetBannerBackground(BannerID, Settings.BannerBackground);
    if (OnBannerInitialized) OnBannerInitialized();
}

// An empty id is reported once and not loaded: every try would fail and be retried for ever.
void MediationComp::LoadRewarded() {
    // The id is copied from the settings on the first load only, so later changes to Settings do
    // not reach it.
    if (isFirstLoad_rew) {
        isFirstLoad_rew = false;
        RewardedID = Settings.RewardedID;
        if (RewardedID.empty()) engine::Log::Error("[Tarnwick] Rewarded ID in Settings is Empty!");
    }
    if (!RewardedID.empty()) sdk_->Load(sdk::AdFormat::Rewarded, RewardedID);
}

void MediationComp::LoadInterstitial() {
    if (isFirstLoad_inter) {
        isFirstLoad_inter = false;
        InterstitialID = Settings.InterstitialID;
        if (InterstitialID.empty()) engine::Log::Error("[Tarnwick] Interstitial ID in Settings is Empty!");
    }
    if (!InterstitialID.empty()) sdk_->Load(sdk::AdFormat::Interstitial, InterstitialID);
}

// Real time: the game mostly asks for ads while it is paused.
engine::Routine MediationComp::RetryLoad(EAdType type) {
    // Makes one new attempt per failed load. If that fails too, loadFailed starts the next wait,
    // so tries go on every few seconds until one succeeds.
    co_await engine::WaitRealSeconds(kLoadRetrySeconds);
    if (type == EAdType::REWARDED) LoadRewarded();
    else LoadInterstitial();
}

// False until the set-up has finished, and always false for banners, which are shown through
// ShowBanner without this check.
bool MediationComp::IsReady(EAdType type) const {
    if (!sdk_ || !bInitialized) return false;
    switch (type) {
        case EAdType::REWARDED: return sdk_->IsReady(sdk::AdFormat::Rewarded, RewardedID);
        case EAdType::INTER: return sdk_->IsReady(sdk::AdFormat::Interstitial, InterstitialID);
        case EAdType::BANNER: return false;
    }
    return false;
}

void MediationComp::ShowInterstitial() {
    if (!IsReady(EAdType::INTER)) return;
    interPlaying_ = true;
    sdk_->Show(sdk::AdFormat::Interstitial, InterstitialID);
}

void MediationComp::ShowRewarded() {
    if (!IsReady(EAdType::REWARDED)) return;
    // Both flags are set before Show, so an event raised inside that call already finds them
    // right. When no video is ready the method returns earlier, leaves the flags alone and reports
    // no finish.
    rewardedPlaying_ = true;
    finishPending_ = true;
    sdk_->Show(sdk::AdFormat::Rewarded, RewardedID);
}

// Reports the open request as not watched. A reward or hide that arrives later finds
// finishPending_ false and adds no second finish.
void MediationComp::CancelRewarded() {
    ShowedInfo.reset();
    if (finishPending_) Finish(false);
}

void MediationComp::Finish(bool watched) {
    // Cleared before the callback, which may ask for another video; clearing it afterwards would
    // wipe out the new request.
    finishPending_ = false;
    ShowedInfo.reset();
    if (onFinishAdsEvent) onFinishAdsEvent(watched);
}

void MediationComp::ShowBanner(sdk::BannerPosition position) {
    if (!sdk_ || BannerID.empty()) return;
    sdk_->SetBannerPosition(BannerID, position);
    sdk_->ShowBanner(BannerID);
}

void MediationComp::HideBanner() {
    if (sdk_ && !BannerID.empty()) sdk_->HideBanner(BannerID);
}

bool MediationComp::InConsentRegion() const { return sdk_ && sdk_->InConsentRegion(); }

void MediationComp::ShowConsentFlow() {
    if (!sdk_) return;
    // The callback captures nothing, so it can still run after this component is destroyed.
    sdk_->ShowConsentFlow([](std::optional<sdk::AdError> error) {
        if (error)
            engine::Log::Error("[Tarnwick] The consent flow failed with code " + std::to_string(error->code) + " (" +
                               sdk::ErrorCodeName(error->code) + ")");
    });
}

void MediationComp::SetUserConsent(bool consent) {
    // Without an SDK the choice is dropped, not kept for later.
    if (sdk_) sdk_->SetUserConsent(consent);
}

}  // namespace Pelmark
