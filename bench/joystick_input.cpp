// One frame's input reading: both joysticks through the joystick layer
// (smoothed axes and button phases) and the princess's seven keys through
// the key sampler, with two SDL virtual controllers plugged in; against the
// same reads made straight on SDL (controller axes and buttons, keyboard
// state). Runs under SDL's dummy video driver with a hidden window, as the
// game reads input with its window open.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "el/joystick/el_joystick.h"
#include "el/system/el_system.h"
#include "platform/joystick.h"
#include "platform/keys.h"
#include "platform/window.h"

namespace {

// Letter keys have their capital's character code as virtual key code. The order matches the
// scancodes in BM_SdlFrameInput, so both sides read the same seven keys.
constexpr uint32_t kPrincessKeys[] = {platform::vk::Up, platform::vk::Down, platform::vk::Left, platform::vk::Right,
                                      'V', 'C', 'B'};

// Sets up the window and two virtual controllers in its constructor. Any step that fails returns
// early and leaves ready false, which each benchmark checks before it reads input.
struct InputRig {
  bool ready = false;
  int indexes[2] = {-1, -1};
  SDL_GameController* controllers[2] = {};

  InputRig() {
    // SDL picks its video driver when video starts, so this has to come before the window is
    // created.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform::UseHeadlessWindow(false);
    platform::UseHeadlessJoysticks(false);
    platform::WindowSettings settings;
    settings.title = "bench";
    settings.hidden = true;
    if (!platform::CreateMainWindow(settings)) return;
    platform::RescanJoysticks();
    for (int& index : indexes) {
      // Returns the new device's index, or a negative number on failure. The last argument is the
      // number of hats.
      index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
      if (index < 0) return;
    }
    // Scans again now that both devices are attached, before the controllers are opened and the
    // joystick layer is started.
    platform::RescanJoysticks();
    for (int j = 0; j < 2; ++j) {
      controllers[j] = SDL_GameControllerOpen(indexes[j]);
      if (controllers[j] == nullptr) return;
    }
    elJoystick::Init();
    elJoystick::SetSpeeds(0, 200.0f, 100.0f);
    elJoystick::SetSpeeds(1, 200.0f, 100.0f);
    // One sixtieth of a second, held constant so that every iteration stands for the same length
    // of frame.
    FrameStep = 0.016666668f;
    ready = true;
  }
};

InputRig& Rig() {
  // Built on the first call and shared by all four benchmarks. That call comes before the timed
  // loop, so the setup is not measured.
  static InputRig rig;
  return rig;
}

void BM_LibraryFrameInput(benchmark::State& state) {
  if (!Rig().ready) {
    state.SkipWithError("no virtual controllers");
    return;
  }
  // Kept outside the loop so that each pass hands UpdateKey the phases left by the one before, as
  // successive frames do.
  KeyPhase keys[7] = {};
  for (auto _ : state) {
    for (int j = 0; j < 2; ++j) {
      int32_t x = 0, y = 0;
      KeyPhase p1 = 0, p2 = 0, p3 = 0, p4 = 0;
      elJoystick::Axes(j, x, y);
      elJoystick::ButtonPhases(j, p1, p2, p3, p4);
      // Using the sum stops the compiler from dropping the reads as unused.
      benchmark::DoNotOptimize(x + y + p1 + p2 + p3 + p4);
    }
    for (int k = 0; k < 7; ++k) elSystem::UpdateKey(kPrincessKeys[k], keys[k]);
    benchmark::DoNotOptimize(keys);
  }
}
BENCHMARK(BM_LibraryFrameInput);

void BM_SdlFrameInput(benchmark::State& state) {
  if (!Rig().ready) {
    state.SkipWithError("no virtual controllers");
    return;
  }
  const SDL_Scancode scancodes[] = {SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT,
                                    SDL_SCANCODE_V,  SDL_SCANCODE_C,    SDL_SCANCODE_B};
  for (auto _ : state) {
    for (SDL_GameController* controller : Rig().controllers) {
      int sum = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX) +
                SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY);
      // Buttons 0 to 3 are A, B, X and Y in SDL's numbering.
      for (int b = 0; b < 4; ++b) sum += SDL_GameControllerGetButton(controller, static_cast<SDL_GameControllerButton>(b));
      benchmark::DoNotOptimize(sum);
    }
    // SDL returns a pointer to its own array, indexed by scancode with 1 for a pressed key, so
    // held runs from 0 to 7. The array must not be freed.
    const Uint8* keyboard = SDL_GetKeyboardState(nullptr);
    int held = 0;
    for (SDL_Scancode scancode : scancodes) held += keyboard[scancode];
    benchmark::DoNotOptimize(held);
  }
}
BENCHMARK(BM_SdlFrameInput);

// The two halves of the library's frame, apart.
void BM_LibraryKeysOnly(benchmark::State& state) {
  if (!Rig().ready) {
    state.SkipWithError("no virtual controllers");
    return;
  }
  KeyPhase keys[7] = {};
  for (auto _ : state) {
    for (int k = 0; k < 7; ++k) elSystem::UpdateKey(kPrincessKeys[k], keys[k]);
    benchmark::DoNotOptimize(keys);
  }
}
BENCHMARK(BM_LibraryKeysOnly);

void BM_LibraryJoysticksOnly(benchmark::State& state) {
  if (!Rig().ready) {
    state.SkipWithError("no virtual controllers");
    return;
  }
  for (auto _ : state) {
    for (int j = 0; j < 2; ++j) {
      int32_t x = 0, y = 0;
      KeyPhase p1 = 0, p2 = 0, p3 = 0, p4 = 0;
      elJoystick::Axes(j, x, y);
      elJoystick::ButtonPhases(j, p1, p2, p3, p4);
      benchmark::DoNotOptimize(x + y + p1 + p2 + p3 + p4);
    }
  }
}
BENCHMARK(BM_LibraryJoysticksOnly);

}  // namespace

BENCHMARK_MAIN();
