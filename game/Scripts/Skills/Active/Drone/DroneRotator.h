// The drone's hover: its model bobs up and down for ever.
#pragma once

#include "engine/Component.h"
#include "engine/Curve.h"
#include "engine/Fields.h"
#include "tween/Tween.h"

namespace Skills::Active {

class DroneRotator : public engine::Component {
public:
    static constexpr float BobHeight = 0.1f;
    static constexpr float BobSeconds = 2.f;

    void OnStart() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Curve _curve;
    tween::Sequence _flying;
};

}  // namespace Skills::Active
