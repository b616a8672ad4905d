/*
 * Draws the guild totem window and turns its clicks into requests; the totem data itself stays in
 * GuildTotemMgr. A click sends a request, and the page changes when the manager raises a signal,
 * not when the button is pressed. The pages differ in how long they listen: the light-up page
 * while it is shown, the pray page from its first showing until it is destroyed, and the swap page
 * from creation until destruction. The reward page listens to nothing and reads the number of
 * totems each time it is shown. Pages send the player on to one another through
 * UIGuildTotem::ShowPage, which needs the instance stored by Open.
 */
#include "features/guild/totems/UIGuildTotem.h"

#include <algorithm>

#include "base/Format.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/Texts.h"
#include "config/tables/Role.h"
#include "config/tables/Totem.h"
#include "core/Log.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/guild/totems/GuildTotemMgr.h"
#include "features/trade/UIMallMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/parts/UICircleLayout.h"
#include "ui/widgets/SToggleButtonGroup.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/lists/NormalItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(UIGuildTotem, IWin, FIELDS(group, pages), HANDLERS(CloseUI));
COMPONENT(UITotemPowerItem, BaseItem, FIELDS(icon));
COMPONENT(UITotemPropItem, BaseItem, FIELDS(text));
COMPONENT(UITotemPower, Component,
          FIELDS(totemLevel, itemList, propList, item1, item2, lineRoot, btnLight, btnUpgrade, costItem, costMoney,
                 requestLevel, pointRoot),
          HANDLERS(OnClickLight, OnClickUpgrade));
// Both labels are optional because a cell may be laid out without them, so UITotemItem::BindData
// tests each before use.
COMPONENT(UITotemItem, BaseItem, FIELDS(icon), OPTIONAL(tname, tnum));
COMPONENT(UITotemPray, Component,
          FIELDS(rewardPanel, rewardList, normalList, advanceList, btnNormal, btnAdvance, advanceCostItem),
          HANDLERS(OnClickNormal, OnClickAdvance, CloseReward));
COMPONENT(UITotemRewardListItem, BaseItem, FIELDS(desc, list, select));
COMPONENT(UITotemReward, Component, FIELDS(list));
COMPONENT(UIMemberTotemItem, BaseItem, FIELDS(icon, mname, list, buttons), HANDLERS(OnButtonClick));
COMPONENT(UITotemExchange, Component,
          FIELDS(memberList, selfInfo, exchangePanel, btnWant, pageInfo, selfList, otherList),
          HANDLERS(OnClickWant, OnClickTrade, OnClickPrevious, OnClickNext, CloseTradePanel));

Ref<UIGuildTotem> UIGuildTotem::inst;
// Raised only around the filling of the prayer's reward list, so that cells bound in any other
// list get no "new" effect.
bool UITotemItem::isNew = false;

namespace {

constexpr int kConstantRow = 1;
constexpr int kShortColour = 3;
constexpr int kMetColour = 5;

// Gives 0 while there is no player property, so any positive level limit then counts as not
// reached.
int PlayerLevel() {
  const auto self = GameData::playerProperty();
  return self ? static_cast<int>(self->level()) : 0;
}

// A missing bag entry counts as 0 held, so callers can compare the result without a null test.
int Held(int item) {
  const auto held = BagMgr::Inst().NewBagItemAndNumFromId(item, ItemBindType::OutBind);
  return held ? held->num : 0;
}

// Accepts a null effect or one without a base node and does nothing, so cells may call it before
// an effect exists.
void ShowEffect(const Ref<UIEffect>& effect, bool shown) {
  if (effect && effect->effectBaseTran) effect->effectBaseTran->SetActive(shown);
}

}  // namespace

// --- The window.

void UIGuildTotem::Open(const Ref<Node>&, UITotemPage page) {
  const auto param = New<UITotemParam>();
  param->page = page;
  UIMgr::Inst().Open(WinID::GuildTotem, param);
  GuildTotemMgr::Inst().RequestPlayerTotem();
}

// The enum value doubles as the toggle's index and as the index into pages, so all three must keep
// the same order. Nothing happens if no window has been opened yet.
void UIGuildTotem::ShowPage(UITotemPage page) {
  if (inst) inst->group->SetIndex(static_cast<int>(page));
}

void UIGuildTotem::Open(const Ptr<IWinParam>& winParam) {
  const auto param = As<UITotemParam>(winParam);
  // Without a parameter of the expected type the window starts on the light-up page.
  const int page = static_cast<int>(param ? param->page : UITotemPage::Power);
  inst = Ref<UIGuildTotem>(this);
  IWin::Open(winParam);
  // Hooked up before Init, so that a selection made while the group starts up already has
  // SelectPage to go to.
  group->action = {this, &UIGuildTotem::SelectPage};
  group->Init(page);
}

void UIGuildTotem::Close() {
  // Dropped first, so that the toggle group cannot call SelectPage while the window is closing.
  group->action = nullptr;
  IWin::Close();
}

void UIGuildTotem::CloseUI() { UIMgr::Inst().Close(WinID::GuildTotem); }

// Shows the page at that index and hides the others; an index outside the list would hide them
// all.
void UIGuildTotem::SelectPage(int index) {
  for (int i = 0; i < pages.Count(); ++i) pages[i]->SetActive(i == index);
}

// --- The light-up page.

void UITotemPowerItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const int lit = static_cast<int>(GuildTotemMgr::Inst().PowerIndex);
  // With PowerIndex 5, points 0 to 4 are lit (state 2), point 5 is the next to light (state 1) and
  // the later ones are dark (state 0).
  const int state = index < lit ? 2 : index == lit ? 1 : 0;
  UIUtility::SetSpriteName(icon, states[state]);
  // Both effects are created once per cell and then switched on or off, so binding the cell again
  // on each refresh does not pile up copies.
  if (!activedEfx) activedEfx = UIEffectMgr::Inst().CreateEffect(UIEffectDefine::ActivedTotem, GetNode());
  if (!unactivedEfx) unactivedEfx = UIEffectMgr::Inst().CreateEffect(UIEffectDefine::UnactiveTotem, GetNode());
  ShowEffect(activedEfx, index < lit);
  ShowEffect(unactivedEfx, index == lit);
}

void UITotemPropItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  text->SetText(As<std::string>(data).value_or(std::string()));
}

// Keeps the full radius of the layout, which Update shrinks and Reset puts back; it must be read
// before the first animation.
void UITotemPower::OnCreated() { radius = pointRoot->radius; }

void UITotemPower::OnShown() {
  // Drawn at once, because points lit or levels gained while the page was hidden raised no signal
  // here.
  Refresh();
  WhileShown::Of(this).Listen(GuildTotemMgr::Inst().OnPowerChange, {this, &UITotemPower::OnDataChange});
}

void UITotemPower::OnHidden() {
  // Leaving in the middle of an upgrade must cancel the pending callback, or it would redraw a
  // hidden page. Reset then restores the ring, so the next showing starts at full size with its
  // buttons answering.
  GameTimer::Inst().DelCallBack({this, &UITotemPower::AfterEffect});
  Reset();
}

std::string UITotemPower::GetLevelStr(int level) {
  // A limit equal to the player's level is met: at level 45 a limit of 45 gets the met colour and
  // 46 the short one.
  return UIUtility::HandlerFontColor(PlayerLevel() < level ? kShortColour : kMetColour, ToText(level));
}

void UITotemPower::Refresh() {
  const GuildTotemMgr& totems = GuildTotemMgr::Inst();
  totemLevel->SetText(Utility::getMsgContentFromId(kMsgLevel, totems.PowerLevel));
  // The data is empty on purpose: a point needs only its index and reads the progress from the
  // manager.
  for (int i = 0; i < itemList.Count(); ++i) itemList[i]->BindData(Any(), i);
  const int lines = lineRoot->ChildCount();
  for (int i = 0; i < lines; ++i) {
    const bool shown = i == kClosingLine ? totems.IsFullLight() : i < static_cast<int>(totems.PowerIndex);
    lineRoot->Child(i)->SetActive(shown);
  }
  btnUpgrade->SetActive(totems.IsFullLight());
  btnLight->SetActive(!totems.IsFullLight());
  propData.Clear();
  for (const auto& line : totems.AttList()) propData.Add(line.desc);
  propList->ShowNewItems(propData, ItemContainer::kNone);
  // A full ring has no further point to light, so the cost shown becomes that of the next level,
  // matching the button made visible above.
  if (totems.IsFullLight()) {
    SetUpgradCostInfo();
  } else {
    SetLightCostInfo();
  }
  SetItem(item1, id1);
  SetItem(item2, id2);
}

// Shared by both kinds of step. Called with zeros it shows level 0, which every player meets, so
// the limit never appears in the short colour.
void UITotemPower::SetCost(int playerLevelLimit, int item, int count, int money) {
  requestLevel->SetText(GetLevelStr(playerLevelLimit));
  costItem->BindData(BagMgr::Inst().NewBagItemFromId(item, count, ItemBindType::OutBind));
  costMoney->BindData(CurrencyType::Gold, money, true);
}

// Past the player's last level there is no next step (the next rows are another profession's): the cost area shows
// nothing to pay.
void UITotemPower::SetLightCostInfo() {
  const GuildTotemMgr& totems = GuildTotemMgr::Inst();
  const auto row = ConfigMgr::GetTotemActivationCfg(static_cast<int>(totems.NextTotemId()));
  if (!row || !totems.HasNextStep()) return SetCost(0, 0, 0, 0);
  SetCost(row->playerLevelLimit, row->costItem, row->costNum, row->costMoney);
}

void UITotemPower::SetUpgradCostInfo() {
  const GuildTotemMgr& totems = GuildTotemMgr::Inst();
  const auto row = ConfigMgr::GetTotemUpgradeCfg(static_cast<int>(totems.NextUpgradId()));
  if (!row || !totems.HasNextStep()) return SetCost(0, 0, 0, 0);
  SetCost(row->playerLevelLimit, row->costItem, row->costNum, row->costMoney);
}

void UITotemPower::SetItem(const Ref<BaseItemUi>& slot, int id) {
  const auto item = BagMgr::Inst().NewBagItemAndNumFromId(id, ItemBindType::OutBind);
  slot->BindData(item);
  if (slot->numObj) {
    // The number is what the player holds, not a price, and it is shown even at 0, when no bag
    // item may have come back.
    slot->numObj->SetText(ToText(item ? item->num : 0));
    slot->numObj->SetActive(true);
  }
}

// A lit point redraws at once. An upgrade only starts the animation: the manager already holds the
// new level, but the page keeps the old picture until AfterEffect.
void UITotemPower::OnDataChange(bool isUpgrade) {
  if (!isUpgrade) return Refresh();
  efxing = true;
  left = efxTime;
}

// The ring shrinks to its centre, then the effect plays, and the page is drawn again after it.
void UITotemPower::Update() {
  // efxing with left below 0 means that the shrinking is over and the timer is running, so later
  // frames must not start the effect again.
  if (!efxing || left < 0) return;
  if (left > 0) {
    left -= Clock::DeltaTime();
    // Scales with the time left: at 0.4 of 0.8 seconds the ring has half its radius. A long frame
    // can push left below 0, and the clamp keeps the radius from turning negative.
    pointRoot->radius = radius * std::clamp(left / efxTime, 0.0f, 1.0f);
    pointRoot->Reposition();
    if (left > 0) return;
  }
  // Marks the shrinking as done while efxing stays true, so both buttons remain blocked until
  // AfterEffect, kEffectWait seconds later.
  left = -1;
  pointRoot->SetActive(false);
  // Attached to the parent, since pointRoot has just been hidden and a child of it would be hidden
  // too.
  UIEffectMgr::Inst().CreateEffect(UIEffectDefine::UpgradeTotem, pointRoot->Parent(), kEffectWait);
  GameTimer::Inst().AddCallBack({this, &UITotemPower::AfterEffect}, kEffectWait);
}

void UITotemPower::AfterEffect() {
  // Reset comes before Refresh so that the new state is drawn on a ring that is visible and at
  // full size again.
  Reset();
  Refresh();
}

void UITotemPower::Reset() {
  efxing = false;
  left = 0;
  // The layout is redone only if the radius was changed, so hiding the page without an animation
  // costs no repositioning.
  if (pointRoot->radius != radius) {
    pointRoot->radius = radius;
    pointRoot->Reposition();
  }
  pointRoot->SetActive(true);
}

void UITotemPower::OnClickLight() {
  // Ignored during the upgrade animation, when the page still shows the state before the upgrade.
  if (!efxing) GuildTotemMgr::Inst().RequestLightup();
}

void UITotemPower::OnClickUpgrade() {
  if (!efxing) GuildTotemMgr::Inst().RequestUpgrade();
}

// --- A totem.

void UITotemItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  // Takes two kinds of data: a config row on the pray page's catalogue lists, or a server record
  // of a totem somebody holds. A record is kept in tdata and its config row looked up by totem id;
  // anything else leaves the cell as it was.
  kelm::Row<TotemTotemConfig> row = As<TotemTotemConfig>(data);
  const auto record = As<ProtoBuf::UnionTotemProto>(data);
  if (!row && !record) return;
  if (record) {
    tdata = *record;
    row = ConfigMgr::GetTotemTotemCfg(static_cast<int>(record->totem_id()));
  }
  if (tname) tname->SetActive(true);
  if (tnum) tnum->SetActive(true);
  UIUtility::SetItemIcon(icon, row ? row->icon : std::string(), false);
  if (tname) tname->SetText(row ? row->totemName : std::string());
  // A catalogue row carries no count, so the label is written only for a record.
  if (tnum && record) tnum->SetText(ToText(record->totem_num()));
  if (isNew) {
    // The earlier effect goes first, since a cell bound again would otherwise carry two.
    UIEffectMgr::Inst().RemoveEffect(isNewEfx);
    isNewEfx = UIEffectMgr::Inst().CreateEffect(UIEffectDefine::AcquireNewTotem, GetNode());
  }
  // A reused cell may have been barred by UITotemExchange::SetTradeList, so each successful
  // binding makes it selectable again.
  canSelect = true;
}

void UITotemItem::OnHidden() { UIEffectMgr::Inst().RemoveEffect(isNewEfx); }

void UITotemItem::SetSelected() {
  BaseItem::SetSelected();
  // Created at the first selection and switched on again at later ones; SetUnSelected only hides
  // it.
  if (isSelectEfx) {
    ShowEffect(isSelectEfx, true);
  } else {
    isSelectEfx = UIEffectMgr::Inst().CreateEffect(UIEffectDefine::TradeSelectTotem, GetNode());
  }
}

void UITotemItem::SetUnSelected() {
  BaseItem::SetUnSelected();
  ShowEffect(isSelectEfx, false);
}

// --- The pray page.

int UITotemPray::Blessing() {
  const auto row = ConfigMgr::GetTotemConstantCfg(kConstantRow);
  return row ? row->blessingItem : 0;
}

void UITotemPray::OnShown() {
  // Once only: a second Init would add every row to the lists again and subscribe the result
  // handler twice.
  if (!init) Init();
  WhileShown::Of(this).Listen(enumGameEvent::BagDataChange, {this, &UITotemPray::Callback});
  rewardPanel->SetActive(false);
  SetAdvanceCostItem();
}

void UITotemPray::OnDestroyed() {
  GuildTotemMgr::Inst().OnPrayResult -= {this, &UITotemPray::UITotemPray_OnPrayResult};
}

void UITotemPray::Init() {
  init = true;
  GuildTotemMgr::Inst().OnPrayResult += {this, &UITotemPray::UITotemPray_OnPrayResult};
  for (const auto& row : ConfigMgr::Inst().TotemTotem.configs()) {
    // Library 1 fills the normal list and library 2 the advanced one; a row with another value
    // appears in neither.
    if (row->totemLibrary == 1) nItems.Add(row);
    if (row->totemLibrary == 2) aItems.Add(row);
  }
  normalList->ShowNewItems(nItems, ItemContainer::kNone);
  advanceList->ShowNewItems(aItems, ItemContainer::kNone);
}

void UITotemPray::Callback(const Any&) { SetAdvanceCostItem(); }

void UITotemPray::SetAdvanceCostItem() {
  const int blessing = Blessing();
  advanceCostItem->BindData(BagMgr::Inst().NewBagItemAndNumFromId(blessing, ItemBindType::OutBind));
  if (!advanceCostItem->numObj) return;
  // The label always reads "1", the price of a prayer, and its colour tells whether the player can
  // pay: short with 0 held, met from 1 up. BagDataChange leads back here, so spending the last
  // item changes the colour.
  advanceCostItem->numObj->SetText(UIUtility::HandlerFontColor(Held(blessing) < 1 ? kShortColour : kMetColour, "1"));
  advanceCostItem->numObj->SetActive(true);
}

void UITotemPray::OnClickNormal() { GuildTotemMgr::Inst().RequestPray(1); }

void UITotemPray::OnClickAdvance() {
  const int blessing = Blessing();
  if (Held(blessing) >= 1) return GuildTotemMgr::Inst().RequestPray(2);
  // With no blessing item in the bag no request is sent; the player is taken to the mall for that
  // item.
  UIMallMgr::Inst().ChangeToMallByItemID(blessing);
}

void UITotemPray::UITotemPray_OnPrayResult() {
  rewardPanel->SetActive(true);
  // Cells read the flag while they are bound, so it must be up before ShowNewItems and down right
  // after it.
  UITotemItem::isNew = true;
  rewardList->ShowNewItems(GuildTotemMgr::Inst().MyTotem(), ItemContainer::kNone);
  UITotemItem::isNew = false;
}

void UITotemPray::CloseReward() {
  rewardPanel->SetActive(false);
  UIGuildTotem::ShowPage(UITotemPage::Exchange);
}

// --- The reward page.

void UITotemRewardListItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const kelm::Row<TotemRewardConfig> row = As<TotemRewardConfig>(data);
  if (!row) return;
  desc->SetText(ToText(row->totemType));
  List<Ptr<BagItem>> items;
  for (const auto& relate : row->relate)
    items.Add(BagMgr::Inst().NewBagItemFromId(relate.Id, relate.Num, ItemBindType::OutBind));
  list->ShowNewItems(items, ItemContainer::kNone);
  // Clears the mark that a reused cell may still carry from another row.
  select->SetActive(false);
}

void UITotemRewardListItem::SetSelected() {
  BaseItem::SetSelected();
  select->SetActive(true);
}

void UITotemRewardListItem::SetUnSelected() {
  BaseItem::SetUnSelected();
  select->SetActive(false);
}

void UITotemReward::OnShown() {
  if (!init) Init();
  const int held = GuildTotemMgr::Inst().MyTotem().Count();
  if (held < kFirstCollection) return;
  // The index relies on the sorting by priceId in Init: 3 totems held point to row 0, and 5 to row
  // 2. Fewer than 3 would give a negative index, hence the return above.
  list->ShowNewItems(data, held - kFirstCollection);
}

void UITotemReward::Init() {
  init = true;
  data.Clear();
  for (const auto& row : ConfigMgr::Inst().TotemReward.configs()) data.Add(row);
  data.Sort([](const Row<TotemRewardConfig>& a, const Row<TotemRewardConfig>& b) { return a->priceId < b->priceId; });
  list->ShowNewItems(data, ItemContainer::kNone);
}

// --- The swap page.

void UIMemberTotemItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto member = As<ProtoBuf::UnionMemTotemProto>(data);
  // Copies the member, or clears the old one if the data is of another type, so that a click
  // cannot act on a previous member.
  d = member ? std::optional(*member) : std::nullopt;
  if (!d) return;
  if (const auto born = ConfigMgrEx::GetBornConfig(d->prof(), d->sex())) UIUtility::SetCommonIcon(icon, born->icons);
  mname->SetText(d->name());
  // A member without info gets an empty list, which also clears totems left from an earlier
  // binding.
  list->ShowNewItems(d->has_info() ? d->info().totem_lst() : List<ProtoBuf::UnionTotemProto>(), ItemContainer::kNone);
  SetButtonState();
}

void UIMemberTotemItem::SetButtonState() {
  if (buttons.IsEmpty() || !d) return;
  const GuildTotemMgr& totems = GuildTotemMgr::Inst();
  // A finished swap is tested first: a member already swapped with shows kDone even if another
  // pair of totems could still be exchanged.
  const State state = totems.IsTraded(d->cid()) ? kDone : totems.Enable2Trade(d->cid()) ? kSwap : kImpossible;
  for (int i = 0; i < buttons.Count(); ++i) {
    buttons[i]->SetActive(i == state);
    if (i != kSwap) UIUtility::SetUIItemState(buttons[i], true, false);
  }
}

void UIMemberTotemItem::OnButtonClick() {
  // Hands the member to the list's callback, which UITotemExchange::OnCreated sets to
  // OnClickExchange. A cell outside a container, or without a member, does nothing.
  if (m_Container && m_Container->m_ItemCallback && d) m_Container->m_ItemCallback(*d, Any());
}

void UITotemExchange::OnCreated() {
  GuildTotemMgr& totems = GuildTotemMgr::Inst();
  totems.OnMemberTotemChanged += {this, &UITotemExchange::SetMemberList};
  totems.OnTradeDone += {this, &UITotemExchange::OnTradeDone};
  totems.OnDayReset += {this, &UITotemExchange::UITotemExchange_OnDayReset};
  memberList->m_ItemCallback = {this, &UITotemExchange::OnClickExchange};
}

void UITotemExchange::OnDestroyed() {
  GuildTotemMgr& totems = GuildTotemMgr::Inst();
  totems.OnMemberTotemChanged -= {this, &UITotemExchange::SetMemberList};
  totems.OnTradeDone -= {this, &UITotemExchange::OnTradeDone};
  totems.OnDayReset -= {this, &UITotemExchange::UITotemExchange_OnDayReset};
}

void UITotemExchange::OnShown() {
  CloseTradePanel();
  SetPlayerInfo();
  // Asks for the first page at each showing; the member list is drawn by SetMemberList once the
  // manager signals a change.
  GuildTotemMgr::Inst().RequestExchangeList(1);
}

void UITotemExchange::CloseTradePanel() { exchangePanel->SetActive(false); }

void UITotemExchange::SetPlayerInfo() {
  const auto self = GameData::playerProperty();
  if (self) {
    if (const auto born = ConfigMgrEx::GetBornConfig(static_cast<int>(self->prof()), static_cast<int>(self->sex()))) {
      // selfInfo is filled field by field rather than through BindData, so its d stays empty and
      // the swap logic does not treat the player as a member.
      UIUtility::SetCommonIcon(selfInfo->icon, born->icons);
    }
    selfInfo->mname->SetText(self->name);
  }
  const auto& mine = GuildTotemMgr::Inst().MyTotem();
  // The button and the list exclude each other: with no totem today the player sees the way to the
  // pray page instead.
  btnWant->SetActive(mine.IsEmpty());
  selfInfo->list->SetActive(!mine.IsEmpty());
  selfInfo->list->ShowNewItems(mine, ItemContainer::kNone);
}

void UITotemExchange::SetMemberList() {
  const GuildTotemMgr& totems = GuildTotemMgr::Inst();
  if (totems.MemberTotem().IsEmpty()) {
    memberList->ShowNewItems(totems.MemberTotem(), ItemContainer::kNone);
    // An empty list has a fixed text, because the manager's page counters start at 0.
    pageInfo->SetText("1/1");
    return;
  }
  memberList->ShowNewItems(totems.MemberTotem(), ItemContainer::kNone);
  pageInfo->SetText(Format("{0}/{1}", totems.CurrentPage, totems.MaxPage));
}

Any UITotemExchange::OnClickExchange(const Any& data, const Any&) {
  const auto member = As<ProtoBuf::UnionMemTotemProto>(data);
  if (!member) {
    currentTradedata.reset();
    return {};
  }
  currentTradedata = *member;
  exchangePanel->SetActive(true);
  const auto& mine = GuildTotemMgr::Inst().MyTotem();
  // The conditional gives a temporary list, which the const reference keeps alive until the end of
  // the function.
  const auto& theirs = member->has_info() ? member->info().totem_lst() : List<ProtoBuf::UnionTotemProto>();
  SetTradeList(selfList, mine, theirs);
  SetTradeList(otherList, theirs, mine);
  return {};
}

void UITotemExchange::SetTradeList(const Ref<NormalItemContainer>& container,
                                   const List<ProtoBuf::UnionTotemProto>& totems,
                                   const List<ProtoBuf::UnionTotemProto>& other) {
  // Filling comes first, since binding makes each cell selectable and sets its tdata; the loop
  // then bars and greys what may not be offered. If the player has totem 7 twice and totem 9 once,
  // and the member has neither, 7 stays selectable and 9 does not.
  container->ShowNewItems(totems, ItemContainer::kNoneYet);
  for (int i = 0; i < totems.Count(); ++i) {
    const auto cell = container->CellAt<UITotemItem>(i);
    if (!cell || !cell->tdata || GuildTotemMgr::IsTotemTradable(*cell->tdata, other)) continue;
    cell->canSelect = false;
    UIUtility::SetSpriteGray(cell->icon, true);
  }
}

Ptr<ProtoBuf::UnionTotemProto> UITotemExchange::Picked(const Ref<NormalItemContainer>& container) {
  const int index = container->clickSelIndex;
  // Guards against no selection and against an index beyond the current data; the caller sees both
  // as null.
  if (index < 0 || index >= container->m_ItemDatas.Count()) return nullptr;
  return As<ProtoBuf::UnionTotemProto>(container->m_ItemDatas[index]);
}

void UITotemExchange::OnClickTrade() {
  const auto mine = Picked(selfList);
  const auto theirs = Picked(otherList);
  if (!mine || !theirs || !currentTradedata) return AlertMgr::Inst().ShowMsg(kMsgPickBoth);
  // The member's totem goes before the player's own, and both are named by idx, the place of the
  // record, not by totem_id.
  GuildTotemMgr::Inst().RequestExchange(currentTradedata->cid(), theirs->idx(), mine->idx());
}

void UITotemExchange::OnTradeDone() {
  // The panel closes first because its lists still show the totems from before the swap; then both
  // sides are redrawn, as the player's totems and the member's button may have changed.
  CloseTradePanel();
  SetPlayerInfo();
  SetMemberList();
}

void UITotemExchange::UITotemExchange_OnDayReset() {
  OnTradeDone();
  // The manager must empty the player's totems before raising OnDayReset, or the redraw above
  // shows yesterday's; the log reports a breach of that order.
  if (!GuildTotemMgr::Inst().MyTotem().IsEmpty()) Log::Error("on day reset player totem list is not none");
}

void UITotemExchange::OnClickPrevious() { GuildTotemMgr::Inst().TryLoadMore(-1); }

void UITotemExchange::OnClickNext() { GuildTotemMgr::Inst().TryLoadMore(1); }

void UITotemExchange::OnClickWant() { UIGuildTotem::ShowPage(UITotemPage::Pray); }

}  // namespace kelm
