/*
 * Forges one piece of gear from a recipe and a reel, and lets the player make some of the reel's
 * materials in the same panel. Each refresh settles the reel, derives the materials, the optional
 * additive and the result from it, and records in msgType what stands in the way. The make button
 * relies on that record: it either shows the message or sends the request. Choosing a reel,
 * switching the bind toggle and the notice of a finished make all lead back to the refresh. The
 * compose cells keep a msgType of their own and send their own requests.
 */
#include "features/lifeskills/windows/LifeSkillForingUI.h"

#include <algorithm>

#include "base/Checked.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Attribute.h"
#include "config/tables/Avocation.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/Toggle.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/ItemOpType.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/lifeskills/windows/LifeSkillForingMainUI.h"
#include "features/lifeskills/windows/LifeSkillMaking.h"
#include "features/trade/TradeRules.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/materials/MaterialItem.h"
#include "ui/widgets/materials/MaterialItemUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"

namespace kelm {
namespace {

constexpr int kMsgLevel = 100295;         // "level xxx"
constexpr int kMsgSpecialShort = 100138;  // "You need more xxx."
constexpr int kFontGreen = 7;
// The additive raises both ends of an attribute's range by a tenth.
constexpr float kSpecialGain = 1.1f;
constexpr float kEffectTime = 2;
constexpr int kComposeCells = 2;

// A compose cell's place: which of the reel's materials it makes.
class ComposeEntry : public Object {
 public:
  int reelID = 0;
  // An index into the reel row's needMaterial, not into the list of material cells, which leaves
  // out empty slots.
  int material = 0;
};

// Pairs what the bag holds of an item, counted under the bind filter, with the amount needed, so
// that isEnough can be asked of the result.
Ptr<MaterialItem> Needed(int id, int need, ItemBindType filter) {
  const auto material = New<MaterialItem>();
  material->bagItem = BagMgr::Inst().NewBagItemAndNumFromId(id, filter);
  material->needCount = need;
  return material;
}

// The level an item asks for: an item's, or a piece of gear's.
int ItemLevel(int id) {
  // The item table is asked first and the gear table second; an id in neither gives level 0.
  if (const auto item = ConfigMgr::GetItemItemCfg(id)) return item->levelRequest;
  if (const auto equip = ConfigMgr::GetEquipEquipCfg(id)) return equip->wearLevel;
  return 0;
}

bool GoldShort(int64_t cost) { return !TradeRules::Holds(CurrencyType::Gold, cost); }

}  // namespace

COMPONENT(LifeSkillForingUI, Component,
          FIELDS(showItem, showName, needContainer, currency, needEnergry, specialSel, specialBagItem, specialName,
                 specialEffect, reelObj, addObj, addItem, container, makeButton, foringContainer, itemInfo, first),
          HANDLERS(AddReel, ConfirmMake, CloseAddReel, OnToggelChange, ToggleClicked));
COMPONENT(LifeSkillForingItemInfo, Component, FIELDS(item, itemName, level, attriContainer));
COMPONENT(LifeSkillForingAttributeUI, BaseItem, FIELDS(attribute));
COMPONENT(LifeSkillForingComposeUI, BaseItem, FIELDS(materialItem, composeItem, currency, needEnergry, clickItem),
          HANDLERS(ComposeBtn));
COMPONENT(EnergryItemUI, Component, FIELDS(showEnergry));
COMPONENT(LifeSkillMakeAddReelItemUI, BaseItemUi);

// A recipe id of 0 means that nothing has been bound yet, so there is nothing to draw. The bind
// toggle is set from LifeSkillMgr, where the choice is kept.
void LifeSkillForingUI::OnShown() {
  if (composeConfigID != 0) RefreshData();
  first->SetOn(LifeSkillMgr::Inst().isBind);
  WhileShown::Of(this).Listen(enumGameEvent::MakeInfoNotify,
                              GameEventCallBack{this, [this](const Any& param) { RefreshData(param); }});
}

// A reel of 0 asks ShowNeedMaterial to choose one. The additive is switched off first, so a newly
// opened recipe does not inherit it from the one before.
void LifeSkillForingUI::BindData(int composeID, int reelID) {
  composeConfigID = composeID;
  selReelID = reelID;
  specialSel->SetOn(false);
  RefreshData();
}

// Keeps the highest value reported since the last reset, so the order of the checks does not
// matter: the order of the enum's values decides which shortage the player is told about.
void LifeSkillForingUI::SetMsgType(MakeSkillMsgType typeValue) { msgType = std::max(msgType, typeValue); }

bool LifeSkillForingUI::isToggleOn() const { return specialSel->IsOn(); }

void LifeSkillForingUI::isToggleOn(bool on) { specialSel->SetOn(on); }

void LifeSkillForingUI::RefreshData() {
  const ItemBindType filter = LifeSkillMaking::BagFilter();
  // Has to be reset before the checks below, because SetMsgType can only raise it and an old
  // shortage would otherwise keep blocking the make button.
  msgType = MakeSkillMsgType::None;
  const auto recipe = ConfigMgr::GetAvocationComposeCfg(composeConfigID);
  if (!recipe) return;
  // The special material's area follows the reel's additive (below), not the recipe's profession.
  if (showItem) showName->SetText(Utility::getMsgContentFromId(kMsgLevel, ItemLevel(recipe->linkId)));
  // Comes before the steps below because it sets the reel, selReelID and specialBagItemData, which
  // they read.
  ShowNeedMaterial();
  // The additive cannot stay on once the reel takes none or the bag no longer holds enough of it.
  if (isToggleOn() && (!specialBagItemData || !specialBagItemData->isEnough())) isToggleOn(false);
  itemInfo->BindData(composeConfigID, selReelID, isToggleOn());

  addItem->GetNode()->SetActive(true);
  if (reelMakeBagItemData) {
    reelMakeBagItemData->needCount = 1;
    // The reel is counted again under the current bind filter, which may differ from the one it
    // was picked under.
    reelMakeBagItemData->bagItem->num = BagMgr::Inst().GetBagItemCount(reelMakeBagItemData->bagItem->id(), filter);
  }
  // A missing reel blocks the make just as a missing material does.
  if (!reelMakeBagItemData || !reelMakeBagItemData->isEnough()) SetMsgType(MakeSkillMsgType::MaterialMake);
  addItem->BindData(reelMakeBagItemData ? Any(reelMakeBagItemData) : Any());

  currency->BindData(CurrencyType::Gold, recipe->needMoney);
  if (GoldShort(recipe->needMoney)) SetMsgType(MakeSkillMsgType::Gold);
}

// Fills the additive, the material cells and the compose cells from the reel's row. It reports
// shortages through SetMsgType, so msgType has to be reset before the call, as RefreshData does.
void LifeSkillForingUI::ShowNeedMaterial() {
  const auto recipe = ConfigMgr::GetAvocationComposeCfg(composeConfigID);
  if (!recipe) return;
  const ItemBindType filter = LifeSkillMaking::BagFilter();
  // A reel already selected wins over the automatic choice. SetReelItem writes selReelID, so a
  // reel chosen here also stays for later refreshes, until BindData is called or the player picks
  // another.
  currentReelID = selReelID != 0 ? selReelID : LifeSkillMaking::ChooseReel(*recipe, filter);
  if (currentReelID != 0) SetReelItem(BagMgr::Inst().NewBagItemAndNumFromId(currentReelID, filter));

  List<Ptr<MaterialItem>> materials;
  List<Ptr<ComposeEntry>> composed;
  const auto reelRow = ConfigMgr::GetAvocationConsumereelCfg(currentReelID);
  if (reelRow && reelRow->addItemId != 0) {
    addObj->SetActive(true);
    // Being short of the additive sets no message, since the gear can be forged without it.
    specialBagItemData = Needed(reelRow->addItemId, reelRow->needNum, filter);
    specialBagItem->BindData(specialBagItemData);
    specialEffect->SetActive(specialBagItemData->isEnough());
  } else {
    // Without a special material there is nothing to switch on or to need.
    addObj->SetActive(false);
    specialEffect->SetActive(false);
    specialBagItemData = nullptr;
  }
  if (reelRow) {
    for (const auto& need : reelRow->needMaterial) {
      // An id of 0 marks an unused slot. With the ids 0 and 8 in the first two slots, a single
      // material cell is shown, while the compose entry for item 8 still carries index 1.
      if (need.Id == 0) continue;
      const auto material = Needed(need.Id, need.Num, filter);
      if (!material->isEnough()) SetMsgType(MakeSkillMsgType::MaterialMake);
      materials.Add(material);
    }
    // Only the first two materials can be made here, and only those that some recipe makes from a material.
    for (int index = 0; index < kComposeCells; ++index) {
      if (LifeSkillForingComposeUI::RecipeOf(currentReelID, index) == 0) continue;
      const auto entry = New<ComposeEntry>();
      entry->reelID = currentReelID;
      entry->material = index;
      composed.Add(entry);
    }
  } else {
    // A reel that the table does not know lists nothing and cannot be used.
    SetMsgType(MakeSkillMsgType::MaterialMake);
  }
  needContainer->ShowNewItems(materials);
  foringContainer->ShowNewItems(composed);
}

// Also closes the list of reels, even for a null item. As ShowNeedMaterial calls this whenever it
// has a reel, a refresh closes an open list too.
void LifeSkillForingUI::SetReelItem(const Ptr<BagItem>& item) {
  reelObj->SetActive(false);
  if (!item) return;
  reelMakeBagItemData = New<MaterialItem>();
  reelMakeBagItemData->bagItem = item;
  reelMakeBagItemData->needCount = 1;
  selReelID = currentReelID = item->id();
}

// With no reel in the slot the list opens at once; otherwise the reel's tip opens first, and its
// take-out button leads to the list.
void LifeSkillForingUI::AddReel() {
  if (!reelMakeBagItemData) return ShowReel();
  const auto operations = New<ItemOpParam>();
  operations->opList = {ItemOpType::Op_Out_Reel};
  operations->opRetn = {this, &LifeSkillForingUI::OnReelTip};
  LifeSkillMaking::ShowTipBeside(addItem, reelMakeBagItemData->bagItem, operations);
}

void LifeSkillForingUI::OnReelTip(ItemOpType retnType, const Any&) {
  // Taking the reel out only opens the list: the old reel stays selected until another is picked.
  if (retnType == ItemOpType::Op_Out_Reel) ShowReel();
}

void LifeSkillForingUI::ShowReel() {
  const auto recipe = ConfigMgr::GetAvocationComposeCfg(composeConfigID);
  // The list is kept as a member because a cell reports its choice by index, which AddReelSelRes
  // looks up here.
  addReelList = recipe ? LifeSkillMaking::BoundAndUnboundReels(*recipe) : List<Ptr<BagItem>>();
  container->ShowNewItems(addReelList);
  reelObj->SetActive(true);
}

void LifeSkillForingUI::AddReelSelRes(int index, const Any&) {
  if (!addReelList.HasIndex(index)) return;
  const Ptr<BagItem> entry = addReelList[index];
  // The bind choice and its toggle follow the picked reel before the refresh.
  LifeSkillMgr::Inst().isBind = entry->bind;
  first->SetOn(entry->bind);
  SetReelItem(entry);
  RefreshData();
}

void LifeSkillForingUI::CloseAddReel() { reelObj->SetActive(false); }

void LifeSkillForingUI::OnToggelChange() {
  LifeSkillMgr::Inst().isBind = first->IsOn();
  // The selected reel stays; what changes is the choice kept in LifeSkillMgr, and the counts and
  // shortages are worked out again.
  RefreshData();
}

void LifeSkillForingUI::ToggleClicked() {
  if (isToggleOn() && !specialBagItemData) {
    // A reel without a special material has nothing to switch on, and nothing to say short.
    isToggleOn(false);
  } else if (isToggleOn() && !specialBagItemData->isEnough()) {
    const Ptr<BagItem>& special = specialBagItemData->bagItem;
    // The message names the missing item in the colour of its quality, and the toggle then goes
    // back off.
    AlertMgr::Inst().ShowMsg(kMsgSpecialShort, UIUtility::HandlerQuilityTxt(special->Quality(), special->name()));
    isToggleOn(false);
  }
  // The additive changes only the attribute ranges, so the result is redrawn without a full
  // refresh. This comes last to show the toggle as the checks above left it.
  itemInfo->BindData(composeConfigID, selReelID, isToggleOn());
}

// Goes by the msgType of the last refresh and does not count the bag again. The request is for one
// piece, with the selected reel and the state of the additive.
void LifeSkillForingUI::ConfirmMake() {
  if (msgType != MakeSkillMsgType::None) return LifeSkillMgr::Inst().ShowMakeSkillMsg(msgType);
  LifeSkillMgr::Inst().RequestMakeSkill(composeConfigID, 1, selReelID, isToggleOn());
}

void LifeSkillForingUI::RefreshData(const Any& param) {
  // The notice carries a recipe id. The effect plays only when it is the recipe on show, but the
  // refresh runs in either case, since making a material here also uses up stock.
  if (As<int>(param) == composeConfigID) {
    UIEffectMgr::Inst().CreateEffect(UIEffectDefine::MakeSuccess, showItem->GetNode(), kEffectTime);
  }
  RefreshData();
}

void LifeSkillForingItemInfo::BindData(int composeID, int reelID, bool specialOn) {
  attributes.Clear();
  const auto recipe = ConfigMgr::GetAvocationComposeCfg(composeID);
  if (!recipe) return;
  // Reels and products run in parallel: the position of the reel picks the product. With the reels
  // 11, 12 and 13, reel 12 gives place 1 and so newItem[1]. A reel that is not in the list falls
  // back to place 0.
  const int place =
      std::max(recipe->consumeReel.FindIndex([reelID](const auto& reel) { return reel.Id == reelID; }), 0);
  const int product = recipe->newItem.HasIndex(place) ? recipe->newItem[place].Id : 0;
  const auto equip = ConfigMgr::GetEquipEquipCfg(product);
  item->BindData(BagMgr::Inst().NewBagItemFromId(product, 0, ItemBindType::OutBind));
  level->SetText(ForingLevelText(*recipe, place));
  itemName->SetText(equip ? UIUtility::HandlerQuilityTxt(equip->quality, equip->name) : "");
  const float gain = specialOn ? kSpecialGain : 1.0f;
  if (equip) {
    for (const auto& attribute : equip->attribute) {
      if (attribute.type == 0) continue;
      const auto range = New<LifeSkillForingAttribute>();
      range->attriID = attribute.type;
      // Fractions are cut off, not rounded: with the additive, a range of 58 to 105 becomes 63.8
      // to 115.5 and is shown as 63 to 115.
      range->attriMinValue = TruncateToInt(static_cast<float>(attribute.valueMin) * gain);
      range->attriMaxValue = TruncateToInt(static_cast<float>(attribute.valueMax) * gain);
      range->addAttri = specialOn;
      attributes.Add(range);
    }
  }
  // A product that is no gear leaves the list empty, which clears the attributes of the one
  // before.
  attriContainer->ShowNewItems(attributes);
}

void LifeSkillForingAttributeUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto range = As<LifeSkillForingAttribute>(data);
  if (!range) return;
  const auto row = ConfigMgr::GetAttributeAttributeCfg(range->attriID);
  const std::string values = Format("{0} to {1}", range->attriMinValue, range->attriMaxValue);
  // Gives a text such as "name: 63 to 115", where only the numbers turn green when the additive
  // raised them.
  attribute->SetText((row ? row->name : "") + ": " +
                     (range->addAttri ? UIUtility::HandlerFontColor(kFontGreen, values) : values));
}

// Finds the recipe that makes the reel's material at this index. It gives 0 for an unknown reel,
// an index past the end, an empty slot, a product that no recipe makes, or a recipe whose first
// material is empty. The panel uses it to decide which cells to show, and the cell to draw itself
// and to send its request.
int LifeSkillForingComposeUI::RecipeOf(int reelID, int index) {
  const auto reelRow = ConfigMgr::GetAvocationConsumereelCfg(reelID);
  if (!reelRow || !reelRow->needMaterial.HasIndex(index)) return 0;
  const int product = reelRow->needMaterial[index].Id;
  if (product == 0) return 0;
  const int recipeID = LifeSkillMgr::Inst().GetComposeIDByProductID(product);
  const auto recipe = ConfigMgr::GetAvocationComposeCfg(recipeID);
  const bool hasMaterial = recipe && !recipe->needMaterial.IsEmpty() && recipe->needMaterial.First().Id != 0;
  return hasMaterial ? recipeID : 0;
}

void LifeSkillForingComposeUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  // Reset before the early return, so that a reused cell does not keep the shortage of its former
  // entry.
  msgType = MakeSkillMsgType::None;
  const auto entry = As<ComposeEntry>(data);
  const auto reelRow = entry ? ConfigMgr::GetAvocationConsumereelCfg(entry->reelID) : nullptr;
  const auto recipe = entry ? ConfigMgr::GetAvocationComposeCfg(RecipeOf(entry->reelID, entry->material)) : nullptr;
  if (!reelRow || !recipe) return;
  const ItemBindType filter = LifeSkillMaking::BagFilter();
  // The index and the First() below need no check of their own: RecipeOf gives a recipe only when
  // the slot and its first material exist.
  composeItem->BindData(BagMgr::Inst().NewBagItemFromId(reelRow->needMaterial[entry->material].Id, 0, filter));
  const auto& raw = recipe->needMaterial.First();
  const auto material = Needed(raw.Id, raw.Num, filter);
  materialItem->BindData(material);
  currency->BindData(CurrencyType::Gold, recipe->needMoney);
  const bool energyEnough = needEnergry->BindData(recipe->needEnergy, 1);
  if (!material->isEnough()) msgType = MakeSkillMsgType::MaterialCompose;
  if (GoldShort(recipe->needMoney)) msgType = std::max(msgType, MakeSkillMsgType::Gold);
  // Energy is assigned outright and last, so it outranks the other two: a cell short of material,
  // gold and energy reports energy. Between material and gold, the higher enum value wins.
  if (!energyEnough) msgType = MakeSkillMsgType::Energy;
}

void LifeSkillForingComposeUI::ComposeBtn() {
  if (msgType != MakeSkillMsgType::None) return LifeSkillMgr::Inst().ShowMakeSkillMsg(msgType);
  const auto entry = As<ComposeEntry>(m_Data);
  const auto recipe = entry ? ConfigMgr::GetAvocationComposeCfg(RecipeOf(entry->reelID, entry->material)) : nullptr;
  if (!recipe) return;
  const int recipeID = recipe->id;
  // The callback captures the id by value, so it does not depend on the local row if it runs after
  // this method has returned. The request is for one piece, without a reel or an additive.
  LifeSkillMaking::ConfirmAndSend(*recipe,
                                  {this, [recipeID] { LifeSkillMgr::Inst().RequestMakeSkill(recipeID, 1, 0, false); }});
}

uint32_t EnergryItemUI::CoutEnergry(int count, int energyPerPiece) {
  // Multiplies as unsigned, so a very large product wraps around instead of overflowing a signed
  // int. Three pieces at 20 each need 60.
  return static_cast<uint32_t>(count) * static_cast<uint32_t>(energyPerPiece);
}

// Draws the owned and needed energy and also tells the caller whether it suffices; owning exactly
// the needed amount is enough.
bool EnergryItemUI::BindData(int energyPerPiece, int count) {
  const uint32_t owned = LifeSkillMaking::PlayerEnergy();
  const uint32_t need = CoutEnergry(count, energyPerPiece);
  showEnergry->SetText(LifeSkillMaking::EnergyText(owned, need, LifeSkillMaking::ShortColour::NoCondition));
  return owned >= need;
}

Ref<LifeSkillForingUI> LifeSkillMakeAddReelItemUI::detailsUI() const {
  // The cell finds its panel by walking up the scene tree, so it has to sit somewhere below a
  // LifeSkillForingUI.
  return GetNode()->GetComponentInParent<LifeSkillForingUI>();
}

// A click on a reel in the list does not select it yet: the tip opens beside the cell, and its
// put-in button makes the choice.
void LifeSkillMakeAddReelItemUI::ShowTip() {
  const auto item = As<BagItem>(m_Data);
  if (!item) return;
  const auto operations = New<ItemOpParam>();
  operations->opList = {ItemOpType::Op_In, ItemOpType::Op_Source};
  operations->opRetn = {this, &LifeSkillMakeAddReelItemUI::TipButtonEvent};
  LifeSkillMaking::ShowTipBeside(Ref<BaseItemUi>(this), item, operations);
}

void LifeSkillMakeAddReelItemUI::TipButtonEvent(ItemOpType retnType, const Any&) {
  if (retnType != ItemOpType::Op_In) return;
  // The panel goes by the index alone, so the cell's m_Index has to match the position in
  // addReelList.
  if (const auto panel = detailsUI()) panel->AddReelSelRes(m_Index, m_Data);
}

}  // namespace kelm
