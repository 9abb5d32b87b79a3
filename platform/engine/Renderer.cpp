/*
 * Works out the colour and bounds a renderer is drawn with, and tells components when it enters or
 * leaves the view. Renderers with a listener on their object join the ViewState list, which
 * UpdateVisibility tests against the front camera; the rest are tested when isVisible is asked.
 * viewIndex_ mirrors a renderer's slot in that list, so adding, removing and closing gaps must
 * change both together.
 */
#include "engine/Renderer.h"

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

const Color* ColorProperties::Find(std::string_view name) const {
    for (auto& [key, value] : colors)
        if (key == name) return &value;
    return nullptr;
}

Color ColorProperties::GetColor(std::string_view name) const {
    const Color* c = Find(name);
    return c ? *c : Color(0, 0, 0, 1);
}

void ColorProperties::SetColor(std::string_view name, Color value) {
    for (auto& [key, existing] : colors)
        if (key == name) {
            existing = value;
            return;
        }
    colors.emplace_back(std::string(name), value);
}

Bounds Renderer::worldBounds() const {
    if (!turn_) return localBounds().Transformed(transform().localToWorld());
    // Multiplied on the right, the turn acts in local space before the transform, so an off-centre
    // box swings about the pivot as it does in drawRotation.
    return localBounds().Transformed(transform().localToWorld() * glm::mat4_cast(turn_->rotation));
}

Quat Renderer::drawRotation() const {
    return turn_ ? transform().rotation() * turn_->rotation : transform().rotation();
}

bool Renderer::isVisible() const {
    if (viewIndex_ >= 0) return visible_;
    return IsActiveAndEnabled() && detail::ViewState::Of(object().scene().runtime()).Sees(worldBounds());
}

Material& Renderer::material() {
    if (materials_.empty()) materials_.emplace_back();
    return materials_.front();
}

bool Renderer::TryGetColor(std::string_view name, Color& out) const {
    // The block comes first, so its value hides the same name in the materials. When nothing has
    // the name, out is left as it was.
    if (const Color* c = block_.Find(name)) {
        out = *c;
        return true;
    }
    for (const Material& m : materials_)
        if (const Color* c = m.Find(name)) {
            out = *c;
            return true;
        }
    return false;
}

Color Renderer::DrawColor() const {
    Color c;
    return TryGetColor("_BaseColor", c) ? c : color_;
}

void Renderer::VisitFields(FieldReader& f) {
    // The shared turn and the visibility state are not listed, as they are set at run time and not
    // by a template.
    f("shape", shape_)("color", color_)("boundsCenter", boundsCenter_)("boundsSize", boundsSize_)(
        "materials", materials_)("propertyBlock", block_)("outline", outline_)("icon", icon_)("facing", facing_);
}

void Renderer::OnEnable() {
    // One listener is enough to join the list. Without one the renderer stays out until Listen
    // picks it up.
    for (const auto& c : object().components())
        if (detail::ListensToVisibility(*c)) {
            detail::ViewState::Of(object().scene().runtime()).AddRenderer(*this);
            return;
        }
}

void Renderer::OnDisable() {
    if (viewIndex_ < 0) return;
    auto& state = detail::ViewState::Of(object().scene().runtime());
    // Removed and marked hidden before the callbacks, so one that leads back here returns at the
    // first check and does not notify twice.
    state.RemoveRenderer(*this);
    if (!visible_) return;
    visible_ = false;
    if (object().activeInHierarchy()) state.Notify(*this, false);
}

namespace detail {

void ViewState::AddRenderer(Renderer& r) {
    // A renderer already listed keeps its slot and state. A new one starts hidden, so the first
    // pass that sees it raises OnBecameVisible.
    if (r.viewIndex_ >= 0) return;
    r.visible_ = false;
    r.viewIndex_ = static_cast<int>(renderers.size());
    renderers.push_back(&r);
}

void ViewState::Listen(SceneObject& object) {
    for (const auto& c : object.components())
        if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->IsActiveAndEnabled() && r->viewIndex_ < 0) {
            // Tested from now on, from where it stood at the last pass, as if it had been all along.
            const bool visible = Sees(r->worldBounds());
            AddRenderer(*r);
            // Set after AddRenderer, which clears it. A renderer already in view therefore gets no
            // OnBecameVisible at the next pass.
            r->visible_ = visible;
        }
}

void ViewState::RemoveRenderer(Renderer& r) {
    const int index = r.viewIndex_;
    if (index < 0) return;
    r.viewIndex_ = -1;
    // UpdateVisibility is walking the list by index, so nothing may move: the slot is emptied and
    // the gap closed after the walk.
    if (iterating) {
        renderers[static_cast<size_t>(index)] = nullptr;
        holes = true;
        return;
    }
    // Fills the slot with the last entry to avoid shifting the rest: taking B out of [A, B, C]
    // gives [A, C], with C's index going from 2 to 1.
    Renderer* last = renderers.back();
    renderers[static_cast<size_t>(index)] = last;
    if (last) last->viewIndex_ = index;
    renderers.pop_back();
    r.viewIndex_ = -1;  // also when it was the last
}

void ViewState::Notify(Renderer& r, bool visible) {
    // Callbacks may switch other renderers off, which notifies in turn: each call owns the tail
    // of the scratch list it appended, read by index as the list may grow meanwhile.
    const size_t start = scratch.size();
    for (auto& c : r.object().components()) scratch.emplace_back(c.get());
    const size_t end = scratch.size();
    for (size_t i = start; i < end; ++i) {
        Component* c = scratch[i].get();
        // Tested just before each call, since an earlier callback may have switched this component
        // off.
        if (!c || !c->IsActiveAndEnabled()) continue;
        if (visible) c->OnBecameVisible();
        else c->OnBecameInvisible();
    }
    // Cuts off only this call's part, leaving the entries an outer Notify is still reading.
    scratch.resize(start);
}

void ViewState::UpdateVisibility() {
    // With no camera, each listed renderer counts as unseen, and those visible until now get
    // OnBecameInvisible.
    Camera* camera = cameras.empty() ? nullptr : cameras.front();
    seeing = camera != nullptr;
    if (camera) frustum = camera->frustum();
    iterating = true;
    const size_t count = renderers.size();  // those added by callbacks wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        Renderer* r = renderers[i];
        if (!r) continue;
        const bool visible = camera && frustum.Intersects(r->worldBounds());
        if (visible == r->visible_) continue;
        // Stored before the callbacks, so isVisible gives them the new state, and a renderer
        // switched off inside OnBecameVisible still raises the matching OnBecameInvisible.
        r->visible_ = visible;
        Notify(*r, visible);
    }
    iterating = false;
    if (!holes) return;
    // Closes the gaps in order. The write position never passes the read position, so the list can
    // be packed in place.
    size_t out = 0;
    for (Renderer* r : renderers) {
        if (!r) continue;
        r->viewIndex_ = static_cast<int>(out);
        renderers[out++] = r;
    }
    renderers.resize(out);
    holes = false;
}

}  // namespace detail

void RegisterRenderingComponents() {
    // A local static is initialised once, so later calls do not replace a factory registered since
    // under one of these names.
    static const bool registered = [] {
        ComponentRegistry::Register<Camera>("Camera");
        ComponentRegistry::Register<CameraRig>("CameraRig");
        ComponentRegistry::Register<Renderer>("Renderer");
        ComponentRegistry::Register<Light>("Light");
        return true;
    }();
    (void)registered;
}

}  // namespace engine
