// What a boss skill leaves in the world is tied to the skill that made it: it ends once that
// skill is gone (the boss died, the run ended), so a dead boss's fire never hurts anyone.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

namespace Skills::BossSkills {

class BossSkillObject : public engine::Component {
public:
    using Owner = std::shared_ptr<engine::detail::Life>;

    // A plain copy of `prefab` (no injection), tied to `owner`, and its T. A LoadError naming
    // `field` of `who` when there is no template or it carries no T.
    template <class T>
    static T& Create(const engine::TemplateRef& prefab, const engine::InstantiateArgs& args, const Owner& owner,
                     const char* who, const char* field) {
        if (!prefab) Missing(who, field, "names no template");
        engine::SceneObject& copy = engine::Resources::Shared().Instantiate(*prefab.value, args);
        T* made = copy.GetComponentInChildren<T>(true);
        if (made == nullptr) {
            engine::DestroyImmediate(copy);
            Missing(who, field, "template \"" + prefab.path + "\" carries no " + typeid(T).name());
        }
        Tie(copy, owner);
        return *made;
    }

    // A copy's placement: at `position` (world), unrotated, under `parent` (the scene root for none).
    static engine::InstantiateArgs Unrotated(engine::Vec3 position, engine::Transform* parent = nullptr) {
        engine::InstantiateArgs args;
        args.position = position;
        args.rotation = engine::Quat(1, 0, 0, 0);
        args.parent = parent;
        return args;
    }
    // Ends `object` once `owner` is gone; nothing for no owner.
    static void Tie(engine::SceneObject& object, const Owner& owner);
    // The owner `object` is tied to (none when untied), for what it makes in turn.
    static Owner OwnerOf(const engine::SceneObject& object);
    static Owner OwnerOf(const engine::Component& component) { return OwnerOf(component.object()); }

    void OnFrame() override;

private:
    [[noreturn]] static void Missing(const char* who, const char* field, const std::string& problem);

    Owner _owner;
};

}  // namespace Skills::BossSkills
