/*
 * Runs tweens against the engine's clock. In the Tweens phase the manager adds frame time to each
 * top-level core and seeks it to its elapsed time; a core turns that time into a loop and eased
 * progress, while a sequence passes it on as local time to its children. A table of owners records
 * which core drives each target and property, and a newcomer takes the entry over. Kill and finish
 * only mark a core; the list is cleaned when no pass is walking it.
 */
#include "tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tween::detail {
namespace {
// Sums of float frame deltas fall a hair short of round durations.
constexpr double kTolerance = 1e-6;
}  // namespace

double Core::PlayLength() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return double(std::max(duration, 0.f)) * loops;
}

double Core::TotalLength() const { return delay + PlayLength(); }

bool Core::LinksAlive() const {
    for (auto& l : links)
        if (!l->alive) return false;
    return true;
}

float Core::EaseAt(float progress) const {
    return curve ? Evaluate(*curve, progress) : Evaluate(ease, progress, overshoot, period);
}

void Core::Release() {
    onComplete = {};
    onUpdate = {};
}

// time is absolute and includes the delay, so a core can be moved back as well as on. True means
// the last loop has ended and the caller must complete the tween.
bool Core::Seek(double time, bool /*forward*/) {
    if (killed) return false;
    // A begun tween is let through even before its delay, so that a rewinding sequence can put it
    // back to its start value.
    if (time < delay && !begun) return false;
    if (targetLife && !targetLife->alive) {
        manager->Kill(*this);
        return false;
    }
    // Begin runs once, so every later loop and rewind works from the same start value.
    if (!begun) {
        begun = true;
        Begin();
        manager->Claim(*this);
    }
    const double t = std::max(0.0, time - delay);
    int loop = 0;
    double s = 1;
    bool end = false;
    if (duration <= 0) {
        // s stays 1, so the end value is taken at once. The last loop's number matters for Yoyo:
        // with two loops it is the backward one, which gives the start value.
        loop = loops < 0 ? 0 : loops - 1;
        end = loops >= 0;
    } else if (loops >= 0 && t >= PlayLength() - kTolerance) {
        loop = loops - 1;
        end = true;
    } else {
        loop = int(std::floor(t / duration));
        s = std::clamp((t - loop * double(duration)) / duration, 0.0, 1.0);
    }
    // Progress is mirrored before easing, so a backward loop retraces the forward one.
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    Apply(EaseAt(float(backwards ? 1 - s : s)), loopType == LoopType::Incremental ? loop : 0);
    if (onUpdate) onUpdate();
    return end;
}

// ---------------------------------------------------------------------------------------------

void SequenceCore::Add(double start, std::shared_ptr<Core> tween) {
    tween->parent = this;
    if (tween->loops < 0) tween->loops = 1;  // an endless tween would never let the sequence end
    // Computed after endless loops were cut to one, or the length would be infinite.
    const double end = start + tween->TotalLength();
    Entry e;
    e.start = start;
    e.tween = std::move(tween);
    // Inserts after entries with the same start, so on forward plays ties run in the order they
    // were added and the later one writes last.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), start,
                               [](double s, const Entry& x) { return s < x.start; });
    entries_.insert(at, std::move(e));
    length_ = std::max(length_, end);
    lastStart_ = start;
    duration = float(length_);
}

void SequenceCore::AddCallback(double at, std::function<void()> callback) {
    Entry e;
    e.start = at;
    e.callback = std::move(callback);
    auto pos = std::upper_bound(entries_.begin(), entries_.end(), at,
                                [](double s, const Entry& x) { return s < x.start; });
    entries_.insert(pos, std::move(e));
    length_ = std::max(length_, at);
    duration = float(length_);
}

bool SequenceCore::Seek(double time, bool /*forward*/) {
    if (killed) return false;
    if (time < delay && !begun) return false;
    begun = true;
    const double t = std::max(0.0, time - delay);
    if (length_ <= 0) {
        // Nothing takes time: every loop plays at once (endless ones, one per update).
        const int last = loops < 0 ? loop_ : loops - 1;
        while (!killed && loop_ < last) {
            Play(loop_, 0);
            NextLoop();
        }
        if (killed) return false;
        Play(loop_, 0);
        if (loops < 0) NextLoop();
        return loops >= 0;
    }
    int loop;
    double local;
    bool end = false;
    if (loops >= 0 && t >= PlayLength() - kTolerance) {
        loop = loops - 1;
        local = length_;
        end = true;
    } else {
        loop = int(std::floor(t / length_));
        local = t - loop * length_;
    }
    // A long step may pass several loops. Each is played to its end first, so the callbacks of
    // forward loops still fire: length 0.5 at t = 1.2 finishes loops 0 and 1, then plays loop 2 to
    // 0.2.
    while (!killed && loop_ < loop) {
        Play(loop_, length_);
        NextLoop();
    }
    if (killed) return false;
    Play(loop, local);
    return end;
}

void SequenceCore::Play(int loop, double local) {
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    double pos = backwards ? length_ - local : local;
    if (length_ > 0 && (curve || ease != Ease::Linear)) pos = EaseAt(float(pos / length_)) * length_;
    if (!backwards) {
        // In time order; callbacks fire once as time passes them.
        for (size_t i = 0; i < entries_.size() && !killed; ++i) {
            const double start = entries_[i].start;
            if (start > pos + kTolerance) break;
            if (!entries_[i].tween) {
                // Fires only when the start lies between the furthest point reached and pos.
                // NextLoop sets position_ to -1, so callbacks at 0 can fire again.
                if (start > position_ + kTolerance && entries_[i].callback) entries_[i].callback();
                continue;
            }
            // A tween that has ended isn't written again in this loop, which leaves its property
            // free for a later entry.
            if (entries_[i].done) continue;
            Core& c = *entries_[i].tween;
            if (c.killed) continue;
            if (c.Seek(std::max(0.0, pos - start), true) && !c.killed) {
                entries_[i].done = true;
                // finished stays unset, because the next loop may play this tween again.
                if (c.onComplete) c.onComplete();
            }
        }
        // An overshooting ease can carry pos back again; keeping the maximum stops callbacks from
        // firing twice.
        position_ = std::max(position_, pos);
    } else {
        // Latest first, so where entries share a property the earlier one writes last and its
        // value stands. Tweens that never began have no start value to return to.
        for (size_t i = entries_.size(); i-- > 0 && !killed;) {
            if (!entries_[i].tween) continue;
            Core& c = *entries_[i].tween;
            if (c.killed || !c.begun) continue;
            c.Seek(std::max(0.0, pos - entries_[i].start), false);
        }
    }
    if (onUpdate && !killed) onUpdate();
}

void SequenceCore::NextLoop() {
    ++loop_;
    position_ = -1;
    for (auto& e : entries_) e.done = false;
    // A restarting loop puts everything back first, latest first, so earlier starts win.
    if (loopType != LoopType::Yoyo) {
        for (size_t i = entries_.size(); i-- > 0 && !killed;) {
            if (!entries_[i].tween) continue;
            Core& c = *entries_[i].tween;
            if (!c.killed && c.begun) c.Seek(0, false);
        }
    }
}

void SequenceCore::Release() {
    Core::Release();
    for (auto& e : entries_) {
        e.callback = {};
        if (e.tween) e.tween->Release();
    }
}

void SequenceCore::ForEachLeaf(const std::function<void(Core&)>& visit) {
    for (auto& e : entries_)
        if (e.tween) e.tween->ForEachLeaf(visit);
}

// ---------------------------------------------------------------------------------------------

Manager& Manager::Of(engine::Runtime& runtime) {
    Manager& m = runtime.Extension<Manager>();
    if (!m.runtime_) {
        m.runtime_ = &runtime;
        runtime.AddHook(engine::Phase::Tweens, [&m, &runtime] { m.Update(runtime.time()); });
    }
    return m;
}

Manager* Manager::Find() {
    if (!engine::Runtime::Exists()) return nullptr;
    Manager* m = engine::Runtime::Current().FindExtension<Manager>();
    return m && !m->closing_ ? m : nullptr;
}

std::size_t Manager::ActiveCount() const {
    std::size_t count = 0;
    for (const std::shared_ptr<Core>& core : running_)
        if (core && core->parent == nullptr && !core->killed && !core->finished) ++count;
    return count;
}

Manager::~Manager() {
    // Releasing callbacks can run destructors that call back in here; closing_ makes Find return
    // null, and with depth_ raised Compact leaves the list alone during the walk.
    closing_ = true;
    ++depth_;
    for (auto& c : running_) c->Release();
    running_.clear();
    owners_.clear();
}

void Manager::Register(const std::shared_ptr<Core>& core) {
    core->manager = this;
    core->createdFrame = runtime_ ? runtime_->time().frameCount : 0;
    running_.push_back(core);
}

void Manager::Update(const engine::TimeState& time) {
    ++depth_;
    const size_t count = running_.size();  // tweens made now begin next frame
    // Tweens beginning now take over their property first, so what they replace does not step
    // once more and the newcomers read the value as it stood.
    for (size_t i = 0; i < count; ++i) {
        Core& c = *running_[i];
        if (c.killed || c.finished || c.parent) continue;
        if (c.createdFrame != time.frameCount) c.elapsed += c.unscaled ? time.unscaledDeltaTime : time.deltaTime;
        if (!c.begun && !(c.elapsed < c.delay)) Claim(c);
    }
    for (size_t i = 0; i < count; ++i) {
        Core& c = *running_[i];
        // Tested again, since claims above or callbacks in this loop may have ended the tween or
        // put it in a sequence.
        if (c.killed || c.finished || c.parent) continue;
        if (!c.LinksAlive()) {
            Kill(c);
            continue;
        }
        if (c.Seek(c.elapsed, true) && !c.killed && !c.finished) Finish(c);
    }
    --depth_;
    Compact();
}

void Manager::Claim(Core& core) {
    if (!core.key.target || closing_) return;
    auto [it, inserted] = owners_.try_emplace(core.key, &core);
    if (!inserted && it->second != &core) {
        Core* older = it->second;
        it->second = &core;
        // Cleared before the kill, so Unclaim doesn't act on the entry that now belongs to the
        // newcomer.
        older->claimed = false;
        const bool siblings = older->parent && older->parent == core.parent;
        if (!siblings) Kill(*older);
    }
    core.claimed = true;
}

void Manager::Unclaim(Core& core) {
    if (!core.claimed) return;
    core.claimed = false;
    auto it = owners_.find(core.key);
    if (it != owners_.end() && it->second == &core) owners_.erase(it);
}

void Manager::Kill(Core& core) {
    if (core.killed || core.finished) return;
    core.killed = true;
    core.ForEachLeaf([this](Core& leaf) { Unclaim(leaf); });
    dirty_ = true;
    Compact();
}

void Manager::Finish(Core& core) {
    // Marked and unclaimed before the callback, so that code in it sees the tween as over and can
    // start another on the same property.
    core.finished = true;
    core.ForEachLeaf([this](Core& leaf) { Unclaim(leaf); });
    dirty_ = true;
    if (core.onComplete) core.onComplete();
}

void Manager::KillTarget(const void* target) {
    if (!target) return;
    // Killing a leaf inside a sequence marks only that leaf; the sequence plays on. The raised
    // depth_ keeps Compact from erasing cores meanwhile.
    ++depth_;
    for (size_t i = 0; i < running_.size(); ++i) {
        Core& c = *running_[i];
        if (c.killed || c.finished || c.parent) continue;
        c.ForEachLeaf([&](Core& leaf) {
            if (leaf.key.target == target) Kill(leaf);
        });
    }
    --depth_;
    Compact();
}

void Manager::Compact() {
    if (depth_ > 0 || !dirty_ || closing_) return;
    ++depth_;  // releasing callbacks may kill or make tweens: those only mark or append
    // Releasing can mark further cores, so the scan repeats until none are added; the released
    // flag keeps it from releasing a core twice.
    while (dirty_) {
        dirty_ = false;
        for (size_t i = 0; i < running_.size(); ++i) {
            Core& c = *running_[i];
            if ((c.killed || c.finished) && !c.parent && !c.released) {
                c.released = true;
                c.Release();
            }
        }
    }
    // Cores with a parent are only dropped from this list; their sequence's entry still holds
    // them.
    std::erase_if(running_, [](const std::shared_ptr<Core>& c) { return c->killed || c->finished || c->parent; });
    --depth_;
}

}  // namespace tween::detail
