// A simulated advertising mediation SDK: loads and shows rewarded videos, interstitials and
// banners with settable fill, latency, display failures and revenue, or a script of outcomes.
//
// Every callback arrives on a later frame (a frame hook on the engine's main thread), never
// inside the call that caused it. A full-screen ad raises displayed, revenue paid, reward
// (rewarded videos watched to the end) and hidden, in that order; while it plays the overlay
// blocks game input, counts down on real time and can be closed early.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Runtime.h"
#include "sdk/Secret.h"
#include "sdk/Signal.h"

namespace sdk {

enum class AdFormat { Rewarded, Interstitial, Banner };
const char* FormatName(AdFormat format);  // "rewarded", "interstitial", "banner"

// Error codes the mediation layer reports.
namespace ErrorCode {
inline constexpr int Unspecified = -1;
inline constexpr int NotInitialized = -2;
inline constexpr int FullscreenAdAlreadyShowing = -23;
inline constexpr int FullscreenAdNotReady = -24;
inline constexpr int ActivitiesNotKept = -5602;
inline constexpr int NoFill = 204;
inline constexpr int NetworkError = -1009;
}  // namespace ErrorCode
// Stable lower-case name of a code, for analytics ("unspecified" for codes it does not know).
const char* ErrorCodeName(int code);

// What the SDK tells about an ad it loaded or showed.
struct AdRecord {
    std::string unitId;
    AdFormat format = AdFormat::Rewarded;
    std::string networkName;
    double revenue = 0;  // USD
    double latencyMs = 0;
    std::string waterfallName;
};

struct AdError {
    int code = ErrorCode::Unspecified;
    std::string message;
    std::string loadFailureInfo;
    double latencyMs = 0;
    std::string waterfallName;
};

enum class BannerPosition { TopCenter, BottomCenter };

// How one format behaves when nothing is scripted.
struct FormatSimulation {
    double fillRate = 1;  // chance that a load succeeds
    double loadLatencyMinMs = 200, loadLatencyMaxMs = 1200;
    int loadFailureCode = ErrorCode::NoFill;
    double displayFailureRate = 0;
    int displayFailureCode = ErrorCode::Unspecified;
    double durationSeconds = 5;  // real time the ad plays
    double closeEarlyRate = 0;   // chance the viewer closes before the end
    double revenue = 0.01;       // USD per impression
    std::string networkName = "SimNetwork";
};

struct MediationSimulation {
    double initDelaySeconds = 0.1;
    FormatSimulation rewarded, interstitial, banner;
    std::string waterfallName = "default";
    bool inConsentRegion = false;
    std::optional<AdError> consentFlowError;  // the consent flow's outcome
    // The ad ends by itself after its duration (the headless runner); otherwise the viewer
    // presses Close once the countdown has run out (the desktop window).
    bool autoClose = true;
    std::uint64_t seed = 1;
};

// Scripted outcomes, taken before the random ones, one per load or show of the format.
struct LoadOutcome {
    bool fill = true;
    double latencyMs = 0;
    int errorCode = ErrorCode::NoFill;
    static LoadOutcome Ok(double latencyMs = 0) { return {true, latencyMs, 0}; }
    static LoadOutcome Fail(int code = ErrorCode::NoFill, double latencyMs = 0) { return {false, latencyMs, code}; }
};
struct ShowOutcome {
    enum class Kind { Watch, CloseEarly, DisplayFail } kind = Kind::Watch;
    int errorCode = ErrorCode::Unspecified;
    static ShowOutcome Watch() { return {Kind::Watch, 0}; }
    static ShowOutcome CloseEarly() { return {Kind::CloseEarly, 0}; }
    static ShowOutcome DisplayFail(int code) { return {Kind::DisplayFail, code}; }
};

class Mediation;

// The modal overlay of the full-screen ad now playing, for the window to draw.
class AdOverlay {
public:
    bool active() const { return active_; }
    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    double remainingSeconds() const { return remaining_; }  // the countdown
    double durationSeconds() const { return duration_; }
    bool rewardGranted() const { return rewardGranted_; }
    bool closeButtonVisible() const { return active_; }
    // The viewer's close button: before the end a rewarded video pays nothing.
    void Close();

private:
    friend class Mediation;
    Mediation* owner_ = nullptr;
    bool active_ = false;
    AdFormat format_ = AdFormat::Rewarded;
    std::string unitId_;
    double remaining_ = 0, duration_ = 0;
    bool rewardGranted_ = false;
};

// Lives no longer than its runtime (it joins the runtime's frame loop).
class Mediation {
public:
    explicit Mediation(engine::Runtime& runtime, MediationSimulation simulation = {});
    ~Mediation();
    Mediation(const Mediation&) = delete;
    Mediation& operator=(const Mediation&) = delete;

    // Start-up. With an empty key the SDK never reports itself initialised.
    void SetKey(const Secret& key);
    void Initialize(bool verboseLogging);
    bool initialized() const { return initialized_; }
    Signal<> onInitialized;

    void SetTargetingKeywords(std::vector<std::string> keywords) { keywords_ = std::move(keywords); }
    const std::vector<std::string>& targetingKeywords() const { return keywords_; }
    void SetUserConsent(bool consent) { consent_ = consent; }
    bool userConsent() const { return consent_; }
    bool InConsentRegion() const { return simulation_.inConsentRegion; }
    // Completion on a later frame, with the error if the flow failed.
    void ShowConsentFlow(std::function<void(std::optional<AdError>)> done);
    void ShowDebugger();

    // Full-screen formats.
    void Load(AdFormat format, const std::string& unitId);
    bool IsReady(AdFormat format, const std::string& unitId) const;
    void Show(AdFormat format, const std::string& unitId);

    // Banners.
    void CreateBanner(const std::string& unitId, BannerPosition position);
    void SetBannerBackground(const std::string& unitId, engine::Color color);
    void SetBannerPosition(const std::string& unitId, BannerPosition position);
    void ShowBanner(const std::string& unitId);
    void HideBanner(const std::string& unitId);
    bool bannerVisible(const std::string& unitId) const;

    struct FormatEvents {
        Signal<std::string, AdRecord> loaded;    // unit id, ad
        Signal<std::string, AdError> loadFailed;  // unit id, error
        Signal<AdRecord> displayed;
        Signal<AdRecord, AdError> displayFailed;
        Signal<AdRecord> revenuePaid;
        Signal<AdRecord> rewardReceived;  // rewarded videos only
        Signal<AdRecord> hidden;
    };
    FormatEvents& events(AdFormat format) { return events_[Index(format)]; }

    // Test and tool hooks.
    void ScriptLoad(AdFormat format, LoadOutcome outcome) { Unit(format).loads.push_back(outcome); }
    void ScriptShow(AdFormat format, ShowOutcome outcome) { Unit(format).shows.push_back(outcome); }
    MediationSimulation& simulation() { return simulation_; }
    AdOverlay& overlay() { return overlay_; }
    const AdOverlay& overlay() const { return overlay_; }
    int loadRequests(AdFormat format) const { return units_[Index(format)].loadRequests; }
    int showRequests(AdFormat format) const { return units_[Index(format)].showRequests; }
    // Expires when this SDK goes: subscribers that may outlive it check before unsubscribing.
    std::weak_ptr<void> lifetime() const { return alive_; }

private:
    friend class AdOverlay;
    struct UnitState {
        std::string unitId;
        bool loading = false, ready = false;
        AdRecord loadedAd;
        std::deque<LoadOutcome> loads;
        std::deque<ShowOutcome> shows;
        int loadRequests = 0, showRequests = 0;
        // Banner only.
        bool bannerCreated = false, bannerVisible = false;
        BannerPosition position = BannerPosition::BottomCenter;
        engine::Color background{0, 0, 0, 1};
    };
    struct Pending {
        double due;              // real time
        std::int64_t frame;      // frame it was scheduled in: it fires on a later one
        std::uint64_t id;
        std::function<void()> fire;
    };

    static size_t Index(AdFormat f) { return static_cast<size_t>(f); }
    UnitState& Unit(AdFormat f) { return units_[Index(f)]; }
    FormatSimulation& Sim(AdFormat f);
    std::uint64_t Schedule(double delaySeconds, std::function<void()> fire);
    void Cancel(std::uint64_t id);
    void Pump();
    double Roll();
    void StartLoad(AdFormat format, const std::string& unitId);
    void EndFullscreen(bool watched);
    void Hide();

    engine::Runtime& runtime_;
    MediationSimulation simulation_;
    engine::Runtime::HookId hook_ = 0;
    std::mt19937_64 rng_;
    Secret key_;
    bool initializing_ = false, initialized_ = false;
    std::vector<std::string> keywords_;
    bool consent_ = false;
    UnitState units_[3];
    FormatEvents events_[3];
    AdOverlay overlay_;
    AdRecord playing_;
    std::uint64_t endEvent_ = 0;
    double endDue_ = 0;
    bool closing_ = false;
    std::vector<Pending> pending_;
    std::uint64_t nextPending_ = 1;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace sdk
