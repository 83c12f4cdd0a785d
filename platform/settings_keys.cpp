// The keys the settings file may hold: the library's own, and the
// program's (its actions' bindings and the keys it added). Whoever adds a
// setting adds its key here or through AddSettingKeys, so a misspelt key in
// a user's file is reported instead of silently doing nothing.
#include <algorithm>
#include <iterator>

#include "platform/key_actions.h"
#include "platform/settings.h"

namespace platform {
namespace {

constexpr std::string_view kLibraryKeys[] = {
    "window-scale",  // the window's size as a multiple of the picture, 1 to 8
    "fullscreen",    // on or off: start in full screen
    "scaling",       // sharp or integer: how the picture fills a larger window
    "soundfont",     // the General MIDI soundfont (.sf2) music is played with
    "volume",        // the volume of every sound, 0 to 100
    "music-volume",  // the volume of the music, 0 to 100
};

}  // namespace

bool IsKnownSettingKey(std::string_view key) {
  return std::find(std::begin(kLibraryKeys), std::end(kLibraryKeys), key) != std::end(kLibraryKeys) ||
         IsProgramSettingKey(key);
}

}  // namespace platform
