/*
 * Decides whether an event in the game earns an offer to share, and opens the share window for it.
 * Most entry points look up the row for their type, test the event against the row's param and
 * pass the row and its text arguments to ShowUI. ShowUI drops offers that are switched off or
 * unsupported, and OpenWhenFree delays the rest while a guide or a plot has hold of the player.
 * The window later calls Share, and the outcome is handled in OnShareResultHandler, which tells
 * the player and, on success, the server.
 */
#include "login/sharing/ShareMgr.h"

#include "base/Text.h"
#include "config/tables/Achievement.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Mount.h"
#include "config/tables/Share.h"
#include "core/utility/Texts.h"
#include "engine/platform/Preferences.h"
#include "features/bag/BagCommonItem.h"
#include "features/equipment/EquipItem.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "login/sdk/Channel.h"
#include "login/sdk/SDKService.h"
#include "login/sharing/UIShare.h"
#include "net/GameNetWork.h"
#include "protocol/Character.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr int kMsgShared = 100843;
constexpr int kMsgShareFailed = 100844;
constexpr int kMsgShareCancelled = 100845;
constexpr int kJewelryFunction = 6;

// A rule of the form "start,step".
struct Steps {
  // Gives nothing for a missing row, for a param without exactly two parts or for a part that is
  // no number, so a malformed rule means no offer.
  static std::optional<Steps> Of(const Row<ShareShareConfig>& row) {
    const auto parts = Split(row ? row->param : "", ',');
    if (parts.size() != 2 || !ParseInt(parts[0]) || !ParseInt(parts[1])) return std::nullopt;
    return Steps{*ParseInt(parts[0]), *ParseInt(parts[1])};
  }
  // With "10,5" the values 10, 15 and 20 match and 12 does not. A step of 0 leaves start as the
  // single match, and is tested first because the remainder would otherwise divide by zero.
  bool Includes(int64_t value) const {
    return step == 0 ? value == start : value >= start && (value - start) % step == 0;
  }
  // Expects a value at or past start. With start 1000 and step 500, 1700 gives 1700 + 500 - 200 =
  // 2000, and 1500, itself a threshold, gives 2000 too.
  int64_t NextAfter(int64_t value) const { return step == 0 ? start : value + step - (value - start) % step; }

  int64_t start;
  int64_t step;
};

bool IsOnStep(const Row<ShareShareConfig>& row, int64_t value) {
  return Steps::Of(row) && Steps::Of(row)->Includes(value);
}

// A param that is no number counts as a minimum of 0, while a missing row is never reached.
bool Reaches(const Row<ShareShareConfig>& row, int value) { return row && value >= ParseInt(row->param).value_or(0); }

// A guide holds an offer back only while it is both running and forcible; a running plot is enough
// by itself.
bool IsPlayerOccupied() {
  return (NewGuideManager::Instance().IsRun && NewGuideManager::Instance().IsForcible) || PlotTimeLine::IsRun;
}

}  // namespace

bool ShareMgr::IsPlatformSupport() { return !Channel::IsOneOf({14, 25, 80000, 90000000}); }

Row<ShareShareConfig> ShareMgr::GetShareConfig(ShareType type) {
  for (const auto& row : ConfigMgr::Inst().ShareShare.configs()) {
    if (row->type == static_cast<int>(type)) return row;
  }
  return nullptr;
}

void ShareMgr::Share(const std::string& imgLocalPath, SharePlatform) {
  SDKService::Instance().ShareImage(imgLocalPath);
}

void ShareMgr::OnShareResultHandler(ShareResult state) {
  if (state == ShareResult::Failed) AlertMgr::Inst().ShowMsg(kMsgShareFailed);
  if (state == ShareResult::Cancelled) AlertMgr::Inst().ShowMsg(kMsgShareCancelled);
  if (state != ShareResult::Succeeded) return;
  AlertMgr::Inst().ShowMsg(kMsgShared);
  // Only a success is reported to the server; a failure or a cancellation ends with the message to
  // the player.
  GameNetWork::Inst().SendDataToCenterServer(PlayerSharePictureSuccessReq());
}

void ShareMgr::ShareLevel(uint32_t level) {
  const auto row = GetShareConfig(ShareType::Level);
  if (IsOnStep(row, level)) ShowUI(row, {ToText(GameData::Inst().CreatedDays()), ToText(level)});
}

void ShareMgr::ShareFight(int val) {
  const auto row = GetShareConfig(ShareType::Fight);
  const auto steps = Steps::Of(row);
  const std::string key = fmt::format("{}Fight", GameData::Inst().m_playerProperty->id);
  // The preference holds the next fight value that earns an offer, under a key with the role's id,
  // so roles on one device don't share it. With "1000,500" a jump from 900 to 1700 makes one offer
  // and stores 2000, after which 1800 makes none.
  if (!steps || val < steps->start || val < Preferences::GetInt(key)) return;
  Preferences::SetInt(key, static_cast<int>(steps->NextAfter(val)));
  ShowUI(row, {ToText(val)});
}

void ShareMgr::ShareCraftEquip(int id) {
  const auto row = GetShareConfig(ShareType::CraftEquip);
  const auto equipment = ConfigMgr::GetEquipEquipCfg(id);
  if (equipment && Reaches(row, equipment->quality)) ShowUI(row, {equipment->name});
}

void ShareMgr::ShareUnique(int id) {
  const auto equipment = ConfigMgr::GetEquipEquipCfg(id);
  if (equipment && equipment->time == 0) ShowUI(GetShareConfig(ShareType::Unique), {equipment->name});
}

void ShareMgr::ShareRefine(const Ptr<BagItem>& item) {
  const auto row = GetShareConfig(ShareType::Refine);
  const auto equipment = As<EquipItem>(item);
  if (equipment && Reaches(row, equipment->breakNum)) ShowUI(row, {equipment->name(), ToText(equipment->refinelev)});
}

void ShareMgr::ShareJewelry(int id) {
  const auto row = GetShareConfig(ShareType::Jewelry);
  const auto item = ConfigMgr::GetItemItemCfg(id);
  if (item && item->functionType == kJewelryFunction && Reaches(row, item->itemLevel))
    ShowUI(row, {ToText(item->itemLevel)});
}

void ShareMgr::ShareRide(int id) {
  if (const auto ride = ConfigMgr::GetMountMountCfg(id)) ShowUI(GetShareConfig(ShareType::Ride), {ride->mountName});
}

void ShareMgr::ShareFashion(int id) {
  if (const auto fashion = ConfigMgr::GetEquipFashionCfg(id))
    ShowUI(GetShareConfig(ShareType::Fashion), {fashion->name});
}

void ShareMgr::ShareDefeat(int count) {
  const auto row = GetShareConfig(ShareType::Defeat);
  if (IsOnStep(row, count)) ShowUI(row, {ToText(count)});
}

void ShareMgr::ShareAchievement(int id) {
  const auto achievement = ConfigMgr::GetAchievementAchievementCfg(id);
  // Here param is the achievement's id, not a threshold, so the search needs type and id together.
  // GetShareConfig would stop at the first row of the type, whichever achievement that row is for.
  for (const auto& row : ConfigMgr::Inst().ShareShare.configs()) {
    if (achievement && row->type == static_cast<int>(ShareType::Achievement) && ParseInt(row->param) == id) {
      return ShowUI(row, {ToText(achievement->achievementObjectValue)});
    }
  }
}

void ShareMgr::OnNewItemAdd(const Ptr<BagItem>& item) {
  if (const auto equipment = As<EquipItem>(item)) {
    if (equipment->godSuit() && !equipment->limitGod) ShareUnique(item->id());
  } else if (As<BagCommonItem>(item)) {
    ShareJewelry(item->id());
  }
}

// Opens the window directly, so neither the platform check, the row's ifOpen nor the wait in
// OpenWhenFree applies.
void ShareMgr::ShareCraftInfo() { UIMgr::Inst().Open(WinID::Share, New<UIShareParam>(ShareType::CraftInfo, "")); }

void ShareMgr::ShowUI(const Row<ShareShareConfig>& row, const List<std::string>& args) {
  if (!IsPlatformSupport() || !row || row->ifOpen == 0) return;
  const std::string desc = Utility::getContentFromString(row->desc, args);
  StartRoutine(*this, OpenWhenFree(New<UIShareParam>(static_cast<ShareType>(row->type), desc)));
}

Routine ShareMgr::OpenWhenFree(Ptr<UIShareParam> param) {
  constexpr int kTries = 5;
  constexpr float kPause = 2;
  // Looks at once and then after 2, 4, 6 and 8 seconds. If the player is still occupied at the
  // fifth look, the offer is dropped.
  for (int tries = 1; IsPlayerOccupied(); ++tries) {
    if (tries == kTries) co_return;
    co_await WaitSeconds(kPause);
  }
  co_await WaitEndOfFrame();
  UIEffectMgr::Inst().RemoveAllFloat();
  UIMgr::Inst().Open(WinID::Share, param, true);
}

}  // namespace kelm
