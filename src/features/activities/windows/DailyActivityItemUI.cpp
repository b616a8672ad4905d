/*
 * Turns one activity record into the look of a list row. BindData keeps the record, writes the
 * texts and picture, then hands over to ShowTitle, ShowRewards and ShowState, which switch marks
 * on and off. Cells can be bound again to other records, so these steps set a mark off as well as
 * on. A click goes up to the enclosing DailyActivityUI, whose tips panel shows the kept record.
 */
#include "features/activities/windows/DailyActivityItemUI.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Huoyuedu.h"
#include "config/tables/Msg.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/activities/GeneralActivityMgr.h"
#include "features/activities/windows/ActivityTipsUI.h"
#include "features/activities/windows/DailyActivityUI.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(DailyActivityItemUI, BaseItem,
          FIELDS(picIcon, activityName, times, activityValue, newObj, normalObj, overObj, timingObj, dailyObj,
                 finishedObj, doingObj, openLevelObj, openTimeObj, spriteObj, rewardObjs),
          OPTIONAL(title1Obj, title2Obj, titleObj), HANDLERS(OnClickRow));

namespace {

constexpr int kMsgNoPoints = 100024;
constexpr int kTextFromLevel = 5;
constexpr int kDailyCycle = 1;
constexpr int kWeeklyCycle = 2;

}  // namespace

void DailyActivityItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  mActivityData = As<GeneralActivityActivityInfoItem>(data);
  // Data of another type leaves mActivityData null and the row's look as it was; OnClickRow then
  // does nothing.
  if (!mActivityData) return;
  const HuoyueduActiveConfig& row = *mActivityData->config;
  GetNode()->SetName(Format("item_{0}", row.id));
  activityName->SetText(row.name);

  const int64_t progress = mActivityData->progress();
  // Progress is counted in single steps, SingleNumber of them to a completion. With number 3,
  // SingleNumber 5 and eachScore 10, progress 12 makes 2 whole completions: the points read 20/30
  // and the times 12/15. Progress 20 is capped to 30/30 and 15/15. The widening cast comes before
  // the multiplication, so the product is not cut to int.
  const int64_t most = static_cast<int64_t>(row.number) * row.SingleNumber;
  if (row.eachScore != 0) {
    // A SingleNumber of 0 would divide by zero, so it counts as nothing done.
    const int64_t done = row.SingleNumber > 0 ? std::min<int64_t>(progress / row.SingleNumber, row.number) : 0;
    activityValue->SetText(Format("{0}/{1}", done * row.eachScore, static_cast<int64_t>(row.number) * row.eachScore));
  } else {
    const auto message = ConfigMgr::GetMsgMsgCfg(kMsgNoPoints);
    activityValue->SetText(message ? message->content : std::string());
  }
  times->SetText(Format("{0}/{1}", std::min(progress, most), most));
  picIcon->set_iconPath(GeneralActivityMgr::Inst().activityIcon + row.activePic);
  newObj->SetActive(mActivityData->isOpenAndInTime() && !mActivityData->isFinished());
  ShowTitle(row);
  ShowRewards(row);
  ShowState();
}

// A row names its own title, or else marks whether it comes back each day or each week.
void DailyActivityItemUI::ShowTitle(const HuoyueduActiveConfig& row) {
  // title1Obj stands for the whole set: a layout without it gets none of the three titles, even if
  // it has the others.
  if (!title1Obj) return;
  const bool named = !row.NumberTitle.empty();
  title1Obj->SetActive(!named && row.cycle == kDailyCycle);
  if (title2Obj) title2Obj->SetActive(!named && row.cycle == kWeeklyCycle);
  if (!titleObj) return;
  titleObj->GetNode()->SetActive(named);
  if (named) titleObj->SetText(row.NumberTitle);
}

void DailyActivityItemUI::ShowRewards(const HuoyueduActiveConfig& row) {
  for (int i = 0; i < rewardObjs.Count(); ++i) {
    const Ref<Sprite>& icon = rewardObjs[i];
    // The count is tested before the entry is read, as a row may have fewer rewards than the
    // layout has icons. Icons left over are hidden, so none stays from an earlier binding.
    const bool shown = i < row.reward.Count() && !row.reward[i].Pic.empty();
    icon->GetNode()->SetActive(shown);
    if (!shown) continue;
    UIUtility::SetCommonIcon(icon, row.reward[i].Pic);
    if (const auto name = icon->GetNode()->GetComponentInChildren<sp2dUILabel>()) name->SetText(row.reward[i].Name);
  }
}

// Picks one of three looks: below the opening level, timed event, or deed. The first two return
// early, and each branch also switches off the groups of the other looks.
void DailyActivityItemUI::ShowState() {
  const HuoyueduActiveConfig& row = *mActivityData->config;
  if (!mActivityData->isOpen()) {
    timingObj->SetActive(false);
    dailyObj->SetActive(false);
    openLevelObj->GetNode()->SetActive(true);
    const auto text = ConfigMgr::GetUiActivityUICfg(kTextFromLevel);
    openLevelObj->SetText(Utility::getContentFromString(text ? text->notesContent : std::string(), row.minLv));
    return;
  }
  openLevelObj->GetNode()->SetActive(false);
  if (row.type == GeneralActivityActivityInfoItem::kTimed) {
    timingObj->SetActive(true);
    dailyObj->SetActive(false);
    const auto activityId = ParseInt(row.args);
    // An event counts as done if the manager says so for the id held in args, or if the record
    // itself does. Args that do not parse as a number leave only the second test.
    const bool done =
        (activityId && GeneralActivityMgr::Inst().isFinish(*activityId)) || mActivityData->isFinishedActivity();
    const auto next = mActivityData->nearOpenTime();
    const bool running = !done && mActivityData->isInTime();
    // Exactly one of the three marks is lit. Running wins; otherwise an event not done with a
    // start still ahead shows that time, and one that is done or has no further start shows as
    // finished.
    doingObj->SetActive(running);
    openTimeObj->GetNode()->SetActive(!running && !done && next);
    finishedObj->SetActive(!running && (done || !next));
    if (!running && !done && next) openTimeObj->SetText(next->ToString("HH:mm"));
    return;
  }
  timingObj->SetActive(false);
  dailyObj->SetActive(true);
  const bool finished = mActivityData->isFinished();
  normalObj->SetActive(!finished);
  overObj->SetActive(finished);
  spriteObj->GetNode()->SetActive(!finished && !row.Corner.empty());
  if (!finished && !row.Corner.empty()) UIUtility::SetCommonIcon(spriteObj, row.Corner);
}

void DailyActivityItemUI::OnClickRow() {
  if (!mActivityData) return;
  if (const auto panel = GetNode()->GetComponentInParent<DailyActivityUI>()) panel->tipsUI->ShowData(mActivityData);
}

}  // namespace kelm
