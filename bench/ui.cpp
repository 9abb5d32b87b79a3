// links: platform_engine
// Cost of the UI and animation stand-ins on a busy frame: hit-testing and the draw list over a
// screenful of cards, animator steps for a crowd of enemies, floating-number spawns from a pool.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/FloatingNumbers.h"
#include "engine/ui/Ui.h"

// Every heap allocation of the process is counted; the measured passes must not add to it.
#include "AllocationCounter.h"

using benchsupport::allocations;

namespace {

namespace ui = engine::ui;
using engine::Vec2;

// `canvases` screens, each a grid of `cards` cards (image, button, two labels).
void BuildScreens(int canvases, int cards) {
    // The grid fits this screen: five 200-wide cells with gaps of 10 take 1040 of 1080, and six
    // rows of 260 take 1610 of 1920, which holds 30 cards.
    engine::Camera::SetScreenSize(1080, 1920);
    for (int c = 0; c < canvases; ++c) {
        auto& screen = engine::CreateObject("Screen");
        auto& canvas = screen.AddComponent<ui::Canvas>();
        canvas.SetSortOrder(c);
        canvas.SetReferenceResolution({1080, 1920});
        auto& grid = engine::CreateObject("Grid", &screen.transform());
        auto& rt = grid.AddComponent<ui::RectTransform>();
        // Anchors at opposite corners with a zero size delta stretch the grid over its whole
        // parent.
        rt.SetAnchors(Vec2(0), Vec2(1));
        rt.SetSizeDelta(Vec2(0));
        auto& layout = grid.AddComponent<ui::GridLayout>();
        layout.SetCellSize({200, 260});
        layout.SetSpacing({10, 10});
        for (int i = 0; i < cards; ++i) {
            auto& card = engine::CreateObject("Card", &grid.transform());
            card.AddComponent<ui::RectTransform>();
            card.AddComponent<ui::Image>().SetSprite("card");
            card.AddComponent<ui::Button>().onClick().Add([] {});
            // One label carries colour markup and the other is plain, so the passes meet both
            // kinds of text.
            for (const char* text : {"<color=#FFFFFF>AXE <color=#FFD700>lvl 3</color>", "lvl 3"}) {
                auto& label = engine::CreateObject("Label", &card.transform());
                label.AddComponent<ui::RectTransform>();
                label.AddComponent<ui::Label>().SetText(text);
            }
        }
    }
}

void BM_UiRaycast(benchmark::State& state) {
    engine::Runtime runtime;
    BuildScreens(static_cast<int>(state.range(0)), 30);
    auto& system = ui::UiSystem::Shared();
    system.Raycast({500, 700});  // warms the buffers
    // Taken after the set-up and the warming call, so that only the loop's allocations are charged
    // to it.
    const auto before = allocations.load();
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(system.SelectableAt({x, 700}));
        // The probe goes 0, 37 and so on up to 1036, the first value above 1000, then back to 0,
        // so the hit test does not repeat a single point.
        x = x > 1000 ? 0 : x + 37;
    }
    // The right side is evaluated before the subscript adds its map entry, so the counter's own
    // allocation stays out of the average.
    state.counters["allocs/op"] = static_cast<double>(allocations.load() - before) /
                                  static_cast<double>(state.iterations());
    // An image and two labels make three graphics a card; eight screens give 8 * 30 * 3 = 720.
    state.counters["graphics"] = static_cast<double>(state.range(0) * 30 * 3);
}
BENCHMARK(BM_UiRaycast)->Arg(1)->Arg(8);

void BM_UiDrawList(benchmark::State& state) {
    engine::Runtime runtime;
    BuildScreens(static_cast<int>(state.range(0)), 30);
    auto& system = ui::UiSystem::Shared();
    std::vector<ui::DrawItem> items;
    // An untimed first build grows the vector; the loop passes the same one again, so its capacity
    // can be reused.
    system.BuildDrawList(items);
    const auto before = allocations.load();
    for (auto _ : state) {
        system.BuildDrawList(items);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["allocs/op"] = static_cast<double>(allocations.load() - before) /
                                  static_cast<double>(state.iterations());
}
BENCHMARK(BM_UiDrawList)->Arg(1)->Arg(8);

// Sits beside each Animator so that raised clip events have a handler to reach.
struct Sink : engine::Component {
    int events = 0;
    void OnAnimationEvent(std::string_view) override { ++events; }
};

// A crowd of attacking enemies: every step runs transitions, advances clips and raises events.
void BM_AnimatorStep(benchmark::State& state) {
    engine::Runtime runtime;
    engine::AnimatorController graph;
    engine::AnimatorState idle{.name = "Idle", .length = 1, .loop = true};
    engine::AnimatorTransition attack;
    attack.to = "Attack";
    attack.conditions.push_back({"Attack"});
    idle.transitions.push_back(attack);
    engine::AnimatorState hit{.name = "Attack", .length = 0.5f};
    hit.events = {{0.2f, "DealDamage"}, {0.5f, "AttackEnded"}};
    engine::AnimatorTransition back;
    back.to = "Idle";
    hit.transitions.push_back(back);
    // The states are copied in with their transitions and events already attached; later edits to
    // idle or hit would not reach the graph.
    graph.states = {idle, hit};
    graph.Resolve();
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < state.range(0); ++i) {
        auto& o = engine::CreateObject("Enemy");
        auto& a = o.AddComponent<engine::Animator>();
        o.AddComponent<Sink>();
        a.SetController(&graph);
        a.SetFloat("Speed", 0);
        animators.push_back(&a);
    }
    const auto before = allocations.load();
    for (auto _ : state) {
        for (auto* a : animators) {
            // The trigger is set only from Idle, so it is not raised again while the attack plays.
            // Both parameters are written before Step so that the same step can use them.
            if (a->IsInState("Idle")) a->SetTrigger("Attack");
            a->SetFloat("Speed", 3, 0.1f, 0.02f);
            a->Step(0.02f);
        }
    }
    state.counters["allocs/op"] = static_cast<double>(allocations.load() - before) /
                                  static_cast<double>(state.iterations());
    // Items are single animator steps, 200 per iteration, whereas allocs/op covers a step of the
    // whole crowd.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorStep)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
