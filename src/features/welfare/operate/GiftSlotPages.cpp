/*
 * Fills three events pages from the answers held in WelfareData. Each panel writes its texts, then
 * calls Init on its slots, and a slot finds its entry by position, hides without one, and
 * otherwise sets labels and button from the entry's finished and received flags. A click sends a
 * charge or a take request with the ids kept by that Init, and the look changes only at the next
 * Init. Since Init runs repeatedly on the same slots, it removes old handlers before it adds one.
 */
#include "features/welfare/operate/GiftSlotPages.h"

#include "base/Checked.h"
#include "base/DateTime.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Box.h"
#include "config/tables/Operate.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/operate/OperatePages.h"
#include "login/payment/ChargeMgr.h"
#include "protocol/Welfare.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"

namespace kelm {

COMPONENT(EveryDayRechargeItem, Component, FIELDS(LCount, BItem, BGet, LGet, LGot));
COMPONENT(EveryDayRechargePanel, SBasePanel,
          FIELDS(LTime, LDes, LDownTime, LResetTip, LDayRecharge, LNum, BPurchase, Items));
COMPONENT(SuperValueItem, Component, FIELDS(LNum, BItem, BGet, LName, LBuy, LGet, LGot));
COMPONENT(SuperValuePanel, SBasePanel,
          FIELDS(LTime, LDes, LFreeName, BFreeGet, LFreeGet, LFreeGot, Items, PMEffect, Point));
COMPONENT(LimitGiftItem, Component, FIELDS(BItem, LName, BGet, LBuy, LGet, LGot));
COMPONENT(LimitGiftPanel, SBasePanel, FIELDS(LTime, LDes, Items));

namespace {

// The button's picture before and after payment; a gift already taken keeps the second one.
constexpr char kSpriteBeforeEarned[] = "common_ann_d";
constexpr char kSpriteEarned[] = "common_ann_d_1";

WelfareData& Welfare() { return WelfareData::Instance(); }

// The entry at a slot's place in an answer's list; a shorter list leaves the slot empty.
template <class Reply>
const ProtoBuf::WelfareItemInfo* EntryAt(const Ptr<Reply>& reply, int index) {
  // A negative index is expected here: the weekly page computes one while it has no week.
  if (!reply || !reply->has_act_info() || index < 0) return nullptr;
  const auto& entries = reply->act_info().item_info();
  return index < entries.Count() ? &entries[index] : nullptr;
}

// The page id for take requests, read at the click from the answer then held; 0 if a part of it is
// missing.
template <class Reply>
uint32_t ActIdOf(const Ptr<Reply>& reply) {
  if (!reply || !reply->has_act_info() || !reply->act_info().has_act_info()) return 0;
  return reply->act_info().act_info().act_id();
}

// The week of the super-value gifts, from 1; each week has four entries, the last of them free.
int WeekOf(const Ptr<ProtoBuf::PlayerGetSuperValueGiftInfoRep>& reply) {
  // Without an answer the week is 0, which makes the places computed from it negative, so EntryAt
  // finds nothing.
  return reply && reply->has_act_info() ? static_cast<int>(reply->act_info().week()) : 0;
}

void ClearPoint(int page) {
  // The flag is cleared first, so that the refresh already finds it down.
  Welfare().OperatePointDict.Set(page, false);
  Welfare().ReFreshNotify(NotifyType::Operate);
}

void ShowReward(const Ref<BaseItemUi>& slot, const Row<OperateJiangliConfig>& reward) {
  // Without a reward row the slot keeps what it showed before.
  if (reward) Welfare().BuildBaseItem(reward->jiangLi, slot);
}

}  // namespace

// --- The day's top-ups.

void EveryDayRechargePanel::Initialize() {
  // The templates must be kept before InitComponent writes filled texts over these labels.
  OperatePages::KeepText(LDownTimeStr, LDownTime);
  OperatePages::KeepText(LTimeStr, LTime);
  OperatePages::KeepText(LDesStr, LDes);
  OperatePages::KeepText(LDayRechargeStr, LDayRecharge);
}

void EveryDayRechargePanel::InitComponent() {
  WelfareData& welfare = Welfare();
  OperatePages::ShowTimeAndDescription(welfare.EveryDayRechargeId, LTime, LTimeStr, LDes, LDesStr);
  const auto page = ConfigMgr::GetOperateHuodongCfg(welfare.EveryDayRechargeId);
  const auto& data = welfare.EveryDayRechargeData;
  LDayRecharge->SetText(
      OperatePages::Fill(LDayRechargeStr, data && data->has_act_info() ? data->act_info().today_recharge_count() : 0));

  const List<int> ids = Utility::SplitToInts(page ? page->tiaoJian : std::string());
  // The amount shown is the downNu of the first reward in the page's list, or 0 if the page or its
  // list is missing.
  const auto first = ids.IsEmpty() ? nullptr : ConfigMgr::GetOperateJiangliCfg(ids.First());
  const std::string amount = welfare.ConvertPrice(first ? first->downNu : 0);
  LNum->SetText(amount);
  // The two pictures beside the amount move apart as it grows.
  const float width = 11.0f * static_cast<float>(amount.size());
  // Three characters give a width of 33, so the pictures go to 22 and 226. Both start from fixed
  // places, so repeated bindings do not add up.
  if (const auto left = FindChild("content/img")) left->SetLocalX(55 - width);
  if (const auto right = FindChild("content/img (1)")) right->SetLocalX(193 + width);

  BPurchase->clicked -= {this, &EveryDayRechargePanel::PurchaseEvent};
  BPurchase->clicked += {this, &EveryDayRechargePanel::PurchaseEvent};
  // Written once at binding, then renewed by the repeat below.
  CountDownTime();
  for (int i = 0; i < Items.Count(); ++i) Items[i]->Init(i);
  WhileShown::Of(this).Repeat(0, 1, {this, &EveryDayRechargePanel::CountDownTime});
}

// Until the server's next midnight.
void EveryDayRechargePanel::CountDownTime() {
  // At 21:30:00 the next midnight is 2 hours 30 minutes away, so 9000 seconds are shown as a
  // clock. The game's clock is used, not the device's.
  const DateTime now = GameData::Inst().CurDateTime();
  const TimeSpan left = now.Date().AddDays(1) - now;
  LDownTime->SetText(OperatePages::Fill(LDownTimeStr, UIUtility::Clock(TruncateToInt(left.TotalSeconds()), true)));
}

void EveryDayRechargePanel::PurchaseEvent() { Welfare().OpenPurchase(); }

void EveryDayRechargeItem::Init(int index) {
  mIndex = index;
  const auto* entry = EntryAt(Welfare().EveryDayRechargeData, index);
  GetNode()->SetActive(entry != nullptr);
  if (!entry) return;
  ConditionId = static_cast<int>(entry->item_id());
  const auto reward = ConfigMgr::GetOperateJiangliCfg(ConditionId);
  ShowReward(BItem, reward);
  // In a reward row this column is shown as text, while in the page's row it holds the list of
  // reward ids.
  LCount->SetText(reward ? reward->tiaoJian : std::string());

  BGet->clicked -= {this, &EveryDayRechargeItem::GetEvent};
  LGet->SetActive(false);
  LGot->SetActive(false);
  // Three states come out of two flags: not earned shows the take label on a dead button, ready
  // shows it on a live one, and taken shows the other label on a dead one.
  const bool taken = entry->is_finish() && entry->is_receive_reward();
  const bool ready = entry->is_finish() && !entry->is_receive_reward();
  (taken ? LGot : LGet)->SetActive(true);
  OperatePages::SetLabelColours(taken ? LGot : LGet, ready);
  UIUtility::SetPressable(BGet, ready);
  if (ready) BGet->clicked += {this, &EveryDayRechargeItem::GetEvent};
}

void EveryDayRechargeItem::GetEvent() {
  Welfare().GetOperateWelfareGiftReq(ActIdOf(Welfare().EveryDayRechargeData), ConditionId);
}

// --- The week's gifts.

void SuperValuePanel::Initialize() {
  OperatePages::KeepText(LTimeStr, LTime);
  OperatePages::KeepText(LDesStr, LDes);
  OperatePages::KeepText(LFreeNameStr, LFreeName);
}

void SuperValuePanel::InitComponent() {
  WelfareData& welfare = Welfare();
  OperatePages::ShowTimeAndDescription(welfare.SuperValueId, LTime, LTimeStr, LDes, LDesStr);
  const auto page = ConfigMgr::GetOperateHuodongCfg(welfare.SuperValueId);
  // Week 1 gives place 3 and week 2 place 7, the last of each four. Without an answer it is -1,
  // which both lookups below reject.
  const int freeIndex = 4 * WeekOf(welfare.SuperValueData) - 1;

  // The free gift's name is that of the first item of its reward's box.
  const List<int> ids = Utility::SplitToInts(page ? page->tiaoJian : std::string());
  // The name comes from the config's list and the state from the server's, both at the same place,
  // so the two lists must keep the same order.
  std::string freeName;
  if (freeIndex >= 0 && freeIndex < ids.Count()) {
    if (const auto reward = ConfigMgr::GetOperateJiangliCfg(ids[freeIndex])) {
      // The whole text of the entry's id names the item.
      const auto player = GameData::playerProperty();
      // The box depends on profession, sex and level, so the same gift can carry another name for
      // another player.
      const auto box = ConfigMgrEx::GetBoxSonEx(reward->jiangLi, player->prof(), player->sex(), player->level());
      if (box && !box->item.IsEmpty()) {
        if (const auto id = ParseInt(box->item[0].id)) freeName = OperatePages::ItemName(*id);
      }
    }
  }
  LFreeName->SetText(OperatePages::Fill(LFreeNameStr, freeName));

  // Everything about the free gift is switched off first, and the branches below turn on only what
  // applies.
  BFreeGet->clicked -= {this, &SuperValuePanel::FreeGetEvent};
  BFreeGet->SetClickable(false);
  LFreeGet->SetActive(false);
  LFreeGot->SetActive(false);
  PMEffect->SetActive(false);
  Point->SetActive(false);
  for (int i = 0; i < Items.Count(); ++i) Items[i]->Init(i);

  const auto* free = EntryAt(welfare.SuperValueData, freeIndex);
  ConditionId = free ? static_cast<int>(free->item_id()) : 0;
  // Only the received flag counts, as there is nothing to pay for. A missing entry also greys the
  // button, but without the taken label.
  if (!free || free->is_receive_reward()) {
    LFreeGot->SetActive(free != nullptr);
    OperatePages::SetButtonGray(BFreeGet, true);
  } else {
    UIUtility::SetPressable(BFreeGet, true);
    BFreeGet->clicked += {this, &SuperValuePanel::FreeGetEvent};
    LFreeGet->SetActive(true);
    PMEffect->SetActive(true);
  }
  // Seeing the page is enough to put its badge out, even with the free gift still waiting.
  ClearPoint(welfare.SuperValueId);
}

void SuperValuePanel::FreeGetEvent() {
  Welfare().GetOperateWelfareGiftReq(ActIdOf(Welfare().SuperValueData), ConditionId);
  ClearPoint(Welfare().SuperValueId);
}

void SuperValueItem::Init(int index) {
  if (const auto image = FindChild("LImg")) image->SetLocalX(30);
  // The slot's place within its week: slot 2 is entry 2 in week 1 and entry 6 in week 2 (2 + 8 -
  // 4). In week 0 slot 0 gives -4, which hides it.
  mIndex = index + 4 * WeekOf(Welfare().SuperValueData) - 4;
  const auto* entry = EntryAt(Welfare().SuperValueData, mIndex);
  GetNode()->SetActive(entry != nullptr);
  if (!entry) return;
  ConditionId = static_cast<int>(entry->item_id());
  const auto reward = ConfigMgr::GetOperateJiangliCfg(ConditionId);
  mPurchaseId = reward ? reward->rechargeId : 0;
  ShowReward(BItem, reward);
  // Name and count come from the first item of the box; without a row or an item the label is
  // emptied, so no old name remains.
  const auto item = reward ? OperatePages::FirstItemOfBox(reward->jiangLi) : std::nullopt;
  LName->SetText(item ? Format("{0}x{1}", OperatePages::ItemName(item->id), item->count) : std::string());
  LNum->SetText(Welfare().GetPurchasePrice(mPurchaseId));

  // The button is dead and all three labels hidden until one of the states below is chosen.
  BGet->SetClickable(false);
  BGet->clicked -= {this, &SuperValueItem::GetEvent};
  BGet->clicked -= {this, &SuperValueItem::BuyEvent};
  LBuy->SetActive(false);
  LGet->SetActive(false);
  LGot->SetActive(false);
  OperatePages::SetLabelColours(LGet, true);
  OperatePages::SetLabelColours(LGot, false);
  // Taken is tested before paid for, because a taken gift is finished too and would otherwise
  // offer itself again.
  if (entry->is_finish() && entry->is_receive_reward()) {
    OperatePages::SetButtonSprite(BGet, kSpriteEarned);
    LGot->SetActive(true);
    UIUtility::SetPressable(BGet, false);
  } else if (entry->is_finish()) {
    OperatePages::SetButtonSprite(BGet, kSpriteEarned);
    LGet->SetActive(true);
    UIUtility::SetPressable(BGet, true);
    BGet->clicked += {this, &SuperValueItem::GetEvent};
  } else {
    OperatePages::SetButtonSprite(BGet, kSpriteBeforeEarned);
    LBuy->SetActive(true);
    UIUtility::SetPressable(BGet, true);
    BGet->clicked += {this, &SuperValueItem::BuyEvent};
  }
}

void SuperValueItem::BuyEvent() { ChargeMgr::Inst().ReqCharge(mPurchaseId); }

void SuperValueItem::GetEvent() {
  Welfare().GetOperateWelfareGiftReq(ActIdOf(Welfare().SuperValueData), ConditionId);
  // The badge goes out with the request and does not wait for the reply.
  ClearPoint(Welfare().SuperValueId);
}

// --- The level band's gifts.

void LimitGiftPanel::Initialize() {
  OperatePages::KeepText(LTimeStr, LTime);
  OperatePages::KeepText(LDesStr, LDes);
}

void LimitGiftPanel::InitComponent() {
  WelfareData& welfare = Welfare();
  OperatePages::ShowTimeAndDescription(welfare.LimitGiftId, LTime, LTimeStr, LDes, LDesStr);
  // Slots follow the answer's order from 0; those past its end hide themselves.
  for (int i = 0; i < Items.Count(); ++i) Items[i]->Init(i);
  ClearPoint(welfare.LimitGiftId);
}

void LimitGiftItem::Init(int index) {
  // A slot has no Initialize of its own here, so it keeps the template itself, before the price
  // goes into the label below.
  OperatePages::KeepText(LBuyStr, LBuy);
  mIndex = index;
  const auto* entry = EntryAt(Welfare().LimitGiftData, index);
  GetNode()->SetActive(entry != nullptr);
  if (!entry) return;
  ConditionId = static_cast<int>(entry->item_id());
  const auto reward = ConfigMgr::GetOperateJiangliCfg(ConditionId);
  mPurchaseId = reward ? reward->rechargeId : 0;
  ShowReward(BItem, reward);
  LName->SetText(reward ? reward->tiaoJian : std::string());
  LBuy->SetText(OperatePages::Fill(LBuyStr, Welfare().GetPurchasePrice(mPurchaseId)));
  const int64_t level = GameData::playerProperty()->level();
  // Both ends belong to the band: with 30 to 39, levels 30 and 39 may buy and 40 may not. Without
  // a row nobody may.
  const bool inBand = reward && reward->downNu <= level && level <= reward->upNu;

  BGet->SetClickable(false);
  BGet->clicked -= {this, &LimitGiftItem::GetEvent};
  BGet->clicked -= {this, &LimitGiftItem::BuyEvent};
  LBuy->SetActive(false);
  LGet->SetActive(false);
  LGot->SetActive(false);
  OperatePages::SetLabelColours(LGet, true);
  OperatePages::SetLabelColours(LGot, false);
  // The band is not asked about here: a gift already paid for can be taken even after the player
  // has grown out of its levels.
  if (entry->is_finish() && !entry->is_receive_reward()) {
    OperatePages::SetButtonSprite(BGet, kSpriteEarned);
    LGet->SetActive(true);
    UIUtility::SetPressable(BGet, true);
    BGet->clicked += {this, &LimitGiftItem::GetEvent};
  } else if (entry->is_finish()) {
    OperatePages::SetButtonSprite(BGet, kSpriteEarned);
    LGot->SetActive(true);
    UIUtility::SetPressable(BGet, false);
  } else {
    OperatePages::SetButtonSprite(BGet, kSpriteBeforeEarned);
    LBuy->SetActive(true);
    // Outside the band the gift stays visible, but with a grey caption and without a handler on
    // the button.
    LBuy->SetColor(inBand ? WelfareData::OrangeColor : WelfareData::GrayColor);
    UIUtility::SetPressable(BGet, inBand);
    if (inBand) BGet->clicked += {this, &LimitGiftItem::BuyEvent};
  }
}

void LimitGiftItem::BuyEvent() { ChargeMgr::Inst().ReqCharge(mPurchaseId); }

// Both ids are needed: the page's from the answer held now, and the gift's from the last Init.
void LimitGiftItem::GetEvent() {
  Welfare().GetOperateWelfareGiftReq(ActIdOf(Welfare().LimitGiftData), ConditionId);
  ClearPoint(Welfare().LimitGiftId);
}

}  // namespace kelm
