// What the advertisement manager asks of the advertisement analytics once the mediation SDK is
// up. The analytics hook the manager's lifecycle events themselves.
#pragma once

namespace Pelmark {

class IAdsAnalytics {
public:
    virtual ~IAdsAnalytics() = default;
    virtual bool UsesAutoInit() const = 0;
    virtual void Init() = 0;

    // The analytics placed in a scene, which register themselves; null when none is.
    static IAdsAnalytics*& Placed() {
        static IAdsAnalytics* placed = nullptr;
        return placed;
    }
};

}  // namespace Pelmark
