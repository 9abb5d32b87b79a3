// The running engine's UI: screen size, hit-testing, pointer routing, the focused input field and
// the draw list the front end paints. Pointer events of engine::Input are routed at frame start.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Runtime.h"
#include "engine/ui/Rect.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class Canvas;
class Graphic;
class InputField;
class Selectable;

// Canvases of equal sort order stack in the order they went live: the one shown last is on top.
//
// One graphic to paint, in paint order (later ones on top).
struct DrawItem {
    const Graphic* graphic;
    Rect rect;    // screen pixels
    float alpha;  // canvas groups' alpha times the graphic's own
    int sortOrder;
    float scale = 1;  // screen pixels per canvas unit here (font sizes are in canvas units)
    float fade = 1;   // the canvas groups' alpha alone: a clear hit area under a shown group is shown
};

// Pointer events: Click clicks at once; Down then Up clicks when both land on the same element.
// A driver sends one or the other for a tap, never both.
class UiSystem {
public:
    UiSystem() = default;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;
    ~UiSystem();

    // This runtime's UI, joining its frame loop on first use.
    static UiSystem& Of(Runtime& runtime);
    static UiSystem& Shared() { return Of(Runtime::Current()); }

    // The screen the canvases fill: the camera's screen size (Camera::SetScreenSize).
    Vec2 screenSize() const;

    // The top-most graphic catching clicks at a screen point (canvas sort order, then paint
    // order), or null.
    Graphic* Raycast(Vec2 screenPoint);
    // The element a click there would reach, interactable or not, or null.
    Selectable* SelectableAt(Vec2 screenPoint);
    // Routes one click; returns whether an interactable element took it.
    bool Click(Vec2 screenPoint);
    void PointerDown(Vec2 screenPoint);
    bool PointerUp(Vec2 screenPoint);
    // Hands a click to an element (null: to nothing), ending any other field's edit first.
    void Deliver(Selectable* target);

    // Every visible graphic in paint order: canvases by sort order, then depth first in sibling
    // order. Reuses `out`.
    void BuildDrawList(std::vector<DrawItem>& out);

    InputField* focused() const { return focused_.get(); }
    // Field bookkeeping (InputField calls these).
    void TakeFocus(InputField& field);
    void DropFocus(InputField& field);
    // Canvas bookkeeping (Canvas calls these as it goes live and stops).
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

private:
    void Attach(Runtime& runtime);
    void ProcessPointerEvents();
    void CollectRootCanvases();

    Runtime* runtime_ = nullptr;
    Runtime::HookId hook_ = 0;
    Handle<Selectable> pressed_;
    Handle<InputField> focused_;
    std::vector<Canvas*> live_;  // in the order they went live
    std::vector<Canvas*> roots_;
};

// Shorthands on the running engine's UI.
bool ClickAt(Vec2 screenPoint);
Graphic* Raycast(Vec2 screenPoint);

// The object at "Root/Child/..." (the first segment names a scene object, the rest a path of
// children), or null.
SceneObject* FindByPath(std::string_view path);
// Clicks the button or input field on the object at `path` as a user would, when a user could
// (see ClickBlocker); returns whether it clicked. Overlap on screen is not considered.
bool ClickByPath(std::string_view path);

// Makes every component of the UI, animation, particle and floating-number modules creatable
// from templates. Idempotent; the game's start-up and tests call it.
void RegisterUiComponents();

}  // namespace engine::ui
