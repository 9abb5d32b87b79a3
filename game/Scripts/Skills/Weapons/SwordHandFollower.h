// Keeps a blade in a hand: every frame it takes the position and rotation of its target.
// The target is set on the template.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace Skills {

class SwordHandFollower : public engine::Component {
public:
    void OnFrame() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Handle<engine::Transform> _target;
};

}  // namespace Skills
