// The spin of a boomerang's model about its own axes.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace Skills::Active {

class BoomerangRotator : public engine::Component {
public:
    void OnFrame() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    // Degrees a second.
    engine::Vec3 _rotation{0.f};
};

}  // namespace Skills::Active
