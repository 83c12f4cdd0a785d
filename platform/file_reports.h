#pragma once
// One-line reports on standard error about files the program could not use,
// so a user can see which file or folder is missing. They come beside the
// library's own error reports, which stay as they are.
#include <string>

namespace platform {

// A picture file that could not be loaded: its full path, and whether it is
// missing or unreadable. When its folder is missing the line names the
// folder instead, once for all the pictures in it. Each line is said once.
void ReportUnloadablePicture(const std::string& path);

// A sound file (a WAV file, or a pack of sounds) that could not be loaded,
// reported as pictures are; `entry`, when not "", names the sound in the
// pack that could not be read.
void ReportUnloadableSound(const std::string& path, const std::string& entry = "");

// Tests: forgets what was reported.
void ResetFileReportsForTesting();

}  // namespace platform
