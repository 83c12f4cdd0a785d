// The orderly shutdown, run once whichever way the program ends.
#include "el/draw/el_draw.h"
#include "el/sound/el_sound.h"
#include "el/sound/midi.h"
#include "el/system/el_system.h"
#include "el/text/el_text.h"
#include "platform/music.h"
#include "platform/single_instance.h"
#include "platform/window.h"

namespace elSystem {

int Shutdown() {
  if (elWindowState.shutdownDone) return 1;
  elWindowState.shutdownDone = 1;
  elWindowState.shutdownRuns += 1;
  ReleaseCursorClip();
  FreeFontDescription();
  // The music stops with the program: the song is closed and the
  // synthesiser freed before the sound device goes.
  elSound::CloseMidi();
  platform::ReleaseMusic();
  elSound::Release();
  elDraw::ReleaseAll();
  if (elWindowState.haveMutex) {
    platform::ReleaseInstance();
    elWindowState.haveMutex = 0;
  }
  // Escape (or an error) got here first: ask the window to close, which
  // then finds the shutdown done and only destroys the window.
  if (elWindowState.closeState == 0) {
    platform::WindowEvent close;
    close.message = platform::WindowMessage::Close;
    platform::PostEvent(close);
  }
  elWindowState.closeState = 2;
  return 1;
}

}  // namespace elSystem
