#pragma once
// The sceneshot script: one command a line, '#' starts a comment.
//   data <folder>            data files (stagedata.txt, map01_*.txt)
//   pictures <folder>        the game's picture folder
//   seed <n>                 random seed
//   edition <name>           classic (the default) or adventure
//   frames <n> [keys K,K..]  run n frames holding the keys (UP DOWN LEFT RIGHT B C V
//                            RETURN ESCAPE)
//   shot <file.bmp>          write the last presented frame
//   state                    print the princess's, the party's and the room's state
// data, pictures, seed and edition must come before the first frames line.
#include <cstdint>
#include <string>
#include <vector>

enum class ScriptCommand { Data, Pictures, Seed, Edition, Frames, Shot, State };

struct ScriptLine {
  ScriptCommand command = ScriptCommand::Frames;
  std::string text;            // folder or file name
  long number = 0;             // seed or frame count
  std::vector<uint32_t> keys;  // keys held for a frames line
  int lineNumber = 0;
};

// Parses a whole script. On an error returns false with a message naming
// the line.
bool ParseSceneScript(const std::string& text, std::vector<ScriptLine>& lines, std::string& error);
