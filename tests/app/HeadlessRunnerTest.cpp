// The headless runner played as a user runs it: its runs as JSON lines, the same objects for the
// same seed, its command line, and a data folder that never reaches the player's own save.
#include <gtest/gtest.h>
#include <unistd.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What one call of the binary left behind: its exit status, or -1 if it did not exit normally, and
// its two output streams in full.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the binary with a private home, configuration and temporary folder, so nothing it does
// can reach the user's real ones.
class HeadlessRunner : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps two suites run at once (two checkouts) out of each other's way.
        sandbox_ = fs::temp_directory_path() /
                   (std::string("headless-test-") + info->name() + "-" + std::to_string(::getpid()));
        // A failed test leaves its folder in place, and process ids are reused, so an old sandbox
        // of the same name may still exist.
        fs::remove_all(sandbox_);
        // The folders have to exist before the runner starts: Empty throws on a missing path, so
        // an untouched "data" must still be there to be found empty.
        for (const char* sub : {"home", "config", "data", "tmp"}) fs::create_directories(sandbox_ / sub);
    }
    void TearDown() override {
        // After a failure the folder stays, so the outputs, saves and logs in it can be read.
        if (!HasFailure()) fs::remove_all(sandbox_);
    }

    // Runs the binary through the shell and waits for it. The arguments are pasted in unquoted so
    // that the shell splits them into words, which means a path inside them needs its own single
    // quotes. Each call overwrites the same stdout and stderr files, so their contents are copied
    // into the Outcome before returning.
    Outcome Run(const std::string& arguments) const {
        const fs::path out = sandbox_ / "stdout", err = sandbox_ / "stderr";
        // The variables are set through env, so they apply to the child alone and the test process
        // keeps its own. HEADLESS_BINARY is a string literal macro, joined to the quotes around it
        // at compile time.
        const std::string command = "env HOME='" + (sandbox_ / "home").string() + "' XDG_CONFIG_HOME='" +
                                    (sandbox_ / "config").string() + "' XDG_DATA_HOME='" +
                                    (sandbox_ / "data").string() + "' TMPDIR='" + (sandbox_ / "tmp").string() +
                                    "' '" HEADLESS_BINARY "' " + arguments + " >'" + out.string() + "' 2>'" +
                                    err.string() + "'";
        Outcome o;
        const int raw = std::system(command.c_str());
        // The return value of system is a wait status, not an exit code: on Linux an exit with 2
        // comes back as 512, and WEXITSTATUS turns it into 2 again.
        o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        o.out = Read(out);
        o.err = Read(err);
        return o;
    }

    // A file that cannot be opened reads as an empty string, so a missing output shows up in the
    // caller's check of the contents.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Parses one object per line. A line that is not JSON, even a blank one, makes parse throw and
    // fails the test, so this also proves that nothing else was printed to the stream. Empty text
    // gives an empty list.
    static std::vector<nlohmann::json> Lines(const std::string& text) {
        std::vector<nlohmann::json> objects;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) objects.push_back(nlohmann::json::parse(line));
        return objects;
    }

    static bool Empty(const fs::path& dir) { return fs::is_empty(dir); }

    // Three quick runs into `dataDir`, sent SIG`signal` once the first is reported; the shell's
    // status, the runner's output in the sandbox's stdout and stderr.
    int SignalAfterTheFirstRun(const fs::path& dataDir, const char* signal) const {
        const fs::path out = sandbox_ / "stdout", err = sandbox_ / "stderr";
        // Starts the runner in the background, then looks for "result" in its output every 0.1 s,
        // up to 1200 times or about two minutes, and sends the signal in either case. The grep
        // errors are dropped because the output file may not exist yet. The final wait makes the
        // runner's own status the status of the whole command: 0 if it handles the signal and
        // exits well, 128 plus the signal number if the signal ends it.
        const std::string command =
            "env HOME='" + (sandbox_ / "home").string() + "' XDG_CONFIG_HOME='" + (sandbox_ / "config").string() +
            "' TMPDIR='" + (sandbox_ / "tmp").string() +
            "' '" HEADLESS_BINARY "' --runs 3 --json --step 0.05 --win-after 5 --timeout 120 "
            "--no-progress --data-dir '" + dataDir.string() + "' >'" + out.string() + "' 2>'" + err.string() +
            "' & pid=$!; i=0; while [ $i -lt 1200 ] && ! grep -q result '" + out.string() +
            "' 2>/dev/null; do sleep 0.1; i=$((i+1)); done; kill -" + signal + " $pid; wait $pid";
        return std::system(command.c_str());
    }

    fs::path sandbox_;
};

// Short runs: the debug key wins each run 20 game seconds in, at a coarse step.
constexpr const char* kThreeRuns = "--runs 3 --seed 1 --json --step 0.05 --win-after 20 --timeout 120 --no-progress";

TEST_F(HeadlessRunner, ThreeRunsGiveThreeObjectsAndTheSameSeedTheSameObjects) {
    const Outcome first = Run(kThreeRuns);
    ASSERT_EQ(first.status, 0) << first.err;
    const auto objects = Lines(first.out);
    ASSERT_EQ(objects.size(), 3u) << first.out;
    for (size_t i = 0; i < objects.size(); ++i) {
        const auto& o = objects[i];
        // Runs are numbered from 1 in the records, while the list counts from 0.
        EXPECT_EQ(o.at("run").get<int>(), static_cast<int>(i) + 1);
        // The session's seed is repeated unchanged in each record; it does not go up with the run
        // number.
        EXPECT_EQ(o.at("seed").get<int>(), 1);
        const std::string result = o.at("result");
        EXPECT_TRUE(result == "win" || result == "loss" || result == "timeout") << result;
        for (const char* key : {"chapter", "hero_level", "kills", "coins", "frames"})
            EXPECT_TRUE(o.at(key).is_number_integer()) << key;
        for (const char* key : {"game_seconds", "wall_seconds", "damage_taken"})
            EXPECT_GE(o.at(key).get<double>(), 0) << key;
        // Below zero after a lethal hit.
        EXPECT_TRUE(o.at("lowest_health").is_number());
        bool shotgun = false;
        for (const auto& skill : o.at("skills")) {
            EXPECT_GE(skill.at("level").get<int>(), 1);
            shotgun = shotgun || skill.at("name") == "Shotgun";
        }
        EXPECT_TRUE(shotgun) << "the default hero's start skill, held to the end: " << o.dump();
        EXPECT_TRUE(o.at("buddy").is_null()) << "the buddy offer is declined by default: " << o.dump();
    }

    // No data folder is given, so this session also begins without a save. If the first one left
    // its progress behind, the runs here would start further on and differ.
    const Outcome second = Run(kThreeRuns);
    ASSERT_EQ(second.status, 0) << second.err;
    auto again = Lines(second.out);
    ASSERT_EQ(again.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        auto a = objects[i], b = again[i];
        // Real time differs between two sessions even when the game plays out the same, so this
        // field is removed from both copies. The remaining fields, with the skills and the frame
        // count, must match exactly.
        a.erase("wall_seconds");
        b.erase("wall_seconds");
        EXPECT_EQ(a, b) << "run " << i + 1;
    }
    // Each run's summary goes to standard error, never into the JSON stream.
    EXPECT_NE(first.err.find("run 3/3: "), std::string::npos) << first.err;
}

TEST_F(HeadlessRunner, TakingOffersTakesABuddyForAVideoAndTheRecordNamesIt) {
    const Outcome o = Run("--runs 1 --seed 1 --json --step 0.05 --win-after 20 --timeout 120 --no-progress --offers take");
    ASSERT_EQ(o.status, 0) << o.err;
    const auto objects = Lines(o.out);
    ASSERT_EQ(objects.size(), 1u) << o.out;
    // Asserted rather than expected, because reading a string out of a null value below would
    // throw.
    ASSERT_TRUE(objects[0].at("buddy").is_string()) << o.out;
    // Two buddies lie ahead on the trophy road at the start: only the other two can be taken.
    const std::string buddy = objects[0].at("buddy");
    EXPECT_TRUE(buddy == "DroidHealer" || buddy == "Jawa") << buddy;
}

TEST_F(HeadlessRunner, WinsWalkTheTrophyRoadAndTheRecordShowsItsUnlocks) {
    // Each win is worth a chapter; the road is collected on the hero choice before a run.
    const Outcome o = Run(kThreeRuns);
    ASSERT_EQ(o.status, 0) << o.err;
    const auto objects = Lines(o.out);
    ASSERT_EQ(objects.size(), 3u) << o.out;
    for (const auto& record : objects)
        for (const char* key : {"trophy_progress", "trophy_collected"}) EXPECT_TRUE(record.at(key).is_number()) << key;
    // The limits below hold for a session of wins, so anything else in the last run ends the test
    // here.
    ASSERT_EQ(objects[2].at("result"), "win") << o.out;
    EXPECT_GT(objects[2].at("trophy_progress").get<double>(), 200);
    // What is collected trails the progress: the last win is counted at once but would be
    // collected at the next hero choice, which this session does not reach.
    EXPECT_GT(objects[2].at("trophy_collected").get<double>(), 100) << "the first chapter was collected";
    // The first run starts before there is anything to collect, so its record shows the starting
    // hero alone.
    EXPECT_EQ(objects[0].at("heroes_owned").get<int>(), 1);
    EXPECT_EQ(objects[2].at("heroes_owned").get<int>(), 2) << "the chapter's hero was unlocked";
}

// Long enough for a few level-ups: the picks include passives, and one of them gains a level.
// The autopilot picks cards at random; this seed's picks take a skill twice.
TEST_F(HeadlessRunner, ARunOffersAndLevelsPassivesAndListsThemAtItsEnd) {
    const Outcome o = Run("--runs 1 --seed 2 --json --step 0.05 --win-after 150 --timeout 300 --no-progress");
    ASSERT_EQ(o.status, 0) << o.err;
    const auto objects = Lines(o.out);
    ASSERT_EQ(objects.size(), 1u) << o.out;
    const auto& skills = objects[0].at("skills");
    int passives = 0, levels = 0;
    for (const auto& skill : skills) {
        // The hero's start skill is held without being picked, so it does not count as a pick.
        if (skill.at("name") != "Shotgun") ++passives;
        levels += skill.at("level").get<int>();
    }
    EXPECT_GE(passives, 1) << skills.dump();
    // With levels starting at 1, the sum exceeds the number of skills as soon as one of them
    // reaches 2: levels 1, 2, 1 give 4 for three skills. This rests on the picks that seed 2 leads
    // to, so a change in the order of random draws can call for another seed.
    EXPECT_GT(levels, static_cast<int>(skills.size())) << "some skill was levelled: " << skills.dump();
}

TEST_F(HeadlessRunner, LeavesNoTraceOutsideAnAskedForDataFolder) {
    const Outcome o = Run("--seed 2 --step 0.1 --seconds 15 --no-progress");
    ASSERT_EQ(o.status, 0) << o.err;
    // TMPDIR points here, so whatever the runner creates for a session without a data folder has
    // to be removed again before it exits.
    EXPECT_TRUE(Empty(sandbox_ / "tmp")) << "the temporary data folder was left behind";
    EXPECT_TRUE(Empty(sandbox_ / "data")) << "the player's data folder was written";

    // The folder is not created here: the runner has to make it itself.
    const fs::path dataDir = sandbox_ / "mine";
    const Outcome kept = Run("--seed 2 --step 0.1 --seconds 15 --no-progress --data-dir '" + dataDir.string() + "'");
    ASSERT_EQ(kept.status, 0) << kept.err;
    EXPECT_TRUE(fs::exists(dataDir / "preferences.json"));
    EXPECT_TRUE(fs::exists(dataDir / "headless.log"));
    // Checked again because a session with its own folder could still write to the default one as
    // well.
    EXPECT_TRUE(Empty(sandbox_ / "data"));
}

TEST_F(HeadlessRunner, StoppedBySessionLimitReportsTheRunCutShort) {
    // 50 frames of 0.1 s are 5 game seconds for the whole session, too few to finish the first
    // run. The second never starts, hence a single record, and hitting the limit still counts as a
    // normal exit.
    const Outcome o = Run("--runs 2 --json --step 0.1 --frames 50 --no-progress");
    ASSERT_EQ(o.status, 0) << o.err;
    const auto objects = Lines(o.out);
    ASSERT_EQ(objects.size(), 1u) << o.out;
    EXPECT_EQ(objects[0].at("result"), "stopped");
}

// The saved record as the game left it in a data folder.
nlohmann::json SavedProgress(const fs::path& dataDir) {
    // A missing file makes parse throw, which fails the calling test.
    std::ifstream in(dataDir / "preferences.json");
    const nlohmann::json preferences = nlohmann::json::parse(in);
    // Accepts two layouts: the record directly under "Progress", or one level down inside another
    // object.
    for (const auto& [key, value] : preferences.items()) {
        // The record is normally JSON text stored in a string, so it is parsed a second time. If
        // it is a plain object, dumping and parsing it gives the same value.
        if (key == "Progress") return nlohmann::json::parse(value.is_string() ? value.get<std::string>() : value.dump());
        if (value.is_object() && value.contains("Progress"))
            return nlohmann::json::parse(value["Progress"].get<std::string>());
    }
    // A null value means that no record was found; callers check for it before reading fields.
    return {};
}

TEST_F(HeadlessRunner, ARunsResultRankAndWalletAreInTheSavedRecord) {
    const fs::path dataDir = sandbox_ / "mine";
    const Outcome o = Run("--runs 2 --seed 3 --json --step 0.05 --win-after 10 --timeout 120 --no-progress "
                          "--data-dir '" + dataDir.string() + "'");
    ASSERT_EQ(o.status, 0) << o.err;
    const auto objects = Lines(o.out);
    ASSERT_EQ(objects.size(), 2u) << o.out;
    for (const auto& run : objects) ASSERT_EQ(run.at("result"), "win") << run.dump();
    EXPECT_EQ(objects[0].at("rank"), 1750) << "a first win from 2500";
    EXPECT_GE(objects[0].at("wallet").get<int>(), 5) << "at least the plain reward";
    // The wallet carries over between runs and grows by exactly the coins of the second. This
    // holds because the shop is skipped by default, so nothing is spent in between.
    EXPECT_EQ(objects[1].at("wallet").get<int>(), objects[0].at("wallet").get<int>() + objects[1].at("coins").get<int>());
    const nlohmann::json saved = SavedProgress(dataDir);
    ASSERT_FALSE(saved.is_null()) << "no saved record";
    // The level counts up from 0, one for each win, so two wins give 2.
    EXPECT_EQ(saved["GameStats"]["CurrentLevel"], 2);
    // The save has to agree with what the last record reported, which shows that the final run was
    // stored before the process ended.
    EXPECT_EQ(saved["GameStats"]["Coins"]["Value"], objects[1].at("wallet"));
    EXPECT_EQ(saved["RankInfo"]["CurrentRank"], objects[1].at("rank"));
}

TEST_F(HeadlessRunner, ATerminatedSessionStopsItsRunAndSavesTheRecord) {
    const fs::path dataDir = sandbox_ / "mine";
    const fs::path out = sandbox_ / "stdout", err = sandbox_ / "stderr";
    // SIGTERM in the second run, once the first (a quick win) is reported.
    const int raw = SignalAfterTheFirstRun(dataDir, "TERM");
    ASSERT_TRUE(WIFEXITED(raw)) << Read(err);
    // An exit with 0 shows that the runner caught the signal and finished by itself. Left to its
    // default action, SIGTERM would make the shell report 128 + 15 = 143.
    EXPECT_EQ(WEXITSTATUS(raw), 0) << Read(err);
    const auto objects = Lines(Read(out));
    // The interrupted run gets a record too, and the third is not started.
    ASSERT_EQ(objects.size(), 2u) << Read(out);
    EXPECT_EQ(objects[0].at("result"), "win");
    EXPECT_EQ(objects[1].at("result"), "stopped");
    const nlohmann::json saved = SavedProgress(dataDir);
    ASSERT_FALSE(saved.is_null());
    // Only the win moves the level on; the stopped run leaves it at 1.
    EXPECT_EQ(saved["GameStats"]["CurrentLevel"], 1);
    // Coins picked up in the stopped run are not paid out: the saved value is still the wallet
    // after the first run.
    EXPECT_EQ(saved["GameStats"]["Coins"]["Value"], objects[0].at("wallet"));
}

TEST_F(HeadlessRunner, AKilledSessionKeepsItsLogUpToTheKill) {
    const fs::path dataDir = sandbox_ / "mine";
    const fs::path out = sandbox_ / "stdout", err = sandbox_ / "stderr";
    // Settings that cannot be read: the game logs that at start.
    fs::create_directories(sandbox_ / "config" / "survivor");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // runner starts.
    std::ofstream(sandbox_ / "config" / "survivor" / "sdk.json") << "{not json";
    // SIGKILL once the first run is reported: no handler runs, nothing is closed.
    ASSERT_NE(SignalAfterTheFirstRun(dataDir, "KILL"), -1);
    // No exact count is expected, as the second run may or may not have been reported when the
    // signal arrives. That the first is there shows its line reached the file without a clean
    // exit.
    ASSERT_FALSE(Lines(Read(out)).empty()) << Read(out) << Read(err);
    const std::string log = Read(dataDir / "headless.log");
    // The message dates from the start of the session. Had it been waiting in a buffer, the kill
    // would have lost it, so the log must be written out as it goes.
    EXPECT_NE(log.find("sdk.json"), std::string::npos) << "log: " << log;
}

TEST_F(HeadlessRunner, ABrokenAssetStopsTheStartNamingTheAssetAndField) {
    const char* shipped = std::getenv("SURVIVOR_ASSET_DIR");  // set by the test's registration
    ASSERT_NE(shipped, nullptr);
    const fs::path assets = sandbox_ / "assets";
    fs::create_directories(assets);
    // A full copy keeps the shipped assets untouched and leaves the one changed field as the only
    // difference.
    fs::copy(fs::path(shipped) / "Resources", assets / "Resources", fs::copy_options::recursive);
    const fs::path boss = assets / "Resources" / "Boss" / "Variants" / "Warlord.json";
    std::string text = Read(boss);
    // The quotes are part of the search, so a whole JSON value is replaced and not the beginning
    // of a longer path.
    const std::string body = "\"Boss/Prefabs/Warlord\"";
    // Stops here if the asset no longer holds this value; replace would throw on a position of
    // npos.
    ASSERT_NE(text.find(body), std::string::npos);
    text.replace(text.find(body), body.size(), "\"Boss/Prefabs/Nobody\"");
    std::ofstream(boss) << text;
    const fs::path err = sandbox_ / "stderr";
    // Run has no way to pass another variable, so the same command is built here with
    // SURVIVOR_ASSET_DIR added. The records are discarded, as the message on standard error is
    // what counts.
    const std::string command = "env HOME='" + (sandbox_ / "home").string() + "' XDG_CONFIG_HOME='" +
                                (sandbox_ / "config").string() + "' XDG_DATA_HOME='" + (sandbox_ / "data").string() +
                                "' TMPDIR='" + (sandbox_ / "tmp").string() + "' SURVIVOR_ASSET_DIR='" +
                                assets.string() + "' '" HEADLESS_BINARY "' --runs 1 --json --no-progress >/dev/null 2>'" +
                                err.string() + "'";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    // A start that fails on its data exits with 1, apart from the 2 of a bad command line.
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    EXPECT_NE(Read(err).find("Warlord.json: field 'BossPrefab'"), std::string::npos) << Read(err);
}

TEST_F(HeadlessRunner, WithoutASettingsFileAdsStartWithoutAComplaintAndTheGivenFileIsRead) {
    const fs::path plainDir = sandbox_ / "plain", faultyDir = sandbox_ / "faulty";
    // The sandbox's configuration folder is empty, so this session finds no settings file in the
    // default place.
    const Outcome plain = Run("--seed 2 --step 0.1 --seconds 10 --no-progress --data-dir '" + plainDir.string() + "'");
    ASSERT_EQ(plain.status, 0) << plain.err;
    const std::string log = Read(plainDir / "headless.log");
    EXPECT_NE(log.find("Mediation SDK initialised"), std::string::npos) << log;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        // rfind with position 0 tests whether the line starts with the word, so "error" further
        // along in a message does not count.
        if (line.rfind("error", 0) == 0) {
            // Leaving off the first letter matches both "Mediation" and "mediation".
            EXPECT_EQ(line.find("ediation"), std::string::npos) << line;
        }
        if (line.rfind("warning", 0) == 0 || line.rfind("error", 0) == 0) {
            EXPECT_EQ(line.find("sdk settings"), std::string::npos) << line;
        }
    }
    const fs::path config = sandbox_ / "faults.json";
    // A fill rate is a chance, so 2 lies outside the range of 0 to 1 and has to be refused by
    // name.
    std::ofstream(config) << R"({"simulator": {"rewarded": {"fill_rate": 2}}})";
    const Outcome faulty = Run("--seed 2 --step 0.1 --seconds 10 --no-progress --sdk-config '" + config.string() +
                               "' --data-dir '" + faultyDir.string() + "'");
    // A wrong value in the settings is reported in the log and does not stop the session, unlike a
    // file that does not exist, which is a command line error.
    ASSERT_EQ(faulty.status, 0) << faulty.err;
    EXPECT_NE(Read(faultyDir / "headless.log").find("faults.json: simulator.rewarded.fill_rate must be a chance"),
              std::string::npos);
}

TEST_F(HeadlessRunner, HelpAndVersionExitCleanly) {
    const Outcome help = Run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--runs N"), std::string::npos);
    EXPECT_NE(help.out.find("--sdk-config FILE"), std::string::npos);
    const Outcome version = Run("--version");
    EXPECT_EQ(version.status, 0);
    // The output has to begin with the program's name, not merely contain it.
    EXPECT_EQ(version.out.rfind("survivor-headless ", 0), 0u) << version.out;
}

TEST_F(HeadlessRunner, BadCommandLinesExitWithStatusTwoAndSayWhy) {
    struct Case {
        const char* arguments;
        const char* says;
    };
    // Besides missing and unknown values, the cases cover inputs that a simple check lets through.
    // "12x" starts with a valid number, so the whole text has to be parsed. NaN is neither below
    // nor above any limit, so comparing against the bounds does not reject it by itself. /dev/null
    // exists but is not a regular file.
    const Case cases[] = {
        {"--bogus", "unknown option '--bogus'"},
        {"--runs", "needs a value"},
        {"--runs 0", "--runs"},
        {"--runs -3", "--runs"},
        {"--seed 12x", "--seed"},
        {"--step 0", "--step"},
        {"--step 2", "--step"},
        {"--step nan", "--step"},
        {"--offers maybe", "take or decline"},
        {"--shop all", "buy or skip"},
        {"--timeout -1", "--timeout"},
        {"--sdk-config /nonexistent/sdk.json", "no such settings file"},
        {"--sdk-config /dev/null", "no such settings file"},
    };
    for (const Case& c : cases) {
        const Outcome o = Run(c.arguments);
        EXPECT_EQ(o.status, 2) << c.arguments;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << c.arguments << ": " << o.err;
        // Nothing may reach standard output, so a program reading the records never takes an error
        // message for one.
        EXPECT_TRUE(o.out.empty()) << c.arguments;
    }
}

// The bonus levels each run of the output started with.
std::vector<std::vector<int>> Bonuses(const std::vector<nlohmann::json>& runs) {
    std::vector<std::vector<int>> levels;
    for (const auto& run : runs) levels.push_back(run.at("bonus").get<std::vector<int>>());
    return levels;
}

TEST_F(HeadlessRunner, WithShopBuyTheWinningsGoOnBonusRowsAndLaterRunsStartWithThem) {
    const Outcome o = Run("--runs 3 --seed 1 --json --step 0.05 --win-after 200 --timeout 400 --no-progress --shop buy");
    ASSERT_EQ(o.status, 0) << o.err;
    const auto runs = Lines(o.out);
    ASSERT_EQ(runs.size(), 3u) << o.out;
    const auto levels = Bonuses(runs);
    // The levels are those a run starts with, so what is bought with the first run's coins appears
    // from the second record on.
    EXPECT_EQ(levels.front(), (std::vector<int>{0, 0, 0})) << "a new player has nothing to spend";
    int bought = 0;
    // The sum over the rows is enough here; which row was bought is left to the next test.
    for (int level : levels.back()) bought += level;
    EXPECT_GT(bought, 0) << o.out;
}

// A save with coins to spend and a level played, so the panel is open at the first hero choice.
TEST_F(HeadlessRunner, TheShopBuysTheCheapestRowWhileCoinsLastAndSkipsByDefault) {
    const fs::path dataDir = sandbox_ / "save";
    // Writes the save anew before each session, since the first one spends its coins and stores
    // the result. The record is JSON text inside a JSON string, the form in which SavedProgress
    // also finds it.
    auto seed = [&] {
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        std::ofstream(dataDir / "preferences.json")
            << R"({"Progress":"{\"GameStats\":{\"PlayedLevelsCount\":1,\"Coins\":{\"Value\":200}}}"})";
    };
    const std::string runs =
        "--runs 1 --json --step 0.05 --win-after 10 --timeout 120 --no-progress --data-dir '" + dataDir.string() + "'";
    seed();
    // Taking the cheapest row each time brings all three to level 1 for 75 coins before any goes
    // to 2 for another 105. The 20 coins left over buy nothing more.
    const Outcome buy = Run(runs + " --shop buy");
    ASSERT_EQ(buy.status, 0) << buy.err;
    // 25 for each first level, then 35 each: 180 of the 200 coins.
    EXPECT_EQ(Bonuses(Lines(buy.out)), (std::vector<std::vector<int>>{{2, 2, 2}})) << buy.out;

    seed();
    // The same save without the shop option: the coins are there, but no level is bought.
    const Outcome skip = Run(runs);
    ASSERT_EQ(skip.status, 0) << skip.err;
    EXPECT_EQ(Bonuses(Lines(skip.out)), (std::vector<std::vector<int>>{{0, 0, 0}})) << skip.out;
}

TEST_F(HeadlessRunner, AnUnwritableDataFolderIsAClearError) {
    // A regular file stands where a parent folder is needed, so creating "sub" fails whoever runs
    // the test. Taking away write permission would not stop root.
    const fs::path blocked = sandbox_ / "file";
    std::ofstream(blocked) << "not a folder";
    const Outcome o = Run("--no-progress --seconds 1 --data-dir '" + (blocked / "sub").string() + "'");
    EXPECT_EQ(o.status, 1);
    // The prefix shows that the runner itself reported the failure, rather than the shell or the
    // text of an uncaught exception.
    EXPECT_NE(o.err.find("survivor-headless: "), std::string::npos) << o.err;
}

}  // namespace
