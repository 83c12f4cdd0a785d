/*
 * Turns the script text into ScriptLine records for the caller to run in order. ParseSceneScript
 * splits each line into words and picks the command by the first; ParseCount and ParseKeys check
 * its numbers and key names. The first error ends the parse, and the lines read before it stay in
 * the output.
 */
#include "scene_script.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "shell/scene_driver.h"

namespace {

constexpr long kMaxFramesPerLine = 1000000;

// Accepts a word only when all of it is a decimal number from low to high; otherwise out is left
// alone. errno is cleared first because strtol sets it on overflow but never resets it. "12x"
// fails because end stops at the x.
bool ParseCount(const std::string& word, long low, long high, long& out) {
  if (word.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(word.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value < low || value > high) return false;
  out = value;
  return true;
}

// Empty names are skipped, so "UP,,B" gives two keys and "," gives none.
bool ParseKeys(const std::string& list, std::vector<uint32_t>& keys, std::string& bad) {
  std::stringstream stream(list);
  std::string name;
  while (std::getline(stream, name, ',')) {
    if (name.empty()) continue;
    uint32_t vk = 0;
    if (!KeyFromName(name, vk)) {
      bad = name;
      return false;
    }
    keys.push_back(vk);
  }
  return true;
}

}  // namespace

bool ParseSceneScript(const std::string& text, std::vector<ScriptLine>& lines, std::string& error) {
  std::stringstream input(text);
  std::string raw;
  int number = 0;
  bool framesSeen = false;
  while (std::getline(input, raw)) {
    ++number;
    const size_t hash = raw.find('#');
    // A '#' cuts the line wherever it stands, so a file name cannot contain one. Words are split
    // at white space, which also drops the carriage return of a CRLF line.
    if (hash != std::string::npos) raw.erase(hash);
    std::stringstream words(raw);
    std::string verb;
    if (!(words >> verb)) continue;
    std::vector<std::string> rest;
    for (std::string w; words >> w;) rest.push_back(w);

    ScriptLine line;
    line.lineNumber = number;
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    };
    if (verb == "data" || verb == "pictures") {
      if (rest.size() != 1) return fail(verb + " needs one folder");
      if (framesSeen) return fail(verb + " must come before the first frames line");
      line.command = verb == "data" ? ScriptCommand::Data : ScriptCommand::Pictures;
      line.text = rest[0];
    } else if (verb == "edition") {
      // The converted value is used only to check the name; the text is kept for the caller to
      // convert.
      Edition edition;
      if (rest.size() != 1 || !EditionFromName(rest[0], edition)) return fail("edition needs classic or adventure");
      if (framesSeen) return fail("edition must come before the first frames line");
      line.command = ScriptCommand::Edition;
      line.text = rest[0];
    } else if (verb == "seed") {
      if (rest.size() != 1 || !ParseCount(rest[0], 0, UINT_MAX, line.number)) return fail("seed needs a number");
      if (framesSeen) return fail("seed must come before the first frames line");
      line.command = ScriptCommand::Seed;
    } else if (verb == "frames") {
      if (rest.empty() || !ParseCount(rest[0], 0, kMaxFramesPerLine, line.number)) {
        return fail("frames needs a count from 0 to " + std::to_string(kMaxFramesPerLine));
      }
      // The key list must be one word: "UP,B" is accepted, but "UP, B" makes four words and is
      // refused.
      if (rest.size() == 3 && rest[1] == "keys") {
        std::string bad;
        if (!ParseKeys(rest[2], line.keys, bad)) return fail("unknown key " + bad);
      } else if (rest.size() != 1) {
        return fail("expected: frames <n> [keys K,K,...]");
      }
      line.command = ScriptCommand::Frames;
      // Even "frames 0" closes the set-up part.
      framesSeen = true;
    } else if (verb == "shot") {
      if (rest.size() != 1) return fail("shot needs one file name");
      line.command = ScriptCommand::Shot;
      line.text = rest[0];
    } else if (verb == "state") {
      if (!rest.empty()) return fail("state takes nothing");
      line.command = ScriptCommand::State;
    } else {
      return fail("unknown command " + verb);
    }
    lines.push_back(line);
  }
  return true;
}
