// The moment a dropped or thrown boss object lands: its warning mark goes, its falling look
// gives way to its burst, its collider opens and it grows to its size in a tenth of a second.
#pragma once

namespace engine {
class Renderer;
class SceneObject;
class Transform;
}  // namespace engine
namespace physics {
class Collider;
}

namespace Skills::BossSkills {

class Landing {
public:
    Landing() = delete;
    static constexpr float GrowSeconds = 0.1f;

    // Any argument may be missing. `growTo` <= 0 leaves the scale alone.
    static void Open(engine::SceneObject* zone, engine::Renderer* look, physics::Collider* collider,
                     engine::SceneObject* burst, engine::Transform& body, float growTo);
};

}  // namespace Skills::BossSkills
