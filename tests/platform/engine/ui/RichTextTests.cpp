/*
 * Checks how markup is split into runs of one style, how stripping and escaping agree with that
 * parser, and how a label uses it. ExpectRuns does most of the parsing checks: it parses a string
 * with kBase as the surrounding colour and compares the result run by run. Escaping is checked as
 * a round trip, where an escaped name must strip back to itself and must not produce style or
 * icons. The last test creates a scene object, so it needs a live Runtime; the others call free
 * functions only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Ui.h"

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::ColorFromHex;

const Color kWhite = ColorFromHex(0xFFFFFF);
const Color kGold = ColorFromHex(0xFFD700);
const Color kGreen = ColorFromHex(0x00FF00);
const Color kBlue = ColorFromHex(0x00C0FF);
// Stands for the label's own colour. It differs from the four tag colours, so a run that inherited
// its colour can't pass for a tagged one.
const Color kBase = ColorFromHex(0x202020);

// The screens fill "{0}" and "{1}" placeholders as string formatting does.
std::string Fill(std::string format, const std::string& first, const std::string& second = "") {
    // The search starts again from the front after each replacement, so a value must not contain
    // its own placeholder or the loop would not end. "{0}" is finished before "{1}", so a "{1}"
    // inside the first value is filled too.
    for (auto [key, value] : {std::pair<std::string, std::string>{"{0}", first}, {"{1}", second}})
        for (size_t at; (at = format.find(key)) != std::string::npos;) format.replace(at, key.size(), value);
    return format;
}

struct Run {
    std::string text;
    Color color;
    // -1 expects a text run; 0 or more expects an icon with that index.
    int sprite = -1;
};

void ExpectRuns(const std::string& text, const std::vector<Run>& expected) {
    const auto runs = ui::ParseRichText(text, kBase);
    // The counts must match before the loop, which indexes both lists with one counter. A failed
    // assert leaves only this helper; the calling test goes on with its next line.
    ASSERT_EQ(runs.size(), expected.size()) << text;
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, expected[i].text) << text << " run " << i;
        EXPECT_EQ(runs[i].isSprite, expected[i].sprite >= 0) << text << " run " << i;
        if (expected[i].sprite >= 0) {
            EXPECT_EQ(runs[i].spriteIndex, expected[i].sprite) << text << " run " << i;
        } else {
            // Colour is compared for text runs only, so the kBase given in the expected icon runs
            // is just a filler.
            EXPECT_EQ(runs[i].color, expected[i].color) << text << " run " << i;
        }
    }
}

TEST(RichText, TheGamesOwnTextsParseIntoColouredRuns) {
    // A card's name with its level, the format filled as the screens fill it.
    ExpectRuns(Fill("<color=#FFFFFF>{0} <color=#FFD700>lvl {1}</color>", "FIREBALL", "4"),
               {{"FIREBALL ", kWhite}, {"lvl 4", kGold}});
    // The first name of a card: its white tag is never closed.
    ExpectRuns("<color=#FFFFFF>AXE <color=#FFD700>lvl 1</color>", {{"AXE ", kWhite}, {"lvl 1", kGold}});
    ExpectRuns("<color=#FFFFFF>Axe</color>", {{"Axe", kWhite}});
    // An upgrade line: outside the tags the label's own colour shows.
    ExpectRuns("<color=#FFD700>10</color> <color=#00FF00>+5</color> <color=#FFFFFF>Damage</color>",
               {{"10", kGold}, {" ", kBase}, {"+5", kGreen}, {" ", kBase}, {"Damage", kWhite}});
    ExpectRuns("<color=#00C0FF>3</color> of <color=#00C0FF>7</color>", {{"3", kBlue}, {" of ", kBase}, {"7", kBlue}});
    // Coin amounts end with the coin icon of the font.
    ExpectRuns("135 <sprite=0>", {{"135 ", kBase}, {"", kBase, 0}});
    ExpectRuns(Fill("{0}  <sprite=0>", "69"), {{"69  ", kBase}, {"", kBase, 0}});
    // A line break is ordinary text and does not start a new run.
    ExpectRuns("lvl 2\nlvl 3", {{"lvl 2\nlvl 3", kBase}});
}

TEST(RichText, SpritesTakeTheColourAroundThemAndOtherSpellings) {
    auto runs = ui::ParseRichText("<color=#FFD700><sprite index=2> x<sprite name=\"coin\">", kBase);
    // The colour tag adds no run of its own, which leaves three: icon 2, the text " x" and the
    // named icon.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].spriteIndex, 2);
    EXPECT_EQ(runs[0].color, kGold);
    EXPECT_EQ(runs[1].text, " x");
    EXPECT_EQ(runs[2].spriteName, "coin");
}

TEST(RichText, StyleTagsNestAndAreCarriedOnEachRun) {
    auto runs = ui::ParseRichText("<b>big <size=120%>bigger</size></b> plain", kBase);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].bold);
    // An empty size means that no size tag is open. A size is handed on as written, "120%", and
    // not worked out by the parser.
    EXPECT_EQ(runs[0].size, "");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[1].size, "120%");
    EXPECT_FALSE(runs[2].bold);
    EXPECT_EQ(runs[2].text, " plain");
    // More closing tags than opening ones do no harm.
    ExpectRuns("</color></b>x<color=#FFD700>y</color></color>z", {{"x", kBase}, {"y", kGold}, {"z", kBase}});
}

TEST(RichText, WhatIsNotAKnownTagShowsAsWritten) {
    // Near misses: an unknown tag name, bad hex digits, a colour word, a missing or negative icon
    // index, a tag without its end and an entity without its semicolon.
    for (const char* text : {"a < b", "<3", "x > y", "<colour=#FFFFFF>x", "<color=#GGGGGG>x", "<color=red>x",
                             "<sprite=>", "<sprite=-1>", "<<b>>", "<b", "tom & jerry", "&lt"}) {
        std::string expected = text;
        if (expected == "<<b>>") expected = "<>";  // the inner <b> is a tag
        EXPECT_EQ(ui::StripRichText(text), expected) << text;
    }
}

TEST(RichText, EscapedTextShowsLiterallyWithoutStyleOrIcons) {
    // Names a player could type.
    for (const char* name : {"<size=500>HUGE", "<sprite=0>", "<color=#FF0000>red</color>", "&lt;b&gt;", "a&b",
                             "<b>", "plain", "", "<", "&", "&amp;lt;", "Zoë <3"}) {
        const std::string escaped = ui::EscapeRichText(name);
        EXPECT_EQ(ui::StripRichText(escaped), name) << name;
        const auto runs = ui::ParseRichText(escaped, kBase);
        // The empty name may give no runs at all, which this loop accepts.
        for (auto& run : runs) {
            EXPECT_FALSE(run.isSprite) << name;
            EXPECT_FALSE(run.bold) << name;
            EXPECT_EQ(run.size, "") << name;
            EXPECT_EQ(run.color, kBase) << name;
        }
        // Inside the game's own markup too.
        EXPECT_EQ(ui::StripRichText("<color=#FFD700>" + escaped + "</color> 12"), std::string(name) + " 12");
    }
}

TEST(RichText, APlainLabelShowsMarkupAsTextAndARichOneFollowsItsColour) {
    engine::Runtime runtime;
    auto& label = engine::CreateObject("Name").AddComponent<ui::Label>();
    label.SetText("<color=#FFD700>Bob</color>");
    EXPECT_EQ(label.plainText(), "Bob");
    EXPECT_EQ(label.runs().at(0).color, kGold);
    // The text is not set again here, so the label has to keep the raw markup and read it anew
    // when the mode changes.
    label.SetRichText(false);
    EXPECT_EQ(label.plainText(), "<color=#FFD700>Bob</color>");
    ASSERT_EQ(label.runs().size(), 1u);
    EXPECT_EQ(label.runs()[0].text, "<color=#FFD700>Bob</color>");
    label.SetRichText(true);
    label.SetText("plain");
    // The colour changes after the text was set, and the untagged run must still pick it up.
    label.SetColor(kGreen);
    EXPECT_EQ(label.runs().at(0).color, kGreen);
}

}  // namespace
