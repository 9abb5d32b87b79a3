// links: game desktop_draw
// The desktop window's frame in a fight: the game's frame, the painter and the present on SDL's
// software renderer, with range(0) enemies closing in, in a window of range(1) x range(2) pixels.
// Needs a display: run it under `xvfb-run -a -s "-screen 0 1280x1024x24"`.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include "FightScene.h"
#include "Painter.h"
#include "SpriteLooks.h"

namespace {

using namespace benchfight;

void BM_WindowFrame(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("Survivor bench", 0, 0, width, height, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    try {
        Fight fight;
        engine::Camera::SetScreenSize(width, height);
        const auto& looks = fight.runtime().resources().Load<desktop::SpriteLookTable>(desktop::kSpriteLooksPath);
        desktop::Painter painter(renderer, looks);
        auto frame = [&] {
            fight.Frame();
            painter.Paint(fight.runtime(), nullptr);
            SDL_RenderPresent(renderer);
            SDL_PumpEvents();
        };
        for (int i = 0; i < 180; ++i) {  // the crowd closes in
            fight.TopUp(enemies);
            frame();
        }
        double live = 0;
        for (auto _ : state) {
            state.PauseTiming();
            fight.TopUp(enemies);
            live += fight.liveEnemies();
            state.ResumeTiming();
            frame();
        }
        state.counters["enemies"] = live / static_cast<double>(state.iterations());
        state.counters["fps"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
}
BENCHMARK(BM_WindowFrame)
    ->ArgNames({"enemies", "w", "h"})
    ->Args({200, 360, 640})
    ->Args({200, 540, 960})
    ->Args({200, 1280, 720})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
