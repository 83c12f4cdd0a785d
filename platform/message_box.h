#pragma once
// A modal message box that waits for acknowledgement. Without a display, or
// in headless mode, the text goes to standard error and to a hook tests can
// read, without blocking.
#include <functional>
#include <string>

namespace platform {

void Beep();
void ShowMessageBox(const std::string& title, const std::string& text);

using MessageBoxHook = std::function<void(const std::string& title, const std::string& text)>;
// While a hook is set, boxes go to it instead of the screen or standard error.
void SetMessageBoxHook(MessageBoxHook hook);

}  // namespace platform
