// Editor fields: every component and data asset declares its fields once, in VisitFields, and
// templates and data assets (JSON) are read through it. Errors name the file and the field.
//
//   void VisitFields(engine::FieldReader& f) override {
//       f("speed", speed)("target", target)("explosion", explosionTemplate);
//   }
//
// Values: bool, numbers, enums (as numbers), strings, Vec2/3/4, Color ("#RRGGBB[AA]" or [r,g,b,a]),
// Quat (Euler degrees), Curve, vectors, Dictionary, nested structs with VisitFields,
// polymorphic std::unique_ptr<Base> ({"type": ...}), Handle<SceneObject|Transform|Component>
// ({"ref": "Child/Path"} inside the template), AssetRef<T> and TemplateRef (resource paths).
#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Curve.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

using Json = nlohmann::ordered_json;

class SceneObject;
class Transform;
class Component;
struct Template;

class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Loads a data asset of type A by resource path through the running engine (defined in
// Resources.h, which every user of asset fields includes through Engine.h).
template <class A>
const A* LoadAssetRef(const std::string& path);

// Authored key-value pairs, in authored order.
template <class K, class V>
using Dictionary = std::vector<std::pair<K, V>>;

// A data asset loaded by resource path.
template <class T>
struct AssetRef {
    std::string path;
    // A plain pointer that owns nothing. The arrow and star operators do not check it, so test the
    // reference first where the field may be absent or null in the data.
    const T* asset = nullptr;
    const T* operator->() const { return asset; }
    const T& operator*() const { return *asset; }
    explicit operator bool() const { return asset != nullptr; }
};

// A template loaded by resource path.
struct TemplateRef {
    std::string path;
    const Template* value = nullptr;
    explicit operator bool() const { return value != nullptr; }
};

// Subclasses of a polymorphic field's base register here under the name authored in "type".
template <class Base>
class TypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Base>()>;
    template <class T>
    static bool Register(const std::string& name) {
        // Registering a name again replaces the earlier factory.
        Map()[name] = [] { return std::make_unique<T>(); };
        return true;
    }
    // Returns null for an unregistered name; FieldReader::Read turns that into an error naming the
    // field.
    static std::unique_ptr<Base> Create(const std::string& name) {
        auto it = Map().find(name);
        return it == Map().end() ? nullptr : it->second();
    }

private:
    // There is one map for each Base, built on first use, so Register can run from static
    // initialisers in whatever order they come.
    static std::map<std::string, Factory>& Map() {
        static std::map<std::string, Factory> map;
        return map;
    }
};

// Where references inside a template resolve.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // Returns null when nothing is at the path, which the reader reports as a failure of the
    // field.
    virtual SceneObject* FindObject(const std::string& path) = 0;
};

// Reads the fields of one JSON object. VisitFields passes each field to operator(), which finds
// the key and hands its value to Read; Read picks a branch by the field's C++ type and makes a
// further reader for a nested object. RejectUnknown comes last and compares the object's keys with
// the names collected on the way.
class FieldReader {
public:
    FieldReader(const Json& object, std::string file, std::string path = "",
                ReferenceResolver* resolver = nullptr);

    template <class T>
    FieldReader& operator()(const char* name, T& value) {
        // Recorded before the lookup, so visited_ lists the declared fields whether or not the
        // data has them.
        visited_.insert(name);
        if (!object_.is_object()) return *this;
        auto it = object_.find(name);
        // A missing key leaves the value as it was, so defaults set in the class hold for fields
        // the data omits.
        if (it == object_.end()) return *this;
        Read(*it, value, Join(name));
        return *this;
    }

    // Fails on any key that no visited field claimed (reserved keys excepted).
    void RejectUnknown(const std::set<std::string>& reserved = {}) const;

    const std::string& file() const { return file_; }
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;

    template <class T>
    void Read(const Json& j, T& value, const std::string& field);

private:
    // Builds the dotted name used in messages: path "weapon" and field "speed" give
    // "weapon.speed", while at the top level the name stands alone.
    std::string Join(const std::string& name) const { return path_.empty() ? name : path_ + "." + name; }
    template <class T>
    void ReadNested(const Json& j, T& value, const std::string& field) {
        if (!j.is_object()) Fail(field, "expected an object");
        // The nested reader has its own visited_ set, so inner keys are checked apart from the
        // outer ones. It takes the resolver along, so references also work inside nested structs.
        FieldReader nested(j, file_, field, resolver_);
        value.VisitFields(nested);
        nested.RejectUnknown();
    }
    SceneObject* ResolveObject(const Json& j, const std::string& field);
    const Template* LoadTemplate(const std::string& path, const std::string& field);

    // Held by reference, so the JSON must outlive the reader.
    const Json& object_;
    std::string file_;
    std::string path_;
    // Not owned; null outside templates, where a reference other than null then fails.
    ReferenceResolver* resolver_;
    std::set<std::string> visited_;
};

// Reads a whole JSON object into a struct with VisitFields, rejecting unknown keys.
template <class T>
void ReadObject(const Json& j, T& value, const std::string& file,
                const std::set<std::string>& reserved = {}) {
    // No resolver is passed, so a struct read this way can hold handles just as null.
    FieldReader reader(j, file);
    value.VisitFields(reader);
    reader.RejectUnknown(reserved);
}

namespace detail {
// These traits let Read recognise a template whatever its arguments. They match the exact type, so
// a class derived from std::vector, for example, is not taken for one.
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};
template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {};
template <class T>
struct IsAssetRef : std::false_type {};
template <class T>
struct IsAssetRef<AssetRef<T>> : std::true_type {};
template <class T>
struct IsUniquePtr : std::false_type {};
template <class T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};
template <class T>
concept HasVisitFields = requires(T& t, FieldReader& r) { t.VisitFields(r); };

// These helpers are defined in Fields.cpp, where SceneObject is complete, so the Read template can
// work with the forward declarations above.
Component* FindComponentOn(SceneObject& object, const std::function<Component*(Component&)>& match);
Transform* TransformOf(SceneObject& object);
const std::shared_ptr<Life>& LifeOfObject(SceneObject& object);
}  // namespace detail

// The first matching branch is compiled for T, so order matters: bool stands before the integral
// branch because it is an integral type too. Containers call Read again for their elements,
// extending the field name as they go. A failure throws and may leave value partly written, as
// with a vector whose second number is bad.
template <class T>
void FieldReader::Read(const Json& j, T& value, const std::string& field) {
    using namespace detail;
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Fail(field, "expected true or false");
        value = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        if (!j.is_number_integer()) Fail(field, "expected a whole number (enumeration value)");
        value = static_cast<T>(j.get<long long>());
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer()) Fail(field, "expected a whole number");
        const long long v = j.get<long long>();
        if (v < static_cast<long long>(std::numeric_limits<T>::min()) ||
            static_cast<unsigned long long>(v) > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
            Fail(field, "number out of range");
        value = static_cast<T>(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) Fail(field, "expected a number");
        value = j.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) Fail(field, "expected a string");
        value = j.get<std::string>();
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
        constexpr int n = std::is_same_v<T, Vec2> ? 2 : 3;
        if (!j.is_array() || j.size() != n) Fail(field, "expected an array of " + std::to_string(n) + " numbers");
        for (int i = 0; i < n; ++i) {
            if (!j[i].is_number()) Fail(field, "expected numbers");
            value[i] = j[i].template get<float>();
        }
    } else if constexpr (std::is_same_v<T, Vec4>) {
        if (j.is_string()) {
            const std::string s = j.get<std::string>();
            if ((s.size() != 7 && s.size() != 9) || s[0] != '#') Fail(field, "expected \"#RRGGBB\" or \"#RRGGBBAA\"");
            unsigned long v = 0;
            try {
                v = std::stoul(s.substr(1), nullptr, 16);
            } catch (...) {
                Fail(field, "bad colour");
            }
            // With eight digits the lowest byte is alpha and the rest is the colour: "#FF800040"
            // gives colour FF8000 and alpha 64 / 255, about 0.25.
            if (s.size() == 9) value = ColorFromHex(static_cast<unsigned>(v >> 8), (v & 0xFF) / 255.f);
            else value = ColorFromHex(static_cast<unsigned>(v));
            return;
        }
        if (!j.is_array() || (j.size() != 4 && j.size() != 3)) Fail(field, "expected a colour");
        // Alpha starts at 1, so an array of three numbers gives an opaque colour.
        value = Vec4(0, 0, 0, 1);
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) Fail(field, "expected numbers");
            value[static_cast<int>(i)] = j[i].template get<float>();
        }
    } else if constexpr (std::is_same_v<T, Quat>) {
        Vec3 euler;
        // Goes through the Vec3 branch, which applies the same array checks to the three angles.
        Read(j, euler, field);
        value = FromEuler(euler);
    } else if constexpr (std::is_same_v<T, Curve>) {
        if (!j.is_array()) Fail(field, "expected an array of [time, value, inTangent, outTangent] keys");
        std::vector<Keyframe> keys;
        for (auto& k : j) {
            if (!k.is_array() || k.size() < 2 || k.size() > 4) Fail(field, "bad key");
            Keyframe key;
            // Maps array positions to key members. Entries left out stay 0, so [0.5, 2] is a key
            // at time 0.5 with value 2 and flat tangents.
            float* slots[4] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
            for (size_t i = 0; i < k.size(); ++i) {
                if (!k[i].is_number()) Fail(field, "bad key");
                *slots[i] = k[i].template get<float>();
            }
            keys.push_back(key);
        }
        value = Curve(std::move(keys));
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) Fail(field, "expected an array");
        // Clearing before resizing makes each element start from its defaults; otherwise fields
        // omitted in the data would keep values from the old elements.
        value.clear();
        value.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) Read(j[i], value[i], field + "[" + std::to_string(i) + "]");
    } else if constexpr (IsPair<T>::value) {
        // A Dictionary arrives here through the vector branch, one pair at a time, as in [["a",
        // 1], ["b", 2]]. Nothing merges duplicate keys, so both entries stay in authored order.
        if (!j.is_array() || j.size() != 2) Fail(field, "expected a [key, value] pair");
        Read(j[0], value.first, field + ".key");
        Read(j[1], value.second, field + ".value");
    } else if constexpr (IsAssetRef<T>::value) {
        using A = std::remove_cv_t<std::remove_reference_t<decltype(*value.asset)>>;
        if (j.is_null()) {
            value = {};
            return;
        }
        if (!j.is_string()) Fail(field, "expected a resource path");
        value.path = j.get<std::string>();
        try {
            // The asset type comes from the reference's own pointer with const removed, so the
            // field's declaration decides what is loaded.
            value.asset = LoadAssetRef<A>(value.path);
        } catch (const LoadError& e) {
            Fail(field, e.what());
        }
    } else if constexpr (std::is_same_v<T, TemplateRef>) {
        if (j.is_null()) {
            value = {};
            return;
        }
        if (!j.is_string()) Fail(field, "expected a template path");
        value.path = j.get<std::string>();
        value.value = LoadTemplate(value.path, field);
    } else if constexpr (IsHandle<T>::value) {
        using Target = std::remove_cv_t<std::remove_pointer_t<decltype(value.RawUnchecked())>>;
        SceneObject* object = ResolveObject(j, field);
        if (!object) {
            // A null reference in the data clears the handle, overriding a default set in the
            // class.
            value = {};
            return;
        }
        if constexpr (std::is_same_v<Target, SceneObject>) {
            value = Handle<SceneObject>(object, LifeOfObject(*object));
        } else if constexpr (std::is_same_v<Target, Transform>) {
            Transform* t = TransformOf(*object);
            // A transform's handle uses the life of its scene object, so the two expire together.
            value = Handle<Transform>(t, LifeOfObject(*object));
        } else {
            Component* c = FindComponentOn(*object, [](Component& c) -> Component* {
                // The dynamic cast also accepts subclasses, so a handle to a base class binds to
                // the first component derived from it.
                return dynamic_cast<Target*>(&c) ? &c : nullptr;
            });
            if (!c) Fail(field, "the referenced object has no component of the expected type");
            // The search returns a plain Component pointer, so the cast is repeated to regain the
            // target type. It succeeds here because the match above used the same test.
            value = Handle<Target>(dynamic_cast<Target*>(c));
        }
    } else if constexpr (IsUniquePtr<T>::value) {
        using Base = typename T::element_type;
        if (j.is_null()) {
            value.reset();
            return;
        }
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
            Fail(field, "expected an object with a \"type\"");
        const std::string type = j["type"].template get<std::string>();
        // Replaces the object held before, so nothing set in a default instance carries over to
        // the new one.
        value = TypeRegistry<Base>::Create(type);
        if (!value) Fail(field, "unknown type \"" + type + "\"");
        FieldReader nested(j, file_, field, resolver_);
        // Called through Base, so a subclass's own fields are read when VisitFields is virtual
        // there.
        value->VisitFields(nested);
        // The subclass does not declare "type" as a field, so it is reserved here to keep the
        // check from rejecting it.
        nested.RejectUnknown({"type"});
    } else if constexpr (HasVisitFields<T>) {
        ReadNested(j, value, field);
    } else {
        // The condition depends on T, so it stops compilation just when a field of an unsupported
        // type is really read.
        static_assert(sizeof(T) == 0, "this field type cannot be read from data");
    }
}

}  // namespace engine
