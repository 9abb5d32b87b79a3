/*
 * These tests turn JSON text into sdk::Settings and sdk::SimulatorSettings, which are both read
 * from the same file. Settings carries the keys, unit ids and switches; SimulatorSettings carries
 * the fault rates and whether the file gave a mediation key. It is applied to an already loaded
 * Settings to fill in placeholders. Bad input does not throw: it leaves defaults and logs a
 * warning that names the field but not its value, which LogCapture checks. One test passes the
 * parsed rates on to a running sdk::Mediation.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/Engine.h"
#include "sdk/Sdk.h"
#include "sdk/SimulatorSettings.h"

namespace {

TEST(SdkSettings, AMissingFileGivesEmptyKeysAndSafeSwitches) {
    // Has to exist before Load to see its messages. A missing file is a normal state, so it must
    // give defaults without a warning.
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
    // FF is 255, the top of the byte range, and becomes 1.0 in a colour whose channels run from 0
    // to 1.
    EXPECT_FLOAT_EQ(s.mediation.bannerBackground.r, 1.f);
    EXPECT_EQ(s.ads.cooldownBetweenInterstitialsSeconds, 12);
    EXPECT_DOUBLE_EQ(s.ads.readyWaitTimeoutSeconds, 2.5);
    EXPECT_EQ(s.connectivity.mode, sdk::ConnectivityMode::Real);
    // Comparing the optional itself with a value also fails cleanly when it is empty, where
    // reading it would be undefined.
    EXPECT_EQ(s.device.handheld, true);
    EXPECT_EQ(s.device.processorCount, 7);
    // A device field the file does not mention stays empty, so the detected value can be used for
    // it.
    EXPECT_FALSE(s.device.screenWidth.has_value());
}

TEST(SdkSettings, ABrokenFileNeverPutsItsContentInTheLog) {
    struct Case {
        const char* text;
        const char* field;  // named in the warning, if any
    };
    // The first text breaks off, so no field can be named. In the second the key itself is well
    // formed, yet it is dropped because another field has the wrong type. The third gives a number
    // for a string, and the fourth a file name that climbs out of its directory.
    for (const Case& c : {Case{R"({"mediation": {"sdk_key": "TOPSECRET-1" )", nullptr},
                          Case{R"({"mediation": {"sdk_key": "TOPSECRET-1", "use_banner": "TOPSECRET-2"}})",
                               "mediation.use_banner"},
                          Case{R"({"mediation": {"sdk_key": 12345}, "x": "TOPSECRET-3"})", "mediation.sdk_key"},
                          Case{R"({"event_analytics": {"file": "../TOPSECRET"}})", "event_analytics.file"}}) {
        engine::LogCapture capture;
        const sdk::Settings s = sdk::Settings::Parse(c.text, "settings");
        EXPECT_TRUE(s.mediation.sdkKey.empty()) << c.text;
        // Must stop the test on failure, because the messages below index the first entry. Exactly
        // one warning is expected for each text.
        ASSERT_EQ(capture.entries().size(), 1u) << c.text;
        EXPECT_FALSE(capture.Contains("TOPSECRET")) << capture.entries()[0].text;
        EXPECT_FALSE(capture.Contains("12345")) << capture.entries()[0].text;
        if (c.field) {
            EXPECT_TRUE(capture.Contains(c.field)) << capture.entries()[0].text;
        }
    }
}

TEST(SimulatorSettings, WithoutAFileTheSimulatorFillsEveryLoadWithPlaceholderIds) {
    engine::LogCapture capture;
    const sdk::SimulatorSettings sim = sdk::SimulatorSettings::Load("/nonexistent/sdk.json");
    sdk::Settings settings = sdk::Settings::Load("/nonexistent/sdk.json");
    // Runs after Settings::Load, since it changes the loaded object in place.
    sim.ApplyPlaceholders(settings);
    EXPECT_EQ(settings.mediation.sdkKey.Reveal(), "simulated-sdk-key");
    EXPECT_EQ(settings.mediation.rewardedUnitId, "simulated-rewarded");
    EXPECT_DOUBLE_EQ(sim.simulation.rewarded.fillRate, 1);
    EXPECT_DOUBLE_EQ(sim.simulation.rewarded.displayFailureRate, 0);
    EXPECT_TRUE(capture.entries().empty());
}

TEST(SimulatorSettings, AnEmptyKeyInTheFileSwitchesAdsOffAndAGivenKeyIsKept) {
    // Both texts contain a key entry, and that alone turns the placeholders off. The unit id stays
    // empty in both rounds, so placeholder ids are not mixed with a key from the file.
    for (const char* key : {"", "K1"}) {
        const std::string text = std::string(R"({"mediation": {"sdk_key": ")") + key + R"("}})";
        sdk::Settings settings = sdk::Settings::Parse(text);
        sdk::SimulatorSettings::Parse(text).ApplyPlaceholders(settings);
        EXPECT_EQ(settings.mediation.sdkKey.Reveal(), key);
        EXPECT_TRUE(settings.mediation.rewardedUnitId.empty()) << key;
    }
}

TEST(SimulatorSettings, TheSimulatorSectionSetsEachFormatsFaults) {
    const sdk::SimulatorSettings s = sdk::SimulatorSettings::Parse(R"({"simulator": {
        "rewarded": {"fill_rate": 0.25, "load_latency_min_ms": 10, "load_latency_max_ms": 20, "load_failure_code": -1009,
                     "display_failure_rate": 0.5, "display_failure_code": -23, "early_close_rate": 0.75},
        "banner": {"fill_rate": 0}}})");
    const sdk::FormatSimulation& r = s.simulation.rewarded;
    EXPECT_DOUBLE_EQ(r.fillRate, 0.25);
    EXPECT_DOUBLE_EQ(r.loadLatencyMinMs, 10);
    EXPECT_DOUBLE_EQ(r.loadLatencyMaxMs, 20);
    EXPECT_EQ(r.loadFailureCode, -1009);
    EXPECT_DOUBLE_EQ(r.displayFailureRate, 0.5);
    EXPECT_EQ(r.displayFailureCode, -23);
    // The JSON name is early_close_rate, while the field is closeEarlyRate.
    EXPECT_DOUBLE_EQ(r.closeEarlyRate, 0.75);
    EXPECT_DOUBLE_EQ(s.simulation.banner.fillRate, 0);
    EXPECT_DOUBLE_EQ(s.simulation.interstitial.fillRate, 1) << "a format left out keeps its defaults";
    EXPECT_FALSE(s.mediationKeyGiven) << "a file without a mediation key keeps the placeholders";

    struct Bad {
        const char* text;
        const char* field;
    };
    // The cases are a rate above 1, a rate below 0, a minimum latency of 50 above its maximum of
    // 10, an unknown setting, an unknown format, a fraction where a whole code is needed, and a
    // section that is not an object. A reversed latency range is reported under the minimum.
    for (const Bad& b : {Bad{R"({"simulator": {"rewarded": {"fill_rate": 1.5}}})", "simulator.rewarded.fill_rate"},
                         Bad{R"({"simulator": {"interstitial": {"early_close_rate": -0.1}}})",
                             "simulator.interstitial.early_close_rate"},
                         Bad{R"({"simulator": {"rewarded": {"load_latency_min_ms": 50, "load_latency_max_ms": 10}}})",
                             "simulator.rewarded.load_latency_min_ms"},
                         Bad{R"({"simulator": {"rewarded": {"fill": 1}}})", "simulator.rewarded.fill"},
                         Bad{R"({"simulator": {"video": {}}})", "simulator.video"},
                         Bad{R"({"simulator": {"banner": {"display_failure_code": 1.5}}})",
                             "simulator.banner.display_failure_code"},
                         Bad{R"({"simulator": 3})", "simulator"}}) {
        engine::LogCapture capture;
        const sdk::SimulatorSettings bad = sdk::SimulatorSettings::Parse(b.text, "settings");
        EXPECT_TRUE(capture.Contains(b.field)) << b.text;
        // The refused value is not stored: for the first case the rate is the default 1 and not
        // 1.5.
        EXPECT_DOUBLE_EQ(bad.simulation.rewarded.fillRate, 1) << b.text;
    }
}

TEST(SimulatorSettings, TheSimulatorPlaysTheFaultsTheFileSets) {
    engine::Runtime rt;
    sdk::SimulatorSettings s = sdk::SimulatorSettings::Parse(R"({"simulator": {"rewarded": {"fill_rate": 0,
        "load_failure_code": -1009, "load_latency_min_ms": 0, "load_latency_max_ms": 0}}})");
    // Set in code so that the single frame below is enough to initialise.
    s.simulation.initDelaySeconds = 0;
    sdk::Mediation sim(rt, s.simulation);
    sim.SetKey(sdk::Secret("k"));
    sim.Initialize(false);
    rt.Frame(0.1f);
    ASSERT_TRUE(sim.initialized());
    std::vector<int> failures;
    sim.events(sdk::AdFormat::Rewarded).loadFailed.Subscribe(
        [&](const std::string&, const sdk::AdError& e) { failures.push_back(e.code); });
    for (int i = 0; i < 5; ++i) {
        sim.Load(sdk::AdFormat::Rewarded, "rv");
        // Three frames let one load fail before the next is requested, so five loads give five
        // separate reports. A fill rate of 0 makes this independent of the random seed.
        for (int f = 0; f < 3; ++f) rt.Frame(0.1f);
    }
    // Round brackets matter here: they make five elements of -1009, where braces would make a list
    // of two numbers.
    EXPECT_EQ(failures, std::vector<int>(5, -1009));
    EXPECT_FALSE(sim.IsReady(sdk::AdFormat::Rewarded, "rv"));
}

TEST(SdkSettings, TheFileLivesInTheUserConfigurationDirectory) {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied before setenv, which may invalidate the pointer getenv returned. Afterwards old
    // serves just to tell an unset variable from an empty one.
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    // A non-fatal check, so a failure still reaches the code below that restores the variable for
    // the other tests in this process.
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
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the sample key must begin with an angle bracket.
    EXPECT_EQ(s.mediation.sdkKey.Reveal().rfind("<", 0), 0u);
    EXPECT_EQ(s.connectivity.mode, sdk::ConnectivityMode::Fixed);
    EXPECT_EQ(s.connectivity.endpoint.rfind("https://", 0), 0u);
    const sdk::SimulatorSettings sim = sdk::SimulatorSettings::Load(sample);
    // The same capture is still open, so this covers both parsers: neither may object to anything
    // in the sample.
    EXPECT_TRUE(capture.entries().empty());
    EXPECT_TRUE(sim.mediationKeyGiven);
}

}  // namespace
