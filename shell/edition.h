#pragma once
// Which edition of the game runs: the classic one (the default) or the
// adventure one, with a title screen, a HUD, sound, losing and saving.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class Edition { Classic, Adventure };

// The edition the program arguments and the settings ask for: "--adventure"
// or "--classic" on the command line wins (the last one given); otherwise
// the setting `edition = adventure` or `edition = classic`. Any other value
// of the setting is reported once and the classic edition runs.
Edition ChooseEdition(const std::vector<std::string_view>& arguments);

// "classic" or "adventure", as the settings file and session files name it.
const char* EditionName(Edition edition);
// Reads such a name; false for any other text.
bool EditionFromName(std::string_view name, Edition& edition);

// One frame of the edition's scene (GameFrame for the classic one), and the
// checksum a recording of it carries (the classic records, plus the
// adventure's own screens and timers in that edition).
using SceneFrameFunction = void (*)();
using ChecksumFunction = uint64_t (*)();
SceneFrameFunction SceneFrameOf(Edition edition);
ChecksumFunction ChecksumOf(Edition edition);
