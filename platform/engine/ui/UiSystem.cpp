/*
 * Routes clicks to UI elements and lists the graphics to paint, both from one depth-first walk
 * over the root canvases. A click point goes through Raycast to the top graphic, then SelectableAt
 * climbs from it to a live element, and Deliver ends another field's edit before calling the
 * element's handler. Input events take this path from a frame-start hook that Of installs on first
 * use. Hit-testing and drawing share CollectRootCanvases and Walk, so what is painted on top is
 * also what is hit first.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <climits>

#include "engine/Camera.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {
namespace {

// What an object inherits from above. Walk copies it for each object, so a change made for one
// branch does not leak into its siblings.
struct WalkState {
    detail::Frame frame;
    float alpha = 1;
    bool raycasts = true;
    int sortOrder = 0;
};

// The UI components of one object, found in one pass over its components.
struct Parts {
    const RectTransform* rect = nullptr;
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const LayoutGroup* layout = nullptr;
    Graphic* graphics[4] = {};
    int graphicCount = 0;
    bool moreGraphics = false;  // past the four kept here: walk the components again
};

// The first match of each kind wins. Groups and layouts that are off are passed over, but a canvas
// is kept even when off, because Walk must see it to skip its whole subtree.
Parts Gather(SceneObject& object) {
    Parts p;
    for (auto& owned : object.components()) {
        Component* c = owned.get();
        if (auto* g = dynamic_cast<Graphic*>(c)) {
            if (!g->IsActiveAndEnabled()) continue;
            if (p.graphicCount < 4) p.graphics[p.graphicCount++] = g;
            else p.moreGraphics = true;
        } else if (auto* r = dynamic_cast<RectTransform*>(c)) {
            if (!p.rect) p.rect = r;
        } else if (auto* l = dynamic_cast<LayoutGroup*>(c)) {
            if (!p.layout && l->enabled()) p.layout = l;
        } else if (auto* g2 = dynamic_cast<CanvasGroup*>(c)) {
            if (!p.group && g2->IsActiveAndEnabled()) p.group = g2;
        } else if (auto* cv = dynamic_cast<Canvas*>(c)) {
            if (!p.canvas) p.canvas = cv;
        }
    }
    return p;
}

// Depth first in sibling order, which is paint order: later graphics paint over earlier ones.
// The root canvas comes with its frame; every other object places itself in its parent's.
template <class Visit>
void Walk(SceneObject& object, const WalkState& parent, const LayoutGroup* parentLayout,
          LayoutGroup::Cursor* cursor, Visit& visit) {
    const Parts p = Gather(object);
    WalkState s = parent;
    // The cursor is null only for a root, whose frame and sort order the caller has already set.
    if (cursor) {
        s.frame = parentLayout ? detail::LayoutChildFrame(parent.frame, object, p.rect, *parentLayout, *cursor)
                               : detail::ChildFrame(parent.frame, object, p.rect);
        if (p.canvas) {
            // Returning here drops the canvas's children as well as its own graphics.
            if (!p.canvas->IsActiveAndEnabled()) return;
            // The order replaces the inherited one and is not added to it: a nested canvas of
            // order 5 under a root of order 3 sorts at 5, as does everything below it that does
            // not override again.
            if (p.canvas->overrideSorting()) s.sortOrder = p.canvas->sortOrder();
        }
    }
    if (p.group) {
        // Alphas multiply down the tree: a group of 0.5 inside another of 0.5 leaves 0.25. Once a
        // group lets clicks through, no group below it can turn them back on.
        s.alpha *= p.group->alpha();
        s.raycasts = s.raycasts && p.group->blocksRaycasts();
    }
    if (!p.moreGraphics) {
        for (int i = 0; i < p.graphicCount; ++i) visit(*p.graphics[i], s);
    } else {
        for (auto& c : object.components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsActiveAndEnabled()) visit(*g, s);
    }
    // One cursor serves all children of this object, so their layout can depend on the siblings
    // before them; inactive children do not reach it.
    LayoutGroup::Cursor childCursor;
    childCursor.parentSize = s.frame.size;
    for (Transform* t : object.transform().children()) {
        SceneObject& child = t->object();
        if (child.activeInHierarchy()) Walk(child, s, p.layout, &childCursor, visit);
    }
}

// Elements that are off are passed over, so a click can go on to a parent's element. One that is
// live but not interactable is still returned.
Selectable* LiveSelectableOn(SceneObject& object) {
    for (auto& c : object.components())
        if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->IsActiveAndEnabled()) return s;
    return nullptr;
}

}  // namespace

UiSystem::~UiSystem() {
    // The hook captures this object, so it must not outlive it.
    if (runtime_ && hook_) runtime_->RemoveHook(hook_);
}

UiSystem& UiSystem::Of(Runtime& runtime) {
    UiSystem& ui = runtime.Extension<UiSystem>();
    if (!ui.runtime_) ui.Attach(runtime);
    return ui;
}

Vec2 UiSystem::screenSize() const { return Camera::ScreenSize(); }

void UiSystem::Attach(Runtime& runtime) {
    runtime_ = &runtime;
    hook_ = runtime.AddHook(Phase::FrameStart, [this] { ProcessPointerEvents(); });
}

void UiSystem::ProcessPointerEvents() {
    // Handlers may feed more events; those are routed in this pass too.
    const auto& events = runtime_->input().pointerEvents();
    // The size is read again each round and the event is copied, since a handler that feeds events
    // can grow the list and move its storage.
    for (size_t i = 0; i < events.size(); ++i) {
        const PointerEvent e = events[i];
        switch (e.kind) {
            case PointerEvent::Kind::Click: Click(e.position); break;
            case PointerEvent::Kind::Down: PointerDown(e.position); break;
            case PointerEvent::Kind::Up: PointerUp(e.position); break;
        }
    }
}

void UiSystem::AddCanvas(Canvas& canvas) {
    // Removing first prevents duplicates and moves a canvas that is added again to the end, above
    // others of equal order.
    RemoveCanvas(canvas);
    live_.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) { std::erase(live_, &canvas); }

void UiSystem::CollectRootCanvases() {
    roots_.clear();
    for (Canvas* c : live_)
        if (detail::IsRootCanvasObject(c->object())) roots_.push_back(c);
    // Insertion sort: stable, and without the buffer a library stable sort takes.
    for (size_t i = 1; i < roots_.size(); ++i)
        for (size_t j = i; j > 0 && roots_[j - 1]->sortOrder() > roots_[j]->sortOrder(); --j)
            std::swap(roots_[j - 1], roots_[j]);
}

// The walk can't stop at the first hit from the top: a canvas of order 5 nested under a root of
// order 0 beats a later root of order 3. Alpha is not looked at, so a clear graphic can still
// catch a click.
Graphic* UiSystem::Raycast(Vec2 p) {
    CollectRootCanvases();
    Graphic* best = nullptr;
    int bestOrder = INT_MIN;
    long sequence = 0;
    auto visit = [&](Graphic& g, const WalkState& s) {
        ++sequence;
        if (!g.raycastTarget() || !s.raycasts || !s.frame.rect.Contains(p)) return;
        // Later in the walk means painted later: on top within the same sort order.
        if (!best || s.sortOrder >= bestOrder) {
            best = &g;
            bestOrder = s.sortOrder;
        }
    };
    for (Canvas* root : roots_) {
        WalkState s;
        s.frame = detail::RootFrame(*root, screenSize());
        s.sortOrder = root->sortOrder();
        Walk(root->object(), s, nullptr, nullptr, visit);
    }
    return best;
}

// Only the top graphic counts. If neither its object nor any parent has a live element, the result
// is null, even when a button lies behind it.
Selectable* UiSystem::SelectableAt(Vec2 p) {
    Graphic* hit = Raycast(p);
    if (!hit) return nullptr;
    for (Transform* t = &hit->transform(); t; t = t->parent())
        if (Selectable* s = LiveSelectableOn(t->object())) return s;
    return nullptr;
}

void UiSystem::Deliver(Selectable* target) {
    // Ending the edit can run code that destroys or disables the target, so it is held by handle
    // and tested again before the click.
    Handle<Selectable> keep(target);
    if (InputField* field = focused_.get(); field && static_cast<Selectable*>(field) != target) field->EndEdit();
    if (Selectable* s = keep.get(); s && s->IsInteractable()) s->OnPointerClick();
}

bool UiSystem::Click(Vec2 p) {
    Selectable* target = SelectableAt(p);
    // Read before delivery, because the handler may change or destroy the target.
    const bool takes = target && target->IsInteractable();
    Deliver(target);
    return takes;
}

void UiSystem::PointerDown(Vec2 p) { pressed_ = SelectableAt(p); }

bool UiSystem::PointerUp(Vec2 p) {
    Selectable* released = SelectableAt(p);
    Selectable* pressed = pressed_.get();
    // Cleared before delivery, so each press is used up by one release. A press and release both
    // over nothing compare equal as null, and Deliver(null) then still ends the focused field's
    // edit.
    pressed_ = {};
    if (released != pressed) return false;  // dragged off: no click
    const bool takes = released && released->IsInteractable();
    Deliver(released);
    return takes;
}

void UiSystem::BuildDrawList(std::vector<DrawItem>& out) {
    out.clear();
    CollectRootCanvases();
    auto visit = [&](Graphic& g, const WalkState& s) {
        // With group alpha 0.5 and a graphic alpha of 0.5, the item gets alpha 0.25 and fade 0.5.
        out.push_back({&g, s.frame.rect, s.alpha * g.alpha(), s.sortOrder, s.frame.scale.y, s.alpha});
    };
    for (Canvas* root : roots_) {
        WalkState s;
        s.frame = detail::RootFrame(*root, screenSize());
        s.sortOrder = root->sortOrder();
        Walk(root->object(), s, nullptr, nullptr, visit);
    }
    // Already in order unless a nested canvas sorts by its own order.
    auto bySort = [](const DrawItem& a, const DrawItem& b) { return a.sortOrder < b.sortOrder; };
    // The sort must be stable: items of equal order have to stay in walk order, or children could
    // end up under their parents.
    if (!std::is_sorted(out.begin(), out.end(), bySort)) std::stable_sort(out.begin(), out.end(), bySort);
}

void UiSystem::TakeFocus(InputField& field) {
    InputField* previous = focused_.get();
    // The new field takes focus before the old one ends its edit, so a DropFocus from the old
    // field no longer matches and leaves the new focus alone.
    focused_ = &field;
    if (previous && previous != &field) previous->EndEdit();
}

void UiSystem::DropFocus(InputField& field) {
    if (focused_.get() == &field) focused_ = {};
}

bool ClickAt(Vec2 screenPoint) { return UiSystem::Shared().Click(screenPoint); }
Graphic* Raycast(Vec2 screenPoint) { return UiSystem::Shared().Raycast(screenPoint); }

SceneObject* FindByPath(std::string_view path) {
    while (path.starts_with('/')) path.remove_prefix(1);
    // "/Menu/Panel/Ok" looks up the scene object "Menu" and then "Panel/Ok" below it; "Menu" alone
    // returns the root itself.
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    if (rootName.empty()) return nullptr;
    SceneObject* root = Runtime::Current().scene().FindByName(rootName);
    if (!root || slash == std::string_view::npos) return root;
    Transform* t = root->transform().Find(path.substr(slash + 1));
    return t ? &t->object() : nullptr;
}

bool ClickByPath(std::string_view path) {
    SceneObject* object = FindByPath(path);
    if (!object) return false;
    Selectable* target = LiveSelectableOn(*object);
    // A blocked target returns before Deliver, so a failed click leaves the focused field's edit
    // running.
    if (!target || !ClickBlocker(*target).empty()) return false;
    UiSystem::Shared().Deliver(target);
    return true;
}

}  // namespace engine::ui
