// Keys, ids and switches of the outside SDKs, read at start-up from a settings file in the user's
// configuration directory. Every key and id is empty by default; none of them is ever logged.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "sdk/Secret.h"

namespace sdk {

enum class ConnectivityMode { Fixed, Real };

struct MediationSettings {
    Secret sdkKey;
    std::string rewardedUnitId, interstitialUnitId, bannerUnitId;
    bool useRewarded = true, useInterstitial = true, useBanner = false;
    engine::Color bannerBackground{0, 0, 0, 1};
    bool showMediationDebugger = false;
    bool verboseLogging = false;
};

struct AdsSettings {
    bool initializeOnStart = true;
    int cooldownBetweenInterstitialsSeconds = 30;
    bool useTermsGate = false;
    std::string privacyLink;
    double readyWaitTimeoutSeconds = 10;  // real time
};

struct ConnectivitySettings {
    ConnectivityMode mode = ConnectivityMode::Fixed;  // no network is assumed unless asked for
    bool fixedOnline = true;
    std::string endpoint;                             // https only
    double timeoutSeconds = 3;
};

struct EventAnalyticsSettings {
    Secret apiKey;
    std::string file = "events.jsonl";  // inside the data directory
    bool logEventsOnDevice = false;
    bool sendAdRevenue = true;
    bool sendLatencyEvents = true;
};

struct AttributionSettings {
    Secret devKey;
    std::string appId;
    bool debug = false;
    std::string mediationNetwork;
};

struct AppServicesSettings {
    std::string appId;
    std::string adPlatform;
};

struct SocialSettings {
    std::string appId;
    Secret clientToken;
};

// Fields left unset keep what the machine reports.
struct DeviceOverrides {
    std::optional<bool> handheld;
    std::optional<int> systemMemoryMb, graphicsMemoryMb, processorCount, screenWidth, screenHeight;
};

struct Settings {
    MediationSettings mediation;
    AdsSettings ads;
    ConnectivitySettings connectivity;
    EventAnalyticsSettings eventAnalytics;
    AttributionSettings attribution;
    AppServicesSettings appServices;
    SocialSettings social;
    DeviceOverrides device;

    // A missing file gives the defaults. A file that cannot be read or has a field of the wrong
    // type gives the defaults too, with a warning naming the file (and the field), never a value.
    static Settings Load(const std::filesystem::path& path);
    static Settings Parse(const std::string& text, const std::string& sourceName = "sdk settings");
};

// $XDG_CONFIG_HOME/<appName>/sdk.json, else ~/.config/<appName>/sdk.json.
std::filesystem::path DefaultSettingsPath(const std::string& appName);

}  // namespace sdk
