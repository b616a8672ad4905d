/*
 * Runs the scrutiny page for the piece picked in the equipment list: it turns the piece's extra
 * attributes into rows, prices the next roll, and sends roll, replace and unlock requests to
 * EquipMgr. Selection, bag and equipment events and the answer to a roll lead to ShowData, which
 * rebuilds the rows and then the material. The locks live in lockAttri, apart from the rows, so
 * they outlast a rebuild; they mark the new rows, set the price and go along with the roll
 * request. OnHidden drops them and gives back the material stack.
 */
#include "features/equipment/pages/EquipClearUI.h"
#include "features/equipment/pages/EquipText.h"

#include "base/Format.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/Texts.h"
#include "config/tables/Equip.h"
#include "core/events/GameEvent.h"
#include "core/pools/CachePool.h"
#include "core/utility/Texts.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/Toggle.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/pages/EquipClearAttr.h"
#include "features/equipment/windows/EquipListUI.h"
#include "protocol/Records.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/materials/MaterialItem.h"
#include "ui/widgets/materials/MaterialItemUI.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Formats.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {

COMPONENT(EquipClearUI, Component,
          FIELDS(equipItemObj, equipListUI, contentObj, attriItemContainer, noAttriObj, noneObj, maxAttriObj, scoreObj1,
                 scoreObj2, replaceBtn, clearBtn, checkClearBind, extoggle, extext, needItem, materialObj,
                 UIEffectPosStart, UIEffectPosEnd),
          HANDLERS(clearBtn_OnClick, replaceBtn_OnClick, checkClearBind_OnToggle, checkex_ontoggle, Obj3Clicked));

namespace {

constexpr int kConstantHighAttributes = 130100272;
constexpr int kTextHighAttributes = 4;
constexpr int kMsgShort = 100138;
constexpr int kMsgDiamonds = 100142;
constexpr int kMsgBoundDiamonds = 100143;
constexpr int kMsgPayInstead = 100255;
constexpr int kSoundScrutinised = 580140027;
constexpr int kBoundDiamonds = 2;
constexpr int kDiamonds = 3;
constexpr char kEffectReplaced[] = "efx160003_1";
constexpr char kEffectFlight[] = "efx470002_1";
constexpr float kFlightDelay = 0.6f;
constexpr float kFlightTime = 0.8f;

Ptr<AttriData> Attribute(EquipItem& piece, const ProtoBuf::Attr& attr, bool locked) {
  const Ptr<AttriData> row = New<AttriData>();
  row->type = static_cast<int>(attr.AttrNum());
  row->baseValue = static_cast<int>(attr.Attrvalue());
  // This is the divisor of the row's progress bar and the second number of its value text.
  row->slotValue = piece.maxClearNum(row->type);
  row->islock = locked;
  return row;
}

}  // namespace

// The order rests on attri1, which closed slots do not have; ShowAttri therefore sorts before it
// appends them.
int EquipClearUI::EquipClearAttrCmp::Compare(const Ptr<EquipClearAttr>& a, const Ptr<EquipClearAttr>& b) {
  return EquipAttriCmp()(a->attri1, b->attri1);
}

void EquipClearUI::OnCreated() { attriItemContainer->m_selIndexRes += {this, &EquipClearUI::AttriLockIndexRes}; }

void EquipClearUI::OnShown() {
  EquipMgr& manager = EquipMgr::Inst();
  const Ptr<EquipItem> selected = manager.equipItem();
  lockAttri.Clear();
  // The toggle has to be set before ShowData, because ShowMaterial reads it to choose between
  // bound and unbound stacks.
  ClearToOrignCheck(selected);
  equipListUI->SelRetn = {this, &EquipClearUI::SelRetn};
  ShowData(selected);
  equipListUI->isEquipClear = true;
  equipListUI->ShowData(selected, true);
  WhileShown& shown = WhileShown::Of(this);
  shown.Listen(enumGameEvent::BagDataChange, {this, &EquipClearUI::Redraw});
  shown.Listen(enumGameEvent::Player_Equip_Update, {this, &EquipClearUI::Redraw});
  shown.Listen(enumGameEvent::Equip, {this, &EquipClearUI::EquipCallback});
}

void EquipClearUI::OnHidden() {
  lockAttri.Clear();
  if (needmitem) {
    // The stack goes back before its holder is pooled. The null afterwards makes the next
    // ShowMaterial take a new holder from the pool.
    BagMgr::Inst().MoveToCache(needmitem->bagItem);
    CachePool::RemoveToPool(needmitem);
    needmitem = nullptr;
  }
  // The selection is shared through EquipMgr, so leaving the page clears it for other readers too.
  EquipMgr::Inst().set_equipItem(nullptr);
}

void EquipClearUI::SelRetn(const Ptr<EquipItem>& item) {
  EquipMgr::Inst().set_equipItem(item);
  // Locks belong to one piece, so another pick drops them while picking the same piece again keeps
  // them. The comparison must come before ShowData, which overwrites equipItem.
  if (item != equipItem) {
    lockAttri.Clear();
    ClearToOrignCheck(item);
  }
  // A request to keep the row order belongs to an earlier unlock, so a new pick goes back to
  // sorted rows.
  unrefresh = false;
  ShowData(item);
}

// A bound piece starts with bound materials allowed, and an unbound or absent one starts without
// them.
void EquipClearUI::ClearToOrignCheck(const Ptr<EquipItem>& item) { checkClearBind->SetOn(item && item->bind); }

void EquipClearUI::Redraw(const Any&) { ShowData(equipItem); }

// A null item hides the content and stays in equipItem, which is why the click handlers test that
// field before they send anything.
void EquipClearUI::ShowData(const Ptr<EquipItem>& item) {
  equipItem = item;
  contentObj->SetActive(static_cast<bool>(item));
  if (!item) return;
  equipItemObj->BindData(item);
  UIUtility::SetUIItemState(replaceBtn, item->scrAttrList.IsEmpty(), !item->scrAttrList.IsEmpty());
  ShowAttri();
  ShowMaterial();
}

// Needs a non-null equipItem, which ShowData has checked. Open rows are built and sorted first,
// then closed slots are appended to the same list.
void EquipClearUI::ShowAttri() {
  EquipItem& piece = *equipItem;
  extext->SetText(Utility::getContentFromString(EquipText::UiText(kTextHighAttributes),
                                                UIUtility::GetMoneyTypeIconInRichText(RichTextSpecialIcon::Diamond) +
                                                    ToText(ConfigMgrEx::GetConstant(kConstantHighAttributes))));

  // The remembered row of an earlier match does not count once the piece no longer matches it.
  const auto slots = ConfigMgr::GetEquipClearrandomCfg(piece.ClearRandomID());
  const bool matches = slots && slots->quality == piece.Quality() && slots->position == piece.equipConfig()->position;
  // Without a matching row n is 0, so the list stays empty and noneObj is shown.
  const int n = matches ? slots->refineAttributeDown : 0;
  attriLib.Clear();
  for (int i = 0; i < n && i < piece.refineexList.Count(); ++i) {
    const Ptr<EquipClearAttr> row = New<EquipClearAttr>();
    row->hasopen = true;
    const ProtoBuf::Attr& present = piece.refineexList[i];
    row->attri1 = Attribute(piece, present, lockAttri.Contains(present.AttrNum()));
    attriLib.Add(row);
    // A roll belongs to the present attribute at the same index, so the two are paired before
    // sorting. The roll may be absent, which leaves attri2 null.
    if (const ProtoBuf::Attr* rolled = piece.scrAttrList.HasIndex(i) ? &piece.scrAttrList[i] : nullptr) {
      const int type = static_cast<int>(rolled->AttrNum());
      // The row was added to attriLib just above, so its own present attribute takes part in this
      // search. A rolled attribute is shown as locked when a locked present one of the same type
      // is found.
      const bool locked = attriLib.Exists(
          [&](const Ptr<EquipClearAttr>& other) { return other->attri1->islock && other->attri1->type == type; });
      row->attri2 = Attribute(piece, *rolled, locked);
    }
  }
  const int opened = attriLib.Count();
  noneObj->SetActive(opened == 0);
  noAttriObj->SetActive(opened > 0 && piece.scrAttrList.IsEmpty());
  maxAttriObj->SetActive(false);
  // SendUnlock(true) leaves the rows in the order of refineexList for one rebuild; the flag is
  // then reset and later rebuilds sort again.
  if (!unrefresh) attriLib.Sort(EquipClearAttrCmp());
  unrefresh = false;
  for (int i = opened; i < n; ++i) {
    const Ptr<EquipClearAttr> row = New<EquipClearAttr>();
    // With three open slots out of five, the closed rows carry the numbers 4 and 5, and both have
    // currentlock 4, so just the first of them offers the unlock.
    row->currentlock = opened + 1;
    row->unlockconfigid = i + 1;
    attriLib.Add(row);
  }
  attriItemContainer->BindData(attriLib);
  attriItemContainer->Show();

  const int now = piece.naked_comat();
  scoreObj1->SetText(ToText(now));
  const bool rolled = !piece.scrAttrList.IsEmpty();
  scoreObj2->GetNode()->SetActive(rolled);
  if (rolled) {
    const int next = piece.naked_clear_comat();
    const std::string text = ToText(next);
    // With 500 now, a roll of 480 takes the NoCondition colour and one of 520 the Condition
    // colour; an equal score stays plain.
    scoreObj2->SetText(next < now   ? UIUtility::setTextColor(text, TextType::NoCondition)
                       : next > now ? UIUtility::setTextColor(text, TextType::Condition)
                                    : text);
  }
  UIUtility::SetUIItemState(replaceBtn, !rolled, rolled);
  UIUtility::SetUIItemState(clearBtn, false, true);
}

void EquipClearUI::ShowMaterial() {
  if (!equipItem) return;
  // Cost rows are numbered by locks plus one: no lock reads row 1 and two locks read row 3.
  const auto cost = ConfigMgr::GetEquipClearcostCfg(lockAttri.Count() + 1);
  // The holder is reused between calls, but its old stack must go back before the pointer is
  // cleared below.
  if (needmitem) {
    BagMgr::Inst().MoveToCache(needmitem->bagItem);
  } else {
    needmitem = CachePool::GetDataFromPool<MaterialItem>();
  }
  needmitem->bagItem = nullptr;
  needmitem->needCount = 0;
  // Without a cost row bagItem stays null, so clearBtn_OnClick refuses the roll.
  if (!cost) {
    needItem->BindData(Any());
    materialObj->BindData(CurrencyType::Gold, 0);
    return;
  }
  needmitem->bagItem = BagMgr::Inst().NewBagItemAndNumFromId(
      cost->lockclearItem, checkClearBind->IsOn() ? ItemBindType::All : ItemBindType::NoBind);
  needmitem->needCount = cost->lockclearValue;
  needItem->BindData(needmitem);
  materialObj->BindData(CurrencyType::Gold, static_cast<uint64_t>(cost->gold));
}

void EquipClearUI::checkClearBind_OnToggle() { ShowMaterial(); }

// The option is read when a scrutiny is sent.
void EquipClearUI::checkex_ontoggle() {}

// The row has already flipped its lock, and this copies the result into lockAttri. The Contains
// tests keep each number in the list once, which matters because the list's length sets the price
// shown by ShowMaterial.
void EquipClearUI::AttriLockIndexRes(int, const Any& data) {
  const auto row = As<EquipClearAttr>(data);
  if (!row || !row->attri1) return;
  const auto type = static_cast<uint32_t>(row->attri1->type);
  if (row->attri1->islock && !lockAttri.Contains(type)) lockAttri.Add(type);
  if (!row->attri1->islock && lockAttri.Contains(type)) lockAttri.Remove(type);
  ShowMaterial();
}

void EquipClearUI::clearBtn_OnClick() {
  if (!equipItem) return;
  // A missing holder, a missing stack and too small a stack are refused alike; the message names
  // the material when there is a stack to take the name from.
  if (!needmitem || !needmitem->bagItem || !needmitem->isEnough()) {
    AlertMgr::Inst().ShowMsg(kMsgShort, needmitem && needmitem->bagItem ? needmitem->bagItem->name() : "");
    return;
  }
  ClearEquip();
}

void EquipClearUI::ClearEquip() {
  EquipMgr::Inst().RequestClear(equipItem, lockAttri, checkClearBind->IsOn(), extoggle->IsOn());
}

void EquipClearUI::replaceBtn_OnClick() {
  if (equipItem) EquipMgr::Inst().RequestReplace(equipItem);
}

void EquipClearUI::SendUnlock(bool keepOrder) {
  // Set before the request goes out, so that the redraw that follows it already finds the flag.
  if (keepOrder) unrefresh = true;
  EquipMgr::Inst().RequestClearUnlock(equipItem);
}

void EquipClearUI::Obj3Clicked() {
  if (!equipItem) return;
  // The slot to unlock follows those the piece has: three attributes ask for row 4.
  const auto row = ConfigMgr::GetEquipClearunlockCfg(equipItem->refineexList.Count() + 1);
  if (!row) return SendUnlock(true);
  const UIUtility::Coin held = UIUtility::CoinTransform();
  // Going through uint32_t keeps a negative value within 32 bits: -1 would become 4294967295 and
  // not the largest 64-bit number.
  const auto need = static_cast<uint64_t>(static_cast<uint32_t>(row->unlockvalue));
  if (row->unlockItem == kDiamonds) {
    if (held.Diamond >= need) return SendUnlock(true);
    AlertMgr::Inst().ShowMsg(kMsgShort, Utility::getMsgContentFromId(kMsgDiamonds));
  } else if (row->unlockItem == kBoundDiamonds) {
    if (held.BindDiamond >= need) return SendUnlock(true);
    // The two balances are not added up: for a price of 100, 60 bound and 50 unbound diamonds are
    // refused, while 100 unbound ones lead to the question whether to pay with them.
    if (held.Diamond >= need) {
      AlertMgr::Inst().Show(AlertType::CANCELPAY, kMsgPayInstead, {this, &EquipClearUI::MsgRetn},
                            UIUtility::GetMoneyTypeIconInRichText(row->unlockItem), row->unlockvalue,
                            UIUtility::GetMoneyTypeIconInRichText(RichTextSpecialIcon::Diamond));
    } else {
      AlertMgr::Inst().ShowMsg(kMsgShort, Utility::getMsgContentFromId(kMsgBoundDiamonds));
    }
  } else {
    SendUnlock(true);
  }
}

void EquipClearUI::MsgRetn(AlertReturnType answer) {
  // The piece may be gone by the time the question is answered, hence the second test. This path
  // does not ask to keep the order, so the rows are sorted as usual.
  if (answer == AlertReturnType::PAY && equipItem) SendUnlock(false);
}

void EquipClearUI::EquipCallback(const Any& retn) {
  const auto result = As<EquipMgr::EquipRetnObj>(retn);
  if (!result) return;
  if (result->type == EquipMgr::EquipRetnType::ClearReplace) {
    UIEffectMgr::Inst().CreateEffect(kEffectReplaced, UIEffectPosStart, 1);
    StartRoutine(FlyReplaced());
  } else if (result->type == EquipMgr::EquipRetnType::ClearEquip) {
    AudioMgr::Inst().PlayAudioUI(kSoundScrutinised);
    ShowData(equipItem);
  }
}

Routine EquipClearUI::FlyReplaced() {
  co_await WaitSeconds(kFlightDelay);
  const Ref<UIEffect> flying = UIEffectMgr::Inst().CreateEffect(kEffectFlight, UIEffectPosStart, 1);
  if (flying) Tween::MoveTo(flying->effectBaseTran, UIEffectPosEnd->Position(), {.time = kFlightTime});
}

}  // namespace kelm
