/*
 * Fills and drives the tip of one bag item. Open stores the item, its table row and the player's
 * properties, and the show methods and button handlers all read those shared fields, so it has to
 * run before them. ShowData picks the emblem or the common layout, and that layout adds the
 * operations that suit the item. ShowButton ties each operation to its handler. Using an item
 * passes through special kinds, then the player's requirements, then the place rule, and ends in a
 * first-match table of kinds that also decides whether the tip closes.
 */
#include "features/equipment/tips/ItemTipsUI.h"

#include "base/Text.h"
#include "combat/autofight/BottleSetData.h"
#include "config/lookups/Texts.h"
#include "config/tables/Area.h"
#include "config/tables/Avocation.h"
#include "config/tables/Emblem.h"
#include "config/tables/Item.h"
#include "config/tables/Map.h"
#include "config/tables/Ui.h"
#include "core/GlobalSettings.h"
#include "core/Log.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/BagOperateDataMgr.h"
#include "features/bag/ItemOperate.h"
#include "features/bag/windows/WinBagParam.h"
#include "features/camp/CampMgr.h"
#include "features/chat/windows/WinFireworkParam.h"
#include "features/emblems/EmblemBaseItemTipsUI.h"
#include "features/emblems/EmblemMgr.h"
#include "features/equipment/tips/BindItemTipData.h"
#include "features/equipment/tips/StarSoulTipsUI.h"
#include "features/equipment/tips/TipsPlacement.h"
#include "features/equipment/windows/EquipUI.h"
#include "features/guides/Unlocks.h"
#include "features/guild/GuildData.h"
#include "features/lifeskills/LifeSkillConfigInfo.h"
#include "features/lifeskills/LifeSkillConfigMgr.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/mounts/RideMgr.h"
#include "features/mounts/fashion/FashionData.h"
#include "features/mounts/treasure/TreasureMgr.h"
#include "features/mounts/windows/CompassWinParam.h"
#include "features/mounts/windows/TreasureWinParm.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/team/UITeamMgr.h"
#include "features/trade/auction/AuctionHouseData.h"
#include "features/trade/windows/WinMallParam.h"
#include "hud/prompts/MainTipsMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Guild.h"
#include "protocol/Records.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/tips/TipsButton.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Layout.h"
#include "update/SubPackageMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

namespace {

using enum ItemOpType;
using Unlock = FunctionUnlock_ID_TYPE;

// Kinds of the item table's functionType.
constexpr int kFnPotion = 25;
constexpr int kFnHorn = 24;
constexpr int kFnFirework = 33;
constexpr int kFnEmblem = 35;
constexpr int kFnGem = 6;
constexpr int kFnRefineStone = 22;
constexpr int kFnRefineScroll = 47;
constexpr int kFnMaterial = 7;
constexpr int kFnRune = 10;
constexpr int kFnTreasureCompose = 16;
constexpr int kFnTreasureMap = 17;
constexpr int kFnTreasureActive = 18;
constexpr int kFnStarSoul = 20;
constexpr int kFnMountCard = 26;
constexpr int kFnFormula = 27;
constexpr int kFnStarSoulWindow = 29;
constexpr int kFnNothing = 30;
constexpr int kFnCompass = 34;
constexpr int kFnGodWeapon = 38;
constexpr int kFnGodCloth = 39;

// Sub types.
constexpr int kSubStarSoulGo = 902;
constexpr int kSubStarSoulSet = 903;
constexpr int kSubStarSoulTeam = 904;
constexpr int kSubEmblemBox = 937;
constexpr int kSubRename = 934;
constexpr int kSubGuildRename = 935;
constexpr int kSubRecipe = 501;
constexpr int kSubMakeMaterial = 552;
constexpr int kSubMakeMaterial2 = 554;
constexpr int kSubGuildResearch = 933;
constexpr int kSubNpcFunction = 932;
constexpr int kSubScrutiny = 162;
constexpr int kSubScrutiny2 = 163;
constexpr int kSubRefineMaterial = 921;
constexpr int kNpcFunctionOfCard = 130;

// A scroll that opens bag grids: it offers only as many as are still closed.
constexpr int kGridScroll = 180109001;
constexpr int kGridsOfScrolls = 40;
constexpr int kGridsPerScroll = 5;

// MissedRequirement returns one of these first four ids, and 0 when nothing is missed, so none of
// the four may ever be 0.
constexpr int kMsgLevelTooLow = 100089;
constexpr int kMsgWrongRace = 100090;
constexpr int kMsgWrongSex = 100091;
constexpr int kMsgWrongCareer = 100092;
constexpr int kMsgFireworkCooling = 100290;
constexpr int kMsgNotLeader = 100877;
constexpr int kMsgNoGuild = 100546;
constexpr int kMsgWrongPlace = 100385;
constexpr int kMsgNoTravelHere = 100558;
constexpr int kMsgNotTeamLeader = 100478;
constexpr int kMsgNoTeamTravelHere = 100577;
constexpr int kMsgFormulaKnown = 100625;
constexpr int kMsgMakeSkillTooLow = 100623;
constexpr int kMsgUnlockMount = 100741;
constexpr int kMsgTreasureElsewhere = 100722;
constexpr int kMsgNotThisTreasure = 100748;
constexpr int kMsgReplaceMark = 100475;

// These ids belong to different text tables, so equal numbers don't clash: 14 is a gathering skill
// in the life skill table and the level line in the emblem table.
constexpr int kChatRecyclable = 8;
constexpr int kChatNotRecyclable = 9;
constexpr int kCampNoName = 11;
constexpr int kLifeSkillLine = 13;
constexpr int kLifeSkillGathered = 14;  // to 17, for the skill types 6 to 9
constexpr int kLifeSkillAccompanies = 18;
constexpr int kLifeSkillMade = 19;
constexpr int kEmblemLevelLine = 14;

// A tip keeps the place among the pop-ups that opening gave it, in front of the window it was opened from, however
// high that one stands; while the download window shows, it stands in front of that too, though behind the alerts.
constexpr float kDepthOverDownload = -4150;
constexpr float kContentExtra = 15;

// Tests the sub type and leaves out 904, the team one. The overload further down takes a row and
// tests the function type instead, so the two can disagree about the same item.
bool IsStarSoul(int subType) { return subType == kSubStarSoulGo || subType == kSubStarSoulSet; }

// Covers both health and mana sub types. A new health sub type has to be added here and in
// IsHealthPotion, because MedicianSetting takes a potion that fails the second test for a mana
// one.
bool IsPotion(int subType) {
  for (const int kind : {1, 2, 556, 557, 1051, 1052}) {
    if (subType == kind) return true;
  }
  return false;
}

bool IsHealthPotion(int subType) { return subType == 1 || subType == 556 || subType == 1051; }

// Only an rndtrans of 1 permits travel, and a scene without a map row counts as forbidding it.
bool MapAllowsTravel() {
  const auto& map = SceneMgr::Inst().mapConfig;
  return map && map->rndtrans == 1;
}

// The null check on the row sits here, so callers can format the result directly.
std::string UiLifeSkillText(int id) {
  const auto row = ConfigMgr::GetUiLifeSkillUICfg(id);
  return row ? row->notesContent : "";
}

std::string MapName(int mapId) {
  const auto map = ConfigMgr::GetMapMapCfg(mapId);
  return map ? map->mapName : "";
}

// The item is optional: gems and stones open a page by itself, while runes and composing pass the
// item along in bagItem.
void OpenEquip(EEquipType page, const Ptr<BagItem>& item = nullptr) {
  const auto param = New<EquipWinparam>();
  param->equipType = page;
  param->bagItem = item;
  UIMgr::Inst().Open(WinID::Equip, param);
}

bool Opened(Unlock function) { return Utility::IsOpenSystem(function); }

// An equipment page, once the function that it belongs to is open.
bool OpenPage(Unlock function, EEquipType page, const Ptr<BagItem>& item = nullptr) {
  // A closed function opens nothing, and the false travels on as the action's answer in Dispatch,
  // which then leaves the tip open.
  if (!Opened(function)) return false;
  OpenEquip(page, item);
  return true;
}

// The kinds of usable item, by the item table's functionType and subType. Strengthening stones and refining stones
// are each a band of sub types.
constexpr int kStrengtheningStonesFirst = 101;
constexpr int kStrengtheningStonesLast = 150;
constexpr int kRefiningStonesFirst = 151;
constexpr int kRefiningStonesLast = 200;

// Both ends belong to the band: 150 is still a strengthening stone and 151 is the first refining
// stone.
bool Within(int value, int first, int last) { return value >= first && value <= last; }

// These predicates share one signature so that each fits the function pointer in Dispatch's table.
// They decide by the row alone, except UsedInBatches, which also needs the size of the stack.
bool IsGem(const ItemItemConfig& row, const BagCommonItem&) { return row.functionType == kFnGem; }
bool IsStrengtheningStone(const ItemItemConfig& row, const BagCommonItem&) {
  return Within(row.subType, kStrengtheningStonesFirst, kStrengtheningStonesLast);
}
// Sub types 162 and 163 also lie inside the refining band of 151 to 200, so this kind has to be
// tested before IsRefiningStone. In the other order these stones would open the refining page.
bool IsScrutinyStone(const ItemItemConfig& row, const BagCommonItem&) {
  return row.subType == kSubScrutiny || row.subType == kSubScrutiny2;
}
// Outside the band an item still qualifies through function type 22 or 47, or through 7 together
// with sub type 921. Function type 7 by itself is not enough.
bool IsRefiningStone(const ItemItemConfig& row, const BagCommonItem&) {
  const int fn = row.functionType;
  return Within(row.subType, kRefiningStonesFirst, kRefiningStonesLast) || fn == kFnRefineStone ||
         fn == kFnRefineScroll || (fn == kFnMaterial && row.subType == kSubRefineMaterial);
}
bool IsRune(const ItemItemConfig& row, const BagCommonItem&) { return row.functionType == kFnRune; }
bool IsTreasureToCompose(const ItemItemConfig& row, const BagCommonItem&) {
  return row.functionType == kFnTreasureCompose;
}
bool IsTreasureMap(const ItemItemConfig& row, const BagCommonItem&) {
  return row.functionType == kFnTreasureMap || row.functionType == kFnTreasureActive;
}
// Dispatch's table selects this overload, and not the one that takes a sub type, by the type of
// its function pointer.
bool IsStarSoul(const ItemItemConfig& row, const BagCommonItem&) { return row.functionType == kFnStarSoul; }
bool IsStarSoulWindow(const ItemItemConfig& row, const BagCommonItem&) { return row.functionType == kFnStarSoulWindow; }
bool IsCompass(const ItemItemConfig& row, const BagCommonItem&) { return row.functionType == kFnCompass; }
bool IsNpcCard(const ItemItemConfig& row, const BagCommonItem&) { return row.subType == kSubNpcFunction; }
bool IsInert(const ItemItemConfig& row, const BagCommonItem&) { return row.functionType == kFnNothing; }
// A single item is no batch. It falls to UsedOneAtATime, which asks for no count, so in the table
// this test has to stand before that one: a usable stack would otherwise never reach the count
// prompt.
bool UsedInBatches(const ItemItemConfig& row, const BagCommonItem& item) {
  return item.num > 1 && row.isCanBatchUse == 1;
}
bool UsedOneAtATime(const ItemItemConfig& row, const BagCommonItem&) { return row.isCanUse == 1; }

// The first place that a star soul has marked.
std::optional<ItemMarkPos> FirstMark(const BagCommonItem& item) {
  // A null list and an empty one both mean that no place is marked, and testing for them keeps
  // First away from an empty list.
  if (!item.mark_list || item.mark_list->IsEmpty()) return std::nullopt;
  return item.mark_list->First();
}

}  // namespace

// recycleTip and m_SourceData may be absent, so code that touches them tests for null first. The
// fields in the first list are used without a test.
COMPONENT(ItemTipsUI, BaseTipsUi,
          FIELDS(mainObj, emblemObj, itemUI, nameTxt, qualityBg, tradeObj, useLevelObj, useLevelTxt, funcTxt, mapObj,
                 mapTxt, campTxt, lifeSkillObj, lifeSkillTxt, priceObj, priceNum, starSoulObj, starSoulList, noPosObj,
                 leftTimesTxt, starSoulTips),
          OPTIONAL(recycleTip, m_SourceData));

bool ItemTipsUI::UnInit() { return true; }

void ItemTipsUI::Callback(const Any&) {}

void ItemTipsUI::Open(const Ptr<IWinParam>& winParam) {
  m_PlayerProperty = GameData::playerProperty();
  tipParam = Cast<ItemTipsParam>(winParam);
  // Both side panels start hidden on each opening. The source panel also gets a pointer back to
  // this tip.
  if (m_SourceData) {
    m_SourceData->m_TipUI = this;
    m_SourceData->SetActive(false);
  }
  starSoulTips->SetActive(false);
  bagItem = As<BagCommonItem>(tipParam->mObj);
  // The item may have gone back to its pool by the time its tip opens: used up, sold, or replaced by the bag's
  // refresh. The tip then has nothing to describe.
  if (!bagItem) return CloseWindow();
  configID = bagItem->id();
  itemData = bagItem->itemConfig();
  // The item fields are filled before the base class takes over, because ShowData and the layouts
  // dereference them without a check.
  BaseTipsUi::Open(winParam);
  // Set after the base has opened the tip, so that this depth replaces the one that opening gave
  // it.
  if (SubPackageMgr::Inst().IsOpenPackage()) GetNode()->SetLocalZ(kDepthOverDownload);
}

void ItemTipsUI::OnHidden() {
  if (m_SourceData) m_SourceData->SetActive(false);
  IWin::OnHidden();
}

// Registers a handler for each operation the tip knows, whether or not the current item offers it.
// Which buttons an item gets is settled separately, by the AddButtons and DelButtons calls of the
// layouts.
void ItemTipsUI::ShowButton() {
  const Ref<TipsButton> bar = buttonCtrl;
  if (bar) {
    const auto registerOnce = [&](ItemOpType op, void (ItemTipsUI::*handler)()) {
      // An operation that is already in the dictionary keeps its entry, so showing the tip again
      // doesn't register it twice.
      if (!bar->buttonEventDict.Contains(op))
        bar->buttonEventDict.Set(op, {this, [this, handler] { (this->*handler)(); }});
    };
    registerOnce(Op_Source, &ItemTipsUI::BtnSourceEvent);
    registerOnce(Op_Use, &ItemTipsUI::BtnUseEvent);
    registerOnce(Op_Sell, &ItemTipsUI::BtnSellEvent);
    registerOnce(Op_Compose, &ItemTipsUI::BtnComposeEvent);
    registerOnce(Op_Mark, &ItemTipsUI::BtnMarkEvent);
    registerOnce(Op_Setting_Medician, &ItemTipsUI::MedicianSetting);
    registerOnce(Op_Activated, &ItemTipsUI::AcitivateEvent);
    registerOnce(Op_Start_Treasure, &ItemTipsUI::StartTreasureEvent);
    registerOnce(Op_Stop_Treasure, &ItemTipsUI::StopTreasureEvent);
    registerOnce(OP_Fusion, &ItemTipsUI::FusionEvent);
    registerOnce(Op_Consignment, &ItemTipsUI::ConsignEvent);
  }
  BaseTipsUi::ShowButton();
}

// The layout runs before the base method, so the operations have been added by the time the base
// shows its part.
void ItemTipsUI::ShowData() {
  if (itemData->functionType == kFnEmblem) {
    ShowEmblem();
  } else {
    ShowCommon();
  }
  BaseTipsUi::ShowData();
  const auto operations = As<ItemOpParam>(selfOpParam);
  // A tip asked for with the resource flag shows its sources at once. This has to come last:
  // ShowSources must have filled the panel before it is switched on and measured.
  if (operations && operations->resource) BtnSourceEvent();
}

// Fusion is offered for every emblem, the other operations only if the item or its row allows
// them. The name, level and function texts are left alone, since the panel of the common layout is
// hidden.
void ItemTipsUI::ShowEmblem() {
  mainObj->SetActive(false);
  emblemObj->SetActive(true);
  if (const auto panel = emblemObj->GetComponent<EmblemBaseItemTipsUI>()) panel->BindData(bagItem);
  AddButtons(OP_Fusion);
  if (bagItem->isMarket()) AddButtons(Op_Consignment);
  if (itemData->isCanUse == 1) AddButtons(Op_Use);
  if (IsStarSoul(itemData->subType)) AddButtons(Op_Mark);
  ShowSellPrice();
  ShowSources();
}

// Fills the common panel and gathers the operations. Each block is switched on or off explicitly,
// so nothing of a previously shown item stays visible.
void ItemTipsUI::ShowCommon() {
  const ItemItemConfig& row = *itemData;
  mainObj->SetActive(true);
  emblemObj->SetActive(false);
  tradeObj->SetActive(row.tradeControl == 1);
  if (bagItem->isMarket()) AddButtons(Op_Consignment);
  itemUI->BindData(bagItem);
  nameTxt->SetText(UIUtility::HandlerQuilityTxt(bagItem->Quality(), bagItem->name()));
  qualityBg->SetSprite(UIUtility::GetQualityBg(bagItem->Quality()));
  ShowTreasureMap();
  ShowFunctionText();

  const int useLevel = bagItem->useLevel();
  // Reaching the level is enough: for an item that asks for 40, a player of level 40 sees a plain
  // number and one of level 39 a red one.
  const bool tooLow = static_cast<int>(m_PlayerProperty->level()) < useLevel;
  useLevelTxt->SetText(tooLow ? UIUtility::HandlerFontColor(UIUtility::kFontRed, std::to_string(useLevel))
                              : std::to_string(useLevel));
  if (recycleTip) {
    const auto hint = ConfigMgr::GetUiChatUICfg(bagItem->isRecycle ? kChatRecyclable : kChatNotRecyclable);
    recycleTip->SetText(hint ? hint->notesContent : "");
  }
  // A level of 0 asks for no level, and a price of 0 would read as an empty line: neither is shown.
  priceObj->SetActive(bagItem->isCanSell() && row.sellPrice > 0);
  // The call also writes lifeSkillTxt, so it is more than a query and can't be dropped or skipped
  // without losing the text.
  lifeSkillObj->SetActive(IsShowLifeSkillItemLv());
  useLevelObj->SetActive(row.isCanUse == 1 && useLevel > 0);

  // At most one of these operations is added. Mount cards and formulas get Activated and an active
  // treasure map gets Start or Stop, even if their row also has isCanUse set; Use is left for the
  // rest.
  if (row.functionType == kFnMountCard || row.functionType == kFnFormula) {
    AddButtons(Op_Activated);
  } else if (row.functionType == kFnTreasureActive) {
    AddButtons(bagItem->actived() ? Op_Stop_Treasure : Op_Start_Treasure);
  } else if (row.isCanUse == 1) {
    AddButtons(Op_Use);
  }
  ShowStarSoul();
  ShowSellPrice();
  // A next level id of 0 means that the item composes into nothing. God weapons and god clothes
  // get the button regardless, because BtnComposeEvent sends them to a page of their own.
  if (bagItem->NextLevelItemId() != 0 || row.functionType == kFnGodWeapon || row.functionType == kFnGodCloth) {
    AddButtons(Op_Compose);
  }
  ShowSources();
  if (IsPotion(row.subType)) AddButtons(Op_Setting_Medician);
}

void ItemTipsUI::ShowTreasureMap() {
  // An areaid of 0 ties the item to no area and isn't looked up. An id without a row is treated
  // alike: the map block is hidden.
  const auto area = bagItem->areaid != 0 ? ConfigMgr::GetAreaAreaCfg(bagItem->areaid) : nullptr;
  mapObj->SetActive(area != nullptr);
  if (!area) return;
  mapTxt->SetText(MapName(area->belongToSceneID));
  std::string camp = CampMgr::Inst().GetCampNameByIndex(area->areaBias);
  if (camp.empty()) {
    const auto none = ConfigMgr::GetUiCampChallengeDlgUICfg(kCampNoName);
    camp = none ? none->notesContent : "";
  }
  campTxt->SetText(camp);
}

void ItemTipsUI::ShowFunctionText() {
  const ItemItemConfig& row = *itemData;
  if (row.functionType != kFnPotion) {
    // An item whose row words no use of its own is described by its plain description, not left blank.
    funcTxt->SetText(Utility::changeEnterString(row.descFunction.empty() ? row.desc : row.descFunction));
    return;
  }
  // A potion with a remainHPMP_value shows that amount. At 0 the amount comes from the table
  // instead.
  if (bagItem->remainHPMP_value != 0) {
    funcTxt->SetText(Utility::getContentFromString(row.descFunction, bagItem->remainHPMP_value));
    return;
  }
  // The amount is the second of at least three parts: a functionValue of "3,500,10" puts 500 into
  // the description.
  const std::vector<std::string> parts = Split(row.functionValue, ',');
  if (std::ssize(parts) >= 3) funcTxt->SetText(Utility::getContentFromString(row.descFunction, parts[1]));
}

// Goes by the sub type, so 902 and 903 get the Mark button and the list of places, and the team
// star soul 904 gets neither.
void ItemTipsUI::ShowStarSoul() {
  const bool starSoul = IsStarSoul(itemData->subType);
  starSoulObj->SetActive(starSoul);
  if (!starSoul) return;
  AddButtons(Op_Mark);
  const List<Any> rows = StarSoulRows(*bagItem, 0);
  // Exactly one of the two is visible, the note that no place is marked or the list.
  noPosObj->SetActive(rows.IsEmpty());
  starSoulList->SetActive(!rows.IsEmpty());
  // Called for empty rows too, so that the list holds this item's places and not those of an
  // earlier one.
  starSoulList->ShowNewItems(rows);
  leftTimesTxt->SetText(std::to_string(bagItem->leftTimes()));
}

// Both layouts use this. An item that can be sold at a price of 0 still gets the Sell button; in
// the common layout only its price line is hidden.
void ItemTipsUI::ShowSellPrice() {
  if (!bagItem->isCanSell()) return;
  AddButtons(Op_Sell);
  priceNum->BindData(CurrencyType::Gold, itemData->sellPrice);
}

void ItemTipsUI::ShowSources() {
  List<int> links;
  for (const auto& source : itemData->source) links.Add(source.link);
  // Without a panel, or when the panel answers false for these links, the operation is actively
  // removed, so a Source button added elsewhere doesn't remain either.
  if (m_SourceData && m_SourceData->SetSourceData(links)) {
    AddButtons(Op_Source);
  } else {
    DelButtons(Op_Source);
  }
}

// Decides whether the life skill line applies and writes its text along the way.
// VerifyItemInfoByID fills level and skillType and returns the kind: 1 uses one text per skill
// type, 2 a fixed text, 3 the name of the making skill.
bool ItemTipsUI::IsShowLifeSkillItemLv() {
  int level = 0;
  int skillType = 0;
  const int kind = LifeSkillConfigMgr::VerifyItemInfoByID(bagItem->id(), level, skillType);
  bool shown = false;
  std::string skill;
  if (kind == 1 && skillType >= 6 && skillType <= 9) {
    // Types 6 to 9 map onto the text rows 14 to 17: type 8 gives 14 + 8 - 6 = 16. The range test
    // above keeps other types from reading an unrelated row.
    skill = UiLifeSkillText(kLifeSkillGathered + skillType - 6);
    shown = true;
  } else if (kind == 2) {
    skill = UiLifeSkillText(kLifeSkillAccompanies);
    shown = true;
  } else if (kind == 3) {
    // A made item names the making skill, whose level is the skill's own and not the player's.
    const auto* levels = LifeSkillMgr::Inst().MakeSkillConfig().Find(skillType);
    // The name is taken from the first entry of the skill's levels, which is why an empty list has
    // to be ruled out first.
    const std::string making = levels && !levels->IsEmpty() ? levels->First()->name : std::string();
    lifeSkillTxt->SetText(Utility::getContentFromString(UiLifeSkillText(kLifeSkillMade), making, level));
    return true;
  }
  if (shown) lifeSkillTxt->SetText(Utility::getContentFromString(UiLifeSkillText(kLifeSkillLine), level, skill));
  if (itemData->functionType == kFnEmblem && itemData->subType == 0) {
    const auto emblem = ConfigMgr::GetEmblemEmblemCfg(bagItem->id());
    const auto line = ConfigMgr::GetUiEmblemUICfg(kEmblemLevelLine);
    lifeSkillTxt->SetText(Utility::getContentFromString(line ? line->notesContent : "", emblem ? emblem->level : 0));
    shown = true;
  }
  return shown;
}

float ItemTipsUI::GetContentSize() { return BaseTipsUi::GetContentSize() + kContentExtra; }

void ItemTipsUI::AdjustSourcePosition() {
  if (!m_SourceData) return;
  // The bounds of the tip's background and of the source panel are both considered, and the
  // resulting move is applied to the tip's own node rather than to the panel alone.
  const Vec3 move = BackOntoScreen(PlacedBounds(backObj->GetNode()), PlacedBounds(m_SourceData->GetNode()));
  GetNode()->SetPosition(GetNode()->Position() + move);
}

// Returns the message of the first requirement that the player misses, in the order level, race,
// sex, career, or 0 if there is none. A requirement of 0 in the row accepts everyone. It shows
// nothing itself, so the caller decides whether the miss matters.
int ItemTipsUI::MissedRequirement() const {
  const ItemItemConfig& row = *itemData;
  const PlayerProperty& me = *m_PlayerProperty;
  const int useLevel = bagItem->useLevel();
  if (useLevel != 0 && static_cast<int>(me.level()) < useLevel) return kMsgLevelTooLow;
  if (row.raceRequest != 0 && row.raceRequest != static_cast<int>(me.GetAttr(PlayerAttr::P_RACE))) return kMsgWrongRace;
  if (row.sexRequest != 0 && row.sexRequest != static_cast<int>(me.sex())) return kMsgWrongSex;
  if (row.careerRequest != 0 && row.careerRequest != static_cast<int>(me.GetAttr(PlayerAttr::P_PROF))) {
    return kMsgWrongCareer;
  }
  return 0;
}

// The order of the tests carries meaning. Fireworks, emblems and rename cards are handled before
// the missed requirement is reported, so they ignore it. A horn opens only if nothing is missed,
// and otherwise goes on to the alert further down. Whatever comes after that alert can rely on the
// requirements being met.
void ItemTipsUI::BtnUseEvent() {
  const ItemItemConfig& row = *itemData;
  const int missed = MissedRequirement();
  if (missed == 0 && row.functionType == kFnHorn) return UIMgr::Inst().Open(WinID::HornInput);
  if (row.functionType == kFnFirework) {
    if (bagItem->CDProgress() > 0) return AlertMgr::Inst().ShowMsg(kMsgFireworkCooling);
    const auto param = New<WinFireworkParam>();
    param->m_ItemId = bagItem->id();
    return UIMgr::Inst().Open(WinID::FireworkInput, param);
  }
  if (row.functionType == kFnEmblem || row.subType == kSubEmblemBox) {
    return EmblemMgr::Inst().OpenEmblemInfo(EmblemMgr::EModuleType::EInlay);
  }
  if (row.subType == kSubRename || row.subType == kSubGuildRename) {
    // Only the guild's rename card compares the player's name with the leader's from the hall
    // data. The other rename card skips this and opens the same window with m_Type 0 instead of 1.
    if (row.subType == kSubGuildRename) {
      const auto hall = GuildData::Instance().UnionHallData();
      const std::string leader = hall && hall->has_info() ? hall->info().leader_name() : "";
      if (leader != m_PlayerProperty->name) return AlertMgr::Inst().ShowMsg(kMsgNotLeader);
    }
    const auto param = New<WinMallParam>();
    param->m_Type = row.subType == kSubGuildRename ? 1 : 0;
    return UIMgr::Inst().Open(WinID::ChangeName, param);
  }
  // From here on the level, race, sex and career of the player fit the item.
  if (missed != 0) return AlertMgr::Inst().ShowMsg(missed);
  if (row.subType == kSubRecipe) {
    LifeSkillMgr::Inst().OpenLifeSkillByConsumeReel(bagItem->id(), bagItem->bind);
    return Close();
  }
  if (row.subType == kSubMakeMaterial || row.subType == kSubMakeMaterial2) {
    LifeSkillMgr::Inst().OpenLifeSkillComposeByMaterialID(bagItem->id(), bagItem->bind);
    return Close();
  }
  if (row.subType == kSubGuildResearch) {
    // Outside a guild the refinement isn't requested and the tip stays open.
    if (!GuildData::Instance().IsInGuild()) return AlertMgr::Inst().ShowMsg(kMsgNoGuild);
    LifeSkillMgr::Inst().RequestLifeSkillRefinement();
    const auto param = New<WinBagParam>();
    param->m_Type = static_cast<WinBagParam::ModuleType>(3);
    param->m_secondType = 2;
    param->isOPenHighSillUp = true;
    return UIMgr::Inst().Open(WinID::Bag, param);
  }
  // PlaceAllows deals with a refusal itself and may have closed the tip already, so nothing more
  // may be done with the item here.
  if (!PlaceAllows()) return;
  Dispatch();
}

// Checks otherRequest, a kind and an id parted by a comma. "1,205" asks for the scene 205, and
// "2,31" asks the player to stand in the area 31. An item without a rule may be used anywhere. A
// missed place is named in an alert, and the tip closes.
bool ItemTipsUI::PlaceAllows() {
  const std::string& rule = itemData->otherRequest;
  if (rule.empty()) return true;
  const std::vector<std::string> parts = Split(rule, ',');
  // The number of parts is tested before each access, so a rule without a comma ends as a missing
  // value and is logged instead of reading past the end.
  const auto kind = std::ssize(parts) >= 2 ? ParseInt(parts[0]) : std::nullopt;
  const auto id = std::ssize(parts) >= 2 ? ParseInt(parts[1]) : std::nullopt;
  if (!kind || !id) {
    Log::Error("Item {0} has bad extra conditions", bagItem->id());
    return false;
  }
  if (*kind == 1) {
    if (SceneMgr::Inst().m_sceneID == *id) return true;
    AlertMgr::Inst().Show(AlertType::OK, Utility::getMsgContentFromId(kMsgWrongPlace, MapName(*id)));
    Close();
    return false;
  }
  if (*kind == 2) {
    // The player can stand in several areas at once, so the wanted one is searched for among them
    // rather than compared with a single id.
    if (GameData::GetPlayerOnAreaId().Contains(*id)) return true;
    const auto area = ConfigMgr::GetAreaAreaCfg(*id);
    AlertMgr::Inst().Show(AlertType::OK, Utility::getMsgContentFromId(kMsgWrongPlace, area ? area->name : ""));
    Close();
    return false;
  }
  // A kind other than 1 and 2 is refused.
  return false;
}

// What "use" does with an item: the first kind in the list that the item is of decides. An action answers whether the
// tip closes after it; one that is refused, or that shows more in the tip, leaves it open.
void ItemTipsUI::Dispatch() {
  // Plain function pointers suffice because the lambdas capture nothing. The table is built once
  // and shared by all tips, so the current tip has to be passed in as an argument.
  struct Kind {
    bool (*is)(const ItemItemConfig& row, const BagCommonItem& item);
    bool (*use)(ItemTipsUI& tip);
  };
  static const Kind kKinds[] = {
      {IsGem, [](ItemTipsUI&) { return OpenPage(Unlock::FunctionUnlock_ID_TYPE_EQUIP_INLAY, EEquipType::EInlay); }},
      {IsStrengtheningStone,
       [](ItemTipsUI&) {
         if (!Opened(Unlock::FunctionUnlock_ID_TYPE_EQUIP_STRENGER)) return false;
         const auto param = New<WinBagParam>();
         param->m_Type = WinBagParam::ModuleType::Godship;
         UIMgr::Inst().Open(WinID::Bag, param);
         return true;
       }},
      {IsScrutinyStone,
       [](ItemTipsUI&) { return OpenPage(Unlock::FunctionUnlock_ID_TYPE_SCRUTINY, EEquipType::EClear); }},
      {IsRefiningStone,
       [](ItemTipsUI&) { return OpenPage(Unlock::FunctionUnlock_ID_TYPE_EQUIP_REFINE, EEquipType::ERefine); }},
      {IsRune,
       [](ItemTipsUI& tip) {
         // Unlike a gem, a rune is handed to the inlay page along with the request to open it.
         return OpenPage(Unlock::FunctionUnlock_ID_TYPE_EQUIP_INLAY, EEquipType::EInlay, tip.bagItem);
       }},
      {IsTreasureToCompose,
       [](ItemTipsUI& tip) {
         TreasureMgr::Inst().TreasureComposeRequest(tip.bagItem->gid);
         return true;
       }},
      {IsTreasureMap,
       [](ItemTipsUI& tip) {
         // While a treasure hunt is running no second window is opened; the tip just closes.
         if (TreasureMgr::Inst().IsTreasuring()) return true;
         const auto param = New<TreasureWinParm>();
         param->treasureID = tip.bagItem->areaid;
         // gid takes the bag item itself here, not its number, unlike the compose request above.
         param->gid = tip.bagItem;
         UIMgr::Inst().Open(WinID::Treasure, param);
         return true;
       }},
      {IsStarSoul, [](ItemTipsUI& tip) { return tip.UseStarSoul(); }},
      {IsStarSoulWindow,
       [](ItemTipsUI&) {
         // In a prison scene the window stays shut, but the tip still closes.
         if (!SceneMgr::Inst().IsPrison()) UIMgr::Inst().Open(WinID::StarSoul);
         return true;
       }},
      {IsCompass,
       [](ItemTipsUI&) {
         const auto param = New<CompassWinParam>();
         // Compasses share the star soul window and open it with tab index 1.
         param->tabIndex = 1;
         UIMgr::Inst().Open(WinID::StarSoul, param);
         return true;
       }},
      {IsNpcCard,
       [](ItemTipsUI&) {
         NpcMultiFunction::openUI(kNpcFunctionOfCard);
         return true;
       }},
      {IsInert, [](ItemTipsUI&) { return true; }},
      {UsedInBatches,
       [](ItemTipsUI& tip) {
         int count = tip.bagItem->num;
         if (tip.bagItem->id() == kGridScroll) {
           // Each scroll opens 5 grids and 40 scrolls open them all. With 150 grids open, 40 - 150
           // / 5 leaves 10: a stack of 30 then offers 10, while a stack of 4 offers 4.
           const int closed = kGridsOfScrolls - BagMgr::Inst().maxGridCount() / kGridsPerScroll;
           if (closed > 0) count = std::min(closed, count);
         }
         ItemOperate::ShowOperateItem(count, tip.bagItem, ItemOperate::kUse, nullptr);
         return true;
       }},
      {UsedOneAtATime,
       [](ItemTipsUI& tip) {
         // Stacks whose row forbids batch use end up here as well and are used one by one.
         BagMgr::Inst().RequestUse(tip.bagItem->gid, 1);
         return true;
       }},
  };
  for (const Kind& kind : kKinds) {
    if (!kind.is(*itemData, *bagItem)) continue;
    if (kind.use(*this)) Close();
    return;
  }
  // Reached when no kind fits: nothing is requested and the tip closes.
  Close();
}

// A star soul is set in place in the tip, or takes the player, or the player's team, to the place that it marks.
bool ItemTipsUI::UseStarSoul() {
  const int sub = itemData->subType;
  // Using and marking share one panel: false opens it for use, while BtnMarkEvent passes true. The
  // source panel is hidden first, as only one of the two is meant to show, and the tip stays open
  // to hold the panel.
  if (sub == kSubStarSoulSet) {
    if (m_SourceData) m_SourceData->SetActive(false);
    starSoulTips->SetData(bagItem, false);
    return false;
  }
  auto& bag = BagMgr::Inst();
  if (sub == kSubStarSoulGo) {
    if (!MapAllowsTravel()) {
      AlertMgr::Inst().ShowMsg(kMsgNoTravelHere);
      return false;
    }
    // Comes after the map check, so a refused journey interrupts nothing.
    MainTipsMgr::Inst().Break();
    // The first marked place goes along with the request as its destination.
    if (const auto first = FirstMark(*bagItem)) bag.RequestUse(bagItem->gid, 1, *first);
    if (!SceneMgr::Inst().IsDuplicate()) UIMgr::Inst().Open(WinID::Main);
  } else if (sub == kSubStarSoulTeam) {
    // A TeamId of 0 means no team. That and not being the leader give the same message, and both
    // are tested before the map.
    if (UITeamMgr::Inst().TeamId == 0 || !UITeamMgr::Inst().isLeader()) {
      AlertMgr::Inst().ShowMsg(kMsgNotTeamLeader);
      return false;
    }
    if (!MapAllowsTravel()) {
      AlertMgr::Inst().ShowMsg(kMsgNoTeamTravelHere);
      return false;
    }
    MainTipsMgr::Inst().Break();
    bag.RequestUse(bagItem->gid, 1);
    if (!SceneMgr::Inst().IsDuplicate()) UIMgr::Inst().Open(WinID::Main);
  }
  // Tells Dispatch to close the tip. A sub type that is none of the three also arrives here,
  // without a request.
  return true;
}

void ItemTipsUI::BtnSellEvent() {
  // Tested again at the click and not just when the button was added. A stack asks for a count
  // first, while a single item goes straight to SellOne.
  if (bagItem->isCanSell()) {
    if (bagItem->num > 1) {
      ItemOperate::ShowOperateItem(bagItem->num, bagItem, ItemOperate::kSell, nullptr);
    } else {
      SellOne();
    }
  }
  Close();
}

void ItemTipsUI::SellOne() {
  bool rareEquip = false;
  bool rareItem = false;
  // The call fills both flags besides returning the price. A rare item isn't sold here but handed
  // to a separate prompt, with 1 for equipment and 2 for other items; equipment wins if both are
  // set.
  const int price = BagOperateDataMgr::Inst().GetItemSellPrice(bagItem, rareEquip, rareItem);
  if (rareEquip || rareItem) return ItemOperate::ShowSellRareUI(bagItem, rareEquip ? 1 : 2, 1, price);
  // A treasure that is active has to be called off before the sale is requested, while its item
  // still exists.
  if (TreasureMgr::Inst().IsTreasure(bagItem->gid)) {
    MainTipsMgr::Inst().Break();
    TreasureMgr::Inst().TreasureUnActiveRequest();
  }
  BagMgr::Inst().RequestSellOne(bagItem->gid, 1);
}

void ItemTipsUI::BtnComposeEvent() {
  const int fn = itemData->functionType;
  // True selects the weapon page and false the clothes page. This path neither asks whether
  // composing is unlocked nor closes the tip.
  if (fn == kFnGodWeapon || fn == kFnGodCloth) return FashionData::JumpGodEquipCompose(fn == kFnGodWeapon);
  if (!Utility::IsOpenSystem(Unlock::FunctionUnlock_ID_TYPE_COMPOUND)) return;
  OpenEquip(EEquipType::ECompose, bagItem);
  Close();
}

void ItemTipsUI::BtnSourceEvent() {
  if (!m_SourceData) return;
  // The panel is switched on before the position is adjusted, since the adjustment measures its
  // bounds. The star soul panel gives way to it.
  m_SourceData->SetActive(true);
  starSoulTips->SetActive(false);
  AdjustSourcePosition();
}

void ItemTipsUI::BtnMarkEvent() {
  if (itemData->subType == kSubStarSoulGo) {
    // The alert's answer may come after the tip has closed or moved on to another item, so the
    // closure keeps its own pointer to the item instead of reading bagItem through the tip.
    const Ptr<BagCommonItem> item = bagItem;
    // With no mark yet the request goes out at once with 0. An existing mark is replaced only
    // after the player agrees, and then with 1.
    if (!FirstMark(*item)) return BagMgr::Inst().RequestMarkStarSoul(item, item->gid, 0);
    AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgReplaceMark, [item](AlertReturnType answer) {
      if (answer == AlertReturnType::OK) BagMgr::Inst().RequestMarkStarSoul(item, item->gid, 1);
    });
  } else if (itemData->subType == kSubStarSoulSet) {
    if (m_SourceData) m_SourceData->SetActive(false);
    starSoulTips->SetData(bagItem, true);
  }
}

void ItemTipsUI::MedicianSetting() {
  if (IsPotion(itemData->subType)) {
    // Of the potion sub types, 1, 556 and 1051 open the health settings, and 2, 557 and 1052 the
    // mana settings.
    BottleSetData::Inst().OpenUIBottleSet(IsHealthPotion(itemData->subType) ? BottleType::HP : BottleType::MP);
  }
  Close();
}

void ItemTipsUI::AcitivateEvent() {
  const ItemItemConfig& row = *itemData;
  if (row.functionType == kFnFormula) {
    const auto formula = ParseInt(row.functionValue);
    // The refusals in this branch return early and leave the tip open. Once a request has been
    // sent, control reaches the Close at the end.
    if (!formula) return Log::Error("Item {0} has a bad use", bagItem->id());
    auto& skills = LifeSkillMgr::Inst();
    if (skills.FindFormula(*formula)) return AlertMgr::Inst().ShowMsg(kMsgFormulaKnown);
    const auto recipe = ConfigMgr::GetAvocationComposeCfg(*formula);
    // creatList is the making level that the recipe asks for, and reaching it is enough: with 3
    // required, level 3 passes and level 2 gets the message, which names the skill and the 3.
    if (recipe && skills.GetMakeSkillLevel(recipe->type) < recipe->creatList) {
      return AlertMgr::Inst().ShowMsg(kMsgMakeSkillTooLow, skills.GetMakeSkillNameByType(recipe->type),
                                      recipe->creatList);
    }
    skills.ActiveFormulaRequest(bagItem->gid);
  } else if (row.functionType == kFnMountCard &&
             Utility::IsOpenSystem(Unlock::FunctionUnlock_ID_TYPE_OPEN_HORSE_LEVEL)) {
    RideMgr::pendingUnlockItem = bagItem->id();
    // The tip closes right after the question is put, so the closure keeps just the number and
    // doesn't depend on what the tip holds when the answer comes.
    const uint32_t gid = bagItem->gid;
    AlertMgr::Inst().Show(
        AlertType::CANCELANDOK, kMsgUnlockMount,
        [gid](AlertReturnType answer) {
          if (answer == AlertReturnType::OK) BagMgr::Inst().RequestUse(gid, 1);
        },
        UIUtility::HandlerQuilityTxt(bagItem->Quality(), bagItem->name()));
  }
  Close();
}

void ItemTipsUI::StartTreasureEvent() {
  const int useLevel = bagItem->useLevel();
  // Only the level is tested here; race, sex and career, which MissedRequirement also covers, play
  // no part in starting a hunt.
  if (useLevel != 0 && static_cast<int>(m_PlayerProperty->level()) < useLevel) {
    return AlertMgr::Inst().ShowMsg(kMsgLevelTooLow);
  }
  const auto area = ConfigMgr::GetAreaAreaCfg(bagItem->areaid);
  if (!area) return Log::Error("No area {0}", bagItem->areaid);
  // A hunt starts only in the scene that the map's area belongs to. Elsewhere the player is told
  // that scene's name, and in both cases the tip closes.
  if (area->belongToSceneID == SceneMgr::Inst().m_sceneID) {
    TreasureMgr::Inst().TreasureActiveRequest(bagItem->gid);
  } else {
    AlertMgr::Inst().ShowMsg(kMsgTreasureElsewhere, MapName(area->belongToSceneID));
  }
  Close();
}

void ItemTipsUI::StopTreasureEvent() {
  // BagGid is compared with the item itself, so the tip of one map can't stop a hunt started from
  // another.
  if (TreasureMgr::Inst().BagGid == bagItem) {
    TreasureMgr::Inst().TreasureUnActiveRequest();
  } else {
    AlertMgr::Inst().ShowMsg(kMsgNotThisTreasure);
  }
  Close();
}

void ItemTipsUI::FusionEvent() {
  // Opens the same emblem window as Use does, but on its disintegrate module instead of the inlay
  // one.
  EmblemMgr::Inst().OpenEmblemInfo(EmblemMgr::EModuleType::EDisintegrate);
  Close();
}

void ItemTipsUI::ConsignEvent() {
  // Whether the item may be traded was settled when the layout added the button; it isn't asked
  // again here.
  AuctionHouseData::Instance().JumpToSell(bagItem);
  Close();
}

}  // namespace kelm
