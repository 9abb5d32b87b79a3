// The headless runner: plays the game without a window, stepping the frame loop at a fixed rate.
// It starts in the loader scene and runs until a frame or time limit.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "engine/Engine.h"
#include "sdk/Sdk.h"

#include "Scripts/GameScenes.h"

namespace {

constexpr float kFrameDelta = 1.f / 60.f;
constexpr long long kDefaultFrames = 60;

void Usage(std::FILE* out) {
  std::fputs(
      "usage: survivor-headless [--help] [--frames N | --seconds S]\n"
      "  --frames N   run N frames of 1/60 s (default 60)\n"
      "  --seconds S  run S seconds of frames\n",
      out);
}

// A positive finite number, whole when asked; false for anything else.
bool ParseNumber(const char* text, bool whole, double& value) {
  errno = 0;
  char* end = nullptr;
  value = std::strtod(text, &end);
  if (errno != 0 || end == text || *end != '\0' || !std::isfinite(value) || value < 0) return false;
  if (whole && value != std::floor(value)) return false;
  return value <= 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  long long frames = kDefaultFrames;
  for (int i = 1; i < argc; ++i) {
    const bool isFrames = !std::strcmp(argv[i], "--frames");
    const bool isSeconds = !std::strcmp(argv[i], "--seconds");
    if (!std::strcmp(argv[i], "--help")) {
      Usage(stdout);
      return 0;
    }
    double value = 0;
    if ((isFrames || isSeconds) && i + 1 < argc && ParseNumber(argv[i + 1], isFrames, value)) {
      frames = isFrames ? static_cast<long long>(value) : std::llround(value / kFrameDelta);
      ++i;
      continue;
    }
    std::fprintf(stderr, "survivor-headless: bad argument '%s'\n", argv[i]);
    Usage(stderr);
    return 2;
  }

  try {
    const sdk::Settings settings = sdk::Settings::Load(sdk::DefaultSettingsPath("survivor"));
    engine::Runtime runtime;
    {
      // Without a mediation key the SDK never starts: the loader then waits out its bound.
      sdk::Mediation mediation(runtime);
      sdk::ConnectivityCheck connectivity(runtime.mainThread(), settings.connectivity);
      GameScenes::Start(runtime, {&mediation, &connectivity, settings,
                                  sdk::DeviceInfo::Detect().WithOverrides(settings.device)});
      for (long long frame = 0; frame < frames && !runtime.app().quitRequested(); ++frame) runtime.Frame(kFrameDelta);
      std::fprintf(stderr, "ran %lld frames, scene \"%s\"\n", static_cast<long long>(engine::Time::FrameCount()),
                   runtime.scene().activeScene().c_str());
      // The scene's objects use the SDK objects: they go first.
      runtime.scene().DestroyAll();
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "survivor-headless: %s\n", error.what());
    return 1;
  }
  return 0;
}
