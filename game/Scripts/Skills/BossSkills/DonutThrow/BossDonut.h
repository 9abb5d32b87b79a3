// The donut a boss holds in view; hidden while its thrown copy flies.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

class BossDonut : public engine::Component {
public:
    // The one on the boss `boss`, else the first in the scene, inactive ones included.
    static BossDonut* Find(engine::Transform& boss);

    void EnableDonut();
    void DisableDonut();

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Handle<engine::Renderer> _meshRenderer;
};
