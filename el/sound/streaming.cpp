// Long sounds played from a pack through a ring buffer of four seconds:
// the buffer plays looping while Streaming writes the next piece of the
// sound behind the play cursor, half a buffer (two seconds) at a time.
#include <cstring>
#include <vector>

#include "el/sound/sound_layer.h"
#include "el/sound/sound_pack.h"
#include "el/system/el_system.h"
#include "platform/file_reports.h"
#include "platform/files.h"

namespace elSound {

namespace {

constexpr const char* kLoadStream = "elSound::LoadStream";
constexpr uint32_t kNoGuard = 0xFFFFFFFFu;

uint32_t BlockAlignOf(platform::AudioBuffer* buffer) {
  const int align = platform::AudioBufferFormat(buffer).BlockAlign();
  return align > 0 ? static_cast<uint32_t>(align) : 1;
}

// Copies `bytes` bytes into the buffer from `offset` on (wrapping to its
// start), or silence when `data` is null.
void WriteRing(platform::AudioBuffer* buffer, uint32_t offset, const uint8_t* data, uint32_t bytes) {
  platform::AudioLock lock;
  if (bytes == 0 || !platform::LockAudioBuffer(buffer, offset, bytes, lock)) return;
  if (data) {
    std::memcpy(lock.part1, data, lock.bytes1);
    if (lock.part2) std::memcpy(lock.part2, data + lock.bytes1, lock.bytes2);
  } else {
    const uint8_t silence = platform::AudioBufferFormat(buffer).bits == 8 ? 0x80 : 0x00;
    std::memset(lock.part1, silence, lock.bytes1);
    if (lock.part2) std::memset(lock.part2, silence, lock.bytes2);
  }
  platform::UnlockAudioBuffer(buffer, lock);
}

// Reads `bytes` bytes of the stream's pack from `offset`. Reports under the
// operation's name and returns false when the pack does not open or does
// not hold them.
bool ReadStreamBytes(const elSoundStream& stream, const char* operation, uint32_t offset,
                     uint32_t bytes, std::vector<uint8_t>& out) {
  PackFile pack;
  if (stream.path.empty() || !OpenPack(platform::ResolvePath(stream.path), pack)) {
    elSystem::ReportError(operation, kNoPackFile);
    return false;
  }
  out.resize(bytes);
  const bool read = ReadPackBytes(pack, offset, bytes, out.data());
  ClosePack(pack);
  if (!read) elSystem::ReportError(operation, kCannotStream);
  return read;
}

// Whether the play cursor P has reached the part written last, so the next
// part must be written now.
bool NeedsRefill(const elSoundStream& s, uint32_t p) {
  const uint32_t w = s.prevWrite;
  const uint32_t g = s.guard;
  if (g == kNoGuard) return p >= w || p < s.lastPlay;
  if (w < g) return w <= p && p < g;
  return p >= w;
}

// The next piece to read: half a buffer, or the rest, but never a piece
// under half a chunk at the end (the rest is then split in two). Whole
// sample frames only.
uint32_t ChunkSize(const elSoundStream& s, uint32_t align) {
  const uint32_t left = s.dataSize - s.totalRead;
  uint32_t chunk = s.half;
  if (chunk > left) {
    chunk = left;
  } else if (left - chunk < chunk) {
    chunk = left / 2;
  }
  chunk -= chunk % align;
  if (chunk == 0) chunk = left < align ? left : align;
  return chunk;
}

// One refill of a playing stream. False after a reported error.
bool RefillStream(int object, elSoundObject& entry, platform::AudioBuffer* buffer) {
  elSoundStream& s = entry.stream;
  const uint32_t p = platform::GetAudioBufferPosition(buffer);
  if (!NeedsRefill(s, p)) return true;
  s.lastPlay = p;
  if (s.endCount > 0) {
    s.endCount -= 1;
    if (s.endCount == 0) {
      Stop(object, -1);
      return true;
    }
  }
  const uint32_t chunk = ChunkSize(s, BlockAlignOf(buffer));
  std::vector<uint8_t> data;
  if (!ReadStreamBytes(s, "elSound::Streaming", s.filePos, chunk, data)) return false;
  s.filePos += chunk;
  s.totalRead += chunk;
  if (s.totalRead >= s.dataSize) {
    s.filePos = s.loopPos;
    s.totalRead = s.loopPos - s.dataStart;
    // Only the first arrival at the end starts the count down; the piece
    // read for the silent refill may reach the end again.
    if (entry.looping == 0 && s.endCount == 0) s.endCount = 2;
  }
  // The refill after the last data writes silence behind it: half a buffer
  // of it whatever the piece, so the device plays nothing stale from the
  // ring before the next refill stops the sound.
  const bool silent = s.endCount == 1;
  const uint32_t written = silent ? s.half : chunk;
  WriteRing(buffer, s.writeOffset, silent ? nullptr : data.data(), written);
  s.guard = s.writeOffset < s.prevWrite ? p : kNoGuard;
  s.prevWrite = s.writeOffset;
  s.writeOffset += written;
  if (s.writeOffset >= s.bufferSize) s.writeOffset -= s.bufferSize;
  return true;
}

}  // namespace

int LoadStreamFrom(const std::string& packPath, const std::string& name, int loopOffset) {
  if (!SoundLayer.ready) return -1;
  if (!SoundLayer.reloading && name.size() > kSoundNameLength) {
    elSystem::ReportError(kLoadStream, kPackNameTooLong);
    return -1;
  }
  const int object = EntryToFill();
  if (object < 0) {
    elSystem::ReportError(kLoadStream, kTooManyObjects);
    return -1;
  }
  PackFile pack;
  const std::string resolved = platform::ResolvePath(packPath);
  if (packPath.empty() || !OpenPack(resolved, pack)) {
    if (!packPath.empty()) platform::ReportUnloadableSound(resolved);
    elSystem::ReportError(kLoadStream, kNoPackFile);
    return -1;
  }
  PackEntry found;
  platform::WaveFormat format;
  // Stream offsets are kept in 32 bits.
  const bool usable = FindPackEntry(pack, UpperCase(name), found) == PackFind::Found &&
                      found.dataOffset + found.dataSize <= 0xFFFFFFFFull &&
                      ReadPackFormat(pack, found, format);
  if (!usable) {
    ClosePack(pack);
    platform::ReportUnloadableSound(resolved, name);
    elSystem::ReportError(kLoadStream, kPackEntryUnreadable);
    return -1;
  }
  // Under five seconds (or with no rate to tell) the sound is held whole.
  const uint32_t perSecond = format.averageBytesPerSecond;
  if (perSecond == 0 || found.dataSize / perSecond < 5) {
    ClosePack(pack);
    return LoadPackFrom(packPath, name, 1);
  }
  const uint32_t align = format.blockAlign > 0 ? format.blockAlign : 1;
  elSoundStream s;
  s.path = packPath;
  // perSecond is at most a fifth of the data size here, so this fits.
  s.bufferSize = 4 * perSecond;
  s.half = s.bufferSize / 2;
  s.half -= s.half % align;
  s.bufferSize = 2 * s.half;
  s.dataSize = found.dataSize - found.dataSize % align;
  s.dataStart = static_cast<uint32_t>(found.dataOffset);
  // An offset outside the data would read before it or past its end.
  uint32_t offset = loopOffset < 0 || static_cast<uint32_t>(loopOffset) >= s.dataSize
                        ? 0
                        : static_cast<uint32_t>(loopOffset);
  offset -= offset % align;
  s.loopPos = s.dataStart + offset;
  std::vector<uint8_t> first(s.half);
  const bool read = ReadPackBytes(pack, s.dataStart, s.half, first.data());
  ClosePack(pack);
  if (!read) {
    platform::ReportUnloadableSound(resolved, name);
    elSystem::ReportError(kLoadStream, kPackEntryUnreadable);
    return -1;
  }
  s.filePos = s.dataStart + s.half;
  s.totalRead = s.half;
  s.prevWrite = 0;
  s.writeOffset = s.half;
  s.guard = kNoGuard;
  s.lastPlay = 0;
  s.endCount = 0;

  elSoundObject& entry = SoundObjects[object];
  entry.mixCount = 1;
  entry.echoStep = -1;
  if (!SoundLayer.reloading) entry.nextMix = 0;
  if (s.bufferSize == 0 ||
      !FillBuffers(entry, 1, format, first.data(), s.half, s.bufferSize)) {
    elSystem::ReportError(kLoadStream, kNoBuffer);
    return -1;
  }
  entry.stream = std::move(s);
  entry.used = 1;
  entry.fromPack = 1;
  if (!SoundLayer.reloading) StoreName(entry, name);
  return object;
}

int LoadStream(const std::string& name, int loopOffset) {
  return LoadStreamFrom(SoundLayer.packPath, name, loopOffset);
}

int Streaming() {
  if (!SoundLayer.ready) return 0;
  for (int i = 0; i < kSoundObjectCount; ++i) {
    elSoundObject& entry = SoundObjects[i];
    if (!entry.used || entry.stream.dataSize == 0) continue;
    platform::AudioBuffer* buffer = BufferOf(entry, 0);
    if (!buffer || !platform::IsAudioBufferPlaying(buffer)) continue;
    // A failure leaves the later entries for the next call.
    if (!RefillStream(i, entry, buffer)) return 0;
  }
  return 1;
}

int ResetStream(int object) {
  elSoundObject* entry = UsedObject(object);
  if (!entry || entry->stream.dataSize == 0) return 0;
  platform::AudioBuffer* buffer = BufferOf(*entry, 0);
  if (!buffer) return 0;
  elSoundStream& s = entry->stream;
  std::vector<uint8_t> first;
  if (!ReadStreamBytes(s, "elSound::ResetStream", s.dataStart, s.half, first)) return 0;
  s.prevWrite = 0;
  s.writeOffset = s.half;
  s.filePos = s.dataStart + s.half;
  s.totalRead = s.half;
  s.guard = kNoGuard;
  s.lastPlay = 0;
  s.endCount = 0;
  WriteRing(buffer, 0, first.data(), s.half);
  return 1;
}

}  // namespace elSound
