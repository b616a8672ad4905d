/*
 * Lists the sale periods and, inside each period, its goods with price, discount, stock and the
 * player's own count. Data runs from the manager's festival info through the page's list to
 * FestivalRushBuyItem, which hands each goods on to a FestivalRBCItem together with the period's
 * id and whether it is running. A press sends both ids through the manager's shared fields. Stock
 * updates redraw the page as change notices do, so binding has to cope with rows that were filled
 * before.
 */
#include "features/welfare/festival/FestivalRushBuy.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Festival.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/operate/OperatePages.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(FestivalRushBuy, FestivalPage, FIELDS(Li));
COMPONENT(FestivalRushBuyItem, BaseItem, FIELDS(LTitleTime0, LTitleTime1, LTitleTime2, ContentItems));
COMPONENT(FestivalRBCItem, Component, FIELDS(LDiamondNum, LDiamondOff, LLeftNum, LHave, BBuy, BItem));

namespace {

// The values that a period's status is compared with; a status outside these three shows no title
// and sells nothing.
constexpr uint32_t kRunning = 1;
constexpr uint32_t kPast = 2;
constexpr uint32_t kComing = 3;
constexpr int kFullPercent = 100;

}  // namespace

void FestivalRushBuy::InitComponent() {
  const auto& info = FestivalMgr::Inst().CurFestivalInfo;
  const bool present = info && info->has_festival() && info->festival().has_festival_snatch();
  const List<ProtoBuf::FestivalSnatchProto> periods =
      present ? info->festival().festival_snatch().snatch_list() : List<ProtoBuf::FestivalSnatchProto>();
  // The first match in list order wins: statuses past, running, coming give index 1. When all are
  // past the result is -1, and the index from an earlier build stays.
  const int found =
      periods.FindIndex([](const auto& period) { return period.status() == kRunning || period.status() == kComing; });
  if (found >= 0) mDefaultIndex = found;
  Li->selIndex = mDefaultIndex;
  Li->BindData(periods);
  Li->Show();
}

void FestivalRushBuyItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  // The patterns are the labels' own texts, so they are kept before show writes the filled text
  // over them.
  OperatePages::KeepText(title0, LTitleTime0);
  OperatePages::KeepText(title1, LTitleTime1);
  OperatePages::KeepText(title2, LTitleTime2);
  const auto period = As<ProtoBuf::FestivalSnatchProto>(data);
  if (!period) return;
  GetNode()->SetName(Format("period{0}", period->operate_id()));
  const auto row = ConfigMgr::GetFestivalMuban_promotionCfg(static_cast<int>(period->operate_id()));
  const std::string span = row ? WelfareData::PeriodText(row->promotionTimeA, row->promotionTimeB) : std::string();
  // A row bound again may have changed its status; hiding all three first keeps the old title from
  // standing beside the new one.
  for (const Ref<sp2dUILabel>& title : {LTitleTime0, LTitleTime1, LTitleTime2}) title->SetActive(false);
  const auto show = [&span](const Ref<sp2dUILabel>& label, const std::string& pattern) {
    label->SetText(OperatePages::Fill(pattern, span));
    label->SetActive(true);
  };
  switch (period->status()) {
    case kPast:
      show(LTitleTime0, title0);
      break;
    case kRunning:
      show(LTitleTime1, title1);
      break;
    case kComing:
      show(LTitleTime2, title2);
      break;
    default:
      break;
  }
  const bool current = period->status() == kRunning;
  const auto& goods = period->good_list();
  // Bounded by both lists, so goods beyond the row's slots are not shown.
  for (int i = 0; i < goods.Count() && i < ContentItems.Count(); ++i) {
    ContentItems[i]->Init(goods[i], period->operate_id(), current);
  }
}

void FestivalRBCItem::Init(const ProtoBuf::FestivalSnatchProto::Snatch& info, uint32_t operateId, bool isCurrent) {
  OperatePages::KeepText(mDiamondOffStr, LDiamondOff);
  OperatePages::KeepText(mLeftNumStr, LLeftNum);
  OperatePages::KeepText(mHaveStr, LHave);
  mOperateId = operateId;
  mGoodsId = info.goods_id();
  GetNode()->SetName(Format("goods{0}", mGoodsId));
  const auto row = ConfigMgr::GetFestivalGoodsCfg(static_cast<int>(mGoodsId));
  FestivalMgr& festivals = FestivalMgr::Inst();
  int price = 0;
  // Here the reduced price written to the last argument is wanted, and the returned value is
  // dropped. Without a row the price is 0 and off is 100.
  festivals.GetPriceOff(row ? row->price : 0, row ? row->off : kFullPercent, price);
  LDiamondNum->SetText(ToText(price));
  // off is the share of the price still paid: 80 is shown as 20%, and a missing row as 0%.
  LDiamondOff->SetText(
      OperatePages::Fill(mDiamondOffStr, Format("{0}%", kFullPercent - (row ? row->off : kFullPercent))));
  LLeftNum->SetText(OperatePages::Fill(mLeftNumStr, info.tol_num()));
  const int limit = row ? row->PersonNum : 0;
  LHave->SetText(OperatePages::Fill(mHaveStr, info.buy_num(), limit));
  festivals.BuildBaseItemByItemId(row ? row->prizeId : 0, 1, BItem);
  BBuy->clicked -= {this, &FestivalRBCItem::GetEvent};
  // Three things must hold: the period is running, the player is below the personal limit and the
  // shared stock is not empty. A missing row makes the limit 0, which keeps the button off.
  if (isCurrent && static_cast<int64_t>(info.buy_num()) < limit && info.tol_num() != 0) {
    festivals.BtnCanGet(BBuy, FestivalPage::LabelOf(BBuy), false);
    BBuy->clicked += {this, &FestivalRBCItem::GetEvent};
  } else {
    festivals.BtnCannotGet(BBuy, FestivalPage::LabelOf(BBuy), false);
  }
}

void FestivalRBCItem::GetEvent() {
  FestivalMgr& festivals = FestivalMgr::Inst();
  // Unlike the ranking's purchase, this one needs two ids, since a period sells several goods;
  // both must be set before the call, which takes no arguments.
  festivals.FestivalOperateId = mOperateId;
  festivals.FestivalGoodsId = mGoodsId;
  festivals.GetFestivalReward();
}

}  // namespace kelm
