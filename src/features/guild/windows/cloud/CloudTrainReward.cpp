/*
 * Fills the box list and decides whether the fetch button can be used. InitComponent puts the
 * guild's current box in the static CurrentKey before binding the list, since the rows compare
 * themselves with it, and turns the button on only if MayFetch agrees. ReFresh just turns the
 * button off, without asking MayFetch again.
 */
#include "features/guild/windows/cloud/CloudTrainReward.h"

#include "config/ConfigMgr.h"
#include "config/tables/Guild.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/activities/ActivityMgr.h"
#include "features/guild/GuildActivity.h"
#include "features/guild/GuildData.h"
#include "features/guild/windows/cloud/UICloudTrain.h"
#include "protocol/Activities.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(CloudTrainReward, SBasePanel, FIELDS(LI, BGet), HANDLERS(GetRewardEvent));

namespace {

// Clickability and the gray look change together, because GetRewardEvent asks the button itself
// whether a fetch is allowed.
void SetGetButton(const Ref<Button>& button, bool on) {
  button->SetClickable(on);
  UIUtility::SetSpriteGray(button->GetNode()->GetComponent<Sprite>(), !on);
}

// Whether the member may fetch the box of the guild's score now.
bool MayFetch() {
  if (GuildData::Inst().CloudFetch != 0) return false;
  const GuildActivity& activity = GuildActivity::Inst();
  const auto data = ActivityMgr::Inst().GetActivityData(UICloudTrain::activityId);
  const bool running = data && data->info && data->info->state() == 1;
  if (running) {
    // While it runs, only a guild that has filled the top box lets its members fetch.
    const auto top = ConfigMgr::GetGuildDungeonboxCfg(CloudTrainReward::kTopBox);
    const uint64_t score = activity.GuildScoreData ? activity.GuildScoreData->self_union_score() : 0;
    // A missing top box or a maximum of 0 gives 0 here, and no score is below that, so the check
    // passes. With a maximum of 5000, a score of 4999 is refused and 5000 passes.
    const uint64_t full = top && top->max_score > 0 ? static_cast<uint64_t>(top->max_score) : 0;
    if (score < full) return false;
  }
  return activity.PersonScoreData && activity.PersonScoreData->self_score() != 0;
}

}  // namespace

void CloudTrainReward::InitComponent() {
  disableGet();
  List<int> keys = ConfigMgr::Inst().GuildDungeonbox.configs().Keys();
  keys.Sort([](int a, int b) { return a < b; });
  const auto current = GuildActivity::Inst().FindBoxConfig();
  CurrentKey = current ? current->dungeonboxId : 0;
  // The keys are sorted first so that this index matches the shown order. A current box that is
  // not among them falls back to row 0.
  const int selected = std::max(keys.FindIndex([](int key) { return key == CurrentKey; }), 0);
  LI->selIndex = selected;
  LI->clickSelIndex = selected;
  LI->BindData(keys);
  LI->Show();
  if (MayFetch()) enableGet();
}

void CloudTrainReward::ReFresh() { disableGet(); }

void CloudTrainReward::disableGet() { SetGetButton(BGet, false); }

void CloudTrainReward::enableGet() { SetGetButton(BGet, true); }

void CloudTrainReward::GetRewardEvent() {
  if (BGet->IsClickable()) GuildActivity::Inst().UnionFetchScoreRewardReq();
}

}  // namespace kelm
