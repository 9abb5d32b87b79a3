// Copies of unreadable data kept aside under numbered names, newest first: "x", "x.1", ... up to
// the last few, so one fault never erases the copy another left.
#pragma once

#include <string>

namespace engine {

inline constexpr int KeptAsideCopies = 5;

// The n-th newest copy's name (0 is `base` itself).
inline std::string KeptAsideName(const std::string& base, int index) {
    return index == 0 ? base : base + "." + std::to_string(index);
}

// Moves every kept copy one number on (the oldest falls off), freeing `base` for the newest.
template <class Exists, class Move, class Remove>
void ShiftKeptAside(const std::string& base, Exists exists, Move move, Remove remove) {
    remove(KeptAsideName(base, KeptAsideCopies - 1));
    for (int i = KeptAsideCopies - 2; i >= 0; --i)
        if (exists(KeptAsideName(base, i))) move(KeptAsideName(base, i), KeptAsideName(base, i + 1));
}

}  // namespace engine
