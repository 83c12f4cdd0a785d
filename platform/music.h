#pragma once
// MIDI music: one software synthesiser with a General MIDI soundfont and one
// song player. There is no audio output here: opening a song makes
// RenderMusic the sound mixer's music source (platform/audio.h), the mixer
// pulls the music once per block in the same mix as the sounds, and the
// player moves on only as music is rendered, so a headless run that renders
// the same frames hears exactly the same song.
//
// The soundfont is the file named by the environment variable
// <NAME>_SOUNDFONT (the program's name as ProgramEnvironmentName() gives
// it, so MYGAME_SOUNDFONT for "mygame"), else by the settings key `soundfont`, else the
// system's TimGM6mb, then FluidR3_GM. Without one, music is silent (said
// once on standard error) but songs still open, play, end and restart.
//
// The calls below belong to the main thread; RenderMusic runs on the audio
// thread. They share one lock, held only for short steps (never while a
// file or the soundfont is read), so neither side waits long for the other.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/midi_file.h"

namespace platform {

enum class MusicMode {
  NotOpen,  // no song
  Stopped,  // a song is open and not playing (stopped, or played to its end)
  Playing,
};

// Reads and checks the MIDI file at `path` (a path of this file system) and
// makes it the open song, stopped at its start. A song open before is
// closed first, whatever the outcome. False, with no song open, when the
// file cannot be read, is larger than kMaxMidiFileBytes or fails the check
// of midi_file.h. Starts the synthesiser on first use.
bool OpenMusicFile(const std::string& path);
// Why the last OpenMusicFile failed on a file it could read (None otherwise).
MidiFileProblem LastMusicFileProblem();

// Plays the open song from its start, arming the end notification: once
// the song has played to its last event the player stops and
// TakeMusicEnded answers true once. Notes still sounding from before go on
// ringing, so a song started again at its end follows on without a gap.
// False when no song is open.
bool PlayMusicFromStart();
// Stops the song where it is and silences it: the next 4 ms fade out from
// where the music was, then every note is cut and nothing more is rendered
// until the next start. False when no song is open.
bool StopMusic();
// Closes the open song, stopping it first. False when no song was open.
bool CloseMusicFile();
MusicMode GetMusicMode();

// True once after a song played to its end, until the song is played,
// stopped or closed again; reading it clears it. The main loop reads it.
bool TakeMusicEnded();

// Adds `frames` frames of music at `rate` Hz into interleaved stereo
// samples (1.0 full scale), never overwriting what is there. Adds only the
// stop's fade from a stop or close until the next start, and nothing when
// the rate is outside 8000 .. 96000 Hz. This is the mixer's music source.
void RenderMusic(float* interleavedStereo, int frames, int rate);

// The soundfont the synthesiser plays, "" when none could be loaded.
std::string MusicSoundfontPath();
// The soundfont the rules above choose now, "" when none is usable. Each
// unusable choice on the way is reported once on standard error (as
// missing, unreadable or not a soundfont).
std::string ChooseMusicSoundfont();
// Every usable choice in the order of the rules above, each path once: the
// synthesiser tries them in turn, so a file that starts like a soundfont but
// fails to load is passed over for the next.
std::vector<std::string> MusicSoundfontCandidates();
// Tests: the system's soundfonts to look for (nullptr: the installed ones).
void SetSystemSoundfontsForTesting(const std::vector<std::string>* paths);
// How many notes are sounding now (every layer of a note counts).
int ActiveMusicVoices();

// Closes the song (its fade is given the time to play on an output with
// its own thread), leaves the mixer and frees the synthesiser; the next
// OpenMusicFile starts it again and chooses the soundfont again.
void ReleaseMusic();

}  // namespace platform
