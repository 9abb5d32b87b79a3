// The headless runner as a program: the command line, the data folder and its log, the runs,
// and the exit status (0 played, 1 error, 2 bad command line).
#pragma once

namespace headless {

int Main(int argc, char** argv);

}  // namespace headless
