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
    "volume",        // the volume of every sound, 0 to 100
    "music-volume",  // the volume of the music, 0 to 100
    "key-up",        // keyboard keys that walk up (default: Up, W)
    "key-down",      // keyboard keys that walk down (default: Down, S)
    "key-left",      // keyboard keys that walk left (default: Left, A)
    "key-right",     // keyboard keys that walk right (default: Right, D)
    "key-swing",     // keyboard keys that swing (default: C)
    "key-call",      // keyboard keys that call the party (default: V)
    "key-dash",      // keyboard keys that dash while held (default: B)
    "pad-swing",     // controller buttons that swing (default: a)
    "pad-call",      // controller buttons that call the party (default: b)
    "pad-dash",      // controller buttons that dash while held (default: x)
    "edition",       // classic or adventure: which edition of the game starts
};

}  // namespace

bool IsKnownSettingKey(std::string_view key) {
  return std::find(std::begin(kKnownKeys), std::end(kKnownKeys), key) != std::end(kKnownKeys);
}

}  // namespace platform
