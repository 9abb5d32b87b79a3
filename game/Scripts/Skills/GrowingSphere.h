// The skills' effect spheres: one goes off with its filling shown, grows to its radius in a
// tenth of a second, acts on what it touches only while it grows, and goes 1.5 s later.
#pragma once

#include <string>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

namespace engine {
class SceneObject;
}

namespace Skills {

class GrowingSphere : public engine::Component {
public:
    static constexpr float GrowSeconds = 0.1f;
    static constexpr float LifeSeconds = 1.5f;

    // A new sphere from the template; std::logic_error when there is no template or it carries
    // no T.
    template <class T>
    static T& Create(const engine::TemplateRef& prefab, const engine::InstantiateArgs& args) {
        if (!prefab) ThrowNoTemplate(typeid(T));
        engine::SceneObject& instance = engine::Resources::Shared().Instantiate(*prefab.value, args);
        T* sphere = instance.GetComponent<T>();
        if (sphere == nullptr) {
            engine::DestroyImmediate(instance);
            ThrowMissingSphere(prefab.path, typeid(T));
        }
        return *sphere;
    }

    // True while the sphere grows: only then does a contact count.
    bool explosionDamage() const { return _explosionDamage; }
    float radius() const { return _radius; }

    void VisitFields(engine::FieldReader& fields) override;
    void OnTriggerEnter(engine::Component& other) final;

protected:
    void GoOff(float radius);
    // The full size is reached.
    virtual void OnGrown() {}
    // Something entered the sphere while it grows.
    virtual void OnContact(engine::Component& other) = 0;

private:
    [[noreturn]] static void ThrowNoTemplate(const std::type_info& type);
    [[noreturn]] static void ThrowMissingSphere(const std::string& path, const std::type_info& type);
    engine::Routine DestroyLater();

    engine::Handle<engine::SceneObject> _filling;
    float _radius = 0.f;
    bool _explosionDamage = false;
};

}  // namespace Skills
