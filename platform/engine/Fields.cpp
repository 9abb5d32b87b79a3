/*
 * Holds the parts of field reading that do not depend on the field's type: error reports, the
 * unknown-key check and the lookup of references and templates. The Read template in the header
 * calls into these, and failures raised here leave as a LoadError naming the file and field.
 */
#include "engine/Fields.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"

namespace engine {

FieldReader::FieldReader(const Json& object, std::string file, std::string path, ReferenceResolver* resolver)
    : object_(object), file_(std::move(file)), path_(std::move(path)), resolver_(resolver) {}

void FieldReader::Fail(const std::string& field, const std::string& problem) const {
    throw LoadError(file_ + ": field '" + field + "': " + problem);
}

// Call after VisitFields, since visited_ holds just the names requested so far and a key not yet
// requested would be rejected.
void FieldReader::RejectUnknown(const std::set<std::string>& reserved) const {
    if (!object_.is_object()) return;
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        if (visited_.count(it.key()) || reserved.count(it.key())) continue;
        throw LoadError(file_ + ": unknown field '" + Join(it.key()) + "'");
    }
}

SceneObject* FieldReader::ResolveObject(const Json& j, const std::string& field) {
    if (j.is_null()) return nullptr;
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string())
        Fail(field, "expected a reference {\"ref\": \"path/in/template\"} or null");
    if (!resolver_) Fail(field, "references are only allowed inside templates");
    const std::string path = j["ref"].get<std::string>();
    SceneObject* object = resolver_->FindObject(path);
    if (!object) Fail(field, "no object at \"" + path + "\" in this template");
    return object;
}

const Template* FieldReader::LoadTemplate(const std::string& path, const std::string& field) {
    try {
        return &Resources::Shared().LoadTemplate(path);
    } catch (const LoadError& e) {
        // Wraps the inner message, so a failure inside nested templates reads as a chain from the
        // outer field inward.
        Fail(field, e.what());
    }
}

namespace detail {
// The first match in the object's component order wins.
Component* FindComponentOn(SceneObject& object, const std::function<Component*(Component&)>& match) {
    for (auto& c : object.components())
        if (Component* m = match(*c)) return m;
    return nullptr;
}
Transform* TransformOf(SceneObject& object) { return &object.transform(); }
const std::shared_ptr<Life>& LifeOfObject(SceneObject& object) { return object.life(); }
}  // namespace detail

}  // namespace engine
