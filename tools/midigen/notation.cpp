/*
 * Turns melody and chord text into lists of notes and chord spans, timed in sixteenth steps from
 * the start of the passage. Melodies are read word by word; chords are split at the bar lines
 * first and then into words. Both use one letter reader, which takes a sharp itself but leaves a
 * flat to its caller. Text that cannot be read ends the process, so a caller that gets a list back
 * has the whole passage.
 */
#include "notation.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace midigen {
namespace {

[[noreturn]] void Fail(const std::string& text, const std::string& token) {
  std::fprintf(stderr, "midigen: cannot read \"%s\" in \"%s\"\n", token.c_str(), text.c_str());
  std::exit(1);
}

// The letter must lie in a..g in either case, as the table is indexed directly; ReadPitchClass
// checks this first.
int PitchClass(char letter) {
  static const int kClasses[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  return kClasses[std::tolower(static_cast<unsigned char>(letter)) - 'a'];
}

// A letter a..g and an optional # from `at`; -1 when there is none. A flat
// "b" is read by the caller, which knows whether a "b" can follow.
int ReadPitchClass(const std::string& token, size_t& at) {
  if (at >= token.size()) return -1;
  const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(token[at])));
  if (letter < 'a' || letter > 'g') return -1;
  int pc = PitchClass(letter);
  ++at;
  if (at < token.size() && token[at] == '#') {
    ++pc;
    ++at;
  }
  // Wraps b# from 12 to 0. `at` now stands after what was read.
  return (pc + 12) % 12;
}

struct Quality {
  const char* name;
  std::vector<int> intervals;
};

const std::vector<Quality>& Qualities() {
  // Longest names first, so "m7" is not read as "m".
  static const std::vector<Quality> kQualities = {
      {"maj7", {0, 4, 7, 11}}, {"madd9", {0, 3, 7, 14}}, {"add9", {0, 4, 7, 14}},
      {"sus4", {0, 5, 7}},     {"sus2", {0, 2, 7}},      {"dim7", {0, 3, 6, 9}},
      {"dim", {0, 3, 6}},      {"aug", {0, 4, 8}},       {"m7b5", {0, 3, 6, 10}},
      {"m9", {0, 3, 7, 10, 14}}, {"m7", {0, 3, 7, 10}},  {"m6", {0, 3, 7, 9}},
      {"7sus4", {0, 5, 7, 10}}, {"9", {0, 4, 7, 10, 14}}, {"7", {0, 4, 7, 10}},
      {"6", {0, 4, 7, 9}},     {"5", {0, 7}},            {"m", {0, 3, 7}},
      {"", {0, 4, 7}},
  };
  return kQualities;
}

ChordSpan ReadChord(const std::string& text, const std::string& token) {
  ChordSpan chord;
  size_t at = 0;
  const int root = ReadPitchClass(token, at);
  if (root < 0) Fail(text, token);
  chord.root = root;
  // Adding 11 modulo 12 lowers by a semitone without going negative: Bb is 11 + 11 = 22, so 10.
  if (at < token.size() && token[at] == 'b') {
    chord.root = (root + 11) % 12;
    ++at;
  }
  const size_t slash = token.find('/', at);
  const std::string quality = token.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
  bool known = false;
  for (const Quality& q : Qualities()) {
    // The whole text between root and slash must equal a name, so "m7" cannot match "m", and an
    // empty quality is the major triad.
    if (quality == q.name) {
      chord.intervals = q.intervals;
      known = true;
      break;
    }
  }
  if (!known) Fail(text, token);
  chord.bass = chord.root;
  if (slash != std::string::npos) {
    size_t b = slash + 1;
    int bass = ReadPitchClass(token, b);
    if (bass < 0) Fail(text, token);
    if (b < token.size() && token[b] == 'b') {
      bass = (bass + 11) % 12;
      ++b;
    }
    // Nothing may follow the bass note.
    if (b != token.size()) Fail(text, token);
    chord.bass = bass;
  }
  return chord;
}

}  // namespace

std::vector<MelodyNote> ParseMelody(const std::string& text, int& totalSteps) {
  std::vector<MelodyNote> notes;
  std::istringstream words(text);
  std::string token;
  int now = 0;
  // A passage that opens without a length starts in quarters. A length given on a rest carries on
  // too.
  int length = 4;
  while (words >> token) {
    if (token == "|") continue;
    size_t at = 0;
    bool accent = false;
    if (token[at] == '>') {
      accent = true;
      ++at;
    }
    const size_t colon = token.find(':', at);
    if (colon != std::string::npos) {
      length = std::atoi(token.c_str() + colon + 1);
      // atoi yields 0 for text that is not a number, so this rejects that as well as zero and
      // negative lengths.
      if (length <= 0) Fail(text, token);
    }
    const std::string pitch = token.substr(at, colon == std::string::npos ? std::string::npos : colon - at);
    if (pitch != "r") {
      size_t p = 0;
      int pc = ReadPitchClass(pitch, p);
      if (pc < 0) Fail(text, token);
      if (p < pitch.size() && pitch[p] == 'b') {
        pc = (pc + 11) % 12;
        ++p;
      }
      // Exactly one character, the octave digit, must remain.
      if (p + 1 != pitch.size() || !std::isdigit(static_cast<unsigned char>(pitch[p]))) Fail(text, token);
      // Octaves change at C; b#3 and cb4 stay in the octave their letter names.
      const int letterClass = PitchClass(pitch[0]);
      // The last part turns the accidental into -1, 0 or 1 around the letter's own key. For cb4
      // that is 60 + 0 + (11 + 18) % 12 - 6 = 59, and b#3 gives 48 + 11 + 7 - 6 = 60.
      int key = 12 * (pitch[p] - '0' + 1) + letterClass + (pc - letterClass + 18) % 12 - 6;
      notes.push_back(MelodyNote{now, length, key, accent});
    }
    now += length;
  }
  totalSteps = now;
  return notes;
}

std::vector<ChordSpan> ParseChords(const std::string& text, int& bars) {
  std::vector<ChordSpan> chords;
  std::istringstream barTexts(text);
  std::string barText;
  bars = 0;
  while (std::getline(barTexts, barText, '|')) {
    std::istringstream words(barText);
    std::vector<std::string> names;
    std::string name;
    while (words >> name) names.push_back(name);
    // A bar holds 1, 2, 4, 8 or 16 chords, so that each gets whole steps; three chords or a blank
    // bar stop the run.
    if (names.empty() || kStepsPerBar % names.size() != 0) Fail(text, barText);
    const int each = kStepsPerBar / static_cast<int>(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
      ChordSpan chord = ReadChord(text, names[i]);
      // In "C | F G" the G starts at 16 + 8 = 24.
      chord.start = bars * kStepsPerBar + static_cast<int>(i) * each;
      chord.length = each;
      chords.push_back(chord);
    }
    ++bars;
  }
  return chords;
}

}  // namespace midigen
