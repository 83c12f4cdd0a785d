/*
 * Shows the ending as a fixed sequence over the hall and the cheering party: an announcement, then
 * the credits, then the results. OpenEnding must run first, as it copies the run's numbers into
 * `results`, which the drawing reads. RunEndingScreen keeps no clock of its own; the caller passes
 * the seconds since the opening, and these alone choose the part shown and move the pictures. It
 * also returns what a confirm asks for, and leaves it to the caller to act on it.
 */
#include "shell/adventure/screens/ending_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "actors/party/party.h"
#include "actors/party/player.h"
#include "el/draw/el_draw.h"
#include "el/text/el_text.h"
#include "field/stage.h"
#include "platform/pixels.h"
#include "shell/adventure/best_time.h"
#include "shell/adventure/dragon/dragon_art.h"
#include "shell/adventure/play_session.h"
#include "shell/adventure/run_stats.h"
#include "shell/game.h"
#include "shell/game_objects.h"

namespace {

// A copy taken when the ending opens, so the figures stay fixed while the screen runs.
EndingResults results;

// Until this second the announcement stands; the credits follow up to kEndingResultsAt.
constexpr float kCreditsFrom = 5.0f;
// How long the results must have stood before a confirm leaves them.
constexpr float kKeyWait = 0.75f;

// The credits: each part and who played it.
struct CreditLine {
  const char* part;
  const char* who;
};
constexpr CreditLine kCredits[] = {
    {"姫", "ポコポコのお姫さま"},       {"ランスの騎士", "まっすぐな青い騎士"}, {"盾の戦士", "赤ひげの戦士"},
    {"雷の魔法使い", "むらさきの魔法使い"}, {"ドラゴン", "城にすみついた赤いドラゴン"}, {"企画・プログラム", "小さなチーム"},
    {"絵・音・歌", "自前の道具たち"},      {"そして", "遊んでくれたあなた"},
};
constexpr int kCreditCount = sizeof kCredits / sizeof kCredits[0];

void DrawHall() {
  // The whole map is drawn shifted by the camera, which puts the room the camera is on at the
  // screen's corner.
  DrawMapFrom(static_cast<int>(CameraOrigin.x), static_cast<int>(CameraOrigin.y));
  // The window and banners behind where the dragon stood.
  if (FightArt().endingHall >= 0) elDraw::Draw(200, 20, FightArt().endingHall, 0, 0, 400, 260);
}

// The princess in the middle facing the player, the party around her, all
// hopping for joy a little out of step.
void DrawParty(float seconds) {
  // Screen y grows downwards, so the negative value lifts a figure, by up to 14 pixels. The
  // absolute sine makes each one bounce off the ground, and 1.3 radians per figure keeps them out
  // of step.
  auto hop = [&](int k) { return static_cast<int>(-std::fabs(std::sin(seconds * 5.0f + k * 1.3f)) * 14.0f); };
  const int px = 352, py = 300;
  elDraw::Draw(px, py + hop(0), ObjPrincess, 0, 0, kPrincessCell, kPrincessCell);
  // Offsets from the princess, one per member: the first stands at 272, 340.
  static constexpr int kSpots[MemberCount][2] = {{-80, 40}, {116, 40}, {20, 96}};
  for (int k = 0; k < MemberCount; ++k) {
    // Two walking cells alternate four times a second; adding k makes neighbours show opposite
    // ones.
    const int column = static_cast<int>(seconds * 4.0f + k) % 2;
    elDraw::Draw(px + kSpots[k][0], py + kSpots[k][1] + hop(k + 1), ObjMembers[k], column * kMemberCell, 0,
                 (column + 1) * kMemberCell, kMemberCell);
  }
}

// Twinkles drifting down the hall.
void DrawTwinkles(float seconds) {
  for (int k = 0; k < 14; ++k) {
    // The sway takes at most 20 from 53, so fmod never gets a negative value, and x stays between
    // 20 and 780.
    const float x = std::fmod(53.0f + k * 157.0f + std::sin(seconds + k) * 20.0f, 760.0f) + 20.0f;
    // Each twinkle falls at its own speed, from 40 to 79 pixels a second, and starts again at the
    // top after 600.
    const float y = std::fmod(seconds * (40.0f + k * 3.0f) + k * 97.0f, 600.0f);
    DrawFireCell(FightArt().fire, kHitSparkRow, k % 2, x, y);
  }
}

void DrawCredits(float seconds) {
  const float t = seconds - kCreditsFrom;
  if (t < 0.0f) return;
  DimScreen();
  constexpr int kSpacing = 90;
  // The roll starts at the bottom edge and climbs 45 pixels a second: after 4 seconds the first
  // entry is at 420 and the second at 510.
  const int firstTop = 600 - static_cast<int>(t * 45.0f);
  for (int i = 0; i <= kCreditCount; ++i) {
    const int top = firstTop + i * kSpacing;
    // Entries wholly above or below the screen are skipped.
    if (top < -kSpacing || top > 600) continue;
    if (i == kCreditCount) {
      DrawCentredText(400, top, "ありがとう！", 32, TextRgb(255, 220, 90), true);
      continue;
    }
    DrawCentredText(400, top, kCredits[i].part, 18, TextRgb(255, 220, 90), false);
    DrawCentredText(400, top + 30, kCredits[i].who, 24, TextRgb(245, 245, 245), true);
  }
}

void DrawResults(float seconds) {
  DimScreen();
  DrawCentredText(400, 110, "クリア！", 56, TextRgb(255, 220, 90), true);
  char line[96], time[24];
  FormatRunTime(results.frames, time, sizeof time);
  std::snprintf(line, sizeof line, "タイム  %s%s", time, results.newBest ? "  (ベスト更新！)" : "");
  DrawCentredText(400, 220, line, 24, TextRgb(255, 255, 255), false);
  std::snprintf(line, sizeof line, "たおした敵  %d", results.defeated);
  DrawCentredText(400, 270, line, 24, TextRgb(255, 255, 255), false);
  std::snprintf(line, sizeof line, "受けた攻撃  %d", results.hitsTaken);
  DrawCentredText(400, 320, line, 24, TextRgb(255, 255, 255), false);
  // A best time of 0 means none is kept, and the line is left out.
  if (results.bestFrames > 0) {
    FormatRunTime(results.bestFrames, time, sizeof time);
    std::snprintf(line, sizeof line, "ベストタイム  %s", time);
    DrawCentredText(400, 370, line, 20, TextRgb(200, 220, 255), false);
  }
  // The same moment from which RunEndingScreen accepts the confirm; the two conditions must change
  // together.
  if (seconds >= kEndingResultsAt + kKeyWait) {
    DrawCentredText(400, 450, "Enter でタイトルへ", 18, TextRgb(230, 230, 230), false);
  }
}

}  // namespace

void OpenEnding() {
  const RunStats& stats = CurrentRunStats();
  results = EndingResults{};
  results.frames = stats.frames;
  results.defeated = stats.defeated;
  results.hitsTaken = stats.hitsTaken;
  // Only a run played from a new game may set the best time. It is kept before the best is read
  // below, so a new record already shows as the best.
  if (stats.fromStart) results.newBest = KeepBestTime(CurrentSaveFolder(), stats.frames);
  results.bestFrames = ReadBestTime(CurrentSaveFolder());
}

const EndingResults& CurrentEndingResults() { return results; }

EndingChoice RunEndingScreen(const MenuPresses& presses, float seconds) {
  EndingChoice choice = EndingChoice::None;
  if (presses.confirm) {
    // A confirm in the first 0.75 seconds of the results does nothing, so a press meant to skip
    // the credits does not also leave the ending.
    if (seconds < kEndingResultsAt) choice = EndingChoice::SkipToResults;
    else if (seconds >= kEndingResultsAt + kKeyWait) choice = EndingChoice::Title;
  }
  elDraw::ClearScreen();
  DrawHall();
  DrawParty(seconds);
  DrawTwinkles(seconds);
  DrawPlayFrame();
  // The hall brightens out of white as the scene opens.
  if (seconds < 1.0f) elDraw::HalfFillRect(0, 0, 800, 600, platform::PackRgb(255, 255, 255));
  if (seconds < kCreditsFrom) {
    DrawCentredText(400, 440, "ドラゴンをたおした！", 40, TextRgb(255, 220, 90), true);
    DrawCentredText(400, 500, "お城に平和がもどりました", 22, TextRgb(255, 255, 255), false);
  } else if (seconds < kEndingResultsAt) {
    DrawCredits(seconds);
  } else {
    DrawResults(seconds);
  }
  elDraw::Present();
  return choice;
}
