// Transform poses as physics reads them: position, rotation and per-axis scale composed level by
// level, and a per-pass memo of parent poses so that siblings under one container cost one lookup.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Transform.h"

namespace physics::detail {

using engine::Quat;
using engine::Vec3;

// World pose of a transform as position, rotation and per-axis scale, composed level by level.
struct Pose {
    Vec3 p{0};
    Quat q{1, 0, 0, 0};
    Vec3 s{1};
    bool operator==(const Pose&) const = default;
};

inline Pose Compose(const Pose& parent, const Pose& local) {
    return {parent.p + parent.q * (parent.s * local.p), parent.q * local.q, parent.s * local.s};
}

inline Pose LocalPose(const engine::Transform& t) { return {t.localPosition(), t.localRotation(), t.localScale()}; }

inline Pose WorldPoseOf(const engine::Transform& t) {
    const engine::Transform* parent = t.parent();
    return parent ? Compose(WorldPoseOf(*parent), LocalPose(t)) : LocalPose(t);
}

// Pose of `t` in the frame of its ancestor, whose scale still applies.
inline Pose PoseIn(const engine::Transform& t, const engine::Transform& ancestor, Vec3 ancestorScale) {
    if (&t == &ancestor || !t.parent()) return {Vec3(0), Quat(1, 0, 0, 0), ancestorScale};
    return Compose(PoseIn(*t.parent(), ancestor, ancestorScale), LocalPose(t));
}

// World poses of parent transforms, computed once per sync pass: many colliders share a parent
// (a pool's container), and most of them have not moved.
class PoseMemo {
public:
    void Begin() {
        if (slots_.empty()) slots_.resize(256);
        if (++stamp_ == 0) {
            for (auto& s : slots_) s.stamp = 0;
            stamp_ = 1;
        }
        count_ = 0;
        last_ = nullptr;
        active_ = true;
    }
    void End() { active_ = false; }
    bool active() const { return active_; }

    Pose Get(const engine::Transform& t) {
        if (&t == last_) return lastPose_;  // siblings come in runs
        lastPose_ = Find(t);
        last_ = &t;
        return lastPose_;
    }

private:
    Pose Find(const engine::Transform& t) {
        const size_t mask = slots_.size() - 1;
        for (size_t i = Hash(&t) & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (s.stamp != stamp_) break;
            if (s.key == &t) return s.pose;
        }
        const Pose pose = t.parent() ? Compose(Find(*t.parent()), LocalPose(t)) : LocalPose(t);
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        Insert(&t, pose);
        return pose;
    }

    struct Slot {
        const engine::Transform* key = nullptr;
        Pose pose;
        std::uint32_t stamp = 0;
    };
    static size_t Hash(const void* p) {
        const auto v = reinterpret_cast<std::uintptr_t>(p);
        return static_cast<size_t>((v >> 4) * 0x9E3779B97F4A7C15ull >> 20);
    }
    void Insert(const engine::Transform* key, const Pose& pose) {
        const size_t mask = slots_.size() - 1;
        size_t i = Hash(key) & mask;
        while (slots_[i].stamp == stamp_) i = (i + 1) & mask;
        slots_[i] = {key, pose, stamp_};
        ++count_;
    }
    void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        count_ = 0;
        for (const Slot& s : old)
            if (s.stamp == stamp_) Insert(s.key, s.pose);
    }

    std::vector<Slot> slots_;
    std::uint32_t stamp_ = 0;
    size_t count_ = 0;
    const engine::Transform* last_ = nullptr;
    Pose lastPose_;
    bool active_ = false;
};

}  // namespace physics::detail
