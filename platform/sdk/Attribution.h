// A stand-in attribution client: started with a developer key, it delivers conversion data on a
// later frame and records the ad revenue it is told about.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "sdk/Secret.h"

namespace sdk {

struct AttributionSimulation {
    std::string mediaSource;  // empty: no source in the conversion data
};

struct AttributionRevenue {
    std::string network, mediationNetwork;
    double revenue = 0;
    std::string currency;
    std::map<std::string, std::string> params;
};

class Attribution {
public:
    using ConversionListener = std::function<void(const std::map<std::string, std::string>&)>;

    Attribution(engine::MainThreadQueue& mainThread, AttributionSimulation simulation = {});

    void SetDebug(bool debug) { debug_ = debug; }
    // With an empty key the client stays inert.
    void Init(const Secret& devKey, ConversionListener onConversionData);
    void Start();
    void StartAdRevenue() { adRevenue_ = started_; }
    void LogAdRevenue(AttributionRevenue revenue);

    bool started() const { return started_; }
    const std::vector<AttributionRevenue>& revenues() const { return revenues_; }

private:
    engine::MainThreadQueue& mainThread_;
    AttributionSimulation simulation_;
    ConversionListener listener_;
    bool debug_ = false, inited_ = false, started_ = false, adRevenue_ = false;
    std::vector<AttributionRevenue> revenues_;
};

}  // namespace sdk
