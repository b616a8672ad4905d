/*
 * Fills the table of dialogue texts when the singleton is built, and decides from the current
 * activity data whether the dialogue is offered.
 */
#include "features/guild/GuildBattleData.h"

#include "features/activities/ActivityMgr.h"
#include "features/guild/GuildActivity.h"
#include "protocol/Activities.h"

namespace kelm {

namespace {
// The NPC's dialogue is offered while more than this much is left of the closed battle's day.
constexpr uint32_t kDialogLeftSeconds = 10799;
}  // namespace

GuildBattleData::GuildBattleData() {
  using T = EDialogItemType;
  DialogItemTextDict.Set(T::reward, "Claim the rewards");
  DialogItemTextDict.Set(T::appellation, "Take a title");
  DialogItemTextDict.Set(T::rank, "Points table");
  DialogItemTextDict.Set(T::confirm, "Claim");
  DialogItemTextDict.Set(T::back, "Back");
  DialogItemTextDict.Set(T::appellation1, "<Lost City Private>");
  DialogItemTextDict.Set(T::appellation2, "<Lost City Ranger>");
  DialogItemTextDict.Set(T::appellation3, "<Lost City Guard>");
  DialogItemTextDict.Set(T::appellation4, "<Lost City King>");
  DialogItemTextDict.Set(T::appellation5, "<Lost City War Lord>");
}

GuildBattleData& GuildBattleData::Instance() { return Inst(); }

// Both conditions must hold: the activity's state is 0, and more than 10799 seconds are left. With
// 10800 left, exactly three hours, the dialogue is offered; with 10799 it is not. An activity that
// is not known, or has no info yet, gives false.
bool GuildBattleData::GuildBattleDialogShowFlag() {
  const auto data = ActivityMgr::Inst().GetActivityData(static_cast<int>(GuildActivity::LostCityActivityId));
  if (!data || !data->info) return false;
  return data->info->state() == 0 && data->info->leftTime() > kDialogLeftSeconds;
}

}  // namespace kelm
