// The desktop front end: the game in an SDL window, with the mouse and keyboard as the player's
// joystick and fingers. Progress lives in the user's data directory.
#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/QuitHandlers.h"
#include "Fonts.h"
#include "FrameReport.h"
#include "GameLaunch.h"
#include "KeyMap.h"
#include "MenuKeys.h"
#include "Painter.h"
#include "Png.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/ui/Ui.h"
#include "sdk/Sdk.h"

namespace {

// Defaults double as "not given" marks: an empty dataDir makes main ask for the default directory,
// seed 0 makes it take one from the clock (so "--seed 0" does too), and an empty screenshot path
// means no shot is ever taken.
struct Options {
    std::filesystem::path dataDir;
    double seconds = 0;  // 0: until the window closes
    std::string screenshot;
    std::uint64_t seed = 0;
    bool showFps = false;
    int width = 360, height = 640;  // fits a 720-pixel-high screen with its panels
};

void Usage(std::FILE* out) {
    std::fputs(
        "usage: survivor [options]\n"
        "  --data-dir DIR     where progress is kept (default: $XDG_DATA_HOME/survivor)\n"
        "  --seed N           seed of the game's random numbers (default: from the clock)\n"
        "  --size WxH         window size in pixels (default 360x640; the window resizes)\n"
        "  --seconds S        quit after S seconds\n"
        "  --screenshot FILE  save the last frame as a PNG when quitting, and on F12; FILE.json\n"
        "                     beside it tells what was drawn\n"
        "  --show-fps         start with the frame-rate counter on (F3 toggles it)\n"
        "  --help, --version\n",
        out);
}

// Walks the arguments left to right, so a repeated option keeps its last value. For --help and
// --version it returns false with exitCode 0, for an unknown option false with exitCode 2; main
// then returns that code before SDL is started.
bool ParseOptions(int argc, char** argv, Options& o, int& exitCode) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Steps i onto the option's value so the loop does not read it as an option: with "--seed
        // 7" at i = 1, i becomes 2 and the loop goes on at 3. Gives null when the option is the
        // last argument.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--help") {
            Usage(stdout);
            exitCode = 0;
            return false;
        } else if (arg == "--version") {
            std::puts("survivor 0.1.0");
            exitCode = 0;
            return false;
        } else if (arg == "--data-dir") {
            const char* v = value();
            if (!v) break;
            o.dataDir = v;
        } else if (arg == "--seed") {
            const char* v = value();
            if (!v) break;
            o.seed = std::strtoull(v, nullptr, 10);
        } else if (arg == "--seconds") {
            const char* v = value();
            if (!v || (o.seconds = std::atof(v)) <= 0) break;
        } else if (arg == "--screenshot") {
            const char* v = value();
            if (!v) break;
            o.screenshot = v;
        } else if (arg == "--show-fps") {
            o.showFps = true;
        } else if (arg == "--size") {
            const char* v = value();
            if (!v || std::sscanf(v, "%dx%d", &o.width, &o.height) != 2 || o.width < 100 || o.height < 100) break;
        } else {
            std::fprintf(stderr, "survivor: unknown option '%s'\n", arg.c_str());
            Usage(stderr);
            exitCode = 2;
            return false;
        }
        continue;
    }
    if (exitCode == -1) return true;
    return false;
}

// The frame just painted (before it is presented) and what was drawn in it.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path, const desktop::FrameReport& report) {
    desktop::Image image;
    SDL_GetRendererOutputSize(renderer, &image.width, &image.height);
    // Four bytes a pixel, 360x640 taking 921600. The cast comes first so that the whole product is
    // computed in size_t and not in int.
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    // Reads back what is drawn but not yet presented; after SDL_RenderPresent the back buffer's
    // content can no longer be relied on. On a little-endian machine ABGR8888 lies in memory as R,
    // G, B, A.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, image.rgba.data(), image.width * 4) != 0)
        return false;
    // The report is written only once the PNG has been, under the full name plus a suffix:
    // shot.png gets shot.png.json.
    return desktop::WritePng(path, image) && desktop::WriteFrameReport(path + ".json", report);
}

void ToggleFullScreen(SDL_Window* window) {
    // The mask holds more than one bit, and any of them set counts as full screen.
    const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// The canvases and the camera follow the drawable size.
void FollowWindowSize(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    // A failed query or an empty size leaves the camera with the last good screen size, so nothing
    // downstream has to cope with a zero width or height.
    if (SDL_GetRendererOutputSize(renderer, &w, &h) == 0 && w > 0 && h > 0) engine::Camera::SetScreenSize(w, h);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    int exitCode = -1;
    if (!ParseOptions(argc, argv, options, exitCode)) return exitCode;
    if (options.dataDir.empty()) options.dataDir = engine::DefaultDataDirectory(launch::kAppName);
    if (!options.seed)
        options.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "survivor: no display (%s); try ./play.sh without a display for the headless runner\n",
                     SDL_GetError());
        return 1;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "survivor: font library failed: %s\n", TTF_GetError());
        return 1;
    }
    if (const std::string missing = desktop::Fonts::Missing(); !missing.empty()) {
        std::fprintf(stderr, "survivor: missing font %s\n", missing.c_str());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Survivor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                          options.height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (window) SDL_SetWindowMinimumSize(window, 240, 240);
    // A null window gives a null renderer, so the single check below covers both failures. If no
    // accelerated renderer can be made, the software one is tried before giving up.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "survivor: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }

    // The exit code: becomes 1 when a screenshot cannot be saved or an exception ends the game,
    // and both still go through the clean-up at the end.
    int result = 0;
    try {
        launch::LaunchOptions launchOptions{.dataDir = options.dataDir, .seed = options.seed};
        // The renderer pointer is captured by value because this closure is moved away with
        // launchOptions. The hook gives the camera its first size; later ones come from the
        // window's size events.
        launchOptions.beforeStart = [renderer](engine::Runtime& runtime) {
            FollowWindowSize(renderer);
            runtime.app().SetUrlOpener([](const std::string& url) {
                // Only web pages, and never through a shell.
                if (url.rfind("https://", 0) != 0) return;
                if (SDL_OpenURL(url.c_str()) != 0) engine::Log::Warning("could not open a browser");
            });
        };
        launch::GameLaunch game(std::move(launchOptions));
        engine::Runtime& runtime = game.runtime();
        sdk::Mediation& mediation = game.mediation();
        {
            const auto& looks = runtime.resources().Load<desktop::SpriteLookTable>(desktop::kSpriteLooksPath);
            // Lives in the inner block so that it is destroyed before the game whose resources it
            // refers to, and before SDL_DestroyRenderer below. This order also holds when an
            // exception unwinds the block.
            desktop::Painter painter(renderer, looks);
            painter.ShowFrameRate(options.showFps);
            desktop::JoystickFromDesktop joystick;
            desktop::MenuKeys menuKeys;
            desktop::FrameReport report;
            bool shootNow = false;
            int framesCounted = 0;
            auto countedSince = std::chrono::steady_clock::now();
            auto last = std::chrono::steady_clock::now();
            const auto started = last;
            bool running = true;
            // From here on a stop signal is seen by the loop condition, so the game ends by the
            // same path as a closed window, through game.Quit().
            engine::CatchStopSignals();
            while (running && !runtime.app().quitRequested() && !engine::StopSignalled()) {
                SDL_Event event;
                // Empties the whole queue before the frame, so a frame sees all input that has
                // arrived. A break inside the switch ends only that event; even after SDL_QUIT the
                // current frame is finished.
                while (SDL_PollEvent(&event)) {
                    switch (event.type) {
                        case SDL_QUIT: running = false; break;
                        case SDL_WINDOWEVENT:
                            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FollowWindowSize(renderer);
                            break;
                        case SDL_KEYDOWN:
                        case SDL_KEYUP: {
                            const bool down = event.type == SDL_KEYDOWN;
                            // A held key sends repeated presses; only the first counts, or holding
                            // F11 would keep flipping the window mode.
                            if (event.key.repeat) break;
                            const SDL_Keycode sym = event.key.keysym.sym;
                            const bool alt = event.key.keysym.mod & KMOD_ALT;
                            // Handled first and then left, so that Alt+Enter does not also reach
                            // PressMain below as a plain Enter.
                            if (down && (sym == SDLK_F11 || (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER)))) {
                                ToggleFullScreen(window);
                                break;
                            }
                            if (down && sym == SDLK_F3) painter.ShowFrameRate(!painter.showsFrameRate());
                            // Only remembered here, since the picture must be taken after this
                            // frame is painted. Without --screenshot there is no path to save to
                            // and the request has no effect.
                            if (down && sym == SDLK_F12) shootNow = true;
                            // Number keys and Enter do not work the menus while the mediation
                            // overlay is up. The joystick and the engine's keys below still get
                            // every change, so a key released during the overlay does not stay
                            // held.
                            if (down && !mediation.overlay().active()) {
                                if (sym >= SDLK_1 && sym <= SDLK_9) menuKeys.PressNumber(sym - SDLK_0);
                                else if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) menuKeys.PressNumber(sym - SDLK_KP_1 + 1);
                                else if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) menuKeys.PressMain();
                            }
                            joystick.KeyChanged(sym, down);
                            if (auto key = desktop::ToEngineKey(event.key.keysym.sym)) {
                                if (down) runtime.input().PressKey(*key);
                                else runtime.input().ReleaseKey(*key);
                            }
                            if (down && event.key.keysym.sym == SDLK_ESCAPE) engine::ui::ClickByPath("PauseButton/Button");
                            break;
                        }
                        case SDL_MOUSEBUTTONDOWN: {
                            const engine::Vec2 at(event.button.x, event.button.y);
                            // Tested before the press is passed on, so a click on the close button
                            // does not also reach the game beneath it. An empty rectangle contains
                            // no point.
                            const SDL_Rect close = painter.adCloseButton();
                            const SDL_Point p{event.button.x, event.button.y};
                            if (SDL_PointInRect(&p, &close)) {
                                mediation.overlay().Close();
                                break;
                            }
                            runtime.input().AddPointerEvent({engine::PointerEvent::Kind::Down, at});
                            // A press on a button is a click, not a joystick drag.
                            if (!engine::ui::UiSystem::Shared().SelectableAt(at)) joystick.DragStarted(at);
                            break;
                        }
                        // Motion events come with no button held as well, so DragMoved is also
                        // called when no drag has been started.
                        case SDL_MOUSEMOTION: joystick.DragMoved({event.motion.x, event.motion.y}); break;
                        case SDL_MOUSEBUTTONUP:
                            runtime.input().AddPointerEvent({engine::PointerEvent::Kind::Up, {event.button.x, event.button.y}});
                            joystick.DragEnded();
                            break;
                        default: break;
                    }
                }
                // Has to stand between reading the events and runtime.Frame, so that the frame
                // moves by the current keys and drag and not by those of the frame before.
                joystick.Apply(runtime.input());
                const auto now = std::chrono::steady_clock::now();
                // Caps the step: after a stall of 2 seconds the game advances by 0.1 and not by
                // one huge leap. The --seconds limit and the frame rate use the uncapped clock.
                const float dt = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
                last = now;
                runtime.Frame(dt);
                const bool timeUp =
                    options.seconds > 0 && std::chrono::duration<double>(now - started).count() >= options.seconds;
                // Decided before painting because Paint fills the report only when handed one. The
                // frame is then painted, read back and presented, in that order; a frame that
                // reaches the time limit is still saved and shown.
                const bool shoot = !options.screenshot.empty() && (shootNow || timeUp);
                painter.Paint(runtime, &mediation.overlay(), shoot ? &report : nullptr);
                if (shoot) {
                    if (SaveScreenshot(renderer, options.screenshot, report)) {
                        std::printf("survivor: saved %s\n", options.screenshot.c_str());
                        std::fflush(stdout);
                    } else {
                        std::fprintf(stderr, "survivor: could not save %s\n", options.screenshot.c_str());
                        result = 1;
                    }
                    shootNow = false;
                }
                if (timeUp) running = false;
                SDL_RenderPresent(renderer);
                ++framesCounted;
                // Averages over at least half a second to keep the number steady: 30 frames in 0.5
                // seconds show as 60. The count and its start are reset together.
                if (const double counted = std::chrono::duration<double>(now - countedSince).count(); counted >= 0.5) {
                    painter.SetFrameRate(static_cast<float>(framesCounted / counted));
                    framesCounted = 0;
                    countedSince = now;
                }
            }
            // Gone from the screen at once; saving and tearing down follow unseen.
            SDL_HideWindow(window);
            game.Quit();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "survivor: %s\n", error.what());
        result = 1;
    }
    // Reached after a normal end and after a caught exception alike. The renderer goes before the
    // window it draws to, and SDL_Quit comes last.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return result;
}
