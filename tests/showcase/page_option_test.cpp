// The showcase's page options: --list names every page once, and --page
// refuses a name that is not a page, and a missing one, before it opens
// anything.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

struct ToolRun {
  std::vector<std::string> lines;  // standard output
  int status = -1;
};

ToolRun Showcase(const std::string& arguments) {
  ToolRun run;
  const std::string command = std::string(POKO_PROGRAM_DIR) + "/pokoshowcase " + arguments + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char line[4096];
  while (std::fgets(line, sizeof line, pipe)) {
    std::string text = line;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    run.lines.push_back(text);
  }
  run.status = pclose(pipe);
  return run;
}

TEST(ShowcasePages, ListNamesEachPageOnceAndPageRefusesOtherNames) {
  const ToolRun list = Showcase("--list");
  EXPECT_EQ(list.status, 0);
  const std::set<std::string> names(list.lines.begin(), list.lines.end());
  EXPECT_EQ(names.size(), list.lines.size());
  EXPECT_TRUE(names.count("sound") == 1 && names.count("music_loop") == 1);

  for (const char* arguments : {"--page no_such_page", "--page", "--page sound extra", "--list more"}) {
    SCOPED_TRACE(arguments);
    const ToolRun run = Showcase(arguments);
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 2);
    EXPECT_TRUE(run.lines.empty());
  }
}

}  // namespace
