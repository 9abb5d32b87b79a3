/*
 * Checks how reactive properties, subjects and events deliver to their subscribers. A property
 * hands over its current value on subscribing and then publishes changes, whereas a subject
 * delivers only what is pushed later and an event only what is invoked. Much of the file changes
 * things in the middle of a delivery: callbacks dispose subscriptions, subscribe again, set the
 * value again or destroy the property. Many tests clear their log after subscribing so that the
 * first deliveries do not mix with the publish under test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rx/Rx.h"

namespace {

TEST(ReactiveProperty, SubscribeDeliversCurrentValueThenEachChangeButNotEqualSets) {
    rx::ReactiveProperty<int> level{3};
    std::vector<int> seen;
    auto sub = level.Subscribe([&](int v) { seen.push_back(v); });
    level.SetValue(3);  // equal: nothing
    level = 4;
    level.SetValue(4);
    level.SetValue(1);
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 1}));
    EXPECT_EQ(level.Value(), 1);
}

TEST(ReactiveProperty, OtherValueKindsFollowTheSameRule) {
    rx::ReactiveProperty<float> health{0.5f};
    rx::ReactiveProperty<bool> flag;
    rx::ReactiveProperty<std::string> name{"a"};
    int healthCalls = 0, flagCalls = 0, nameCalls = 0;
    auto a = health.Subscribe([&](float) { ++healthCalls; });
    auto b = flag.Subscribe([&](bool) { ++flagCalls; });
    auto c = name.Subscribe([&](const std::string&) { ++nameCalls; });
    health = 0.5f;
    flag = false;
    name = std::string("a");
    // Each of the three subscriptions contributes one call. Setting 0.5, false and "a" again
    // changes nothing, which also shows that a default-constructed bool property holds false.
    EXPECT_EQ(healthCalls + flagCalls + nameCalls, 3);  // the first deliveries only
    health = 0.25f;
    flag = true;
    name = std::string("b");
    EXPECT_EQ(healthCalls + flagCalls + nameCalls, 6);
}

TEST(ReactiveProperty, SubscribersRunInSubscriptionOrder) {
    rx::ReactiveProperty<int> p;
    std::vector<std::string> log;
    auto a = p.Subscribe([&](int v) { log.push_back("a" + std::to_string(v)); });
    auto b = p.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    auto c = p.Subscribe([&](int v) { log.push_back("c" + std::to_string(v)); });
    log.clear();
    p = 7;
    EXPECT_EQ(log, (std::vector<std::string>{"a7", "b7", "c7"}));
}

TEST(ReactiveProperty, DisposingInsideACallbackEndsOnlyWhatWasDisposed) {
    struct Case {
        const char* name;
        int disposer;  // which subscriber disposes
        int victim;    // whose subscription
        // What the second publish logs, once the victim's subscription is gone.
        std::vector<std::string> secondPublish;
    };
    const std::vector<Case> cases = {
        {"itself", 1, 1, {"a", "c"}},
        {"a later one", 0, 2, {"a", "b"}},
        {"an earlier one", 2, 0, {"b", "c"}},
    };
    for (const Case& tc : cases) {
        rx::ReactiveProperty<int> p;
        std::vector<std::string> log;
        rx::Disposable subs[3];
        const char* names[3] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i)
            subs[i] = p.Subscribe([&, i](int v) {
                log.push_back(names[i]);
                // The test for 1 keeps this from running during the first deliveries, when `subs`
                // is still being filled and a later victim would not exist yet.
                if (v == 1 && i == tc.disposer) subs[tc.victim].Dispose();
            });
        log.clear();
        p = 1;
        // A later victim disposed mid-publish is not called any more; an earlier one already was.
        std::vector<std::string> first = {"a", "b", "c"};
        // With disposer 0 and victim 2, "c" is removed and {"a", "b"} is expected. With disposer
        // and victim both 1, "b" has already logged before disposing itself, so all three names
        // stay.
        if (tc.victim > tc.disposer) first.erase(first.begin() + tc.victim);
        EXPECT_EQ(log, first) << tc.name;
        log.clear();
        p = 2;
        EXPECT_EQ(log, tc.secondPublish) << tc.name;
    }
}

TEST(ReactiveProperty, DestroyingTheDisposableInsideItsOwnCallbackIsSafe) {
    rx::ReactiveProperty<int> p;
    auto holder = std::make_unique<rx::Disposable>();
    int calls = 0;
    *holder = p.Subscribe([&](int v) {
        ++calls;
        // Waiting for 5 matters because the first delivery happens inside Subscribe, before its
        // result has been stored in `*holder`.
        if (v == 5) holder.reset();  // the callback's own subscription goes away with its owner
    });
    p = 5;
    p = 6;
    // One call for the first delivery and one for 5; 6 reaches nobody.
    EXPECT_EQ(calls, 2);
}

TEST(ReactiveProperty, SubscribingInsideACallbackGetsTheCurrentValueButNotThatPublish) {
    rx::ReactiveProperty<int> p;
    std::vector<std::string> log;
    rx::Disposable late;
    auto first = p.Subscribe([&](int v) {
        // The `held()` check limits this to one late subscription. Setting 2 later does not enter
        // the branch either, so "late2" comes from the subscription made here.
        if (v == 1 && !late.held())
            late = p.Subscribe([&](int w) { log.push_back("late" + std::to_string(w)); });
    });
    p = 1;
    EXPECT_EQ(log, (std::vector<std::string>{"late1"}));  // its own first delivery only
    p = 2;
    EXPECT_EQ(log, (std::vector<std::string>{"late1", "late2"}));
}

TEST(ReactiveProperty, SettingAgainFromASubscriberLeavesEveryoneOnTheNewestValue) {
    rx::ReactiveProperty<int> hp{10};
    std::vector<int> clampSeen, barSeen;
    auto clamp = hp.Subscribe([&](int v) {
        clampSeen.push_back(v);
        // This publishes 0 from within the delivery of -5. Both subscribers get the 0 in the
        // nested publish, and the outer one then stops instead of handing -5 to `bar`. The order
        // of subscription matters: had `bar` come first, it would have seen -5 before the clamp
        // ran.
        if (v < 0) hp = 0;
    });
    auto bar = hp.Subscribe([&](int v) { barSeen.push_back(v); });
    hp = -5;
    EXPECT_EQ(clampSeen, (std::vector<int>{10, -5, 0}));
    EXPECT_EQ(barSeen, (std::vector<int>{10, 0}));  // never left on the stale -5
}

TEST(ReactiveProperty, CopiesCarryTheValueNotTheSubscribers) {
    rx::ReactiveProperty<int> a{1};
    int calls = 0;
    auto sub = a.Subscribe([&](int) { ++calls; });
    rx::ReactiveProperty<int> b = a;
    // The copy has no subscribers, so `calls` stays at the 1 from the first delivery.
    b = 9;
    EXPECT_EQ(calls, 1);
    a = b;  // assignment sets the value and publishes it
    EXPECT_EQ(a.Value(), 9);
    EXPECT_EQ(calls, 2);
}

TEST(ReactiveProperty, ReadOnlyViewSubscribesAndReads) {
    rx::ReactiveProperty<int> coins{5};
    const rx::ReadOnlyReactiveProperty<int>& view = coins.AsReadOnly();
    int last = -1;
    auto sub = view.Subscribe([&](int v) { last = v; });
    coins = 8;
    EXPECT_EQ(last, 8);
    EXPECT_EQ(view.Value(), 8);
}

TEST(ReactiveProperty, SubscriptionsOutlivingThePropertyStaySafe) {
    rx::Disposable sub;
    auto p = std::make_unique<rx::ReactiveProperty<int>>(1);
    // A stream taken from the property does not keep it alive. After the reset, subscribing to the
    // stream yields a handle that holds nothing, and disposing the older handle must also work.
    rx::Observable<int> stream = *p;
    sub = p->Subscribe([](int) {});
    p.reset();
    sub.Dispose();
    auto none = stream.Subscribe([](int) { FAIL() << "a dead property delivers nothing"; });
    EXPECT_FALSE(none.held());
}

TEST(ReactiveProperty, ThePropertyMayBeDestroyedByItsOwnSubscriber) {
    auto p = std::make_unique<rx::ReactiveProperty<int>>(0);
    std::vector<std::string> log;
    auto a = p->Subscribe([&](int v) {
        log.push_back("a");
        // Destroys the property while its own SetValue is still on the stack, so the publish has
        // to stop without touching the property again. The first delivery carries 0 and does not
        // get here.
        if (v == 1) p.reset();
    });
    auto b = p->Subscribe([&](int) { log.push_back("b"); });
    log.clear();
    p->SetValue(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));  // its subscribers were dropped with it
}

TEST(Subject, PublishesToSubscribersInOrderAndUnitSubjectsTakeNoValue) {
    rx::Subject<int> hits;
    rx::Subject<rx::Unit> ping;
    std::vector<std::string> log;
    auto a = hits.Subscribe([&](int v) { log.push_back("a" + std::to_string(v)); });
    auto b = hits.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    auto c = ping.Subscribe([&] { log.push_back("ping"); });
    EXPECT_TRUE(log.empty());  // no current value
    hits.OnNext(3);
    hits.OnNext(3);  // every push is delivered, equal or not
    ping.OnNext();
    EXPECT_EQ(log, (std::vector<std::string>{"a3", "b3", "a3", "b3", "ping"}));
}

TEST(Subject, CompletionReachesSubscribersAndLaterOnesAtOnce) {
    rx::Subject<int> s;
    int completed = 0, values = 0;
    auto a = s.Subscribe([&](int) { ++values; }, [&] { ++completed; });
    s.OnCompleted();
    s.OnNext(1);
    auto b = s.Subscribe([&](int) { ++values; }, [&] { ++completed; });
    EXPECT_EQ(values, 0);
    // `a` is told when the subject completes, and `b` during its own Subscribe call. The push in
    // between is dropped, so `values` stays 0.
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(s.HasObservers());
}

TEST(Event, MulticastsInOrderReportsSubscribersAndClears) {
    rx::Event<> onWin;
    rx::Event<int, const std::string&> onText;
    std::vector<std::string> log;
    EXPECT_FALSE(onWin.HasSubscribers());
    auto a = onWin.Subscribe([&] { log.push_back("counters"); });
    auto b = onWin.Subscribe([&] { log.push_back("hub"); });
    auto c = onText.Subscribe([&](int n, const std::string& s) { log.push_back(s + std::to_string(n)); });
    EXPECT_TRUE(onWin.HasSubscribers());
    onWin.Invoke();
    onText.Invoke(2, "x");
    EXPECT_EQ(log, (std::vector<std::string>{"counters", "hub", "x2"}));
    a.Dispose();
    // `b` still listens after `a` is disposed; Clear then removes it without going through its
    // handle.
    EXPECT_TRUE(onWin.HasSubscribers());
    onWin.Clear();
    EXPECT_FALSE(onWin.HasSubscribers());
    log.clear();
    onWin.Invoke();
    b.Dispose();  // after Clear: harmless
    EXPECT_TRUE(log.empty());
}

TEST(Event, ClearInsideAnInvokeStopsTheRestOfIt) {
    rx::Event<> e;
    std::vector<std::string> log;
    auto a = e.Subscribe([&] {
        log.push_back("a");
        e.Clear();
    });
    auto b = e.Subscribe([&] { log.push_back("b"); });
    e.Invoke();
    // The first Invoke logs "a" and clears the event before `b` has its turn, and this second one
    // finds no subscribers.
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

}  // namespace
