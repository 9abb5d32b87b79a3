/*
 * Loads widget trees from JSON templates written to temporary assets and checks what comes out.
 * Each test writes a template, builds a Runtime from Options(), which registers the widget types
 * first, and instantiates the template by its path. The good template is followed through field
 * values, layout on a scaled canvas and clicks; the bad ones must end in a LoadError that tells
 * where the mistake is.
 */
#include <gtest/gtest.h>

#include "support/TempAssets.h"
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/Ui.h"

namespace {

namespace ui = engine::ui;

class UiTemplates : public testsupport::TempAssets {
protected:
    // Registration comes before the Runtime is built, so the type names in a template are known
    // when it is read. This runs again for each Runtime, so registering repeatedly has to work.
    engine::RuntimeOptions Options() {
        ui::RegisterUiComponents();
        return TempAssets::Options();
    }
};

TEST_F(UiTemplates, AScreenTemplateCarriesEveryWidgetsFields) {
    // The textLabel reference is a path from the template's root without the root's own name. It
    // points at a child that is declared after the field that refers to it.
    Write("UI/PauseScrean", R"({
      "name": "PauseScrean",
      "components": [ { "type": "Canvas", "sortOrder": 7, "referenceResolution": [1080, 1920] } ],
      "children": [
        { "name": "Panel",
          "components": [ { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                          { "type": "CanvasGroup", "alpha": 0.5, "interactable": true },
                          { "type": "Image", "sprite": "panel", "color": "#102030", "raycastTarget": true } ],
          "children": [
            { "name": "Resume",
              "components": [ { "type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                "sizeDelta": [400, 120] },
                              { "type": "Image", "sprite": "button" },
                              { "type": "Button", "interactable": true } ],
              "children": [ { "name": "Caption", "components": [
                  { "type": "Label", "text": "<color=#FFD700>Resume</color>", "raycastTarget": false, "fontSize": 48 } ] } ] },
            { "name": "Grid", "components": [ { "type": "GridLayout", "cellSize": [200, 200], "columns": 2 } ] },
            { "name": "Cooldown", "components": [ { "type": "Image", "fillMethod": 3, "fillAmount": 0.4, "fillOrigin": 2, "raycastTarget": false } ] },
            { "name": "Name", "components": [ { "type": "InputField", "text": "Ann", "readOnly": true,
                                                "characterLimit": 24, "textLabel": { "ref": "Panel/Name/Text" } } ],
              "children": [ { "name": "Text", "components": [ { "type": "Label", "richText": true } ] } ] }
          ] } ] })");
    engine::Runtime runtime(Options());
    // Half the reference resolution in both directions, so the canvas scale is 0.5. The button's
    // 400x120 becomes 200x60 around the centre (270, 480): x from 170 to 370 and y from 450 to
    // 510.
    engine::Camera::SetScreenSize(540, 960);
    // With this parent, the template's root becomes the second step of the paths looked up below.
    engine::SceneObject& uiRoot = engine::CreateObject("UI");
    runtime.resources().Instantiate("UI/PauseScrean", {.parent = &uiRoot.transform()});

    auto* canvas = runtime.scene().FindFirst<ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortOrder(), 7);
    engine::SceneObject* resume = ui::FindByPath("UI/PauseScrean/Panel/Resume");
    // The lines below dereference the result, so a failed lookup has to stop the test here.
    ASSERT_NE(resume, nullptr);
    EXPECT_EQ(resume->GetComponent<ui::Image>()->sprite(), "button");
    // 400x120 design units centred on a half-size screen.
    EXPECT_EQ(resume->GetComponent<ui::RectTransform>()->screenRect(), (ui::Rect{{170, 450}, {370, 510}}));
    EXPECT_EQ(ui::FindByPath("UI/PauseScrean/Panel/Resume/Caption")->GetComponent<ui::Label>()->plainText(), "Resume");
    EXPECT_EQ(ui::FindByPath("UI/PauseScrean/Panel/Grid")->GetComponent<ui::GridLayout>()->columns(), 2);
    auto* cooldown = ui::FindByPath("UI/PauseScrean/Panel/Cooldown")->GetComponent<ui::Image>();
    // The template gives the method as the number 3, which must arrive as this enum value.
    EXPECT_EQ(cooldown->fillMethod(), ui::FillMethod::Radial360);
    EXPECT_FLOAT_EQ(cooldown->fillAmount(), 0.4f);
    auto* name = ui::FindByPath("UI/PauseScrean/Panel/Name")->GetComponent<ui::InputField>();
    EXPECT_TRUE(name->readOnly());
    EXPECT_EQ(name->characterLimit(), 24);
    // The template gives this label no text; "Ann" comes from the input field that refers to it.
    // Being read-only does not keep the field from showing its text.
    EXPECT_EQ(ui::FindByPath("UI/PauseScrean/Panel/Name/Text")->GetComponent<ui::Label>()->text(), "Ann");

    int clicks = 0;
    resume->GetComponent<ui::Button>()->onClick().Add([&] { ++clicks; });
    // The click by path is the first of the two counted below. The second is queued as a pointer
    // event at the button's centre and is handled during the frame.
    EXPECT_TRUE(ui::ClickByPath("UI/PauseScrean/Panel/Resume"));
    // The same click through the pointer, on the caption (no raycast target) over the button.
    runtime.input().AddPointerEvent({engine::PointerEvent::Kind::Click, {270, 480}});
    runtime.Frame(1 / 60.f);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTemplates, BadWidgetDataIsALoadErrorNamingTheFileAndField) {
    struct Case {
        const char* component;
        const char* mention;
    };
    // One row for each kind of mistake: a number outside the enum, an unknown field name, a
    // negative limit and text where a number belongs.
    for (const Case& c : {Case{R"({ "type": "Image", "fillMethod": 7 })", "fillMethod"},
                          Case{R"({ "type": "Label", "txt": "x" })", "txt"},
                          Case{R"({ "type": "InputField", "characterLimit": -1 })", "characterLimit"},
                          Case{R"({ "type": "Canvas", "sortOrder": "top" })", "sortOrder"}}) {
        // Each case overwrites the same file, and the new Runtime below keeps it independent of
        // the case before.
        Write("UI/Bad", std::string(R"({ "name": "Bad", "components": [ )") + c.component + " ] }");
        engine::Runtime runtime(Options());
        try {
            runtime.resources().Instantiate("UI/Bad");
            // Reached only when loading did not throw. It records the failure without leaving the
            // test, so the remaining cases still run.
            ADD_FAILURE() << c.component;
        } catch (const engine::LoadError& e) {
            // The template was asked for without an extension, but the message has to give the
            // file name with it.
            EXPECT_NE(std::string(e.what()).find("Bad.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.mention), std::string::npos) << e.what();
        }
    }
}

}  // namespace
