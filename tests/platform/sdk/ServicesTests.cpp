/*
 * These tests cover the services around the ads: event analytics, dependency checks, connectivity,
 * attribution, social and device data. The asynchronous services take the runtime's main-thread
 * queue and deliver their callbacks while rt.Frame runs, so a test first checks that nothing has
 * arrived and then steps a frame. Where a worker thread does the work, FramesUntil keeps stepping
 * in real time until the answer is in. EventAnalytics needs no runtime; it writes JSON lines to a
 * file that ReadLines parses back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/Engine.h"
#include "sdk/Sdk.h"

namespace {

// Runs frames until `done` holds; worker threads need a little real time.
template <class Pred>
bool FramesUntil(engine::Runtime& rt, Pred done, int maxFrames = 500) {
    // With the default 500 frames of 10 ms this gives up after roughly five seconds. The predicate
    // is tested before each frame and once more at the end, so it must have no side effects.
    for (int i = 0; i < maxFrames && !done(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        rt.Frame(0.01f);
    }
    return done();
}

// Returns a path at which no file exists. The process id keeps parallel test processes apart, but
// within one process the same name gives the same path, and a second call deletes what the first
// one wrote.
std::filesystem::path TempFile(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / ("sdk-tests-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto path = dir / name;
    std::filesystem::remove(path);
    return path;
}

// A missing file gives an empty list, because the stream fails to open and the loop does not run.
// A line that is not valid JSON throws.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(EventAnalytics, BufferedEventsReachTheFileOnlyWhenSent) {
    const auto path = TempFile("events.jsonl");
    sdk::EventAnalytics analytics(path);
    analytics.Report("rate_us", {{"rate_result", std::int64_t{5}}, {"show_reason", std::string("end_first_level")}});
    EXPECT_EQ(analytics.buffered(), 1u);
    EXPECT_TRUE(ReadLines(path).empty());
    analytics.ReportNow("level_start", {{"level_number", std::int64_t{1}}, {"won", true}});
    analytics.ReportRevenue(0.25, "USD");
    EXPECT_EQ(analytics.buffered(), 1u);
    // Sends the one record still buffered. The file then holds three lines in the order the events
    // were reported, with a rising seq.
    analytics.Flush();

    const auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["name"], "rate_us");
    EXPECT_EQ(lines[0]["params"]["rate_result"], 5);
    EXPECT_EQ(lines[0]["params"]["show_reason"], "end_first_level");
    EXPECT_EQ(lines[1]["params"]["won"], true);
    EXPECT_EQ(lines[2]["channel"], "revenue");
    EXPECT_DOUBLE_EQ(lines[2]["params"]["amount"].get<double>(), 0.25);
    EXPECT_LT(lines[0]["seq"].get<int>(), lines[1]["seq"].get<int>());
    // Parameters keep the order they were given in.
    ASSERT_EQ(analytics.records()[1].params.size(), 2u);
    // Checked on the in-memory records, which are kept after sending, because nlohmann::json sorts
    // object keys and would hide the order.
    EXPECT_EQ(analytics.records()[1].params[0].first, "level_number");
    for (const auto& r : analytics.records()) EXPECT_TRUE(r.sent);
}

TEST(EventAnalytics, WhatIsStillBufferedIsSentAtShutdown) {
    const auto path = TempFile("shutdown.jsonl");
    {
        // The inner scope destroys the object before the file is read; its destructor does the
        // writing, as Flush is not called.
        sdk::EventAnalytics analytics(path);
        analytics.Report("a", {});
    }
    EXPECT_EQ(ReadLines(path).size(), 1u);
}

TEST(EventAnalytics, InjectedFailuresThrowAndLoseNothingBuffered) {
    sdk::EventAnalytics analytics;
    analytics.Report("kept", {});
    analytics.FailReports(true);
    // The throwing report must not reach the buffer: the count below is still 1, for "kept" alone.
    EXPECT_THROW(analytics.Report("x", {}), sdk::SdkError);
    analytics.FailFlushes(true);
    EXPECT_THROW(analytics.Flush(), sdk::SdkError);
    EXPECT_EQ(analytics.buffered(), 1u);
    analytics.FailFlushes(false);
    // Reports are still set to fail here, but that switch does not touch Flush, which now empties
    // the buffer.
    analytics.Flush();
    EXPECT_EQ(analytics.buffered(), 0u);
}

TEST(AppServices, TheDependencyCheckRunsOnAWorkerAndCompletesOnTheMainThread) {
    engine::Runtime rt;
    sdk::AppServices services(rt.mainThread(), {sdk::DependencyStatus::UnavailableMissing, 0.01});
    const auto mainThread = std::this_thread::get_id();
    std::optional<sdk::DependencyStatus> status;
    std::thread::id calledOn;
    services.CheckDependenciesAsync([&](sdk::DependencyStatus s) {
        status = s;
        calledOn = std::this_thread::get_id();
    });
    // Gives the worker ample time to finish, so an empty status afterwards means the result is
    // waiting in the queue. The callback runs on this thread, so the plain locals need no lock.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(status) << "nothing may change before the main thread drains its queue";
    ASSERT_TRUE(FramesUntil(rt, [&] { return status.has_value(); }));
    EXPECT_EQ(*status, sdk::DependencyStatus::UnavailableMissing);
    EXPECT_EQ(calledOn, mainThread);
    EXPECT_NE(services.lastCheckThread(), mainThread);
}

TEST(AppServices, ACompletionAfterTheClientIsGoneIsDropped) {
    engine::Runtime rt;
    // Lives outside the scope below so that the callback's reference stays valid and a wrong call
    // could be seen.
    bool called = false;
    {
        sdk::AppServices services(rt.mainThread(), {sdk::DependencyStatus::Available, 0});
        services.CheckDependenciesAsync([&](sdk::DependencyStatus) { called = true; });
    }  // joins the worker; its result is still queued
    // Drains the queue after the service is gone. The queued result must notice this and skip the
    // callback, which in real use may refer to objects that died with the client.
    rt.Frame(0.01f);
    EXPECT_FALSE(called);
}

TEST(AppServices, EventsAreRecordedOnlyWhileCollecting) {
    engine::Runtime rt;
    sdk::AppServices services(rt.mainThread());
    // Collection is off by default. This event is dropped and not kept for later, so the count
    // below is 1 and not 2.
    services.LogEvent("ad_impression", {});
    services.EnableCollection(true);
    services.LogEvent("ad_impression", {{"value", 0.5}});
    ASSERT_EQ(services.events().size(), 1u);
}

TEST(Connectivity, TheFixedAnswerArrivesOnALaterFrame) {
    engine::Runtime rt;
    sdk::ConnectivityCheck check(rt.mainThread());
    std::vector<bool> answers;
    check.Check([&](bool online) { answers.push_back(online); });
    EXPECT_TRUE(answers.empty());
    // Delivers the first answer before the setting changes, so the test does not depend on how a
    // change affects a pending check. With nothing set, the answer is true.
    rt.Frame(0.01f);
    check.SetFixed(false);
    check.Check([&](bool online) { answers.push_back(online); });
    rt.Frame(0.01f);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST(Connectivity, TheRealProbeRunsOffTheMainThreadAndReportsARefusedConnectionAsOffline) {
    engine::Runtime rt;
    // Nothing listens on port 1 of this machine: refused at once, no network needed.
    sdk::ConnectivityCheck check(rt.mainThread(), {sdk::ConnectivityMode::Real, true, "https://127.0.0.1:1/", 3});
    std::optional<bool> online;
    check.Check([&](bool o) { online = o; });
    // Tests that the optional is still empty, not that the answer is false; the value itself is
    // read with *online further down.
    EXPECT_FALSE(online);
    ASSERT_TRUE(FramesUntil(rt, [&] { return online.has_value(); }));
    EXPECT_FALSE(*online);
}

TEST(Connectivity, OnlyHttpsAddressesAreProbed) {
    // Opened before the probes and the constructor so that it sees what they log. Check is not
    // called on the object below, which shows that a warning does not wait for a request.
    engine::LogCapture capture;
    EXPECT_FALSE(sdk::ProbeHttps("http://127.0.0.1:1/", 1));
    EXPECT_FALSE(sdk::ProbeHttps("file:///etc/passwd", 1));
    engine::Runtime rt;
    sdk::ConnectivityCheck check(rt.mainThread(), {sdk::ConnectivityMode::Real, true, "http://example.org/", 3});
    EXPECT_TRUE(capture.Contains("https"));
}

TEST(Attribution, ConversionDataComesOnALaterFrameAndAnEmptyKeyStaysInert) {
    engine::Runtime rt;
    sdk::Attribution inert(rt.mainThread(), {"ads_network"});
    {
        engine::LogCapture capture;
        // The callback fails the test if it is ever run. inert lives on to the end of the test, so
        // the later frame would also expose anything it had queued.
        inert.Init(sdk::Secret(), [](const auto&) { FAIL(); });
        inert.Start();
        EXPECT_FALSE(inert.started());
    }
    sdk::Attribution attribution(rt.mainThread(), {"ads_network"});
    std::map<std::string, std::string> data;
    attribution.Init(sdk::Secret("dev"), [&](const auto& d) { data = d; });
    attribution.Start();
    EXPECT_TRUE(data.empty());
    rt.Frame(0.01f);
    // Indexing a map inserts an empty string for a missing key, so absent data fails the
    // comparison without crashing.
    EXPECT_EQ(data["media_source"], "ads_network");
}

TEST(Social, InitAndVisibilityArriveOnLaterFrames) {
    engine::Runtime rt;
    sdk::Social social(rt.mainThread());
    bool inited = false;
    std::vector<bool> shown;
    // Reads the flag inside the callback, which shows that the state is already updated when the
    // callback runs.
    social.Init([&] { inited = social.IsInitialized(); }, [&](bool s) { shown.push_back(s); });
    EXPECT_FALSE(social.IsInitialized());
    rt.Frame(0.01f);
    EXPECT_TRUE(inited);
    social.SimulateVisibility(false);
    EXPECT_TRUE(shown.empty());
    rt.Frame(0.01f);
    EXPECT_EQ(shown, (std::vector<bool>{false}));
}

TEST(DeviceInfo, OverridesReplaceOnlyWhatTheyName) {
    sdk::DeviceInfo detected = sdk::DeviceInfo::Detect();
    // Just lower bounds, since the real values depend on the machine running the test.
    EXPECT_GE(detected.processorCount, 1);
    EXPECT_GT(detected.systemMemoryMb, 0);
    sdk::DeviceOverrides o;
    o.handheld = true;
    o.processorCount = 8;
    // Gives a new DeviceInfo and leaves detected as it was. Memory was not set in the overrides,
    // so it falls back to the detected value.
    const sdk::DeviceInfo d = detected.WithOverrides(o);
    EXPECT_TRUE(d.handheld);
    EXPECT_EQ(d.processorCount, 8);
    EXPECT_EQ(d.systemMemoryMb, detected.systemMemoryMb);
}

}  // namespace
