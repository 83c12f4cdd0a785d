#pragma once
// Runs the play scene without a window, frame by frame, for tests and tools:
// the screen lives in memory, the keys held in each frame are scripted, the
// random generator is seeded, and the data files come from a chosen folder.
// The game's records are ordinary globals; this header brings in their
// declarations so a caller can inspect them between frames.
#include <cstdint>
#include <string>
#include <vector>

#include "actors/enemies/enemy_records.h"
#include "actors/party/items.h"
#include "actors/party/party.h"
#include "actors/party/player.h"
#include "field/rooms.h"
#include "field/stage.h"
#include "platform/keys.h"
#include "platform/surface.h"
#include "shell/adventure/adventure_scene.h"
#include "shell/arrows.h"
#include "shell/edition.h"
#include "shell/game.h"

struct SceneSetup {
  std::string dataFolder;     // where the data files are read; "" = current directory
  std::string pictureFolder;  // where the pictures are loaded; "" = the executable's folder
  unsigned seed = 1;          // for std::srand
  Edition edition = Edition::Classic;
  // Adventure only: where the run reads and writes its saved game; "" keeps
  // none. The settings file is never written by a scene.
  std::string saveFolder;
};

// Puts every game record back to its program-start state, sets up the
// headless screen and runs GameInit. Error reports raised meanwhile (for
// example missing pictures) are collected, not shown.
void StartScene(const SceneSetup& setup);
// Puts every game record back to its program-start state, as StartScene
// does, but keeps the screen and the loaded pictures: the next frame loads
// the stage and the map again. For callers that run many short scenes.
void ResetSceneRecords();
// Runs the edition's frame (GameFrame in the classic one) `frames` times with exactly the listed keys held (all other
// keys up), inside the scene's data folder.
void RunSceneFrames(int frames, const std::vector<uint32_t>& heldKeys = {});
// Runs frames (with the keys held) until `done` answers true or `limit`
// frames have run; returns how many ran.
int RunSceneUntil(bool (*done)(), int limit, const std::vector<uint32_t>& heldKeys = {});
// Releases the keys and the screen, undoes the picture folder and puts the
// classic edition's hooks back.
void EndScene();

// Frames run since StartScene.
int SceneFrameCount();
// Every error report text ("name : message") since StartScene.
const std::vector<std::string>& SceneErrorReports();

// The back buffer as the last frame left it, and the last presented frame.
const platform::Surface* SceneBackBuffer();
const platform::Surface* SceneLastFrame();

// Writes a surface as an uncompressed 24-bit BMP (each 16-bit pixel widened
// with platform::UnpackRgb), replacing the file whole (a link at the name
// is replaced, not followed). False when the file cannot be written, with
// the reason in error when one is given.
bool WriteSceneBmp(const platform::Surface& surface, const std::string& path, std::string* error = nullptr);

// Key names used by scripts: UP, DOWN, LEFT, RIGHT, B, C, V, RETURN, ESCAPE
// (any case).
// Returns false for an unknown name.
bool KeyFromName(const std::string& name, uint32_t& vk);
