#pragma once
// The commands of pokopack, one file each. Each takes the arguments after
// its own name and returns the process's exit status: 0 done, 1 failed (the
// reason is on standard error), 2 the arguments were not understood.
#include <string>
#include <vector>

namespace pokopack {

using Arguments = std::vector<std::string>;

int RunPictures(const Arguments& args);
int RunList(const Arguments& args);
int RunSounds(const Arguments& args);

// Prints "pokopack: " and the text on standard error.
void Complain(const std::string& text);

}  // namespace pokopack
