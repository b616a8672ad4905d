// The legend equipment's sale with its icon and count-down on the main screen, the month card's row and the prices,
// and the pushes by which the server changes the event tables and reward boxes while the client runs.
#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Box.h"
#include "config/tables/Operate.h"
#include "config/tables/Recharge.h"
#include "core/GlobalSettings.h"
#include "core/time/GameTimer.h"
#include "core/time/TimeUnit.h"
#include "core/utility/Texts.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/GuildData.h"
#include "features/shared/busy/PlayerBusy.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/WelfareData.h"
#include "hud/tracker/PathMove.h"
#include "net/GameNetWork.h"
#include "protocol/Trade.h"
#include "protocol/Welfare.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr int kChannelWithoutLegend = 25;
constexpr int kMonthCard = 2;
constexpr uint64_t kSecondsPerHour = 3600;
constexpr char kLegendIcon[] = "main_xsjz";
constexpr int kMsgLegendName = 101817;
// How often a held-back announcement looks whether the player is free.
constexpr float kAnnounceCheckSeconds = 0.5f;
// How many looks in a row must find her free: two seconds.
constexpr int kFreeChecksBeforeAnnouncing = 4;

uint32_t PlayerLevel() { return GameData::playerProperty()->level(); }

void SetGlow(const Ref<Node>& icon, bool on) {
  if (!icon) return;
  if (const auto glow = icon->GetComponentInChildren<PathMove>(Inactive::Include)) glow->SetActive(on);
}

}  // namespace

// --- The legend sale.

void WelfareData::RequestLegendInfo(bool loginRequest) {
  if (GlobalSettings::platformType == kChannelWithoutLegend) return;
  LegendInfoLoginRequest = loginRequest;
  GameNetWork::Inst().SendDataToCenterServer(ProtoBuf::PlayerTopEquipSellInfoReq());
}

void WelfareData::LevUpCheckLegend() {
  const int level = static_cast<int>(PlayerLevel());
  for (const auto& band : GetCommonOperateData(LegendEquipId)) {
    if (band->downNu == level) return RequestLegendInfo(false);
  }
}

void WelfareData::OnLegendInfo(const ProtoBuf::PlayerTopEquipSellInfoRsp& reply) {
  if (GlobalSettings::platformType == kChannelWithoutLegend || !reply.has_act_info()) return;
  const auto& sale = reply.act_info();
  const uint64_t now = GameData::Inst().CurTime();
  const uint64_t elapsed = sale.start_time() < now ? now - sale.start_time() : 0;
  const int level = static_cast<int>(PlayerLevel());
  Row<OperateJiangliConfig> band;
  const ProtoBuf::WelfareItemInfo* item = nullptr;
  for (const auto& offer : sale.item_info()) {
    const auto row = ConfigMgr::GetOperateJiangliCfg(static_cast<int>(offer.item_id()));
    if (row && row->downNu <= level && level <= row->upNu) {
      band = row;
      item = &offer;
      break;
    }
  }
  if (!item) return;
  if (CurLegendItemInfo && CurLegendItemInfo->item_id() != item->item_id()) RemoveLegendTip();
  CurLegendItemInfo = New<ProtoBuf::WelfareItemInfo>(*item);
  // A length that is not a number of hours cannot be timed, so that sale counts as over.
  const uint64_t duration = ParseUInt64(Trim(band->tiaoJian)).value_or(0) * kSecondsPerHour;
  const uint64_t left = duration > elapsed ? duration - elapsed : 0;
  if (left > 0 && !item->is_finish()) {
    ShowLegendIcon(left, false);
  } else if (!item->is_finish() || item->is_receive_reward()) {
    RemoveLegendOperate();
    LegendInfoLoginRequest = false;
    return;
  } else {
    ShowLegendIcon(left, LegendInfoLoginRequest);
  }
  const int today = GameData::Inst().CurDateTime().DayOfYear();
  if (RefreshLegendView) {
    RefreshLegendView();
  } else if (GetLegendTip() != today && GetLegendShownDay() != today) {
    // The sale announces itself once a day: every entry and every new band would put it over the game again.
    RemoveLegendTip();
    Preferences::SetInt(Format("{0}LegendShown", GameData::playerProperty()->id), today);
    AnnounceLegend();
  }
  LegendInfoLoginRequest = false;
}

void WelfareData::ShowLegendIcon(uint64_t leftTime, bool showLegendIconEfx) {
  if (!LegendIcon) {
    const auto& add = FestivalMgr::Inst().AddFestivalAction;
    LegendIcon = add ? add() : nullptr;
    if (LegendIcon) {
      UIUtility::SetCommonIcon(LegendIcon->GetComponentInChildren<Sprite>(Inactive::Include), kLegendIcon, false);
      if (const auto button = LegendIcon->GetComponentInChildren<Button>(Inactive::Include)) {
        button->clicked -= {this, &WelfareData::ShowLegendView};
        button->clicked += {this, &WelfareData::ShowLegendView};
      }
      // The entry is named like its neighbours, and the time left stands on its medal: a bare time under an
      // hourglass does not say what it counts down to.
      if (const auto name = LegendIcon->GetComponentInChildren<sp2dUILabel>(Inactive::Include)) {
        name->SetText(Utility::getMsgContentFromId(kMsgLegendName));
        name->SetActive(true);
      }
      const Ref<Node> count = LegendIcon->FindInTree("Count");
      LegendTimeLabel = count ? count->GetComponent<sp2dUILabel>() : nullptr;
      if (LegendTimeLabel) LegendTimeLabel->SetActive(false);
      SetGlow(LegendIcon, showLegendIconEfx);
    }
  }
  GameTimer::Inst().FreeTimer(LegendTimeUnit);
  if (leftTime == 0) {
    if (LegendTimeLabel) LegendTimeLabel->SetActive(false);
    return;
  }
  LegendLeftTime = static_cast<uint32_t>(leftTime);
  LegendInitTime = GameData::Inst().CurTime();
  LegendTimeUnit = GameTimer::Inst().CreateTimer({this, &WelfareData::LegendTimeEvent}, 0, 1);
  if (LegendTimeUnit) LegendTimeUnit->Immediate();
}

void WelfareData::LegendTimeEvent() {
  uint32_t left = 0;
  const std::string text = GuildData::Instance().GetLeftTimeHMS(LegendLeftTime, LegendInitTime, left, true);
  if (LegendTimeLabel) {
    LegendTimeLabel->SetText(text);
    LegendTimeLabel->SetActive(left > 0);
  }
  if (left > 0) return;
  GameTimer::Inst().FreeTimer(LegendTimeUnit);
  RemoveLegendOperate();
}

void WelfareData::ShowLegendView() { OpenLegendView(); }

void WelfareData::OpenLegendView() {
  GameTimer::Inst().FreeTimer(LegendAnnounceUnit);
  SetGlow(LegendIcon, false);
  UIMgr::Inst().Open(WinID::LegendEquip);
}

// Coming unasked over the whole screen, the sale must not break into a walk, a fight, a guide's step or a scene. A
// level often comes with a hand-in, in the instant before the tracker walks the hero on to the next task, so the sale
// waits until she has stood free for a moment, with its icon glowing meanwhile.
void WelfareData::AnnounceLegend() {
  GameTimer::Inst().FreeTimer(LegendAnnounceUnit);
  LegendFreeChecks = 0;
  SetGlow(LegendIcon, true);
  LegendAnnounceUnit = GameTimer::Inst().CreateTimer({this, &WelfareData::AnnounceLegendIfFree}, kAnnounceCheckSeconds,
                                                     kAnnounceCheckSeconds);
}

void WelfareData::AnnounceLegendIfFree() {
  if (PlayerBusy::NowOrWalking()) {
    LegendFreeChecks = 0;
    return;
  }
  if (++LegendFreeChecks >= kFreeChecksBeforeAnnouncing) OpenLegendView();
}

void WelfareData::RemoveLegendOperate() {
  GameTimer::Inst().FreeTimer(LegendTimeUnit);
  GameTimer::Inst().FreeTimer(LegendAnnounceUnit);
  if (LegendIcon) {
    if (const auto& remove = FestivalMgr::Inst().DeleteFestivalAction) remove(LegendIcon);
  }
  LegendIcon = nullptr;
  LegendTimeLabel = nullptr;
  UIMgr::Inst().Close(WinID::LegendEquip);
}

std::string WelfareData::GetLegendTipKey() const { return Format("{0}LegendTip", GameData::playerProperty()->id); }
int WelfareData::GetLegendTip() const { return Preferences::GetInt(GetLegendTipKey(), -1); }
void WelfareData::SaveLegendTip() {
  Preferences::SetInt(GetLegendTipKey(), GameData::Inst().CurDateTime().DayOfYear());
}
void WelfareData::RemoveLegendTip() { Preferences::Delete(GetLegendTipKey()); }
int WelfareData::GetLegendShownDay() const {
  return Preferences::GetInt(Format("{0}LegendShown", GameData::playerProperty()->id), -1);
}

// --- The month card and prices.

Row<RechargeRechargeConfig> WelfareData::MonthConfig() const {
  for (const auto& row : ConfigMgr::Inst().RechargeRecharge.configs()) {
    if (row->type == kMonthCard) return row;
  }
  return nullptr;
}

List<int> WelfareData::PurchaseItemIds() const {
  List<int> ids;
  if (!YueKaData) return ids;
  // A package that the tables lack is not offered.
  for (const uint32_t index : YueKaData->indexs()) {
    if (ConfigMgr::GetRechargeRechargeCfg(static_cast<int>(index))) ids.Add(static_cast<int>(index));
  }
  return ids;
}

std::string WelfareData::GetPurchasePrice(int id) const {
  const auto row = ConfigMgr::GetRechargeRechargeCfg(id);
  return ConvertPrice(row ? row->price : 0);
}

std::string WelfareData::ConvertPrice(int price) const { return Format("{0:F2}", static_cast<float>(price) * 0.01f); }

// --- Table changes pushed by the server. An entry that names a row or an item the tables lack is passed over, and
// the rest still apply.

void WelfareData::NotifyUpdateConfig(const ProtoBuf::OperateUpdateNotify& push) {
  for (const auto& page : push.huodong_list()) {
    const auto row = ConfigMgr::GetOperateHuodongCfg(static_cast<int>(page.huoDongId()));
    if (!row) continue;
    row->timeA = page.timeA();
    row->timeB = page.timeB();
    row->miaoSu = page.miaoSu();
  }
  for (const auto& reward : push.jiangli_list()) {
    const auto row = ConfigMgr::GetOperateJiangliCfg(static_cast<int>(reward.tiaoJianId()));
    if (!row) continue;
    row->downNu = static_cast<int>(reward.downNu());
    row->upNu = static_cast<int>(reward.upNu());
    row->tiaoJian = reward.tiaoJian();
    row->jiangLi = static_cast<int>(reward.jiangLi());
  }
}

void WelfareData::OnBoxSonCfgNotifyUpdate(const ProtoBuf::BoxCfgUpdateNotify& push) {
  for (const auto& son : push.son_list()) {
    const auto row = ConfigMgr::GetBoxSonCfg(static_cast<int>(son.son_id()));
    if (!row) continue;
    if (son.has_gold()) {
      row->goldmaxNum = static_cast<int>(son.gold().goldmaxNum());
      row->goldminNum = static_cast<int>(son.gold().goldminNum());
      row->goldrand = static_cast<int>(son.gold().goldrand());
    }
    if (son.has_jewel()) {
      row->jewelmaxNum = static_cast<int>(son.jewel().jewelmaxNum());
      row->jewelminNum = static_cast<int>(son.jewel().jewelminNum());
      row->jewelrand = static_cast<int>(son.jewel().jewelrand());
    }
    if (son.has_b_jewel()) {
      row->bindjewelmaxNum = static_cast<int>(son.b_jewel().bindjewelmaxNum());
      row->bindjewelminNum = static_cast<int>(son.b_jewel().bindjewelminNum());
      row->bindjewelrand = static_cast<int>(son.b_jewel().bindjewelrand());
    }
    for (const auto& item : son.son_list()) {
      if (item.index() >= static_cast<uint32_t>(row->item.Count())) continue;
      auto& entry = row->item[static_cast<int>(item.index())];
      entry.id = item.id();
      entry.isbind = item.isbind();
      entry.maxNum = item.maxNum();
      entry.minNum = item.minNum();
      entry.rand = item.rand();
    }
  }
}

}  // namespace kelm
