/*
 * Shows one recipe against what the bag holds and sends its make. BindData resets the choices when
 * the recipe changes; the count buttons, a picked reel, the binding toggle and the make reply then
 * all end in RefreshData, which works everything out again from countNum, currentReelID and the
 * bag. Each refresh puts msgType back to None and lets its checks raise it, so ConfirmMake acts on
 * the verdict of the last refresh. Code that changes the count, the reel or the filter must
 * therefore refresh before the player can confirm.
 */
#include "features/lifeskills/windows/LifeSkillMakeDetailsUI.h"

#include <algorithm>

#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Avocation.h"
#include "config/tables/Item.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Toggle.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/ItemOpType.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/lifeskills/windows/LifeSkillMaking.h"
#include "features/trade/TradeRules.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/parts/NumInputPanel.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/materials/MaterialItem.h"
#include "ui/widgets/materials/MaterialItemUI.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kMsgLevel = 100295;  // "level xxx"
// Compared with the recipe's sonType, while kFormulaRecipe is compared with its formula field, so
// the two are not alternatives of one setting.
constexpr int kReelRecipe = 1;
constexpr int kMsgShortOf = 100291;  // "You need xxx more xxx."
constexpr int kFormulaRecipe = 2;
constexpr float kEffectTime = 2;

// Pairs the item as the bag holds it under the filter with the amount wanted, which is what
// isEnough and the refusal message work from.
Ptr<MaterialItem> Needed(int id, int need, ItemBindType filter) {
  const auto material = New<MaterialItem>();
  material->bagItem = BagMgr::Inst().NewBagItemAndNumFromId(id, filter);
  material->needCount = need;
  return material;
}

}  // namespace

COMPONENT(LifeSkillMakeDetailsUI, Component,
          FIELDS(showItem, showName, needContainer, currency, needEnergry, countObj, specialObj, specialSel,
                 specialBagItem, specialEffect, reelObj, addObj, addItem, numPanel, countInput, container, formulaObj,
                 formulaItem, first),
          HANDLERS(AddReel, CloseAddReel, Add, Minus, InputClicked, OnToggelChange, ToggleClicked, ConfirmMake));

void LifeSkillMakeDetailsUI::OnShown() {
  // Set before anything listens, so that this is no change of the player's.
  first->SetOn(LifeSkillMgr::Inst().isBind);
  // The lambda picks the overload taking Any, which plays the success effect before it refreshes.
  WhileShown::Of(this).Listen(enumGameEvent::MakeInfoNotify,
                              GameEventCallBack{this, [this](const Any& param) { RefreshData(param); }});
}

void LifeSkillMakeDetailsUI::BindData(int composeID, int selReelID) {
  // Opening the same recipe again keeps the count, the chosen reel and the additive toggle, and
  // does not look at selReelID.
  if (composeID == composeConfigID) return RefreshData(0);
  composeConfigID = composeID;
  selItemID = 0;
  countNum = 1;
  reelMakeBagItemData = nullptr;
  currentReelID = 0;
  specialSel->SetOn(false);
  // Lets the coming refresh choose a reel. It has to be set before RefreshData, or
  // ShowNeedMaterial would go on with the currentReelID of 0 set above.
  showCurrentReel = true;
  ResetReelObj();
  RefreshData(selReelID);
}

// Only ever raises the message, so the order of the enum's values is the order of priority and
// None has to be the lowest. The checks can then run in any order: a gold shortfall found after a
// material one replaces it only if its value is greater.
void LifeSkillMakeDetailsUI::SetMsgType(MakeSkillMsgType typeValue) { msgType = std::max(msgType, typeValue); }

// Keeps the first short material of a refresh, so with two short the message names the one listed
// earlier.
void LifeSkillMakeDetailsUI::ShortOf(const Ptr<MaterialItem>& material) {
  SetMsgType(MakeSkillMsgType::MaterialCompose);
  if (!shortMaterial) shortMaterial = material;
}

// Sets the groups from the recipe's profession alone. The reel and additive code in RefreshData
// overrides some of them afterwards, so this has to run first.
void LifeSkillMakeDetailsUI::ShowByType() {
  const auto recipe = ConfigMgr::GetAvocationComposeCfg(composeConfigID);
  const bool ofProfession = recipe && recipe->jobList != 0;
  addObj->SetActive(ofProfession);
  specialObj->SetActive(ofProfession);
  countObj->SetActive(!ofProfession);
}

// A selReelID of 0 means no particular reel. Callers pass a plain 0, which matches this overload
// exactly and so does not reach the one taking Any.
void LifeSkillMakeDetailsUI::RefreshData(int selReelID) {
  const ItemBindType filter = LifeSkillMaking::BagFilter();
  // Both are cleared before the checks, since SetMsgType never lowers the message and ShortOf
  // never replaces a material; an old shortfall would otherwise outlast its cause.
  msgType = MakeSkillMsgType::None;
  shortMaterial = nullptr;
  const auto recipe = ConfigMgr::GetAvocationComposeCfg(composeConfigID);
  if (!recipe) return;
  countInput->SetText(Format("{0}", countNum));
  needCold = recipe->needMoney;
  needEnergryNum = recipe->needEnergy;
  ShowByType();

  auto& bag = BagMgr::Inst();
  showItem->BindData(bag.NewBagItemFromId(recipe->linkId, 0, ItemBindType::NoBind));
  const auto product = ConfigMgr::GetItemItemCfg(recipe->linkId);
  showName->SetText(product ? product->name + "\n" + Utility::getMsgContentFromId(kMsgLevel, product->levelRequest)
                            : "");

  if (recipe->sonType == kReelRecipe) {
    ShowNeedMaterial(selReelID);
    addItem->GetNode()->SetActive(true);
    if (reelMakeBagItemData) {
      if (specialBagItemData) {
        const auto reelRow = ConfigMgr::GetAvocationConsumereelCfg(currentReelID);
        specialBagItemData->needCount = (reelRow ? reelRow->needNum : 0) * countNum;
      }
      // The reel item is kept from one refresh to the next, so its number is read again here.
      // After a make or a change of the binding filter, the old number would no longer hold.
      reelMakeBagItemData->bagItem->num = bag.GetBagItemCount(reelMakeBagItemData->bagItem->id(), filter);
      // One reel is asked for whatever countNum is, in line with the needCount of 1 that
      // SetReelItem gives.
      if (reelMakeBagItemData->bagItem->num < 1) SetMsgType(MakeSkillMsgType::MaterialMake);
    } else {
      SetMsgType(MakeSkillMsgType::MaterialMake);
    }
    addItem->BindData(reelMakeBagItemData ? Any(reelMakeBagItemData) : Any());
  } else {
    List<Ptr<MaterialItem>> materials;
    for (const auto& need : recipe->needMaterial) {
      // An Id of 0 is an unused place in the row.
      if (need.Id == 0) continue;
      // The need grows with the count: 3 per piece at a count of 5 asks for 15.
      const auto material = Needed(need.Id, need.Num * countNum, filter);
      if (!material->isEnough()) ShortOf(material);
      materials.Add(material);
    }
    needContainer->ShowNewItems(materials);
    addObj->SetActive(false);
    specialEffect->SetActive(false);
    addItem->GetNode()->SetActive(false);
    // With no additive held here, ToggleClicked turns the special toggle off again.
    specialBagItemData = nullptr;
  }

  // Widened before multiplying, because the product can pass the range of int: 300 pieces at
  // 10,000,000 gold come to 3,000,000,000.
  const int64_t gold = int64_t{countNum} * needCold;
  const bool goldShort = !TradeRules::Holds(CurrencyType::Gold, gold);
  currency->BindData(CurrencyType::Gold, gold);
  if (goldShort) SetMsgType(MakeSkillMsgType::Gold);

  const uint32_t owned = LifeSkillMaking::PlayerEnergy();
  // A negative product becomes 0 before the cast; as an unsigned number, -5 would turn into a need
  // of over four billion.
  const auto need = static_cast<uint32_t>(std::max<int64_t>(int64_t{countNum} * needEnergryNum, 0));
  needEnergry->SetText(LifeSkillMaking::EnergyCostText(owned, need, LifeSkillMaking::ShortColour::NoCondition));
  if (owned < need) SetMsgType(MakeSkillMsgType::Energy);

  const bool toLearn = recipe->formula == kFormulaRecipe && !LifeSkillMgr::Inst().FindFormula(recipe->id);
  formulaObj->SetActive(toLearn);
  if (toLearn) formulaItem->BindData(bag.NewBagItemFromId(recipe->formula_Item, 0, filter));
}

void LifeSkillMakeDetailsUI::ShowNeedMaterial(int selReelID) {
  const auto recipe = ConfigMgr::GetAvocationComposeCfg(composeConfigID);
  if (!recipe) return;
  const ItemBindType filter = LifeSkillMaking::BagFilter();
  // The reel is chosen only until one is set. SetReelItem clears the flag, so later refreshes keep
  // that reel even when its number falls to 0; if ChooseReel finds none, the flag stays and the
  // next refresh tries again.
  if (showCurrentReel) {
    currentReelID = selReelID != 0 ? selReelID : LifeSkillMaking::ChooseReel(*recipe, filter);
    if (currentReelID != 0) SetReelItem(BagMgr::Inst().NewBagItemAndNumFromId(currentReelID, filter));
  }
  List<Ptr<MaterialItem>> materials;
  const auto reelRow = ConfigMgr::GetAvocationConsumereelCfg(currentReelID);
  // A reel with no additive hides the additive's group; one without a row lists nothing, and the reel falls short.
  if (reelRow && reelRow->addItemId != 0) {
    addObj->SetActive(true);
    specialObj->SetActive(true);
    specialBagItemData = Needed(reelRow->addItemId, reelRow->needNum * countNum, filter);
    specialBagItem->BindData(specialBagItemData);
    // The effect lights up when enough of the additive is held, whether or not the toggle is on.
    specialEffect->SetActive(specialBagItemData->isEnough());
  } else {
    specialObj->SetActive(false);
    specialEffect->SetActive(false);
    specialBagItemData = nullptr;
  }
  if (reelRow) {
    for (const auto& need : reelRow->needMaterial) {
      if (need.Id == 0) continue;
      const auto material = Needed(need.Id, need.Num * countNum, filter);
      if (!material->isEnough()) ShortOf(material);
      materials.Add(material);
    }
  } else {
    SetMsgType(MakeSkillMsgType::MaterialMake);
  }
  needContainer->ShowNewItems(materials);
}

// Puts a reel in the slot and closes the picker; a null item only closes it. The caller has to
// refresh afterwards, because the materials and the additive shown are still those of the former
// reel.
void LifeSkillMakeDetailsUI::SetReelItem(const Ptr<BagItem>& item) {
  reelObj->SetActive(false);
  if (!item) return;
  reelMakeBagItemData = New<MaterialItem>();
  reelMakeBagItemData->bagItem = item;
  reelMakeBagItemData->needCount = 1;
  // selItemID goes out with the request, while currentReelID looks up the reel's row, so the two
  // are set together.
  selItemID = currentReelID = item->id();
  showCurrentReel = false;
}

void LifeSkillMakeDetailsUI::ResetReelObj() { addItem->BindData(Any()); }

// Leaves composeConfigID as it is, so the refresh still shows the recipe, at a count of 0 and with
// needs and costs multiplied by 0.
void LifeSkillMakeDetailsUI::Clear() {
  reelMakeBagItemData = nullptr;
  selItemID = 0;
  currentReelID = 0;
  addItem->GetNode()->SetActive(false);
  countNum = 0;
  RefreshData(0);
}

void LifeSkillMakeDetailsUI::ShowEffect() {
  UIEffectMgr::Inst().CreateEffect(UIEffectDefine::MakeSuccess, showItem->GetNode(), kEffectTime);
}

void LifeSkillMakeDetailsUI::RefreshData(const Any&) {
  ShowEffect();
  RefreshData(0);
}

// An empty slot opens the picker at once. A filled one first shows the reel's tip, whose one
// operation leads to the picker through OnReelTip; the old reel stays in until another is picked.
void LifeSkillMakeDetailsUI::AddReel() {
  if (!reelMakeBagItemData) return ShowReel();
  const auto operations = New<ItemOpParam>();
  operations->opList = {ItemOpType::Op_Out_Reel};
  operations->opRetn = {this, &LifeSkillMakeDetailsUI::OnReelTip};
  LifeSkillMaking::ShowTipBeside(addItem, reelMakeBagItemData->bagItem, operations);
}

void LifeSkillMakeDetailsUI::OnReelTip(ItemOpType retnType, const Any&) {
  if (retnType == ItemOpType::Op_Out_Reel) ShowReel();
}

void LifeSkillMakeDetailsUI::ShowReel() {
  const auto recipe = ConfigMgr::GetAvocationComposeCfg(composeConfigID);
  // Kept as a member because AddReelSelRes finds the picked reel by its index in this list, which
  // must match what the container shows.
  addReelList = recipe ? LifeSkillMaking::BoundAndUnboundReels(*recipe) : List<Ptr<BagItem>>();
  container->m_selIndexRes += {this, &LifeSkillMakeDetailsUI::AddReelSelRes};
  container->ShowNewItems(addReelList);
  reelObj->SetActive(true);
}

void LifeSkillMakeDetailsUI::AddReelSelRes(int index, const Any&) {
  if (!addReelList.HasIndex(index)) return;
  // Set first, since the refresh lists the materials of whatever reel is current.
  SetReelItem(addReelList[index]);
  RefreshData(0);
}

void LifeSkillMakeDetailsUI::CloseAddReel() { reelObj->SetActive(false); }

void LifeSkillMakeDetailsUI::SetCount(int count) {
  countNum = count;
  // Written here as well because RefreshData returns before its own write when the recipe has no
  // row.
  countInput->SetText(Format("{0}", countNum));
  RefreshData(0);
}

void LifeSkillMakeDetailsUI::Add() {
  // Counts on from the text shown, and text that gives no number counts as 0, so Add then shows 1.
  SetCount(std::min(LifeSkillMaking::ReadCount(countInput->GetText()).value_or(0) + 1, LifeSkillMaking::kMaxCount));
}

void LifeSkillMakeDetailsUI::Minus() {
  SetCount(std::max(LifeSkillMaking::ReadCount(countInput->GetText()).value_or(0) - 1, 0));
}

void LifeSkillMakeDetailsUI::InputClicked() {
  numPanel->Show(countInput, {this, &LifeSkillMakeDetailsUI::VerifyInput}, nullptr);
}

void LifeSkillMakeDetailsUI::VerifyInput() {
  const int read = LifeSkillMaking::ReadCount(countInput->GetText()).value_or(0);
  // Brings the typed number into 0 to kMaxCount: a read of -3 gives 0, and anything above the
  // limit gives the limit.
  const int count = read > LifeSkillMaking::kMaxCount ? LifeSkillMaking::kMaxCount : read < 1 ? 0 : read;
  countNum = count;
  const std::string shown = Format("{0}", count);
  if (countInput->GetText() != shown) countInput->SetText(shown);
  RefreshData(0);
}

void LifeSkillMakeDetailsUI::OnToggelChange() {
  // The choice is kept in the manager, from which OnShown sets the toggle again the next time.
  LifeSkillMgr::Inst().isBind = first->IsOn();
  RefreshData(0);
}

void LifeSkillMakeDetailsUI::ToggleClicked() {
  // Refuses to stay on while the additive is missing or short; turning it off is not checked.
  if (specialSel->IsOn() && (!specialBagItemData || !specialBagItemData->isEnough())) specialSel->SetOn(false);
}

void LifeSkillMakeDetailsUI::ConfirmMake() {
  // A missing material is named, with how many more it takes.
  if (msgType == MakeSkillMsgType::MaterialCompose && shortMaterial && shortMaterial->bagItem) {
    const BagItem& held = *shortMaterial->bagItem;
    // With 15 needed and 4 held, the message asks for 11 more.
    return AlertMgr::Inst().ShowMsg(kMsgShortOf, shortMaterial->needCount - held.num, held.name());
  }
  if (msgType != MakeSkillMsgType::None) return LifeSkillMgr::Inst().ShowMakeSkillMsg(msgType);
  // A recipe of a profession hides the count group, and is made one at a time without the question
  // below.
  if (!countObj->IsActiveInHierarchy()) return Send(1);
  const std::optional<int> read = LifeSkillMaking::ReadCount(countInput->GetText());
  // True only for a read number 0. An empty optional does not equal 0, so text without a number
  // goes on and is taken as 1 below.
  if (read == 0) return;
  const int count = read.value_or(1);
  const auto recipe = ConfigMgr::GetAvocationComposeCfg(composeConfigID);
  if (!recipe) return;
  // The count is captured by value, so what is sent is the count the question was asked about.
  LifeSkillMaking::ConfirmAndSend(*recipe, {this, [this, count] { Send(count); }});
}

// selItemID is 0 when no reel has been set for the recipe.
void LifeSkillMakeDetailsUI::Send(int count) {
  LifeSkillMgr::Inst().RequestMakeSkill(composeConfigID, count, selItemID, specialSel->IsOn());
}

}  // namespace kelm
