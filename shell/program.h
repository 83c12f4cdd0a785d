#pragma once
// Program entry: start-up in its fixed order, then the main loop. Returns
// the process exit status.
int RunProgram(int argc, char** argv);
