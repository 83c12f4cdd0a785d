#pragma once
// The volumes a player sets in the settings file: `volume` (the sounds) and
// `music-volume` (the music), whole numbers from 0 to 100 (default 100). A value that
// cannot be used is reported once and its default holds.
#include "platform/audio.h"

namespace platform {

// Read afresh from the settings file on every call (the file itself is read
// once); each bad value is reported only the first time.
AudioMasterVolumes ReadAudioVolumeSettings();

}  // namespace platform
