// The skills' effect spheres: one goes off with its filling shown, grows to its radius in a
// tenth of a second, acts on what it touches only while it grows, and goes 1.5 s later.
#include "Scripts/Skills/GrowingSphere.h"

#include <stdexcept>
#include <typeindex>

#include "di/TypeName.h"
#include "tween/Tween.h"


namespace Skills {

void GrowingSphere::ThrowNoTemplate(const std::type_info& type) {
    throw std::logic_error("a " + di::TypeName(std::type_index(type)) + " was asked for with no template");
}

void GrowingSphere::ThrowMissingSphere(const std::string& path, const std::type_info& type) {
    throw std::logic_error("the sphere template \"" + path + "\" has no " + di::TypeName(std::type_index(type)));
}

void GrowingSphere::VisitFields(engine::FieldReader& fields) { fields("_filling", _filling); }

void GrowingSphere::GoOff(float radius) {
    _radius = radius;
    if (engine::SceneObject* filling = _filling.get()) filling->SetActive(true);
    _explosionDamage = true;
    engine::Handle<GrowingSphere> self(this);
    tween::Scale(transform(), radius, GrowSeconds).OnComplete([self] {
        GrowingSphere* sphere = self.get();
        if (sphere == nullptr) return;
        sphere->_explosionDamage = false;
        sphere->OnGrown();
    });
    StartRoutine(DestroyLater());
}

engine::Routine GrowingSphere::DestroyLater() {
    co_await engine::WaitSeconds(LifeSeconds);
    engine::Destroy(object());
}

void GrowingSphere::OnTriggerEnter(engine::Component& other) {
    if (_explosionDamage) OnContact(other);
}

}  // namespace Skills
