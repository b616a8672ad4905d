/*
 * Shows one outcome of an arena fight and leaves the instance by button or when the time runs out.
 * BindData fills the labels and starts the timer, TimeShow counts down on each tick, and both ways
 * out meet in OnButtonClick.
 */
#include "features/instances/arena/windows/ArenaResultUI.h"

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "config/tables/Ui.h"
#include "core/time/GameTimer.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/arena/ArenaMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kMsgRankUp = 100416;
constexpr int kMsgRankKept = 100417;
constexpr int kRowStreak = 29;     // of the common texts
constexpr int kRowCountDown = 15;  // of the camp challenge texts

// A missing row gives an empty text, so the streak then shows as a bare number.
std::string UiText(const Row<UiCommonConfig>& row) { return row ? row->notesContent : std::string(); }

}  // namespace

COMPONENT(ArenaResultUI, Component, FIELDS(rankTxt, pointTxt, descObj, rankUp), OPTIONAL(rankName, wins),
          HANDLERS(OnButtonClick));

void ArenaResultUI::BindData(int rank, int point) {
  // The own card still holds the rank from before the fight.
  const bool better = rank < ArenaMgr::Inst().MyArenaInfo()->rank;
  // A smaller number is the better rank: going from 50 to 40 counts as a rise, while staying at 50
  // does not and gets the other message.
  rankUp->SetActive(better);
  if (rankName) rankName->SetText(Utility::getMsgContentFromId(better ? kMsgRankUp : kMsgRankKept));
  if (wins) wins->SetText(ToText(ArenaMgr::Inst().combo) + UiText(ConfigMgr::GetUiCommonCfg(kRowStreak)));
  rankTxt->SetText(ToText(rank));
  pointTxt->SetText("+" + ToText(point));
  // TimeBegin does not reset the count, so it has to be set first.
  timeleft = kSeconds;
  TimeBegin();
}

void ArenaResultUI::TimeBegin() {
  GameTimer::Inst().FreeTimer(timer);
  timer = GameTimer::Inst().CreateTimer({this, &ArenaResultUI::TimeShow}, 0, 1);
  if (timeBeginRes) timeBeginRes();
}

void ArenaResultUI::TimeShow() {
  const auto row = ConfigMgr::GetUiCampChallengeUICfg(kRowCountDown);
  const std::string text = row ? row->notesContent : std::string();
  // Fifteen ticks show 15 down to 1; the sixteenth shows 0 and leaves. The test is for exactly 0,
  // so timeleft must not start negative.
  if (timeleft != 0) {
    descObj->GetNode()->SetActive(true);
    descObj->SetText(Utility::getContentFromString(text, timeleft));
    --timeleft;
    return;
  }
  descObj->SetText(Utility::getContentFromString(text, 0));
  CancelInvoke();
  OnButtonClick();
  // Runs last, after the leave request and the closing of the window.
  if (timeRes) timeRes();
}

void ArenaResultUI::CancelInvoke() { GameTimer::Inst().FreeTimer(timer); }

void ArenaResultUI::OnButtonClick() {
  // Stopping the timer first keeps a later tick from asking to leave a second time after a tap.
  CancelInvoke();
  GetNode()->SetActive(false);
  InstanceMgr::Inst().RequestInstanceLeave();
  UIMgr::Inst().Close(WinID::ArenaResult);
}

void ArenaResultUI::OnHidden() { CancelInvoke(); }

}  // namespace kelm
