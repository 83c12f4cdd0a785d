// Drawing the members, member 0's flight effect and the on-screen readouts.
#include "actors/party/member_steps.h"
#include "el/draw/el_draw.h"
#include "el/text/el_text.h"
#include "shell/edition_hooks.h"
#include "shell/game_objects.h"

void DrawMember(int k) {
  const PartyMember& m = partyMembers[k];
  // A set blink phase hides the member only from knock phase 2 on, so it stays visible in the
  // earlier knock phases.
  if (m.blinkPhase != 0 && m.knockPhase >= 2) return;
  const int left = m.frameColumn * kMemberCell;
  const int top = m.frameRow * kMemberCell;
  elDraw::Draw(static_cast<int>(m.x), static_cast<int>(m.y), ObjMembers[k], left, top,
               left + kMemberCell, top + kMemberCell);
}

void DrawMemberFlightEffect(int k) {
  const PartyMember& m = partyMembers[k];
  const int left = m.launchFacing * kMemberCell;
  const int top = m.flightStep * kMemberCell;
  // With LaunchTable's offsets, the fixed 28 puts the effect 28 px ahead of the member on each
  // axis it flies along: Up stores (-28, -56), giving (0, -28), and Down stores (-28, 0), giving
  // (0, 28).
  elDraw::Draw(static_cast<int>(m.x) + m.effectOffsetX + 28, static_cast<int>(m.y) + m.effectOffsetY + 28,
               ObjMemberEffect, left, top, left + kMemberCell, top + kMemberCell);
}

void PrintMemberReadout(int k) {
  if (DebugReadoutsShown()) PrintText(100 + 50 * k, 200, "%d=%d", k, memberState[k]);
}

void PrintLaunchMessage(int k) {
  if (!DebugReadoutsShown()) return;
  const PartyMember& m = partyMembers[k];
  PrintText(static_cast<int>(m.x), static_cast<int>(m.y) - 10, "あたった！！");
}
