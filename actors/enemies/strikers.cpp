// Strikers: walkers that chase the nearest target within 150 px and strike
// it when within 24 px; a landed blow knocks the victim back and costs the
// party one life.
#include <cmath>

#include "actors/enemies/enemies.h"
#include "actors/enemies/enemy_rules.h"
#include "actors/enemies/striker_behaviour.h"
#include "actors/party/player.h"
#include "el/text/el_text.h"
#include "shell/edition_hooks.h"

namespace {

struct StrikeBox {
  int offsetX, offsetY, width, height;
  bool vertical;  // drawn with the up-and-down effect picture
  float knockHeading;
};
// Indexed by facing: down, left, right, up.
constexpr StrikeBox kStrikeBoxes[4] = {
    {0, 24, 48, 32, true, 4.712388f},
    {-8, 0, 32, 48, false, 0.0f},
    {24, 0, 32, 48, false, 3.141592f},
    {0, -8, 48, 32, true, 1.570796f},
};

void HurtTarget(int t, float knockHeading) {
  if (!BlowMayLand()) return;
  if (t == 0) {
    if (player.invulnerable == 0) {
      player.invulnerable = 1;
      player.knockAngle = knockHeading;
      player.invulnerableTimer = 1.0f;
      player.controlMode = 0;
      player.life -= 1;
      AnnounceGameEvent(GameEvent::PrincessHurt);
    }
    return;
  }
  const int k = t - 1;
  PartyMember& member = partyMembers[k];
  if (member.invulnerable == 0 && memberState[k] != Flying) {
    member.invulnerable = 1;
    member.knockAngle = knockHeading;
    member.invulnerableTimer = 4.0f;
    member.knockPhase = 0;
    player.life -= 1;
    AnnounceGameEvent(GameEvent::PrincessHurt);
  }
}

// The last two frames of a strike test every target against the blow's box
// and show the blow. A shocked striker (hit row) never strikes.
void StrikeStep(const StrikerRecord& e, float sx, float sy) {
  if (e.act != 2 || (e.frame != 6 && e.frame != 7)) return;
  if (e.facing < 0 || e.facing > 3) return;
  const StrikeBox& box = kStrikeBoxes[e.facing];
  for (int t = 0; t < 4; ++t) {
    float tx, ty;
    TargetPosition(t, tx, ty);
    if (std::fabs((sx + box.offsetX - 24.0f) - tx) < 48.0f &&
        std::fabs((sy + box.offsetY - 24.0f) - ty) < 48.0f) {
      if (DebugReadoutsShown()) PrintText(0, 40, "当たった");
      HurtTarget(t, box.knockHeading);
    }
  }
  const int picture = box.vertical ? ObjStrikeVertical : ObjStrikeHorizontal;
  elDraw::Draw(static_cast<int>(sx) + box.offsetX, static_cast<int>(sy) + box.offsetY, picture, 0, 0,
               box.width, box.height);
}

}  // namespace

void UpdateStrikers() {
  const WalkerKind kind{ObjStriker, 0, 20, true, true};
  for (StrikerRecord& e : Strikers) {
    if (e.state == kEnemyFree) continue;
    float sx, sy;
    if (!EnemyOnScreen(e.x, e.y, sx, sy)) continue;
    RunWalkerBehaviour(e, kind, sx, sy);
    if (e.state != kEnemyFree && e.state != kEnemyShocked && e.state != kEnemyDying) {
      if (DetectWalkerTarget(e, sx, sy, 24.0f)) e.state = kEnemyChasing;
    }
    StrikeStep(e, sx, sy);
    AskPartyHits(e, sx, sy, nullptr);
  }
}
