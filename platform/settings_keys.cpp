// The keys the settings file may hold. Whoever adds a setting adds its key
// here, so a misspelt key in a user's file is reported instead of silently
// doing nothing.
#include <algorithm>
#include <iterator>

#include "platform/settings.h"

namespace platform {
namespace {

constexpr std::string_view kKnownKeys[] = {
    "window-scale",  // the window's size as a multiple of 800 x 600, 1 to 8
    "fullscreen",    // on or off: start in full screen
    "scaling",       // sharp or integer: how the picture fills a larger window
    "record",        // a file that records this session's keys for a replay
    "soundfont",     // the General MIDI soundfont (.sf2) music is played with
};

}  // namespace

bool IsKnownSettingKey(std::string_view key) {
  return std::find(std::begin(kKnownKeys), std::end(kKnownKeys), key) != std::end(kKnownKeys);
}

}  // namespace platform
