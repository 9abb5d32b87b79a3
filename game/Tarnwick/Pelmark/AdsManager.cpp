/*
 * Shows ads through one mediation component on behalf of static calls. OnCreate claims the
 * singleton, and InitMediation, directly or after the terms gate, leads to InitMediationInternal,
 * which wires the mediation's callbacks and starts it. A show call stores the owner, the callback
 * and the ad's record before handing over to the mediation. The Mediation_ handlers take the
 * outcome, and the finishing ones release that stored request before they call the owner back.
 */
#include "Tarnwick/Pelmark/AdsManager.h"

#include <utility>

namespace Pelmark {
namespace {

// A handle rather than a raw pointer, so a destroyed manager reads as null in the static calls.
// The local static is built on first use, whatever the order of static initialisation.
engine::Handle<AdsManager>& Singleton() {
    static engine::Handle<AdsManager> instance;
    return instance;
}

void LogMissing() { engine::Log::Error("[Tarnwick] Ads Manager doesn't exist!"); }

}  // namespace

void AdsManager::Construct(sdk::ConnectivityCheck* connectivity) {
    connectivity_ = connectivity;
    // Kept apart from the pointer because connectivity may be null: the manager then still counts
    // as connected and only Ping does nothing.
    constructed_ = true;
}

// Call this before InitMediation: the mediation settings and the terms switch are read once,
// during set-up.
void AdsManager::ApplySettings(const sdk::Settings& settings) {
    CustomSettings = MediationCustomSettings::FromSettings(settings.mediation);
    bInitializeOnStart = settings.ads.initializeOnStart;
    CooldownBetweenInterstitials = settings.ads.cooldownBetweenInterstitialsSeconds;
    bUseTermsAndATT = settings.ads.useTermsGate;
    ReadyWaitTimeoutSeconds = settings.ads.readyWaitTimeoutSeconds;
}

void AdsManager::VisitFields(engine::FieldReader& f) {
    f("bInitializeOnStart", bInitializeOnStart)("CustomSettings", CustomSettings)(
        "CooldownBetweenInterstitials", CooldownBetweenInterstitials)("bUseTermsAndATT", bUseTermsAndATT)(
        "ReadyWaitTimeoutSeconds", ReadyWaitTimeoutSeconds)("Terms", Terms);
}

void AdsManager::OnCreate() {
    // The newcomer gives way: it destroys its own object and leaves the first manager registered.
    if (Exist() && Singleton().get() != this) {
        engine::Log::Error("[Tarnwick] Two AdsManagers at the same time!");
        engine::Destroy(object());
        return;
    }
    Singleton() = engine::Handle<AdsManager>(this);
    object().SetPersistent(true);
    Mediation = GetComponent<MediationComp>();
}

// Set-up waits for the first frame so that the composition root has connected the manager.
void AdsManager::OnStart() {
    // The identity check keeps a rejected duplicate from starting the mediation.
    if (Singleton().get() == this && bInitializeOnStart) InitMediation();
}

void AdsManager::OnDestroy() {
    // Only the registered manager empties the slot, so a duplicate's end leaves the first one in
    // place.
    if (Singleton().RawUnchecked() == this) Singleton() = {};
    // The subscribed lambda holds a bare this, so it must not outlive the manager.
    if (auto* terms = Terms.get(); terms && termsSubscription_) terms->EventOnTermsAccepted.Unsubscribe(termsSubscription_);
}

void AdsManager::InitMediation() {
    if (initStarted_) return;
    // A bare manager (made by Instance() with nothing connected) must not start a half-built SDK.
    if (!constructed_ || !Mediation) {
        engine::Log::Error("[Tarnwick] AdsManager has no mediation set up; ads stay off");
        return;
    }
    // Set only after the check above, so an attempt made too early can be repeated once the
    // manager is connected.
    initStarted_ = true;
    if (bUseTermsAndATT) {
        if (TermsAndATT* terms = Terms.get()) {
            termsSubscription_ = terms->EventOnTermsAccepted.Subscribe([this] {
                // Given on every launch, before the SDK starts.
                Mediation->SetUserConsent(true);
                InitMediationInternal();
            });
            // Called after subscribing, so an acceptance raised inside BeginPlay is not missed.
            // The return below leaves the start to that handler.
            terms->BeginPlay();
            return;
        }
        engine::Log::Warning("[Tarnwick] The terms gate is switched on but not placed; starting without it");
    }
    InitMediationInternal();
}

void AdsManager::InitMediationInternal() {
    // A terms event raised more than once must not initialise the mediation again.
    if (bReady) return;
    // Lets the first interstitial through without a wait: with a cooldown of 30, at time 0.5 the
    // elapsed time is 0.5 + 30 = 30.5, which is above 30.
    LastInterShown = -CooldownBetweenInterstitials;
    // The callbacks are set before Init, so events raised during it already have a receiver.
    Mediation->onFinishAdsEvent = [this](bool watched) { Mediation_OnFinishAds(watched); };
    Mediation->onErrorEvent = [this](const sdk::AdRecord& ad, const sdk::AdError& error, EAdType type) {
        Mediation_OnError(ad, error, type);
    };
    Mediation->onInterDismissedEvent = [this] { Mediation_OnInterDismissed(); };
    Mediation->onAdLoadedEvent = [this](bool rewarded) {
        if (rewarded) OnNewRewardedLoaded();
    };
    Mediation->onBannerLoadedEvent = [this](const std::string&, const sdk::AdRecord* ad, const sdk::AdError*) {
        OnBannerLoaded(ad);
    };
    Mediation->onBannerRevenueEvent = [this](const std::string&, const sdk::AdRecord&) {
        OnAdShown(AdInfo{"banner", EAdType::BANNER, bHasInternet, "available"});
    };
    Mediation->Init(CustomSettings);
    bReady = true;
    OnAdsManagerInitialized();
}

// --- static face ---------------------------------------------------------------------------

bool AdsManager::Exist() { return Singleton().get() != nullptr; }

// Never returns null: with no manager it creates a bare one, which has no mediation and so shows
// no ads.
AdsManager* AdsManager::Instance() {
    if (AdsManager* m = Singleton().get()) return m;
    engine::Log::Error("[Tarnwick] AdsManager wasn't created yet!");
    return &engine::CreateObject("AdsManager").AddComponent<AdsManager>();
}

bool AdsManager::Ready() {
    const AdsManager* m = Singleton().get();
    // bReady says only that Init was called; bInitialized is the mediation's own word that it has
    // finished.
    return m && m->bReady && m->Mediation && m->Mediation->bInitialized;
}

double AdsManager::ReadyWaitTimeout() {
    const AdsManager* m = Singleton().get();
    return m ? m->ReadyWaitTimeoutSeconds : kDefaultReadyWaitSeconds;
}

engine::Routine AdsManager::WaitUntilReady() {
    const double limit = ReadyWaitTimeout();
    // The deadline is fixed once: a limit of 5 starting at 12 ends the wait at 17 at the latest.
    // The routine also ends on a timeout, so callers must still ask Ready().
    const double until = engine::Time::RealNow() + limit;
    co_await engine::WaitUntil([until] { return Ready() || engine::Time::RealNow() >= until; });
    if (!Ready())
        engine::Log::Warning("[Tarnwick] Ads are not ready after " + std::to_string(static_cast<int>(limit)) +
                             " s; going on without them");
}

double AdsManager::CooldownLeft() {
    const AdsManager* m = Singleton().get();
    if (!m) return -1;
    // With a cooldown of 30 and the last ad at 100, time 110 gives 20. The result goes below zero
    // once the cooldown has passed, so read any negative value as nothing left to wait for.
    return m->CooldownBetweenInterstitials - (engine::Time::Now() - m->LastInterShown);
}

bool AdsManager::CooldownElapsed() const {
    // Strictly greater: at exactly the cooldown's length the answer is still no.
    return engine::Time::Now() - LastInterShown > CooldownBetweenInterstitials;
}

void AdsManager::RestartCooldown() {
    // A cooldown under one second counts as none. With 0.5 the stamp stays at its initial -0.5,
    // and CooldownElapsed holds from any time above 0.
    if (CooldownBetweenInterstitials >= 1) LastInterShown = engine::Time::Now();
}

void AdsManager::Remember(engine::Handle<engine::SceneObject> owner, std::function<void(bool)> callback) {
    AdsInstigatorObj = std::move(owner);
    CallbackPending = std::move(callback);
}

// OK means the ad was handed to the mediation, not that it was watched; OnFinishAds brings that.
// Neither the interstitial switch nor the cooldown applies here.
EResultCode AdsManager::ShowRewarded(engine::Handle<engine::SceneObject> ObjectRef,
                                     std::function<void(bool)> OnFinishAds, const std::string& Placement) {
    AdsManager* m = Singleton().get();
    if (!m) {
        LogMissing();
        return EResultCode::ERROR;
    }
    // One ad at a time: a second request would take the first one's owner and completion.
    if (m->Showing()) return EResultCode::ERROR;
    if (m->Mediation && m->Mediation->IsReady(EAdType::REWARDED)) {
        m->Remember(std::move(ObjectRef), std::move(OnFinishAds));
        m->ShowAdInner(EAdType::REWARDED, Placement);
        return EResultCode::OK;
    }
    // Nothing loaded may mean no connection, so the check refreshes bHasInternet for later
    // records.
    m->Ping();
    return EResultCode::NOT_LOADED;
}

EResultCode AdsManager::ShowInter(const std::string& Placement) { return ShowInter(nullptr, nullptr, Placement); }

EResultCode AdsManager::ShowInter(engine::Handle<engine::SceneObject> ObjectRef,
                                  std::function<void(bool)> OnAdDismissed, const std::string& Placement) {
    AdsManager* m = Singleton().get();
    if (!m) {
        LogMissing();
        return EResultCode::ERROR;
    }
    // The order of the checks decides the code: switched-off interstitials also report
    // ON_COOLDOWN, even when no ad is loaded.
    if (!m->bIntersOn || !m->CooldownElapsed()) return EResultCode::ON_COOLDOWN;
    if (m->Showing()) return EResultCode::ERROR;
    if (!m->Mediation || !m->Mediation->IsReady(EAdType::INTER)) return EResultCode::NOT_LOADED;
    m->Remember(std::move(ObjectRef), std::move(OnAdDismissed));
    m->ShowAdInner(EAdType::INTER, Placement);
    return EResultCode::OK;
}

// Skips the interstitial switch and the cooldown but still allows just one ad at a time. Its
// dismissal restarts the cooldown like any other.
EResultCode AdsManager::ShowInterForced(engine::Handle<engine::SceneObject> ObjectRef,
                                        std::function<void(bool)> OnAdDismissed, const std::string& Placement) {
    AdsManager* m = Singleton().get();
    if (!m) return EResultCode::ERROR;
    if (m->Showing()) return EResultCode::ERROR;
    if (!m->Mediation || !m->Mediation->IsReady(EAdType::INTER)) return EResultCode::NOT_LOADED;
    m->Remember(std::move(ObjectRef), std::move(OnAdDismissed));
    m->ShowAdInner(EAdType::INTER, Placement);
    return EResultCode::OK;
}

bool AdsManager::HasLoadedAd(EAdType type) {
    const AdsManager* m = Singleton().get();
    if (!m) return false;
    switch (type) {
        case EAdType::REWARDED: return m->Mediation && m->Mediation->IsReady(EAdType::REWARDED);
        case EAdType::INTER:
            // These are ShowInter's conditions except Showing(), so while another ad is up this
            // can be true and ShowInter still return ERROR.
            return m->bIntersOn && m->Mediation && m->Mediation->IsReady(EAdType::INTER) && m->CooldownElapsed();
        case EAdType::BANNER: engine::Log::Error("[Tarnwick] Can't use this for banners!"); return false;
    }
    return false;
}

void AdsManager::ToggleBanner(bool show, sdk::BannerPosition position) {
    AdsManager* m = Singleton().get();
    if (!m) {
        LogMissing();
        return;
    }
    if (!m->Mediation) return;
    // Once banners are disabled, a request to show one hides it instead.
    if (show && m->bCanShowBanner) m->Mediation->ShowBanner(position);
    else m->Mediation->HideBanner();
}

void AdsManager::CancelAllAds(bool bDisableInters, bool bDisableBanners) {
    AdsManager* m = Singleton().get();
    if (!m) {
        LogMissing();
        return;
    }
    if (bDisableInters) m->bIntersOn = false;
    if (bDisableBanners) m->bCanShowBanner = false;
    // The banner is hidden whatever the flags say; if bDisableBanners was false, a later
    // ToggleBanner can bring it back.
    if (m->Mediation) m->Mediation->HideBanner();
}

// Drops whitespace and turns each other disallowed byte into an underscore: "My Ads/1" becomes
// "MyAds_1". The limit of 64 counts the characters kept, and input that is empty or all whitespace
// gives "Organic".
std::string AdsManager::SanitizeMediaSource(const std::string& source) {
    std::string out;
    for (char c : source) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                             c == '.' || c == '-';
        out += allowed ? c : '_';
        if (out.size() == 64) break;
    }
    return out.empty() ? "Organic" : out;
}

void AdsManager::AddMediaSource(const std::string& source) {
    AdsManager* m = Singleton().get();
    if (!m) {
        LogMissing();
        return;
    }
    if (m->Mediation) m->Mediation->TryAddKeyword("media_source", SanitizeMediaSource(source), true);
}

// Ready() must come first, since it vouches for both pointers used after it. False can therefore
// also mean that the region is not known yet.
bool AdsManager::IsGDPR() { return Ready() && Singleton().get()->Mediation->InConsentRegion(); }

void AdsManager::ShowCMPFlow() {
    if (Ready()) Singleton().get()->Mediation->ShowConsentFlow();
}

// --- showing and its outcomes -----------------------------------------------------------

void AdsManager::ShowAdInner(EAdType type, const std::string& placement) {
    // Recorded before the mediation is called, so an outcome that arrives inside the show call
    // finds its record.
    CurrentAdInfo = AdInfo{placement, type, true, "available"};
    displayRetried_ = false;
    // The listeners get a copy, which stays valid even if one of them causes CurrentAdInfo to be
    // reset.
    const AdInfo info = *CurrentAdInfo;
    OnAdAvailable(info);
    OnAdStarted(info);
    if (type == EAdType::INTER) Mediation->ShowInterstitial();
    else Mediation->ShowRewarded();
}

void AdsManager::Mediation_OnFinishAds(bool watched) {
    // The manager is free again before the owner hears of it, so the owner may ask at once.
    auto owner = std::exchange(AdsInstigatorObj, {});
    auto callback = std::exchange(CallbackPending, nullptr);
    std::optional<AdInfo> record = std::exchange(CurrentAdInfo, std::nullopt);
    // A finished rewarded video also restarts the interstitial cooldown; a finish with no record
    // does not.
    if (record) RestartCooldown();
    // With the owner gone the callback is dropped, as it may refer to that owner; the ad is still
    // reported below.
    if (owner.get()) {
        if (callback) callback(watched);
    } else {
        engine::Log::Error("[Tarnwick] Ads Instigator was destroyed or nulled");
    }
    if (record) {
        record->Availability = watched ? "watched" : "canceled";
        OnAdShown(*record);
    }
}

// Also the end of an interstitial that failed to display, so the callback's true means the game
// may go on, not that an ad was seen. The record keeps its Availability, "waited" after a retry.
void AdsManager::Mediation_OnInterDismissed() {
    auto owner = std::exchange(AdsInstigatorObj, {});
    auto callback = std::exchange(CallbackPending, nullptr);
    std::optional<AdInfo> record = std::exchange(CurrentAdInfo, std::nullopt);
    RestartCooldown();
    if (owner.get() && callback) callback(true);
    if (record) OnAdShown(*record);
}

void AdsManager::Mediation_OnError(const sdk::AdRecord& ad, const sdk::AdError& error, EAdType type) {
    OnAdDisplayError(ad, error, CurrentAdInfo ? *CurrentAdInfo : AdInfo{"unknown", type, bHasInternet, "available"});
    const bool codeAllows =
        error.code != sdk::ErrorCode::ActivitiesNotKept && error.code != sdk::ErrorCode::FullscreenAdAlreadyShowing;
    // One retry for each show: ShowAdInner clears displayRetried_, the first error may set it, and
    // a second error then ends the ad.
    const bool retryAllowed = codeAllows && !displayRetried_;
    if (type == EAdType::REWARDED) ProccessRewardError(retryAllowed);
    else ProccessInterError(retryAllowed);
}

void AdsManager::ProccessRewardError(bool retryAllowed) {
    // A rewarded video is retried only while a callback still waits for its result.
    if (retryAllowed && Mediation->IsReady(EAdType::REWARDED) && CurrentAdInfo && CallbackPending) {
        // Set before showing again, so an error raised inside that call cannot start another
        // retry.
        displayRetried_ = true;
        CurrentAdInfo->Availability = "waited";
        OnAdAvailable(AdInfo(*CurrentAdInfo));
        Mediation->ShowRewarded();
        return;
    }
    // The stored owner and callback are left as they are here; releasing them is up to the finish
    // handler.
    Mediation->CancelRewarded();
}

void AdsManager::ProccessInterError(bool retryAllowed) {
    if (retryAllowed && Mediation->IsReady(EAdType::INTER) && CurrentAdInfo) {
        displayRetried_ = true;
        CurrentAdInfo->Availability = "waited";
        OnAdAvailable(AdInfo(*CurrentAdInfo));
        Mediation->ShowInterstitial();
        return;
    }
    // Giving up takes the dismissal path, so the owner is called back and the manager is free for
    // the next ad.
    Mediation_OnInterDismissed();
}

void AdsManager::OnBannerLoaded(const sdk::AdRecord* ad) {
    const AdInfo info{"banner", EAdType::BANNER, bHasInternet, ad ? "available" : "not_available"};
    OnAdAvailable(info);
    // A loaded banner is always reported as available, but as started only while banners are
    // allowed.
    if (ad && bCanShowBanner) OnAdStarted(info);
}

void AdsManager::Ping() {
    if (!connectivity_) return;
    // The answer may come after the manager is destroyed, so the lambda holds a handle and not
    // this.
    connectivity_->Check([self = engine::Handle<AdsManager>(this)](bool online) {
        if (AdsManager* m = self.get()) m->OnPingComplete(online);
    });
}

void AdsManager::OnPingComplete(bool online) {
    if (!online) engine::Log::Warning("[Tarnwick] Some problem with connection.");
    bHasInternet = online;
    // With no ad on record only bHasInternet changes; otherwise that ad's record is marked and
    // announced again.
    if (!CurrentAdInfo) return;
    CurrentAdInfo->Availability = "not_available";
    CurrentAdInfo->HasInternet = online;
    OnAdAvailable(AdInfo(*CurrentAdInfo));
}

}  // namespace Pelmark
