/*
 * Shows what the chosen recipe costs for the chosen count and lets the player make it. BindData
 * resets the choices when the recipe changes and collects the materials, from the recipe itself or
 * from its reel. The parameterless RefreshData then recounts the bag, scales the needs by countNum
 * and decides the state of the make button; changes of count, reel or additive end there.
 * ConfirmMake sends the request, and MakeInfoNotify plays the success effect and refreshes the
 * numbers.
 */
#include "features/lifeskills/windows/MakeItemDetailUi.h"

#include <algorithm>
#include <limits>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Avocation.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/lifeskills/windows/LifeSkillMaking.h"
#include "features/lifeskills/windows/MakeSkillCells.h"
#include "features/trade/TradeRules.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/parts/NumInputPanel.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {
namespace {

constexpr int kMsgAdditiveOff = 100613;  // the make button's caption; the next id is its caption with the additive
constexpr int kMsgNoReel = 100621;       // "You hold no pattern for this recipe."
// Recipes with this sonType take their materials from the reel's row instead of their own.
constexpr int kReelRecipe = 1;
constexpr int kCountDigitsLimit = 1000;  // a count from here on is the largest
constexpr float kEffectTime = 2;
constexpr float kProfessionBg = 342;
constexpr float kCommonBg = 442;

// The need for one make and the multiple are kept apart, so a new count changes only the multiple
// and the entry need not be built again.
Ptr<MakeBagItemData> Needed(int id, int need, int multiple) {
  const auto material = New<MakeBagItemData>();
  material->item = BagMgr::Inst().NewBagItemAndNumFromId(id, ItemBindType::All);
  material->needNum = need;
  material->needMultiple = multiple;
  return material;
}

// Also writes the fresh count, bound and unbound copies together, into the entry's item, so a cell
// bound afterwards gets the current number. The entry and its item must not be null.
int Held(const Ptr<MakeBagItemData>& material) {
  material->item->num = BagMgr::Inst().GetBagItemCount(material->item->id(), ItemBindType::All);
  return material->item->num;
}

}  // namespace

COMPONENT(MakeItemDetailUi, Component,
          FIELDS(showItem, needContainer, addItem, addEmptyBg, addIconBg, addBg, addText, itemTextObj, currency,
                 needEnergry, countObj, consumeTrans, materials, specialObj, materialsBg, specialSel, specialBagItem,
                 reelMakeBagItem, reelObj, addObj, button, buttonText, container, numPanel, countInput),
          OPTIONAL(showCurrentReel),
          HANDLERS(AddReel, CloseAddReel, ConfirmMake, Add, Minus, Max, InputClicked, CloseReelClicked,
                   ConfirmReelClicked, ToggleClicked));

void MakeItemDetailUi::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::MakeInfoNotify,
                              GameEventCallBack{this, [this](const Any& param) { RefreshData(param); }});
}

void MakeItemDetailUi::BindData(int composeID) {
  // Binding the same recipe again keeps the count, the reel and the additive switch, and only
  // refreshes the numbers.
  if (composeID != composeConfigID) {
    const auto recipe = ConfigMgr::GetAvocationComposeCfg(composeID);
    // An unknown recipe returns before anything is changed, so the previous one stays complete.
    if (!recipe) return;
    composeConfigID = composeID;
    selItemID = 0;
    countNum = 1;
    countInput->SetText("1");
    reelMakeBagItemData = nullptr;
    // ShowNeedMaterial only appends, so the old recipe's materials have to go first.
    needMeterials.Clear();
    needCold = recipe->needMoney;
    needEnergryNum = recipe->needEnergy;
    // Reads composeConfigID, so it comes after the assignment above. The groups it shows or hides
    // also decide what RefreshData demands.
    ShowByType();
    showItem->BindData(BagMgr::Inst().NewBagItemFromId(recipe->linkId, 0, ItemBindType::NoBind));
    if (recipe->sonType == kReelRecipe) {
      ShowNeedMaterial(composeID);
      addItem->GetNode()->SetActive(true);
      addItem->BindData(Any());
      addBg->GetNode()->SetActive(true);
      UIUtility::SetCommonIcon(addBg, UIUtility::GetQuilityBorder(0));
    } else {
      // No reel row is involved here, so this must not hold the make button back.
      reelListed = true;
      for (const auto& need : recipe->needMaterial) {
        if (need.Id != 0) needMeterials.Add(Needed(need.Id, need.Num, 1));
      }
      specialBagItemData = nullptr;
      addItem->GetNode()->SetActive(false);
    }
    specialSel->SetOn(false);
    ResetReelObj();
  }
  RefreshData();
}

// A recipe tied to professions shows the reel slot and the additive but no count; other recipes
// show the count and neither of those. The positions and background height close or open the space
// between them.
void MakeItemDetailUi::ShowByType() {
  const auto recipe = ConfigMgr::GetAvocationComposeCfg(composeConfigID);
  const bool ofProfession = recipe && recipe->jobList != 0;
  addObj->SetActive(ofProfession);
  specialObj->SetActive(ofProfession);
  countObj->SetActive(!ofProfession);
  materials->SetLocalPosition(ofProfession ? Vec3(0, 0, 0) : Vec3(0, 80, 0));
  consumeTrans->SetLocalPosition(ofProfession ? Vec3(0, 20, 0) : Vec3(0, 0, 0));
  materialsBg->SetDimensions({materialsBg->Dimensions().x, ofProfession ? kProfessionBg : kCommonBg});
}

void MakeItemDetailUi::ShowNeedMaterial(int composeID) {
  const auto recipe = ConfigMgr::GetAvocationComposeCfg(composeID);
  if (!recipe) return;
  // Only a panel with the optional showCurrentReel field picks the reel here; otherwise
  // currentReelID is used as it stands. The pick prefers a reel that is in the bag, bound or not.
  if (showCurrentReel) currentReelID = LifeSkillMaking::ChooseReel(*recipe, ItemBindType::All);
  const auto reelRow = ConfigMgr::GetAvocationConsumereelCfg(currentReelID);
  // A reel the table does not describe lists nothing, and nothing can be made with it.
  reelListed = reelRow != nullptr;
  specialBagItemData = nullptr;
  if (!reelRow) return;
  if (reelRow->addItemId != 0) specialBagItemData = Needed(reelRow->addItemId, reelRow->needNum, countNum);
  for (const auto& need : reelRow->needMaterial) {
    if (need.Id != 0) needMeterials.Add(Needed(need.Id, need.Num, 1));
  }
}

// Starts from whether the materials are known at all, and each unmet need can only turn the result
// to false. The additive is counted and shown but does not block the make.
void MakeItemDetailUi::RefreshData() {
  buttonText->SetText(
      Utility::changeEnterString(Utility::getMsgContentFromId(kMsgAdditiveOff + (specialSel->IsOn() ? 1 : 0))));
  // Without an additive its group stays hidden, and it needs nothing.
  if (specialObj->IsActiveSelf() && !specialBagItemData) specialObj->SetActive(false);
  if (specialObj->IsActiveSelf() && specialBagItemData) {
    Held(specialBagItemData);
    specialBagItemData->needMultiple = countNum;
    specialBagItem->BindData(specialBagItemData);
  }
  bool makeable = reelListed;
  for (const auto& material : needMeterials) {
    material->needMultiple = countNum;
    // The product is taken in 64 bits, as a large need times the count could pass the range of
    // int. With 3 needed and a count of 5, holding 14 disables the button.
    if (Held(material) < int64_t{material->needNum} * countNum) makeable = false;
  }
  needContainer->ShowNewItems(needMeterials);
  // While the reel slot is shown a reel must have been chosen, and one copy is needed per make.
  if (addObj->IsActiveSelf()) {
    if (reelMakeBagItemData) {
      reelMakeBagItemData->needMultiple = countNum;
      if (Held(reelMakeBagItemData) < countNum) makeable = false;
      reelMakeBagItem->BindData(reelMakeBagItemData);
    } else {
      makeable = false;
    }
  }
  const int64_t gold = int64_t{countNum} * needCold;
  currency->BindData(CurrencyType::Gold, gold, true);
  if (!TradeRules::Holds(CurrencyType::Gold, gold)) makeable = false;
  const uint32_t owned = LifeSkillMaking::PlayerEnergy();
  // A negative cost counts as 0. The label's number is capped to 32 bits, but the comparison below
  // uses the full value.
  const int64_t need = std::max<int64_t>(int64_t{countNum} * needEnergryNum, 0);
  needEnergry->SetText(LifeSkillMaking::EnergyCostText(
      owned, static_cast<uint32_t>(std::min<int64_t>(need, UINT32_MAX)), LifeSkillMaking::ShortColour::Red));
  if (owned < need) makeable = false;
  UIUtility::SetUIItemState(button, !makeable, makeable);
}

void MakeItemDetailUi::RefreshData(const Any&) {
  // The event's argument is not read. The effect is placed on the product's slot, and the refresh
  // after it recounts the materials, gold and energy.
  ShowEffect();
  RefreshData();
}

void MakeItemDetailUi::ShowEffect() {
  UIEffectMgr::Inst().CreateEffect(UIEffectDefine::MakeSuccess, showItem->GetNode(), kEffectTime);
}

void MakeItemDetailUi::Clear() {
  reelMakeBagItemData = nullptr;
  addItem->GetNode()->SetActive(false);
  // With a count of 0 the gold, energy and material needs all come to 0.
  countNum = 0;
  countInput->SetText("0");
  RefreshData();
}

// The answer is the smallest quotient of what is held and what one make costs. Gold 1000 at 300
// allows 3, energy 50 at 20 allows 2 and 9 pieces at 4 allow 2, so the result is 2. The reel is
// left out, since ShowByType hides the count for recipes that use the reel slot.
int MakeItemDetailUi::GetMaxMakeNum() {
  constexpr int64_t kUnlimited = std::numeric_limits<int32_t>::max();
  int64_t most = kUnlimited;
  bool limited = false;
  // Costs of 0 are skipped, which also keeps the division from a zero divisor; energy and
  // materials are guarded in the same way.
  if (needCold > 0) {
    most = std::min<int64_t>(most, static_cast<int64_t>(CurrencyMgr::GetMoneyTypeNum(CurrencyType::Gold) / needCold));
    limited = true;
  }
  if (needEnergryNum > 0) {
    most = std::min<int64_t>(most, LifeSkillMaking::PlayerEnergy() / needEnergryNum);
    limited = true;
  }
  for (const auto& material : needMeterials) {
    const int held = Held(material);
    material->needMultiple = countNum;
    // A listed material with no copies ends the search at 0, before its need is looked at.
    if (held <= 0) return 0;
    if (material->needNum <= 0) continue;
    most = std::min<int64_t>(most, held / material->needNum);
    limited = true;
  }
  // With nothing to pay, the count keeps to what the count buttons allow.
  if (!limited) return LifeSkillMaking::kMaxCount;
  return static_cast<int>(std::clamp<int64_t>(most, 0, kUnlimited));
}

// Swaps the slot's empty look for that of a chosen reel; ResetReelObj is its exact reverse, so a
// part added to one belongs in the other too.
void MakeItemDetailUi::SetReelObj() {
  addEmptyBg->GetNode()->SetActive(false);
  addText->GetNode()->SetActive(false);
  itemTextObj->SetActive(true);
  addIconBg->GetNode()->SetActive(true);
}

void MakeItemDetailUi::ResetReelObj() {
  addEmptyBg->GetNode()->SetActive(true);
  addText->GetNode()->SetActive(true);
  itemTextObj->SetActive(false);
  addIconBg->GetNode()->SetActive(false);
}

void MakeItemDetailUi::ToggleClicked() {
  // Turning the additive on is undone unless the bag holds enough for a single make. The refresh
  // comes after this, so the button's caption matches the final state.
  if (specialSel->IsOn() && (!specialBagItemData || Held(specialBagItemData) < specialBagItemData->needNum)) {
    specialSel->SetOn(false);
  }
  RefreshData();
}

// Counts the material slots before the first empty one: ids 5, 7, 0, 9 give 2. The loops that list
// materials skip empty slots instead and would also take the 9.
int MakeItemDetailUi::GetConfigLength() const {
  const auto recipe = ConfigMgr::GetAvocationComposeCfg(composeConfigID);
  if (!recipe) return 0;
  const int empty = recipe->needMaterial.FindIndex([](const auto& need) { return need.Id == 0; });
  return empty < 0 ? recipe->needMaterial.Count() : empty;
}

// Builds the chooser's list anew at each opening: one entry per reel in the bag, bound and unbound
// copies added up, with the random reel last.
void MakeItemDetailUi::AddReel() {
  addReelList.Clear();
  const auto recipe = ConfigMgr::GetAvocationComposeCfg(composeConfigID);
  if (recipe) {
    List<int> ids;
    for (const auto& reel : recipe->consumeReel) ids.Add(reel.Id);
    ids.Add(recipe->consumeRandomReel_Id);
    auto& bag = BagMgr::Inst();
    for (const int id : ids) {
      if (id == 0) continue;
      const int held = bag.GetBagItemCount(id, ItemBindType::All);
      if (held <= 0) continue;
      if (const auto entry = bag.NewBagItemFromId(id, held, ItemBindType::NoBind)) addReelList.Add(entry);
    }
  }
  // With nothing to choose from, a message appears and the chooser stays closed.
  if (addReelList.IsEmpty()) return AlertMgr::Inst().ShowMsg(kMsgNoReel);
  container->m_selIndexRes += {this, &MakeItemDetailUi::AddReelSelRes};
  container->ShowNewItems(addReelList);
  reelObj->SetActive(true);
}

// The index refers to the list AddReel has just shown. The reel is recorded twice: selItemID is
// what ConfirmMake sends, and reelMakeBagItemData is what RefreshData checks against the bag.
void MakeItemDetailUi::AddReelSelRes(int index, const Any&) {
  if (!addReelList.HasIndex(index)) return;
  reelObj->SetActive(false);
  const Ptr<BagItem> entry = addReelList[index];
  reelMakeBagItemData = New<MakeBagItemData>();
  reelMakeBagItemData->item = entry;
  reelMakeBagItemData->needNum = 1;
  reelMakeBagItemData->needMultiple = countNum;
  selItemID = entry->id();
  addItem->BindData(entry);
  SetReelObj();
  RefreshData();
}

void MakeItemDetailUi::CloseAddReel() { reelObj->SetActive(false); }

void MakeItemDetailUi::CloseReelClicked() {
  UIUtility::SetCommonIcon(addBg, UIUtility::GetQuilityBorder(0));
  addEmptyBg->GetNode()->SetActive(true);
  addIconBg->GetNode()->SetActive(false);
  selItemID = 0;
  reelObj->SetActive(false);
}

void MakeItemDetailUi::ContainerSelIndexRes(int, const Any& data) {
  selItem = As<BagItem>(data);
  if (selItem) selItemID = selItem->id();
}

void MakeItemDetailUi::ConfirmReelClicked() {
  // With nothing selected, or an entry without copies, the chooser stays open.
  if (!selItem || selItem->num < 1) return;
  reelObj->SetActive(false);
  selItem = nullptr;
}

// Keeps countNum and the label equal before the refresh, which computes the needs from countNum
// alone.
void MakeItemDetailUi::SetCount(int count) {
  countNum = count;
  countInput->SetText(Format("{0}", countNum));
  RefreshData();
}

void MakeItemDetailUi::Add() {
  // Counts on from the label's text; one that does not read as a number counts as 0, so the result
  // is 1. The sum stops at 999.
  SetCount(std::min(LifeSkillMaking::ReadCount(countInput->GetText()).value_or(0) + 1, LifeSkillMaking::kMaxCount));
}

void MakeItemDetailUi::Minus() {
  // Stops at 0, so the count cannot become negative.
  SetCount(std::max(LifeSkillMaking::ReadCount(countInput->GetText()).value_or(0) - 1, 0));
}

void MakeItemDetailUi::Max() { SetCount(GetMaxMakeNum()); }

void MakeItemDetailUi::InputClicked() { numPanel->Show(countInput, {this, &MakeItemDetailUi::VerifyInput}, nullptr); }

void MakeItemDetailUi::VerifyInput() {
  const std::optional<int> read = LifeSkillMaking::ReadCount(countInput->GetText());
  // A label that does not read leaves the last good count in force.
  if (!read) return;
  // An entry of 1000 or more becomes 999, and the label is rewritten to match: "1,200" turns into
  // "999".
  const int count = *read >= kCountDigitsLimit ? LifeSkillMaking::kMaxCount : *read;
  countNum = count;
  const std::string shown = Format("{0}", count);
  if (countInput->GetText() != shown) countInput->SetText(shown);
  RefreshData();
}

void MakeItemDetailUi::ConfirmMake() {
  // With the count group hidden, as for profession recipes, exactly one is made whatever the label
  // holds; an unreadable label also gives 1.
  const int count = countObj->IsActiveInHierarchy() ? LifeSkillMaking::ReadCount(countInput->GetText()).value_or(1) : 1;
  LifeSkillMgr::Inst().RequestMakeSkill(composeConfigID, count, selItemID, specialSel->IsOn());
}

}  // namespace kelm
