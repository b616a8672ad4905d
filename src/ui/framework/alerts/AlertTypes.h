// The kinds of alert, and of answer.
#pragma once

#include "base/Delegate.h"

namespace kelm {

// MSG is a floating message. The others are dialogs, named after their buttons from left to right.
enum class AlertType {
  MSG,
  OK,
  CANCEL,
  OKANDCANCEL,
  CANCELANDOK,
  RETRY,
  CANCELPAY,
  CANCLEGOTO,
  CANCELEXIT,
  REFUSE_AGREE,
  CANCELUNLOCK,
  CANCELANDRETRY,
  NOANDYES,
  YESANDNO,
};

// A button, and the answer that it gives. Its number is the row of its caption.
enum class AlertReturnType {
  NONE,  // No button; as an answer, the countdown of a REFUSE button ran out.
  OK,
  CANCEL,
  RETRY,
  PAY,
  GOTO,
  EXIT,
  REFUSE,
  AGREE,
  UNLOCK,
  YES,
  NO,
  ONEENTER,
  TEAMENTER,
  ExitGame,
  BgDownload,
  GotoLook,
  ThinkLater,
  CancelDownload,
};

enum class AlertUIType { Normal, RoleDel, MapNav, InstanceRelive };

enum class ThroughType { None, MAPNAV, FLY };

// Called at most once; never if the alert is replaced, or closed without one of its buttons.
using AlertCallback = Delegate<void(AlertReturnType retn)>;

}  // namespace kelm
