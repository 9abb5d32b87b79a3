// What the advertisement manager asks of the advertisement analytics once the mediation SDK is
// up. The analytics hook the manager's lifecycle events themselves.
#pragma once

namespace Pelmark {

class IAdsAnalytics {
public:
    virtual ~IAdsAnalytics() = default;
    virtual bool UsesAutoInit() const = 0;
    virtual void Init() = 0;
};

// Stands in until the analytics package is placed: starts nothing.
class NoAdsAnalytics final : public IAdsAnalytics {
public:
    bool UsesAutoInit() const override { return true; }
    void Init() override {}
};

}  // namespace Pelmark
