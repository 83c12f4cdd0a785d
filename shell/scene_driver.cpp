/*
 * Drives either edition's play scene from a caller's script and keeps the run's setup, frame
 * count, error texts and held keys in one shared record, so one scene exists at a time. StartScene
 * comes first: it resets the records, redirects pictures and messages, and runs the game's
 * start-up. The run functions then hold the scripted keys and step frames inside the data folder,
 * after which the caller can look at the records or save a surface as a BMP. EndScene undoes the
 * redirections.
 */
#include "shell/scene_driver.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "actors/enemies/enemies.h"
#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "platform/file_writes.h"
#include "platform/files.h"
#include "platform/input_taps.h"
#include "platform/message_box.h"
#include "platform/pixels.h"
#include "platform/present.h"
#include "platform/window.h"
#include "shell/adventure/adventure_settings.h"
#include "shell/adventure/play_session.h"
#include "shell/game_controls.h"
#include "shell/session_file.h"

namespace {

struct SceneState {
  SceneSetup setup;
  int frames = 0;
  std::vector<std::string> reports;
  std::vector<uint32_t> keysDown;  // keys this driver has set down
};

SceneState scene;

void HoldKeys(const std::vector<uint32_t>& heldKeys) { HoldScriptedKeys(scene.keysDown, heldKeys); }

// Enters the data folder for the length of its life, and goes back after.
struct DataFolderVisit {
  std::filesystem::path previous;
  bool entered = false;

  // On failure entered stays false, so the frames run in whatever folder is current and the
  // destructor changes nothing.
  explicit DataFolderVisit(const std::string& folder) {
    if (folder.empty()) return;
    std::error_code error;
    previous = std::filesystem::current_path(error);
    // With no known folder to return to, the visit is not begun.
    if (error) return;
    std::filesystem::current_path(folder, error);
    entered = !error;
  }
  ~DataFolderVisit() {
    std::error_code error;
    // The overload taking an error code reports failure without throwing, which a destructor must
    // not do.
    if (entered) std::filesystem::current_path(previous, error);
  }
  DataFolderVisit(const DataFolderVisit&) = delete;
  DataFolderVisit& operator=(const DataFolderVisit&) = delete;
};

}  // namespace

void StartScene(const SceneSetup& setup) {
  scene.setup = setup;
  scene.frames = 0;
  scene.reports.clear();
  // scene.keysDown is deliberately not cleared above: it lists what the previous scene left held,
  // and this call lets those keys go.
  HoldKeys({});

  platform::UseHeadlessWindow(true);
  // A scene starts from a keyboard with no press left over from the last one.
  platform::ResetInputTapsForTesting();
  // Pictures are looked up while the data folder is the current one, so a
  // folder given relative to where the scene was started is made absolute.
  std::string pictures = setup.pictureFolder;
  if (!pictures.empty()) {
    std::error_code ec;
    const std::filesystem::path whole = std::filesystem::absolute(pictures, ec);
    if (!ec) pictures = whole.string();
  }
  // A relative "pics" started from /work ends up as "/work/pics/"; an empty name stays empty.
  if (!pictures.empty() && pictures.back() != '/') pictures.push_back('/');
  platform::OverrideExecutableDir(pictures);
  // Set before GameInit, so reports raised while the pictures load are collected as well.
  platform::SetMessageBoxHook([](const std::string&, const std::string& text) {
    scene.reports.push_back(text);
  });

  // The game's keys and settings, as the program declares them at start-up.
  DeclareGameControls();
  ResetGameRecords();
  ResetAdventureScene();
  // The drawing layer's key setting outlives its screen; give GameInit the
  // program-start setting (fixed black key, corner mode off).
  elDraw::SetColorKey(0);
  // Seeded right before GameInit, so random numbers drawn during start-up already follow the
  // scene's seed.
  std::srand(setup.seed);
  GameInit();
  if (setup.edition == Edition::Adventure) {
    AdventureInit();
    SetSaveFolder(setup.saveFolder);
    EnableSettingsWrites(false);
  }
}

void ResetSceneRecords() { ResetGameRecords(); }

// done is asked before each frame, so a condition that already holds, or a limit of 0, runs
// nothing and returns 0. The keys stay down after the return, until the next run or EndScene.
int RunSceneUntil(bool (*done)(), int limit, const std::vector<uint32_t>& heldKeys) {
  HoldKeys(heldKeys);
  DataFolderVisit visit(scene.setup.dataFolder);
  int ran = 0;
  const SceneFrameFunction frame = SceneFrameOf(scene.setup.edition);
  while (ran < limit && !done()) {
    frame();
    ++scene.frames;
    ++ran;
  }
  return ran;
}

void RunSceneFrames(int frames, const std::vector<uint32_t>& heldKeys) {
  RunSceneUntil([] { return false; }, frames, heldKeys);
}

// The frame count and the reports are left alone and can still be read until the next StartScene.
void EndScene() {
  HoldKeys({});
  ResetAdventureScene();
  elDraw::ReleaseAll();
  platform::SetMessageBoxHook(nullptr);
  platform::OverrideExecutableDir("");
}

int SceneFrameCount() { return scene.frames; }

const std::vector<std::string>& SceneErrorReports() { return scene.reports; }

const platform::Surface* SceneBackBuffer() { return elDraw::BackBuffer(); }

const platform::Surface* SceneLastFrame() { return platform::LastPresentedFrame(); }

// Only ASCII letters are raised, whatever the locale: 'c' (99) becomes 'C' (67). An unknown name
// leaves vk untouched. The menu keys are spelled RETURN and ESCAPE here, but ENTER and ESC in
// session files.
bool KeyFromName(const std::string& name, uint32_t& vk) {
  std::string upper = name;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
  struct Named {
    const char* name;
    uint32_t vk;
  };
  static constexpr Named kKeys[] = {
      {"UP", platform::vk::Up},   {"DOWN", platform::vk::Down}, {"LEFT", platform::vk::Left},
      {"RIGHT", platform::vk::Right}, {"B", KeyDash},           {"C", KeySwing},
      {"V", KeyCall},    {"RETURN", platform::vk::Return}, {"ESCAPE", platform::vk::Escape},
  };
  for (const Named& key : kKeys) {
    if (upper == key.name) {
      vk = key.vk;
      return true;
    }
  }
  return false;
}

bool WriteSceneBmp(const platform::Surface& surface, const std::string& path, std::string* error) {
  if (surface.width <= 0 || surface.height <= 0 ||
      surface.pixels.size() < static_cast<size_t>(surface.width) * surface.height) {
    if (error) *error = "the picture is empty";
    return false;
  }
  // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15, and (15 + 3) & ~3
  // gives 16.
  const uint32_t rowBytes = (static_cast<uint32_t>(surface.width) * 3 + 3) & ~3u;
  const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(surface.height);
  // 54 is the 14-byte file header plus the 40-byte info header. The zero fill supplies the row
  // padding and the header fields not set below.
  std::vector<uint8_t> file(54 + imageBytes, 0);
  auto put16 = [&](size_t at, uint32_t v) {
    file[at] = static_cast<uint8_t>(v);
    file[at + 1] = static_cast<uint8_t>(v >> 8);
  };
  auto put32 = [&](size_t at, uint32_t v) {
    put16(at, v & 0xFFFF);
    put16(at + 2, v >> 16);
  };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, static_cast<uint32_t>(file.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(surface.width));
  put32(22, static_cast<uint32_t>(surface.height));  // positive: rows bottom-up
  put16(26, 1);
  put16(28, 24);
  put32(34, imageBytes);
  // pitch is in bytes and a pixel takes two, so half of it is the step in pixels; without a pitch
  // the rows are taken as packed.
  const int stride = surface.pitch > 0 ? surface.pitch / 2 : surface.width;
  for (int y = 0; y < surface.height; ++y) {
    // The top row goes last in the file: with a height of 3, y = 0 lands in file row 2.
    uint8_t* out = &file[54 + static_cast<size_t>(surface.height - 1 - y) * rowBytes];
    for (int x = 0; x < surface.width; ++x) {
      const size_t index = static_cast<size_t>(y) * stride + x;
      // The size test above counts width times height only, so a wider stride can point past the
      // end; such pixels are read as 0.
      const uint16_t pixel = index < surface.pixels.size() ? surface.pixels[index] : 0;
      uint8_t r, g, b;
      platform::UnpackRgb(pixel, r, g, b);
      // BMP stores each pixel as blue, green, red.
      out[x * 3] = b;
      out[x * 3 + 1] = g;
      out[x * 3 + 2] = r;
    }
  }
  std::string why;
  const bool written = platform::ReplaceFile(path, file.data(), file.size(), why);
  if (!written && error) *error = why;
  return written;
}
