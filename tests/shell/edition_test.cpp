// Choosing the edition, and the session files that name it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "el/system/el_system.h"
#include "platform/keys.h"
#include "platform/settings.h"
#include "shell/adventure/edition_rules.h"
#include "shell/edition.h"
#include "shell/game_controls.h"
#include "shell/session_file.h"

namespace {

// Checks the edition from three sides: how it is chosen from arguments and settings text, how a
// session's text carries it, and what the adventure rules change while they are installed.
// DeclareGameControls must come before ChooseEdition, because the edition is itself a declared
// setting. The settings text, the installed hooks, the grace and FrameStep are shared by the whole
// process. A test that replaces the settings text or the hooks therefore puts them back before it
// ends.
TEST(EditionChoice, TheCommandLineWinsOverTheSettingAndABadSettingIsReported) {
  struct Case {
    const char* settings;
    std::vector<std::string_view> arguments;
    Edition expected;
    bool reported;
  };
  DeclareGameControls();  // the edition is one of the game's settings
  const Case cases[] = {
      {"", {}, Edition::Classic, false},
      {"", {"--adventure"}, Edition::Adventure, false},
      {"edition = adventure\n", {}, Edition::Adventure, false},
      {"edition = adventure\n", {"--classic"}, Edition::Classic, false},
      {"edition = classic\n", {"--adventure", "x"}, Edition::Adventure, false},
      {"edition = hard\n", {}, Edition::Classic, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    platform::UseSettingsTextForTesting(std::string(c.settings));
    testing::internal::CaptureStderr();
    EXPECT_EQ(ChooseEdition(c.arguments), c.expected);
    // The search is for the quoted setting name, so the rest of the message may be reworded
    // freely. For "edition = hard" the name must appear while the choice falls back to Classic; in
    // the other cases it must be absent.
    const std::string reports = testing::internal::GetCapturedStderr();
    EXPECT_EQ(reports.find("'edition'") != std::string::npos, c.reported) << reports;
  }
  // Without this the last case's text, "edition = hard", would stay in force for later tests.
  platform::UseSettingsTextForTesting(std::nullopt);
}

TEST(EditionSessions, TheEditionLineAndTheMenuKeysAreReadAndCheckedToo) {
  Session session;
  std::string error;
  ASSERT_TRUE(ParseSession("pokopoko session 1\nseed 5\nedition adventure\n2 ENTER\n3 ESC+UP\nend 5 0000000000000001\n",
                           session, error))
      << error;
  EXPECT_EQ(session.edition, Edition::Adventure);
  EXPECT_EQ(session.runs[0].keys, SessionKeyBits({platform::vk::Return}));
  EXPECT_EQ(session.runs[1].keys, SessionKeyBits({platform::vk::Escape, platform::vk::Up}));

  // The same Session still holds Adventure from the parse above, so reading Classic here also
  // proves that ParseSession resets what an earlier text left behind.
  ASSERT_TRUE(ParseSession("pokopoko session 1\nseed 5\n1 -\n", session, error)) << error;
  EXPECT_EQ(session.edition, Edition::Classic);
  // Refused in turn: an unknown edition name, an edition line placed after the first run, and a
  // extra word behind a valid name.
  for (const char* bad : {"pokopoko session 1\nseed 5\nedition hard\n", "pokopoko session 1\nseed 5\n1 -\nedition adventure\n",
                          "pokopoko session 1\nseed 5\nedition adventure extra\n"}) {
    EXPECT_FALSE(ParseSession(bad, session, error)) << bad;
  }
}

TEST(EditionSessions, OnlyANonClassicRecordNamesItsEdition) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "poko_edition_header.session";
  // Both rounds use the same path, so the second also relies on the new record replacing the
  // first.
  for (Edition edition : {Edition::Classic, Edition::Adventure}) {
    SessionWriter writer;
    ASSERT_TRUE(StartSessionFile(writer, path.string(), 9, edition));
    EndSessionFile(writer, 0);
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("edition") != std::string::npos, edition == Edition::Adventure) << text;
  }
  std::filesystem::remove(path);
}

TEST(AdventureRules, ABlowThatCostsALifeShieldsTheWholePartyForTheGrace) {
  InstallAdventureRules();
  ClearGrace();
  EXPECT_TRUE(BlowMayLand());
  EXPECT_FALSE(DebugReadoutsShown());
  AnnounceGameEvent(GameEvent::PrincessHurt);
  EXPECT_FALSE(BlowMayLand());
  // At 1/60 s a frame, 55 countdowns come to about 0.92 s, still within the grace, and the 10
  // after them bring it to about 1.08 s, past its end. A grace retuned outside that span fails
  // here.
  FrameStep = 1.0f / 60.0f;
  for (int i = 0; i < 55; ++i) CountDownGrace();
  EXPECT_FALSE(BlowMayLand()) << "the grace lasts about a second";
  for (int i = 0; i < 10; ++i) CountDownGrace();
  EXPECT_TRUE(BlowMayLand());
  UseClassicHooks();
  elSystem::SetEscapeQuits(true);
  // The earlier grace has already run out, so a blow that may land now shows that the event itself
  // started no new one under the classic hooks.
  AnnounceGameEvent(GameEvent::PrincessHurt);
  EXPECT_TRUE(BlowMayLand()) << "the classic game has no grace";
  EXPECT_TRUE(DebugReadoutsShown());
}

}  // namespace
