// Inside of the tween module: the state of one tween or sequence, and the per-runtime manager
// that advances them in the Tweens phase and keeps one running tween per target property.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/Runtime.h"
#include "tween/Tween.h"

namespace tween::detail {

struct Key {
    const void* target = nullptr;
    std::uint32_t property = 0;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    std::size_t operator()(const Key& k) const {
        return std::hash<const void*>()(k.target) ^ (std::size_t(k.property) * 0x9e3779b97f4a7c15ull);
    }
};

class Manager;

class Core {
public:
    virtual ~Core() = default;

    // Settings.
    float duration = 0;
    float delay = 0;
    int loops = 1;  // < 0: endless
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    float period = 0;
    std::optional<engine::Curve> curve;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    Key key;
    std::shared_ptr<engine::detail::Life> targetLife;  // the target's, when it can die
    std::vector<std::shared_ptr<engine::detail::Life>> links;

    // State.
    Manager* manager = nullptr;
    SequenceCore* parent = nullptr;
    std::int64_t createdFrame = 0;
    double elapsed = 0;
    bool begun = false;
    bool killed = false;
    bool finished = false;
    bool claimed = false;
    bool released = false;

    double PlayLength() const;   // all loops; infinite when endless
    double TotalLength() const;  // with the delay
    bool LinksAlive() const;
    float EaseAt(float progress) const;

    // Shows the tween as it stands `time` seconds after its start (delay included), `forward`
    // unless a yo-yo sequence is playing it backwards. True once the end is reached.
    virtual bool Seek(double time, bool forward);
    // Drops every callback, so destroying the core afterwards runs no caller code.
    virtual void Release();
    virtual void ForEachLeaf(const std::function<void(Core&)>& visit) { visit(*this); }

protected:
    // Reads the start value.
    virtual void Begin() {}
    // Writes the value at eased progress `eased` of loop `loop` (0 unless incremental).
    virtual void Apply(float eased, int loop) = 0;
};

class SequenceCore final : public Core {
public:
    SequenceCore() {
        ease = Ease::Linear;
        key = {};
    }
    void Add(double start, std::shared_ptr<Core> tween);
    void AddCallback(double at, std::function<void()> callback);
    void AddInterval(double seconds) { length_ += seconds; duration = float(length_); }
    double length() const { return length_; }
    double lastStart() const { return lastStart_; }

    bool Seek(double time, bool forward) override;
    void Release() override;
    void ForEachLeaf(const std::function<void(Core&)>& visit) override;

protected:
    void Apply(float, int) override {}

private:
    struct Entry {
        double start = 0;
        std::shared_ptr<Core> tween;  // or a callback
        std::function<void()> callback;
        bool done = false;  // this loop
    };
    void Play(int loop, double localTime);
    void NextLoop();

    std::vector<Entry> entries_;  // by start time, then in the order added
    double length_ = 0;
    double lastStart_ = 0;
    int loop_ = 0;
    double position_ = -1;  // last time shown in this loop; callbacks fire past it
};

class Manager {
public:
    static Manager& Of(engine::Runtime& runtime);
    static Manager* Find();
    ~Manager();

    template <class T>
    std::shared_ptr<T> Make() {
        auto core = std::make_shared<T>();
        Register(core);
        return core;
    }
    void Register(const std::shared_ptr<Core>& core);
    // A sequence took the tween over: it leaves the running list.
    void Adopted() { dirty_ = true; }

    void Update(const engine::TimeState& time);
    void Claim(Core& core);
    void Unclaim(Core& core);
    // Inside a sequence this only silences the tween; the sequence goes on.
    void Kill(Core& core);
    void Finish(Core& core);
    void KillTarget(const void* target);
    // Tweens waiting to begin or running, sequences counted as one.
    std::size_t ActiveCount() const;

private:
    void Compact();

    std::unordered_map<Key, Core*, KeyHash> owners_;
    std::vector<std::shared_ptr<Core>> running_;
    engine::Runtime* runtime_ = nullptr;
    int depth_ = 0;
    bool dirty_ = false;
    bool closing_ = false;
};

}  // namespace tween::detail
