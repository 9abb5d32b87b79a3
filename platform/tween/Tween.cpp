/*
 * Builds tweens and gives game code handles to them. Each factory makes a core through the current
 * engine's manager, fills in its fields and returns a handle that holds it weakly; the option
 * setters lock that handle and write the same fields. Later the manager makes a core begin, which
 * reads the start value, and then has it apply eased progress at every step. Sequences take over
 * the cores of other tweens and place them on their own timeline.
 */
#include "tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "tween/TweenCore.h"

namespace tween {
namespace {

using detail::Core;
using detail::Manager;

detail::Manager& CurrentManager() { return Manager::Of(engine::Runtime::Current()); }

// A value read when the tween begins and driven from there to `to`.
template <class V>
class ValueCore final : public Core {
public:
    std::function<V()> get;
    std::function<void(V)> set;
    V to{};

    // Once the tween is over the accessors go too, so whatever their closures captured is let go
    // even while something still holds the core.
    void Release() override {
        Core::Release();
        get = {};
        set = {};
    }

protected:
    void Begin() override { from_ = get(); }
    // loop is nonzero only for Incremental loops, where whole changes pile up: from 2 to 5, at
    // eased 0.5 of the third loop, gives 2 + 3 * 2.5 = 9.5.
    void Apply(float eased, int loop) override { set(from_ + (to - from_) * (eased + float(loop))); }

private:
    V from_{};
};

class JumpCore final : public Core {
public:
    engine::Transform* target = nullptr;
    engine::Vec3 to{0};
    float height = 0;
    int jumps = 1;

protected:
    void Begin() override { from_ = target->position(); }
    void Apply(float eased, int loop) override {
        engine::Vec3 p = from_ + (to - from_) * (eased + float(loop));
        // With two jumps, eased 0.75 gives 1.5 and so u = 0.5, the top of the second arc. Progress
        // 1 gives u = 0, so the last arc ends on the straight line again.
        const float u = eased * float(jumps) - std::floor(eased * float(jumps));  // within one arc
        p.y += height * 4 * u * (1 - u);
        target->SetPosition(p);
    }

private:
    engine::Vec3 from_{0};
};

// The shortest turn from the start orientation to a goal, as an angle about an axis.
class RotateCore final : public Core {
public:
    engine::Transform* target = nullptr;
    Space space = Space::World;
    bool lookAt = false;
    engine::Vec3 goal{0};  // Euler degrees, or the point to face

protected:
    void Begin() override {
        from_ = space == Space::World ? target->rotation() : target->localRotation();
        // A point at the target's own position gives no direction to face, so the goal is then the
        // start orientation and nothing turns.
        const engine::Quat to = lookAt ? (glm::length(goal - target->position()) < 1e-6f
                                              ? from_
                                              : engine::LookRotation(goal - target->position()))
                                       : engine::FromEuler(goal);
        engine::Quat d = glm::normalize(to * glm::inverse(from_));
        // d and -d are the same orientation, but w = -0.5 would mean a turn of 240 degrees, and
        // its negative one of 120 the other way.
        if (d.w < -1e-6f) d = -d;  // the short way; an exact half turn keeps its own sign
        // Rounding can leave w just past 1, where acos returns NaN.
        const float w = std::clamp(d.w, -1.f, 1.f);
        angle_ = 2 * std::acos(w);
        const engine::Vec3 axis{d.x, d.y, d.z};
        // With next to no turn the axis has no length to normalise; any axis serves, as the angle
        // is near 0.
        axis_ = glm::length(axis) > 1e-6f ? glm::normalize(axis) : engine::kUp;
    }
    void Apply(float eased, int loop) override {
        const engine::Quat q = glm::angleAxis(angle_ * (eased + float(loop)), axis_) * from_;
        if (space == Space::World)
            target->SetRotation(q);
        else
            target->SetLocalRotation(q);
    }

private:
    engine::Quat from_{1, 0, 0, 0};
    engine::Vec3 axis_{0, 1, 0};
    float angle_ = 0;
};

// Scales the Euler angles themselves instead of a finished quaternion, so turns beyond 180 degrees
// survive: 720 degrees at eased 0.25 is a half turn.
class RotateByCore final : public Core {
public:
    engine::Transform* target = nullptr;
    Space space = Space::Local;
    engine::Vec3 degrees{0};

protected:
    void Begin() override { from_ = space == Space::World ? target->rotation() : target->localRotation(); }
    void Apply(float eased, int loop) override {
        const engine::Quat turn = engine::FromEuler(degrees * (eased + float(loop)));
        // Multiplying on the left turns about the world axes, on the right about the object's own.
        if (space == Space::World)
            target->SetRotation(turn * from_);
        else
            target->SetLocalRotation(from_ * turn);
    }

private:
    engine::Quat from_{1, 0, 0, 0};
};

// Swings the local scale around its start value and returns to it. The loop number is ignored, so
// Incremental loops look like restarting ones.
class PunchCore final : public Core {
public:
    engine::Transform* target = nullptr;
    engine::Vec3 punch{0};
    int vibrato = 10;
    float elasticity = 1;

protected:
    void Begin() override { base_ = target->localScale(); }
    void Apply(float eased, int) override {
        // 2 * vibrato half swings: out at full strength, back scaled by elasticity, each smaller.
        const int halves = 2 * vibrato;
        const float x = std::clamp(eased, 0.f, 1.f) * float(halves);
        // At eased 1 with vibrato 10, x is 20; holding k at 19 keeps it in the last half swing,
        // whose sine ends close to 0.
        const int k = std::min(int(x), halves - 1);
        const float strength = 1 - float(k) / float(halves);
        const float sign = k % 2 == 0 ? 1.f : -elasticity;
        const float wave = std::sin(3.14159265f * (x - float(k)));
        target->SetLocalScale(base_ + punch * (strength * sign * wave));
    }

private:
    engine::Vec3 base_{1};
};

// Makes a core bound to a transform. The key is what replacement and killing by target go by, and
// the life flag lets Core::Seek stop before it touches a destroyed target, since the core itself
// works through a plain pointer. Negative durations count as 0.
template <class T>
std::shared_ptr<T> MakeOn(engine::Transform& target, std::uint32_t propertyId, float duration) {
    auto core = CurrentManager().Make<T>();
    core->key = {&target, propertyId};
    core->targetLife = target.life();
    core->duration = std::max(duration, 0.f);
    return core;
}

// Sets neither key nor target life: these tweens replace nothing until SetTarget gives them a key,
// and the caller must keep alive what the two functions use.
template <class V>
std::shared_ptr<ValueCore<V>> MakeValue(std::function<V()> get, std::function<void(V)> set, V to, float duration) {
    auto core = CurrentManager().Make<ValueCore<V>>();
    core->get = std::move(get);
    core->set = std::move(set);
    core->to = to;
    core->duration = std::max(duration, 0.f);
    return core;
}

// Writes one component and reads the others anew at each step, so tweens on different axes can run
// together. Their property ids differ from each other and from kPosition, so they don't replace
// one another or a whole Move.
Tween AxisMove(engine::Transform& target, int axis, std::uint32_t propertyId, float to, float duration, Space space) {
    auto core = MakeOn<ValueCore<float>>(target, propertyId, duration);
    engine::Transform* t = &target;
    const bool world = space == Space::World;
    core->get = [t, axis, world] { return (world ? t->position() : t->localPosition())[axis]; };
    core->set = [t, axis, world](float v) {
        engine::Vec3 p = world ? t->position() : t->localPosition();
        p[axis] = v;
        if (world)
            t->SetPosition(p);
        else
            t->SetLocalPosition(p);
    };
    core->to = to;
    return Tween(core);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

template <class Self>
Self& Options<Self>::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (auto c = core_.lock()) {
        c->ease = ease;
        c->overshoot = overshootOrAmplitude;
        c->period = period;
        // EaseAt prefers a curve whenever one is set, so a curve from an earlier call must go for
        // the named ease to count.
        c->curve.reset();
    }
    return self();
}

template <class Self>
Self& Options<Self>::SetEase(const engine::Curve& curve) {
    if (auto c = core_.lock()) c->curve = curve;
    return self();
}

template <class Self>
Self& Options<Self>::SetDelay(float seconds) {
    if (auto c = core_.lock()) c->delay = std::max(seconds, 0.f);
    return self();
}

template <class Self>
Self& Options<Self>::SetLoops(int count, LoopType type) {
    if (auto c = core_.lock()) {
        c->loops = count < 0 ? -1 : std::max(count, 1);
        c->loopType = type;
    }
    return self();
}

template <class Self>
Self& Options<Self>::SetUnscaled(bool unscaled) {
    if (auto c = core_.lock()) c->unscaled = unscaled;
    return self();
}

template <class Self>
Self& Options<Self>::OnComplete(std::function<void()> callback) {
    if (auto c = core_.lock()) c->onComplete = std::move(callback);
    return self();
}

template <class Self>
Self& Options<Self>::OnUpdate(std::function<void()> callback) {
    if (auto c = core_.lock()) c->onUpdate = std::move(callback);
    return self();
}

template <class Self>
Self& Options<Self>::LinkTo(const engine::Trackable& owner) {
    if (auto c = core_.lock()) c->links.push_back(owner.life());
    return self();
}

template <class Self>
void Options<Self>::Kill() {
    if (auto c = core_.lock()) c->manager->Kill(*c);
}

// A tween inside a sequence counts as over once any sequence around it is, so the walk goes up
// through the parents. An expired handle skips the walk and gives false.
template <class Self>
bool Options<Self>::IsActive() const {
    auto c = core_.lock();
    for (const Core* k = c.get(); k; k = k->parent)
        if (k->killed || k->finished) return false;
    return c != nullptr;
}

template class Options<Tween>;
template class Options<Sequence>;

Tween& Tween::SetTarget(const void* target, std::uint32_t propertyId) {
    if (auto c = core_.lock()) {
        const bool wasClaimed = c->claimed;
        // Must come before the key changes, because Unclaim finds the ownership entry by the old
        // key. Only a tween that already held its property claims the new one at once; a waiting
        // one claims when it begins.
        c->manager->Unclaim(*c);
        c->key = {target, propertyId};
        if (wasClaimed) c->manager->Claim(*c);
    }
    return *this;
}

// ---------------------------------------------------------------------------------------------

namespace {
// The cast is unchecked and relies on Sequence handles being made on a SequenceCore, as
// MakeSequence does. An expired handle gives null.
std::shared_ptr<detail::SequenceCore> SequenceOf(const std::weak_ptr<Core>& core) {
    return std::static_pointer_cast<detail::SequenceCore>(core.lock());
}

// A tween can join a sequence once: not started elsewhere, not over, and not the sequence itself
// or one that holds it.
bool CanAdopt(const detail::SequenceCore& seq, const Core& tween) {
    if (tween.parent || tween.killed || tween.finished) return false;
    // Adopting an ancestor would close a loop of parents, and walks up or down the tree would
    // never end.
    for (const Core* k = &seq; k; k = k->parent)
        if (k == &tween) return false;
    return true;
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    auto seq = SequenceOf(core_);
    auto c = tween.core_.lock();
    if (seq && c && CanAdopt(*seq, *c)) {
        seq->Add(seq->length(), c);
        seq->manager->Adopted();
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    auto seq = SequenceOf(core_);
    auto c = tween.core_.lock();
    if (seq && c && CanAdopt(*seq, *c)) {
        // AddCallback leaves lastStart() alone, so a callback appended in between doesn't change
        // where the joined tween starts.
        seq->Add(seq->lastStart(), c);
        seq->manager->Adopted();
    }
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    auto seq = SequenceOf(core_);
    auto c = tween.core_.lock();
    if (seq && c && CanAdopt(*seq, *c)) {
        // May lie past the end: a 0.5 second tween inserted at 2 into a 1 second sequence makes it
        // 2.5 long.
        seq->Add(std::max(time, 0.f), c);
        seq->manager->Adopted();
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto seq = SequenceOf(core_)) seq->AddInterval(std::max(seconds, 0.f));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto seq = SequenceOf(core_)) seq->AddCallback(seq->length(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (auto seq = SequenceOf(core_)) seq->AddCallback(std::max(time, 0.f), std::move(callback));
    return *this;
}

float Sequence::Duration() const {
    auto seq = SequenceOf(core_);
    return seq ? float(seq->length()) : 0.f;
}

// Fill the sequence right after making it: one that is still empty when the Tweens phase reaches
// it has no length and, unless delayed or endless, finishes there.
Sequence MakeSequence() { return Sequence(CurrentManager().Make<detail::SequenceCore>()); }

// ---------------------------------------------------------------------------------------------

Tween Move(engine::Transform& target, engine::Vec3 to, float duration, Space space) {
    auto core = MakeOn<ValueCore<engine::Vec3>>(target, property::kPosition, duration);
    engine::Transform* t = &target;
    if (space == Space::World) {
        core->get = [t] { return t->position(); };
        core->set = [t](engine::Vec3 p) { t->SetPosition(p); };
    } else {
        core->get = [t] { return t->localPosition(); };
        core->set = [t](engine::Vec3 p) { t->SetLocalPosition(p); };
    }
    core->to = to;
    return Tween(core);
}

Tween MoveX(engine::Transform& target, float to, float duration, Space space) {
    return AxisMove(target, 0, property::kPositionX, to, duration, space);
}
Tween MoveY(engine::Transform& target, float to, float duration, Space space) {
    return AxisMove(target, 1, property::kPositionY, to, duration, space);
}
Tween MoveZ(engine::Transform& target, float to, float duration, Space space) {
    return AxisMove(target, 2, property::kPositionZ, to, duration, space);
}

// Shares kPosition with Move, so when either begins on a transform it replaces the other.
Tween Jump(engine::Transform& target, engine::Vec3 to, float height, int jumps, float duration) {
    auto core = MakeOn<JumpCore>(target, property::kPosition, duration);
    core->target = &target;
    core->to = to;
    core->height = height;
    core->jumps = std::max(jumps, 1);
    return Tween(core);
}

Tween Rotate(engine::Transform& target, engine::Vec3 eulerDegrees, float duration, Space space) {
    auto core = MakeOn<RotateCore>(target, property::kRotation, duration);
    core->target = &target;
    core->space = space;
    core->goal = eulerDegrees;
    return Tween(core);
}

Tween RotateBy(engine::Transform& target, engine::Vec3 eulerDegrees, float duration, Space space) {
    auto core = MakeOn<RotateByCore>(target, property::kRotation, duration);
    core->target = &target;
    core->space = space;
    core->degrees = eulerDegrees;
    return Tween(core);
}

// Leaves space at World, which Begin needs, as it compares the point with the world position. The
// goal orientation is worked out once, when the tween begins, so moving the target later doesn't
// change it.
Tween LookAt(engine::Transform& target, engine::Vec3 worldPoint, float duration) {
    auto core = MakeOn<RotateCore>(target, property::kRotation, duration);
    core->target = &target;
    core->lookAt = true;
    core->goal = worldPoint;
    return Tween(core);
}

Tween Scale(engine::Transform& target, engine::Vec3 to, float duration) {
    auto core = MakeOn<ValueCore<engine::Vec3>>(target, property::kScale, duration);
    engine::Transform* t = &target;
    core->get = [t] { return t->localScale(); };
    core->set = [t](engine::Vec3 s) { t->SetLocalScale(s); };
    core->to = to;
    return Tween(core);
}

Tween Scale(engine::Transform& target, float uniform, float duration) {
    return Scale(target, engine::Vec3(uniform), duration);
}

Tween PunchScale(engine::Transform& target, engine::Vec3 punch, float duration, int vibrato, float elasticity) {
    auto core = MakeOn<PunchCore>(target, property::kScale, duration);
    core->target = &target;
    core->punch = punch;
    core->vibrato = std::max(vibrato, 1);
    core->elasticity = std::clamp(elasticity, 0.f, 1.f);
    // The swings are laid out over plain progress; the default OutQuad would squeeze them together
    // at the start.
    core->ease = Ease::Linear;
    return Tween(core);
}

Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    return Tween(MakeValue<float>(std::move(get), std::move(set), to, duration));
}

Tween ColorTo(std::function<engine::Color()> get, std::function<void(engine::Color)> set, engine::Color to,
              float duration) {
    return Tween(MakeValue<engine::Color>(std::move(get), std::move(set), to, duration));
}

Tween Fade(std::function<engine::Color()> get, std::function<void(engine::Color)> set, float alpha,
           float duration) {
    // Both closures need the getter, so they share one pair of functions.
    auto shared = std::make_shared<std::pair<std::function<engine::Color()>, std::function<void(engine::Color)>>>(
        std::move(get), std::move(set));
    return Tween(MakeValue<float>([shared] { return shared->first().a; },
                                  [shared](float a) {
                                      engine::Color c = shared->first();
                                      c.a = a;
                                      shared->second(c);
                                  },
                                  alpha, duration));
}

Tween ColorTo(engine::Renderer& renderer, engine::Color to, float duration) {
    engine::Renderer* r = &renderer;
    // MakeValue sets no key, so SetTarget makes the tween replaceable by later colour tweens and
    // lets Kill find it by the renderer's address.
    return ColorTo([r] { return r->color(); }, [r](engine::Color c) { r->SetColor(c); }, to, duration)
        .SetTarget(r, property::kColor)
        .LinkTo(renderer);
}

// Compares plain addresses, so pass the same pointer the tween was keyed on. With no engine
// running Find gives null and nothing happens.
void Kill(const void* target) {
    if (Manager* m = Manager::Find()) m->KillTarget(target);
}

std::size_t ActiveCount() {
    const Manager* m = Manager::Find();
    return m != nullptr ? m->ActiveCount() : 0;
}

}  // namespace tween
