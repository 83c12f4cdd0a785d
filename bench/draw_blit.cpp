// The keyed sprite copy against SDL's colour-keyed RLE blit on the same
// 16-bit pixels (whole sprites and cells of a sprite sheet), and the
// unkeyed room-sized copy against memcpy of the same rows.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <random>

#include "platform/surface.h"

namespace {

constexpr uint16_t kKey = 0;
constexpr int kCells = 4;  // a sheet holds 4 x 4 cells

// A sheet of 4 x 4 cells whose diamond-shaped middles (about half of each
// cell) are opaque noise and whose corners are the key colour.
platform::Surface* MakeSheet(int cell, int cells) {
  platform::Surface* s = platform::CreateSurface(cell * cells, cell * cells);
  std::mt19937 random(cell);
  const int r = cell / 2;
  int pitch = 0;
  uint16_t* pixels = platform::Lock(*s, pitch);
  for (int y = 0; y < s->height; ++y) {
    for (int x = 0; x < s->width; ++x) {
      const bool inside = std::abs(x % cell - r) + std::abs(y % cell - r) < r;
      pixels[y * s->width + x] = inside ? static_cast<uint16_t>(random() | 1) : kKey;
    }
  }
  platform::Unlock(*s);
  platform::SetSourceKey(*s, kKey);
  return s;
}

SDL_Surface* Wrap(platform::Surface* s) {
  return SDL_CreateRGBSurfaceWithFormatFrom(s->pixels.data(), s->width, s->height, 16, s->pitch,
                                            SDL_PIXELFORMAT_RGB565);
}

// Sprite positions spread over the 800 x 600 back buffer, all wholly inside
// it, and the cells drawn there.
struct Placement {
  int x, y;
  platform::Rect cell;
};

std::vector<Placement> Placements(int size, int cells) {
  std::mt19937 random(99);
  std::vector<Placement> out;
  for (int i = 0; i < 256; ++i) {
    const int cx = static_cast<int>(random() % cells), cy = static_cast<int>(random() % cells);
    out.push_back({static_cast<int>(random() % (800 - size)), static_cast<int>(random() % (600 - size)),
                   {cx * size, cy * size, cx * size + size, cy * size + size}});
  }
  return out;
}

// range(0): sprite size; range(1): 1 for whole sprites, 4 for sheet cells.
void KeyedOurs(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0)), cells = static_cast<int>(state.range(1));
  platform::Surface* back = platform::CreateSurface(800, 600);
  platform::Surface* sheet = MakeSheet(size, cells);
  const std::vector<Placement> placements = Placements(size, cells);
  size_t i = 0;
  for (auto _ : state) {
    const Placement& p = placements[i++ & 255];
    platform::Blit(*back, p.x, p.y, *sheet, p.cell, true);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * size * size);
  platform::ReleaseSurface(sheet);
  platform::ReleaseSurface(back);
}

void KeyedSdlRle(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0)), cells = static_cast<int>(state.range(1));
  platform::Surface* back = platform::CreateSurface(800, 600);
  platform::Surface* sheet = MakeSheet(size, cells);
  // SDL writes the back buffer's pixels, so it is locked for the whole run.
  int pitch = 0;
  platform::Lock(*back, pitch);
  SDL_Surface* sdlBack = Wrap(back);
  SDL_Surface* sdlSheet = Wrap(sheet);
  SDL_SetColorKey(sdlSheet, SDL_TRUE | SDL_RLEACCEL, kKey);
  const std::vector<Placement> placements = Placements(size, cells);
  size_t i = 0;
  for (auto _ : state) {
    const Placement& p = placements[i++ & 255];
    SDL_Rect source{p.cell.left, p.cell.top, size, size};
    SDL_Rect target{p.x, p.y, size, size};
    SDL_BlitSurface(sdlSheet, &source, sdlBack, &target);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * size * size);
  SDL_FreeSurface(sdlSheet);
  SDL_FreeSurface(sdlBack);
  platform::Unlock(*back);
  platform::ReleaseSurface(sheet);
  platform::ReleaseSurface(back);
}

platform::Surface* MakeRoom(bool withKey) {
  platform::Surface* room = platform::CreateSurface(768, 576);
  std::mt19937 random(5);
  int pitch = 0;
  uint16_t* pixels = platform::Lock(*room, pitch);
  for (int y = 0; y < 576; ++y) {
    for (int x = 0; x < 768; ++x) {
      // With the key, every other 8 x 8 tile is empty (black), as in a room.
      const bool empty = withKey && ((x / 8 + y / 8) % 2 == 0);
      pixels[y * 768 + x] = empty ? kKey : static_cast<uint16_t>(random() | 1);
    }
  }
  platform::Unlock(*room);
  if (withKey) platform::SetSourceKey(*room, kKey);
  return room;
}

void RoomCopyOurs(benchmark::State& state) {
  platform::Surface* back = platform::CreateSurface(800, 600);
  platform::Surface* room = MakeRoom(false);
  for (auto _ : state) {
    platform::Blit(*back, 16, 12, *room, platform::Rect{0, 0, 768, 576}, false);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 768 * 576 * 2);
  platform::ReleaseSurface(room);
  platform::ReleaseSurface(back);
}

void RoomCopyMemcpy(benchmark::State& state) {
  platform::Surface* back = platform::CreateSurface(800, 600);
  platform::Surface* room = MakeRoom(false);
  // The back buffer is written through a lock, like every writer of surface
  // pixels; the lock is held over the whole run so only the copy is timed.
  int pitch = 0;
  uint16_t* backPixels = platform::Lock(*back, pitch);
  for (auto _ : state) {
    for (int y = 0; y < 576; ++y) {
      std::memcpy(backPixels + (12 + y) * 800 + 16, room->pixels.data() + y * 768, 768 * 2);
    }
    benchmark::ClobberMemory();
  }
  platform::Unlock(*back);
  state.SetBytesProcessed(state.iterations() * 768 * 576 * 2);
  platform::ReleaseSurface(room);
  platform::ReleaseSurface(back);
}

// A room of tiles, half of them empty, copied with the key as the game
// draws its rooms.
void RoomKeyedCopyOurs(benchmark::State& state) {
  platform::Surface* back = platform::CreateSurface(800, 600);
  platform::Surface* room = MakeRoom(true);
  for (auto _ : state) {
    platform::Blit(*back, 16, 12, *room, platform::Rect{0, 0, 768, 576}, true);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 768 * 576 * 2);
  platform::ReleaseSurface(room);
  platform::ReleaseSurface(back);
}

}  // namespace

BENCHMARK(KeyedOurs)->Args({48, 1})->Args({96, 1})->Args({48, kCells})->Args({96, kCells});
BENCHMARK(KeyedSdlRle)->Args({48, 1})->Args({96, 1})->Args({48, kCells})->Args({96, kCells});
BENCHMARK(RoomCopyOurs);
BENCHMARK(RoomCopyMemcpy);
BENCHMARK(RoomKeyedCopyOurs);

BENCHMARK_MAIN();
