/*
 * Reads the effect table and reports each entry whose kind is unknown, whose template is missing
 * or whose kind repeats an earlier one.
 */
#include "Scripts/FX/FXContainer.h"

#include <string>

namespace FX {

void FXContainer::VisitFields(engine::FieldReader& fields) {
    fields("FXDictionary", FXDictionary);
    for (std::size_t i = 0; i < FXDictionary.size(); ++i) {
        const std::string field = "FXDictionary[" + std::to_string(i) + "]";
        const int kind = static_cast<int>(FXDictionary[i].first);
        if (kind < static_cast<int>(FXType::Stun) || kind > static_cast<int>(FXType::Freeze))
            fields.Fail(field + ".key", "expected 0 (stun) or 1 (freeze)");
        if (!FXDictionary[i].second) fields.Fail(field + ".value", "names no effect template");
        // Looks back only at earlier entries, so when places 0 and 2 both hold kind 1 the failure
        // names FXDictionary[2].key.
        for (std::size_t j = 0; j < i; ++j)
            if (FXDictionary[j].first == FXDictionary[i].first)
                fields.Fail(field + ".key", "kind " + std::to_string(kind) + " is already listed");
    }
}

}  // namespace FX
