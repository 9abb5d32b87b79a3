// The kinds of pick-up. Stored as numbers in templates, so the values never change.
#pragma once

namespace Collectables {

enum class CollectableTypes : int {
    Bomb = 0,
    Exp = 1,
    Coin = 2,
    CoinBag = 3,
    Freeze = 4,
    Heal = 5,
    Magnet = 6,
    Chest = 7,
};

}  // namespace Collectables
