// The drawn message box under SDL's dummy video driver (no display): two
// boxes in a row over the main window each open, take their answer and go
// without leaving their window or any event about it behind.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/message_box_sdl.h"
#include "platform/window.h"
#include "platform/window_sdl.h"

namespace {

// Answers each box as a user would: Escape pressed and let go in it as soon
// as it is shown.
struct Answerer {
  Uint32 mainId = 0;
  std::vector<Uint32> boxes;

  static int Watch(void* context, SDL_Event* e) {
    auto* self = static_cast<Answerer*>(context);
    if (e->type != SDL_WINDOWEVENT || e->window.event != SDL_WINDOWEVENT_SHOWN || e->window.windowID == self->mainId) {
      return 0;
    }
    self->boxes.push_back(e->window.windowID);
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event key{};
      key.type = type;
      key.key.windowID = e->window.windowID;
      key.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      key.key.keysym.sym = SDLK_ESCAPE;
      key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
      SDL_PushEvent(&key);
    }
    return 0;
  }
};

bool NamesWindow(const SDL_Event& e, Uint32 id) {
  return (e.type == SDL_WINDOWEVENT && e.window.windowID == id) ||
         ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && e.key.windowID == id);
}

TEST(DrawnBoxTest, TwoBoxesInARowEachCloseCleanly) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);  // never a real display from a test
  platform::UseHeadlessWindow(false);
  platform::ResetWindowForTesting();
  ASSERT_TRUE(platform::HasDisplay()) << platform::DisplayError();
  platform::WindowSettings settings;
  settings.title = "box test";
  ASSERT_TRUE(platform::CreateMainWindow(settings)) << platform::DisplayError();
  Answerer answerer;
  answerer.mainId = SDL_GetWindowID(platform::sdl::Window());
  SDL_AddEventWatch(&Answerer::Watch, &answerer);

  const int first = platform::sdl::ShowDrawnBox("メッセージ", "一つ目\r\n", platform::BoxSign::Warning, {"OK"}, 0, 0);
  if (first == platform::sdl::kBoxNotDrawn) {
    SDL_DelEventWatch(&Answerer::Watch, &answerer);
    platform::DestroyMainWindow();
    platform::UseHeadlessWindow(true);
    GTEST_SKIP() << "no font to draw the box with";
  }
  const int second =
      platform::sdl::ShowDrawnBox("メッセージ", "二つ目\r\n", platform::BoxSign::Question, {"はい", "いいえ"}, 0, 1);
  SDL_DelEventWatch(&Answerer::Watch, &answerer);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);  // Escape answers the question's No
  ASSERT_EQ(answerer.boxes.size(), 2u);
  for (Uint32 id : answerer.boxes) {
    EXPECT_EQ(SDL_GetWindowFromID(id), nullptr) << "box window " << id << " left open";
    SDL_PumpEvents();
    std::vector<SDL_Event> queued(256);
    const int count = SDL_PeepEvents(queued.data(), static_cast<int>(queued.size()), SDL_PEEKEVENT, SDL_FIRSTEVENT,
                                     SDL_LASTEVENT);
    for (int i = 0; i < count; ++i) EXPECT_FALSE(NamesWindow(queued[i], id)) << "event type " << queued[i].type;
  }
  EXPECT_TRUE(platform::HasMainWindow());
  platform::DestroyMainWindow();
  platform::UseHeadlessWindow(true);
}

}  // namespace
