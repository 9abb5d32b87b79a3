/*
 * Feeds thousands of randomly damaged progress texts to one PersistentProgressService and checks
 * what must hold for any input. Mutate damages a seed text, the service loads it, and a text that
 * was kept aside must match the input exactly. The record is then saved, loaded and saved again,
 * and both saved texts must be equal. The same service is used throughout, so values left over
 * from an earlier turn would be noticed too.
 */
#include <gtest/gtest.h>

#include <random>

#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "engine/Engine.h"

namespace {

using Infrastructure::Services::PersistentProgressService;

// Mutations of real saved texts: byte flips, JSON tokens spliced in, cuts, repeats, truncation.
std::string Mutate(std::string text, std::mt19937& random) {
    static const char* tokens[] = {"null", "{", "}", "[", "]", ",", ":", "\"", "\\", "-", "1e999", "-1e999",
                                   "18446744073709551616", "0.5", "true", "\"\\u0000\"", "\"\\ud800\"", "\xff",
                                   "{\"Value\":", "\"9999-12-31T23:59:59.9999999\"", "\"2020-02-30T00:00:00\""};
    const int edits = 1 + static_cast<int>(random() % 4);
    // Stops once the text is empty, because the modulo by its size below would divide by zero.
    for (int e = 0; e < edits && !text.empty(); ++e) {
        const size_t at = random() % text.size();
        switch (random() % 6) {
            case 0: text[at] = static_cast<char>(random() % 256); break;
            case 1: text.insert(at, tokens[random() % std::size(tokens)]); break;
            // The count may run past the end; erase and substr both stop at the last character.
            case 2: text.erase(at, 1 + random() % 12); break;
            case 3: text.insert(at, text.substr(at, 1 + random() % 24)); break;
            case 4: text.resize(at); break;
            case 5: {  // replace a digit run with an extreme number
                const size_t digit = text.find_first_of("0123456789", at);
                // With no digit from this position on, the edit is spent without a change.
                if (digit == std::string::npos) break;
                // Dots belong to the run, so 0.3 is replaced whole. The replacements lie beyond
                // the unsigned 64-bit range and just below the int range.
                const size_t end = text.find_first_not_of("0123456789.", digit);
                text.replace(digit, end == std::string::npos ? std::string::npos : end - digit,
                             random() % 2 ? "99999999999999999999" : "-2147483649.5");
                break;
            }
        }
    }
    return text;
}

TEST(ProgressFuzzTest, MutatedStoredTextsNeverCrashAndUnreadableOnesAreKeptVerbatim) {
    engine::Runtime runtime;
    engine::Preferences& prefs = runtime.preferences();
    // The destructor restores the level even when an ASSERT returns from the test early, so later
    // tests still get their log.
    struct QuietLog {  // thousands of expected warnings
        QuietLog() { engine::Log::SetMinimumLevel(engine::LogLevel::Error); }
        ~QuietLog() { engine::Log::SetMinimumLevel(engine::LogLevel::Info); }
    } quiet;
    PersistentProgressService service;
    service.Progress().PlayerName = "Fuzz \"me\"";
    service.Progress().GameStats.Coins = 1234;
    service.Progress().TrophyRoadProgress.Progress = 0.3f;
    service.SaveProgress();
    const std::vector<std::string> seeds = {prefs.GetString(PersistentProgressService::ProgressKey),
                                            R"({"GameStats":{"Coins":{"Value":5,"HasValue":true}},"RankInfo":null})"};

    // A fixed seed gives the same sequence of random numbers on each run.
    std::mt19937 random(20240601);
    // Counts the turns that kept a copy. Of 3000 runs, more than 300 but not all must do so, or
    // the loop has tested only one of the two paths.
    int unreadable = 0;
    const int runs = 3000;
    for (int i = 0; i < runs; ++i) {
        const std::string text = Mutate(seeds[i % seeds.size()], random);
        prefs.DeleteKey(PersistentProgressService::CorruptProgressKey);
        prefs.SetString(PersistentProgressService::ProgressKey, text);
        service.LoadProgress();
        if (prefs.HasKey(PersistentProgressService::CorruptProgressKey)) {
            ++unreadable;
            ASSERT_EQ(prefs.GetString(PersistentProgressService::CorruptProgressKey), text) << i;
            // Only a text that is no JSON object at all loses the readable members too.
            const auto json = engine::Json::parse(text, nullptr, false);
            // With exceptions off, a failed parse gives a discarded value, which is no object
            // either, so this covers broken text and other JSON types alike. The record still held
            // the previous turn's name, so "You" proves that it was reset.
            if (!json.is_object()) {
                ASSERT_EQ(service.Progress().PlayerName, "You") << i;
            }
        }
        // Whatever was read, what is written next reads back to itself.
        service.SaveProgress();
        const std::string saved = prefs.GetString(PersistentProgressService::ProgressKey);
        // The mutated text may have left a copy, which would make the check after the next load
        // fail.
        prefs.DeleteKey(PersistentProgressService::CorruptProgressKey);
        service.LoadProgress();
        ASSERT_FALSE(prefs.HasKey(PersistentProgressService::CorruptProgressKey)) << i << ": " << saved;
        service.SaveProgress();
        // The first load has already clamped and cleaned the values, so a second pass must find
        // nothing more to change.
        ASSERT_EQ(prefs.GetString(PersistentProgressService::ProgressKey), saved) << i;
    }
    // Both outcomes were exercised.
    EXPECT_GT(unreadable, runs / 10);
    EXPECT_LT(unreadable, runs);
}

}  // namespace
