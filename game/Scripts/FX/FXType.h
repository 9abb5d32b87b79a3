// The kinds of pooled visual effect that combat requests can show on a body.
// Stored as numbers in data, so the values never change.
#pragma once

namespace FX {

enum class FXType : int {
    Stun = 0,
    Freeze = 1,
};

}  // namespace FX
