// The client as a program: reads the command line, opens the window and runs the game until it quits. What it
// decides lives here, so that `main` is only a call.
#pragma once

namespace kelm::ClientProgram {

// Gives the exit code. A game that cannot be launched says why in the log and, on the desktop, in a message of the
// desktop's, and ends with a failure.
int Main(int argc, char** argv);

}  // namespace kelm::ClientProgram
