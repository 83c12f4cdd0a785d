// The colour depths the screen set-up tries for full screen, in order.
#include "el/system/el_system.h"

namespace {

struct DisplayDepths {
  int32_t depth = 16;
  int32_t firstFallback = 0;  // 0: none
  int32_t secondFallback = 0;
};
DisplayDepths displayDepths;

}  // namespace

namespace elSystem {

void SetDisplayDepths(int32_t depth, int32_t firstFallback, int32_t secondFallback) {
  displayDepths = DisplayDepths{depth, firstFallback, secondFallback};
}

void GetDisplayDepths(int32_t& depth, int32_t& firstFallback, int32_t& secondFallback) {
  depth = displayDepths.depth;
  firstFallback = displayDepths.firstFallback;
  secondFallback = displayDepths.secondFallback;
}

}  // namespace elSystem
