// Shuffled lists and sequences, and booleans in the preference store.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <vector>

#include "engine/Engine.h"

#include "Korvane/Scripts/Utils.h"

namespace {

using Korvane::Scripts::Utils;

// Ascending values from 0 to n - 1, so the result doubles as the expected value once a shuffled
// list has been sorted.
std::vector<int> Iota(int n) {
  std::vector<int> v(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = i;
  return v;
}

// Takes a named sequence by reference, so each call on the same sequence is a new enumeration of
// it.
template <class R>
std::vector<int> Collect(R&& range) {
  std::vector<int> out;
  for (int x : range) out.push_back(x);
  return out;
}

TEST(UtilsShuffle, AListComesBackAsANewListWithTheSameElementsAndTheInputUnchanged) {
  engine::Runtime rt;
  std::vector<int> list = Iota(20);
  const std::vector<int> original = list;
  bool reordered = false;
  // A single draw could by chance equal the input, so one changed order among five draws is
  // enough.
  for (int draw = 0; draw < 5; ++draw) {
    std::vector<int> shuffled = Utils::Shuffle(list);
    EXPECT_EQ(list, original);
    reordered = reordered || shuffled != original;
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, original);
  }
  EXPECT_TRUE(reordered);
}

TEST(UtilsShuffle, TheSameSeedGivesTheSameOrder) {
  std::vector<int> first, second;
  {
    // Each block builds and destroys its own runtime, so the second shuffle starts from the seed
    // and not from where the first left the generator.
    engine::RuntimeOptions options;
    options.seed = 7;
    engine::Runtime rt(std::move(options));
    first = Utils::Shuffle(Iota(12));
  }
  {
    engine::RuntimeOptions options;
    options.seed = 7;
    engine::Runtime rt(std::move(options));
    second = Utils::Shuffle(Iota(12));
  }
  EXPECT_EQ(first, second);
}

TEST(UtilsShuffle, ADeferredSequenceOrdersAnewAtEveryEnumerationAndSeesTheSourceAsItIsThen) {
  engine::Runtime rt;
  // A std::list gives a deferred sequence, whereas the vectors above give a finished copy.
  std::list<int> source(10);
  int next = 0;
  for (int& x : source) x = next++;
  auto sequence = Utils::Shuffle(source);

  const std::vector<int> once = Collect(sequence);
  bool differed = false;
  for (int i = 0; i < 5 && !differed; ++i) differed = Collect(sequence) != once;
  EXPECT_TRUE(differed) << "two enumerations can give different orders";

  // Added after the sequence was made, yet the next enumeration yields 11 elements: a named source
  // is referred to, not copied.
  source.push_back(10);
  std::vector<int> later = Collect(sequence);
  std::sort(later.begin(), later.end());
  EXPECT_EQ(later, Iota(11));
  EXPECT_EQ(source.size(), 11u) << "the source itself is not reordered";
}

TEST(UtilsShuffle, ADeferredSequenceKeepsATemporarySource) {
  engine::Runtime rt;
  // The view is a temporary that ends with this statement, so the sequence has to hold it itself.
  auto sequence = Utils::Shuffle(std::views::iota(0, 6));
  std::vector<int> all = Collect(sequence);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, Iota(6));
}

TEST(UtilsPrefsBool, IsTrueExactlyWhenTheStoredIntIsOne) {
  engine::Runtime rt;
  // With no key stored, the given default is the answer.
  EXPECT_TRUE(Utils::GetPrefsBool("flag", true));
  EXPECT_FALSE(Utils::GetPrefsBool("flag", false));
  Utils::SetPrefsBool("flag", true);
  EXPECT_EQ(rt.preferences().GetInt("flag"), 1);
  EXPECT_TRUE(Utils::GetPrefsBool("flag", false));
  Utils::SetPrefsBool("flag", false);
  EXPECT_FALSE(Utils::GetPrefsBool("flag", true));
  // A stored 2 is neither 1 nor absent, so the answer is false even with a default of true.
  rt.preferences().SetInt("flag", 2);
  EXPECT_FALSE(Utils::GetPrefsBool("flag", true));
}

TEST(UtilsSetZ, ReplacesOnlyZ) {
  EXPECT_EQ(Utils::SetZ({1, 2, 3}, 9), engine::Vec3(1, 2, 9));
}

}  // namespace
