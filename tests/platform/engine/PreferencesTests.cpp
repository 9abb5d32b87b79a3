/*
 * Exercises engine::FilePreferences on real files: values are set, saved and read back through a
 * second store opened on the same path. Files the store cannot take in are planted beforehand, and
 * the tests then look for the copy beside the original, for the logged reason, and for a store
 * that still saves. The fixture supplies the paths and removes the directory afterwards, but does
 * not create it, so a test that plants a file before any save has to create the directory first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sstream>

#include "engine/Engine.h"

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    // The process id and test name keep parallel runs apart. This member must stay above file,
    // whose initializer uses it.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("engine-prefs-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::path file = dir / "prefs.json";
    void TearDown() override { std::filesystem::remove_all(dir); }
    // A file that cannot be opened reads as an empty string, so compare with the expected text and
    // do not just check for equality between two reads.
    std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(PreferencesTest, ValuesSurviveAReopenWithTheirKinds) {
    {
        engine::FilePreferences prefs(file);
        prefs.SetInt("money", 12);
        // A whole number is the hard case: written as a bare 1 it could come back as an int, and
        // the reads below expect it to stay a float.
        prefs.SetFloat("volume", 1.0f);
        prefs.SetString("Progress", "{\"a\":\"\\u0000\"}");
        prefs.Save();
    }
    engine::FilePreferences prefs(file);
    EXPECT_EQ(prefs.GetInt("money"), 12);
    EXPECT_EQ(prefs.GetFloat("volume"), 1.0f);
    EXPECT_EQ(prefs.GetInt("volume", -1), -1);  // a float is not an int
    EXPECT_EQ(prefs.GetString("Progress"), "{\"a\":\"\\u0000\"}");
    EXPECT_EQ(prefs.GetString("none", "fallback"), "fallback");
    EXPECT_FALSE(prefs.HasKey("none"));
}

TEST_F(PreferencesTest, SavingReplacesTheFileAtomically) {
    engine::FilePreferences prefs(file);
    prefs.SetInt("a", 1);
    prefs.Save();
    const auto before = Read(file);
    // A leftover temporary file from an interrupted write never replaces the real one.
    std::ofstream(dir / "prefs.json.tmp") << "{ half";
    // Opening a store beside the half-written temporary must still give the last complete save,
    // here a = 1.
    engine::FilePreferences reopened(file);
    EXPECT_EQ(reopened.GetInt("a"), 1);
    prefs.SetInt("a", 2);
    prefs.Save();
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp"));
    EXPECT_NE(Read(file), before);
    EXPECT_EQ(engine::FilePreferences(file).GetInt("a"), 2);
}

TEST_F(PreferencesTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    std::filesystem::create_directories(dir);
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // store opens.
    std::ofstream(file) << "{ not json";
    // Must exist before the store, which reads the file and logs the problem while it is being
    // constructed.
    engine::LogCapture log;
    engine::FilePreferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(Read(dir / "prefs.json.corrupt"), "{ not json");
    EXPECT_TRUE(log.Contains("kept aside"));
    prefs.SetInt("a", 1);
    prefs.Save();
    EXPECT_EQ(engine::FilePreferences(file).GetInt("a"), 1);
}

// Plain reading would go wrong in a different way for each case: opening a FIFO blocks until a
// writer appears, /dev/zero never ends, and the large file would be pulled into memory whole.
TEST_F(PreferencesTest, WhatMustNotBeReadIsKeptAsideUnreadWithoutWaiting) {
    struct Case {
        const char* name;
        // Returns void because ASSERT macros need that. A failed one leaves this function but not
        // the test.
        std::function<void()> make;
        std::string problem;
    };
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "not a regular file"},
        {"a link to a device", [&] { std::filesystem::create_symlink("/dev/zero", file); }, "not a regular file"},
        {"an oversized file",
         [&] {
             std::ofstream out(file, std::ios::binary);
             const std::string block(1 << 20, ' ');
             for (int n = 0; n < 9; ++n) out << block;  // over the 8 MB a store may take
         },
         "larger than 8 MB"},
    };
    for (const Case& c : cases) {
        // Removes the previous case's copy too, so that this one gets the name without a number.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        c.make();
        engine::LogCapture log;
        engine::FilePreferences prefs(file);
        EXPECT_TRUE(log.Contains(c.problem)) << c.name;
        EXPECT_TRUE(log.Contains("kept aside")) << c.name;
        // symlink_status looks at the link itself. Following it would find /dev/zero, which exists
        // whether or not the link was moved.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file))) << c.name;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(dir / "prefs.json.corrupt"))) << c.name;
        prefs.SetInt("a", 1);
        prefs.Save();
        EXPECT_EQ(engine::FilePreferences(file).GetInt("a"), 1) << c.name;
    }
}

TEST_F(PreferencesTest, TwoUnreadableFilesKeepTwoCopies) {
    std::filesystem::create_directories(dir);
    for (const char* text : {"{ first", "{ second"}) {
        std::ofstream(file) << text;
        engine::FilePreferences prefs(file);
    }
    // The name without a number belongs to the newest copy, and the earlier one ends up under
    // ".1".
    EXPECT_EQ(Read(dir / "prefs.json.corrupt"), "{ second");
    EXPECT_EQ(Read(dir / "prefs.json.corrupt.1"), "{ first");
}

TEST_F(PreferencesTest, AnEntryOfAKindTheStoreCannotHoldIsNamedAndTheFileCopiedAside) {
    std::filesystem::create_directories(dir);
    const std::string text = R"({"Progress":{"GameStats":1},"flag":true,"money":7})";
    std::ofstream(file) << text;
    engine::LogCapture log;
    engine::FilePreferences prefs(file);
    EXPECT_EQ(prefs.GetInt("money"), 7);
    EXPECT_FALSE(prefs.HasKey("Progress"));
    EXPECT_TRUE(log.Contains("\"Progress\" (an object)"));
    EXPECT_TRUE(log.Contains("\"flag\" (true or false)"));
    // The copy holds the whole original text, so entries the store left out survive a later save
    // over the file.
    EXPECT_EQ(Read(dir / "prefs.json.corrupt"), text);
}

TEST_F(PreferencesTest, TheFrameLoopSavesChangedPreferences) {
    {
        engine::RuntimeOptions options;
        options.preferences = std::make_unique<engine::FilePreferences>(file);
        engine::Runtime runtime(std::move(options));
        runtime.preferences().SetInt("LevelNumber", 3);
        runtime.Frame(0.02f);
        // Save is not called here and the runtime is still alive, so the value can only have
        // reached the disk during the frame.
        EXPECT_EQ(engine::FilePreferences(file).GetInt("LevelNumber"), 3);
    }
}

}  // namespace
