/*
 * Runs the adventure as a state machine with one open screen, held in a single file-wide record.
 * AdventureFrame reads the key presses once, hands them to the open screen's frame function, and
 * then advances the screen clock and picks sounds, volumes and music from the result. The frame
 * functions turn a menu's answer into a game action followed by Open, which switches the screen.
 * Play frames update, draw, present and only then test for defeat or victory. AdventureInit must
 * come before the first frame.
 */
#include "shell/adventure/adventure_scene.h"

#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "shell/adventure/adventure_settings.h"
#include "shell/adventure/difficulty.h"
#include "shell/adventure/dragon/dragon_art.h"
#include "shell/adventure/dragon/dragon_fight.h"
#include "shell/adventure/dragon/dragon_hud.h"
#include "shell/adventure/edition_rules.h"
#include "shell/adventure/screens/ending_screen.h"
#include "shell/adventure/first_room_aids.h"
#include "shell/adventure/hud.h"
#include "shell/adventure/screens/menu.h"
#include "shell/adventure/music.h"
#include "shell/adventure/play_session.h"
#include "shell/adventure/run_stats.h"
#include "shell/adventure/screens/screens.h"
#include "shell/adventure/sound_effects.h"
#include "field/stage.h"
#include "shell/game.h"

namespace {

struct SceneRecord {
  AdventureScreen screen = AdventureScreen::Title;
  int32_t cursor = 0;
  float timer = 0.0f;
  AdventureScreen settingsReturn = AdventureScreen::Title;
  int still = -1;  // the picture holding the last play frame, -1 before one is made
};
SceneRecord scene;

// Cursor and clock restart with each opening, so a caller that wants another cursor position must
// set it after this call, as SettingsFrame does.
void Open(AdventureScreen screen) {
  scene.screen = screen;
  scene.cursor = 0;
  scene.timer = 0.0f;
  SettleMenuKeys();
}

// Keeps the frame just presented (still in the back buffer) as the picture
// the menus are drawn over.
void KeepStill() {
  // One picture is made on first use and overwritten by later stills.
  if (scene.still < 0) scene.still = elDraw::CreateObject(800, 600, 2);
  elDraw::CopyScreenToObject(scene.still, 0, 0, 800, 600);
}

// The settings menu, opened from the title or the pause menu, goes back
// there when it is left.
void OpenSettingsFrom(AdventureScreen from) {
  scene.settingsReturn = from;
  Open(AdventureScreen::Settings);
}

// The title looks again for the save and the map as it opens.
void BackToTitle() {
  ResetTitleScreen();
  Open(AdventureScreen::Title);
}

// The Quit screen has no frame function, so any frame that still runs after the shutdown request
// neither updates the game nor draws a menu.
void Quit() {
  Open(AdventureScreen::Quit);
  elSystem::Shutdown();
}

void PlayFrame(const MenuPresses& presses) {
  if (presses.back) {
    // The still must be copied before the pause menu is drawn, or the menu would be part of its
    // own background. Returning here also means that the pausing frame does not advance the game.
    KeepStill();
    Open(AdventureScreen::Paused);
    DrawPauseScreen(scene.still, scene.cursor);
    return;
  }
  BeginEventFrame();
  UpdatePlayScene();
  if (BossActive == 1) UpdateAdventureDragon();
  CountDownGrace();
  TrackRoomEntry();
  CountRunFrame();
  NoteControlsUsed();
  PlayEventSounds();
  DrawSwingReach();
  DrawPlayFrame();
  DrawAdventureHud();
  if (BossActive == 1) DrawDragonLifeBar();
  DrawControlHints();
  elDraw::Present();
  // Tested after Present, so the still shows the frame in which life ran out. Defeat is tested
  // first: if the last life and the dragon's defeat fall in the same frame, the fall is shown and
  // not the ending.
  if (LifeRunOut()) {
    KeepStill();
    Open(AdventureScreen::Falling);
  } else if (DragonFightWon()) {
    OpenEnding();
    Open(AdventureScreen::Ending);
  }
}

void EndingFrame(const MenuPresses& presses) {
  const EndingChoice choice = RunEndingScreen(presses, scene.timer);
  if (choice == EndingChoice::SkipToResults) {
    // Skipping moves the clock and leaves the Ending screen open, so the next frame continues from
    // the results.
    scene.timer = kEndingResultsAt;
  } else if (choice == EndingChoice::Title) {
    BackToTitle();
  }
}

void TitleFrame(const MenuPresses& presses) {
  const TitleChoice choice = RunTitleScreen(presses, scene.cursor);
  switch (choice) {
    case TitleChoice::NewGame:
      StartNewGame();
      Open(AdventureScreen::Play);
      break;
    case TitleChoice::Continue: {
      SaveGame save;
      // When the save cannot be used, the title simply stays open and the running state is left
      // alone.
      if (LoadUsableSave(save)) {
        StartSavedGame(save);
        Open(AdventureScreen::Play);
      }
      break;
    }
    case TitleChoice::Settings:
      OpenSettingsFrom(AdventureScreen::Title);
      break;
    case TitleChoice::Quit:
      Quit();
      break;
    case TitleChoice::None:
      break;
  }
}

void PausedFrame(const MenuPresses& presses) {
  const PauseChoice choice = RunPauseMenu(presses, scene.cursor, scene.still);
  switch (choice) {
    case PauseChoice::Resume:
      Open(AdventureScreen::Play);
      break;
    case PauseChoice::Settings:
      OpenSettingsFrom(AdventureScreen::Paused);
      break;
    case PauseChoice::Title:
      BackToTitle();
      break;
    case PauseChoice::Quit:
      Quit();
      break;
    case PauseChoice::None:
      break;
  }
}

void SettingsFrame(const MenuPresses& presses) {
  const bool over = scene.settingsReturn == AdventureScreen::Paused;
  // From the title there is no play frame to show behind the menu, so -1 is passed even if an
  // earlier pause left a still.
  if (RunSettingsMenu(presses, scene.cursor, over ? scene.still : -1)) {
    const AdventureScreen back = scene.settingsReturn;
    Open(back);
    if (back == AdventureScreen::Paused) scene.cursor = 1;  // on "settings", where the player left
    if (back == AdventureScreen::Title) scene.cursor = TitleSettingsItem();
  }
}

void FallingFrame() {
  DrawFall(scene.still, scene.timer);
  // The fall ends by time alone; key presses are not looked at.
  if (scene.timer >= kFallSeconds) Open(AdventureScreen::GameOver);
}

void GameOverFrame(const MenuPresses& presses) {
  const GameOverChoice choice = RunGameOverScreen(presses, scene.cursor, scene.still, scene.timer);
  if (choice == GameOverChoice::Continue) {
    ContinueFromRoomEntry();
    Open(AdventureScreen::Play);
  } else if (choice == GameOverChoice::Title) {
    BackToTitle();
  }
}

// The menus' sounds follow what the keys did: the cursor moved, a choice
// opened another screen or went back, play paused.
void PlayMenuFeedback(AdventureScreen before, int32_t cursorBefore, const MenuPresses& presses) {
  const AdventureScreen now = scene.screen;
  if (before == AdventureScreen::Play) {
    if (now == AdventureScreen::Paused) PlayMenuSound(MenuSound::Pause);
    // Leaving play for the fall or the ending makes no menu sound.
    return;
  }
  // The game-over screen opens by itself when the fall ends, so no key is there to answer.
  if (before == AdventureScreen::Falling || now == AdventureScreen::Quit) return;
  if (now != before) {
    // The screen change is tested before the cursor, because Open sets the cursor to 0 and going
    // from item 2 to a new screen would otherwise sound like a move.
    PlayMenuSound(presses.back ? MenuSound::Back : MenuSound::Select);
  } else if (before == AdventureScreen::Settings && (presses.confirm || presses.back)) {
    PlayMenuSound(presses.back ? MenuSound::Back : MenuSound::Select);  // within the settings' pages
  } else if (scene.cursor != cursorBefore ||
             (before == AdventureScreen::Settings && (presses.left || presses.right))) {
    // Left and right in the settings count as a move even when the cursor stays on its item.
    PlayMenuSound(MenuSound::Move);
  }
}

}  // namespace

void AdventureInit() {
  InstallAdventureRules();
  LoadFightArt();
  LoadSoundEffects();
  Open(AdventureScreen::Title);
}

void AdventureFrame() {
  // Game time advances by a fixed step per frame, not by measured time.
  FrameStep = kGameStep;
  const MenuPresses presses = ReadMenuPresses();
  // Screen and cursor are noted before the switch, since PlayMenuFeedback finds the right sound by
  // comparing them with what the frame left behind.
  const AdventureScreen before = scene.screen;
  const int32_t cursorBefore = scene.cursor;
  switch (scene.screen) {
    case AdventureScreen::Title:
      TitleFrame(presses);
      break;
    case AdventureScreen::Play:
      PlayFrame(presses);
      break;
    case AdventureScreen::Paused:
      PausedFrame(presses);
      break;
    case AdventureScreen::Settings:
      SettingsFrame(presses);
      break;
    case AdventureScreen::Falling:
      FallingFrame();
      break;
    case AdventureScreen::GameOver:
      GameOverFrame(presses);
      break;
    case AdventureScreen::Ending:
      EndingFrame(presses);
      break;
    case AdventureScreen::Quit:
      break;
  }
  // A screen opened during this frame already gets its first step here, so its own first frame
  // sees kGameStep and not 0. During play the clock stands at 0.
  if (scene.screen != AdventureScreen::Play) scene.timer += kGameStep;
  PlayMenuFeedback(before, cursorBefore, presses);
  const AdventureSettings& settings = CurrentAdventureSettings();
  ApplyAdventureVolumes(settings);
  // Uses the screen as it is after the switch, so music follows a screen change in the same frame.
  UpdateMusic(SongFor(scene.screen, scene.settingsReturn, RoomX, RoomY, BossActive == 1));
}

AdventureScreen CurrentAdventureScreen() { return scene.screen; }
int32_t AdventureMenuCursor() { return scene.cursor; }
float AdventureScreenTime() { return scene.timer; }

void ResetAdventureScene() {
  // This also forgets the still's number, so the next KeepStill creates a new picture.
  scene = SceneRecord{};
  SetDifficulty(Difficulty::Normal);
  ResetTitleScreen();
  ResetAdventureHud();
  ResetFirstRoomAids();
  ReleaseSoundEffects();
  StopAdventureMusic();
  ResetSettingsMenu();
  UseClassicHooks();
  elSystem::SetEscapeQuits(true);
  SettleMenuKeys();
}
