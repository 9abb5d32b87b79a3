// The skills' effect spheres: one goes off with its filling shown, grows to its radius, acts on
// what it touches while it grows or for its whole life, and goes a fixed time later.
#include "Scripts/Skills/GrowingSphere.h"

#include "tween/Tween.h"

namespace Skills {

void GrowingSphere::VisitFields(engine::FieldReader& fields) { fields("_filling", _filling); }

void GrowingSphere::GoOff(float radius) { GoOff(radius, GrowSeconds, LifeSeconds, Contacts::WhileGrowing); }

void GrowingSphere::GoOff(float radius, float growSeconds, float lifeSeconds, Contacts contacts) {
    _radius = radius;
    _contacts = contacts;
    if (engine::SceneObject* filling = _filling.get()) filling->SetActive(true);
    _explosionDamage = true;
    engine::Handle<GrowingSphere> self(this);
    tween::Scale(transform(), radius, growSeconds).OnComplete([self] {
        GrowingSphere* sphere = self.get();
        if (sphere == nullptr) return;
        sphere->_explosionDamage = false;
        sphere->OnGrown();
    });
    StartRoutine(DestroyLater(lifeSeconds));
}

engine::Routine GrowingSphere::DestroyLater(float lifeSeconds) {
    co_await engine::WaitSeconds(lifeSeconds);
    engine::Destroy(object());
}

void GrowingSphere::OnTriggerEnter(engine::Component& other) {
    if (_explosionDamage || _contacts == Contacts::WholeLife) OnContact(other);
}

}  // namespace Skills
