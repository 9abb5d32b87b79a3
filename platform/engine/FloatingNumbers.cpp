/*
 * Shows short-lived texts in the world and recycles their scene objects through one pool per
 * template name. Spawn prunes the pool, picks an inactive object or makes one, and activates it;
 * OnFrame then ages and lifts the number until it deactivates its own object. That inactive flag
 * is the sole mark of a free object, so nothing has to be handed back. Pools hold weak handles,
 * which lets outside destruction shrink them.
 */
#include "engine/FloatingNumbers.h"

#include <algorithm>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {

float FloatingNumber::alpha() const {
    if (fadeOut <= 0) return age_ < lifetime ? 1.f : 0.f;
    // With lifetime 1 and fadeOut 0.3, age 0.85 gives 0.15 / 0.3 = 0.5; before age 0.7 the
    // quotient exceeds 1 and is clamped.
    return Clamp01((lifetime - age_) / fadeOut);
}

void FloatingNumber::Show(Vec3 worldPosition, std::string text) {
    text_ = std::move(text);
    start_ = worldPosition;
    age_ = 0;
    transform().SetPosition(worldPosition);
}

void FloatingNumber::OnFrame() {
    age_ += unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (age_ >= lifetime) {
        object().SetActive(false);  // back to the pool
        return;
    }
    const float t = lifetime > 0 ? age_ / lifetime : 1.f;
    // Halfway through (t = 0.5) this is 0.75, so three quarters of the rise is already done.
    const float eased = 1 - (1 - t) * (1 - t);  // rises fast, then settles
    transform().SetPosition(start_ + kUp * (rise * eased));
}

void FloatingNumber::VisitFields(FieldReader& f) {
    f("lifetime", lifetime)("rise", rise)("fadeOut", fadeOut)("color", color)("fontSize", fontSize)(
        "unscaledTime", unscaledTime)("poolSize", poolSize);
    // Written as a negation so that NaN is rejected too.
    if (!(lifetime > 0)) f.Fail("lifetime", "must be more than 0");
    if (poolSize < 0) f.Fail("poolSize", "must not be negative");
}

FloatingNumbers& FloatingNumbers::Shared() { return Of(Runtime::Current()); }

FloatingNumbers& FloatingNumbers::Of(Runtime& runtime) {
    FloatingNumbers& f = runtime.Extension<FloatingNumbers>();
    f.runtime_ = &runtime;
    return f;
}

Transform& FloatingNumbers::Root() {
    // The handle reads empty once the root is destroyed, so a new root is made on the next call.
    if (SceneObject* root = root_.get()) return root->transform();
    SceneObject& root = runtime_->scene().CreateObject("FloatingNumbers");
    root.SetPersistent(true);
    root_ = &root;
    return root.transform();
}

FloatingNumbers::Pool& FloatingNumbers::PoolOf(const std::string& templateName) {
    // Creates an empty pool on first use. Map references stay valid when other templates are
    // added.
    Pool& pool = pools_[templateName];
    // Objects destroyed from outside (a cleared scene) leave the pool.
    std::erase_if(pool.items, [](const Handle<FloatingNumber>& h) { return !h; });
    return pool;
}

FloatingNumber& FloatingNumbers::Make(const std::string& templateName, Pool& pool) {
    Resources& resources = runtime_->resources();
    const Template& tmpl = resources.LoadTemplate(templateName);
    InstantiateArgs args;
    args.parent = &Root();
    SceneObject& object = resources.Instantiate(tmpl, args);
    FloatingNumber* number = object.GetComponent<FloatingNumber>();
    if (!number) {
        // Removes the unusable instance before throwing, so a bad template leaves no object under
        // the root.
        runtime_->scene().DestroyImmediate(object);
        throw LoadError(tmpl.file + ": a floating-number template needs a FloatingNumber on its root");
    }
    object.SetActive(false);
    pool.items.emplace_back(number);
    return *number;
}

void FloatingNumbers::Prewarm(const std::string& templateName, int count) {
    Pool& pool = PoolOf(templateName);
    if (count < 0) {
        // poolSize is known only from an instance, so an empty pool gets one object first, even if
        // poolSize turns out to be 0.
        if (pool.items.empty()) Make(templateName, pool);
        count = pool.items.front()->poolSize;
    }
    while (static_cast<int>(pool.items.size()) < count) Make(templateName, pool);
}

FloatingNumber& FloatingNumbers::Spawn(const std::string& templateName, Vec3 worldPos, std::string text) {
    Pool& pool = PoolOf(templateName);
    FloatingNumber* chosen = nullptr;
    // Round robin from where the last search stopped: the oldest numbers come free first.
    for (size_t n = 0; n < pool.items.size() && !chosen; ++n) {
        // The cursor may equal the size after the last slot was taken; the modulo wraps it, so
        // cursor 3 of 3 starts at 0.
        const size_t i = (pool.cursor + n) % pool.items.size();
        FloatingNumber* candidate = pool.items[i].get();
        if (!candidate->object().activeSelf()) {
            chosen = candidate;
            pool.cursor = i + 1;
        }
    }
    if (!chosen) {
        chosen = &Make(templateName, pool);
        pool.cursor = 0;
    }
    // Age, text and position are reset before activation, so the object never goes live with its
    // previous use's state.
    chosen->Show(worldPos, std::move(text));
    chosen->object().SetActive(true);
    ++spawns_;
    return *chosen;
}

int FloatingNumbers::pooled(const std::string& templateName) const {
    auto it = pools_.find(templateName);
    if (it == pools_.end()) return 0;
    // Being const, this cannot prune, so it counts just the handles whose target still exists.
    return static_cast<int>(std::count_if(it->second.items.begin(), it->second.items.end(),
                                          [](const Handle<FloatingNumber>& h) { return static_cast<bool>(h); }));
}

}  // namespace engine
