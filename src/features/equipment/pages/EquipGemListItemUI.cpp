/*
 * Draws one row of the gem list and acts on its tap. BindData chooses the look by what the row's
 * data casts to: a bag item, the note that none is held, or an int naming a gem type. A tap on a
 * gem opens its tips, and the operation picked there comes back to OpRetn, which sends the gem or
 * rune to the piece currently chosen in EquipMgr. A tap on the note follows the link of its gem
 * type. While shown, a title row also binds itself again when the bag changes, to keep its count
 * current.
 */
#include "features/equipment/pages/EquipGemListItemUI.h"

#include "base/Text.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/Texts.h"
#include "config/tables/Attribute.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/bag/ItemOpType.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/pages/EquipNoGemItem.h"
#include "features/equipment/pages/ForgeTips.h"
#include "features/equipment/windows/EquipUI.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/parts/TreeTitleUI.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Lookups.h"

namespace kelm {

COMPONENT(EquipGemListItemUI, BaseItem,
          FIELDS(gemItemUi, nameObj, attriObj, titleTxtObj1, titleTxtObj2, titleObj, noItemObj, itemObj),
          OPTIONAL(tileUI), HANDLERS(bgItem_OnClick));

namespace {

constexpr int kMsgLevel = 100146;
constexpr int kMsgNoEmptyHole = 100484;
constexpr int kMsgBagFull = 100397;
constexpr int kMsgFinerGem = 101043;
constexpr int kWeapon = 1;
constexpr int kClothes = 2;

// Both bounds belong to the range, so sub type 70 is still a weapon rune and 71 is already a
// clothes rune.
bool WeaponRune(int subType) { return subType >= 51 && subType <= 70; }
bool ClothesRune(int subType) { return subType >= 71 && subType <= 90; }

}  // namespace

void EquipGemListItemUI::OnShown() {
  BaseItem::OnShown();
  WhileShown::Of(this).Listen(enumGameEvent::BagDataChange, {this, &EquipGemListItemUI::Rebind});
}

void EquipGemListItemUI::Rebind(const Any&) {
  // Only title rows have a subType other than -1, and only they show a number taken from the whole
  // bag. Gem and note rows are left alone here.
  if (subType != -1) BindData(m_Data);
}

void EquipGemListItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  bagItem = As<BagCommonItem>(data);
  noGemItem = As<EquipNoGemItem>(data);
  // Set back before the data is looked at, so that a row that was a title and now shows a gem no
  // longer answers bag changes.
  subType = -1;
  itemObj->SetActive(static_cast<bool>(bagItem));
  noItemObj->SetActive(static_cast<bool>(noGemItem));
  titleObj->SetActive(!bagItem && !noGemItem);
  if (bagItem) {
    gemItemUi->BindData(bagItem);
    if (gemItemUi->iconObj) gemItemUi->iconObj->SetGrey(false);
    const auto row = ConfigMgr::GetItemItemCfg(bagItem->id());
    if (!row) return;
    std::string attribute;
    if (!ConfigMgrEx::IsRuneItem(row)) {
      // The value is read as an attribute id and an amount parted by a comma: "3,25" gives the
      // name of attribute 3 followed by "+25". An unknown id leaves the name empty and a missing
      // second part leaves the amount empty. Runes skip this and show no attribute.
      const std::vector<std::string> parts = Split(row->functionValue, ',');
      const auto name = parts.empty() ? nullptr : ConfigMgr::GetAttributeAttributeCfg(ParseInt(parts[0]).value_or(0));
      attribute = (name ? name->name : "") + "+" + (parts.size() > 1 ? parts[1] : "");
    }
    attriObj->SetText(attribute);
    nameObj->SetText(UIUtility::HandlerQuilityTxt(
        bagItem->Quality(), bagItem->name() + " (" + Utility::getMsgContentFromId(kMsgLevel, row->itemLevel) + ")"));
  } else if (!noGemItem) {
    // What is neither a gem nor the note has to be an int, the gem type. Other data leaves subType
    // at -1, so the row is not treated as a title later.
    const std::optional<int> type = As<int>(data);
    if (!type) return;
    subType = *type;
    const auto name = ConfigMgr::GetEquipGemnameCfg(subType);
    const std::string title =
        Format("{0}({1})", name ? name->gemName : "", BagMgr::Inst().BagCommonLibrary()->GetSubTypeItemCount(subType));
    titleTxtObj1->SetText(title);
    titleTxtObj2->SetText(title);
  }
}

void EquipGemListItemUI::SetSelected() {
  BaseItem::SetSelected();
  if (tileUI && tileUI->GetNode()->IsActiveInHierarchy()) tileUI->Selected();
}

void EquipGemListItemUI::SetUnSelected() {
  BaseItem::SetUnSelected();
  if (tileUI && tileUI->GetNode()->IsActiveInHierarchy()) tileUI->UnSelected();
}

void EquipGemListItemUI::bgItem_OnClick() {
  if (bagItem) {
    const Ptr<ItemOpParam> operations = New<ItemOpParam>();
    operations->opList.Add(ItemOpType::Op_Inlay);
    // An id of 0 means that the gem has no next level, so composing is not offered for it.
    if (const auto gem = As<BagCommonItem>(bagItem); gem && gem->NextLevelItemId() != 0) {
      operations->opList.Add(ItemOpType::Op_Compose);
    }
    operations->opList.Add(ItemOpType::Op_Source);
    // OpRetn reads bagItem anew when the choice is made, which may be after the row was bound to
    // something else; hence its own null check.
    operations->opRetn = {this, &EquipGemListItemUI::OpRetn};
    ForgeTips::ShowBeside(gemItemUi, bagItem, operations, gemItemUi->tipsShowAlign);
  } else if (noGemItem) {
    if (const auto name = ConfigMgr::GetEquipGemnameCfg(noGemItem->gemType)) {
      NpcMultiFunction::OpenItemLink(name->itemLink);
    }
  }
}

// Op_Source is offered in the tips but matches no branch here, so this method does nothing for it.
void EquipGemListItemUI::OpRetn(ItemOpType operation, const Any&) {
  if (!bagItem) return;
  if (operation == ItemOpType::Op_Compose) {
    ForgeTips::OpenCompose(bagItem);
  } else if (operation == ItemOpType::Op_Inlay) {
    const auto row = ConfigMgr::GetItemItemCfg(bagItem->id());
    if (row && ConfigMgrEx::IsRuneItem(row)) {
      InlayRune(bagItem);
    } else {
      Inlay(bagItem);
    }
  }
}

void EquipGemListItemUI::Inlay(const Ptr<BagItem>& gem) {
  const Ptr<EquipItem> piece = EquipMgr::Inst().equipItem();
  if (!piece) return;
  // A 0 in inlayList marks an empty hole, and the first one is taken: a list of 5, 0, 0 gives hole
  // 1. With no 0 in it the index is negative and nothing is sent.
  const int hole = piece->inlayList.FindIndex([](uint32_t held) { return held == 0; });
  if (hole < 0) {
    AlertMgr::Inst().ShowMsg(kMsgNoEmptyHole);
    return;
  }
  const auto gemRow = ConfigMgr::GetItemItemCfg(gem->id());
  const auto gemGrade = ConfigMgrEx::GetGemGrade(gemRow ? gemRow->itemLevel : 0);
  const auto pieceGrade = ConfigMgrEx::GetEquipGrade(piece->equipConfig()->wearLevel);
  // The piece, hole and gem are captured by value, because the answer may come long after this
  // method has returned and the row may show another gem by then.
  const auto send = [piece, hole, gem](AlertReturnType answer) {
    if (answer == AlertReturnType::OK) EquipMgr::Inst().RequestInlay(piece, hole, gem);
  };
  // A gem of the piece's grade or lower goes in at once. A finer one needs a confirmation that
  // tells the piece's highest gem level and the ratio for the difference in grade: gem grade 5 on
  // piece grade 3 looks up the ratio for 2.
  if (pieceGrade->grade >= gemGrade->grade) return send(AlertReturnType::OK);
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgFinerGem, {this, send}, pieceGrade->gemMaxLv,
                        ConfigMgrEx::GetEquipGemGradeRatio(gemGrade->grade - pieceGrade->grade));
}

void EquipGemListItemUI::InlayRune(const Ptr<BagItem>& rune) {
  const Ptr<EquipItem> piece = EquipMgr::Inst().equipItem();
  if (!piece) return;
  // With holy at 0 the bag is not checked. Otherwise there must be room for one item, tested with
  // holy as the item id when it is positive and with the new rune's id when it is negative.
  if (piece->holy != 0 && BagMgr::Inst().IsFullInBag(piece->holy < 1 ? rune->id() : piece->holy, 1)) {
    AlertMgr::Inst().ShowMsg(kMsgBagFull);
    return;
  }
  const auto row = ConfigMgr::GetItemItemCfg(rune->id());
  const int kind = row ? row->subType : 0;
  const int position = piece->equipSlotPos();
  // Only the weapon and clothes positions limit the kind of rune. A rune without a config row has
  // kind 0, which those two refuse and every other position accepts.
  const bool accepted = position == kWeapon ? WeaponRune(kind) : position == kClothes ? ClothesRune(kind) : true;
  if (accepted) {
    EquipMgr::Inst().RequestRune(piece, rune->gid);
    return;
  }
  AlertMgr::Inst().Show(AlertType::MSG, "type error");
  Log::Error("{0}{1} isPlayerEquip={2}",
             position == kWeapon ? ">>>>Inlay1 error item gid=" : ">>>>Inlay2 error item gid=", piece->gid,
             piece->isPlayerEquip);
}

}  // namespace kelm
