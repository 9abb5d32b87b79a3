/*
 * Flashes the hero's materials on a hit and tints them with rage. OnCreate lists the materials
 * that have a base colour, with their original values, and both effects work on that list. They
 * meet in each entry's target: SetRage writes it and Blink fades towards it, so a rage change
 * during a blink is picked up as the fade goes on.
 */
#include "Scripts/Player/PlayerBlinker.h"

#include <algorithm>

#include "engine/Fields.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace Player {

ENGINE_REGISTER_COMPONENT(PlayerBlinker, "PlayerBlinker");

void PlayerBlinker::VisitFields(engine::FieldReader& fields) {
    fields("_rageColor", _rageColor)("_hitColor", _hitColor)("_blinkTime", _blinkTime);
    // Blink divides by it; the negated comparison refuses NaN too.
    if (!(_blinkTime > 0.f)) fields.Fail("_blinkTime", "must be above 0");
}

void PlayerBlinker::OnCreate() {
    std::vector<engine::Renderer*> renderers;
    object().GetComponentsInChildren(renderers, true);
    for (engine::Renderer* renderer : renderers) {
        std::vector<engine::Material>& materials = renderer->materials();
        for (size_t i = 0; i < materials.size(); ++i) {
            if (!materials[i].HasColor(BaseColor)) continue;
            const engine::Color color = materials[i].GetColor(BaseColor);
            _colors.push_back({renderer, i, color, color});
        }
    }
}

void PlayerBlinker::Hit() {
    if (!IsActiveAndEnabled()) return;
    if (_blinkRoutine.running()) StopRoutine(_blinkRoutine);
    _blinkRoutine = StartRoutine(Blink());
}

engine::Routine PlayerBlinker::Blink() {
    const double start = engine::Time::Now();
    const double end = start + _blinkTime;
    for (const MaterialColor& entry : _colors) SetColor(entry, _hitColor);
    while (engine::Time::Now() < end) {
        // With a blink time of 0.2, a moment 0.05 after the start gives t = 0.25, a quarter of the
        // way back.
        const float t = std::clamp(static_cast<float>(engine::Time::Now() - start) / _blinkTime, 0.f, 1.f);
        for (const MaterialColor& entry : _colors) SetColor(entry, glm::mix(_hitColor, entry.target, t));
        co_await engine::NextFrame();
    }
    // The loop can end short of t = 1, so the exact target is set last.
    for (const MaterialColor& entry : _colors) SetColor(entry, entry.target);
}

void PlayerBlinker::SetRage(float value) {
    const float t = std::clamp(value, 0.f, 1.f);
    for (MaterialColor& entry : _colors) {
        // Mixed from the original and not the current colour, so repeated calls do not add up and
        // 0 brings the original back.
        entry.target = glm::mix(entry.original, _rageColor, t);
        SetColor(entry, entry.target);
    }
}

void PlayerBlinker::SetColor(const MaterialColor& entry, engine::Color color) {
    engine::Renderer* renderer = entry.renderer.get();
    // The renderer may be gone or hold fewer materials than when the list was made.
    if (renderer == nullptr || entry.material >= renderer->materials().size()) return;
    renderer->materials()[entry.material].SetColor(BaseColor, color);
}

}  // namespace Player
