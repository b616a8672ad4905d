/*
 * Fills one cell of the line list and handles a press on it. Binding reads the current line and
 * the end of the pause from the preferences. A press before that end only tells how long is left;
 * a later one closes the list and stores the chosen line together with a new end.
 */
#include "hud/mapinfo/ChoiceLineItemUI.h"

#include <cmath>

#include "base/Checked.h"
#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "core/utility/Texts.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "hud/mapinfo/ChoiceLineUI.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"

namespace kelm {

COMPONENT(ChoiceLineItemUI, BaseItem, FIELDS(m_PlayerIcon, m_LineName, m_StateName, m_StateIcon), OPTIONAL(m_LineUI),
          HANDLERS(ClickEvent));

namespace {

constexpr int kPauseSeconds = 30;
constexpr int kMsgSmooth = 100133;
constexpr int kMsgBusy = 100134;
constexpr int kMsgCrowded = 100135;
constexpr int kMsgFull = 100136;
constexpr int kMsgTooSoon = 100137;
constexpr int kMsgSeconds = 100104;
constexpr int kColorOfWait = 7;

}  // namespace

DateTime ChoiceLineItemUI::Epoch() { return DateTime(2016, 8, 18); }

// One day after the epoch this gives 86400.
int ChoiceLineItemUI::SecondsNow() { return TruncateToInt((Clock::Now() - Epoch()).TotalSeconds()); }

void ChoiceLineItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto line = As<LineChoiceItemParam>(data);
  if (!line) {
    GetNode()->SetActive(false);
    return;
  }
  itemParam = *line;
  dateTime = Epoch();
  // Copied at binding, so an end stored later counts for this cell only once it is bound again.
  changeLineTime = Preferences::GetInt(ChoiceLineUI::kTimeKey);
  m_PlayerIcon->SetActive(Preferences::GetInt(ChoiceLineUI::kLineKey) == itemParam.LineId);
  m_LineName->SetText(itemParam.Name);
  ShowStateByPer(itemParam.PlayerPer);
}

// Both limits belong to the middle state: 0.3 and 0.7 are busy, 0.29 is smooth and 0.71 is
// crowded.
void ChoiceLineItemUI::ShowStateByPer(float p) {
  int message = kMsgFull;
  const std::string* icon = &limitIcon;
  if (p < 0.3f) {
    message = kMsgSmooth;
    icon = &normalIcon;
  } else if (p >= 0.3f && p <= 0.7f) {
    message = kMsgBusy;
    icon = &busyIcon;
  } else if (p > 0.7f) {
    message = kMsgCrowded;
    icon = &hotIcon;
  }
  m_StateName->SetText(Utility::changeEnterString(Utility::getMsgContentFromId(message)));
  m_StateIcon->SetSprite(*icon);
}

void ChoiceLineItemUI::ClickEvent() {
  const int now = TruncateToInt((Clock::Now() - dateTime).TotalSeconds());
  // With an end at 1030, a press at 1018 is refused with 12 seconds left, and one at 1030 goes
  // through.
  if (now < changeLineTime) {
    const std::string wait = Format(Utility::getMsgContentFromId(kMsgSeconds), changeLineTime - now);
    AlertMgr::Inst().Show(AlertType::MSG,
                          Utility::getMsgContentFromId(kMsgTooSoon) + UIUtility::HandlerFontColor(kColorOfWait, wait));
    return;
  }
  // A cell of its own file cannot name the list, which is then the one it lies in.
  if (!m_LineUI) m_LineUI = GetNode()->GetComponentInParent<ChoiceLineUI>();
  m_LineUI->SetActive(false);
  if (curLine == itemParam.LineId) return;
  Preferences::SetInt(ChoiceLineUI::kLineKey, itemParam.LineId);
  // The pause is stored as the second at which it ends, so no timer has to run: a change at 1000
  // stores 1030.
  Preferences::SetInt(ChoiceLineUI::kTimeKey, SecondsNow() + kPauseSeconds);
}

}  // namespace kelm
