/*
 * Shows one activity's details and decides what its link button does. ShowData keeps the activity,
 * and the button's handler reads it again to choose between following the link, asking first or
 * refusing with a message. All accepted paths meet in FollowLink, whose callback closes the whole
 * activity window once the link reports success.
 */
#include "features/activities/windows/ActivityTipsUI.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/OpeningTimes.h"
#include "config/tables/Activity.h"
#include "config/tables/Huoyuedu.h"
#include "config/tables/Link.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/activities/GeneralActivityMgr.h"
#include "features/bag/BagItem.h"
#include "features/guides/NewGuideManager.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/alerts/AlertTypes.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

COMPONENT(ActivityTipsUI, Component,
          FIELDS(nameObj, lvObj, numObj, timeObj, descObj, scoreObj, btn_Text, linkBtn, itemContaier),
          HANDLERS(linkBtn_OnClick, closeBtn_OnClick));

namespace {

constexpr int kLevelBound = 130100025;
constexpr int kTextFromLevel = 5;
constexpr int kTextLevelRange = 7;
constexpr int kMsgNoOpening = 100795;
constexpr int kMsgGoThere = 100893;
constexpr int kWindowLinks = 2;  // link kinds from here on leave the window and ask first

std::string ActivityText(int id) {
  const auto row = ConfigMgr::GetUiActivityUICfg(id);
  return row ? row->notesContent : std::string();
}

}  // namespace

// The activity and its config must not be null, as both are used without a check.
void ActivityTipsUI::ShowData(const Ptr<GeneralActivityActivityInfoItem>& activity) {
  GetNode()->SetActive(true);
  mActivityData = activity;
  const HuoyueduActiveConfig& row = *activity->config;
  nameObj->SetText(row.name);
  // A maximum equal to the level bound counts as no upper limit, so only the minimum is shown; any
  // other maximum gives a range, such as 30 to 50.
  if (row.maxLv == ConfigMgrEx::GetConstant(kLevelBound)) {
    lvObj->SetText(Utility::getContentFromString(ActivityText(kTextFromLevel), row.minLv));
  } else {
    lvObj->SetText(Utility::getContentFromString(ActivityText(kTextLevelRange), row.minLv, row.maxLv));
  }
  numObj->SetText(row.NumPrompt);
  const auto daily = activity->activity();
  // Without a daily activity there are no hours to show, and the label is hidden so that the
  // previous activity's times do not stay.
  timeObj->GetNode()->SetActive(daily != nullptr);
  if (daily) {
    std::string days;
    std::string hours;
    ConfigMgrEx::OpenTime(daily, days, hours);
    timeObj->SetText(days + "  " + hours);
  }
  descObj->SetText(row.content);
  // The total for doing it the full number of times: 5 times at 10 points shows 50. Widening
  // before the multiplication keeps a large product from overflowing int.
  scoreObj->SetText(ToText(static_cast<int64_t>(row.number) * row.eachScore));
  btn_Text->SetText(activity->btnText());
  UIUtility::SetObjState(linkBtn->GetNode(), !activity->isOpen());
  linkBtn->SetClickable(activity->isOpen());
  itemContaier->ShowNewItems(activity->rewardList());
}

// Cases are tried in order: no activity tied to the row, running and unfinished, finished or not
// near its opening, and last the time near the opening. Only that last case can ask the player
// first.
void ActivityTipsUI::linkBtn_OnClick() {
  if (!mActivityData) return;
  const HuoyueduActiveConfig& row = *mActivityData->config;
  if (row.args.empty()) return FollowLink();
  const auto activityId = ParseInt(row.args);
  // Arguments that are no number leave activityId empty, so the row counts as neither finished nor
  // running and nearOpenTime alone decides.
  const bool finished = activityId && GeneralActivityMgr::Inst().isFinish(*activityId);
  if (!finished && activityId && GeneralActivityMgr::Inst().isInTime(*activityId)) return FollowLink();
  if (finished || !mActivityData->nearOpenTime()) return AlertMgr::Inst().ShowMsg(kMsgNoOpening);
  const auto link = ConfigMgr::GetLinkLinkCfg(mActivityData->link());
  // A missing link row or a kind below 2 follows the link without asking.
  if (link && link->functionType >= kWindowLinks) {
    return AlertMgr::Inst().Show(AlertReturnType::CANCEL, AlertReturnType::GOTO, kMsgGoThere,
                                 {this, &ActivityTipsUI::OnGoAnswer}, false);
  }
  FollowLink();
}

void ActivityTipsUI::OnGoAnswer(AlertReturnType answer) {
  if (answer == AlertReturnType::GOTO) FollowLink();
}

// Relies on linkBtn_OnClick having checked mActivityData. The alert's answer arrives later, so the
// link is read from the activity kept at that moment.
void ActivityTipsUI::FollowLink() {
  NpcMultiFunction::OpenLink(mActivityData->link(), {this, &ActivityTipsUI::CloseRetn},
                             mActivityData->config->linkParameter);
}

void ActivityTipsUI::CloseRetn(bool done) {
  // If the link did not go through, the activity window stays open.
  if (!done) return;
  if (NewGuideManager::Instance().IsRun) PlayerAction::Stop_task(true, false);
  UIMgr::Inst().Close(WinID::Activity);
}

void ActivityTipsUI::closeBtn_OnClick() { GetNode()->SetActive(false); }

}  // namespace kelm
