/*
 * Checks when an rx subscription ends: by its handle going out of scope or being reassigned, by a
 * composite bag, or by the lifetime of an engine component. Each test pushes values through a
 * subject or property and compares what the callbacks counted or logged before and after the cut.
 * The handle must be kept for as long as deliveries are wanted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "rx/Rx.h"

namespace {

struct Listener : engine::Component {};

TEST(Disposable, DestroyingOrReassigningEndsTheSubscription) {
    rx::Subject<int> s;
    int calls = 0;
    {
        auto sub = s.Subscribe([&](int) { ++calls; });
        s.OnNext(1);
    }
    s.OnNext(2);
    rx::Disposable held = s.Subscribe([&](int) { ++calls; });
    held = s.Subscribe([&](int) { calls += 10; });  // the first one ends here
    s.OnNext(3);
    // Push 1 adds 1, push 2 finds no subscriber, and push 3 reaches only the replacement, which
    // adds 10.
    EXPECT_EQ(calls, 11);
}

TEST(CompositeDisposable, DisposesEverythingAndStaysUsable) {
    rx::Subject<int> s;
    rx::CompositeDisposable bag;
    int calls = 0;
    s.Subscribe([&](int) { ++calls; }).AddTo(bag);
    s.Subscribe([&](int) { ++calls; }).AddTo(bag);
    EXPECT_EQ(bag.size(), 2u);
    bag.Dispose();
    s.OnNext(1);
    EXPECT_EQ(calls, 0);
    s.Subscribe([&](int) { ++calls; }).AddTo(bag);
    s.OnNext(1);
    EXPECT_EQ(calls, 1);
}

TEST(CompositeDisposable, DisposingTheBagFromInsideOneOfItsCallbacks) {
    rx::ReactiveProperty<int> p;
    rx::CompositeDisposable bag;
    std::vector<std::string> log;
    p.Subscribe([&](int v) {
        log.push_back("a");
        if (v == 1) bag.Dispose();
    }).AddTo(bag);
    p.Subscribe([&](int) { log.push_back("b"); }).AddTo(bag);
    // Both subscriptions logged the property's current value on subscribing, so those entries are
    // dropped first.
    log.clear();
    p = 1;
    p = 2;
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(bag.empty());
}

TEST(Disposable, BoundToAComponentEndsOnDisableOrOnDestroy) {
    engine::Runtime runtime;
    rx::Subject<int> s;
    auto& object = engine::CreateObject("o");
    auto& c = object.AddComponent<Listener>();
    int untilDisabled = 0, untilDestroyed = 0;
    s.Subscribe([&](int) { ++untilDisabled; }).AddTo(c, engine::Lifetime::UntilDisabled);
    s.Subscribe([&](int) { ++untilDestroyed; }).AddTo(c, engine::Lifetime::UntilDestroyed);
    s.OnNext(0);
    object.SetActive(false);
    s.OnNext(0);
    object.SetActive(true);
    s.OnNext(0);
    engine::DestroyImmediate(object);
    s.OnNext(0);
    // Reactivating the object does not revive the first subscription, while the second also counts
    // the push made while inactive.
    EXPECT_EQ(untilDisabled, 1);
    EXPECT_EQ(untilDestroyed, 3);
    EXPECT_FALSE(s.HasObservers());
}

}  // namespace
