/*
 * Formats a number of seconds as two-digit fields and puts it on a label.
 */
#include "hud/autofight/AutoFight.h"

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(AutoFight, Component, FIELDS(m_AutoFightTime));

std::string AutoFight::ParseTime(int seconds, TimeType type) {
  // For 3725 seconds, S gives 05, MS gives 02:05 and HMS gives 01:02:05, each larger unit being
  // put in front.
  std::string text = Format("{0:D2}", seconds % 60);
  if (type != TimeType::S) text = Format("{0:D2}:{1}", seconds % 3600 / 60, text);
  if (type == TimeType::HMS) text = Format("{0:D2}:{1}", seconds / 3600, text);
  return text;
}

void AutoFight::SetRemindTime(int seconds) { m_AutoFightTime->SetText(ParseTime(seconds, TimeType::MS)); }

void AutoFight::SetAutoActive(bool shown) { SetActive(shown); }

}  // namespace kelm
