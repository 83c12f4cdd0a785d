// Error reports: every layer's failures end up in one message box.
#include "el/system/el_system.h"
#include "platform/message_box.h"

namespace {

int32_t errorFlag = 0;
constexpr size_t kReportBytes = 259;  // the report's buffer holds 260 bytes

}  // namespace

namespace elSystem {

int ReportError(const std::string& name, const std::string& message) {
  std::string text = CutUtf8(name + " : " + message, kReportBytes);
  platform::Beep();
  platform::ShowMessageBox("エラー発生", text);
  errorFlag = 1;
  return 0;
}

int HasError() { return errorFlag; }

void ClearError() { errorFlag = 0; }

int ShutdownOnError() {
  if (errorFlag) Shutdown();
  return errorFlag;
}

}  // namespace elSystem
