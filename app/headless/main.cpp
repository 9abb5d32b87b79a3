// The headless runner: plays runs of the game without a window, an autopilot at the controls,
// stepping the frame loop at a fixed rate (see --help).
#include "Cli.h"

int main(int argc, char** argv) { return headless::Main(argc, argv); }
