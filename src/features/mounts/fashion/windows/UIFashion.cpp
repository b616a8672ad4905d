/*
 * Drives a fashion page with its own model of the player and the mall's offers. ShowClothes and
 * ShowWeapon empty the old choice, mark the tab and rebuild the list, whose choice comes back to
 * ListEvent. That method stores CurrentFashionId, ItemId and MallId, which the button handlers and
 * the price lookup use later, and then picks the buttons for one of four cases: sold in the mall
 * or not, owned or not. Hiding the page puts back the player's real look, since the preview is
 * made on the player's record itself.
 */
#include "features/mounts/fashion/windows/UIFashion.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Link.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/mounts/fashion/FashionData.h"
#include "features/mounts/fashion/windows/UIModelPanel.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/UIMallMgr.h"
#include "protocol/Records.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMallLink = 540102065;  // the fashion is sold in the mall
constexpr int kForEver = -10000;

// The first source link of an item, or 0.
int FirstLink(int itemId) {
  const auto item = ConfigMgr::GetItemItemCfg(itemId);
  return item && !item->source.IsEmpty() ? item->source.First().link : 0;
}

std::string LinkText(int link) {
  const auto row = link != 0 ? ConfigMgr::GetLinkLinkCfg(link) : nullptr;
  return row ? row->desc : std::string();
}

// The fashion's item for the player's sex.
int ItemForSex(const EquipFashionConfig& config) {
  const auto property = GameData::playerProperty();
  const int sex = property ? static_cast<int>(property->sex()) : 1;
  // The list holds sex 1 at 0 and sex 2 at 1; no player record counts as sex 1.
  return config.item.HasIndex(sex - 1) ? config.item[sex - 1].ID : 0;
}

}  // namespace

COMPONENT(UIFashion, FashionPanelBase,
          FIELDS(BSuitup, BSuitoff, BGet, BPresent, BBuy, Num0, Num1, LNum0, LNum1, BClothes, BWeapon),
          HANDLERS(SuitupEvent, SuitoffEvent, GetEvent, PresentEvent, BuyEvent, ShowClothes, ShowWeapon));

void UIFashion::Initialize() { SetCaptions(); }

Ref<UIModelPanel> UIFashion::ModelPanel() const { return GetNode()->GetComponent<UIModelPanel>(); }

// A page covered by another screen lost its cells; they come back with it.
void UIFashion::OnShown() {
  LI->Show();
  if (const auto model = ModelPanel()) model->InitView();
  ListenWhileShown();
}

void UIFashion::OnHidden() { PreviewOffEvent(); }

void UIFashion::Hide() {
  // The model panel is hidden first, which frees its copy of the player before this page goes.
  if (const auto model = ModelPanel()) model->Hide();
  SBasePanel::Hide();
}

void UIFashion::ShowClothes() {
  CurrentFashionId = 0;
  ClearChoice();
  // The tab is marked before the list is built, because a choice reads the marks through
  // GetCurrentEquipType to fill the collect block.
  TabSwitch(true);
  BuildList(FashionData::ClothesPosition);
}

void UIFashion::ShowWeapon() {
  CurrentFashionId = 0;
  ClearChoice();
  TabSwitch(false);
  BuildList(FashionData::WeaponPosition);
}

// A tab's second child marks it as the one not chosen.
void UIFashion::TabSwitch(bool isClothes) {
  BClothes->GetNode()->Child(1)->SetActive(!isClothes);
  BWeapon->GetNode()->Child(1)->SetActive(isClothes);
}

// A tab with no fashion of the player's class chooses nothing, so nothing of the other tab's choice may stay.
void UIFashion::ClearChoice() {
  for (const auto& button : {BSuitup, BSuitoff, BGet, BPresent, BBuy}) button->GetNode()->SetActive(false);
  for (const auto& label : {LTimeDes, LTime, LGetPath, LGet}) label->GetNode()->SetActive(false);
  Num0->SetActive(false);
  Num1->SetActive(false);
  LTime->SetText("");
}

int UIFashion::GetCurrentEquipType() const {
  // The weapon tab's mark of not being chosen means that clothes are. The tab buttons themselves
  // hold the state, so TabSwitch must run before this is asked.
  return BWeapon->GetNode()->Child(1)->IsActiveSelf() ? FashionData::ClothesPosition : FashionData::WeaponPosition;
}

void UIFashion::ListEvent(int index, const Any&) {
  if (!LI->m_ItemDatas.HasIndex(index)) return;
  const auto config = As<EquipFashionConfig>(LI->m_ItemDatas[index]);
  if (!config) return;
  ItemId = ItemForSex(*config);
  // Needs ItemId from the line above. A result of 0 means no offer, which turns the mall case
  // below off and makes giving and buying do nothing.
  MallId = FashionData::FindMallId7(ItemId);
  PlaceTexts(ShowAttributes(*config, 20));
  // The last choice may have shown other buttons, so all are hidden and each case turns on only
  // its own.
  ClearChoice();

  CurrentFashionId = static_cast<uint32_t>(config->id);
  const auto record = FashionData::Instance().GetFashionInfo(CurrentFashionId);
  const int link = FirstLink(ItemId);
  const Ref<Button> wear = record && record->is_dress() ? BSuitoff : BSuitup;
  // A mall link whose item the fashion page does not offer is shown as any other source.
  if (link == kMallLink && MallId != 0) {
    const std::string price = ToText(GetMallPrice());
    if (record) {
      // An owned fashion without a time limit can only be given as a gift, while one that runs out
      // can be bought again; either button stands beside the one for dressing or undressing.
      const bool forEver = record->left_time() == kForEver;
      const Ref<Button> side = forEver ? BPresent : BBuy;
      if (!forEver) {
        LTime->SetText(FashionData::TimeDHM(record->left_time()));
        LTimeDes->GetNode()->SetActive(true);
        LTime->GetNode()->SetActive(true);
      }
      LNum0->SetText(price);
      Num0->SetActive(true);
      side->GetNode()->SetLocalX(-280);
      BSuitup->GetNode()->SetLocalX(-110);
      BSuitoff->GetNode()->SetLocalX(-110);
      side->GetNode()->SetActive(true);
      wear->GetNode()->SetActive(true);
    } else {
      // Not owned: giving and buying stand side by side, both prices show, and the source text
      // comes from the mall link.
      BPresent->GetNode()->SetLocalX(-280);
      BBuy->GetNode()->SetLocalX(-110);
      BPresent->GetNode()->SetActive(true);
      BBuy->GetNode()->SetActive(true);
      LNum0->SetText(price);
      LNum1->SetText(price);
      Num0->SetActive(true);
      Num1->SetActive(true);
      LGet->SetText(LinkText(kMallLink));
      LGetPath->GetNode()->SetActive(true);
      LGet->GetNode()->SetActive(true);
    }
  } else if (record) {
    BSuitup->GetNode()->SetLocalX(-205);
    BSuitoff->GetNode()->SetLocalX(-205);
    wear->GetNode()->SetActive(true);
    ShowTime(record);
  } else {
    BGet->GetNode()->SetLocalX(-205);
    BGet->GetNode()->SetActive(true);
    LGet->SetText(LinkText(link));
    LGetPath->GetNode()->SetActive(true);
    LGet->GetNode()->SetActive(true);
  }
  FinishChoice(config);
}

void UIFashion::SuitupEvent() { FashionData::Instance().OnFashionDressReq(CurrentFashionId); }

void UIFashion::SuitoffEvent() { FashionData::Instance().OnFashionUnDressReq(CurrentFashionId); }

void UIFashion::GetEvent() { NpcMultiFunction::OpenItemLink(ItemId); }

void UIFashion::PresentEvent() {
  if (MallId != 0) UIMallMgr::Inst().OpenGiftByMallID(MallId, 1);
}

void UIFashion::BuyEvent() {
  if (MallId != 0) UIMallMgr::Inst().ImmediatelyBuyMall(MallId, 1);
}

int UIFashion::GetMallPrice() const {
  const auto offer = UIMallMgr::Inst().GetMallInfoByID(MallId);
  // An offer that cannot be found gives a price of 0.
  return offer ? offer->totalPrice() : 0;
}

void UIFashion::PreviewOffEvent() {
  const auto property = GameData::playerProperty();
  if (!property) return;
  // Has the player's record apply its own look again; the character window's panel calls this too
  // when it is hidden.
  property->ExecFacadeWithId();
  property->ExecFacadeUpdate();
}

}  // namespace kelm
