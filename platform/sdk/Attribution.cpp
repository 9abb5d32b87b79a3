/*
 * Takes a key and a listener, posts the simulated conversion data once, and collects ad revenue
 * entries. The calls build on each other: Init with a key, Start, then StartAdRevenue, which
 * copies `started_` and so enables nothing when called before Start.
 */
#include "sdk/Attribution.h"

#include "engine/Log.h"

namespace sdk {

Attribution::Attribution(engine::MainThreadQueue& mainThread, AttributionSimulation simulation)
    : mainThread_(mainThread), simulation_(std::move(simulation)) {}

void Attribution::Init(const Secret& devKey, ConversionListener onConversionData) {
    if (devKey.empty()) {
        engine::Log::Warning("attribution: no developer key is set; the client stays inert");
        return;
    }
    inited_ = true;
    listener_ = std::move(onConversionData);
}

void Attribution::Start() {
    if (!inited_ || started_) return;
    started_ = true;
    if (debug_) engine::Log::Debug("attribution: started");
    std::map<std::string, std::string> data;
    if (!simulation_.mediaSource.empty()) data["media_source"] = simulation_.mediaSource;
    // The closure holds copies and no `this`, so it does not need the client when it runs.
    mainThread_.Post([listener = listener_, data] {
        if (listener) listener(data);
    });
}

void Attribution::LogAdRevenue(AttributionRevenue revenue) {
    if (!adRevenue_) return;
    revenues_.push_back(std::move(revenue));
}

}  // namespace sdk
