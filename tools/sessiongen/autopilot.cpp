#include "autopilot.h"

#include <cmath>
#include <deque>

#include "actors/party/player.h"
#include "field/stage.h"
#include "platform/keys.h"

namespace {

constexpr int kWidth = kMapColumns;
constexpr int kHeight = kMapRows;

// The sprite's feet, as the movement probes see them: x from 24 to 72 and
// y from 48 to 72 pixels from the sprite's top-left.
bool CellsFree(int column0, int column1, int row0, int row1) {
  for (int r = row0; r <= row1; ++r) {
    for (int c = column0; c <= column1; ++c) {
      if (c < 0 || c >= kMapColumns || r < 0 || r >= kMapRows || CollisionMap[r][c] != 0) return false;
    }
  }
  return true;
}

int Index(int gx, int gy) { return gy * kWidth + gx; }

}  // namespace

bool Anywhere(MapSpot) { return true; }

MapSpot PrincessSpot() {
  return {static_cast<int>(std::floor(player.x + CameraOrigin.x - 16.0f)),
          static_cast<int>(std::floor(player.y + CameraOrigin.y - 12.0f))};
}

bool FeetFit(MapSpot spot) {
  return CellsFree((spot.x + 24) / 8, (spot.x + 72) / 8, (spot.y + 48) / 8, (spot.y + 72) / 8);
}

std::vector<uint32_t> StepToward(bool (*goal)(MapSpot), bool (*allowed)(MapSpot)) {
  // Breadth-first over the grid of spots, from the one nearest her.
  const MapSpot here = PrincessSpot();
  const int startX = (here.x + 4) / 8, startY = (here.y + 4) / 8;
  if (startX < -8 || startY < -8 || startX >= kWidth || startY >= kHeight) return {};
  static std::vector<int> from;
  from.assign(static_cast<size_t>(kWidth) * kHeight, -1);
  auto spotOf = [](int gx, int gy) { return MapSpot{gx * 8, gy * 8}; };
  auto inGrid = [](int gx, int gy) { return gx >= 0 && gy >= 0 && gx < kWidth && gy < kHeight; };
  if (!inGrid(startX, startY)) return {};
  std::deque<int> queue{Index(startX, startY)};
  from[Index(startX, startY)] = Index(startX, startY);
  int reached = -1;
  while (!queue.empty()) {
    const int at = queue.front();
    queue.pop_front();
    const int gx = at % kWidth, gy = at / kWidth;
    if (goal(spotOf(gx, gy))) {
      reached = at;
      break;
    }
    constexpr int kSteps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    for (const auto& step : kSteps) {
      const int nx = gx + step[0], ny = gy + step[1];
      if (!inGrid(nx, ny) || from[Index(nx, ny)] != -1) continue;
      const MapSpot spot = spotOf(nx, ny);
      if (!allowed(spot) || !FeetFit(spot)) continue;
      // A diagonal step needs both straight steps free, or she scrapes a corner.
      if (step[0] != 0 && step[1] != 0 &&
          (!FeetFit(spotOf(gx + step[0], gy)) || !FeetFit(spotOf(gx, gy + step[1])))) {
        continue;
      }
      from[Index(nx, ny)] = at;
      queue.push_back(Index(nx, ny));
    }
  }
  if (reached < 0) return {};
  // Walk back to the spot a few steps ahead of her on the way.
  std::vector<int> path;
  for (int at = reached; at != Index(startX, startY); at = from[at]) path.push_back(at);
  if (path.empty()) return {};
  const int ahead = path[path.size() - std::min<size_t>(path.size(), 2)];
  const MapSpot target = spotOf(ahead % kWidth, ahead / kWidth);
  std::vector<uint32_t> keys;
  const int dx = target.x - here.x, dy = target.y - here.y;
  if (dx > 2) keys.push_back(platform::vk::Right);
  if (dx < -2) keys.push_back(platform::vk::Left);
  if (dy > 2) keys.push_back(platform::vk::Down);
  if (dy < -2) keys.push_back(platform::vk::Up);
  return keys;
}
