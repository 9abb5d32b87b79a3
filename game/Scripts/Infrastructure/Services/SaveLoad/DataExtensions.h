// Small conversions for saved data: a record to compact JSON text and back, and a vector
// with its height replaced.
#pragma once

#include <memory>
#include <string>

#include "Scripts/Infrastructure/Services/SaveLoad/ProgressJson.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace Infrastructure::Services {

class DataExtensions {
public:
    // Compact (no whitespace); text that is not valid UTF-8 is written with replacement
    // characters instead of failing.
    template <class T>
    static std::string ToJson(const T& value) {
        engine::Json json;
        WriteJson(json, value);
        return json.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
    }

    // None for an empty text or a JSON null; DataFormatError for text that is not JSON or not
    // an object. Members that cannot be read keep their new-player values and are listed in
    // `report` when one is given.
    template <class T>
    static std::unique_ptr<T> ToDeserialized(const std::string& text, ReadReport* report = nullptr) {
        if (text.empty()) return nullptr;
        engine::Json json;
        try {
            json = engine::Json::parse(text);
        } catch (const engine::Json::exception& e) {
            throw DataFormatError(std::string("not valid JSON: ") + e.what());
        }
        if (json.is_null()) return nullptr;
        auto value = std::make_unique<T>();
        ReadReport read = ReadJson(json, *value);
        if (report) *report = std::move(read);
        return value;
    }

    static engine::Vec3 AddY(engine::Vec3 vector, float y) { return {vector.x, y, vector.z}; }
};

}  // namespace Infrastructure::Services
