/*
 * Checks the fill geometry of images and the editing rules of input fields. The image tests set
 * values on a lone widget and read back the rectangle or sector, with no canvas involved. The
 * input tests share a fixture with a canvas, one field and the label that shows its text; they
 * drive it by clicks and typing and record the change and end-of-edit events in two lists, so that
 * missing or extra events show up.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/ui/UiFixture.h"

namespace uitest {
namespace {

class Widgets : public UiTest {};

TEST_F(Widgets, FillAmountIsClampedAndLinearFillsCoverTheirShare) {
    auto& image = engine::CreateObject("Bar").AddComponent<ui::Image>();
    // NaN is listed because it fails every ordered comparison and can slip through a plain clamp;
    // it has to end up as 0.
    for (auto [in, out] : {std::pair{0.25f, 0.25f}, {-1.f, 0.f}, {3.f, 1.f}, {NAN, 0.f}}) {
        image.SetFillAmount(in);
        EXPECT_EQ(image.fillAmount(), out) << in;
    }
    const ui::Rect rect{{0, 0}, {200, 100}};
    EXPECT_EQ(image.FilledRect(rect), rect);  // no fill method: the whole picture
    struct Case {
        ui::FillMethod method;
        int origin;
        ui::Rect expected;
    };
    image.SetFillAmount(0.25f);
    // At 0.25 a horizontal fill covers 50 of the 200 pixels, from the left for origin 0 and from
    // the right for origin 1. A vertical fill covers 25 of 100. Since y grows downwards, origin 0,
    // the bottom, gives y from 75 to 100.
    for (const Case& c : {Case{ui::FillMethod::Horizontal, 0, {{0, 0}, {50, 100}}},
                          Case{ui::FillMethod::Horizontal, 1, {{150, 0}, {200, 100}}},
                          Case{ui::FillMethod::Vertical, 0, {{0, 75}, {200, 100}}},
                          Case{ui::FillMethod::Vertical, 1, {{0, 0}, {200, 25}}}}) {
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        EXPECT_EQ(image.FilledRect(rect), c.expected) << static_cast<int>(c.method) << "/" << c.origin;
    }
}

TEST_F(Widgets, ARadialFillIsASectorFromItsOrigin) {
    auto& image = engine::CreateObject("Cooldown").AddComponent<ui::Image>();
    image.SetFillMethod(ui::FillMethod::Radial360);
    image.SetFillAmount(0.75f);
    image.SetFillOrigin(2);  // top
    // Degrees count from the top, and three quarters of 360 make a sweep of 270. Filling the other
    // way keeps the start at the origin and makes the sweep negative.
    EXPECT_EQ(image.FilledSector().startDegrees, 0);
    EXPECT_EQ(image.FilledSector().sweepDegrees, 270);
    image.SetFillClockwise(false);
    image.SetFillOrigin(0);  // bottom
    EXPECT_EQ(image.FilledSector().startDegrees, 180);
    EXPECT_EQ(image.FilledSector().sweepDegrees, -270);
    image.SetFillAmount(0);
    EXPECT_EQ(image.FilledSector().sweepDegrees, 0);
}

class InputFieldTest : public UiTest {
protected:
    // Members are initialised in the order they are declared, and each of these uses one above it,
    // so the order must stay.
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    SceneObject& box = MakeBox(canvas, "Name", {0, 0}, {400, 80});
    ui::InputField& field = box.AddComponent<ui::InputField>();
    ui::Label& shown = MakeBox(box, "Text", {0, 0}, {400, 80}).AddComponent<ui::Label>();
    std::vector<std::string> changes, ends;

    InputFieldTest() {
        box.AddComponent<ui::Image>();
        field.SetTextLabel(&shown);
        field.onValueChanged().Add([this](const std::string& t) { changes.push_back(t); });
        field.onEndEdit().Add([this](const std::string& t) { ends.push_back(t); });
    }
};

TEST_F(InputFieldTest, TypingNeedsFocusAndAnEditableField) {
    field.Type("x");
    EXPECT_EQ(field.text(), "");
    field.SetReadOnly(true);
    EXPECT_TRUE(ui::ClickAt({10, 10}));
    EXPECT_TRUE(field.focused());  // focused, still read-only
    field.Type("x");
    field.Backspace();
    // Neither typing nor backspace got through, and the change list further down shows that they
    // raised no event either.
    EXPECT_EQ(field.text(), "");
    field.SetReadOnly(false);
    field.Type("Bob");
    field.Backspace();
    field.Type("x");
    EXPECT_EQ(field.text(), "Box");
    // One call to Type is one change however many letters it brings, so "Bob" is reported once.
    EXPECT_EQ(changes, (std::vector<std::string>{"Bob", "Bo", "Box"}));
    EXPECT_TRUE(ends.empty());
}

TEST_F(InputFieldTest, TheLimitCountsCharactersAndControlCharactersAreDropped) {
    field.SetCharacterLimit(5);
    field.Focus();
    // Three characters but four bytes in UTF-8. The line break, tab and delete character don't
    // count, which leaves room for two of the five.
    field.Type("Zoë\n\t\x7f");
    field.Type("日本語");  // two more fit
    EXPECT_EQ(field.text(), "Zoë日本");
    // Must remove the whole last character, which is three bytes long, and not just its last byte.
    field.Backspace();
    EXPECT_EQ(field.text(), "Zoë日");
    field.SetText("abcdefgh");
    EXPECT_EQ(field.text(), "abcde");
    // A lower limit trims the text that is already there, not only what is typed later.
    field.SetCharacterLimit(2);
    EXPECT_EQ(field.text(), "ab");
}

TEST_F(InputFieldTest, AClickElsewhereEndsTheEditAndHidingDropsItQuietly) {
    int clicks = 0;
    MakeButton(canvas, "Save", {0, 500}, {100, 100}, clicks);
    ui::ClickAt({10, 10});
    field.Type("Ann");
    EXPECT_EQ(ui::UiSystem::Shared().focused(), &field);
    // This one click both ends the edit and presses the button.
    ui::ClickAt({10, 510});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(field.focused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Ann"}));
    field.Focus();
    field.Type("e");
    box.SetActive(false);
    EXPECT_FALSE(field.focused());
    EXPECT_EQ(ui::UiSystem::Shared().focused(), nullptr);
    // Still the one event from before: hiding the field drops the focus without reporting an end
    // of edit.
    EXPECT_EQ(ends.size(), 1u);
    box.SetActive(true);
    EXPECT_EQ(field.text(), "Anne");  // what to keep is the owner's call
}

TEST_F(InputFieldTest, OnlyOneFieldHasTheFocus) {
    SceneObject& other = MakeBox(canvas, "Other", {0, 200}, {400, 80});
    other.AddComponent<ui::Image>();
    auto& second = other.AddComponent<ui::InputField>();
    field.Focus();
    ui::ClickAt({10, 210});
    EXPECT_TRUE(second.focused());
    EXPECT_FALSE(field.focused());
    // The first field reports its end of edit although nothing was typed into it.
    EXPECT_EQ(ends.size(), 1u);
    field.SetInteractable(false);
    field.Focus();
    EXPECT_FALSE(field.focused());
}

TEST_F(InputFieldTest, TheLabelShowsTheTextLiterally) {
    field.SetText("<sprite=0><size=300>");
    EXPECT_EQ(shown.plainText(), "<sprite=0><size=300>");
    for (auto& run : shown.runs()) EXPECT_FALSE(run.isSprite);
    // A plain label shows its text as it stands, so the field must now hand the text over
    // unescaped.
    shown.SetRichText(false);
    field.SetText("<b>x");
    EXPECT_EQ(shown.text(), "<b>x");
}

}  // namespace
}  // namespace uitest
