#pragma once
// Screenshots: the frame on screen saved as a PNG file in the user's
// pictures folder, named with the date and time.
#include <ctime>
#include <string>

#include "platform/surface.h"

namespace platform {

// The pictures folder: what `xdg-user-dir PICTURES` answers, when that is a
// folder other than the home folder itself; else $HOME/Pictures; "" when
// there is no home folder. Asked once.
std::string PicturesFolder();

// The file name of a screenshot taken at this local time: the program's
// name and the time, e.g. "mygame-2026-12-22-09-59-03.png"; `number` 2, 3, ... tells apart
// screenshots of the same second ("...-03-2.png").
std::string ScreenshotFileName(const std::tm& localTime, int number);

// Saves the frame in `folder` (made when missing) and prints the file's path
// on standard output. A folder that cannot be made or written is reported
// once on standard error (later failures there stay quiet); the game goes
// on either way. Returns the path, or "" when nothing was saved.
std::string SaveScreenshot(const Surface& frame, const std::string& folder);

// Tests: the folder PicturesFolder answers ("" returns to asking the system).
void SetPicturesFolderForTesting(const std::string& folder);

}  // namespace platform
