// Resources by path under <asset root>/Resources: data assets (JSON read through VisitFields),
// templates (object trees with components) and their instantiation. Paths never leave the root.
//
// Template file:
//   { "name": "Enemy", "active": true, "layer": 8, "tag": "", "position": [0,0,0],
//     "rotation": [0,0,0], "scale": [1,1,1],
//     "components": [ { "type": "EnemyHealth", "enabled": true, "maxHealth": 10 } ],
//     "children": [ { "name": "Model", ... }, { "template": "Shared/Shadow", "name": "Shadow" } ] }
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Fields.h"
#include "engine/SceneObject.h"

namespace engine {

// Components creatable by name from templates.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    template <class T>
    static bool Register(const std::string& name) {
        Add(name, typeid(T), [] {
            auto c = std::make_unique<T>();
            c->InitCallbackMask(detail::CallbackMaskOf<T>());
            return std::unique_ptr<Component>(std::move(c));
        });
        return true;
    }
    static void Add(const std::string& name, std::type_index type, Factory factory);
    static std::unique_ptr<Component> Create(const std::string& name);
    static bool Has(const std::string& name);
};

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// Makes a component type creatable from templates under `Name`. Use once, in the type's .cpp.
#define ENGINE_REGISTER_COMPONENT(Type, Name) \
    [[maybe_unused]] static const bool ENGINE_CONCAT(kComponentRegistered_, __LINE__) = \
        ::engine::ComponentRegistry::Register<Type>(Name)

struct Template {
    std::string path;
    std::string file;
    Json root;
};

struct InstantiateArgs {
    std::optional<Vec3> position;  // world; the template's own when empty
    std::optional<Quat> rotation;
    Transform* parent = nullptr;
    // Runs on the new object while it is still inactive, fields set (dependency injection).
    std::function<void(SceneObject&)> beforeActivate;
};

class Resources {
public:
    explicit Resources(std::filesystem::path assetRoot);

    const std::filesystem::path& root() const { return root_; }
    // The file of a resource path; throws LoadError for paths that would leave the root.
    std::filesystem::path FileOf(const std::string& path) const;
    bool Exists(const std::string& path) const;

    const Json& LoadJson(const std::string& path);

    template <class T>
    const T& Load(const std::string& path) {
        return *static_cast<const T*>(LoadErased(path, typeid(T), [](const Json& j, const std::string& file) -> void* {
            auto asset = std::make_unique<T>();
            ReadObject(j, *asset, file, {"$type"});
            if constexpr (requires(T& a) { a.OnLoaded(); }) asset->OnLoaded();
            return asset.release();
        }, [](void* p) { delete static_cast<T*>(p); }));
    }
    // Every asset in a folder (not its subfolders), ordered by file name.
    template <class T>
    std::vector<const T*> LoadAll(const std::string& folder) {
        std::vector<const T*> out;
        for (auto& path : List(folder)) out.push_back(&Load<T>(path));
        return out;
    }
    std::vector<std::string> List(const std::string& folder) const;

    const Template& LoadTemplate(const std::string& path);
    SceneObject& Instantiate(const Template& tmpl, const InstantiateArgs& args = {});
    SceneObject& Instantiate(const std::string& path, const InstantiateArgs& args = {}) {
        return Instantiate(LoadTemplate(path), args);
    }

    // The running engine's resources.
    static Resources& Shared();

    const void* LoadErased(const std::string& path, const std::type_info& type,
                           const std::function<void*(const Json&, const std::string&)>& make,
                           void (*destroy)(void*) = nullptr);

private:
    struct Cached {
        std::type_index type;
        void* value;
        void (*destroy)(void*);
    };
    std::filesystem::path root_;
    std::map<std::string, Json> json_;
    std::map<std::string, std::unique_ptr<Template>> templates_;
    std::map<std::string, Cached> assets_;
    std::vector<std::string> loading_;

public:
    ~Resources();
};

std::string DefaultAssetRoot();

template <class A>
const A* LoadAssetRef(const std::string& path) {
    return &Resources::Shared().Load<A>(path);
}

}  // namespace engine
