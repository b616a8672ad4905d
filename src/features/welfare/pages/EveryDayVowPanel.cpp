/*
 * Draws the vow state held in WelfareData and sends the vow and harvest requests. Initialize ties
 * the buttons and reads the price, and InitComponent redraws the whole page, both when it is built
 * and on each EveryDayVowNotify. Between two states the page counts the vows it has sent, so that
 * Vow can tell a free one from one that needs the player's consent to pay.
 */
#include "features/welfare/pages/EveryDayVowPanel.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/lookups/ConfigMgrEx.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagItem.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/pages/PageParts.h"
#include "protocol/Records.h"
#include "protocol/World.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"

namespace kelm {

COMPONENT(EveryDayVowItem, Component, FIELDS(BItem, Unknow));
// The optional parts may be absent from a layout, so each use of them is behind a null test.
COMPONENT(EveryDayVowPanel, SBasePanel, FIELDS(Items, hasVow, LCost, ImgDiamond, BVow, BGet),
          OPTIONAL(LFreeCount, LDes, cout));

namespace {

constexpr int kVowCost = 130100277;    // diamonds for a vow that is not free
constexpr int kMsgPayForVow = 101012;  // "vow again for {0} {1}?"
constexpr int kCells = 3;

}  // namespace

// No item means that the reward is still hidden. The slot is then left unbound and only switched
// off, so an earlier item may remain in it unseen.
void EveryDayVowItem::Init(int index, const Ptr<BagItem>& item) {
  mIndex = index;
  if (!item) return IsUnknow();
  BItem->BindData(item);
  IsKnow();
}

void EveryDayVowItem::IsKnow() {
  BItem->GetNode()->SetActive(true);
  Unknow->SetActive(false);
}

void EveryDayVowItem::IsUnknow() {
  BItem->GetNode()->SetActive(false);
  Unknow->SetActive(true);
}

void EveryDayVowPanel::Initialize() {
  BGet->clicked -= {this, &EveryDayVowPanel::Get};
  BGet->clicked += {this, &EveryDayVowPanel::Get};
  BVow->clicked -= {this, &EveryDayVowPanel::Vow};
  BVow->clicked += {this, &EveryDayVowPanel::Vow};
  vowCost = ConfigMgrEx::GetConstant(kVowCost);
  LCost->SetText(ToText(vowCost));
}

void EveryDayVowPanel::OnShown() {
  // InitComponent draws from stored data, so a new state is seen only through this listener.
  WhileShown::Of(this).Listen(enumGameEvent::EveryDayVowNotify, {this, &EveryDayVowPanel::EveryDayVowNotify});
}

void EveryDayVowPanel::InitComponent() {
  const WelfareData& welfare = WelfareData::Instance();
  const Ptr<ProtoBuf::WishData> wish = welfare.EveryDayVowData;
  if (LDes) LDes->SetText(WelfarePages::Description(welfare.EveryDayVowId));
  // Until a state has come, only the description is set and the rest keeps its look.
  if (!wish) return;
  // The state drawn here is taken to include the vows sent so far, so the count starts again.
  vowsOnTheWay = 0;
  hasVow->SetText(ToText(wish->wishedTime()));
  if (cout) {
    const bool free = wish->leaveTime() >= 1;
    // The parent is switched, not the label alone, so whatever else stands under it goes with the
    // number.
    cout->GetNode()->Parent()->SetActive(free);
    if (free) cout->SetText(ToText(wish->leaveTime()));
  }
  const bool harvest = wish->status() == ProtoBuf::WishStatus::HARVEST;
  BGet->GetNode()->SetActive(harvest);
  BVow->GetNode()->SetActive(!harvest);

  // In any other status the pointer stays null and every cell shows the hidden face.
  const List<ProtoBuf::ItemProtoInfo>* shown = nullptr;
  if (wish->status() == ProtoBuf::WishStatus::WISHED) shown = &wish->wishItems();
  if (harvest) shown = &wish->havest();
  for (int i = 0; i < kCells && i < Items.Count(); ++i) {
    // A short list is allowed: with two items, cells 0 and 1 show them and cell 2 shows the hidden
    // face.
    Items[i]->Init(i, shown && shown->HasIndex(i) ? WelfarePages::ShownItem((*shown)[i]) : nullptr);
  }
  wish->leaveTime() >= 1 ? IsFree() : NoFree();
}

void EveryDayVowPanel::IsFree() {
  if (LFreeCount) LFreeCount->GetNode()->SetActive(true);
  LCost->GetNode()->SetActive(false);
  ImgDiamond->SetActive(false);
}

void EveryDayVowPanel::NoFree() {
  if (LFreeCount) LFreeCount->GetNode()->SetActive(false);
  LCost->GetNode()->SetActive(true);
  ImgDiamond->SetActive(true);
}

// A vow past the free ones spends diamonds, so it is asked for, as the other diamond spends of these pages are. The
// free vows left are those the page shows less the vows already sent and not yet answered: a second tap that comes
// before the first one's answer may be the paid vow too.
void EveryDayVowPanel::Vow() {
  const Ptr<ProtoBuf::WishData> wish = WelfareData::Instance().EveryDayVowData;
  // With one free vow left, the first tap finds 1 > 0, sends and raises the count to 1; a second
  // tap before the answer finds 1 > 1 false and asks. Without a state the request goes out
  // unasked.
  if (!wish || wish->leaveTime() > vowsOnTheWay) {
    ++vowsOnTheWay;
    return WelfareData::Instance().EveryDayVowReq();
  }
  const Ref<EveryDayVowPanel> self = this;
  AlertMgr::Inst().Show(
      AlertType::CANCELPAY, kMsgPayForVow,
      [self](AlertReturnType answer) {
        if (answer != AlertReturnType::PAY) return;
        // Only the count needs the panel; the request is sent without it.
        if (self) ++self->vowsOnTheWay;
        WelfareData::Instance().EveryDayVowReq();
      },
      vowCost, UIUtility::GetMoneyTypeIconInRichText(RichTextSpecialIcon::Diamond));
}

void EveryDayVowPanel::Get() { WelfareData::Instance().EveryDayVowRewardReq(); }

void EveryDayVowPanel::EveryDayVowNotify(const Any&) { InitComponent(); }

}  // namespace kelm
