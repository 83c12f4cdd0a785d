// Frequency, pan and volume of an object's buffers. Amounts are in units of
// 100; each new value is worked out in 64 bits, so no amount can overflow,
// and then held to the buffers' limits.
#include "el/sound/sound_layer.h"

namespace elSound {

namespace {

// Far past every limit, and small enough that 100 x amount fits.
constexpr int64_t kAmountLimit = 1000000000000000;

enum class Setting { Frequency, Pan, Volume };

int64_t Hold(int64_t value, int64_t low, int64_t high) {
  return value < low ? low : (value > high ? high : value);
}

// Applies `next(current value of buffer i)` to each buffer `which` selects:
// that buffer, the next one (-2) or every one (other negative values). The
// held value is kept in the entry even while the buffer is missing, so a
// reload gives it back.
template <typename Next>
void Change(int object, int which, Setting setting, Next next) {
  elSoundObject* entry = UsedObject(object);
  if (!entry) return;
  int first = which;
  int last = which;
  if (which == -2) {
    first = last = entry->nextMix;
  } else if (which < 0) {
    first = 0;
    last = entry->mixCount - 1;
  }
  const int count = entry->mixCount < kSoundMaxMixes ? entry->mixCount : kSoundMaxMixes;
  if (first < 0 || last >= count) return;
  for (int i = first; i <= last; ++i) {
    platform::AudioBuffer* buffer = entry->buffers[i];
    switch (setting) {
      case Setting::Frequency: {
        const int64_t held = Hold(next(entry->frequency[i]), platform::kAudioFrequencyMin,
                                  platform::kAudioFrequencyMax);
        entry->frequency[i] = static_cast<uint32_t>(held);
        if (buffer) platform::SetAudioBufferFrequency(buffer, entry->frequency[i]);
        break;
      }
      case Setting::Pan: {
        const int64_t held =
            Hold(next(entry->pan[i]), platform::kAudioPanLeft, platform::kAudioPanRight);
        entry->pan[i] = static_cast<int32_t>(held);
        if (buffer) platform::SetAudioBufferPan(buffer, entry->pan[i]);
        break;
      }
      case Setting::Volume: {
        const int64_t held =
            Hold(next(entry->volume[i]), platform::kAudioVolumeSilent, platform::kAudioVolumeFull);
        entry->volume[i] = static_cast<int32_t>(held);
        if (buffer) platform::SetAudioBufferVolume(buffer, entry->volume[i]);
        break;
      }
    }
  }
}

int64_t Base(int object) {
  elSoundObject* entry = UsedObject(object);
  return entry ? entry->baseFrequency : 0;
}

}  // namespace

void ChangeVolumeBy(int object, int64_t amount, int which, bool add) {
  amount = Hold(amount, -kAmountLimit, kAmountLimit);
  Change(object, which, Setting::Volume,
         [=](int64_t now) { return (add ? now : 0) + 100 * amount; });
}

void ChangePanBy(int object, int64_t amount, int which, bool add) {
  amount = Hold(amount, -kAmountLimit, kAmountLimit);
  Change(object, which, Setting::Pan, [=](int64_t now) { return (add ? now : 0) + 100 * amount; });
}

void AddFrequency(int object, int amount, int which) {
  Change(object, which, Setting::Frequency,
         [=](int64_t now) { return now + 100 * static_cast<int64_t>(amount); });
}

void SetFrequency(int object, int amount, int which) {
  const int64_t base = Base(object);
  Change(object, which, Setting::Frequency,
         [=](int64_t) { return base + 100 * static_cast<int64_t>(amount); });
}

void ResetFrequency(int object, int which) {
  const int64_t base = Base(object);
  Change(object, which, Setting::Frequency, [=](int64_t) { return base; });
}

void AddPan(int object, int amount, int which) { ChangePanBy(object, amount, which, true); }

void SetPan(int object, int amount, int which) { ChangePanBy(object, amount, which, false); }

void ResetPan(int object, int which) { ChangePanBy(object, 0, which, false); }

void PanLeft(int object, int which) {
  Change(object, which, Setting::Pan, [](int64_t) { return platform::kAudioPanLeft; });
}

void PanRight(int object, int which) {
  Change(object, which, Setting::Pan, [](int64_t) { return platform::kAudioPanRight; });
}

void AddVolume(int object, int amount, int which) { ChangeVolumeBy(object, amount, which, true); }

void SetVolume(int object, int amount, int which) { ChangeVolumeBy(object, amount, which, false); }

void ResetVolume(int object, int which) { ChangeVolumeBy(object, 0, which, false); }

}  // namespace elSound
