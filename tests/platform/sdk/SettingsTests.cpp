#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "sdk/Sdk.h"

namespace {

TEST(SdkSettings, AMissingFileGivesEmptyKeysAndSafeSwitches) {
    engine::LogCapture capture;
    const sdk::Settings s = sdk::Settings::Load("/nonexistent/sdk.json");
    EXPECT_TRUE(s.mediation.sdkKey.empty());
    EXPECT_TRUE(s.mediation.rewardedUnitId.empty());
    EXPECT_TRUE(s.attribution.devKey.empty());
    EXPECT_FALSE(s.mediation.showMediationDebugger);
    EXPECT_FALSE(s.mediation.verboseLogging);
    EXPECT_FALSE(s.eventAnalytics.logEventsOnDevice);
    EXPECT_FALSE(s.attribution.debug);
    EXPECT_EQ(s.connectivity.mode, sdk::ConnectivityMode::Fixed);
    EXPECT_DOUBLE_EQ(s.ads.readyWaitTimeoutSeconds, 10);
    EXPECT_TRUE(capture.entries().empty());
}

TEST(SdkSettings, ValuesAreRead) {
    const sdk::Settings s = sdk::Settings::Parse(R"({
        "mediation": {"sdk_key": "K1", "rewarded_unit_id": "rv", "use_banner": true, "banner_background": "#FF0000"},
        "ads": {"cooldown_between_interstitials_s": 12, "ready_wait_timeout_s": 2.5},
        "connectivity": {"mode": "real", "endpoint": "https://example.org/"},
        "device": {"handheld": true, "processor_count": 7}
    })");
    EXPECT_EQ(s.mediation.sdkKey.Reveal(), "K1");
    EXPECT_EQ(s.mediation.rewardedUnitId, "rv");
    EXPECT_TRUE(s.mediation.useBanner);
    EXPECT_FLOAT_EQ(s.mediation.bannerBackground.r, 1.f);
    EXPECT_EQ(s.ads.cooldownBetweenInterstitialsSeconds, 12);
    EXPECT_DOUBLE_EQ(s.ads.readyWaitTimeoutSeconds, 2.5);
    EXPECT_EQ(s.connectivity.mode, sdk::ConnectivityMode::Real);
    EXPECT_EQ(s.device.handheld, true);
    EXPECT_EQ(s.device.processorCount, 7);
    EXPECT_FALSE(s.device.screenWidth.has_value());
}

TEST(SdkSettings, ABrokenFileNeverPutsItsContentInTheLog) {
    struct Case {
        const char* text;
        const char* field;  // named in the warning, if any
    };
    for (const Case& c : {Case{R"({"mediation": {"sdk_key": "TOPSECRET-1" )", nullptr},
                          Case{R"({"mediation": {"sdk_key": "TOPSECRET-1", "use_banner": "TOPSECRET-2"}})",
                               "mediation.use_banner"},
                          Case{R"({"mediation": {"sdk_key": 12345}, "x": "TOPSECRET-3"})", "mediation.sdk_key"},
                          Case{R"({"event_analytics": {"file": "../TOPSECRET"}})", "event_analytics.file"}}) {
        engine::LogCapture capture;
        const sdk::Settings s = sdk::Settings::Parse(c.text, "settings");
        EXPECT_TRUE(s.mediation.sdkKey.empty()) << c.text;
        ASSERT_EQ(capture.entries().size(), 1u) << c.text;
        EXPECT_FALSE(capture.Contains("TOPSECRET")) << capture.entries()[0].text;
        EXPECT_FALSE(capture.Contains("12345")) << capture.entries()[0].text;
        if (c.field) {
            EXPECT_TRUE(capture.Contains(c.field)) << capture.entries()[0].text;
        }
    }
}

TEST(SdkSettings, TheFileLivesInTheUserConfigurationDirectory) {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(sdk::DefaultSettingsPath("survivor"), std::filesystem::path("/tmp/cfg/survivor/sdk.json"));
    if (old) {
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}

TEST(SdkSettings, TheSampleFileInTheRepositoryParsesAndHoldsOnlyPlaceholders) {
    const std::filesystem::path sample = std::filesystem::path(SURVIVOR_ASSET_DIR).parent_path() / "config" / "sdk.sample.json";
    ASSERT_TRUE(std::filesystem::exists(sample)) << sample;
    engine::LogCapture capture;
    const sdk::Settings s = sdk::Settings::Load(sample);
    EXPECT_TRUE(capture.entries().empty());
    EXPECT_EQ(s.mediation.sdkKey.Reveal().rfind("<", 0), 0u);
    EXPECT_EQ(s.connectivity.mode, sdk::ConnectivityMode::Fixed);
    EXPECT_EQ(s.connectivity.endpoint.rfind("https://", 0), 0u);
}

}  // namespace
