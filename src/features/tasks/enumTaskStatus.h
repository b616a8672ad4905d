// How far a task has come.
#pragma once

namespace kelm {

enum class enumTaskStatus { None, CanGet, HasGet, Complete, Submit, Fail, Abandon };

}  // namespace kelm
