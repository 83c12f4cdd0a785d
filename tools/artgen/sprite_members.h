#pragma once
// What the three party members share: their poses, the walk cycle, and the
// sheet layout (9 x 6 cells of 56). Rows 0-3 face down, right, up, left:
// columns 0-1 stand, 2-5 walk, 6-7 reel from a blow, 8 lies dazed. Rows 4
// and 5 are the two flight frames, one column per launch facing.
#include <string>

#include "figure.h"

namespace art {

enum class MemberAct { Stand, Walk, Reel, Dazed, Fly };

struct MemberPose {
  MemberAct act = MemberAct::Stand;
  int frame = 0;  // stand 0-1, walk 0-3, reel 0-1, fly 0-1
};

// Leg and arm swing of a walking step.
struct Gait {
  double stride = 0;  // +1 right foot forward, -1 left foot forward
  double bob = 0;     // body lift
  double breath = 0;  // standing chest rise, 0..1
};
Gait GaitOf(const MemberPose& pose);

struct MemberModel {
  Figure (*build)(const MemberPose&);
  double headZ;        // head centre height (for the dazed stars)
  double headR;
  double flightZ;      // height of the middle of the body, turned about in flight
  uint32_t seed;       // for its marks
  bool sparksInFlight; // the mage crackles as it flies
  // Marks of its own over a rendered cell (may be null).
  void (*decorate)(Sprite& cell, const View& view, const MemberPose& pose);
};

constexpr int kMemberCell = 56;

bool WriteMemberSheet(const MemberModel& model, const std::string& path);
Sprite MemberCell(const MemberModel& model, int col, int row);

// The three members.
extern const MemberModel kKnight;   // member 0: flies through enemies, lance first
extern const MemberModel kWarrior;  // member 1: stops on the first enemy, shield first
extern const MemberModel kMage;     // member 2: casts the stunning field when it lands

}  // namespace art
