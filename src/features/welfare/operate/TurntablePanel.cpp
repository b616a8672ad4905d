/*
 * Runs a prize wheel from the paid request to the result dialog. Spin asks for payment and sends
 * the request; the answer comes back through two delegates that OnShown places in WelfareData.
 * InitPlay must come before Play, since it sets the mode and the count of finished spins that the
 * later steps use. Play takes one slot from TurntableQueue, Update moves the pointer and blinks
 * it, and FlashOver hands out the item, then starts the next spin or opens the dialog. Leaving the
 * page, or switching the animation off, takes a shorter way through the same AddToBag and
 * ShowResult.
 */
#include "features/welfare/operate/TurntablePanel.h"

#include <algorithm>
#include <utility>

#include "base/Checked.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Box.h"
#include "config/tables/Operate.h"
#include "core/Log.h"
#include "core/utility/Texts.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/trade/TradeRules.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/operate/OperatePages.h"
#include "hud/GainTipsMgr.h"
#include "protocol/Bag.h"
#include "protocol/Welfare.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {

COMPONENT(TurntableItem, Component, FIELDS(BItem, HL, LName));
COMPONENT(TurntableDialog, SBasePanel,
          FIELDS(BConfirm, BSingle, BMultiple, Items, BaseItem, LGold, LName, LSingleNum, LMultipleNum));
COMPONENT(TurntablePanel, SBasePanel,
          FIELDS(LDes, LTimeDes, Items, Block, BSingle, BMultiple, Dialog, LCurrentHave, LSingleNum, LMultipleNum,
                 BtnPanel, ItemPanel, RewardItems, LNextNum, BExtItem, BExtGet, LExtGet, Point, NoAniBtn, NoAniLabel,
                 NoAniHook));

namespace {

constexpr int kSingleSpinDiamonds = 130100168;
constexpr int kFiveSpinDiamonds = 130100169;
constexpr int kSingleSpinBonusBox = 130100170;
constexpr int kFiveSpinBonusBox = 130100171;
constexpr int kTickSound = 580140322;
constexpr uint32_t kSpinsForExtra = 5;
// A single spin's item goes to this result position. The page writes it there and the dialog reads
// it from there, so both must use the same index.
constexpr int kMiddleResult = 2;
constexpr int kFewestSteps = 5;
// Counts changes of the highlight, not full blinks. The first change turns it off, so an even
// number ends with the slot lit.
constexpr int kBlinks = 6;
constexpr int kSpinsOfFive = 5;
constexpr float kDialogDelay = 1;
constexpr int kMsgPayForOne = 101170;
constexpr int kMsgPayForFive = 101171;

WelfareData& Welfare() { return WelfareData::Instance(); }

std::string NameOf(const Ptr<BagItem>& item) { return item ? item->name() : std::string(); }

Ptr<BagItem> ItemOf(const Ref<BaseItemUi>& slot) { return slot ? slot->mItem : nullptr; }

}  // namespace

// --- A slot of the wheel.

void TurntableItem::Init(const Ptr<BagItem>& item) {
  // Kept because ShowResult later asks the slot for its item, to bind it to a result position.
  mItem = item;
  BItem->BindData(item);
  LName->SetText(NameOf(item));
}

void TurntableItem::HighLight() { HL->SetActive(true); }
void TurntableItem::Normal() { HL->SetActive(false); }

// --- The result dialog.

void TurntableDialog::InitComponent() {
  // Each handler is removed before it is added, so running this again leaves one subscription and
  // one call per click.
  BSingle->clicked -= {this, &TurntableDialog::SingleEvent};
  BSingle->clicked += {this, &TurntableDialog::SingleEvent};
  BMultiple->clicked -= {this, &TurntableDialog::MultipleEvent};
  BMultiple->clicked += {this, &TurntableDialog::MultipleEvent};
  BConfirm->clicked -= {this, &TurntableDialog::Close};
  BConfirm->clicked += {this, &TurntableDialog::Close};
}

void TurntableDialog::InitData(int mode, const List<Ref<BaseItemUi>>& rewards) {
  LSingleNum->SetText(ToText(ConfigMgrEx::GetConstant(kSingleSpinDiamonds)));
  LMultipleNum->SetText(ToText(ConfigMgrEx::GetConstant(kFiveSpinDiamonds)));
  const bool five = mode == static_cast<int>(TurntablePanel::TurntableMode::Multiple);
  for (int i = 0; i < Items.Count(); ++i) {
    // Five spins fill the positions from the left, as many as there are rewards; a single spin
    // uses position 2 alone. The items are read out of the page's result slots, so ShowResult must
    // have bound them before this runs.
    const bool used = five ? i < rewards.Count() : i == kMiddleResult && i < rewards.Count();
    const Ptr<BagItem> item = used ? ItemOf(rewards[i]) : nullptr;
    Items[i]->BindData(item);
    Items[i]->GetNode()->SetActive(used);
    if (i < LName.Count()) {
      LName[i]->SetText(NameOf(item));
      LName[i]->SetActive(used);
    }
  }
  BSingle->SetActive(!five);
  BMultiple->SetActive(five);
  const int box = ConfigMgrEx::GetConstant(five ? kFiveSpinBonusBox : kSingleSpinBonusBox);
  Welfare().BuildBaseItem(box, BaseItem);
  const auto player = GameData::playerProperty();
  // The contents of the bonus box depend on the player's profession, sex and level. Where no entry
  // is found, the coins count as 0.
  const auto content = ConfigMgrEx::GetBoxSonEx(box, player->prof(), player->sex(), player->level());
  // A negative amount is raised to 0 before the cast, which would otherwise make it an enormous
  // unsigned number.
  const UIUtility::Coin coin =
      UIUtility::CoinTransform(content ? static_cast<uint64_t>(std::max(content->goldmaxNum, 0)) : 0);
  const uint64_t parts[] = {coin.Gold, coin.Silver, coin.Copper};
  for (int i = 0; i < LGold.Count() && i < 3; ++i) {
    LGold[i]->SetText(ToText(parts[i]));
    // A denomination of zero is hidden, so an amount of silver alone shows no gold or copper.
    LGold[i]->SetActive(parts[i] > 0);
  }
}

void TurntableDialog::SingleEvent() {
  // The dialog goes before the action runs, because the action opens the page's payment question.
  // Declining that question does not bring the dialog back.
  Hide();
  if (SingleAction) SingleAction();
}

void TurntableDialog::MultipleEvent() {
  Hide();
  if (MultipleAction) MultipleAction();
}

void TurntableDialog::Close() { Hide(); }

// --- The wheel.

void TurntablePanel::Initialize() {
  OperatePages::KeepText(LCurrentHaveStr, LCurrentHave);
  OperatePages::KeepText(LTimeDesStr, LTimeDes);
}

void TurntablePanel::InitComponent() {
  WelfareData& welfare = Welfare();
  mSingleNum = ConfigMgrEx::GetConstant(kSingleSpinDiamonds);
  mMultipleNum = ConfigMgrEx::GetConstant(kFiveSpinDiamonds);
  LSingleNum->SetText(ToText(mSingleNum));
  LMultipleNum->SetText(ToText(mMultipleNum));
  LCurrentHave->SetText(OperatePages::Fill(LCurrentHaveStr, OperatePages::Diamonds()));
  LTimeDes->SetText(OperatePages::Fill(LTimeDesStr, welfare.GetOperateTimeDes(welfare.TurntableId)));

  const auto page = ConfigMgr::GetOperateHuodongCfg(welfare.TurntableId);
  if (page) LDes->SetText(page->miaoSu);
  // The first number in the event's condition text picks the reward row. That row gives the
  // wheel's box, the extra reward's box and the condition id that ExtGetEvent sends; without it
  // the id is 0.
  const List<int> ids = Utility::SplitToInts(page ? page->tiaoJian : std::string());
  const auto reward = ids.IsEmpty() ? nullptr : ConfigMgr::GetOperateJiangliCfg(ids.First());
  ConditionId = reward ? reward->tiaoJianId : 0;

  // The wheel's slots are the box's first fourteen entries; a box with fewer leaves the rest empty.
  const auto player = GameData::playerProperty();
  const auto box =
      reward ? ConfigMgrEx::GetBoxSonEx(reward->jiangLi, player->prof(), player->sex(), player->level()) : nullptr;
  for (int i = 0; i < Items.Count(); ++i) {
    Ptr<BagItem> item;
    if (box && i < box->item.Count()) {
      // An entry's id and count fields are lists in text form, and the wheel uses the first number
      // of each, or 0 for an empty list.
      const List<int> itemIds = Utility::SplitToInts(box->item[i].id);
      const List<int> counts = Utility::SplitToInts(box->item[i].minNum);
      ProtoBuf::ItemProtoInfo info;
      info.set_item_id(static_cast<uint32_t>(itemIds.IsEmpty() ? 0 : itemIds.First()));
      info.set_item_num(static_cast<uint32_t>(counts.IsEmpty() ? 0 : counts.First()));
      item = BagMgr::Inst().NewBagItemFromId(static_cast<int>(info.item_id()), 0, ItemBindType::OutBind);
      item->InitNetData(info);
    }
    Items[i]->Init(item);
  }
  // The wheel's size comes from the slots in the scene, not from the box. It is the modulus for
  // the pointer and the limit for slots named by the server.
  Num = Items.Count();
  InitItemState();
  ShowBtnPanel();
  // OnHidden can run this method again, so the handlers are removed before they are added.
  BSingle->clicked -= {this, &TurntablePanel::SingleEvent};
  BSingle->clicked += {this, &TurntablePanel::SingleEvent};
  BMultiple->clicked -= {this, &TurntablePanel::MultipleEvent};
  BMultiple->clicked += {this, &TurntablePanel::MultipleEvent};
  if (reward) welfare.BuildBaseItem(reward->extBoxId, BExtItem);
  InitExtInfo();
  NoAniHook->SetActive(noAni);
  NoAniBtn->clicked -= {this, &TurntablePanel::NoAniEvent};
  NoAniBtn->clicked += {this, &TurntablePanel::NoAniEvent};
}

void TurntablePanel::OnShown() {
  WelfareData& welfare = Welfare();
  welfare.TurntablePlayInit = {this, &TurntablePanel::InitPlay};
  welfare.TurntablePlay = {this, &TurntablePanel::Play};
  Dialog->SingleAction = {this, &TurntablePanel::SingleEvent};
  Dialog->MultipleAction = {this, &TurntablePanel::MultipleEvent};
  WhileShown::Of(this).Listen(enumGameEvent::ReConnect, {this, &TurntablePanel::ReconnectedEvent});
}

// Leaving the page in the middle of a spin gives what is left of it at once.
void TurntablePanel::OnHidden() {
  // Read before InitItemState clears both flags, as the last line of this method needs the answer
  // too.
  const bool finishing = InAnimation || InFlash;
  if (finishing) {
    // Taken from the answer itself, because Play has already removed the running spin's slot from
    // the queue.
    const List<uint32_t> slots = SpinSlots();
    if (CurrentMode == TurntableMode::Single) {
      if (!slots.IsEmpty()) {
        CurrentIndex = static_cast<int>(slots.First());
        AddToBag(0);
        ShowResult(kMiddleResult, slots.First(), false);
      }
    } else {
      // MultipleIndex is the number of spins already handed out. Leaving during the third spin
      // finds it at 2, so spins 2, 3 and 4 are given here and the first two are not given twice.
      for (int k = MultipleIndex; k < kSpinsOfFive && k < slots.Count(); ++k) {
        CurrentIndex = static_cast<int>(slots[k]);
        AddToBag(k);
        ShowResult(k, slots[k], true);
      }
    }
  }
  // After five spins the dialog waits out a delay with both flags already down. Without this call
  // it could open over a page that has been left.
  CancelCall({this, &TurntablePanel::ShowDialog});
  InitItemState();
  WelfareData& welfare = Welfare();
  for (auto* slot : {&welfare.TurntablePlayInit, &welfare.TurntablePlay, &welfare.FreshTurntable}) {
    // A delegate is cleared when it still points here; one that another page has set meanwhile is
    // left alone.
    if (slot->BelongsTo(this)) *slot = nullptr;
  }
  if (Dialog) {
    Dialog->SingleAction = nullptr;
    Dialog->MultipleAction = nullptr;
    Dialog->Hide();
  }
  // A spin cut short may have left the result panel up, so the page is rebuilt to show its buttons
  // again.
  if (finishing) InitComponent();
}

// Returns the pointer to slot 0 and drops a running spin. AgentEndIndex is left as it is, because
// Play sets it before Update uses it again.
void TurntablePanel::InitItemState() {
  Block->SetActive(false);
  CurrentIndex = 0;
  AgentIndex = 0;
  Agent = 0;
  InAnimation = false;
  InFlash = false;
  for (const auto& item : Items) item->Normal();
}

void TurntablePanel::ShowBtnPanel() {
  BtnPanel->SetActive(true);
  ItemPanel->SetActive(false);
  // The result slots are hidden but stay bound, which lets ShowDialog call this first and still
  // pass their items to the dialog.
  for (const auto& slot : RewardItems) slot->GetNode()->SetActive(false);
}

void TurntablePanel::ShowItemPanel() {
  BtnPanel->SetActive(false);
  ItemPanel->SetActive(true);
}

void TurntablePanel::InitExtInfo() {
  WelfareData& welfare = Welfare();
  // ExtGetEvent sets this delegate to wait for the claim's answer, and it is dropped here as soon
  // as the display is refreshed.
  welfare.FreshTurntable = nullptr;
  BExtGet->clicked -= {this, &TurntablePanel::ExtGetEvent};
  Point->SetActive(false);
  const auto& info = welfare.TurntableInfoData;
  const bool ready = info && info->is_can_receive();
  UIUtility::SetPressable(BExtGet, ready);
  OperatePages::SetLabelColours(LExtGet, ready);
  if (ready) BExtGet->clicked += {this, &TurntablePanel::ExtGetEvent};
  // More spins than the extra reward needs leave none to go, not a count that wraps round.
  const uint32_t bought = info ? info->buy_count() : 0;
  // With 3 spins bought this shows 2; with 5 or more it shows 0.
  LNextNum->SetText(ToText(bought < kSpinsForExtra ? kSpinsForExtra - bought : 0));
}

void TurntablePanel::ExtGetEvent() {
  WelfareData& welfare = Welfare();
  // Set before the request goes out, so that the answer finds the refresh in place.
  welfare.FreshTurntable = {this, &TurntablePanel::InitExtInfo};
  const auto& info = welfare.TurntableInfoData;
  const uint32_t act = info && info->has_act_info() ? info->act_info().act_id() : 0;
  welfare.GetOperateWelfareGiftReq(act, ConditionId);
}

void TurntablePanel::ItemNormal(int slot) {
  if (slot >= 0 && slot < Items.Count()) Items[slot]->Normal();
}

void TurntablePanel::ItemHighLight(int slot) {
  if (slot >= 0 && slot < Items.Count()) Items[slot]->HighLight();
}

void TurntablePanel::SingleEvent() { Spin(false); }
void TurntablePanel::MultipleEvent() { Spin(true); }

// Diamonds are spent on a yes, as the mall asks before it takes them.
void TurntablePanel::Spin(bool five) {
  // A negative price in the constants is treated as 0.
  const int price = std::max(five ? mMultipleNum : mSingleNum, 0);
  if (!TradeRules::Holds(CurrencyType::Diamond, price)) {
    return AlertMgr::Inst().ShowMoneyNoEnough(RichTextSpecialIcon::Diamond);
  }
  // The answer comes later, when the page may be gone, so the callback holds a reference and tests
  // it before use.
  const Ref<TurntablePanel> self = this;
  AlertMgr::Inst().Show(
      AlertType::CANCELPAY, five ? kMsgPayForFive : kMsgPayForOne,
      [self, five](AlertReturnType answer) {
        if (answer != AlertReturnType::PAY || !self) return;
        // Raised before the request and kept up during the spin. It comes down in InitPlay on a
        // failed answer, in Play when there is nothing to show, in ShowDialog at the end, on
        // reconnecting, or on leaving the page.
        self->Block->SetActive(true);
        Welfare().OperateTurntableReq(five);
      },
      price, UIUtility::GetMoneyTypeIconInRichText(RichTextSpecialIcon::Diamond));
}

void TurntablePanel::NoAniEvent() {
  noAni = !noAni;
  NoAniHook->SetActive(noAni);
}

void TurntablePanel::InitPlay() {
  InitExtInfo();
  const auto& data = Welfare().TurntableData;
  if (!data || data->retCode() != 0) {
    Block->SetActive(false);
    return;
  }
  LCurrentHave->SetText(OperatePages::Fill(LCurrentHaveStr, OperatePages::Diamonds()));
  // The answer decides the mode, not the button that was pressed. An answer without positions
  // counts as multiple, and Play then goes back to the buttons on finding the queue empty.
  if (data->grid_pos().Count() == 1) {
    CurrentMode = TurntableMode::Single;
  } else {
    CurrentMode = TurntableMode::Multiple;
    MultipleIndex = 0;
    ShowItemPanel();
  }
}

List<uint32_t> TurntablePanel::SpinSlots() const {
  List<uint32_t> slots;
  if (const auto& data = Welfare().TurntableData) {
    for (const uint32_t slot : data->grid_pos()) {
      // The slot is unsigned and Num signed; std::cmp_less compares their true values without
      // converting either.
      if (std::cmp_less(slot, Num)) slots.Add(slot);
    }
  }
  return slots;
}

// Starts the next spin in the queue. It is called for the server's answer and again by FlashOver
// for each further spin of five.
void TurntablePanel::Play() {
  // A slot that is not on the wheel is no spin to show: the page goes back to its buttons.
  List<uint32_t>& queue = Welfare().TurntableQueue;
  const bool offTheWheel = std::ranges::any_of(queue, [this](uint32_t slot) { return !std::cmp_less(slot, Num); });
  if (queue.IsEmpty() || offTheWheel) {
    if (offTheWheel) Log::Warning("a spin names a slot that the wheel of {0} lacks", Num);
    queue.Clear();
    Block->SetActive(false);
    ShowBtnPanel();
    return;
  }
  if (noAni) return TurntableResult();
  // Works out the goal from CurrentIndex, so it has to run before the pointer moves.
  BuildAgentEndIndex();
  Block->SetActive(true);
  ItemHighLight(CurrentIndex);
  InAnimation = true;
  InFlash = false;
  AgentIndex = CurrentIndex;
  // The distance starts at the present slot, so a later spin goes on from where the last one
  // stopped: slot 4 with a step of 10 starts at 40.
  Agent = static_cast<float>(CurrentIndex) * Step;
}

void TurntablePanel::BuildAgentEndIndex() {
  List<uint32_t>& queue = Welfare().TurntableQueue;
  if (queue.IsEmpty()) return;
  const int slot = static_cast<int>(queue.First());
  // The slot leaves the queue when its spin starts, so an empty queue in FlashOver means that no
  // spin is left.
  queue.RemoveAt(0);
  AgentEndIndex = EndIndexOf(CurrentIndex, slot, Num);
}

int TurntablePanel::EndIndexOf(int current, int slot, int slots) {
  // On 14 slots, from slot 0 to slot 9 the goal is 9, while slot 3 is too near and becomes 17.
  // From slot 10 to slot 2 the difference is -8, which gives 16. With both slots on the wheel the
  // goal lies ahead of the pointer, so it does not run backwards.
  return slot - current < kFewestSteps ? slot + slots : slot;
}

void TurntablePanel::Update() {
  if (InAnimation) {
    Agent += Clock::DeltaTime() * Speed;
    // At speed 200 and step 10 the pointer passes 20 slots a second. The cap stops a long frame
    // from overshooting the goal, which the equality test below relies on to end the run.
    AgentIndex = std::min(FloorToInt(Agent / Step), AgentEndIndex);
    ItemNormal(CurrentIndex);
    // Brings a goal beyond one lap back onto the wheel: 17 on 14 slots is slot 3.
    CurrentIndex = Num > 0 ? AgentIndex % Num : 0;
    ItemHighLight(CurrentIndex);
    AudioMgr::Inst().PlayAudioUI(kTickSound);
    if (AgentIndex == AgentEndIndex) PlayOver();
  }
  if (InFlash) {
    FlashTime += Clock::DeltaTime();
    // The highlight changes once more than 0.1 seconds have gathered, so six changes take a little
    // over 0.6 seconds.
    if (FlashTime > FlashRate) {
      if (FlashFlag) {
        ItemNormal(CurrentIndex);
      } else {
        ItemHighLight(CurrentIndex);
      }
      FlashFlag = !FlashFlag;
      FlashTime = 0;
      if (++FlashCount == kBlinks) FlashOver();
    }
  }
}

void TurntablePanel::PlayOver() {
  InAnimation = false;
  ItemHighLight(CurrentIndex);
  FlashTime = 0;
  FlashCount = 0;
  // True means that the slot is lit now, so the first change turns it off.
  FlashFlag = true;
  InFlash = true;
}

void TurntablePanel::FlashOver() {
  ItemHighLight(CurrentIndex);
  FlashFlag = true;
  FlashTime = 0;
  FlashCount = 0;
  InFlash = false;
  if (CurrentMode == TurntableMode::Single) {
    AddToBag(0);
    // The item is bound to the middle position but its slot stays hidden; the dialog is what shows
    // it.
    ShowResult(kMiddleResult, static_cast<uint32_t>(CurrentIndex), false);
    return ShowDialog();
  }
  // The answer's item list is read by the spin's place in the order, not by its slot on the wheel.
  AddToBag(MultipleIndex);
  ShowResult(MultipleIndex, static_cast<uint32_t>(CurrentIndex), true);
  const bool last = MultipleIndex >= kSpinsOfFive - 1 || Welfare().TurntableQueue.IsEmpty();
  // Counted up before Play or the delay, so that OnHidden sees this spin as already given.
  ++MultipleIndex;
  // The wait leaves the last result on view before the dialog covers it.
  if (last) return CallAfter(kDialogDelay, {this, &TurntablePanel::ShowDialog});
  Play();
}

// Gives the queued spins at once, without pointer or blinking. Nothing has been taken from the
// queue on this path, so a position in it is also the index of the item in the answer, and the
// queue is emptied here.
void TurntablePanel::TurntableResult() {
  List<uint32_t>& queue = Welfare().TurntableQueue;
  if (queue.Count() == 1) {
    AddToBag(0);
    ShowResult(kMiddleResult, queue.First(), false);
  } else {
    for (int k = 0; k < queue.Count(); ++k) {
      AddToBag(k);
      ShowResult(k, queue[k], true);
    }
  }
  queue.Clear();
  ShowDialog();
}

void TurntablePanel::ShowResult(int resultSlot, uint32_t wheelSlot, bool show) {
  // An index outside either list ends the call before the binding and the gain tip.
  if (resultSlot < 0 || resultSlot >= RewardItems.Count() || !std::cmp_less(wheelSlot, Items.Count())) return;
  const Ptr<BagItem> item = Items[static_cast<int>(wheelSlot)]->Item();
  RewardItems[resultSlot]->BindData(item);
  if (show) RewardItems[resultSlot]->GetNode()->SetActive(true);
  if (item) GainTipsMgr::Inst().ShowBagItem(item);
}

void TurntablePanel::AddToBag(int index) {
  const auto& data = Welfare().TurntableData;
  // An answer with fewer items than spins adds nothing for the missing ones.
  if (!data || index < 0 || index >= data->item_info().Count()) return;
  BagMgr::Inst().OtherSystemAddItem(data->item_info()[index], false);
}

void TurntablePanel::ShowDialog() {
  Block->SetActive(false);
  ShowBtnPanel();
  Dialog->InitData(static_cast<int>(CurrentMode), RewardItems);
  Dialog->InitView();
}

// An answer lost with the connection would never lower the block, so reconnecting does it.
void TurntablePanel::ReconnectedEvent(const Any&) { Block->SetActive(false); }

}  // namespace kelm
