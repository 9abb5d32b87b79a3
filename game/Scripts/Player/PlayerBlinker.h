// The hero's material colours: a short flash when hit that fades back to the base colour, and
// the rage tint that the flash then fades back to.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Renderer;
}

namespace Player {

class PlayerBlinker : public engine::Component {
public:
    static constexpr const char* BaseColor = "_BaseColor";

    void Hit();
    // 0..1: how far the base colours are tinted toward the rage colour.
    void SetRage(float value);

    void VisitFields(engine::FieldReader& fields) override;
    void OnCreate() override;

    // One recorded material: where it is, its colour when the hero was made, the colour a flash
    // fades back to.
    struct MaterialColor {
        engine::Handle<engine::Renderer> renderer;
        size_t material = 0;
        engine::Color original{1};
        engine::Color target{1};
    };
    const std::vector<MaterialColor>& materials() const { return _colors; }

private:
    engine::Routine Blink();
    void SetColor(const MaterialColor& entry, engine::Color color);

    engine::Color _rageColor{1, 0, 0, 1};
    engine::Color _hitColor{1, 1, 1, 1};
    float _blinkTime = 0.25f;
    // _originalColors and _targetColor, one entry per material.
    std::vector<MaterialColor> _colors;
    engine::RoutineHandle _blinkRoutine;
};

}  // namespace Player
