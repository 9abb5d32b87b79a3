// Named object layers 0..31 and which pairs of them touch: the collision matrix that contacts,
// body collisions and the character controller follow. Everything touches until told otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {
class FieldReader;
}

namespace physics {

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr std::uint32_t kAll = 0xFFFFFFFFu;

    Layers();

    const std::string& Name(int layer) const;
    void SetName(int layer, std::string name);
    // -1 when no layer has that name.
    int FromName(std::string_view name) const;
    // The mask of the named layers; unknown names add nothing.
    std::uint32_t MaskOf(std::initializer_list<std::string_view> names) const;
    static std::uint32_t Bit(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }

    bool Collides(int a, int b) const;
    void SetCollides(int a, int b, bool collides);  // both ways
    // The layers that `layer` touches.
    std::uint32_t CollisionMask(int layer) const;

    // Authored as { "names": ["Default", ...], "ignore": [[8, 8], [6, 9], ...] }: the pairs that
    // do not touch; everything else does.
    void VisitFields(engine::FieldReader& fields);

    bool operator==(const Layers&) const = default;

private:
    std::array<std::string, kCount> names_;
    std::array<std::uint32_t, kCount> rows_;
};

}  // namespace physics
