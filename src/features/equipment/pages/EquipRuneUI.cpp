/*
 * Ties the choice of a hole to the runes offered for it and keeps the holes current while the page
 * is shown. Choosing a hole reaches SelSlot through the container's m_selIndexRes, and SelSlot
 * hands gemList a range of runes. Player updates and rune results go through ShowData, which reads
 * the worn pieces afresh. The figure is made on showing and released on hiding; those updates do
 * not rebuild it.
 */
#include "features/equipment/pages/EquipRuneUI.h"

#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/sheet/SheetModel.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/pages/EquipGemListUI.h"
#include "features/equipment/pages/EquipRuneSlotItemUI.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/models/ModelPosInfo.h"
#include "ui/framework/models/RotateActor.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RemotePlayer.h"

namespace kelm {

COMPONENT(EquipRuneUI, Component, FIELDS(gemList, slotContainer, playerPos, rotateActor));

namespace {

// The two ranges meet without a gap, 51 to 70 and 71 to 90, and the rune cells split weapon from
// clothes at the same 70.
constexpr int kFirstWeaponRune = 51;
constexpr int kLastWeaponRune = 70;
constexpr int kFirstClothesRune = 71;
constexpr int kLastClothesRune = 90;
constexpr uint32_t kWeaponSlot = 1;
constexpr uint32_t kClothesSlot = 2;
constexpr float kModelScale = 1.8f;

}  // namespace

void EquipRuneUI::OnCreated() { slotContainer->m_selIndexRes += {this, &EquipRuneUI::SelSlot}; }

void EquipRuneUI::OnShown() {
  // The rune list is started on the weapon's range by a direct call; the holes are filled before
  // the container is told to select one.
  SelSlot(0, 0);
  ShowData(true);
  slotContainer->SetSelectItem(0);
  WhileShown& shown = WhileShown::Of(this);
  shown.Listen(enumGameEvent::Player_Info_Update, {this, &EquipRuneUI::InfoUpdate});
  shown.Listen(enumGameEvent::Player_Equip_Update, {this, &EquipRuneUI::InfoUpdate});
  shown.Listen(enumGameEvent::Equip, {this, &EquipRuneUI::EquipRetn});
  LoadActor();
}

void EquipRuneUI::OnHidden() { ClearActor(); }

void EquipRuneUI::SelSlot(int index, const Any&) {
  if (index == 0) {
    gemList->ShowData(kFirstWeaponRune, kLastWeaponRune, true);
  } else {
    gemList->ShowData(kFirstClothesRune, kLastClothesRune, true);
  }
}

// Hole 0 is the worn weapon's, the others the worn clothes'; each shows the rune on its piece.
void EquipRuneUI::ShowData(bool) {
  const BagLibrary& worn = *GameData::playerProperty()->equipLib;
  List<Ptr<EquipItem>> pieces;
  List<Any> runes;
  for (const uint32_t slot : {kWeaponSlot, kClothesSlot}) {
    const auto piece = As<EquipItem>(worn.GetItemByGid(slot));
    // An empty slot still adds an entry to both lists, so with no weapon worn the clothes stay at
    // index 1.
    pieces.Add(piece);
    runes.Add(piece ? Any(piece->equipRuneItem()) : Any());
  }
  slotContainer->BindData(runes);
  slotContainer->Show();
  // The container's BindData passes on the runes alone; this second pass adds the piece, without
  // which a hole cannot send its unload request.
  for (int index = 0; index < pieces.Count(); ++index) {
    if (const auto cell = slotContainer->CellAt<EquipRuneSlotItemUI>(index)) {
      cell->ShowData(pieces[index], As<BagItem>(runes[index]), index);
    }
  }
}

void EquipRuneUI::LoadActor() {
  // Loading again without this would leave the earlier figure and its model slot behind.
  ClearActor();
  player = SheetModel::CreateFigure(GameData::playerProperty());
  modelIndex = SheetModel::Show(
      player, {.parent = playerPos, .modelScale = kModelScale, .rotationy = 180, .isShowPlatform = true});
  rotateActor->set_actor(player);
}

void EquipRuneUI::ClearActor() {
  SheetModel::Free(modelIndex);
  // With the index and the figure reset, a later call does not release the same ones a second
  // time.
  modelIndex = UIModelToTextureMgr::kNoSlot;
  if (player) SheetModel::RemoveFigure(player);
  player = nullptr;
}

void EquipRuneUI::InfoUpdate(const Any&) { ShowData(false); }

void EquipRuneUI::EquipRetn(const Any& retn) {
  const auto result = As<EquipMgr::EquipRetnObj>(retn);
  if (result &&
      (result->type == EquipMgr::EquipRetnType::Rune || result->type == EquipMgr::EquipRetnType::RuneUnload)) {
    ShowData(false);
  }
}

}  // namespace kelm
