/*
 * Binds the four kinds of target page and sends their claims. A goal's targetID is the key into
 * the table of its own kind, and that row supplies the parent target, the reward and the texts.
 * ClaimOf turns the day and the server's status into one claim state, from which the buttons are
 * drawn. The pages keep configID and look the row up again on a click, then send the parent target
 * and the row's id through RequestDaysAwards. The instance page can open a detail panel instead,
 * and the sale page asks for confirmation first.
 */
#include "features/activities/windows/SevenDaysPages.h"

#include <cmath>

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Mount.h"
#include "config/tables/Target.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/activities/SevenDaysActivityMgr.h"
#include "features/bag/BagItem.h"
#include "features/instances/InstanceItem.h"
#include "features/instances/windows/InstanceItemInfoUI.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/trade/TradeRules.h"
#include "protocol/Attributes.h"
#include "protocol/Records.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/models/RotateActor.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(SevenDaysType1, Component, FIELDS(container, button, buttonTxt), HANDLERS(RecieveReward));
COMPONENT(SevenDaysType2, Component,
          FIELDS(title, titleBg, titleBgBig, name, level, fightforce, location, container, button, buttonTxt, detailUI),
          HANDLERS(RecieveButton));
COMPONENT(SevenDaysType3, Component, FIELDS(title, container));
COMPONENT(SevenDaysNormalItemUI, BaseItem, FIELDS(name, count, button, buttonTxt, sprGot, rewardContainer),
          HANDLERS(RecieveButton));
COMPONENT(SevenDaysType4, Component,
          FIELDS(diamond, pic, button, buttonTxt, rotateActor, discount, discountObj, model, container),
          HANDLERS(RequestBuy));
COMPONENT(SevenDaysInstanceDetailsUI, InstanceGuideDetailUI, FIELDS(closeBtn, goBtn, teamBtn));

namespace {

constexpr int kMsgBoxName = 100849;     // the goods' name when they are a box of items
constexpr int kMsgConfirmBuy = 100253;  // "pay xxx xxx for xxx xxx?"
constexpr char kReadySprite[] = "common_ann11";
constexpr int kGoToDungeon = 4;  // the way to an instance's entry
constexpr int kFly = 1;
constexpr int kNoDiscount = 10;

// The values are those of the itemtype column of the sale table.
enum SaleGoods { kMount = 1, kFashion = 2, kBox = 3 };

// Where a goal's claim stands: its day not come yet, or the server's status.
enum class Claim { NotYet, Open, Ready, Taken, Unknown };

std::string ActivityText(int id) {
  const auto row = ConfigMgr::GetUiActivityUICfg(id);
  // A text that is missing from the table shows as empty.
  return row ? row->notesContent : std::string();
}

Claim ClaimOf(const SevenDaysChildItem& goal, int targetId) {
  const auto target = ConfigMgr::GetTargetTargetCfg(targetId);
  // The day is tested before the status, so a target with time 5 reads NotYet on day 3 even if its
  // goal is already complete. Without a target row only the status counts.
  if (target && SevenDaysActivityMgr::Inst().currentDay < target->time) return Claim::NotYet;
  switch (goal.completeType) {
    case SevenDaysCompleteType::NotComplete:
      return Claim::Open;
    case SevenDaysCompleteType::Complete:
      return Claim::Ready;
    case SevenDaysCompleteType::Achieve:
      return Claim::Taken;
  }
  // Reached only by a status outside the three cases; the pages then leave their button as it was.
  return Claim::Unknown;
}

void SetButton(const Ref<Button>& button, const Ref<sp2dUILabel>& text, bool grey, int textId) {
  UIUtility::SetUIItemState(button, grey);
  text->SetText(ActivityText(textId));
}

// The plain pages' button: grey unless the reward is ready, with `ready` and `taken` for those states.
void SetClaimButton(const Ref<Button>& button, const Ref<sp2dUILabel>& text, Claim claim, int ready, int taken) {
  switch (claim) {
    case Claim::NotYet:
      return SetButton(button, text, true, SevenDaysShow::NoTime);
    case Claim::Open:
      return SetButton(button, text, true, SevenDaysShow::NotReach);
    case Claim::Ready:
      return SetButton(button, text, false, ready);
    case Claim::Taken:
      return SetButton(button, text, true, taken);
    case Claim::Unknown:
      return;
  }
}

void ShowRewards(const Ref<ItemContainer>& container, int boxId) {
  container->ShowNewItems(SevenDaysActivityMgr::Inst().GetBoxItemByConfig(boxId));
}

int PlayerAttr(ProtoBuf::PlayerAttr attr) {
  const auto self = GameData::playerProperty();
  // With no player the value is 0, so any requirement above 0 reads as unmet.
  return self ? static_cast<int>(self->GetAttr(attr)) : 0;
}

// The number shown is the requirement itself; the colour alone tells whether the player meets it.
std::string Coloured(int shown, bool met) {
  return UIUtility::setTextColor(ToText(shown), met ? TextType::Condition : TextType::NoCondition);
}

}  // namespace

// --- A login reward.

void SevenDaysType1::BindData(const Ptr<SevenDaysChildItem>& goal) {
  // Despite its name, the goal's targetID is a row id of the login table here; the parent target
  // is row->targetID, which ClaimOf needs for the day.
  configID = goal->targetID;
  const auto row = ConfigMgr::GetTargetLoginCfg(configID);
  if (!row) return;
  ShowRewards(container, row->boxID);
  SetClaimButton(button, buttonTxt, ClaimOf(*goal, row->targetID), SevenDaysShow::Recieve, SevenDaysShow::HasRecieve);
}

void SevenDaysType1::RecieveReward() {
  if (const auto row = ConfigMgr::GetTargetLoginCfg(configID)) {
    // The request takes the parent target first and the row's own id second, as on the other
    // pages.
    SevenDaysActivityMgr::Inst().RequestDaysAwards(row->targetID, row->id);
  }
}

// --- An instance to clear.

void SevenDaysType2::BindData(const Ptr<SevenDaysChildItem>& goal) {
  // The goal is kept because RecieveButton decides by its completeType at the time of the click.
  childItem = goal;
  configID = goal->targetID;
  const auto row = ConfigMgr::GetTargetDuplicateCfg(configID);
  if (!row) return;
  // Without an instance row the texts and pictures stay as they were, while the button and the
  // rewards are still set.
  if (const auto instance = ConfigMgr::GetDuplicateDuplicateCfg(row->duplicateID)) {
    title->SetText(instance->duplicateName);
    name->SetText(instance->duplicateName);
    titleBg->set_iconPath(path + instance->smallPic);
    titleBgBig->set_iconPath(path + instance->smallPic);
    const auto self = GameData::playerProperty();
    // With a limit of 30 and a player at level 28, the label reads 30 in the unmet colour. The
    // player is tested first, so no player also counts as unmet.
    level->SetText(Coloured(instance->levelLimit, self && static_cast<int>(self->level()) >= instance->levelLimit));
    fightforce->SetText(Coloured(instance->recommendPower,
                                 PlayerAttr(ProtoBuf::PlayerAttr::P_FIGHT_POWER) >= instance->recommendPower));
    location->SetText(instance->enterDesc);
  }
  // SetClaimButton does not fit here: an open goal is not greyed, since its button leads on to the
  // instance.
  switch (ClaimOf(*goal, row->targetID)) {
    case Claim::NotYet:
      SetButton(button, buttonTxt, true, SevenDaysShow::NoTime);
      break;
    case Claim::Open:
      SetButton(button, buttonTxt, false, SevenDaysShow::Forward);
      break;
    case Claim::Ready:
      SetButton(button, buttonTxt, false, SevenDaysShow::Recieve);
      if (const auto look = button->GetComponent<Sprite>()) look->SetSprite(kReadySprite);
      break;
    case Claim::Taken:
      SetButton(button, buttonTxt, true, SevenDaysShow::HasRecieve);
      break;
    case Claim::Unknown:
      break;
  }
  ShowRewards(container, row->boxID);
}

// One button has two uses: a complete goal is claimed, and one not complete opens the detail
// panel. Any other status does nothing.
void SevenDaysType2::RecieveButton() {
  const auto row = ConfigMgr::GetTargetDuplicateCfg(configID);
  if (!row || !childItem) return;
  switch (childItem->completeType) {
    case SevenDaysCompleteType::Complete:
      SevenDaysActivityMgr::Inst().RequestDaysAwards(row->targetID, row->id);
      break;
    case SevenDaysCompleteType::NotComplete: {
      // The panel needs no more than the id, as goBtn_OnClick gets the rest from the item's
      // config().
      const auto instance = New<InstanceItem>();
      instance->id = row->duplicateID;
      detailUI->Show(instance);
      break;
    }
    default:
      break;
  }
}

// --- A list of goals.

void SevenDaysType3::BindData(int targetID, const List<Ptr<SevenDaysChildItem>>& goals) {
  if (const auto row = ConfigMgr::GetTargetTargetCfg(targetID)) title->SetText(row->targetDesc);
  // The sort is given a copy, because `goals` is the target's own list and is const here.
  List<Ptr<SevenDaysChildItem>> shown = goals;
  container->ShowNewItems(SevenDaysActivityMgr::Inst().ChildsLib().GetItemToSort(shown));
}

void SevenDaysNormalItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto goal = Cast<SevenDaysChildItem>(data);
  configID = goal->targetID;
  const auto row = ConfigMgr::GetTargetNormalCfg(configID);
  if (!row) return;
  ShowRewards(rewardContainer, row->boxID);
  name->SetText(row->conditionName);
  // A goal at 3 of the 5 that eparamA asks for reads (3/5).
  count->SetText(Format("({0}/{1})", goal->currentParam, row->eparamA));
  const Claim claim = ClaimOf(*goal, row->targetID);
  // An unknown status stops here, before the button and the taken mark are touched.
  if (claim == Claim::Unknown) return;
  // The button and the taken mark take turns, exactly one of them being visible. A taken goal has
  // no button to draw, so SetClaimButton is left out for it.
  button->GetNode()->SetActive(claim != Claim::Taken);
  sprGot->SetActive(claim == Claim::Taken);
  if (claim != Claim::Taken) {
    SetClaimButton(button, buttonTxt, claim, SevenDaysShow::Recieve, SevenDaysShow::HasRecieve);
  }
}

void SevenDaysNormalItemUI::RecieveButton() {
  if (const auto row = ConfigMgr::GetTargetNormalCfg(configID)) {
    SevenDaysActivityMgr::Inst().RequestDaysAwards(row->targetID, row->id);
  }
}

// --- An item on sale.

void SevenDaysType4::BindData(const Ptr<SevenDaysChildItem>& goal) {
  configID = goal->targetID;
  const auto row = ConfigMgr::GetTargetSaleCfg(configID);
  if (!row) return;
  pic->set_iconPath(path + row->picRes);
  // The discount is the percentage still to be paid, and the fraction is cut off: a price of 999
  // at 85 gives 849.15, shown as 849. Working in double keeps the product from overflowing an int.
  const auto amount = static_cast<int64_t>(std::trunc(static_cast<double>(row->price) * row->discount / 100));
  diamond->BindData(static_cast<CurrencyType>(row->moneyType), amount, true);
  // Both 0 and kNoDiscount hide the badge. Otherwise it shows the part taken off, so a discount of
  // 85 reads 15%.
  const bool plain = row->discount == 0 || row->discount == kNoDiscount;
  discountObj->SetActive(!plain);
  if (!plain) {
    discount->SetText(Utility::getContentFromString(ActivityText(SevenDaysShow::Discount),
                                                    std::to_string(100 - row->discount) + "%"));
  }
  SetClaimButton(button, buttonTxt, ClaimOf(*goal, row->targetID), SevenDaysShow::Buy, SevenDaysShow::HasBuy);
  ShowGoods(row->itemtype, row->item);
}

// Shows a box as a list of items, and a fashion or a mount as a turning model. Each case removes
// the earlier model before it makes its own, and sets curMallName, which RequestBuy puts in its
// question. Another item type changes nothing.
void SevenDaysType4::ShowGoods(int itemType, int item) {
  switch (itemType) {
    case kBox:
      container->GetNode()->SetActive(true);
      RemoveModel();
      curMallName = Utility::getMsgContentFromId(kMsgBoxName);
      container->ShowNewItems(SevenDaysActivityMgr::Inst().GetBoxItemByConfig(item));
      break;
    case kFashion: {
      container->GetNode()->SetActive(false);
      RemoveModel();
      const auto fashion = ConfigMgr::GetEquipFashionCfg(item);
      curMallName = fashion ? fashion->name : std::string();
      ProtoBuf::CharFacadeProto facade;
      // The fashion is shown on a figure of the player's own sex and profession; the facade
      // carries only the fashion id.
      facade.set_fashion_id(static_cast<uint32_t>(item));
      const auto self = GameData::playerProperty();
      modelIndex = UIModelToTextureMgr::Inst().ShowPlayer(&facade, self->sex(), self->prof(),
                                                          {.parent = model, .modelScale = 1.4f, .rotationy = 180});
      rotateActor->set_actor(UIModelToTextureMgr::Inst().GetActorByIndex(modelIndex));
      break;
    }
    case kMount: {
      container->GetNode()->SetActive(false);
      RemoveModel();
      const auto goods = ConfigMgr::GetItemItemCfg(item);
      curMallName = goods ? goods->name : std::string();
      // The mount's id is the first part of the item's comma-separated functionValue: "12,3" gives
      // mount 12.
      const auto parts = goods ? Split(goods->functionValue, ',') : std::vector<std::string>();
      const auto mountId = parts.empty() ? std::nullopt : ParseInt(Trim(parts[0]));
      const auto mount = mountId ? ConfigMgr::GetMountMountCfg(*mountId) : Row<MountMountConfig>();
      // A missing item, an unreadable id or an unknown mount ends here with no model, the earlier
      // one being gone already.
      if (!mount) break;
      modelIndex = UIModelToTextureMgr::Inst().ShowByPath(mount->resource,
                                                          {.parent = model, .modelScale = 1.2f, .rotationy = 90}, 0);
      rotateActor->set_actor(UIModelToTextureMgr::Inst().GetActorByIndex(modelIndex));
      break;
    }
    default:
      break;
  }
}

void SevenDaysType4::RemoveModel() {
  // -1 means that no model is held, which makes a repeated call harmless.
  if (modelIndex == -1) return;
  UIModelToTextureMgr::Inst().RemoveByIndex(modelIndex);
  modelIndex = -1;
}

// The model belongs to a shared manager, so the page gives it back when hidden; the next BindData
// makes a new one.
void SevenDaysType4::OnHidden() { RemoveModel(); }

// Checks the currency, then the player's funds, and only then asks. Nothing is sent from here: the
// request goes out from MallRetn once the player has answered.
void SevenDaysType4::RequestBuy() {
  const auto row = ConfigMgr::GetTargetSaleCfg(configID);
  if (!row) return;
  const auto cost = static_cast<uint32_t>(static_cast<float>(row->price * row->discount) / 100);
  RichTextSpecialIcon icon{};
  switch (static_cast<CurrencyType>(row->moneyType)) {
    case CurrencyType::Gold:
      icon = RichTextSpecialIcon::Gold;
      break;
    case CurrencyType::BindDiamond:
      icon = RichTextSpecialIcon::BindDiamond;
      break;
    case CurrencyType::Diamond:
      icon = RichTextSpecialIcon::Diamond;
      break;
    default:
      // Any other currency ends the purchase without a message, as there is no icon to show for
      // it.
      return;
  }
  if (!TradeRules::Holds(static_cast<CurrencyType>(row->moneyType), cost)) {
    return AlertMgr::Inst().ShowMoneyNoEnough(icon);
  }
  AlertMgr::Inst().Show(AlertType::CANCELPAY, kMsgConfirmBuy, {this, &SevenDaysType4::MallRetn},
                        static_cast<double>(row->price) * row->discount / 100,
                        UIUtility::GetMoneyTypeIconInRichText(row->moneyType), 1, curMallName);
}

void SevenDaysType4::MallRetn(AlertReturnType answer) {
  // Any answer but PAY drops the purchase. A purchase goes out through the same request as a
  // claimed reward.
  if (answer != AlertReturnType::PAY) return;
  if (const auto row = ConfigMgr::GetTargetSaleCfg(configID)) {
    SevenDaysActivityMgr::Inst().RequestDaysAwards(row->targetID, row->id);
  }
}

std::string SevenDaysType4::GetDiscountString(int discount) {
  // Relies on the text ids from One up to the one for 7 being consecutive: 3 reads One + 2. The
  // values 8 and 9 have ids of their own, and anything outside 1 to 9 gives an empty string.
  if (discount >= 1 && discount <= 7) return ActivityText(SevenDaysShow::One + discount - 1);
  if (discount == 8) return ActivityText(SevenDaysShow::Eight);
  if (discount == 9) return ActivityText(SevenDaysShow::Nine);
  return {};
}

// --- The instance panel.

void SevenDaysInstanceDetailsUI::OnCreated() {
  InstanceGuideDetailUI::OnCreated();
  closeBtn->clicked += {this, &SevenDaysInstanceDetailsUI::closeBtn_OnClick};
  goBtn->clicked += {this, &SevenDaysInstanceDetailsUI::goBtn_OnClick};
  // The handler is the base class's own, so the object is cast to that class to match the member
  // pointer.
  teamBtn->clicked += {static_cast<InstanceGuideDetailUI*>(this), &InstanceGuideDetailUI::teamBtn_OnClick};
}

void SevenDaysInstanceDetailsUI::Show(const Ptr<InstanceItem>& shown) {
  InstanceGuideDetailUI::Show(shown);
  // Kept for goBtn_OnClick, which needs the instance after this call has ended.
  item = shown;
  GetNode()->SetActive(true);
  infoUI->Show(shown);
}

void SevenDaysInstanceDetailsUI::goBtn_OnClick() {
  const auto row = item ? item->config() : nullptr;
  if (!row) return;
  // The window is not closed here but in CloseRetn, which the call gets as its callback.
  NpcMultiFunction::exec(kGoToDungeon, std::to_string(row->duplicateID), {this, &SevenDaysInstanceDetailsUI::CloseRetn},
                         nullptr, {}, kFly);
}

void SevenDaysInstanceDetailsUI::CloseRetn(bool found) {
  // If the way was not found the window stays open, so the player keeps his place in it.
  if (found) UIMgr::Inst().Close(WinID::SevenDays);
}

// Hides only this panel; the seven-day window under it stays open.
void SevenDaysInstanceDetailsUI::closeBtn_OnClick() { GetNode()->SetActive(false); }

}  // namespace kelm
