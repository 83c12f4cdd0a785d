// Echo: after a start with which -2, the object sounds again every
// `interval` ms on its next buffer, `fade` dB quieter each time, `steps`
// times; the sweep moves each repeat's pan from side to side.
#include "el/sound/sound_layer.h"
#include "el/system/el_system.h"

namespace elSound {

namespace {

constexpr float kSweepLimit = 30.0f;  // units of 100 either side of the centre

void EchoStep(int object, int interval, int steps, int fade, const int* sweep) {
  elSoundObject* entry = UsedObject(object);
  if (!entry || entry->echoStep <= 0 || steps <= 0) return;
  entry->echoTimer += FrameStep * 1000.0f;
  if (entry->echoTimer < static_cast<float>(interval)) return;
  entry->echoTimer = 0;
  if (sweep) {
    entry->echoPan += static_cast<float>(entry->sweepDir) * FrameStep * 100.0f *
                      static_cast<float>(*sweep);
    if (entry->echoPan < -kSweepLimit) {
      entry->echoPan = -kSweepLimit;
      entry->sweepDir = -entry->sweepDir;
    } else if (entry->echoPan > kSweepLimit) {
      entry->echoPan = kSweepLimit;
      entry->sweepDir = -entry->sweepDir;
    }
    SetPan(object, static_cast<int>(entry->echoPan), -2);
  }
  ChangeVolumeBy(object, -static_cast<int64_t>(entry->echoStep) * fade, -2, false);
  if (entry->echoLoop == 1) {
    PlayLoop(object, -3);
  } else {
    Play(object, -3);
  }
  // Past the last step the echo is over (tested before adding, so a step
  // count of INT_MAX cannot overflow).
  entry->echoStep = entry->echoStep >= steps ? 0 : entry->echoStep + 1;
}

}  // namespace

void Echo(int object, int interval, int steps, int fade) {
  EchoStep(object, interval, steps, fade, nullptr);
}

void EchoSweep(int object, int interval, int steps, int fade, int sweep) {
  EchoStep(object, interval, steps, fade, &sweep);
}

}  // namespace elSound
