// The thrown donut's wobble: every physics step it turns a little more about up and about right.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

class DonutRotation : public engine::Component {
public:
    static constexpr float UpDegreesPerStep = 3.f;
    static constexpr float RightDegreesPerStep = 10.f;

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    engine::Quat _startRotation{1, 0, 0, 0};
    float _angle = 0.f;
};
