/*
 * Lists the fashion offers of one mall page, filtered by tab and by sex or profession, and
 * previews the chosen one on a figure. ShowClothes rebuilds the list after a change of tab or
 * filter, and the selection it makes comes back through ListEvent, which fills in bonuses, price
 * and buttons and then builds the figure. MallId ties the choice to the later price, gift and buy
 * calls. Clothes and weapon choices are remembered apart, so the figure can wear both. The actor
 * and its model belong to this panel and are released before each new preview and on hiding.
 */
#include "features/trade/mall/MallFashionUI.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/Texts.h"
#include "config/tables/Attribute.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Mall.h"
#include "config/tables/Role.h"
#include "core/Log.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/sheet/SheetModel.h"
#include "features/mounts/fashion/FashionData.h"
#include "features/trade/MallPageDataLibrary.h"
#include "features/trade/TradeRules.h"
#include "features/trade/UIMallMgr.h"
#include "login/sdk/VorskSDKManager.h"
#include "protocol/Records.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/models/ModelPosInfo.h"
#include "ui/framework/models/RotateActor.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RemotePlayer.h"
#include "world/actors/enumSceneSpriteType.h"

namespace kelm {
namespace {

constexpr int kFashionPage = 200210003;
constexpr int kMallSource = 540100032;  // the item is sold in the mall
constexpr int kWeaponPosition = 1;
constexpr int kClothesPosition = 2;
constexpr int kAttributeLines = 6;
constexpr int kBonusQuality = 2;
constexpr int kNameQuality = 5;
constexpr int kTextAll = 19;
constexpr int kProfessions = 5;
constexpr int kMsgOwnedForGood = 101040;
constexpr float kChoiceHeight = 36;
constexpr float kPresentX = -280;
constexpr float kBuyX = -110;

// The fashion row that an offer's item names, or nothing.
Row<EquipFashionConfig> FashionOf(const Ptr<MallInfoItem>& offer) {
  // The item's functionValue is text that holds the fashion's id; text that is not a number is
  // looked up as 0.
  const auto item = offer ? offer->itemConfig() : Row<ItemItemConfig>();
  if (!item) return {};
  return ConfigMgr::GetEquipFashionCfg(ParseInt(Trim(item->functionValue)).value_or(0));
}

void MoveX(const Ref<Button>& button, float x) {
  Vec3 place = button->GetNode()->LocalPosition();
  place.x = x;
  button->GetNode()->SetLocalPosition(place);
}

}  // namespace

COMPONENT(MallFashionUI, SBasePanel,
          FIELDS(LI, LPropertyName, LPropertyValue, BPresent, BBuy, Num0, Num1, LNum0, LNum1, m_modelPictureNode,
                 m_rotateActor, group, buttonName, buttonContainer, buttonbgObj, buttonBg),
          HANDLERS(SetButtonName, ButtonClose, PresentEvent, BuyEvent));
COMPONENT(MallFashionItemUI, BaseItem, FIELDS(IMGSelected, IMGIcon, LName, itemCost));

void MallFashionUI::OnCreated() {
  SBasePanel::OnCreated();
  group->changed += {this, &MallFashionUI::GroupChange};
}

void MallFashionUI::OnShown() { LI->GetNode()->SetActive(true); }

void MallFashionUI::OnHidden() {
  // Forgetting the requested item keeps the next opening from returning to it. The figure is
  // released here too, since nothing else does so once the panel is hidden.
  clothesItemID = 0;
  CurrentFashionId = 0;
  PreviewOffEvent();
}

void MallFashionUI::Hide() { SBasePanel::Hide(); }

void MallFashionUI::InitComponent() {
  // Until a weapon names another calling, clothes are tried on a figure of the player's own, the first offer's too,
  // which is previewed as the list shows.
  if (const auto me = GameData::playerProperty()) p_prof = std::max(static_cast<int>(me->prof()) - 1, 0);
  ShowClothes();
}

bool MallFashionUI::OnWeaponTab() const { return group->SelectedIndex() == Wepean; }

void MallFashionUI::ShowClothes() {
  const auto page = UIMallMgr::Inst().MallMallPageLib()->GetItemByID(kFashionPage);
  List<Ptr<MallInfoItem>> shown;
  if (page) {
    for (const auto& offer : *page->mallLib) {
      if (offer->isClose == 1) continue;
      const auto fashion = FashionOf(offer);
      if (!fashion) continue;
      if (OnWeaponTab()) {
        if (fashion->position != kWeaponPosition) continue;
        if (profSel != 0 && fashion->profession != profSel) continue;
      } else {
        if (fashion->position != kClothesPosition) continue;
        // The filter's position less one is the position in the fashion's item list, and the offer
        // has to be the item found there. With items 501 and 502, the offer of 502 passes for
        // choice 2 and fails for choice 1. The order of SexNameList therefore has to agree with
        // the order of those items.
        if (sexSel != 0 && fashion->item.GetOr(sexSel - 1).ID != offer->itemID()) continue;
      }
      shown.Add(offer);
    }
  }
  if (OnWeaponTab()) shown.Sort(&MallItemCmp::Compare);
  int chosen = 0;
  // The requested item is looked for at each rebuild until the panel hides. If the filter has
  // removed it, the first offer is chosen instead.
  if (clothesItemID != 0) {
    const int found = shown.FindIndex([&](const Ptr<MallInfoItem>& offer) { return offer->itemID() == clothesItemID; });
    if (found >= 0) chosen = found;
  }
  // The listener is attached before Show, because showing the list selects an offer and that first
  // choice has to reach ListEvent.
  LI->m_selIndexRes += {this, &MallFashionUI::ListEvent};
  LI->isReset = true;
  LI->selIndex = chosen;
  LI->clickSelIndex = chosen;
  LI->BindData(shown);
  LI->Show();
}

void MallFashionUI::ListEvent(int, const Any& data) {
  const auto offer = As<MallInfoItem>(data);
  if (!offer) return;
  // Stored before anything else is filled in, since GetMallPrice below looks the offer up by this
  // id.
  MallId = offer->id;
  const auto fashion = FashionOf(offer);
  if (!fashion) return;
  if (OnWeaponTab()) {
    p_weaponConf = fashion;
    // A weapon decides the figure's profession, converted here from counting from 1 to counting
    // from 0.
    p_prof = fashion->profession - 1;
  } else {
    p_bodyConf = fashion;
    // Clothes decide the figure's sex: the fashion's first item stands for 1 and any other for 2.
    p_sex = fashion->item.GetOr(0).ID == offer->itemID() ? 1 : 2;
  }
  // Name and value share the name label, so the value labels are hidden. All six lines are
  // rewritten each time: a bonus type below 1, or one without an attribute row, blanks its line,
  // and the previous fashion's bonus does not linger.
  for (int i = 0; i < kAttributeLines; ++i) {
    if (const auto value = LPropertyValue.GetOr(i)) value->GetNode()->SetActive(false);
    const auto line = LPropertyName.GetOr(i);
    if (!line) continue;
    const auto bonus = fashion->attribute.GetOr(i);
    const auto attribute = bonus.type >= 1 ? ConfigMgr::GetAttributeAttributeCfg(bonus.type) : nullptr;
    line->SetText(attribute
                      ? attribute->name + " " + UIUtility::HandlerQuilityTxt(kBonusQuality, "+" + ToText(bonus.value))
                      : "");
  }
  // Price and buttons start hidden and come back only for an offer that the mall sells, whatever
  // the previous choice left visible.
  BPresent->GetNode()->SetActive(false);
  BBuy->GetNode()->SetActive(false);
  Num0->SetActive(false);
  Num1->SetActive(false);
  CurrentFashionId = static_cast<uint32_t>(fashion->id);
  // An empty source means the mall does not sell it: no price and nothing to press.
  const auto item = offer->itemConfig();
  // The emptiness test has to come before the first source is read. Later sources are not
  // considered.
  const bool sold = item && !item->source.IsEmpty() && item->source[0].link == kMallSource;
  if (sold) {
    MoveX(BPresent, kPresentX);
    MoveX(BBuy, kBuyX);
    BPresent->GetNode()->SetActive(true);
    BBuy->GetNode()->SetActive(true);
    const std::string price = Format("{0:N0}", GetMallPrice());
    LNum0->SetText(price);
    LNum1->SetText(price);
    Num0->SetActive(true);
    Num1->SetActive(true);
  }
  if (Preview) {
    PreviewEvent(fashion, offer->itemID());
  } else {
    Preview = true;
  }
}

void MallFashionUI::GroupChange(const Ref<ToggleGroup>&) {
  // Each tab keeps its own filter, so the button's text has to be taken from the tab just entered.
  ResetButtonName();
  ShowClothes();
}

void MallFashionUI::ResetButtonName() {
  buttonName->SetText(OnWeaponTab() ? ProfButtonNameList().GetOr(profSel) : SexNameList().GetOr(sexSel));
}

const List<std::string>& MallFashionUI::SexNameList() {
  // Built once and then reused. Entry 0 means no filter, and the others follow in the order in
  // which the born rows first mention them.
  if (!sexNameList.IsEmpty()) return sexNameList;
  sexNameList.Add(Utility::getUIMallContentFromId(kTextAll));
  for (const auto& born : ConfigMgr::Inst().RoleBorn.configs()) {
    if (born->xingbie.IsEmpty() || sexNameList.Contains(born->xingbie[0])) continue;
    sexNameList.Add(born->xingbie[0]);
  }
  return sexNameList;
}

const List<std::string>& MallFashionUI::ProfButtonNameList() {
  if (!profButtonNameList.IsEmpty()) return profButtonNameList;
  profButtonNameList.Add(Utility::getUIMallContentFromId(kTextAll));
  // Professions are added in number order behind the entry for all, so the position in the list
  // can serve as the profession number in profSel. That holds as long as each of the five has a
  // born row.
  for (int profession = 1; profession <= kProfessions; ++profession) {
    const auto born = ConfigMgr::Inst().RoleBorn.configs().FirstWhere(
        [&](const RoleBornConfig& row) { return row.professionID == profession; });
    if (born) profButtonNameList.Add(born->professionName);
  }
  return profButtonNameList;
}

void MallFashionUI::SetButtonName() {
  buttonContainer->GetNode()->SetActive(true);
  buttonbgObj->SetActive(true);
  buttonContainer->m_selIndexRes += {this, &MallFashionUI::ButtonSel};
  const List<std::string>& choices = OnWeaponTab() ? ProfButtonNameList() : SexNameList();
  buttonContainer->isReset = true;
  buttonContainer->clickSelIndex = ItemContainer::kNoneYet;
  buttonContainer->BindData(choices);
  buttonContainer->Show();
  const Vec2 size = buttonBg->Dimensions();
  // The background gets one row for each choice and one more as margin: three choices make 36 * 3
  // + 36 = 144, six make 252.
  buttonBg->SetDimensions({size.x, kChoiceHeight * static_cast<float>(choices.Count()) + kChoiceHeight});
}

void MallFashionUI::ButtonSel(int index, const Any& name) {
  buttonName->SetText(As<std::string>(name).value_or(""));
  if (OnWeaponTab()) {
    // The index is stored as the filter itself, with 0 for no filter, and ShowClothes reads it
    // below.
    profSel = index;
  } else {
    sexSel = index;
  }
  ButtonClose();
  ShowClothes();
}

void MallFashionUI::ButtonClose() {
  buttonbgObj->SetActive(false);
  buttonContainer->GetNode()->SetActive(false);
}

void MallFashionUI::PreviewEvent(const Row<EquipFashionConfig>& fashion, int) {
  // The old figure goes first: manActor and modelIndex are about to be overwritten, and without
  // them it could no longer be released.
  DeleteModel();
  manActor = ActorMgr::Inst().CreatActorUI<RemotePlayer>(enumSceneSpriteType::REMOTEPLAYER, ActorMgr::kInterfaceLayer,
                                                         enumActorShowType::UI);
  // The figure starts with the player's own looks, and the fashion is put on over them.
  manActor->prevView(Ref<FacadeProp>(GameData::playerProperty()), true);
  prevFashion(fashion, true);
  ModelPlacement placement;
  placement.parent = m_modelPictureNode;
  placement.modelScale = 1.5f;
  placement.rotationy = 150;
  placement.isShowPlatform = true;
  modelIndex = SheetModel::Show(manActor, placement);
  m_rotateActor->set_actor(manActor);
  // The platform is loaded separately from the figure, so it is tied to the rotation only once it
  // has arrived.
  SheetModel::OnPlatformLoaded(modelIndex, {this, &MallFashionUI::LoadPlatform});
}

void MallFashionUI::prevFashion(const Row<EquipFashionConfig>& fashion, bool retry) {
  if (!manActor) return;
  // Not every pair of profession and sex has a born row, and without one the figure cannot be
  // dressed. The first failure adjusts the pair and tries again; the second logs it and returns to
  // the player's own looks, so the recursion goes one level deep at most.
  if (!ConfigMgrEx::GetBornConfig(p_prof + 1, p_sex)) {
    if (!retry) {
      Log::Error(" has no born config {0} {1}", p_prof, p_sex);
      manActor->prevView(Ref<FacadeProp>(GameData::playerProperty()), true);
      return;
    }
    // What the chosen fashion decides is kept and the other half gives way. If p_prof is 2 and
    // p_sex is 1 without a row for 3 and 1, a weapon tries 3 and 2, while clothes try 1 and 1. The
    // remembered weapon is dropped there, because it goes with the profession just given up.
    if (fashion->position == kWeaponPosition) {
      p_sex = p_sex == 1 ? 2 : 1;
    } else {
      p_prof = 0;
      p_weaponConf = nullptr;
    }
    prevFashion(fashion, false);
    return;
  }
  if (p_bodyConf) {
    manActor->prevFashion(p_bodyConf, p_weaponConf, static_cast<uint32_t>(p_sex), static_cast<uint32_t>(p_prof));
  } else if (p_weaponConf) {
    // No clothes chosen yet: the figure keeps the player's own and holds the weapon.
    manActor->prevFashion(p_weaponConf, GameData::playerProperty(), true);
  }
}

// Actor and model are checked and cleared one by one, so a half-built preview is released as well
// and a second call finds nothing to do. A modelIndex of -1 means that there is no model.
void MallFashionUI::PreviewOffEvent() {
  if (manActor) {
    ActorMgr::Inst().RemoveActorUI(manActor);
    manActor = nullptr;
  }
  if (modelIndex != -1) {
    SheetModel::Free(modelIndex);
    modelIndex = -1;
  }
}

void MallFashionUI::DeleteModel() {
  if (manActor || modelIndex != -1) PreviewOffEvent();
}

void MallFashionUI::LoadPlatform() { SheetModel::TurnPlatform(modelIndex, m_rotateActor); }

void MallFashionUI::PresentEvent() { UIMallMgr::Inst().OpenGiftByMallID(MallId, 1); }

void MallFashionUI::BuyEvent() {
  const auto offer = UIMallMgr::Inst().GetMallInfoByID(MallId);
  const auto fashion = FashionOf(offer);
  if (!fashion) return;
  const auto owned = FashionData::Instance().GetFashionInfo(static_cast<uint32_t>(fashion->id));
  // Only a fashion owned for good stops the purchase; one with a limited time left can be bought
  // again.
  if (owned && owned->left_time() == TradeRules::kOwnedForGood) {
    AlertMgr::Inst().ShowMsg(kMsgOwnedForGood);
    return;
  }
  UIMallMgr::Inst().ImmediatelyBuyMall(MallId, 1);
  VorskSDKManager::Inst().track().NormalTrack("Mall/Buy" + fashion->name);
}

int MallFashionUI::GetMallPrice() const {
  // An id that the manager does not know, such as the initial 0 if no offer has it, gives a price
  // of 0.
  const auto offer = UIMallMgr::Inst().GetMallInfoByID(MallId);
  return offer ? offer->totalPrice() : 0;
}

void MallFashionItemUI::BindData(const Any& data) {
  // The base class receives the data even when it turns out not to be an offer; the cell then
  // keeps its earlier contents.
  BaseItem::BindData(data);
  const auto offer = As<MallInfoItem>(data);
  if (!offer) return;
  UIUtility::SetItemIcon(IMGIcon, offer->icon());
  LName->SetText(UIUtility::HandlerQuilityTxt(kNameQuality, offer->name()));
  itemCost->BindData(static_cast<CurrencyType>(offer->moneyType()), offer->totalPrice());
}

void MallFashionItemUI::SetSelected() {
  BaseItem::SetSelected();
  IMGSelected->SetActive(true);
}

void MallFashionItemUI::SetUnSelected() {
  BaseItem::SetUnSelected();
  IMGSelected->SetActive(false);
}

}  // namespace kelm
