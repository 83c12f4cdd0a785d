#pragma once
// What the sound layer's files share: its state, the checks every operation
// makes on an object number, and the steps the loaders have in common.
#include <cstdint>
#include <string>
#include <vector>

#include "el/sound/el_sound.h"
#include "platform/wav.h"

namespace elSound {

struct SoundLayerState {
  int32_t ready = 0;
  // While set, the loaders refill `currentEntry` with its saved settings
  // instead of taking a free entry.
  int32_t reloading = 0;
  int32_t currentEntry = 0;
  std::string packPath;  // program folder + the name given to SetPackFile
};
extern SoundLayerState SoundLayer;

// Paths are held to 255 bytes; a longer one is refused as a file that does
// not open, never cut (a cut path names another file).
constexpr size_t kSoundPathBytes = 255;

// Messages shared by several operations.
inline constexpr const char* kTooManyMixes = "ミックス数が多過ぎます";
inline constexpr const char* kTooManyObjects = "オブジェクト数が多過ぎます";
inline constexpr const char* kNoBuffer = "サウンドバッファが生成できません";
inline constexpr const char* kNoPackFile = "パックファイル名が指定されていません";
inline constexpr const char* kPackEntryUnreadable = "WAVEファイルを読み込めません";
inline constexpr const char* kPackNameTooLong = "ファイル名が長すぎます";
inline constexpr const char* kCannotStream = "ストリーミング再生できません";

// The entry of a used object number while the layer is ready, else null.
elSoundObject* UsedObject(int object);
// Buffer `index` of the entry when it exists, else null.
platform::AudioBuffer* BufferOf(elSoundObject& entry, int index);

// program folder + name, or "" when the folder is unknown or the path would
// pass kSoundPathBytes.
std::string ProgramPath(const std::string& name);

// The lowest free entry, or -1.
int FreeEntry();
// The entry a loader fills: the current one while reloading, else the
// lowest free one (-1 when there is none). Sets the current entry.
int EntryToFill();

// The checks every load opens with, in their order: the mix count (1 to 10
// either way), the name's length (not while reloading), then an entry to
// fill. The entry, or -1 after `op` reported why (`nameTooLong` is the
// operation's own text for a long name).
int ClaimEntryForLoad(const char* op, const std::string& name, int mixes, const char* nameTooLong);
// Gives `object` the loaded sound in |mixes| buffers (echoing when mixes is
// 2 or more) and marks it used under its name (kept while reloading). False
// after `op` reported that no buffer could be made.
bool FillLoadedEntry(const char* op, int object, const std::string& name, int mixes,
                     const platform::WaveFormat& format, const uint8_t* data, uint32_t size);

// Creates the entry's `count` buffers holding the sound, and gives each its
// saved settings (reloading) or the sound's own rate and full volume at the
// centre. False, with every buffer made here destroyed again, when the
// format cannot be played or a buffer cannot be made.
bool FillBuffers(elSoundObject& entry, int count, const platform::WaveFormat& format,
                 const uint8_t* data, uint32_t size, uint32_t bufferBytes);
// Stops and destroys every buffer of the entry; the settings stay.
void DropBuffers(elSoundObject& entry);
// The device's description of a stored format, false when it cannot play it.
bool PlayableFormat(const platform::WaveFormat& format, platform::AudioFormat& out);

// Stores the name in the entry (the caller checked its length).
void StoreName(elSoundObject& entry, const std::string& name);
// LoadPack and LoadStream from the pack at `packPath` (a full path).
int LoadPackFrom(const std::string& packPath, const std::string& name, int mixes);
int LoadStreamFrom(const std::string& packPath, const std::string& name, int loopOffset);

// Volume or pan of the buffers `which` selects set to (add: changed by)
// 100 x amount, held to their limits; amount is held to +/-10^15 first.
void ChangeVolumeBy(int object, int64_t amount, int which, bool add);
void ChangePanBy(int object, int64_t amount, int which, bool add);

// Reloads every used entry in place from where it came from (Restore and
// SelectFormat).
void ReloadAll();

}  // namespace elSound
