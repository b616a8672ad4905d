/*
 * Runs the page that passes the refine level of one piece, the material, on to another, the
 * target. ShowData sets the target, equipSelBtn_OnClick lists the pieces that may serve as
 * material, and SelEquipRetn takes one, shows its costs and starts a preview that swaps the
 * target's stars every second. The inherit button checks the costs and asks before the request is
 * sent; the result arrives as an Equip event and sets off the effects. The rows of the selection
 * list, at the end, apply the same level rule as the page.
 */
#include "features/equipment/pages/EquipInheirtUI.h"

#include "base/Format.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Equip.h"
#include "config/tables/Msg.h"
#include "core/events/GameEvent.h"
#include "core/pools/CachePool.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/bag/EItemSpecialId.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/pages/EquipRealRefineUI.h"
#include "features/equipment/windows/EquipRefineStarUI.h"
#include "features/trade/TradeRules.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/materials/MaterialItem.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {

COMPONENT(EquipInheirtUI, Component,
          FIELDS(equipObj, starUI, decLvObj, inheirtBtn, equipMaterialItemUI, materialStarUI, equipSelBtn, equipSelUI,
                 materialItemContainer, materialObj, selObj, UIEffectPosStart, UIEffectPosEnd),
          HANDLERS(equipSelBtn_OnClick, inheirtBtn_OnClick));
COMPONENT(EquipInheritSelItemUI, EquipSelItemUI);

namespace {

constexpr int kCoin = static_cast<int>(EItemSpecialId::Money);
constexpr int kConstLevelsLost = 130100244;
constexpr int kMsgShort = 100138;
constexpr int kMsgCannotRefine = 101047;
constexpr int kMsgInherit = 100943;
constexpr int kMsgInheritGems = 100945;
constexpr int kMsgInheritBinds = 100963;
constexpr int kMsgInheritBindsGems = 100964;
constexpr int kMsgAboveCap = 101045;
constexpr int kMsgWithinCap = 101046;
constexpr int kSoundInherited = 580140023;

int CapOf(const EquipItem& target) { return EquipRealRefineUI::RefineCap(target); }

// Reads the piece chosen in EquipMgr rather than the page's mEquipItem, so the selection rows can
// use it without knowing the page. With none chosen the level counts as 0.
int ChosenRefineLevel() {
  const Ptr<EquipItem> chosen = EquipMgr::Inst().equipItem();
  return chosen ? chosen->refinelev : 0;
}

}  // namespace

// Levels lost when passing on. It stays 0 until ShowData reads the constant, and the selection
// rows share it, so ShowData has to run before they are bound.
int EquipInheirtUI::decLv = 0;

int EquipInheirtUI::InheritedLevel(const EquipItem& target, const EquipItem& material) {
  const int cap = CapOf(target);
  const int level = material.refinelev - decLv;
  // The smaller of the two wins. A material at 12 with 2 levels lost gives 10 under a cap of 15,
  // but 9 under a cap of 9.
  return cap >= level ? level : cap;
}

void EquipInheirtUI::OnShown() {
  materialEquipItem = nullptr;
  WhileShown& shown = WhileShown::Of(this);
  shown.Listen(enumGameEvent::BagDataChange, {this, &EquipInheirtUI::Redraw});
  shown.Listen(enumGameEvent::Player_Equip_Update, {this, &EquipInheirtUI::Redraw});
  shown.Listen(enumGameEvent::Equip, {this, &EquipInheirtUI::EquipCallback});
  equipSelUI->Hide();
}

void EquipInheirtUI::OnHidden() {
  // The preview routine loops without end, so it has to be stopped here.
  if (repeat) repeat->Stop();
  ReleaseRows();
  // From here on ChosenRefineLevel gives 0 until a piece is chosen again.
  EquipMgr::Inst().set_equipItem(nullptr);
}

void EquipInheirtUI::Redraw(const Any&) {
  if (!mEquipItem) return;
  // The chosen material stays while the bag holds it; once used up, it is no longer chosen, so that no request names
  // the place it left.
  const bool gone = materialEquipItem && BagMgr::Inst().EquipLibrary()->GetItemIndex(materialEquipItem) < 0;
  if (gone && repeat) repeat->Stop();
  // The flag for a used-up material doubles as the reset: if the material is still in the bag,
  // only the figures are redrawn and the choice stays; if not, the page goes back to its look
  // without a material.
  ShowData(mEquipItem, gone);
}

void EquipInheirtUI::ShowData(const Ptr<EquipItem>& equipItem, bool isReset) {
  mEquipItem = equipItem;
  if (isReset) {
    materialEquipItem = nullptr;
    materialItemContainer->GetNode()->SetActive(false);
    materialObj->SetActive(false);
  }
  decLv = ConfigMgrEx::GetConstant(kConstLevelsLost);
  decLvObj->SetText(ToText(decLv));
  if (mEquipItem) {
    const EquipItem& target = *mEquipItem;
    equipObj->BindData(mEquipItem);
    starUI->SetStarsCount(target.refinelev, target.maxRefineLv(), target.breakNum, target.equipConfig()->refineLevel);
    const bool chosen = static_cast<bool>(materialEquipItem);
    materialItemContainer->GetNode()->SetActive(chosen);
    materialObj->SetActive(chosen);
    if (chosen) {
      equipMaterialItemUI->BindData(materialEquipItem);
      ShowMaterialData();
    } else {
      equipMaterialItemUI->BindData(Any());
    }
  }
  if (isReset) {
    // Without a material the button is grey and takes no taps; SelEquipRetn makes it tappable
    // again.
    UIUtility::SetUIItemState(inheirtBtn, true, false);
    selObj->SetActive(true);
    materialStarUI->SetActive(false);
  }
}

void EquipInheirtUI::equipSelBtn_OnClick() {
  if (!mEquipItem) return;
  const EquipItem& target = *mEquipItem;
  // A target that lies in the bag must not be offered as its own material, so its gid is left out.
  // For a worn target 0 is passed instead.
  const uint32_t excluded = target.isPlayerEquip ? 0 : target.gid;
  if (!lib) lib = New<BagLibrary>();
  // The library is kept between openings, so the candidates of the last one are cleared first.
  lib->ClearAll();
  BagMgr::Inst().EquipLibrary()->GetEquipByPosSortRefine(*lib, target.equipSlotPos(), target.equipConfig()->profession,
                                                         excluded);
  equipSelUI->Show(lib->mList, {this, &EquipInheirtUI::SelEquipRetn});
}

void EquipInheirtUI::SelEquipRetn(const Ptr<BagItem>& item) {
  const Ptr<EquipItem> material = As<EquipItem>(item);
  // The material must be better than the target even after the loss. With the target at 5 and 2
  // levels lost, 7 is turned away and 8 is the lowest accepted, as it leaves 6. A null item passes
  // this test and clears the choice.
  if (material && material->refinelev <= ChosenRefineLevel() + decLv) return;
  materialEquipItem = material;
  const bool cannotRefine = mEquipItem && mEquipItem->equipConfig()->refineLevel == 0;
  // The button can be tapped even when grey, so that inheirtBtn_OnClick can tell the player that
  // this piece cannot be refined.
  UIUtility::SetUIItemState(inheirtBtn, cannotRefine, true);
  // An earlier preview has to end before another starts; two running at once would both flip
  // isRefineRepeat and upset the rhythm.
  if (repeat) repeat->Stop();
  const bool chosen = static_cast<bool>(materialEquipItem);
  selObj->SetActive(!chosen);
  materialStarUI->SetActive(chosen);
  materialItemContainer->GetNode()->SetActive(chosen);
  materialObj->SetActive(chosen);
  if (chosen) {
    const EquipItem& piece = *materialEquipItem;
    materialStarUI->SetStarsCount(piece.refinelev, piece.maxRefineLv(), piece.breakNum,
                                  piece.equipConfig()->refineLevel);
    ShowMaterialData();
    equipMaterialItemUI->BindData(materialEquipItem);
  } else {
    equipMaterialItemUI->BindData(Any());
  }
  if (chosen && mEquipItem) {
    // Starting from true makes the first swap, one second later, show the inherited level.
    isRefineRepeat = true;
    repeat = StartRoutine(RepeatStars());
  }
}

Routine EquipInheirtUI::RepeatStars() {
  while (true) {
    co_await WaitSeconds(1);
    ShowRefineStarRepeat();
  }
}

void EquipInheirtUI::ReleaseRows() {
  for (const Ptr<MaterialItem>& row : list) {
    // The bag item is handed back before its row, since a pooled row may be given out again and
    // must not be read after that. Clearing list and item1 afterwards keeps the same rows from
    // being returned twice.
    BagMgr::Inst().MoveToCache(row->bagItem);
    CachePool::RemoveToPool(row);
  }
  list.Clear();
  if (item1) {
    BagMgr::Inst().MoveToCache(item1->bagItem);
    CachePool::RemoveToPool(item1);
    item1 = nullptr;
  }
}

void EquipInheirtUI::ShowMaterialData() {
  if (!materialEquipItem) return;
  // The rows of the last drawing go back to the pool before new ones are drawn from it.
  ReleaseRows();
  const auto row = materialEquipItem->curRefineConfig();
  if (row) {
    for (const auto& cost : row->inherit) {
      // An id of 0 marks an unused cost entry.
      if (cost.id == 0) continue;
      Ptr<MaterialItem> material = CachePool::GetDataFromPool<MaterialItem>();
      material->bagItem = BagMgr::Inst().NewBagItemAndNumFromId(cost.id, ItemBindType::All);
      material->needCount = cost.num;
      list.Add(material);
    }
  }
  materialItemContainer->GetNode()->SetActive(true);
  materialItemContainer->ShowNewItems(list);
  // A material without a refine row has no cost rows and costs no gold.
  const int gold = row ? row->inheritGold : 0;
  item1 = CachePool::GetDataFromPool<MaterialItem>();
  item1->bagItem = BagMgr::Inst().NewBagItemAndNumFromId(kCoin, ItemBindType::OutBind);
  item1->needCount = gold;
  materialObj->BindData(CurrencyType::Gold, gold);
}

void EquipInheirtUI::ShowRefineStarRepeat() {
  const bool before = isRefineRepeat;
  isRefineRepeat = !isRefineRepeat;
  if (!mEquipItem || !materialEquipItem) return;
  const EquipItem& target = *mEquipItem;
  if (before) {
    // The preview joins both pieces: the level that would be inherited and the material's break
    // count, set against the target's own maximum.
    starUI->SetStarsCount(InheritedLevel(target, *materialEquipItem), target.maxRefineLv(), materialEquipItem->breakNum,
                          target.equipConfig()->refineLevel);
  } else {
    starUI->SetStarsCount(target.refinelev, target.maxRefineLv(), target.breakNum, target.equipConfig()->refineLevel);
  }
}

void EquipInheirtUI::inheirtBtn_OnClick() {
  if (!mEquipItem) return;
  if (mEquipItem->equipConfig()->refineLevel == 0) {
    AlertMgr::Inst().ShowMsg(kMsgCannotRefine);
    return;
  }
  if (item1 && !TradeRules::Holds(CurrencyType::Gold, item1->needCount)) {
    AlertMgr::Inst().ShowMsg(kMsgShort, item1->bagItem ? item1->bagItem->name() : "");
    return;
  }
  if (!materialEquipItem) return;
  // Becomes true if the material piece or any of the cost items is bound.
  bool bound = materialEquipItem->bind;
  for (const Ptr<MaterialItem>& row : list) {
    if (!row->isEnough()) {
      AlertMgr::Inst().ShowMsg(kMsgShort, row->bagItem->name());
      return;
    }
    bound = bound || row->bagItem->bind;
  }
  const int cap = CapOf(*mEquipItem);
  const bool gems = materialEquipItem->isContainGem();
  int message = gems ? kMsgInheritGems : kMsgInherit;
  // The warning about binding is given only when it would change something, that is for a target
  // not yet bound. Together with gems in the material this makes four messages.
  if (!mEquipItem->bind && bound) message = gems ? kMsgInheritBindsGems : kMsgInheritBinds;
  // This text is not shown by itself but put into the confirmation as its argument.
  const auto part = ConfigMgr::GetMsgMsgCfg(materialEquipItem->refinelev > cap ? kMsgAboveCap : kMsgWithinCap);
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, message, {this, &EquipInheirtUI::OnConfirmed},
                        part ? part->content : "");
}

void EquipInheirtUI::OnConfirmed(AlertReturnType answer) {
  // Both pieces are tested again because the bag may change while the question is open, and Redraw
  // then drops a material that is gone.
  if (answer != AlertReturnType::OK || !mEquipItem || !materialEquipItem) return;
  EquipMgr::Inst().RequestRefineInherit(mEquipItem, materialEquipItem);
}

void EquipInheirtUI::EquipCallback(const Any& retn) {
  const auto obj = As<EquipMgr::EquipRetnObj>(retn);
  if (!obj || obj->type != EquipMgr::EquipRetnType::RefineInherit) return;
  // The two run side by side and are matched by their times: the flight starts at 0.6 seconds and
  // takes 0.8, so it ends at 1.4, just before the landing effect and sound at 1.5.
  StartRoutine(Fly());
  StartRoutine(Land());
}

Routine EquipInheirtUI::Fly() {
  co_await WaitSeconds(0.6f);
  const Ref<UIEffect> effect = UIEffectMgr::Inst().CreateEffect(UIEffectDefine::BreakSuccess2, UIEffectPosStart, 1);
  if (effect && effect->effectBaseTran) {
    Tween::MoveTo(effect->effectBaseTran, UIEffectPosEnd->Position(), {.time = 0.8f});
  }
}

Routine EquipInheirtUI::Land() {
  co_await WaitSeconds(1.5f);
  UIEffectMgr::Inst().CreateEffect(UIEffectDefine::EquipInheirt, UIEffectPosEnd, 1);
  AudioMgr::Inst().PlayAudioUI(kSoundInherited);
}

void EquipInheritSelItemUI::BindData(const Any& data, int index) {
  EquipSelItemUI::BindData(data, index);
  // The same limit as in SelEquipRetn: with the chosen piece at 5 and 2 levels lost, a row at 7 is
  // grey and a row at 8 is not.
  isgray = equipItem && ChosenRefineLevel() + EquipInheirtUI::decLv >= equipItem->refinelev;
  if (backBtn) UIUtility::SetUIItemState(backBtn, isgray, !isgray);
}

// The alignment passed in is ignored in favour of the row's own tipsShowAlign, and the tips offer
// a single operation, to put the piece in.
void EquipInheritSelItemUI::ShowTips(Vec3 vCenterPos, Vec3 vOffset, ETipsShowAlign, const Any&) {
  if (!equipItem) return;
  const Ptr<ItemOpParam> operations = New<ItemOpParam>();
  operations->opList = {ItemOpType::Op_In};
  operations->resource = false;
  operations->opRetn = {this, &EquipInheritSelItemUI::InheritTipsRetn};
  const auto type = UIUtility::GetTipsTypeByItemType(static_cast<ProtoBuf::EPackageLabel>(equipItem->type()));
  TipsMgr::Inst().ShowTips(type, vCenterPos, vOffset, tipsShowAlign, Ptr<BagItem>(equipItem), operations);
}

void EquipInheritSelItemUI::InheritTipsRetn(ItemOpType retnType, const Any&) {
  // Tips can be opened for a grey row too, so the choice is refused here. Otherwise it goes to the
  // container's callback, as the piece and its index.
  if (retnType != ItemOpType::Op_In || isgray || !m_Container || !m_Container->m_ItemCallback) return;
  m_Container->m_ItemCallback(Ptr<BagItem>(equipItem), m_Index);
}

}  // namespace kelm
