#pragma once
// Modal message boxes: a notice that waits for acknowledgement, and a yes/no
// question. Without a display, or in headless mode, neither blocks: the text
// goes to a hook tests can read (or to standard error when none is set), and
// a question is answered by the question hook, or "no" when none is set.
#include <functional>
#include <string>

namespace platform {

void Beep();

// A notice with the exclamation sign and an OK button.
void ShowMessageBox(const std::string& title, const std::string& text);

// A question with the question sign and Yes and No buttons; true for Yes.
// Closing it any other way is No.
bool AskYesNo(const std::string& title, const std::string& text);

// Runs now and then while a box waits for its answer (about every 100 ms in
// the box's own event loop) and once as any box closes, so that work the
// main loop would do meanwhile is not held up by the box. nullptr: nothing.
void SetMessageBoxIdle(void (*idle)());

using MessageBoxHook = std::function<void(const std::string& title, const std::string& text)>;
// While a hook is set, boxes go to it instead of the screen or standard error.
void SetMessageBoxHook(MessageBoxHook hook);

using QuestionHook = std::function<bool(const std::string& title, const std::string& text)>;
// While set, questions go to it and it gives the answer; otherwise a
// question that cannot be shown is written to standard error and answered no.
void SetQuestionHook(QuestionHook hook);

}  // namespace platform
