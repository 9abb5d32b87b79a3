// Small helpers of the level template: shuffled copies of lists and sequences, a vector with
// another z, and booleans kept in the preference store.
#pragma once

#include <cstddef>
#include <iterator>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Random.h"

namespace Korvane::Scripts {

namespace detail {
template <class T>
inline constexpr bool IsVector = false;
template <class T, class A>
inline constexpr bool IsVector<std::vector<T, A>> = true;

// A uniform permutation from the engine's seeded generator, so a seed replays the same orders.
template <class T>
void ShuffleInPlace(std::vector<T>& items) {
  engine::Random& random = engine::Random::Shared();
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
    std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(random.Range(0, i + 1))]);
}
}  // namespace detail

// A sequence whose every enumeration draws a new order of the source's elements, as the
// source holds them at that moment. Starting an enumeration ends the one before.
template <std::ranges::view V>
class ShuffledSequence {
 public:
  using value_type = std::ranges::range_value_t<V>;

  class iterator {
   public:
    using value_type = ShuffledSequence::value_type;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    explicit iterator(const std::vector<value_type>* order) : order_(order) {}
    const value_type& operator*() const { return (*order_)[index_]; }
    iterator& operator++() {
      ++index_;
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++index_;
      return before;
    }
    bool operator==(std::default_sentinel_t) const { return index_ >= order_->size(); }

   private:
    const std::vector<value_type>* order_ = nullptr;
    std::size_t index_ = 0;
  };

  explicit ShuffledSequence(V source) : source_(std::move(source)) {}

  iterator begin() {
    order_.assign(std::ranges::begin(source_), std::ranges::end(source_));
    detail::ShuffleInPlace(order_);
    return iterator(&order_);
  }
  // A sentinel, so the order of the begin and end calls does not matter.
  std::default_sentinel_t end() const { return {}; }

 private:
  V source_;
  std::vector<value_type> order_;
};

class Utils {
 public:
  // A new list with the same elements in random order; `list` is left as it is.
  template <class T>
  static std::vector<T> Shuffle(const std::vector<T>& list) {
    std::vector<T> shuffled = list;
    detail::ShuffleInPlace(shuffled);
    return shuffled;
  }

  // The same, deferred: each enumeration of the result orders anew. A container passed as an
  // lvalue is read where it lives, so it must outlive the result; a temporary is kept inside.
  template <std::ranges::viewable_range R>
    requires(!detail::IsVector<std::remove_cvref_t<R>>)
  static auto Shuffle(R&& sequence) {
    return ShuffledSequence<std::views::all_t<R>>(std::views::all(std::forward<R>(sequence)));
  }

  static engine::Vec3 SetZ(engine::Vec3 vector, float value) {
    vector.z = value;
    return vector;
  }

  static void SetPrefsBool(const std::string& name, bool value);
  static bool GetPrefsBool(const std::string& name, bool defaultValue);
};

}  // namespace Korvane::Scripts
