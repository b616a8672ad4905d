/*
 * Runs the equipment tip window, from opening to the action its buttons start. Open takes the
 * piece from the parameter and picks the identified or unidentified panel; ShowData then fills it,
 * setting equipData and m_SuitConfig before the panels that read them from the window. Button
 * handlers check the piece and the player, then send a request through BagMgr or open another
 * window. The compare window is a second instance of the same class: the main one gives it a piece
 * and calls its ShowData directly, without Open.
 */
#include "features/equipment/tips/EquipTipsUI.h"

#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/Texts.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Ui.h"
#include "core/GlobalSettings.h"
#include "core/utility/Texts.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ScrollArea.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/bag/BagOperateDataMgr.h"
#include "features/bag/ItemOperate.h"
#include "features/bag/warehouse/WarehouseMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/tips/BaseAttrInfosUI.h"
#include "features/equipment/tips/BindItemTipData.h"
#include "features/equipment/tips/CommomInfosUI.h"
#include "features/equipment/tips/EquipDetailsDiamondInfo.h"
#include "features/equipment/tips/EquipForingAttr.h"
#include "features/equipment/tips/EquipInfoYulan.h"
#include "features/equipment/tips/EquipRefineAttrInofsUI.h"
#include "features/equipment/tips/EquipSuitInfo.h"
#include "features/equipment/tips/NotIdentifiedEquipTipsUI.h"
#include "features/equipment/tips/RefineAttInfosUI.h"
#include "features/equipment/tips/TipsPlacement.h"
#include "features/equipment/windows/EquipUI.h"
#include "features/guides/Unlocks.h"
#include "features/trade/UIMallMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Enums.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/parts/ShopTimerCount.h"
#include "ui/framework/tips/TipsButton.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "ui/widgets/utility/Layout.h"
#include "update/SubPackageMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

namespace {

using enum ItemOpType;

constexpr int kOrdinary = 1;  // The equipment row's gold: 1 ordinary, 2 god equipment.
// A piece of exactly this quality gets no sell button.
constexpr int kNoSaleQuality = 6;
// A piece above this quality goes through the rare check before it is sold.
constexpr int kRareQuality = 3;
constexpr int kConstIdentifyItem = 130100136;
constexpr int kConstInlayLevel = 130100105;

constexpr int kMsgBagFull = 100094;
constexpr int kMsgShort = 100138;  // "You need more ..."
constexpr int kMsgLevelTooLow = 100089;
constexpr int kMsgWrongSex = 100091;
constexpr int kMsgWrongProfession = 100092;
constexpr int kMsgWeaker = 100752;
constexpr int kMsgGemsOutrank = 101044;
constexpr int kMsgStillHasGems = 100707;
constexpr int kMsgInlayLevel = 100210;
constexpr int kMsgMadeBy = 100611;
constexpr int kChatRecyclable = 8;
constexpr int kChatNotRecyclable = 9;

// Where an expiring god piece lies, as the delete request names it.
constexpr int kDeleteFromBag = 1;
constexpr int kDeleteFromWarehouse = 2;
constexpr int kDeleteWorn = 3;

// A tip keeps the place among the pop-ups that opening gave it, in front of the window it was opened from, however
// high that one stands; while the download window shows, it stands in front of that too, though behind the alerts.
constexpr float kDepthOverDownload = -4150;
constexpr float kHeightWithButtons = 506;
constexpr float kHeightWithout = 456;
// Below the header the attribute panels scroll; a maker's line takes the foot of that room.
constexpr float kScrollWithoutMaker = 272;
constexpr float kMaskWithoutMaker = -128;
constexpr float kScrollWithMaker = 246;
constexpr float kMaskWithMaker = -128;
constexpr float kContentExtra = 25;
// Makes the scrolled length 2% longer than the measured content.
constexpr float kScrollSlack = 1.02f;
constexpr float kCompareGap = 6;
// The scale from which the window grows on opening and to which it shrinks before it reopens.
constexpr float kShrunk = 0.1f;

// A library that doesn't exist holds nothing; a negative index means the item isn't in it.
bool Holds(const Ptr<BagLibrary>& library, const Ptr<BagItem>& item) {
  return library && library->GetItemIndex(item) >= 0;
}

}  // namespace

// The fields under OPTIONAL may be missing from a template, so the code tests them before use; a
// field moved there needs the same tests.
COMPONENT(EquipTipsUI, BaseTipsUi,
          FIELDS(mask, m_IsCompare, m_CommonInfos, scroll, m_BaseAttrs, m_RefineAddAttrs, m_RefineAttrs, stoneInfo,
                 suitInfo, desc, creator, creatorTable, creatorSprit, creatorText, equipInfo, notIdentifyEquip, gold,
                 timeCount, foringAttr, base2obj, strengthenlevel, animationTime),
          OPTIONAL(priceInfo, priceNum, priceTable, m_SourceData, tip, tradeObj, yulanObj), HANDLERS(YulanClicked));

Row<EquipEquipConfig> EquipTipsUI::GetItem(int id) { return ConfigMgr::GetEquipEquipCfg(id); }

// Null when there is no worn library, when it has no such id, or when the item found is not an
// EquipItem.
Ptr<EquipItem> EquipTipsUI::IsEquip(int id) {
  const auto worn = GameData::playerProperty()->equipLib;
  return worn ? As<EquipItem>(worn->GetItemById(id, ItemBindType::All)) : nullptr;
}

// An empty list counts as all zero, so a piece without gem entries passes as one without gems.
bool EquipTipsUI::IsAllZero(const List<uint32_t>& values) {
  return !values.Exists([](uint32_t value) { return value != 0; });
}

void EquipTipsUI::SetCompareIcon(const Ref<Sprite>& sprite, bool isMoreThan) const {
  sprite->SetSprite(isMoreThan ? m_MoreThanIcon : m_LessThanIcon);
}

void EquipTipsUI::SetLocalPosition(const Ref<Node>& node, float y) const { node->SetLocalPosition({0, y, 0}); }

void EquipTipsUI::BaseInit() {
  m_PlayerProperty = GameData::playerProperty();
  if (m_SourceData) m_SourceData->SetActive(false);
  if (const auto holes = stoneInfo->diamond->GetComponent<Button>())
    holes->clicked += {this, &EquipTipsUI::BtnStoneEvent};
  // The compare window stops here and keeps a null m_Compare, which is why the uses of m_Compare
  // test it first.
  if (m_IsCompare) return;
  if (const Ref<Node> child = GetNode()->FindChild("compare")) m_Compare = child->GetComponent<EquipTipsUI>();
  if (m_Compare) m_Compare->SetActive(false);
}

void EquipTipsUI::Open(const Ptr<IWinParam>& winParam) {
  mItemTipsParam = Cast<ItemTipsParam>(winParam);
  equipItem = Cast<EquipItem>(mItemTipsParam->mObj);
  configID = equipItem->id();
  if (m_SourceData) m_SourceData->m_TipUI = this;
  equipInfo->SetActive(equipItem->identified);
  notIdentifyEquip->SetActive(!equipItem->identified);
  const bool grow = mItemTipsParam->animation;
  BaseTipsUi::Open(winParam);
  if (grow) {
    // The full scale is read before the node is shrunk to a tenth, as it is the target the tween
    // grows back to.
    const Vec3 full = GetNode()->LocalScale();
    GetNode()->SetLocalScale(Vec3(kShrunk));
    Tween::ScaleTo(GetNode(), full, {.time = animationTime, .onComplete = {this, &EquipTipsUI::Complete}});
  }
  if (SubPackageMgr::Inst().IsOpenPackage()) GetNode()->SetLocalZ(kDepthOverDownload);
}

void EquipTipsUI::Complete() {}

void EquipTipsUI::Close() {
  // Hidden here so that the next opening doesn't start with the panel still showing.
  if (yulanObj) yulanObj->SetActive(false);
  BaseTipsUi::Close();
}

void EquipTipsUI::Register() {
  Listen(enumGameEvent::TipsAnimation, {this, &EquipTipsUI::AnimationStart});
  // The compare window isn't opened with a parameter, so it wraps its piece in one of its own.
  if (m_IsCompare) {
    mItemTipsParam = New<ItemTipsParam>();
    mItemTipsParam->mObj = equipItem;
  }
}

void EquipTipsUI::UnRegister() {
  if (m_Compare) m_Compare->SetActive(false);
  if (m_SourceData) m_SourceData->SetActive(false);
  // From here on GetCompareItem returns null, until a comparison sets it again.
  m_CompareItem = nullptr;
}

void EquipTipsUI::Update() {
  if (!m_IsCompare) BaseTipsUi::Update();
}

Ptr<ItemOpParam> EquipTipsUI::Operations() const { return As<ItemOpParam>(selfOpParam); }

// Without an operations parameter comparing is allowed; with one, its openCompare decides.
bool EquipTipsUI::OpenCompare() const {
  const auto operations = Operations();
  return !operations || operations->openCompare;
}

// Writes through opParam(), as Operations() may return null.
void EquipTipsUI::SetOpenCompare(bool open) { opParam()->openCompare = open; }

void EquipTipsUI::AddButtons(ItemOpType op) {
  if (isShowBaseButton && !m_IsCompare) opParam()->opList.Add(op);
}

void EquipTipsUI::ShowButton() {
  if (buttonCtrl) {
    auto& handlers = buttonCtrl->buttonEventDict;
    // An operation that already has a handler is skipped, so showing the buttons again neither
    // doubles nor replaces it.
    const auto registerOnce = [&](ItemOpType op, void (EquipTipsUI::*handler)()) {
      if (!handlers.Contains(op)) handlers.Set(op, {this, [this, handler] { (this->*handler)(); }});
    };
    registerOnce(Op_Forging, &EquipTipsUI::BtnForgingEvent);
    registerOnce(Op_Wear, &EquipTipsUI::BtnWearEvent);
    registerOnce(Op_Sell, &EquipTipsUI::BtnSellEvent);
    registerOnce(Op_Source, &EquipTipsUI::BtnSourceEvent);
    // Shares the handler with Op_Wear; BtnWearEvent tells the two apart by isPlayerEquip.
    registerOnce(Op_Unload, &EquipTipsUI::BtnWearEvent);
    registerOnce(Op_Identified, &EquipTipsUI::IdentifyEvent);
    registerOnce(OP_Disintegrate, &EquipTipsUI::DisintgrateEvent);
  }
  BaseTipsUi::ShowButton();
}

// Both branches set fixedBg before the base ShowData runs; the identified one reaches that at the
// end of EquipShowData.
void EquipTipsUI::ShowData() {
  if (equipItem->identified) {
    fixedBg = true;
    EquipShowData();
    return;
  }
  fixedBg = false;
  notIdentifyEquip->ShowData(equipItem);
  // A piece not yet identified is not compared with the worn one.
  SetOpenCompare(false);
  BaseTipsUi::ShowData();
}

// The order matters: rows first, then panels, then buttons, then the height that depends on the
// buttons, and the comparison last, since it needs the worn piece that the header panel has found.
void EquipTipsUI::EquipShowData() {
  EquipItem& piece = *equipItem;
  equipData = piece.equipConfig();
  m_SuitConfig = piece.suitConfig();
  if (tradeObj) tradeObj->SetActive(equipData->tradeControl == 1);
  foringAttr->BindData(equipItem);
  const auto operations = Operations();
  // Holds only while the panels are being filled and is cleared below, because the piece outlives
  // this call. An open bag sets it even when openCompare is false.
  piece.isContainPlayerSlotInfo = operations && operations->bagOpen ? true : OpenCompare();
  stoneInfo->ShowData(equipItem);
  suitInfo->ShowData(equipItem);
  const int strengthen = piece.strengthenlevel();
  strengthenlevel->SetText(strengthen != 0 ? "+" + std::to_string(strengthen) : "");
  ShowEqupInfo();
  // Has to follow ShowEqupInfo, whose price part may show the gold row that a timed piece hides
  // again.
  ShowLimitGod();
  if (tip) {
    const auto hint = ConfigMgr::GetUiChatUICfg(piece.isRecycle ? kChatRecyclable : kChatNotRecyclable);
    tip->SetText(hint ? hint->notesContent : "");
  }
  ShowCreator();
  AddDefaultButtons();
  // openCompare is only a wish; it is withdrawn here when there is nothing fit to compare with,
  // which also skips BtnCompareEvent at the end.
  if (OpenCompare() && !VerifyCompare()) SetOpenCompare(false);
  // Read again: without a parameter of its own the window has made one while it added its buttons.
  const auto offered = Operations();
  const bool withButtons = offered && !offered->opList.IsEmpty();
  backObj->SetDimensions({backObj->Dimensions().x, withButtons ? kHeightWithButtons : kHeightWithout});
  piece.isContainPlayerSlotInfo = false;
  BaseTipsUi::ShowData();
  if (OpenCompare()) BtnCompareEvent();
}

void EquipTipsUI::ShowEqupInfo() {
  m_BaseAttrs->ShowData();
  // Shown only for a piece that has been refined at least once.
  base2obj->SetActive(equipItem->refinelev != 0);
  m_RefineAddAttrs->ShowData();
  m_RefineAttrs->ShowData();
  m_CommonInfos->ShowData();
  ShowDescInfo();
  ShowPriceInfo();
}

void EquipTipsUI::ShowDescInfo() {
  const std::string text = equipItem->desc();
  desc->SetActive(!text.empty());
  desc->SetText(UIUtility::changeEnterString(text));
}

void EquipTipsUI::ShowPriceInfo() {
  // A template without a price panel leaves the gold row as it is.
  if (!priceInfo) return;
  gold->SetActive(equipItem->isCanSell());
  if (!equipItem->isCanSell()) return;
  if (priceNum) priceNum->BindData(CurrencyType::Gold, equipData->sellPrice);
  // The inner table is laid out before the outer one, whose layout depends on the inner size.
  if (priceTable) priceTable->Reposition();
  gold->Reposition();
}

void EquipTipsUI::ShowLimitGod() {
  if (!equipItem->limitGod) {
    timeCount->SetActive(false);
    return;
  }
  gold->SetActive(false);
  timeCount->SetActive(true);
  timeCount->Init(static_cast<uint32_t>(equipItem->limitGodTime), {this, &EquipTipsUI::OnExpired});
}

// The server is asked to take the piece back only from where the player keeps it. A piece of another player, of a
// chat link or of the auction house has a gid of no place of the player's, so nothing is asked for it.
void EquipTipsUI::OnExpired() {
  const Ptr<EquipItem> piece = equipItem;
  int from = 0;
  // The places are tried in turn and the first that holds the piece counts. If none does, from
  // stays 0 and the tip just closes.
  if (Holds(m_PlayerProperty->GEquipLib, piece)) {
    from = kDeleteWorn;
  } else if (Holds(WarehouseMgr::Inst().storeItems, piece)) {
    from = kDeleteFromWarehouse;
  } else if (BagMgr::Inst().IsBagItem(piece)) {
    from = kDeleteFromBag;
  }
  if (from != 0) BagMgr::Inst().RequestDeleteGodEquip(from, static_cast<int>(piece->gid));
  TipsMgr::Inst().Close();
}

void EquipTipsUI::ShowCreator() {
  const EquipItem& piece = *equipItem;
  if (piece.creator.empty()) {
    creator->SetActive(false);
    // Without a maker the visible area is 272 long; with one it is 246, which leaves 26 for the
    // line.
    scroll->SetVisibleAreaLength(kScrollWithoutMaker);
    mask->SetLocalY(kMaskWithoutMaker);
    return;
  }
  scroll->SetVisibleAreaLength(kScrollWithMaker);
  creator->SetActive(true);
  creatorSprit->SetActive(piece.strengthenMake);
  // With strengthenMake the sprite stands beside the bare name; otherwise the name is put into a
  // message text.
  creatorText->SetText(piece.strengthenMake
                           ? piece.creator
                           : UIUtility::changeEnterString(Utility::getMsgContentFromId(kMsgMadeBy, piece.creator)));
  // Laid out after the text is set, because the length of the name changes the row.
  creatorTable->Reposition();
  mask->SetLocalY(kMaskWithMaker);
}

void EquipTipsUI::AddDefaultButtons() {
  EquipItem& piece = *equipItem;
  const EquipEquipConfig& row = *equipData;
  // A worn piece must be taken off before it can be sold, so it gets no sell button.
  if (!piece.isPlayerEquip && piece.isCanSell() && piece.Quality() != kNoSaleQuality) AddButtons(Op_Sell);
  // Offered only for an identified, ordinary piece in the bag that has a decompose entry or has
  // been refined.
  if ((row.decomposeID != 0 || piece.refinelev > 0) && BagMgr::Inst().IsBagItem(equipItem) && row.gold == kOrdinary &&
      piece.identified) {
    AddButtons(OP_Disintegrate);
  }
  // SetSourceData stands last because it also fills the panel that BtnSourceEvent later shows; its
  // result decides on the button.
  if (!piece.source().IsEmpty() && m_SourceData && m_SourceData->SetSourceData(piece.source())) AddButtons(Op_Source);
  if (row.gold == kOrdinary) AddButtons(Op_Forging);
}

// True only for a piece that isn't worn, is of the player's own profession, and whose place
// already holds another. The worn piece is fetched just to learn that there is one.
bool EquipTipsUI::VerifyCompare() const {
  const EquipItem& piece = *equipItem;
  if (piece.isPlayerEquip || equipData->profession != static_cast<int>(m_PlayerProperty->prof())) return false;
  Ptr<EquipItem> worn;
  return BagOperateDataMgr::Inst().IsPartEquip(static_cast<EEquipPos>(equipData->position), worn, *m_PlayerProperty);
}

// Kept twice: here for GetCompareItem, and in the compare window as the piece it shows.
void EquipTipsUI::SetCompareItem(const Ptr<EquipItem>& item) {
  m_CompareItem = item;
  if (m_Compare) m_Compare->equipItem = item;
}

void EquipTipsUI::BtnCompareEvent() {
  // Also ends the chain: the compare window's own EquipShowData may get here, but it has no
  // m_Compare.
  if (!refEquipItem || !m_Compare) return;
  SetCompareItem(refEquipItem);
  const auto operations = Operations();
  // Set a second time, since EquipShowData has already cleared it and the header and base
  // attributes are about to be filled again.
  equipItem->isContainPlayerSlotInfo = operations && operations->bagOpen ? true : OpenCompare();
  m_Compare->SetActive(true);
  // Does by hand what Open does for the main window; the parameter, id and piece must be in place
  // before ShowData.
  m_Compare->mItemTipsParam = New<ItemTipsParam>();
  m_Compare->mItemTipsParam->mObj = refEquipItem;
  m_Compare->configID = refEquipItem->id();
  m_Compare->ShowData();
  // Filled again now that GetCompareItem returns the worn piece.
  m_CommonInfos->ShowData();
  m_BaseAttrs->ShowData();
  // The compare window lies to the left, as wide as it is.
  m_Compare->GetNode()->SetLocalPosition({-(m_Compare->backObj->Dimensions().x + kCompareGap), 0, 0});
  AdjustPosition(m_Compare->backObj->GetNode());
  equipItem->isContainPlayerSlotInfo = false;
}

// Takes off a worn piece, or puts on any other. A failed check shows its message and leaves the
// tip open; a request or a question closes it.
void EquipTipsUI::BtnWearEvent() {
  EquipItem& piece = *equipItem;
  const EquipEquipConfig& row = *equipData;
  auto& bag = BagMgr::Inst();
  if (piece.isPlayerEquip) {
    // The piece goes back to the bag, so there has to be room for one before it is taken off.
    if (bag.IsFullInBag(piece.id(), 1)) return AlertMgr::Inst().ShowMsg(kMsgBagFull);
    bag.RequestEquipUndress(static_cast<EEquipPos>(piece.equipSlotPos()), row.gold);
    return Close();
  }
  // The row's wear level is what the piece asks; an equipment item has no level of its own.
  const PlayerProperty& me = *m_PlayerProperty;
  if (static_cast<int>(me.level()) < row.wearLevel) return AlertMgr::Inst().ShowMsg(kMsgLevelTooLow);
  // A row value below 2 sets no limit on sex.
  if (row.sex >= 2 && row.sex != static_cast<int>(me.sex())) return AlertMgr::Inst().ShowMsg(kMsgWrongSex);
  if (row.profession != static_cast<int>(me.prof())) return AlertMgr::Inst().ShowMsg(kMsgWrongProfession);

  Ptr<EquipItem> worn;
  // With nothing worn in that place there is nothing to lose, so no question is asked.
  if (!BagOperateDataMgr::Inst().IsPartEquip(static_cast<EEquipPos>(row.position), worn, me)) return Dress();
  const auto wornRow = worn->equipConfig();
  bool gemsOutrank = false;
  // Gems matter only when an ordinary piece of a lower wear level replaces the worn one. A single
  // gem graded above the new piece is enough: grade 5 against 4 asks. A gem without a grade row
  // doesn't count.
  if (row.gold == kOrdinary && row.wearLevel < wornRow->wearLevel) {
    const auto grade = ConfigMgrEx::GetEquipGrade(row.wearLevel);
    for (const auto& gem : worn->equipGemList()) {
      const auto gemGrade = ConfigMgrEx::GetGemGrade(gem->level());
      if (grade && gemGrade && gemGrade->grade > grade->grade) gemsOutrank = true;
    }
  }
  // Both must hold: the new piece scores higher, yet is weaker once gems are left out. Worn 100
  // and 90 against new 110 and 80 asks the question.
  const bool weaker = row.gold == kOrdinary && worn->score() < piece.score() &&
                      piece.comat_without_inaly() < worn->comat_without_inaly();
  if (!weaker && !gemsOutrank) return Dress();
  // The answer comes after this window has closed and perhaps taken another piece, so the callback
  // holds its own copies and doesn't touch the window.
  const Ptr<EquipItem> shown = equipItem;
  const int position = row.position;
  const int kind = row.gold;
  // When both reasons apply, the message about the gems is the one shown.
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, gemsOutrank ? kMsgGemsOutrank : kMsgWeaker,
                        [shown, position, kind](AlertReturnType answer) {
                          if (answer != AlertReturnType::OK) return;
                          BagMgr::Inst().RequestPlayerDress(shown->gid, static_cast<EEquipPos>(position), kind);
                        });
  Close();
}

void EquipTipsUI::Dress() {
  BagMgr::Inst().RequestPlayerDress(equipItem->gid, static_cast<EEquipPos>(equipData->position), equipData->gold);
  Close();
}

void EquipTipsUI::BtnSellEvent() {
  if (equipItem->isCanSell() && !TipsMgr::IsSwithToInlay(equipItem, kMsgStillHasGems)) {
    // For more than one, ItemOperate takes over with the count; a single piece is sold directly.
    if (equipItem->num > 1) {
      ItemOperate::ShowOperateItem(equipItem->num, equipItem, ItemOperate::kSell, nullptr);
    } else {
      SellOne();
    }
  }
  Close();
}

void EquipTipsUI::SellOne() {
  const EquipItem& piece = *equipItem;
  // A quick test for what could make the piece rare: quality, holy, a gem, refining or a level.
  // Only then is GetItemSellPrice asked, which sets the two flags that decide.
  const bool mayBeRare = (equipData && piece.isCanSell() && piece.Quality() > kRareQuality) || piece.holy != 0 ||
                         !IsAllZero(piece.inlayList) || piece.refinelev >= 1 || piece.level() >= 1;
  if (mayBeRare) {
    bool rareEquip = false;
    bool rareItem = false;
    const int price = BagOperateDataMgr::Inst().GetItemSellPrice(equipItem, rareEquip, rareItem);
    // Rare equipment is passed as 1 and goes before a rare item, passed as 2.
    if (rareEquip || rareItem) return ItemOperate::ShowSellRareUI(equipItem, rareEquip ? 1 : 2, 1, price);
  }
  // A piece that turns out not to be rare is sold as any other, rather than the press doing nothing.
  BagMgr::Inst().RequestSellOne(piece.gid, 1);
}

void EquipTipsUI::IdentifyEvent() {
  const int identifier = ConfigMgrEx::GetConstant(kConstIdentifyItem);
  if (BagMgr::Inst().GetBagItemCount(identifier, ItemBindType::All) < 1) {
    // Where no shop offers the scroll, the tap would close the tip and say nothing.
    if (!UIMallMgr::Inst().ChangeToMallByItemID(identifier)) {
      const auto scroll = ConfigMgr::GetItemItemCfg(identifier);
      AlertMgr::Inst().ShowMsg(kMsgShort, scroll ? scroll->name : "");
    }
    return Close();
  }
  // Here the tip stays open, unlike when the scroll is lacking.
  BagMgr::Inst().RequestIdentify(static_cast<int>(equipItem->gid));
}

void EquipTipsUI::BtnForgingEvent() {
  if (!Utility::IsOpenSystem(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_EQUIP_REFINE)) return;
  // The parameter is kept and shared with DisintgrateEvent, so both set the type and the piece on
  // each press.
  if (!m_EquipParam) m_EquipParam = New<EquipWinparam>();
  m_EquipParam->equipType = EEquipType::ERefine;
  m_EquipParam->equipItem = equipItem;
  UIMgr::Inst().Open(WinID::Equip, m_EquipParam);
  Close();
}

// The refine function's unlock decides decomposing too.
void EquipTipsUI::DisintgrateEvent() {
  if (!Utility::IsOpenSystem(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_EQUIP_REFINE)) return;
  if (!m_EquipParam) m_EquipParam = New<EquipWinparam>();
  m_EquipParam->equipType = EEquipType::ERecycle;
  m_EquipParam->equipItem = equipItem;
  UIMgr::Inst().Open(WinID::Equip, m_EquipParam);
  Close();
}

void EquipTipsUI::BtnStoneEvent() {
  // Does nothing where misItemOp is off or the piece has no gid.
  if (!misItemOp || equipItem->gid == 0) return;
  const int level = ConfigMgrEx::GetConstant(kConstInlayLevel);
  // The message is given the level that inlaying needs, and the tip stays open.
  if (static_cast<int>(m_PlayerProperty->level()) < level) return AlertMgr::Inst().ShowMsg(kMsgInlayLevel, level);
  const auto param = New<EquipWinparam>();
  param->equipType = EEquipType::EInlay;
  param->equipItem = equipItem;
  UIMgr::Inst().Open(WinID::Equip, param);
  Close();
}

void EquipTipsUI::BtnSourceEvent() {
  if (!m_SourceData) return;
  m_SourceData->SetActive(true);
  // The source list, the yulanObj panel and the compare window take turns: showing one of the
  // first two hides the others.
  if (yulanObj) yulanObj->SetActive(false);
  if (m_Compare) m_Compare->SetActive(false);
  AdjustSourcePosition();
}

void EquipTipsUI::YulanClicked() {
  if (!yulanObj) return;
  // A second press hides the panel again; the compare window doesn't come back with it.
  if (yulanObj->IsActiveSelf()) {
    yulanObj->SetActive(false);
    return;
  }
  if (m_Compare) m_Compare->SetActive(false);
  if (m_SourceData) m_SourceData->SetActive(false);
  yulanObj->SetActive(true);
  yulanObj->BindData(equipItem);
  // Comes last, as the position depends on the bounds of the panel once it is active and filled.
  AdjustDetailsPosition();
}

void EquipTipsUI::AnimationStart() {
  // The compare window is a child of this node and shrinks with it. m_tweening keeps a repeated
  // event from starting a second shrink.
  if (m_IsCompare || m_tweening) return;
  m_tweening = true;
  Tween::ScaleTo(GetNode(), Vec3(kShrunk), {.time = animationTime, .onComplete = {this, &EquipTipsUI::AnimationEnd}});
}

// Closes the shrunken window and opens it again with the same parameter, whose animation flag
// makes Open grow it back.
void EquipTipsUI::AnimationEnd() {
  m_tweening = false;
  // Held here so that the parameter stays alive whatever closing does to the member.
  const Ptr<ItemTipsParam> param = mItemTipsParam;
  param->animation = true;
  // Filling the tip adds its buttons again, so entries left in the list would appear twice.
  if (const auto operations = As<ItemOpParam>(param->mParam)) operations->opList.Clear();
  // Open takes the current scale as its target; left at 0.1, the window would never grow back.
  GetNode()->SetLocalScale(Vec3(1));
  UIMgr::Inst().Close(WinID::EquiptTips);
  UIMgr::Inst().Open(WinID::EquiptTips, param);
}

float EquipTipsUI::GetContentSize() { return BaseTipsUi::GetContentSize() + kContentExtra; }

void EquipTipsUI::UpdateTable() {
  BaseTipsUi::UpdateTable();
  if (!scroll || !scroll->contentContainer) return;
  Bounds box = UIUtility::GetRendererBoundsInChildren(scroll->contentContainer);
  // Takes in the origin, so that a gap above the first panel counts too: content from -20 to -300
  // measures 300 rather than 280, and the length becomes 306.
  box.Encapsulate(kZero);
  scroll->SetContentLength(kScrollSlack * box.size.y);
}

void EquipTipsUI::AdjustPosition(const Ref<Node>& other) {
  Bounds own = UIUtility::GetRendererBoundsInChildren(backObj->GetNode());
  // The bounds are relative to this node; adding its position brings them into the same space as
  // the other object's.
  own.center += GetNode()->Position();
  GetNode()->SetPosition(GetNode()->Position() + BackOntoScreen(own, PlacedBounds(other)));
}

void EquipTipsUI::AdjustSourcePosition() {
  // The base class places the list first; only then can both be moved onto the screen together.
  BaseTipsUi::AdjustSourcePosition();
  if (m_SourceData) AdjustPosition(m_SourceData->GetNode());
}

void EquipTipsUI::AdjustDetailsPosition() {
  if (yulanObj) AdjustPosition(yulanObj->GetNode());
}

}  // namespace kelm
