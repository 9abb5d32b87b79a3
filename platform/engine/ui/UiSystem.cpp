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
#include "engine/ui/Selectable.h"

namespace engine::ui {
namespace {

struct WalkState {
    detail::Frame frame;
    float alpha = 1;
    bool raycasts = true;
    int sortOrder = 0;
};

// Depth first in sibling order, which is paint order: later graphics paint over earlier ones.
template <class Visit>
void Walk(SceneObject& object, const WalkState& in, bool isRoot, Visit& visit) {
    WalkState s = in;
    if (!isRoot)
        if (const Canvas* nested = object.GetComponent<Canvas>()) {
            if (!nested->IsActiveAndEnabled()) return;
            if (nested->overrideSorting()) s.sortOrder = nested->sortOrder();
        }
    if (const CanvasGroup* g = object.GetComponent<CanvasGroup>(); g && g->IsActiveAndEnabled()) {
        s.alpha *= g->alpha();
        s.raycasts = s.raycasts && g->blocksRaycasts();
    }
    for (auto& c : object.components())
        if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && graphic->IsActiveAndEnabled())
            visit(*graphic, s);
    const LayoutGroup* layout = detail::LayoutOn(object);
    LayoutGroup::Cursor cursor;
    cursor.parentSize = s.frame.size;
    for (Transform* t : object.transform().children()) {
        SceneObject& child = t->object();
        if (!child.activeInHierarchy()) continue;
        WalkState cs = s;
        cs.frame = layout ? detail::LayoutChildFrame(s.frame, child, *layout, cursor) : detail::ChildFrame(s.frame, child);
        Walk(child, cs, false, visit);
    }
}

Selectable* LiveSelectableOn(SceneObject& object) {
    for (auto& c : object.components())
        if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->IsActiveAndEnabled()) return s;
    return nullptr;
}

}  // namespace

UiSystem::~UiSystem() {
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
    for (size_t i = 0; i < events.size(); ++i) {
        const PointerEvent e = events[i];
        switch (e.kind) {
            case PointerEvent::Kind::Click: Click(e.position); break;
            case PointerEvent::Kind::Down: PointerDown(e.position); break;
            case PointerEvent::Kind::Up: PointerUp(e.position); break;
        }
    }
}

void UiSystem::CollectRootCanvases() {
    canvases_.clear();
    roots_.clear();
    runtime_->scene().FindAll<Canvas>(canvases_);
    for (Canvas* c : canvases_)
        if (c->IsActiveAndEnabled() && detail::IsRootCanvasObject(c->object())) roots_.push_back(c);
    std::stable_sort(roots_.begin(), roots_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
}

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
        Walk(root->object(), s, true, visit);
    }
    return best;
}

Selectable* UiSystem::SelectableAt(Vec2 p) {
    Graphic* hit = Raycast(p);
    if (!hit) return nullptr;
    for (Transform* t = &hit->transform(); t; t = t->parent())
        if (Selectable* s = LiveSelectableOn(t->object())) return s;
    return nullptr;
}

void UiSystem::Deliver(Selectable* target) {
    Handle<Selectable> keep(target);
    if (InputField* field = focused_.get(); field && static_cast<Selectable*>(field) != target) field->EndEdit();
    if (Selectable* s = keep.get(); s && s->IsInteractable()) s->OnPointerClick();
}

bool UiSystem::Click(Vec2 p) {
    Selectable* target = SelectableAt(p);
    const bool takes = target && target->IsInteractable();
    Deliver(target);
    return takes;
}

void UiSystem::PointerDown(Vec2 p) { pressed_ = SelectableAt(p); }

bool UiSystem::PointerUp(Vec2 p) {
    Selectable* released = SelectableAt(p);
    Selectable* pressed = pressed_.get();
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
        out.push_back({&g, s.frame.rect, s.alpha * g.alpha(), s.sortOrder});
    };
    for (Canvas* root : roots_) {
        WalkState s;
        s.frame = detail::RootFrame(*root, screenSize());
        s.sortOrder = root->sortOrder();
        Walk(root->object(), s, true, visit);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.sortOrder < b.sortOrder; });
}

void UiSystem::TakeFocus(InputField& field) {
    InputField* previous = focused_.get();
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
    if (!target || !ClickBlocker(*target).empty()) return false;
    UiSystem::Shared().Deliver(target);
    return true;
}

}  // namespace engine::ui
