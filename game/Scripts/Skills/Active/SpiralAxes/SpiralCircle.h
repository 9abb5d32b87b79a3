// A carrier of axe rings around the hero: it turns about its vertical axis at its speed in its
// direction, and places axes on its rings in a well-spread order, ring after ring.
#pragma once

#include <vector>

#include "engine/Component.h"

#include "Scripts/Skills/Active/SpiralAxes/AxePosition.h"

namespace Skills::Active {

class SpiralCircle : public engine::Component {
public:
    // A ring of `amount` places at `radius`, ordered farthest point first.
    void AddPoints(int amount, float radius);
    // Spreads the first `amount` places of ring `row` evenly and moves the axes on them.
    void RecalculatePoints(int amount, int row);
    // The places in the order axes take them: angle 0 first, then each time the place farthest
    // from those taken (ties to the earliest angle).
    static std::vector<AxePosition> SortAxePositions(std::vector<AxePosition> positions);
    // The axe on the first free place of the first ring that has one.
    void AddAxe(Axe& axe);
    void SetParametres(float speed, int direction) {
        _speed = speed;
        _direction = direction;
    }
    void ChangeSpeed(float speed) { _speed = speed; }

    // Places with an axe, over all rings.
    int Amount() const;
    bool CanAddAxe() const;
    // The first ring with a free place; the ring count when all are taken.
    int AddRow() const;

    float speed() const { return _speed; }
    int direction() const { return _direction; }
    const std::vector<std::vector<AxePosition>>& rows() const { return _axePositions; }

    void OnFrame() override;

private:
    std::vector<std::vector<AxePosition>> _axePositions;
    std::vector<float> _radius;
    int _direction = 1;
    float _speed = 0.f;
};

}  // namespace Skills::Active
