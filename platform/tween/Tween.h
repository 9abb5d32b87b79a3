// Tweens for game code: eased changes of transforms and of any value over game or real time,
// sequences, loops and callbacks, driven by the running engine. Include this first.
//
//   tween::Scale(t, 1.2f, 0.3f).SetEase(tween::Ease::OutBack).OnComplete([&] { ... });
//   tween::MakeSequence().Append(tween::MoveY(t, 2, 0.3f)).AppendInterval(0.1f)
//       .Append(tween::Fade(getColor, setColor, 0, 0.5f)).SetUnscaled();
//
// Rules:
// - A tween starts in the engine's Tweens phase: in the frame it was made when made before that
//   phase (it then begins without advancing), otherwise in the next frame, which advances it.
//   It reads its start value when it begins, after its delay.
// - Zero-duration tweens take their end value and complete when they begin.
// - When a tween begins on a (target, property) that another running tween drives, the older
//   one is killed (inside a sequence it falls silent and the sequence goes on). Tweens of one
//   sequence never replace each other.
// - Killed tweens call nothing. Transform tweens stop silently once the object is destroyed;
//   LinkTo does the same for any other owner.
// - Set a tween's options before adding it to a sequence: its place is fixed when added. Inside
//   a sequence the sequence's clock rules; the tween's own ease, delay and loops apply (endless
//   loops play once).
// - Sequences loop Restart or Yoyo (Incremental plays as Restart); their callbacks fire on the
//   forward plays only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "tween/Ease.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace tween {

namespace detail {
class Core;
class SequenceCore;
}  // namespace detail

enum class LoopType {
    Restart,      // every loop from the start value
    Yoyo,         // every other loop played backwards
    Incremental,  // every loop goes on from where the last ended, by the same change
};

enum class Space { World, Local };

// What a tween drives on its target; one running tween per (target, property).
namespace property {
inline constexpr std::uint32_t kPosition = 1;  // moves and jumps, world or local
inline constexpr std::uint32_t kPositionX = 2;
inline constexpr std::uint32_t kPositionY = 3;
inline constexpr std::uint32_t kPositionZ = 4;
inline constexpr std::uint32_t kRotation = 5;
inline constexpr std::uint32_t kScale = 6;
inline constexpr std::uint32_t kColor = 7;
inline constexpr std::uint32_t kAlpha = 8;
inline constexpr std::uint32_t kFill = 9;
inline constexpr std::uint32_t kValue = 10;  // generic float tweens
inline constexpr std::uint32_t kUser = 1000;  // callers' own ids start here
}  // namespace property

// Shared options of tweens and sequences; each returns the handle for chaining. Handles are
// weak: on a finished or killed tween they do nothing.
template <class Self>
class Options {
public:
    Self& SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);
    Self& SetEase(const engine::Curve& curve);
    Self& SetDelay(float seconds);
    // count < 0: endless; 0 counts as 1.
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    // Real time instead of game time (runs while the time scale is 0).
    Self& SetUnscaled(bool unscaled = true);
    // After the last loop (never for endless loops, never when killed).
    Self& OnComplete(std::function<void()> callback);
    // After every change the tween writes.
    Self& OnUpdate(std::function<void()> callback);
    // Killed silently once `owner` is destroyed.
    Self& LinkTo(const engine::Trackable& owner);

    void Kill();
    // Waiting to begin or running.
    bool IsActive() const;
    bool IsComplete() const;

protected:
    Options() = default;
    explicit Options(std::weak_ptr<detail::Core> core) : core_(std::move(core)) {}
    Self& self() { return static_cast<Self&>(*this); }
    std::weak_ptr<detail::Core> core_;
    friend class Sequence;
};

class Tween : public Options<Tween> {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::Core> core) : Options(std::move(core)) {}
    // The key that replacement and Kill(target) go by; transform tweens set their own.
    Tween& SetTarget(const void* target, std::uint32_t propertyId = property::kValue);
};

class Sequence : public Options<Sequence> {
public:
    Sequence() = default;  // an empty handle; MakeSequence makes a sequence
    explicit Sequence(std::weak_ptr<detail::Core> core) : Options(std::move(core)) {}
    operator Tween() const { return Tween(core_); }

    // At the current end.
    Sequence& Append(const Tween& tween);
    // At the start of the last one added.
    Sequence& Join(const Tween& tween);
    // At `time` seconds from the sequence's start.
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);
    float Duration() const;  // one loop, without the delay
};

Sequence MakeSequence();

// Transform tweens. Rotations in Euler degrees. Moves, axis moves and rotations work in world or
// local space; scale is always local.
Tween Move(engine::Transform& target, engine::Vec3 to, float duration, Space space = Space::World);
Tween MoveX(engine::Transform& target, float to, float duration, Space space = Space::World);
Tween MoveY(engine::Transform& target, float to, float duration, Space space = Space::World);
Tween MoveZ(engine::Transform& target, float to, float duration, Space space = Space::World);
// Along `jumps` arcs of `height` above the straight line to `to` (world); the ease paces both.
Tween Jump(engine::Transform& target, engine::Vec3 to, float height, int jumps, float duration);
// To an orientation by the shortest path.
Tween Rotate(engine::Transform& target, engine::Vec3 eulerDegrees, float duration, Space space = Space::World);
// By an Euler change about the world axes or the object's own, any amount (360 turns a full turn).
Tween RotateBy(engine::Transform& target, engine::Vec3 eulerDegrees, float duration, Space space = Space::Local);
// To face a world point (forward toward it, up kept up), by the shortest path.
Tween LookAt(engine::Transform& target, engine::Vec3 worldPoint, float duration);
Tween Scale(engine::Transform& target, engine::Vec3 to, float duration);
Tween Scale(engine::Transform& target, float uniform, float duration);
// Out by `punch` and back to the start scale, `vibrato` times; each swing back goes past the start
// by `elasticity` (0..1) of the swing out, and the swings die down over the duration.
Tween PunchScale(engine::Transform& target, engine::Vec3 punch, float duration, int vibrato = 10,
                 float elasticity = 1);

// Any value through a getter (read once, when the tween begins) and a setter.
Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
Tween ColorTo(std::function<engine::Color()> get, std::function<void(engine::Color)> set, engine::Color to,
              float duration);
// Alpha only: the colour's other channels are read anew at every step.
Tween Fade(std::function<engine::Color()> get, std::function<void(engine::Color)> set, float alpha,
           float duration);

// The renderer's own colour (sprites), keyed on the renderer and dying with it.
Tween ColorTo(engine::Renderer& renderer, engine::Color to, float duration);

// Kills every tween whose target is `target`, inside sequences too (they go on without them).
// Transform tweens are keyed on the Transform, UI tweens on their component.
void Kill(const void* target);

// Tweens of the running engine waiting to begin or running (a sequence counts once); 0 with no
// engine running.
std::size_t ActiveCount();

// For routines: co_await tween::WaitFor(t) resumes once the tween has finished or been killed.
inline engine::WaitWhile WaitFor(Tween t) {
    return engine::WaitWhile([t] { return t.IsActive(); });
}

}  // namespace tween

#include "tween/UiTweens.h"
