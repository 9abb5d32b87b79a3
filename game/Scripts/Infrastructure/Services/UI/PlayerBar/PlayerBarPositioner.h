// Places the health bar on the screen over the hero each time the bar comes on, and scales it in.
// The follow camera keeps the hero in one place on the screen, so the bar stays put afterwards.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Camera;
}
namespace Infrastructure::Factories {
class PlayerFactory;
}

namespace Infrastructure::Services::PlayerBar {

class PlayerBarPositioner : public engine::Component {
public:
    static constexpr float ScaleInSeconds = 0.25f;
    // Above the hero's feet and a little toward the top of the screen.
    inline static const engine::Vec3 Offset{0.f, 1.5f, 1.f};

    void Construct(Factories::PlayerFactory& playerFactory);

    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Handle<engine::Camera> _camera;
    Factories::PlayerFactory* _playerFactory = nullptr;
    engine::Vec3 _scale{1.f};
    bool _scaleKnown = false;
};

}  // namespace Infrastructure::Services::PlayerBar
