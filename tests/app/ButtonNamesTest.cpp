// How the autopilot tells the way out of an offer from the offer itself: by whole words of the
// button's name, whatever the case and separators.
#include <gtest/gtest.h>

#include "ButtonNames.h"

namespace {

TEST(ButtonNames, DeclinesAreWholeWordsInAnyCaseOrSeparator) {
    struct Case {
        const char* name;
        bool decline;
    };
    const Case cases[] = {
        {"NoThanks", true},        {"No Thanks Button", true}, {"no_thanks", true},  {"ContinueButton", true},
        {"Skip", true},            {"CloseRateUs", true},      {"Claim x1", true},   {"x1", true},
        {"Revive", false},         {"WatchAd", false},         {"Button x3", false}, {"Skill1 Cards", false},
        {"Note", false},           {"Closet", false},          {"Nothing", false},   {"TapToStart", false},
        {"OpenButton", false},     {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(headless::IsDeclineName(c.name), c.decline) << '"' << c.name << '"';
}

TEST(ButtonNames, WordsSplitAtCaseStepsAndSeparators) {
    EXPECT_EQ(headless::Words("NoThanksButton"), (std::vector<std::string>{"no", "thanks", "button"}));
    EXPECT_EQ(headless::Words("Claim_x3 Reward"), (std::vector<std::string>{"claim", "x3", "reward"}));
    EXPECT_EQ(headless::Words("GDPR link"), (std::vector<std::string>{"gdpr", "link"}));
    EXPECT_TRUE(headless::HasWord("ChestOpen", "open"));
    EXPECT_FALSE(headless::HasWord("Opener", "open"));
}

}  // namespace
