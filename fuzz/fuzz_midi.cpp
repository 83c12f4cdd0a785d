// The MIDI file check, and the player on whatever passes it: a file that
// passes is handed to the player (as a song is) and played for a few
// blocks on a synthesiser with no soundfont, which must neither crash nor
// read out of bounds.
#include <fluidsynth.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/midi_file.h"

namespace {

void IgnoreLog(int, const char*, void*) {}

fluid_synth_t* Synth() {
  static fluid_synth_t* synth = [] {
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, IgnoreLog, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "player.reset-synth", 0);
    return new_fluid_synth(settings);
  }();
  return synth;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (platform::CheckMidiFile(data, size) != platform::MidiFileProblem::None) return 0;
  fluid_synth_t* synth = Synth();
  fluid_player_t* player = new_fluid_player(synth);
  if (!player) return 0;
  fluid_player_add_mem(player, data, size);
  fluid_player_play(player);
  std::vector<float> block(2 * 1024);
  for (int i = 0; i < 16 && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING; ++i) {
    fluid_synth_write_float(synth, 1024, block.data(), 0, 2, block.data(), 1, 2);
  }
  delete_fluid_player(player);
  fluid_synth_system_reset(synth);
  return 0;
}
