#include "features/tasks/TaskStatic.h"

namespace kelm {

std::string TaskStatic::Dlg(const std::string& text) { return text; }
std::string TaskStatic::getTaskmsg(int, const std::string& fallback, const std::string&) { return fallback; }

}  // namespace kelm
