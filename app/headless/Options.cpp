/*
 * Turns the program's arguments into an Options value and a verdict on whether to go on.
 * ParseOptions walks the arguments once from left to right, writing over the values the caller's
 * Options came with. Two small number parsers check the text before a numeric field is written,
 * and the first bad argument ends the walk through Fail. Fields set before that argument keep
 * their new values, so the caller has to look at the outcome's run flag before using the options.
 * When an option is given twice, the later value stands.
 */
#include "Options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace headless {
namespace {

// The whole text must be the number; negative, infinite and out-of-range values are refused.
bool ParseDouble(const char* text, double& value) {
    // strtod reports overflow only through errno and does not clear it on success, so an old
    // ERANGE would refuse a good number.
    errno = 0;
    char* end = nullptr;
    value = std::strtod(text, &end);
    // The end pointer refuses an empty text (nothing read) and a tail: "5s" stops at the s. "inf"
    // and "nan" are read by strtod without an error, so isfinite has to catch nan and the
    // infinities.
    return errno == 0 && end != text && *end == '\0' && std::isfinite(value) && value >= 0 && value <= 1e9;
}

bool ParseWhole(const char* text, unsigned long long max, unsigned long long& value) {
    // strtoull would skip blanks and wrap "-1" round to the largest value instead of failing. An
    // empty text stops here too, since its terminator is below '0', so the end pointer needs no
    // check for "nothing read".
    if (*text < '0' || *text > '9') return false;  // no sign, no blanks
    errno = 0;
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    return errno == 0 && *end == '\0' && value <= max;
}

// Exit code 2 is the status the usage text promises for a bad command line.
ParseOutcome Fail(std::string message) { return {false, 2, std::move(message)}; }

}  // namespace

// The defaults and ranges in this text are typed by hand, so a change to Options or to a check in
// ParseOptions has to be repeated here.
void PrintUsage(std::FILE* out) {
    std::fputs(
        "usage: survivor-headless [options]\n"
        "Plays runs of the game without a window; an autopilot steers the hero and answers the\n"
        "screens through the joystick, keys and button clicks a player uses.\n"
        "\n"
        "  --runs N           runs to play (default 1)\n"
        "  --seed N           seed of every random number (default 1); the same seed and step\n"
        "                     give the same runs\n"
        "  --step SECONDS     fixed frame step (default 1/60)\n"
        "  --data-dir DIR     preference store and log (default: a fresh temporary folder,\n"
        "                     removed at exit, so a player's save is never touched)\n"
        "  --sdk-config FILE  SDK and ad simulator settings to use instead of the user's\n"
        "                     (~/.config/survivor/sdk.json); see config/sdk.sample.json\n"
        "  --json             one JSON object per run on standard output: run, seed, result\n"
        "                     (win, loss, timeout, stopped), chapter, hero_level, kills, coins\n"
        "                     (from the start of play back to the hero choice), bonus (the\n"
        "                     attack, health and income levels the run started with),\n"
        "                     damage_taken (hit points the hero lost), boss (the body's name)\n"
        "                     and boss_damage_taken (hit points lost while it lived),\n"
        "                     lowest_health, rank and\n"
        "                     wallet (the leaderboard place and the coins banked after the run),\n"
        "                     game_seconds, frames, wall_seconds (the last three from the start\n"
        "                     of play to the result), skills (each held at the run's end:\n"
        "                     name, level), buddy (taken at the run's start, or null)\n"
        "  --offers take|decline\n"
        "                     answer to the buddy, revive, chest and reward offers (default\n"
        "                     decline): take watches the video offered (the revive, the result's\n"
        "                     multiplier), decline takes the plain reward and lets the hero fall\n"
        "  --shop buy|skip    at each hero choice, buy bonus statistics with coins, cheapest\n"
        "                     first, while one is affordable (default skip)\n"
        "  --timeout SECONDS  a run not back at the hero choice after this long is a timeout and\n"
        "                     the game is restarted (default 900)\n"
        "  --boss-after S     the level timer runs out S game seconds into a run: the spawner\n"
        "                     stops and the boss comes then, to be fought as in a full level\n"
        "  --win-after S, --lose-after S\n"
        "                     press the debug key P (win) or O (loss) S game seconds into a run\n"
        "  --away MINUTES     start the game MINUTES after the last close saved in --data-dir,\n"
        "                     as a player back from a break (more than 15 brings the offline reward)\n"
        "  --frames N, --seconds S\n"
        "                     stop the whole session after N frames or S seconds of frames\n"
        "  --progress, --no-progress\n"
        "                     progress bar on standard error (default: when it is a terminal)\n"
        "  --help, --version\n"
        "\n"
        "Exit status: 0 when the runs were played, 1 on an error, 2 on a bad command line.\n",
        out);
}

ParseOutcome ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Help and version act when the walk reaches them: "--help --bogus" prints the help and
        // exits with 0, while "--runs 0 --help" fails on the runs first.
        if (arg == "--help") {
            PrintUsage(stdout);
            return {false, 0, {}};
        }
        if (arg == "--version") {
            std::printf("%s %s\n", kProgramName, kVersion);
            return {false, 0, {}};
        }
        if (arg == "--json") {
            o.json = true;
            continue;
        }
        if (arg == "--progress" || arg == "--no-progress") {
            // Either flag replaces the -1 that leaves the choice to the terminal test in Runner's
            // constructor.
            o.progress = arg == "--progress" ? 1 : 0;
            continue;
        }
        // An option with a value needs a name here and a branch below. A name without a branch
        // would land in the last else and set the session's seconds.
        static constexpr std::string_view kWithValue[] = {"--runs",      "--seed",       "--step",   "--data-dir",
                                                          "--offers",    "--shop",       "--timeout", "--win-after",
                                                          "--lose-after", "--frames",    "--seconds", "--away",
                                                          "--boss-after", "--sdk-config"};
        bool known = false;
        for (std::string_view name : kWithValue) known = known || arg == name;
        // The name is checked before the value is looked for, so a misspelt option at the end is
        // reported as unknown, not as lacking a value.
        if (!known) return Fail("unknown option '" + std::string(arg) + "'");
        if (i + 1 >= argc) return Fail("option " + std::string(arg) + " needs a value");
        // Advancing i keeps the loop from reading the value as an option. The next argument is
        // taken whatever it looks like: "--runs --json" fails with "--json" as a bad number.
        const char* value = argv[++i];
        const std::string bad = "bad value '" + std::string(value) + "' for " + std::string(arg);
        unsigned long long whole = 0;
        double number = 0;
        if (arg == "--runs") {
            // ParseWhole has only an upper bound, so zero is refused here. The bound of a million
            // also keeps the cast to int exact.
            if (!ParseWhole(value, 1000000, whole) || whole == 0) return Fail(bad + " (a whole number from 1)");
            o.runs = static_cast<int>(whole);
        } else if (arg == "--seed") {
            if (!ParseWhole(value, UINT64_MAX, whole)) return Fail(bad + " (a whole number)");
            o.seed = whole;
        } else if (arg == "--step") {
            // Beyond a third of a second the engine clamps game time; such a step would lie.
            if (!ParseDouble(value, number) || number < 1e-4 || number > 1.0 / 3.0)
                return Fail(bad + " (seconds from 0.0001 to 0.333)");
            o.step = number;
        } else if (arg == "--data-dir") {
            // An empty path in Options means a temporary folder, so an empty value is refused
            // instead of quietly choosing that.
            if (!*value) return Fail(bad);
            o.dataDir = value;
        } else if (arg == "--sdk-config") {
            std::error_code ec;
            // The error_code overload reports a path that can't be examined as false instead of
            // throwing; a folder is refused as well.
            if (!std::filesystem::is_regular_file(value, ec)) return Fail(bad + " (no such settings file)");
            o.sdkConfig = value;
        } else if (arg == "--offers") {
            const std::string_view v = value;
            if (v != "take" && v != "decline") return Fail(bad + " (take or decline)");
            o.offers = v == "take" ? OfferAnswer::Take : OfferAnswer::Decline;
        } else if (arg == "--shop") {
            const std::string_view v = value;
            if (v != "buy" && v != "skip") return Fail(bad + " (buy or skip)");
            o.shop = v == "buy" ? ShopAnswer::Buy : ShopAnswer::Skip;
        } else if (arg == "--timeout") {
            if (!ParseDouble(value, number) || number <= 0) return Fail(bad + " (seconds above 0)");
            o.runTimeout = number;
        } else if (arg == "--boss-after") {
            // Zero passes ParseDouble but means "the level's own" in Options, so it can't be asked
            // for. The win and lose times below refuse it likewise, as their zero means never.
            if (!ParseDouble(value, number) || number <= 0) return Fail(bad + " (seconds above 0)");
            o.bossAfter = number;
        } else if (arg == "--win-after" || arg == "--lose-after") {
            if (!ParseDouble(value, number) || number <= 0) return Fail(bad + " (seconds above 0)");
            (arg == "--win-after" ? o.winAfter : o.loseAfter) = number;
        } else if (arg == "--away") {
            // Zero minutes is a real request here, because the unset state is -1.
            if (!ParseDouble(value, number) || number < 0) return Fail(bad + " (minutes from 0)");
            o.awayMinutes = number;
        } else if (arg == "--frames") {
            if (!ParseWhole(value, 1000000000000ULL, whole) || whole == 0) return Fail(bad + " (a whole number from 1)");
            o.maxFrames = static_cast<long long>(whole);
        } else {  // --seconds
            // This branch has no test of its own and relies on the table above having let through
            // no other name.
            if (!ParseDouble(value, number) || number <= 0) return Fail(bad + " (seconds above 0)");
            o.maxSeconds = number;
        }
    }
    return {true, 0, {}};
}

}  // namespace headless
