// The window's painter without a window: labels fitted into their rectangles, sprite looks
// found by id and folder, the number and Enter keys of the screens, and what a painted frame of
// labels and sprites draws.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "DrawRecord.h"
#include "Fonts.h"
#include "FrameReport.h"
#include "MenuKeys.h"
#include "SpriteLooks.h"
#include "TextLayout.h"
#include "UiPainter.h"
#include "platform/engine/ui/UiFixture.h"

namespace {

using engine::Vec2;
using uitest::SceneObject;
namespace ui = engine::ui;

// Every character half the size wide, so widths are easy to reason about.
class HalfWidth : public desktop::TextMetrics {
public:
    // Counts bytes, not glyphs: "START" at size 40 is 5 * 40 * 0.5 = 100 wide.
    float Width(std::string_view text, int size, desktop::TextFace) override { return text.size() * size * 0.5f; }
};

TEST(TextLayout, EveryTextEndsInsideItsBoxWrappedOrShrunk) {
    struct Case {
        const char* what;
        const char* text;
        float width, height;
        int size;
        int expectedSize;  // -1: smaller than given
        // 0 leaves the number of rows unchecked.
        size_t lines;
    };
    // At size 20 a box 130 wide holds 13 characters, so the second text breaks into "Damage +10%"
    // (110) and "to every shot" (130, an exact fit). The 20-letter word is 400 wide at size 40 and
    // has no space to break at, so it has to come down to about size 10 to fit in 100.
    const Case cases[] = {
        {"fits as it is", "START", 200, 60, 40, 40, 1},
        {"wraps at spaces", "Damage +10% to every shot", 130, 200, 20, 20, 2},
        {"shrinks when wrapping is not enough", "Damage +10% to every shot fired", 130, 30, 20, -1, 0},
        {"a word too wide for one line shrinks", "Supercalifragilistic", 100, 100, 40, -1, 1},
        {"new lines are kept", "Level 3\nArmor", 200, 200, 20, 20, 2},
    };
    HalfWidth metrics;
    for (const Case& c : cases) {
        desktop::TextLayout layout;
        const auto fit = layout.Fit(engine::ui::ParseRichText(c.text), c.width, c.height, c.size, 1, metrics);
        EXPECT_TRUE(fit.fits) << c.what;
        // Half a pixel of slack absorbs float rounding, here and in the checks below.
        EXPECT_LE(fit.width, c.width + 0.5f) << c.what;
        EXPECT_LE(fit.height, c.height + 0.5f) << c.what;
        if (c.expectedSize > 0) {
            EXPECT_EQ(fit.size, c.expectedSize) << c.what;
        } else {
            EXPECT_LT(fit.size, c.size) << c.what;
        }
        // One row may be cut into several pieces that share a y, so the distinct y values count
        // the rows.
        std::set<float> rows;
        for (const auto& piece : layout.pieces()) {
            rows.insert(piece.y);
            EXPECT_GE(piece.x, -0.5f) << c.what;
        }
        if (c.lines) {
            EXPECT_EQ(rows.size(), c.lines) << c.what;
        }
    }
}

TEST(TextLayout, InlineIconsTakeRoomAndColouredRunsKeepTheirColour) {
    HalfWidth metrics;
    desktop::TextLayout layout;
    const auto runs = engine::ui::ParseRichText("<color=#FF0000>150</color> <sprite=0>");
    const auto fit = layout.Fit(runs, 400, 100, 20, 1, metrics);
    // The space between the number and the icon yields no piece of its own, yet its width still
    // counts in the fit below.
    ASSERT_EQ(layout.pieces().size(), 2u);
    EXPECT_FALSE(layout.pieces()[0].sprite);
    EXPECT_TRUE(layout.pieces()[1].sprite);
    // A piece carries no colour itself: its run field is an index into the parsed runs, so those
    // must be kept as long as the pieces are read.
    EXPECT_EQ(runs[layout.pieces()[0].run].color, engine::Color(1, 0, 0, 1));
    // "150" (30) + a space (10) + the icon (23).
    EXPECT_NEAR(fit.width, 30 + 10 + 20 * desktop::kSpriteWidth, 0.01f);
}

TEST(TextLayout, SizeTagsScaleTheirRunsAsPercentOrCanvasUnits) {
    HalfWidth metrics;
    desktop::TextLayout layout;
    // The base size 40 is already in pixels, so A stays at 40 and B takes half of it. The 0.5
    // argument is pixels per canvas unit and scales the absolute tag alone.
    layout.Fit(engine::ui::ParseRichText("A<size=50%>B</size><size=80>C</size>"), 400, 400, 40, 0.5f, metrics);
    ASSERT_EQ(layout.pieces().size(), 3u);
    EXPECT_EQ(layout.pieces()[0].size, 40);
    EXPECT_EQ(layout.pieces()[1].size, 20);
    EXPECT_EQ(layout.pieces()[2].size, 40);  // 80 canvas units at half a pixel each
}

TEST(SpriteLooks, AnIdTakesItsOwnLookElseTheLongestFolderElseAPlainPanel) {
    desktop::SpriteLookTable table;
    auto look = [](const char* sprite, const char* shape) {
        desktop::SpriteLook l;
        l.sprite = sprite;
        l.shape = shape;
        return l;
    };
    // The shorter folder stands first on purpose of the check: "Sprites/Skills/Axes" begins with
    // both folders, so taking the first match would give a rect instead of the circle.
    table.looks = {look("Sprites/", "rect"), look("Sprites/Skills/", "circle"), look("Sprites/Skills/Rage", "figure")};
    EXPECT_EQ(table.Find("Sprites/Skills/Rage").Shape(), desktop::SpriteShape::Figure);
    EXPECT_EQ(table.Find("Sprites/Skills/Axes").Shape(), desktop::SpriteShape::Circle);
    EXPECT_EQ(table.Find("Sprites/UI/Thing").Shape(), desktop::SpriteShape::Rect);
    // An id outside all listed folders gets a look whose sprite is empty. The test over the game's
    // data below relies on that to spot ids without a look.
    EXPECT_EQ(table.Find("Elsewhere/Thing").sprite, "");
    table.looks.push_back(look("Sprites/UI/Odd", "hexagon"));
    // Shape and icon names are plain strings in the table, and OnLoaded is where an unknown one is
    // refused.
    EXPECT_THROW(table.OnLoaded(), engine::LoadError);
    // The shape is made valid again so that the second throw can come from the icon alone.
    table.looks.back().shape = "rect";
    table.looks.back().icon = "no-such-icon";
    EXPECT_THROW(table.OnLoaded(), engine::LoadError);
}

// Every sprite id the game's data names has a look of its own or of its folder.
TEST(SpriteLooks, EverySpriteTheDataNamesHasAnAuthoredLook) {
    engine::Runtime runtime;
    const auto& table = runtime.resources().Load<desktop::SpriteLookTable>(desktop::kSpriteLooksPath);
    std::set<std::string> ids;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(runtime.resources().root())) {
        // The looks file names the ids and folders itself, so scanning it would add the table's
        // own entries to the ids being checked.
        if (entry.path().extension() != ".json" || entry.path().filename() == "Looks.json") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The search includes the opening quote, so a match has to start a JSON string. The id
        // then runs from just past that quote up to the closing one: "Sprites/UI/Odd" in quotes is
        // stored without them. Searching on from at + 1 finds further ids in the same file.
        for (size_t at = text.find("\"Sprites/"); at != std::string::npos; at = text.find("\"Sprites/", at + 1))
            ids.insert(text.substr(at + 1, text.find('"', at + 1) - at - 1));
    }
    // Guards against a wrong root or pattern, with which the loop below would pass by checking
    // nothing.
    EXPECT_FALSE(ids.empty());
    for (const std::string& sprite : ids)
        EXPECT_NE(table.Find(sprite).sprite, "") << sprite << ": give it a look (or its folder one) in Sprites/Looks.json";
}

class MenuKeysTest : public uitest::UiTest {};

TEST_F(MenuKeysTest, NumbersPickButtonsOfTheTopScreenInReadingOrderAndEnterTheLargest) {
    int left = 0, middle = 0, right = 0, below = 0, hidden = 0;
    SceneObject& back = MakeCanvas("Back", 0);
    // Fills the whole screen on the lower canvas, so it would win both number 1 and Enter if the
    // keys looked past the top canvas.
    MakeButton(back, "Hidden", {0, 0}, {1080, 1920}, hidden);
    SceneObject& panel = MakeCanvas("Panel", 5);
    // Laid out out of order on purpose: the keys follow the screen, not the siblings.
    MakeButton(panel, "Right", {700, 500}, {300, 500}, right);
    // The three upper buttons start at y 510, 505 and 500. Sorting by y alone would put Right
    // first, so small differences have to count as one row, ordered by x: Left, Middle, Right,
    // then Below.
    MakeButton(panel, "Left", {80, 510}, {300, 500}, left);
    MakeButton(panel, "Below", {100, 1400}, {880, 220}, below);
    MakeButton(panel, "Middle", {390, 505}, {300, 500}, middle);
    desktop::MenuKeys keys;
    EXPECT_TRUE(keys.PressNumber(1));
    EXPECT_TRUE(keys.PressNumber(3));
    EXPECT_TRUE(keys.PressNumber(4));
    // The top panel has four buttons. The fifth on screen is Hidden, which must not be reached by
    // counting on into the canvas beneath.
    EXPECT_FALSE(keys.PressNumber(5));
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(middle, 0);
    // Below has 880 * 220 = 193600 square units against 300 * 500 = 150000 for the others, so area
    // decides and not height.
    EXPECT_TRUE(keys.PressMain());  // 880x220 is the largest
    EXPECT_EQ(below, 2);
    EXPECT_EQ(hidden, 0);
}

TEST_F(MenuKeysTest, AButtonThatTakesNoClicksOrLiesUnderAnotherIsSkipped) {
    int open = 0, off = 0, covered = 0;
    SceneObject& panel = MakeCanvas("Panel", 0);
    MakeButton(panel, "Off", {0, 0}, {300, 300}, off).SetInteractable(false);
    MakeButton(panel, "Covered", {400, 0}, {300, 300}, covered);
    // Spans x 350 to 750 and y 0 to 400, which encloses the Covered button. Being added after that
    // button, it lies on top of it although it is a plain image and no button.
    MakeBox(panel, "Cover", {350, 0}, {400, 400}).AddComponent<ui::Image>();
    MakeButton(panel, "Open", {0, 800}, {300, 300}, open);
    desktop::MenuKeys keys;
    // Skipped buttons use up no number: Open is the last of three in the panel but answers to 1.
    EXPECT_TRUE(keys.PressNumber(1));
    EXPECT_FALSE(keys.PressNumber(2));
    EXPECT_EQ(open, 1);
    EXPECT_EQ(off + covered, 0);
}

// A clear hit area over a label is a button the player sees; a faded-out screen's are not.
TEST_F(MenuKeysTest, AClearHitAreaCountsAndAFadedOutGroupDoesNot) {
    int clear = 0, faded = 0;
    SceneObject& panel = MakeCanvas("Panel", 0);
    SceneObject& gone = MakeBox(panel, "Gone", {0, 0}, {1080, 400});
    // The alpha is set on the parent group, while the Faded button and its own image stay opaque
    // and interactable. The keys therefore have to take the groups above a button into account.
    gone.AddComponent<ui::CanvasGroup>().SetAlpha(0);
    MakeButton(gone, "Faded", {0, 0}, {300, 300}, faded);
    // Here the button's own image is made clear, with no group involved, and it must still be
    // pickable.
    MakeButton(panel, "Clear", {0, 800}, {300, 300}, clear).object().GetComponent<ui::Image>()->SetAlpha(0);
    desktop::MenuKeys keys;
    EXPECT_TRUE(keys.PressNumber(1));
    EXPECT_FALSE(keys.PressNumber(2));
    EXPECT_EQ(clear, 1);
    EXPECT_EQ(faded, 0);
}

class UiPainterTest : public uitest::UiTest {
protected:
    UiPainterTest() { TTF_Init(); }
    // Runs after the test body has returned, so the Fonts object local to the body is gone before
    // SDL_ttf shuts down. Fonts must not be closed after TTF_Quit.
    ~UiPainterTest() override { TTF_Quit(); }
};

TEST_F(UiPainterTest, LabelsEndInsideTheirRectsAndSpriteIdsAreNeverText) {
    // The text returned by Missing is also the reason shown for the skip.
    if (!desktop::Fonts::Missing().empty()) GTEST_SKIP() << desktop::Fonts::Missing();
    SceneObject& canvas = MakeCanvas("Screen", 0);
    auto& card = MakeBox(canvas, "Card", {100, 100}, {320, 560}).AddComponent<ui::Image>();
    card.SetSprite("Sprites/UI/ActiveSkillCard");
    auto& name = MakeBox(canvas, "Name", {110, 120}, {300, 80}).AddComponent<ui::Label>();
    name.SetText("Critical Damage Boost of the Long Name");
    name.SetFontSize(60);
    auto& lines = MakeBox(canvas, "Lines", {110, 300}, {300, 200}).AddComponent<ui::Label>();
    lines.SetText("Damage: 10 <color=#7CD957>+5</color>\nCritical chance: 5% <color=#7CD957>+2%</color>\n"
                  "Critical damage: 150% <color=#7CD957>+25%</color>");
    lines.SetFontSize(40);
    auto& price = MakeBox(canvas, "Price", {110, 560}, {300, 60}).AddComponent<ui::Label>();
    price.SetText("1500 <sprite=0>");

    desktop::Fonts fonts;
    desktop::SpriteLookTable looks;
    // The card needs a look of its own with a dark fill, since the outline check at the end
    // depends on what lies behind the white text.
    looks.looks.push_back({});
    looks.looks.back().sprite = "Sprites/UI/ActiveSkillCard";
    looks.looks.back().fill = engine::Color(0.1f, 0.1f, 0.2f, 1);
    desktop::UiPainter painter(fonts, looks);
    desktop::DrawRecord record;
    desktop::FrameReport report;
    painter.Paint(record, &report);

    // The card is an image and adds no entry: the three are Name, Lines and Price.
    ASSERT_EQ(report.labels.size(), 3u);
    for (const desktop::LabelCheck& l : report.labels) {
        EXPECT_TRUE(l.fits) << l.text;
        EXPECT_GE(l.block.min.x, l.rect.min.x - 1) << l.text;
        EXPECT_GE(l.block.min.y, l.rect.min.y - 1) << l.text;
        EXPECT_LE(l.block.max.x, l.rect.max.x + 1) << l.text;
        EXPECT_LE(l.block.max.y, l.rect.max.y + 1) << l.text;
    }
    // The bar after each text keeps neighbouring pieces from joining into a false match.
    std::string drawn;
    for (const auto& t : record.texts()) drawn += std::string(record.TextOf(t)) + "|";
    EXPECT_EQ(drawn.find("Sprites/"), std::string::npos) << drawn;
    // Shows that text was recorded at all; an empty recording would pass the check before it.
    EXPECT_NE(drawn.find("Critical"), std::string::npos) << drawn;
    EXPECT_EQ(report.screens, std::vector<std::string>{"Screen"});
    // White text on the dark card needs no outline.
    for (const auto& t : record.texts()) {
        if (record.TextOf(t) == "Damage:") {
            // Zero alpha in the recorded outline colour means that none is drawn.
            EXPECT_EQ(t.outline.a, 0);
        }
    }
}

TEST(Contrast, WhiteOnWhiteIsWeakAndWhiteOnNavyIsStrong) {
    EXPECT_NEAR(desktop::ContrastRatio(engine::Color(1), engine::Color(1)), 1, 1e-4f);
    // By the WCAG formula, (lighter + 0.05) / (darker + 0.05), this navy has a luminance near
    // 0.012 and gives about 17. Equal colours give 1, and white on black gives 1.05 / 0.05 = 21,
    // the highest possible.
    EXPECT_GT(desktop::ContrastRatio(engine::Color(1), engine::Color(0.1f, 0.1f, 0.2f, 1)), 10);
    EXPECT_NEAR(desktop::ContrastRatio(engine::Color(1), engine::Color(0, 0, 0, 1)), 21, 0.01f);
}

}  // namespace
