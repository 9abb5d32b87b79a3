/*
 * Computes the places of each ring, hands them to axes and turns the whole carrier. Axes are
 * children of the carrier, so one rotation per frame moves them all and their local offsets change
 * only when a ring is spread again. The order of places within a row is the order of filling,
 * which both the sorting and the spreading depend on. _axePositions and _radius grow together and
 * share the row index.
 */
#include "Scripts/Skills/Active/SpiralAxes/SpiralCircle.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/Time.h"
#include "engine/Transform.h"

#include "Scripts/Skills/Active/SpiralAxes/Axe.h"

namespace Skills::Active {

namespace {
AxePosition At(float radius, float angle) {
    AxePosition position;
    position.Angle = angle;
    position.Position = {radius * std::cos(angle), 0.f, radius * std::sin(angle)};
    return position;
}
// Angle of place k on a full turn: k = 1 of 4 gives pi / 2. `amount` must not be zero; the loops
// that call this do not run then.
float Spread(int k, int amount) { return static_cast<float>(k) * 2.f * std::numbers::pi_v<float> / static_cast<float>(amount); }
}  // namespace

void AxePosition::RestartAxePosition() const {
    if (Active::Axe* axe = Axe.get()) axe->transform().SetLocalPosition(Position + Height * engine::kUp);
}

void SpiralCircle::AddPoints(int amount, float radius) {
    std::vector<AxePosition> row;
    for (int k = 0; k < amount; ++k) row.push_back(At(radius, Spread(k, amount)));
    _axePositions.push_back(SortAxePositions(std::move(row)));
    _radius.push_back(radius);
}

std::vector<AxePosition> SpiralCircle::SortAxePositions(std::vector<AxePosition> positions) {
    std::vector<AxePosition> sorted;
    if (positions.empty()) return sorted;
    sorted.push_back(positions.front());
    positions.erase(positions.begin());
    // The last place left needs no comparison and is appended below. Six places come out as 0,
    // 180, 60, 120, 240 and 300 degrees: after the first two, the others are each one radius from
    // the nearest taken place, so angle order decides.
    while (positions.size() > 1) {
        size_t best = 0;
        float bestDistance = -1.f;
        for (size_t i = 0; i < positions.size(); ++i) {
            float nearest = std::numeric_limits<float>::max();
            for (const AxePosition& taken : sorted)
                nearest = std::min(nearest, glm::length(positions[i].Position - taken.Position));
            // The margin keeps rounding in cos and sin from breaking a tie in favour of a later
            // angle.
            if (nearest > bestDistance + 1e-5f) {
                bestDistance = nearest;
                best = i;
            }
        }
        sorted.push_back(positions[best]);
        positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(best));
    }
    sorted.insert(sorted.end(), positions.begin(), positions.end());
    return sorted;
}

void SpiralCircle::RecalculatePoints(int amount, int row) {
    if (row < 0 || row >= static_cast<int>(_axePositions.size())) return;
    std::vector<AxePosition>& places = _axePositions[static_cast<size_t>(row)];
    const float radius = _radius[static_cast<size_t>(row)];
    // Place k gets the k-th angle, and AddAxe fills from place 0, so the first `amount` axes end
    // up evenly spaced: three at 0, 120 and 240 degrees. Places beyond `amount` keep their old
    // offsets.
    for (int k = 0; k < amount && k < static_cast<int>(places.size()); ++k) {
        const AxePosition spread = At(radius, Spread(k, amount));
        AxePosition& place = places[static_cast<size_t>(k)];
        place.Angle = spread.Angle;
        place.Position = spread.Position;
        place.RestartAxePosition();
    }
}

// Call only when CanAddAxe() holds: with every place taken, the axe is still parented here but no
// place refers to it.
void SpiralCircle::AddAxe(Axe& axe) {
    axe.transform().SetParent(&transform(), false);
    for (std::vector<AxePosition>& row : _axePositions) {
        for (AxePosition& place : row) {
            if (place.Axe.get() != nullptr) continue;
            place.Axe = engine::Handle<Active::Axe>(&axe);
            place.RestartAxePosition();
            return;
        }
    }
}

int SpiralCircle::Amount() const {
    int amount = 0;
    for (const std::vector<AxePosition>& row : _axePositions)
        for (const AxePosition& place : row) amount += place.Axe.get() != nullptr ? 1 : 0;
    return amount;
}

bool SpiralCircle::CanAddAxe() const { return AddRow() < static_cast<int>(_axePositions.size()); }

int SpiralCircle::AddRow() const {
    for (size_t row = 0; row < _axePositions.size(); ++row)
        for (const AxePosition& place : _axePositions[row])
            if (place.Axe.get() == nullptr) return static_cast<int>(row);
    return static_cast<int>(_axePositions.size());
}

void SpiralCircle::OnFrame() {
    // Scaled by the frame time, so the turn rate does not depend on the frame rate: speed 100 over
    // 0.02 s in direction -1 turns by -2.
    transform().Rotate({0.f, _speed * engine::Time::Delta() * static_cast<float>(_direction), 0.f});
}

}  // namespace Skills::Active
