// Moves a boss body forward when it appears inside a placed obstacle's trigger, so it never
// starts stuck in one.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"

namespace Boss {

class SpawnTeleporter : public engine::Component {
public:
    static constexpr const char* InstObstacleTag = "InstObstacle";

    void OnTriggerEnter(engine::Component& other) override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    float _distance = 6.f;
};

}  // namespace Boss
