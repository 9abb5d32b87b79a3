/*
 * Simulates an ad SDK on top of the runtime's frame loop. Public calls change the state at once
 * but put their events into `pending_` through Schedule, and Pump, hooked to the start of a frame,
 * fires the due ones. Each format has one UnitState, holding a single unit id and at most one
 * loaded ad. Full-screen ads share one overlay, so only one plays at a time: Show opens it,
 * EndFullscreen or AdOverlay::Close finishes it, and Hide releases the game input. Scripted
 * outcomes are used up before random ones are rolled.
 */
#include "sdk/Mediation.h"

#include <algorithm>

#include "engine/Log.h"

namespace sdk {

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Banner: return "banner";
    }
    return "unknown";
}

const char* ErrorCodeName(int code) {
    switch (code) {
        case ErrorCode::NotInitialized: return "sdk_not_initialized";
        case ErrorCode::FullscreenAdAlreadyShowing: return "fullscreen_ad_already_showing";
        case ErrorCode::FullscreenAdNotReady: return "fullscreen_ad_not_ready";
        case ErrorCode::ActivitiesNotKept: return "activities_not_kept";
        case ErrorCode::NoFill: return "no_fill";
        case ErrorCode::NetworkError: return "network_error";
        default: return "unspecified";
    }
}

void AdOverlay::Close() {
    // `closing_` makes a second press do nothing while the first one waits for its Hide.
    if (!active_ || !owner_ || owner_->closing_) return;
    // Cancelling the end event is what withholds the reward, since EndFullscreen grants it. After
    // the countdown `endEvent_` is 0, which matches no entry because ids start at 1.
    owner_->Cancel(owner_->endEvent_);
    owner_->endEvent_ = 0;
    owner_->closing_ = true;
    owner_->Schedule(0, [m = owner_] { m->Hide(); });
}

// The seed is read from the member because the parameter has been moved from by then; this relies
// on `simulation_` being declared before `rng_`.
Mediation::Mediation(engine::Runtime& runtime, MediationSimulation simulation)
    : runtime_(runtime), simulation_(std::move(simulation)), rng_(simulation_.seed) {
    overlay_.owner_ = this;
    hook_ = runtime_.AddHook(engine::Phase::FrameStart, [this] { Pump(); });
}

Mediation::~Mediation() {
    runtime_.RemoveHook(hook_);
    // Going away in the middle of an ad would otherwise leave the game's input blocked.
    if (overlay_.active_) runtime_.input().SetGameInputBlocked(false);
}

FormatSimulation& Mediation::Sim(AdFormat f) {
    switch (f) {
        case AdFormat::Rewarded: return simulation_.rewarded;
        case AdFormat::Interstitial: return simulation_.interstitial;
        case AdFormat::Banner: return simulation_.banner;
    }
    return simulation_.rewarded;
}

// The result lies in [0, 1) and callers test `Roll() < rate`, so a rate of 0 never hits and a rate
// of 1 always does.
double Mediation::Roll() { return std::uniform_real_distribution<double>(0, 1)(rng_); }

// Queues a callback on real time and returns an id for Cancel. Negative delays count as 0. The
// current frame is stored as well, so even a delay of 0 waits: scheduled in frame 10, it fires in
// frame 11 at the earliest.
std::uint64_t Mediation::Schedule(double delaySeconds, std::function<void()> fire) {
    const std::uint64_t id = nextPending_++;
    pending_.push_back({runtime_.time().realTime + std::max(delaySeconds, 0.0), runtime_.time().frameCount, id,
                        std::move(fire)});
    return id;
}

void Mediation::Cancel(std::uint64_t id) {
    std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
}

void Mediation::Pump() {
    const double now = runtime_.time().realTime;
    const std::int64_t frame = runtime_.time().frameCount;
    if (overlay_.active_ && endEvent_) overlay_.remaining_ = std::max(0.0, endDue_ - now);
    // One at a time, in scheduling order: a callback may schedule or cancel others.
    for (;;) {
        // The search restarts from the front after each callback. Entries added by a callback
        // carry the current frame and are passed over, so the loop ends. When several are due, the
        // earliest scheduled goes first, even if another had the earlier due time.
        auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) {
            return p.frame < frame && p.due <= now + 1e-9;
        });
        if (it == pending_.end()) break;
        // Moved out and erased before the call, because the callback may change `pending_` and
        // invalidate the iterator.
        auto fire = std::move(it->fire);
        pending_.erase(it);
        fire();
    }
}

void Mediation::SetKey(const Secret& key) { key_ = key; }

void Mediation::Initialize(bool verboseLogging) {
    if (key_.empty()) {
        engine::Log::Warning("mediation: no SDK key is set; initialisation will not complete");
        return;
    }
    // Repeated calls are ignored, so onInitialized is raised once.
    if (initialized_ || initializing_) return;
    initializing_ = true;
    if (verboseLogging) engine::Log::Debug("mediation: initialising");
    Schedule(simulation_.initDelaySeconds, [this] {
        initializing_ = false;
        initialized_ = true;
        onInitialized();
    });
}

void Mediation::ShowConsentFlow(std::function<void(std::optional<AdError>)> done) {
    Schedule(0, [this, done = std::move(done)] {
        // The error is read when this fires, so a change made through simulation() after the call
        // still counts.
        if (done) done(simulation_.consentFlowError);
    });
}

void Mediation::ShowDebugger() { engine::Log::Info("mediation debugger requested"); }

// Counts the request even when it is then ignored. Asking again for the unit that is loading or
// ready does nothing; asking for a different unit discards the loaded ad, since a format holds
// only one.
void Mediation::Load(AdFormat format, const std::string& unitId) {
    UnitState& unit = Unit(format);
    ++unit.loadRequests;
    if ((unit.loading || unit.ready) && unit.unitId == unitId) return;
    unit.unitId = unitId;
    unit.ready = false;
    if (!initialized_) {
        unit.loading = true;
        Schedule(0, [this, format, unitId] {
            Unit(format).loading = false;
            events(format).loadFailed(unitId, AdError{ErrorCode::NotInitialized, "the SDK is not initialised", "", 0,
                                                      simulation_.waterfallName});
        });
        return;
    }
    StartLoad(format, unitId);
}

// Takes the next scripted outcome, or rolls one, and schedules its result. A random load uses two
// rolls, fill first and then latency; a scripted one uses none, so scripting shifts the later
// results of a given seed. With latencies of 200 to 1200 ms, a roll of 0.25 gives 450 ms,
// scheduled as 0.45 s.
void Mediation::StartLoad(AdFormat format, const std::string& unitId) {
    UnitState& unit = Unit(format);
    const FormatSimulation& sim = Sim(format);
    LoadOutcome outcome;
    if (!unit.loads.empty()) {
        outcome = unit.loads.front();
        unit.loads.pop_front();
    } else {
        outcome.fill = Roll() < sim.fillRate;
        outcome.latencyMs = sim.loadLatencyMinMs + Roll() * (sim.loadLatencyMaxMs - sim.loadLatencyMinMs);
        outcome.errorCode = sim.loadFailureCode;
    }
    unit.loading = true;
    Schedule(outcome.latencyMs / 1000.0, [this, format, unitId, outcome] {
        UnitState& u = Unit(format);
        if (u.unitId != unitId) return;  // asked for another unit meanwhile
        u.loading = false;
        const FormatSimulation& s = Sim(format);
        if (outcome.fill) {
            // Set before the event is raised, so a `loaded` handler can call Show straight away.
            u.ready = true;
            u.loadedAd = AdRecord{unitId, format, s.networkName, s.revenue, outcome.latencyMs, simulation_.waterfallName};
            events(format).loaded(unitId, u.loadedAd);
            // A banner shown before its ad arrived earns its revenue here; ShowBanner covers the
            // one already loaded.
            if (format == AdFormat::Banner && u.bannerVisible) events(format).revenuePaid(u.loadedAd);
        } else {
            events(format).loadFailed(unitId, AdError{outcome.errorCode, "no ad to show", "simulated load failure",
                                                      outcome.latencyMs, simulation_.waterfallName});
        }
    });
}

bool Mediation::IsReady(AdFormat format, const std::string& unitId) const {
    const UnitState& unit = units_[Index(format)];
    // An empty id is never ready, even if it was the one loaded.
    return unit.ready && !unitId.empty() && unit.unitId == unitId;
}

// Starts a full-screen ad or reports why it cannot. Banners go to ShowBanner and are not counted
// in `showRequests`. An ad already playing is checked before readiness, so that error wins when
// both apply.
void Mediation::Show(AdFormat format, const std::string& unitId) {
    if (format == AdFormat::Banner) {
        ShowBanner(unitId);
        return;
    }
    UnitState& unit = Unit(format);
    ++unit.showRequests;
    const FormatSimulation& sim = Sim(format);
    AdRecord record = IsReady(format, unitId)
                          ? unit.loadedAd
                          : AdRecord{unitId, format, sim.networkName, 0, 0, simulation_.waterfallName};
    auto fail = [this, format, record](int code, std::string message) {
        Schedule(0, [this, format, record, code, message = std::move(message)] {
            events(format).displayFailed(record, AdError{code, message, "", 0, simulation_.waterfallName});
        });
    };
    if (overlay_.active_) return fail(ErrorCode::FullscreenAdAlreadyShowing, "a full-screen ad is already showing");
    if (!IsReady(format, unitId)) return fail(ErrorCode::FullscreenAdNotReady, "the ad is not ready");

    // Reached only when the ad can be shown, so a refused request leaves the scripted outcomes for
    // the next one. The early-close roll is made only if the display did not fail.
    ShowOutcome outcome;
    if (!unit.shows.empty()) {
        outcome = unit.shows.front();
        unit.shows.pop_front();
    } else if (Roll() < sim.displayFailureRate) {
        outcome = ShowOutcome::DisplayFail(sim.displayFailureCode);
    } else if (Roll() < sim.closeEarlyRate) {
        outcome = ShowOutcome::CloseEarly();
    }
    // A failed display leaves the ad loaded: it was never seen.
    if (outcome.kind == ShowOutcome::Kind::DisplayFail) return fail(outcome.errorCode, "simulated display failure");

    // One load pays for one showing; the next needs a new Load.
    unit.ready = false;
    playing_ = record;
    overlay_.active_ = true;
    overlay_.format_ = format;
    overlay_.unitId_ = unitId;
    overlay_.duration_ = overlay_.remaining_ = sim.durationSeconds;
    overlay_.rewardGranted_ = false;
    closing_ = false;
    runtime_.input().SetGameInputBlocked(true);
    // Scheduled before the end event, so displayed and revenue come first even when the ad lasts 0
    // seconds.
    Schedule(0, [this, record] {
        events(record.format).displayed(record);
        events(record.format).revenuePaid(record);
    });
    const bool watched = outcome.kind == ShowOutcome::Kind::Watch;
    // An ad closed early plays for half its length: 5 s becomes 2.5 s.
    const double playFor = watched ? sim.durationSeconds : sim.durationSeconds * 0.5;
    endDue_ = runtime_.time().realTime + playFor;
    endEvent_ = Schedule(playFor, [this, watched] { EndFullscreen(watched); });
}

// Ends the playing time. Clearing `endEvent_` also stops Pump from updating the countdown. A
// watched ad with `autoClose` off stays on screen, reward already granted, until AdOverlay::Close.
void Mediation::EndFullscreen(bool watched) {
    endEvent_ = 0;
    overlay_.remaining_ = 0;
    if (watched && playing_.format == AdFormat::Rewarded) {
        overlay_.rewardGranted_ = true;
        events(AdFormat::Rewarded).rewardReceived(playing_);
    }
    if (!watched || simulation_.autoClose) Hide();
}

void Mediation::Hide() {
    if (!overlay_.active_) return;
    // The overlay and input are released before `hidden` is raised, so a handler may show the next
    // ad at once and its input block is not undone here.
    overlay_.active_ = false;
    closing_ = false;
    runtime_.input().SetGameInputBlocked(false);
    // A copy, because a handler that calls Show overwrites `playing_`.
    const AdRecord record = playing_;
    events(record.format).hidden(record);
}

void Mediation::CreateBanner(const std::string& unitId, BannerPosition position) {
    UnitState& unit = Unit(AdFormat::Banner);
    unit.bannerCreated = true;
    unit.position = position;
    Load(AdFormat::Banner, unitId);
}

// The unit id is ignored: there is one banner state, and the colour goes to whatever unit it
// holds.
void Mediation::SetBannerBackground(const std::string&, engine::Color color) { Unit(AdFormat::Banner).background = color; }

void Mediation::SetBannerPosition(const std::string&, BannerPosition position) { Unit(AdFormat::Banner).position = position; }

// Does nothing unless this unit was created and is hidden. Hiding keeps the loaded ad, so showing
// it again later pays revenue again.
void Mediation::ShowBanner(const std::string& unitId) {
    UnitState& unit = Unit(AdFormat::Banner);
    if (!unit.bannerCreated || unit.unitId != unitId || unit.bannerVisible) return;
    unit.bannerVisible = true;
    if (unit.ready)
        Schedule(0, [this] {
            UnitState& u = Unit(AdFormat::Banner);
            // Checked again because HideBanner may have run since the call, and a hidden banner
            // earns nothing.
            if (u.bannerVisible) events(AdFormat::Banner).revenuePaid(u.loadedAd);
        });
}

void Mediation::HideBanner(const std::string& unitId) {
    UnitState& unit = Unit(AdFormat::Banner);
    // An id other than the current banner's is ignored, so a late call for a replaced unit cannot
    // hide its successor.
    if (unit.unitId == unitId) unit.bannerVisible = false;
}

bool Mediation::bannerVisible(const std::string& unitId) const {
    const UnitState& unit = units_[Index(AdFormat::Banner)];
    return unit.bannerVisible && unit.unitId == unitId;
}

}  // namespace sdk
