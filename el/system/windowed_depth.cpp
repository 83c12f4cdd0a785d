// Windowed or full screen, and the offer of full screen when the desktop
// shows fewer colours than the program was made for.
#include "el/system/el_system.h"
#include "platform/window.h"

namespace {

// Colour counts of the depth levels 0 to 3.
constexpr const char* kColourCounts[] = {"16", "256", "65536", "1670万"};

// 8 bits is level 1, 16 bits level 2, 24 or 32 bits level 3, any other
// depth level 0 (nothing to check).
int DepthLevel(int32_t depth) {
  switch (depth) {
    case 8:
      return 1;
    case 16:
      return 2;
    case 24:
    case 32:
      return 3;
    default:
      return 0;
  }
}

// The library's own full-screen mode, and the window covering the display.
void SwitchToFullScreen() {
  elWindowState.fullScreen = 1;
  platform::SetWindowFullscreen(true);
}

}  // namespace

namespace elSystem {

// A window the player switched to full screen counts as full screen too.
int IsWindowed() { return elWindowState.fullScreen || platform::IsWindowFullscreen() ? 0 : 1; }

int CheckWindowedDepth(const std::string& settingFile) {
  int32_t wanted = 0, firstFallback = 0, secondFallback = 0;
  GetDisplayDepths(wanted, firstFallback, secondFallback);
  const int level = DepthLevel(wanted);
  if (level == 0 || !IsWindowed() || GetScreenDepth() >= wanted) return 1;

  const std::string below = kColourCounts[level - 1];
  const std::string needed = kColourCounts[level];
  Message("%s", ("　ウィンドウ状態で実行しようとしていますが、"
                 "画面が" + below + "色以下に設定されています。\n"
                 "正しく動作させるには、" + needed + "色以上に設定するか、"
                 "フルスクリーンで実行させて下さい。").c_str());
  if (settingFile.empty()) {
    Shutdown();
    return 0;
  }
  const bool askOnly = settingFile == "*";
  if (!Ask("%s", askOnly ? "フルスクリーンに切り換えますか？" : "フルスクリーンに設定し直しますか？")) {
    Shutdown();
    return 0;
  }
  if (!askOnly) WriteNumber(settingFile, 1);
  SwitchToFullScreen();
  return 1;
}

}  // namespace elSystem
