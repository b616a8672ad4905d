/*
 * Runs refining and breaking through for one piece, equipItem, and hands the same piece to the
 * inheritance tab. ShowContent redraws from the piece's state; on the way UpdateMaterialData fills
 * lib with the costs of the step that is due, and ShowRune settles the scroll. The buttons check
 * those costs, ask before an unbound piece becomes bound, and send the request through EquipMgr.
 * The answer returns as an Equip event that plays the effects and, while isAutoRefine is set,
 * starts the next round.
 */
#include "features/equipment/pages/EquipRealRefineUI.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "config/lookups/Texts.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "core/events/GameEvent.h"
#include "core/pools/CachePool.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/bag/EItemSpecialId.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/pages/EquipAutoRefineUI.h"
#include "features/equipment/pages/EquipInheirtUI.h"
#include "features/equipment/pages/EquipRealRefineSelItemUI.h"
#include "features/equipment/windows/EquipBarInfo.h"
#include "features/equipment/windows/EquipListUI.h"
#include "features/equipment/windows/EquipRefineStarUI.h"
#include "features/equipment/windows/EquipSelUI.h"
#include "features/trade/TradeRules.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/materials/MaterialItem.h"
#include "ui/widgets/materials/MaterialItemUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {

COMPONENT(EquipRealRefineUI, Component,
          FIELDS(equipObj, starUI, curComatObj, attriItemContainer, tableObj, successRateObj, refineObj, materialObj,
                 material2Obj, refineBreakObj, breakItemContainer, breakBtn, maxObj, noMaxObj, noneObj, contentObj,
                 refineContentObj, inheirtObj, refineToggleBtn, checkRune, checkRefineBind, checkRefineBreakBind,
                 runeItemObj, runeDescObj, selObj, selContainer, expbar, equipSelUI, equipListObj,
                 materialComposePosObj, UIEffectPosStart, UIEffectPosStart2, UIEffectPosEnd, refineBtn, autoRefine,
                 stopRefine, autoRefineUI),
          HANDLERS(refineToggleBtn_OnChange, checkRune_OnToggle, checkRefineBind_OnToggle,
                   checkRefineBreakBind_OnToggle, refineBtn_OnClick, breakBtn_OnClick, EquipBtn, OpenSelContainer,
                   CloseSelContainer, StartRefine, AutoRefine, CloseRefine));

namespace {

constexpr int kLuckyScrollType = 22;
constexpr int kBarWidth = 298;
constexpr int kMaxBonus = 100;
constexpr float kTipOffset = 56;

constexpr int kMsgShort = 100138;
constexpr int kMsgAtCap = 100153;
constexpr int kMsgLucky = 100482;
constexpr int kMsgNotLucky = 100483;
constexpr int kMsgNoEquipment = 100497;
constexpr int kMsgLoseRefined = 100902;
constexpr int kMsgLoseRefinedGems = 100903;
constexpr int kMsgLoseGems = 100904;
constexpr int kMsgAutoShort = 100908;
constexpr int kMsgAutoReached = 100909;
constexpr int kMsgAutoStopped = 100910;
constexpr int kMsgBindsRefine = 100954;
constexpr int kMsgBindsBreak = 100955;
constexpr int kMsgCannotRefine = 101042;
constexpr int kMsgCannotInherit = 101047;
constexpr int kMsgBoundScroll = 101152;

constexpr int kSoundSucceeded = 580140023;
constexpr int kSoundFailed = 580140027;

// With the toggle off only unbound stock is counted, so a material held only in bound form shows
// as short.
ItemBindType FilterOf(const Ref<Toggle>& allowBound) {
  return allowBound->IsOn() ? ItemBindType::All : ItemBindType::NoBind;
}

// The row can be null, so callers test it before reading a value.
Row<ItemItemConfig> ConfigOf(const BagItem& item) {
  const auto common = dynamic_cast<const BagCommonItem*>(&item);
  return common ? common->itemConfig() : ConfigMgr::GetItemItemCfg(item.id());
}

}  // namespace

// The piece's own refineLevel is the cap unless it equals kNoOwnCap, in which case the general
// maximum applies. Callers read an own level of 0 as a piece that cannot be refined at all.
int EquipRealRefineUI::RefineCap(const EquipItem& equip) {
  const int own = equip.equipConfig()->refineLevel;
  return own == EquipRefineStarUI::kNoOwnCap ? equip.maxRefineLv() : own;
}

std::string EquipRealRefineUI::SuccessRateText(int successSet, int bonus) {
  // The table counts in hundredths of a percent: 2550 is 25.5 percent. A bonus of 10 is written
  // behind it as a coloured addition and not summed into the base.
  const float base = static_cast<float>(successSet) / 100;
  if (bonus > 0) return ToText(base) + "%+" + UIUtility::setTextColor(ToText(bonus) + "%", TextType::Condition);
  return ToText(base) + "%";
}

int EquipRealRefineUI::ScrollBonus(int scrollId, const std::string& functionValue) {
  if (scrollId == kBlessScroll) return 0;
  // A text that is no number gives 0, and a value such as 150 is cut to 100. The bless scroll has
  // left above with 0, whatever its text says.
  return std::min(ParseInt(functionValue).value_or(0), kMaxBonus);
}

std::string EquipRealRefineUI::ScrollDescription(const BagItem& scroll, bool isLucky) {
  if (!isLucky) return Utility::getMsgContentFromId(kMsgNotLucky);
  const auto config = ConfigOf(scroll);
  const std::string bonus = UIUtility::setTextColor(config ? config->functionValue : "", TextType::Condition);
  return UIUtility::setTextColor(Utility::getMsgContentFromId(kMsgLucky, bonus), TextType::Normal);
}

void EquipRealRefineUI::OnCreated() {
  materialItem = New<EquipRealRefineSelItemData>();
  equipListObj->SelRetn = {this, &EquipRealRefineUI::SelRetn};
}

void EquipRealRefineUI::OnShown() {
  selRefineMaterialItem = nullptr;
  const Ptr<EquipItem> item = EquipMgr::Inst().equipItem();
  // The toggles are set before the content is drawn, because the material counts are filtered by
  // them.
  RefineToOrignCheck(item);
  ShowData(item);
  equipListObj->ShowData(item, true);
  materialComposePosObj->SetActive(false);
  WhileShown& shown = WhileShown::Of(this);
  shown.Listen(enumGameEvent::BagDataChange, {this, &EquipRealRefineUI::BagDataChangeRetn});
  shown.Listen(enumGameEvent::Player_Equip_Update, {this, &EquipRealRefineUI::PlayerAttriCallback});
  shown.Listen(enumGameEvent::Equip, {this, &EquipRealRefineUI::EquipCallback});
  equipSelUI->Hide();
  refineToggleBtn->SetSelectedIndex(kRefineTab);
  // Called outright, so that the content matches the refine tab whether or not setting the index
  // reports a change.
  ApplyTab(kRefineTab);
}

void EquipRealRefineUI::OnHidden() {
  StopAutoRefine();
  ReleaseMaterials();
  equipItem = nullptr;
  materialItem->itemInfo = nullptr;
  materialItem->sel = false;
  datalist.Clear();
  // The zero-count scrolls belong to the page. They go back to the cache only after the chosen
  // scroll and the choice rows, which may point to them, have been let go above.
  for (const auto& [id, standIn] : standIns) BagMgr::Inst().MoveToCache(standIn);
  standIns = {};
  EquipMgr::Inst().set_equipItem(nullptr);
}

// A bound piece has nothing to lose from bound materials, so both toggles start on for it. For an
// unbound piece they start off, and the player has to allow bound materials on purpose.
void EquipRealRefineUI::RefineToOrignCheck(const Ptr<EquipItem>& item) {
  const bool bound = item && item->bind;
  checkRefineBind->SetOn(bound);
  checkRefineBreakBind->SetOn(bound);
}

void EquipRealRefineUI::ShowData(const Ptr<EquipItem>& item) {
  equipItem = item;
  contentObj->SetActive(static_cast<bool>(item));
  if (!item) return;
  if (refineToggleBtn->SelectedIndex() == kInheritTab) {
    inheirtObj->ShowData(item, true);
  } else {
    ShowContent();
  }
}

void EquipRealRefineUI::refineToggleBtn_OnChange(const Ref<ToggleGroup>& group) { ApplyTab(group->SelectedIndex()); }

void EquipRealRefineUI::ApplyTab(int index) {
  if (index == kInheritTab) {
    StopAutoRefine();
    // The tab reads its target's level from the manager, which the tab clears whenever it is left.
    if (equipItem) EquipMgr::Inst().set_equipItem(equipItem);
    inheirtObj->GetNode()->SetActive(static_cast<bool>(equipItem));
    refineContentObj->SetActive(false);
    inheirtObj->ShowData(equipItem, true);
    return;
  }
  inheirtObj->GetNode()->SetActive(false);
  refineContentObj->SetActive(static_cast<bool>(equipItem));
  if (equipItem) ShowContent();
}

void EquipRealRefineUI::SelRetn(const Ptr<EquipItem>& item) {
  // A break-through material chosen earlier does not carry over to the new selection; while this
  // is null, UpdateMaterialData takes the first candidate.
  selRefineMaterialItem = nullptr;
  if (!item) return;
  EquipMgr::Inst().set_equipItem(item);
  if (item != equipItem) {
    // The tab is applied to the new piece: the inheritance tab hands its piece back to the manager.
    equipItem = item;
    ApplyTab(refineToggleBtn->SelectedIndex());
    // The tab was drawn with the toggles of the former piece. They are set now, and ShowData below
    // draws again with the filter that they give.
    RefineToOrignCheck(item);
    if (item->equipConfig()->refineLevel == 0) {
      AlertMgr::Inst().ShowMsg(refineToggleBtn->SelectedIndex() == kInheritTab ? kMsgCannotInherit : kMsgCannotRefine);
    }
  }
  ShowData(item);
  StopAutoRefine();
}

// On the inheritance tab the tab redraws itself, and keeps its chosen material.
void EquipRealRefineUI::BagDataChangeRetn(const Any&) {
  if (equipItem && refineToggleBtn->SelectedIndex() == kRefineTab) ShowData(equipItem);
}

void EquipRealRefineUI::PlayerAttriCallback(const Any& change) { BagDataChangeRetn(change); }

void EquipRealRefineUI::EquipBtn() {
  if (!EquipMgr::Inst().equipItem()) AlertMgr::Inst().ShowMsg(kMsgNoEquipment);
}

void EquipRealRefineUI::checkRune_OnToggle() { ShowSuccessRate(); }

void EquipRealRefineUI::checkRefineBind_OnToggle() {
  UpdateMaterialData();
  ShowRune();
}

// One handler serves both toggles, because UpdateMaterialData itself reads the one that fits the
// step that is due.
void EquipRealRefineUI::checkRefineBreakBind_OnToggle() { checkRefineBind_OnToggle(); }

void EquipRealRefineUI::ShowContent() {
  const EquipItem& item = *equipItem;
  const int cap = RefineCap(item);
  const bool belowCap = item.refinelev < cap;
  // isRefineBreak() is true when the piece may be refined further, so its negation marks a
  // break-through that has to come first.
  const bool breakDue = !item.isRefineBreak();
  const auto next = item.refineConfig();
  bool barShown = false;
  if (belowCap) {
    noneObj->SetActive(false);
    noMaxObj->SetActive(true);
    maxObj->SetActive(false);
    // Gold and the bless bar belong to a refine step only. With a break-through due, or without a
    // next row, barShown stays false and the bar is hidden below.
    if (!breakDue && next) {
      materialObj->BindData(CurrencyType::Gold, next->gold);
      const auto bar = New<EquipBarInfoData>();
      bar->barmaxSize = kBarWidth;
      bar->maxNum = next->blessValue;
      bar->showNum = item.blessvalue;
      expbar->BindData(bar);
      barShown = true;
    }
    UpdateMaterialData();
    ShowRune();
  } else {
    // Not being below the cap has two meanings: a piece with refineLevel 0 cannot be refined and
    // shows noneObj, any other has reached its end and shows maxObj.
    const bool refinable = item.equipConfig()->refineLevel != 0;
    maxObj->SetActive(refinable);
    noneObj->SetActive(!refinable);
    noMaxObj->SetActive(false);
  }
  expbar->SetActive(barShown);
  // Both fight values first: the attribute list shares its buffer with the lists behind them.
  const int total = item.total_comat();
  std::string comat = ToText(total);
  // A gain is shown only when the next step is a refine: a total of 1000 with 1120 at the next
  // level reads 1000+120.
  if (belowCap && !breakDue) {
    comat += UIUtility::setTextColor("+" + ToText(item.total_comat_nextrefinelv() - total), TextType::Condition);
  }
  curComatObj->SetText(comat);
  attriItemContainer->GetNode()->SetActive(true);
  attriItemContainer->ShowNewItems(item.refineAttrList());
  tableObj->repositionNow();
  ShowSuccessRate();
  equipObj->BindData(equipItem);
  starUI->SetStarsCount(item.refinelev, item.maxRefineLv(), item.breakNum, item.equipConfig()->refineLevel);
}

// The bag items are handed back and unlinked before the materials themselves are cached.
// equipMaterialItem and materialItemUi refer to what is released here, so they are cleared too;
// the tips code tests both before use.
void EquipRealRefineUI::ReleaseMaterials() {
  for (const Ptr<MaterialItem>& material : lib.mList) {
    BagMgr::Inst().MoveToCache(material->bagItem);
    material->bagItem = nullptr;
  }
  lib.ClearAllToCache();
  equipMaterialItem = nullptr;
  materialItemUi = nullptr;
}

List<Ptr<BagItem>> EquipRealRefineUI::BreakCandidates(int breakId) const {
  // Worn pieces are numbered by slot, which a bag place may share: only a carried target is left out.
  const int64_t excluded = equipItem->isPlayerEquip ? -1 : static_cast<int64_t>(equipItem->gid);
  return BagMgr::Inst().EquipLibrary()->GetRefineBreakEquip(excluded, breakId);
}

// Fills lib with the costs of the one step that is due: the refine materials, or the break-through
// materials followed by one spare piece of equipment. It releases the former list first, so it can
// be called after any change of piece, toggle or choice.
void EquipRealRefineUI::UpdateMaterialData() {
  ReleaseMaterials();
  if (!equipItem) return;
  const EquipItem& item = *equipItem;
  const auto addMaterial = [&](int id, int need, ItemBindType filter) {
    const Ptr<MaterialItem> material = lib.NewItemToEnd();
    material->bagItem = BagMgr::Inst().NewBagItemAndNumFromId(id, filter);
    material->needCount = need;
    return material;
  };
  if (item.isRefineBreak()) {
    // A refine uses up no piece, so an earlier choice is dropped and cannot slip into a later
    // break-through.
    selRefineMaterialItem = nullptr;
    refineBreakObj->SetActive(false);
    refineObj->SetActive(true);
    if (const auto next = item.refineConfig()) {
      for (const auto& cost : next->item) {
        if (cost.id != 0) addMaterial(cost.id, cost.ratio, FilterOf(checkRefineBind));
      }
    }
    // This view has room for the first material only; the check before a refine still goes through
    // all of lib.
    material2Obj->BindData(lib.mList.IsEmpty() ? Any() : Any(lib.mList[0]));
    return;
  }
  refineBreakObj->SetActive(true);
  refineObj->SetActive(false);
  const auto current = item.curRefineConfig();
  const ItemBindType filter = FilterOf(checkRefineBreakBind);
  int breakId = 0;
  if (current) {
    for (const auto& cost : current->brk) {
      if (cost.id != 0) addMaterial(cost.id, cost.Num, filter);
    }
    const int profession = item.equipConfig()->profession;
    // Professions count from 1 and the list from 0, so profession 3 reads equip[2]. A profession
    // outside the list leaves breakId at 0, and no piece is asked for.
    if (current->equip.HasIndex(profession - 1)) breakId = current->equip[profession - 1];
  }
  if (breakId != 0) {
    equipMaterialItem = addMaterial(breakId, 1, filter);
    const List<Ptr<BagItem>> candidates = BreakCandidates(breakId);
    if (candidates.IsEmpty()) {
      // The count taken by id can include pieces that are no candidates, such as the target
      // itself, so it is set to 0 here to make the material show as short.
      if (equipMaterialItem->bagItem) equipMaterialItem->bagItem->num = 0;
    } else {
      // A choice made by the player survives redraws; only a missing one is filled with the first
      // candidate.
      if (!selRefineMaterialItem) selRefineMaterialItem = candidates[0];
      if (equipMaterialItem->bagItem) {
        equipMaterialItem->bagItem->CopyFrom(*selRefineMaterialItem);
        // Set after the copy, so that the number shown is that of the candidates: with three of
        // them the cell shows 3 against a need of 1.
        equipMaterialItem->bagItem->num = candidates.Count();
      }
    }
  }
  breakItemContainer->ShowNewItems(lib.mList);
  if (equipMaterialItem) {
    // The cell is looked up after ShowNewItems has filled the container. Its tips go through the
    // page, which can then offer a change of piece.
    materialItemUi = breakItemContainer->CellAt<MaterialItemUI>(lib.mList.IndexOf(equipMaterialItem));
    if (materialItemUi) materialItemUi->isShowTips = {this, &EquipRealRefineUI::ShowEquipTips};
  }
}

// Gives the held stack or, when the bag has none, an item with count 0 that is made once for each
// id and reused. The result can still be null, which ShowRune handles.
Ptr<BagItem> EquipRealRefineUI::ScrollItem(int id) {
  if (const Ptr<BagItem> held = BagMgr::Inst().GetBagItemFromID(id, ItemBindType::All)) return held;
  Ptr<BagItem>& standIn = standIns.GetOrAdd(id);
  if (!standIn) standIn = BagMgr::Inst().NewBagItemFromId(id, 0, ItemBindType::NoBind);
  return standIn;
}

// Zero means that no scroll has been settled yet; ShowRune then falls back to kDefaultScroll.
int EquipRealRefineUI::ScrollId() const {
  return materialItem->itemInfo && materialItem->itemInfo->bagItem ? materialItem->itemInfo->bagItem->id() : 0;
}

void EquipRealRefineUI::ShowRune() {
  if (!equipItem) return;
  // The choice keeps its kind of scroll; the stack is looked up anew, since the last one may be used up.
  const int id = ScrollId() != 0 ? ScrollId() : kDefaultScroll;
  if (!materialItem->itemInfo) materialItem->itemInfo = New<MaterialItem>();
  materialItem->itemInfo->bagItem = ScrollItem(id);
  materialItem->itemInfo->needCount = 1;
  runeItemObj->BindData(materialItem->itemInfo);
  if (!materialItem->itemInfo->bagItem) {
    // A scroll that the item table lacks: nothing to use, and nothing to describe.
    checkRune->SetOn(false);
    runeDescObj->SetText("");
    return;
  }
  // A scroll in stock turns its use on and one that is used up turns it off, so each call
  // overrides the toggle's former state.
  checkRune->SetOn(materialItem->itemInfo->isEnough());
  const BagItem& scroll = *materialItem->itemInfo->bagItem;
  const auto config = ConfigOf(scroll);
  runeDescObj->SetText(ScrollDescription(scroll, config && config->functionType == kLuckyScrollType));
}

void EquipRealRefineUI::ShowSuccessRate() {
  if (!equipItem) return;
  const auto next = equipItem->refineConfig();
  if (!next) return;
  int bonus = 0;
  // The bonus counts only while the toggle is on, which is why each change of the toggle comes
  // back to this method.
  if (checkRune->IsOn() && materialItem->itemInfo && materialItem->itemInfo->bagItem) {
    const BagItem& scroll = *materialItem->itemInfo->bagItem;
    const auto config = ConfigOf(scroll);
    bonus = ScrollBonus(scroll.id(), config ? config->functionValue : "");
  }
  successRateObj->SetText(SuccessRateText(next->SuccessSet, bonus));
}

void EquipRealRefineUI::OpenSelContainer() {
  selObj->SetActive(true);
  datalist.Clear();
  // While the use of a scroll is off, 0 takes the place of the kept choice, so that it is not
  // marked as current.
  const int current = checkRune->IsOn() ? ScrollId() : 0;
  for (const int id : kScrolls) {
    const auto row = New<EquipRealRefineSelItemData>();
    row->itemInfo = New<MaterialItem>();
    row->itemInfo->bagItem = ScrollItem(id);
    row->itemInfo->needCount = 1;
    row->sel = id == current;
    datalist.Add(row);
  }
  selContainer->m_selIndexRes += {this, &EquipRealRefineUI::SelIndex};
  selContainer->ShowNewItems(datalist);
}

void EquipRealRefineUI::SelIndex(int, const Any& data) {
  const auto row = As<EquipRealRefineSelItemData>(data);
  if (!row) return;
  // The old state is kept before all rows are cleared. A tap on the marked row thus leaves none
  // marked, and a tap on another leaves exactly that one.
  const bool was = row->sel;
  for (const auto& each : datalist) each->sel = false;
  row->sel = !was;
  materialItem = row;
  runeItemObj->BindData(row->itemInfo);
  ShowRune();
  // ShowRune has just turned the toggle on if the scroll is in stock, so the player's choice is
  // written after it. In the other order, unselecting a held scroll would be undone at once.
  checkRune->SetOn(row->sel);
  ShowSuccessRate();
}

void EquipRealRefineUI::CloseSelContainer() { selObj->SetActive(false); }

void EquipRealRefineUI::ShowShort(const MaterialItem& material, int message) {
  materialComposePosObj->SetActive(true);
  AlertMgr::Inst().ShowMsg(message, material.bagItem ? material.bagItem->name() : "");
}

// Tests the cap, then the gold, then each material, and reports only the first failure. A true
// result also guarantees that equipItem is set and that every material in lib has a bag item,
// which CheckRefine relies on.
bool EquipRealRefineUI::CheckCosts(int shortMessage) {
  if (!equipItem) return false;
  if (equipItem->refinelev >= RefineCap(*equipItem)) {
    AlertMgr::Inst().ShowMsg(kMsgAtCap);
    return false;
  }
  const auto next = equipItem->refineConfig();
  if (!next || !TradeRules::Holds(CurrencyType::Gold, next->gold)) {
    AlertMgr::Inst().ShowMsg(kMsgShort, UIUtility::GetNameBySpecialID(EItemSpecialId::Money));
    return false;
  }
  for (const Ptr<MaterialItem>& material : lib.mList) {
    if (!material->bagItem || !material->isEnough()) {
      ShowShort(*material, shortMessage);
      return false;
    }
  }
  return true;
}

EquipRealRefineUI::Verdict EquipRealRefineUI::CheckRefine(int shortMessage) {
  if (!CheckCosts(shortMessage)) return Verdict::Refused;
  // No null test is needed on the bag items, since CheckCosts has already refused a material
  // without one.
  bool bound = lib.mList.Exists([](const Ptr<MaterialItem>& material) { return material->bagItem->bind; });
  const Ptr<MaterialItem>& scroll = materialItem->itemInfo;
  const bool scrollBound = scroll && scroll->bagItem && scroll->bagItem->bind;
  // While bound materials are not allowed, a bound scroll stops the refine with a message of its
  // own instead of the binding question.
  if (scrollBound && !checkRefineBind->IsOn()) {
    AlertMgr::Inst().ShowMsg(kMsgBoundScroll);
    return Verdict::Refused;
  }
  // A scroll that is not in stock cannot bind the piece, so it does not lead to the question.
  if (scrollBound && scroll->isEnough()) bound = true;
  // The question is put only when an unbound piece would meet a bound cost; a piece that is
  // already bound goes straight on.
  return !equipItem->bind && bound ? Verdict::Ask : Verdict::Go;
}

// Reads the toggles and the scroll at the moment of sending, so after a confirmation the state at
// the time of the answer counts. The piece is tested again because the page may have been hidden
// while the alert stood open.
void EquipRealRefineUI::SendRefine() {
  if (!equipItem) return;
  const int scroll = ScrollId();
  EquipMgr::Inst().RequestRefine(equipItem, checkRune->IsOn() ? static_cast<uint32_t>(scroll) : 0,
                                 scroll == kBlessScroll, checkRefineBind->IsOn());
}

void EquipRealRefineUI::refineBtn_OnClick() {
  switch (CheckRefine(kMsgShort)) {
    case Verdict::Refused:
      return;
    case Verdict::Ask:
      AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgBindsRefine, {this, &EquipRealRefineUI::OnRefineConfirmed});
      return;
    case Verdict::Go:
      SendRefine();
      return;
  }
}

void EquipRealRefineUI::OnRefineConfirmed(AlertReturnType answer) {
  if (answer == AlertReturnType::OK) SendRefine();
}

void EquipRealRefineUI::breakBtn_OnClick() {
  if (!equipItem) return;
  for (const Ptr<MaterialItem>& material : lib.mList) {
    if (!material->bagItem || !material->isEnough()) {
      ShowShort(*material, kMsgShort);
      return;
    }
  }
  const auto piece = As<EquipItem>(selRefineMaterialItem);
  // A chosen piece of level 3 with gems warns of losing both, one of level 0 with gems warns of
  // the gems alone, and one of level 0 without gems gives no warning. Without a chosen piece the
  // value stays 0 as well.
  int warning = 0;
  if (piece && piece->refinelev >= 1) {
    warning = piece->isContainGem() ? kMsgLoseRefinedGems : kMsgLoseRefined;
  } else if (piece && piece->isContainGem()) {
    warning = kMsgLoseGems;
  }
  if (warning != 0) {
    AlertMgr::Inst().Show(AlertType::CANCELANDOK, warning, {this, &EquipRealRefineUI::OnBreakWarned});
    return;
  }
  BreakBindCheck();
}

// The loss warning does not stand in for the binding's: a bound material still asks before it binds the piece.
void EquipRealRefineUI::OnBreakWarned(AlertReturnType answer) {
  if (answer == AlertReturnType::OK) BreakBindCheck();
}

void EquipRealRefineUI::BreakBindCheck() {
  if (!equipItem) return;
  // The bag items are tested for null again, because the list may have been rebuilt while the loss
  // warning was open.
  const bool bound =
      lib.mList.Exists([](const Ptr<MaterialItem>& material) { return material->bagItem && material->bagItem->bind; });
  if (equipItem->bind || !bound) return SendBreak();
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgBindsBreak, {this, &EquipRealRefineUI::OnBreakConfirmed});
}

void EquipRealRefineUI::OnBreakConfirmed(AlertReturnType answer) {
  if (answer == AlertReturnType::OK) SendBreak();
}

void EquipRealRefineUI::SendBreak() {
  if (equipItem) EquipMgr::Inst().RequestRefineBreak(equipItem, selRefineMaterialItem, checkRefineBreakBind->IsOn());
}

bool EquipRealRefineUI::ShowEquipTips() {
  if (!equipMaterialItem || !equipMaterialItem->bagItem || !materialItemUi) return false;
  const int breakId = equipMaterialItem->bagItem->id();
  const auto operations = New<ItemOpParam>();
  // A change of piece is offered only with at least two candidates, as one alone leaves nothing to
  // switch to.
  if (BreakCandidates(breakId).Count() > 1) operations->opList = {ItemOpType::Op_Out_Reel};
  operations->openCompare = false;
  operations->resource = false;
  operations->opRetn = {this, &EquipRealRefineUI::EquipTipsRetn};
  const Ref<Node> icon = materialItemUi->iconObj ? materialItemUi->iconObj->GetNode() : materialItemUi->GetNode();
  // The offset follows the drawn size: an icon scaled 0.5 in a cell scaled 0.8 gives 0.4, which
  // turns the 56 into 22.4.
  const Vec3 scale = icon->LocalScale() * materialItemUi->GetNode()->LocalScale();
  TipsMgr::Inst().ShowTips(enumTipsType::EquipTips, icon->Position(), {scale.x * kTipOffset, scale.y * kTipOffset, 0},
                           ETipsShowAlign::Auto, equipMaterialItem->bagItem, operations);
  return false;
}

void EquipRealRefineUI::EquipTipsRetn(ItemOpType retnType, const Any&) {
  if (retnType != ItemOpType::Op_Out_Reel || !equipMaterialItem || !equipMaterialItem->bagItem) return;
  // The candidates are fetched anew, since the bag may have changed while the tips were open.
  equipSelUI->Show(BreakCandidates(equipMaterialItem->bagItem->id()), {this, &EquipRealRefineUI::equipSelRetn});
}

// Storing the choice first is enough to keep it, because UpdateMaterialData picks a candidate of
// its own only when there is none.
void EquipRealRefineUI::equipSelRetn(const Ptr<BagItem>& item) {
  selRefineMaterialItem = item;
  UpdateMaterialData();
  ShowRune();
}

void EquipRealRefineUI::SetAutoRefine(bool on) {
  isAutoRefine = on;
  UIUtility::SetUIItemState(refineBtn, on, !on);
  // The materials are counted anew before each automatic round, so the checks that follow see what
  // the last one has left.
  if (on) {
    UpdateMaterialData();
    ShowRune();
  }
  autoRefine->GetNode()->SetActive(!on);
  stopRefine->GetNode()->SetActive(on);
}

// Checks only the costs before handing the piece, the scroll choice and the binding toggle to the
// auto refine window. The binding question waits until a round really starts in AutoRefine.
void EquipRealRefineUI::StartRefine() {
  if (!CheckCosts(kMsgShort)) return;
  autoRefineUI->AutoRefine(equipItem, materialItem, checkRefineBind->IsOn());
}

// Carries out one round and is called again by Opening after the answer to it. The state is
// switched on first, and each way out that neither sends a request nor asks the player switches it
// off again, or the stop button would stay up with nothing running.
void EquipRealRefineUI::AutoRefine() {
  SetAutoRefine(true);
  if (!equipItem) return SetAutoRefine(false);
  if (!autoRefineUI->VerifyAutoRefine(equipItem)) {
    AlertMgr::Inst().ShowMsg(kMsgAutoReached);
    return SetAutoRefine(false);
  }
  switch (CheckRefine(kMsgAutoShort)) {
    case Verdict::Refused:
      return SetAutoRefine(false);
    case Verdict::Ask:
      // The state stays on while the question is open; OnAutoConfirmed either goes on or switches
      // it off.
      AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgBindsRefine, {this, &EquipRealRefineUI::OnAutoConfirmed});
      return;
    case Verdict::Go:
      autoRefineUI->Close();
      SendRefine();
      return;
  }
}

void EquipRealRefineUI::OnAutoConfirmed(AlertReturnType answer) {
  if (answer != AlertReturnType::OK) return SetAutoRefine(false);
  // The run may have been stopped or the bag changed while the alert was open, so the state is set
  // and the materials are counted once more before sending.
  SetAutoRefine(true);
  autoRefineUI->Close();
  SendRefine();
}

void EquipRealRefineUI::CloseRefine() {
  AlertMgr::Inst().ShowMsg(kMsgAutoStopped);
  SetAutoRefine(false);
}

void EquipRealRefineUI::StopAutoRefine() {
  // The flag is tested so that the message about stopping appears only if a run was under way;
  // hiding the page or choosing a piece calls this in any case.
  if (isAutoRefine) CloseRefine();
}

void EquipRealRefineUI::EquipCallback(const Any& retn) {
  const auto obj = As<EquipMgr::EquipRetnObj>(retn);
  if (!obj) return;
  if (obj->type == EquipMgr::EquipRetnType::Refine) {
    const auto success = As<bool>(obj->obj);
    // A result that is missing or no bool counts as a failure. It is kept in a member because
    // Closing reads it only after its wait.
    isSuccess = success && *success;
    UIEffectMgr::Inst().CreateEffect(UIEffectDefine::EquipRefineOne, UIEffectPosStart, 1);
    // Both routines start at the same time. Opening waits 0.6 and moves its effect for 0.8, so the
    // effect arrives at 1.4, just before Closing plays the result at 1.5.
    StartRoutine(Opening(UIEffectPosStart, true));
    StartRoutine(Closing(false));
  } else if (obj->type == EquipMgr::EquipRetnType::RefineBreak) {
    UIEffectMgr::Inst().CreateEffect(UIEffectDefine::EquipRefineBreak1, UIEffectPosStart2, 1);
    StartRoutine(Opening(UIEffectPosStart2, false));
    StartRoutine(Closing(true));
  }
}

Routine EquipRealRefineUI::Opening(Ref<Node> from, bool continueChain) {
  co_await WaitSeconds(0.6f);
  // The flag is read after the wait, so a stop pressed in the meantime ends the run before another
  // request goes out. A break-through passes false and never continues the chain.
  if (continueChain && isAutoRefine) AutoRefine();
  const Ref<UIEffect> effect = UIEffectMgr::Inst().CreateEffect(UIEffectDefine::BreakSuccess2, from, 1);
  // The effect or its node may be absent, and then there is simply nothing to move.
  if (effect && effect->effectBaseTran) {
    Tween::MoveTo(effect->effectBaseTran, UIEffectPosEnd->Position(), {.time = 0.8f});
  }
}

Routine EquipRealRefineUI::Closing(bool breakThrough) {
  co_await WaitSeconds(1.5f);
  // The answer to a break-through is shown as a success without looking at isSuccess, which is set
  // by refine answers only.
  if (breakThrough) {
    UIEffectMgr::Inst().CreateEffect(UIEffectDefine::EquipRefineBreak, UIEffectPosEnd, 1);
    AudioMgr::Inst().PlayAudioUI(kSoundSucceeded);
  } else if (isSuccess) {
    UIEffectMgr::Inst().CreateEffect(UIEffectDefine::EquipRefine, UIEffectPosEnd, 1);
    AudioMgr::Inst().PlayAudioUI(kSoundSucceeded);
  } else {
    UIEffectMgr::Inst().CreateEffect(UIEffectDefine::EquipRefineError, UIEffectPosEnd, 0.8f);
    AudioMgr::Inst().PlayAudioUI(kSoundFailed);
  }
}

}  // namespace kelm
