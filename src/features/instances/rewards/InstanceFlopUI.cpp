/*
 * Runs the card stage of an instance's rewards and lights a row of stars. SetData shows the cards
 * face up and starts a wait; ShowBack1 then turns them, hides the container and plays the turning
 * effect, and ShowBack2 brings the container back and calls FlopEndRetn. A background click cuts
 * this short by going straight to ShowBack2. The stars are independent of the cards and run on
 * their own repeating timer.
 */
#include "features/instances/rewards/InstanceFlopUI.h"

#include "base/Format.h"
#include "config/lookups/ConfigMgrEx.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/instances/InstanceMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kGoldPrice = 130100004;  // constants: the prices on a card
constexpr int kDiamondPrice = 130100005;
constexpr int kDearDiamondPrice = 130100006;
constexpr float kStarEffectSeconds = 1;

}  // namespace

COMPONENT(InstanceFlopUI, Component, FIELDS(itemContainer, effectObj), HANDLERS(bgBtn_OnClick));
COMPONENT(InstanceFlopItemUI, BaseItem, FIELDS(itemObj, frontObj, backObj, goldObj, dimaondObj, freeObj),
          HANDLERS(bgBtn_OnClick));
COMPONENT(InstanceStarUI, Component, FIELDS(normalObjs));

void InstanceFlopUI::OnCreated() { itemContainer->m_selIndexRes += {this, &InstanceFlopUI::ItemSelRes}; }

void InstanceFlopUI::OnShown() {
  // Lets a background click skip the turn; ShowBack2 sets the flag again, so clicks after the end
  // do nothing.
  isClicked = false;
  WhileShown::Of(this).Listen(enumGameEvent::Instance, {this, &InstanceFlopUI::InstanceRes});
}

void InstanceFlopUI::InstanceRes(const Any&) {}

void InstanceFlopUI::SetData(const List<Ptr<BagItem>>& items) {
  mlist = items;
  itemContainer->ShowNewItems(mlist);
  isShowBack = false;
  flopindex = 0;
  uiEffect = nullptr;
  GameTimer::Inst().AddCallBack({this, &InstanceFlopUI::ShowBack1}, kFaceSeconds);
}

void InstanceFlopUI::ShowBack1() {
  GameTimer::Inst().DelCallBack({this, &InstanceFlopUI::ShowBack1});
  ShowBack();
  itemContainer->GetNode()->SetActive(false);
  uiEffect = UIEffectMgr::Inst().CreateEffect(UIEffectDefine::InstanceCardTurn, effectObj, kTurnSeconds);
  // The wait equals the effect's own duration, so the cards come back as the effect ends.
  GameTimer::Inst().AddCallBack({this, &InstanceFlopUI::ShowBack2}, kTurnSeconds);
}

void InstanceFlopUI::ShowBack2() {
  // After ShowBack1 the cards are already turned. A click during the face-up wait gets here
  // without it, and they are turned now.
  if (!isShowBack) ShowBack();
  uiEffect = nullptr;
  // On a click in mid-turn this callback is still pending; without its removal the end would be
  // reported a second time.
  GameTimer::Inst().DelCallBack({this, &InstanceFlopUI::ShowBack2});
  itemContainer->GetNode()->SetActive(true);
  if (FlopEndRetn) FlopEndRetn();
  isClicked = true;
}

void InstanceFlopUI::bgBtn_OnClick() {
  if (isClicked) return;
  GameTimer::Inst().DelCallBack({this, &InstanceFlopUI::ShowBack1});
  if (uiEffect) UIEffectMgr::Inst().RemoveEffect(uiEffect, false);
  ShowBack2();
}

void InstanceFlopUI::ShowBack() {
  isShowBack = true;
  for (int i = 0; i < mlist.Count(); ++i) {
    if (const auto card = itemContainer->CellAt<InstanceFlopItemUI>(i)) card->ShowBack();
  }
}

void InstanceFlopUI::ItemSelRes(int index, const Any&) { mSelIndex = index; }

void InstanceFlopItemUI::OnCreated() { backObj->SetActive(false); }

void InstanceFlopItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  if (const auto item = As<BagItem>(data)) ShowFront(item);
}

void InstanceFlopItemUI::ShowFront(const Ptr<BagItem>& item) {
  backObj->SetActive(false);
  frontObj->SetActive(true);
  itemObj->BindData(item);
}

void InstanceFlopItemUI::ShowBack() {
  backObj->SetActive(true);
  frontObj->SetActive(false);
  // Must follow the activation of backObj, because ShowFlopIndex returns at once while the back is
  // inactive.
  ShowFlopIndex(0);
}

// Picks the price on the back: 0 shows the free mark, 1 the gold price, 2 the first diamond
// constant, and 3 or more the second one.
void InstanceFlopItemUI::ShowFlopIndex(int index) {
  if (!backObj->IsActiveSelf()) return;
  freeObj->SetActive(index == 0);
  goldObj->GetNode()->SetActive(index == 1);
  dimaondObj->GetNode()->SetActive(index >= 2);
  if (index == 1) goldObj->BindData(CurrencyType::Gold, ConfigMgrEx::GetConstant(kGoldPrice), false);
  if (index >= 2) dimaondObj->SetText(ToText(ConfigMgrEx::GetConstant(index == 2 ? kDiamondPrice : kDearDiamondPrice)));
}

void InstanceFlopItemUI::bgBtn_OnClick() {
  // The index is announced before the request goes out, so a listener such as ItemSelRes has
  // already stored the card. A card without a container still sends the request.
  if (m_Container) m_Container->m_selIndexRes(m_Index, Any());
  InstanceMgr::Inst().RequestInstanceFlop();
}

void InstanceStarUI::SetStarsCount(int count) {
  EffectIndex = 0;
  // A row lights no more stars than it has.
  MaxCount = std::clamp(count, 0, normalObjs.Count());
  // Frees the timer of an earlier call first, so that two timers don't advance the same counters.
  GameTimer::Inst().FreeTimer(timer);
  timer = GameTimer::Inst().CreateTimer({this, &InstanceStarUI::ShowEffect}, 0, kStep);
  curIndex = 0;
  ShowTempCount();
}

// Lights the stars below curIndex and then raises it. The call from SetStarsCount therefore
// darkens the whole row, and each later call lights one star more.
void InstanceStarUI::ShowTempCount() {
  for (int i = 0; i < normalObjs.Count(); ++i) normalObjs[i]->SetActive(i < curIndex);
  ++curIndex;
}

// With MaxCount 2, the first tick lights star 0, the second star 1, and the third frees the timer.
// With MaxCount 0 the first tick frees it and the row stays dark.
void InstanceStarUI::ShowEffect() {
  if (EffectIndex < MaxCount) {
    UIEffectMgr::Inst().CreateEffect(UIEffectDefine::InstanceStarLight, normalObjs[EffectIndex], kStarEffectSeconds);
    ShowTempCount();
  } else {
    GameTimer::Inst().FreeTimer(timer);
  }
  ++EffectIndex;
}

// Hiding the row in mid-run ends the ticks, so no further star effects are created on it.
void InstanceStarUI::OnHidden() { GameTimer::Inst().FreeTimer(timer); }

}  // namespace kelm
