/*
 * Checks the stream operators by building chains on a subject or property, pushing values in and
 * comparing what comes out. A table covers filters and cuts through one shared helper, which also
 * records completion and whether the source still has an observer. The remaining tests cover what
 * a property's immediate first delivery does to an operator, and how disposing a chain reaches
 * back to its source.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rx/Rx.h"

namespace {

// Pushes `values` through `chain` and reports what came out, whether it completed and whether the
// source was let go afterwards.
struct Outcome {
    std::vector<int> values;
    bool completed = false;
    bool sourceReleased = false;
};

Outcome Push(const std::function<rx::Observable<int>(rx::Observable<int>)>& chain, const std::vector<int>& values) {
    rx::Subject<int> source;
    Outcome out;
    auto sub = chain(source).Subscribe([&](int v) { out.values.push_back(v); }, [&] { out.completed = true; });
    for (int v : values) source.OnNext(v);
    // Read while `sub` is still alive: once it is destroyed the source would be free in any case,
    // and the check would no longer show that completion released it.
    out.sourceReleased = !source.HasObservers();
    return out;
}

TEST(Operators, TableOfFiltersAndCuts) {
    const std::vector<int> input = {1, -2, 3, 4, -5, 6};
    struct Case {
        const char* name;
        std::function<rx::Observable<int>(rx::Observable<int>)> chain;
        std::vector<int> values;
        bool completed;
    };
    const std::vector<Case> cases = {
        {"where", [](auto s) { return s.Where([](int v) { return v > 0; }); }, {1, 3, 4, 6}, false},
        {"select", [](auto s) { return s.Select([](int v) { return v * 10; }); }, {10, -20, 30, 40, -50, 60}, false},
        {"skip", [](auto s) { return s.Skip(4); }, {-5, 6}, false},
        {"take", [](auto s) { return s.Take(2); }, {1, -2}, true},
        {"take none", [](auto s) { return s.Take(0); }, {}, true},
        {"take-while", [](auto s) { return s.TakeWhile([](int v) { return v < 4; }); }, {1, -2, 3}, true},
        {"first", [](auto s) { return s.First(); }, {1}, true},
        {"first matching", [](auto s) { return s.First([](int v) { return v < 0; }); }, {-2}, true},
        {"first matching none", [](auto s) { return s.First([](int v) { return v > 100; }); }, {}, false},
        {"chained", [](auto s) { return s.Where([](int v) { return v > 0; }).Skip(1).Take(2); }, {3, 4}, true},
    };
    for (const Case& c : cases) {
        Outcome out = Push(c.chain, input);
        EXPECT_EQ(out.values, c.values) << c.name;
        EXPECT_EQ(out.completed, c.completed) << c.name;
        // The completion flag doubles as the expected value here, because a chain that has not
        // completed, such as "first matching none", must still be attached to its source.
        EXPECT_EQ(out.sourceReleased, c.completed) << c.name << ": a completed chain lets go of its source";
    }
}

TEST(Operators, PairwiseOnAPropertyOpensWithTheCurrentValue) {
    rx::ReactiveProperty<float> health{0};
    std::vector<std::string> pairs;
    auto sub = health.Pairwise().Subscribe([&](const rx::Pair<float>& p) {
        pairs.push_back(std::to_string(int(p.previous)) + ">" + std::to_string(int(p.current)));
    });
    EXPECT_TRUE(pairs.empty());  // the current value only opens the first pair
    health = 100;
    health = 100;  // no change, no pair
    health = 40;
    health = 0;
    EXPECT_EQ(pairs, (std::vector<std::string>{"0>100", "100>40", "40>0"}));
}

TEST(Operators, FirstMatchingOnAPropertyCanFireDuringTheFirstDelivery) {
    rx::ReactiveProperty<float> health{0};
    int deaths = 0;
    // The property holds 0, which already matches, so the callback runs inside Subscribe and the
    // chain is finished before 10 is set. The later drop to 0 therefore adds nothing.
    auto sub = health.First([](float v) { return v <= 0; }).Subscribe([&](float) { ++deaths; });
    health = 10;
    health = 0;
    EXPECT_EQ(deaths, 1);
}

TEST(Operators, PairwiseThenFirstMatchingIsTheDeathWatch) {
    rx::ReactiveProperty<float> health{0};
    int deaths = 0;
    // Pairwise keeps the starting 0 from counting as a death, since it only becomes the `previous`
    // of the first pair. The pairs are 0>50, then 50>0, which fires and completes the chain, so
    // the second fall from 10 to 0 is not counted.
    auto sub = health.Pairwise()
                   .First([](const rx::Pair<float>& p) { return p.current <= 0; })
                   .Subscribe([&] { ++deaths; });
    health = 50;
    health = 0;
    health = 10;
    health = 0;
    EXPECT_EQ(deaths, 1);
}

TEST(Operators, DisposingTheChainFromInsideItsOwnCallbackStopsIt) {
    rx::Subject<int> s;
    std::vector<int> seen;
    // Declared before the chain so that the callback can capture it. The subject delivers nothing
    // during Subscribe, so the handle is already assigned when the callback first runs.
    rx::Disposable sub;
    sub = s.Where([](int v) { return v % 2 == 0; }).Subscribe([&](int v) {
        seen.push_back(v);
        sub.Dispose();
    });
    // 1 is filtered out, 2 is recorded and disposes the chain, and 4 and 6 find no observer.
    for (int v : {1, 2, 4, 6}) s.OnNext(v);
    EXPECT_EQ(seen, (std::vector<int>{2}));
    EXPECT_FALSE(s.HasObservers());
}

TEST(Operators, DisposingBeforeCompletionDropsTheSourceSubscription) {
    rx::Subject<int> s;
    auto sub = s.Take(3).Subscribe([](int) {});
    EXPECT_TRUE(s.HasObservers());
    sub.Dispose();
    EXPECT_FALSE(s.HasObservers());
}

TEST(Operators, UnitStreamsTakeParameterlessPredicatesAndCallbacks) {
    rx::Subject<rx::Unit> frame;
    bool keyDown = false;
    int presses = 0;
    auto sub = frame.Where([&] { return keyDown; }).Subscribe([&] { ++presses; });
    frame.OnNext();
    keyDown = true;
    frame.OnNext();
    EXPECT_EQ(presses, 1);
}

}  // namespace
