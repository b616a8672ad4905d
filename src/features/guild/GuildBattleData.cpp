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
  DialogItemTextDict.Set(T::reward, "领取奖励");
  DialogItemTextDict.Set(T::appellation, "兑换称谓");
  DialogItemTextDict.Set(T::rank, "积分榜");
  DialogItemTextDict.Set(T::confirm, "确认领取");
  DialogItemTextDict.Set(T::back, "返回");
  DialogItemTextDict.Set(T::appellation1, "<遗失城·小兵>");
  DialogItemTextDict.Set(T::appellation2, "<遗失城·游侠>");
  DialogItemTextDict.Set(T::appellation3, "<遗失城·禁卫>");
  DialogItemTextDict.Set(T::appellation4, "<遗失城·王者>");
  DialogItemTextDict.Set(T::appellation5, "<遗失城·战神>");
}

GuildBattleData& GuildBattleData::Instance() { return Inst(); }

bool GuildBattleData::GuildBattleDialogShowFlag() {
  const auto data = ActivityMgr::Inst().GetActivityData(static_cast<int>(GuildActivity::LostCityActivityId));
  if (!data || !data->info) return false;
  return data->info->state() == 0 && data->info->leftTime() > kDialogLeftSeconds;
}

}  // namespace kelm
