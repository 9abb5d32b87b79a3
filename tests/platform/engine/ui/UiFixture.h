// Builds small UI trees in code for the UI tests: canvases, boxes placed by their top-left corner,
// buttons that count their clicks.
#pragma once

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/Ui.h"

namespace uitest {

using engine::SceneObject;
using engine::Vec2;
namespace ui = engine::ui;

class UiTest : public ::testing::Test {
protected:
    engine::Runtime runtime;

    UiTest() {
        ui::RegisterUiComponents();
        engine::Camera::SetScreenSize(1080, 1920);
    }

    SceneObject& MakeCanvas(const char* name, int sortOrder, engine::Transform* parent = nullptr) {
        SceneObject& o = engine::CreateObject(name, parent);
        o.AddComponent<ui::Canvas>().SetSortOrder(sortOrder);
        return o;
    }
    // A box at `topLeft` of `size` in its parent (pixels on an unscaled canvas).
    SceneObject& MakeBox(SceneObject& parent, const char* name, Vec2 topLeft, Vec2 size) {
        SceneObject& o = engine::CreateObject(name, &parent.transform());
        auto& rt = o.AddComponent<ui::RectTransform>();
        rt.SetAnchors(Vec2(0), Vec2(0));
        rt.SetPivot(Vec2(0));
        rt.SetAnchoredPosition(topLeft);
        rt.SetSizeDelta(size);
        return o;
    }
    // An image with a button that counts into `clicks`.
    ui::Button& MakeButton(SceneObject& parent, const char* name, Vec2 topLeft, Vec2 size, int& clicks) {
        SceneObject& o = MakeBox(parent, name, topLeft, size);
        o.AddComponent<ui::Image>();
        auto& b = o.AddComponent<ui::Button>();
        b.onClick().Add([&clicks] { ++clicks; });
        return b;
    }
    void Tap(Vec2 p) {
        runtime.input().AddPointerEvent({engine::PointerEvent::Kind::Click, p});
        runtime.Frame(1 / 60.f);
    }
};

}  // namespace uitest
