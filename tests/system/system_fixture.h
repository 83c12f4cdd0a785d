/*
 * Puts the system layer on a headless window, with a clock that moves by hand and message boxes
 * that are recorded instead of shown. SetUp installs the hooks before elSystem::Initialize, so a
 * clock read during start-up already gets driven time, and TearDown removes them because they
 * point into the fixture object. Send hands an event straight to the window procedure, while
 * TakeQueued drains what waits in the platform queue. A derived fixture that overrides SetUp or
 * TearDown has to call these versions as well.
 */
#pragma once
// A fresh system layer on the headless window with a driven clock: time
// moves only when a test (or a sleep, or a clock read) moves it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "el/system/el_system.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/window.h"

struct DrivenClock {
  uint32_t now = 0;
  uint32_t advancePerRead = 0;  // lets busy-waits make progress
  int reads = 0;
  int briefSleeps = 0;
  std::vector<uint32_t> sleeps;

  static uint32_t Now(void* context) {
    auto* clock = static_cast<DrivenClock*>(context);
    ++clock->reads;
    // The reading is taken before the advance: with now at 1000 and advancePerRead at 1, two reads
    // give 1000 and 1001.
    uint32_t value = clock->now;
    clock->now += clock->advancePerRead;
    return value;
  }
  static void Sleep(void* context, uint32_t ms) {
    auto* clock = static_cast<DrivenClock*>(context);
    clock->sleeps.push_back(ms);
    clock->now += ms;
  }
  // Counts the call but moves no time, so a loop that waits with brief sleeps gets on only through
  // advancePerRead.
  static void SleepBriefly(void* context) { ++static_cast<DrivenClock*>(context)->briefSleeps; }
};

struct MessageBoxRecord {
  std::string title;
  std::string text;
};

class SystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::UseHeadlessWindow(true);
    platform::ResetWindowForTesting();
    platform::ClockHooks hooks;
    hooks.now = &DrivenClock::Now;
    hooks.sleep = &DrivenClock::Sleep;
    hooks.sleepBriefly = &DrivenClock::SleepBriefly;
    hooks.context = &clock;
    platform::SetClockHooks(hooks);
    platform::SetMessageBoxHook([this](const std::string& title, const std::string& text) {
      boxes.push_back({title, text});
    });
    clock.now = 1000;
    elSystem::Initialize();
    elSystem::ClearError();
  }
  void TearDown() override {
    platform::SetClockHooks(platform::ClockHooks{});
    platform::SetMessageBoxHook(nullptr);
    platform::ResetWindowForTesting();
  }

  static platform::WindowEvent Event(platform::WindowMessage message, uint32_t vk = 0, int x = 0, int y = 0,
                                     int active = 0) {
    platform::WindowEvent event;
    event.message = message;
    event.vk = vk;
    event.x = x;
    event.y = y;
    event.active = active;
    return event;
  }
  static int32_t Send(platform::WindowMessage message, uint32_t vk = 0, int x = 0, int y = 0, int active = 0) {
    return elSystem::WindowProc(Event(message, vk, x, y, active));
  }
  // Events the library posted and nobody has taken yet.
  static std::vector<platform::WindowMessage> TakeQueued() {
    std::vector<platform::WindowMessage> messages;
    platform::WindowEvent event;
    while (platform::PollEvent(event)) messages.push_back(event.message);
    return messages;
  }

  DrivenClock clock;
  std::vector<MessageBoxRecord> boxes;
};
