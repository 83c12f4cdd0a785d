#pragma once
// Reading the game's small line-based text files (sessions, saves): a line
// is split into blank-separated words, and a word is a number only when
// all of it is.
#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>

// `s` without the blanks at either end (and a line end's carriage return).
inline std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the first line of `text` (up to its '\n' or the end), without
// the blanks at either end.
inline std::string_view NextLine(std::string_view& text) {
  const size_t newline = std::min(text.find('\n'), text.size());
  const std::string_view line = TrimBlanks(text.substr(0, newline));
  text.remove_prefix(std::min(newline + 1, text.size()));
  return line;
}

// Splits off the first blank-separated word of `rest`.
inline std::string_view NextWord(std::string_view& rest) {
  rest = TrimBlanks(rest);
  const size_t end = std::min(rest.find_first_of(" \t"), rest.size());
  const std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  return word;
}

// Reads the whole of `word` as a number in `base`; false for an empty word,
// one with anything after the digits, or one out of the type's range.
template <typename T>
bool ParseWhole(std::string_view word, T& value, int base = 10) {
  if (word.empty()) return false;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  return ec == std::errc() && end == word.data() + word.size();
}
