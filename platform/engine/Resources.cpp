/*
 * Turns JSON files under the asset root into cached assets and live scene objects. Paths are first
 * brought to one spelling and checked; LoadJson then parses and keeps each file, and LoadErased
 * and LoadTemplate build on it with caches of their own. Instantiate builds the object tree first,
 * reads the component fields in a second pass, then places the root and sets its active state
 * last. A component type must be registered before a template that names it is instantiated.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/Runtime.h"

namespace engine {
namespace {

struct RegistryEntry {
    std::type_index type;
    ComponentRegistry::Factory factory;
};
// Built on first use, so components can register during static initialisation, whatever order the
// source files are initialised in.
std::map<std::string, RegistryEntry>& Registry() {
    static std::map<std::string, RegistryEntry> registry;
    return registry;
}

// Resolves "A/B" against the root of one template instance.
class TreeResolver : public ReferenceResolver {
public:
    explicit TreeResolver(SceneObject& root) : root_(root) {}
    SceneObject* FindObject(const std::string& path) override {
        Transform* t = root_.transform().Find(path);
        return t ? &t->object() : nullptr;
    }

private:
    SceneObject& root_;
};

// A component attached but not yet filled in. The node pointer leads into the template's JSON,
// which must stay in place until Instantiate has read it; file and field tell an error where it
// arose. Components of one template instance share a resolver.
struct PendingFields {
    Component* component;
    const Json* node;
    std::string file;
    std::string field;
    std::shared_ptr<TreeResolver> resolver;
};

// BuildNode rejects keys outside this set, so a new node field has to be added here as well as
// read there.
const std::set<std::string> kNodeKeys = {"name", "active", "layer", "tag", "position", "rotation",
                                         "scale", "components", "children", "template"};

// One spelling per resource: "A//B/" and "A/B" name the same thing and share one cache entry.
std::string Canonical(const std::string& path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        // Skips a slash at the start or after another one: "/A//B/" becomes "A/B/" here and "A/B"
        // after the trim below.
        if (c == '/' && (out.empty() || out.back() == '/')) continue;
        out.push_back(c);
    }
    while (!out.empty() && out.back() == '/') out.pop_back();
    return out;
}

}  // namespace

void ComponentRegistry::Add(const std::string& name, std::type_index type, Factory factory) {
    // Registering a name again replaces its factory.
    Registry().insert_or_assign(name, RegistryEntry{type, std::move(factory)});
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) {
    auto it = Registry().find(name);
    // An unknown name gives null, which BuildNode reports with the place in the file.
    return it == Registry().end() ? nullptr : it->second.factory();
}

bool ComponentRegistry::Has(const std::string& name) { return Registry().count(name) != 0; }

std::string DefaultAssetRoot() {
    // The environment variable wins over the compiled-in directory; set but empty, it counts as
    // not set.
    if (const char* dir = std::getenv("SURVIVOR_ASSET_DIR"); dir && *dir) return dir;
#ifdef SURVIVOR_ASSET_DIR
    return SURVIVOR_ASSET_DIR;
#else
    return "assets";
#endif
}

Resources::Resources(std::filesystem::path assetRoot) : root_(std::move(assetRoot)) {}

Resources::~Resources() {
    // Values are held without their type, so each is freed by the function that came with it;
    // where that is null, the value is left alone.
    for (auto& [path, cached] : assets_)
        if (cached.destroy) cached.destroy(cached.value);
}

Resources& Resources::Shared() { return Runtime::Current().resources(); }

std::filesystem::path Resources::FileOf(const std::string& rawPath) const {
    const std::string path = Canonical(rawPath);
    const std::filesystem::path relative(path);
    // Leading slashes are gone by now, so "/A" counts as "A". A path of nothing but slashes has
    // become empty and is refused.
    if (path.empty() || relative.is_absolute())
        throw LoadError("resource path \"" + path + "\" must be relative to Resources/");
    // Compares whole parts, so "A/../B" is refused while a name such as "A..B" passes.
    for (auto& part : relative)
        if (part == "..") throw LoadError("resource path \"" + path + "\" may not leave Resources/");
    return root_ / "Resources" / (path + ".json");
}

bool Resources::Exists(const std::string& path) const {
    std::error_code ec;
    // The error code turns a file system failure into false. A path that FileOf refuses still
    // throws.
    return std::filesystem::exists(FileOf(path), ec);
}

const Json& Resources::LoadJson(const std::string& rawPath) {
    const std::string path = Canonical(rawPath);
    auto it = json_.find(path);
    if (it != json_.end()) return it->second;
    const auto file = FileOf(path);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LoadError("missing resource \"" + path + "\" (" + file.string() + ")");
    std::stringstream text;
    text << in.rdbuf();
    Json json;
    try {
        json = Json::parse(text.str());
    } catch (const std::exception& e) {
        throw LoadError(file.string() + ": not valid JSON: " + e.what());
    }
    // Stored only after a successful parse, so a file that failed is read again at the next call,
    // while a parsed one is not read again.
    return json_.emplace(path, std::move(json)).first->second;
}

const void* Resources::LoadErased(const std::string& rawPath, const std::type_info& type,
                                  const std::function<void*(const Json&, const std::string&)>& make,
                                  void (*destroy)(void*)) {
    const std::string path = Canonical(rawPath);
    auto it = assets_.find(path);
    if (it != assets_.end()) {
        // The cache is keyed by path alone. Without this check, a second load under another type
        // would hand out a pointer to the wrong kind of object.
        if (it->second.type != std::type_index(type))
            throw LoadError("resource \"" + path + "\" was loaded before as another kind of asset");
        return it->second.value;
    }
    // loading_ holds the paths being made right now. If making A loads B and making B loads A, A
    // is found here, which ends what would be endless recursion.
    if (std::find(loading_.begin(), loading_.end(), path) != loading_.end())
        throw LoadError("resource \"" + path + "\" refers to itself");
    const Json& json = LoadJson(path);
    loading_.push_back(path);
    void* value = nullptr;
    try {
        value = make(json, FileOf(path).string());
    } catch (...) {
        // Taken off on failure too, or a later attempt would be reported as referring to itself.
        loading_.pop_back();
        throw;
    }
    loading_.pop_back();
    assets_.emplace(path, Cached{std::type_index(type), value, destroy});
    return value;
}

std::vector<std::string> Resources::List(const std::string& rawFolder) const {
    const std::string folder = Canonical(rawFolder);
    std::vector<std::string> out;
    std::filesystem::path dir = root_ / "Resources";
    if (!folder.empty()) {
        FileOf(folder);  // validates the path
        dir /= folder;
    }
    std::error_code ec;
    // Looks at this folder only, not below it. A folder that cannot be opened gives an empty list,
    // because the error goes into ec.
    for (auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string stem = entry.path().stem().string();
        // Gives the form the loaders take: "b.json" in folder "A" becomes "A/b".
        out.push_back(folder.empty() ? stem : folder + "/" + stem);
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

const Template& Resources::LoadTemplate(const std::string& rawPath) {
    const std::string path = Canonical(rawPath);
    auto it = templates_.find(path);
    if (it != templates_.end()) return *it->second;
    const Json& json = LoadJson(path);
    const std::string file = FileOf(path).string();
    if (!json.is_object()) throw LoadError(file + ": a template must be an object");
    // Held by pointer, so a template stays in place as the cache grows. BuildNode relies on this:
    // it loads nested templates while still walking the outer one.
    auto tmpl = std::make_unique<Template>(Template{path, file, json});
    return *templates_.emplace(path, std::move(tmpl)).first->second;
}

namespace {

// Builds one node (and its subtree) inactive-at-root; fields are read afterwards, when every
// object of the tree exists, so references can point anywhere inside it.
SceneObject& BuildNode(Resources& resources, SceneManager& scene, const Json& node, const std::string& file,
                       const std::string& where, Transform* parent, std::shared_ptr<TreeResolver> resolver,
                       std::vector<PendingFields>& pending, int depth) {
    // Children and nested templates both add a level, and the root is level 0, so level 32 still
    // passes. This also stops a template that includes itself.
    if (depth > 32) throw LoadError(file + ": templates nest too deeply at " + where);
    if (!node.is_object()) throw LoadError(file + ": " + where + " must be an object");
    for (auto it = node.begin(); it != node.end(); ++it)
        if (!kNodeKeys.count(it.key())) throw LoadError(file + ": unknown field '" + where + "." + it.key() + "'");

    FieldReader header(node, file, where);
    std::string name = "Object";
    bool active = true;
    int layer = 0;
    std::string tag;
    Vec3 position(0), scale(1);
    Quat rotation = Identity();
    std::string nested;
    header("name", name)("active", active)("layer", layer)("tag", tag)("position", position)(
        "rotation", rotation)("scale", scale)("template", nested);

    SceneObject* object;
    if (!nested.empty()) {
        const Template& inner = resources.LoadTemplate(nested);
        // The null resolver makes the nested template get its own, so paths inside it start at its
        // own root and not at the outer one.
        object = &BuildNode(resources, scene, inner.root, inner.file, "root", parent, nullptr, pending, depth + 1);
        // The outer node overrides what it states.
        if (node.contains("name")) object->SetName(name);
        if (node.contains("layer")) object->SetLayer(layer);
        if (node.contains("tag")) object->SetTag(tag);
        if (node.contains("position")) object->transform().SetLocalPosition(position);
        if (node.contains("rotation")) object->transform().SetLocalRotation(rotation);
        if (node.contains("scale")) object->transform().SetLocalScale(scale);
        if (node.contains("active")) object->SetActive(active);
    } else {
        object = &scene.CreateObject(name, parent);
        // A root is switched off whatever it states, and Instantiate applies the stated value once
        // the fields are read. A child keeps its own flag.
        if (!parent) object->SetActive(false);
        else object->SetActive(active);
        object->SetLayer(layer);
        object->SetTag(tag);
        object->transform().SetLocalPosition(position);
        object->transform().SetLocalRotation(rotation);
        object->transform().SetLocalScale(scale);
    }
    // No resolver means this object is the root of a template instance, so "A/B" is looked up from
    // here for the components and children below.
    if (!resolver) resolver = std::make_shared<TreeResolver>(*object);

    // On a node that names a template, these components and the children further down are added to
    // those the template brought.
    if (auto comps = node.find("components"); comps != node.end()) {
        if (!comps->is_array()) throw LoadError(file + ": '" + where + ".components' must be an array");
        for (size_t i = 0; i < comps->size(); ++i) {
            const Json& c = (*comps)[i];
            const std::string field = where + ".components[" + std::to_string(i) + "]";
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                throw LoadError(file + ": '" + field + "' needs a \"type\"");
            const std::string type = c["type"].get<std::string>();
            auto component = ComponentRegistry::Create(type);
            if (!component) throw LoadError(file + ": '" + field + "': unknown component \"" + type + "\"");
            if (c.contains("enabled")) {
                if (!c["enabled"].is_boolean()) throw LoadError(file + ": '" + field + ".enabled' must be true or false");
                // Done before Attach, so the component joins the object already disabled.
                if (!c["enabled"].get<bool>()) component->SetEnabled(false);
            }
            Component& ref = object->Attach(std::move(component));
            // Fields wait until the tree is complete. The label reads like
            // "root.children[0].components[1](Light)", so an error points to the exact entry.
            pending.push_back({&ref, &c, file, field + "(" + type + ")", resolver});
        }
    }
    if (auto children = node.find("children"); children != node.end()) {
        if (!children->is_array()) throw LoadError(file + ": '" + where + ".children' must be an array");
        for (size_t i = 0; i < children->size(); ++i)
            BuildNode(resources, scene, (*children)[i], file, where + ".children[" + std::to_string(i) + "]",
                      &object->transform(), resolver, pending, depth + 1);
    }
    return *object;
}

}  // namespace

SceneObject& Resources::Instantiate(const Template& tmpl, const InstantiateArgs& args) {
    SceneManager& scene = Runtime::Current().scene();
    std::vector<PendingFields> pending;
    SceneObject* root = nullptr;
    try {
        root = &BuildNode(*this, scene, tmpl.root, tmpl.file, "root", nullptr, nullptr, pending, 0);
        // Runs in build order: for each node a nested template's components come first, then its
        // own, then those of its children.
        for (auto& p : pending) {
            FieldReader reader(*p.node, p.file, p.field, p.resolver.get());
            p.component->VisitFields(reader);
            // BuildNode has handled these two keys and VisitFields does not ask for them, so they
            // are named here as known.
            reader.RejectUnknown({"type", "enabled"});
        }
    } catch (...) {
        // A failure while reading fields removes the partly filled tree from the scene before the
        // error goes on to the caller.
        if (root) scene.DestroyImmediate(*root);
        throw;
    }
    bool active = true;
    // The root's flag was held back during building; absent or not a boolean, it counts as true.
    if (auto it = tmpl.root.find("active"); it != tmpl.root.end() && it->is_boolean()) active = it->get<bool>();
    Transform& t = root->transform();
    if (args.parent) t.SetParent(args.parent, false);  // the template's pose becomes local
    // Applied after the parent is set, so a position or rotation from the caller replaces the
    // template's under the new parent.
    if (args.position) t.SetPosition(*args.position);
    if (args.rotation) t.SetRotation(*args.rotation);
    // The hook sees the fields read and the pose set, and can still change the object before it is
    // activated.
    if (args.beforeActivate) args.beforeActivate(*root);
    root->SetActive(active);
    return *root;
}

}  // namespace engine
