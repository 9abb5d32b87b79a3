/*
 * Keeps layer names and a matrix of one 32-bit row per layer, where bit b of row a says that a and
 * b touch. SetCollides writes both halves, so Collides needs to read just one row. Layers out of
 * range read as an empty name, no contact and an empty mask, and writes to them are ignored.
 */
#include "physics/Layers.h"

#include <utility>
#include <vector>

#include "engine/Fields.h"

namespace physics {
namespace {
bool Valid(int layer) { return layer >= 0 && layer < Layers::kCount; }
const std::string& Empty() {
    // Name returns a reference, so the empty string has to outlive the call.
    static const std::string empty;
    return empty;
}
}  // namespace

Layers::Layers() {
    names_[0] = "Default";
    rows_.fill(kAll);
}

const std::string& Layers::Name(int layer) const { return Valid(layer) ? names_[layer] : Empty(); }

void Layers::SetName(int layer, std::string name) {
    if (Valid(layer)) names_[layer] = std::move(name);
}

int Layers::FromName(std::string_view name) const {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[i] == name) return i;
    return -1;
}

std::uint32_t Layers::MaskOf(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    for (std::string_view n : names) mask |= Bit(FromName(n));
    return mask;
}

bool Layers::Collides(int a, int b) const { return Valid(a) && Valid(b) && (rows_[a] & Bit(b)) != 0; }

void Layers::SetCollides(int a, int b, bool collides) {
    if (!Valid(a) || !Valid(b)) return;
    if (collides) {
        rows_[a] |= Bit(b);
        rows_[b] |= Bit(a);
    } else {
        rows_[a] &= ~Bit(b);
        rows_[b] &= ~Bit(a);
    }
}

std::uint32_t Layers::CollisionMask(int layer) const { return Valid(layer) ? rows_[layer] : 0u; }

void Layers::VisitFields(engine::FieldReader& f) {
    std::vector<std::string> names(names_.begin(), names_.end());
    f("names", names);
    if (names.size() > kCount) f.Fail("names", "at most 32 layers");
    for (int i = 0; i < kCount; ++i) names_[i] = i < static_cast<int>(names.size()) ? names[i] : std::string();

    std::vector<std::pair<int, int>> ignore;
    // Starting b at a lists each pair once, including a layer with itself.
    for (int a = 0; a < kCount; ++a)
        for (int b = a; b < kCount; ++b)
            if (!Collides(a, b)) ignore.emplace_back(a, b);
    f("ignore", ignore);
    for (auto [a, b] : ignore)
        if (!Valid(a) || !Valid(b)) f.Fail("ignore", "layer out of range (0..31)");
    // Starting again from all set lets pairs that left the list touch again.
    rows_.fill(kAll);
    for (auto [a, b] : ignore) SetCollides(a, b, false);
}

}  // namespace physics
