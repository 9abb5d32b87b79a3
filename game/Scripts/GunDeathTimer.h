// Removes its object a few seconds after the object is made.
#pragma once

#include "engine/Component.h"

class GunDeathTimer : public engine::Component {
public:
    void VisitFields(engine::FieldReader& fields) override;
    void OnCreate() override;

private:
    float _deathDelay = 3.f;
};
