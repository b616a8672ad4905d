#include "features/equipment/windows/ChangeEquipTipsUI.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/BagOperateDataMgr.h"
#include "features/shared/busy/PlayerBusy.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/BaseItem.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(ChangeEquipTipsUI, Component, FIELDS(obj, item, pieceName), HANDLERS(WearClicked, Close));

namespace {

// How often the prompt looks again whether the player is busy.
constexpr float kHeldCheckSeconds = 0.2f;

}  // namespace

void ChangeEquipTipsUI::OnShown() {
  WhileShown& shown = WhileShown::Of(this);
  shown.Listen(enumGameEvent::ChangeEquip, {this, &ChangeEquipTipsUI::BindData});
  shown.Listen(enumGameEvent::Player_Info_Update, {this, &ChangeEquipTipsUI::LevelRefresh});
  shown.Listen(enumGameEvent::BagDataChange, {this, &ChangeEquipTipsUI::ShowData});
  shown.Repeat(kHeldCheckSeconds, kHeldCheckSeconds, {this, &ChangeEquipTipsUI::FollowBusy});
  BindData({});
}

void ChangeEquipTipsUI::BindData(const Any&) { Show(BagOperateDataMgr::Inst().GetBagItemFromList()); }

void ChangeEquipTipsUI::Show(const Ptr<BagItem>& piece) {
  currentItem = piece;
  held = piece && PlayerBusy::Now();
  obj->SetActive(piece && !held);
  if (!piece || held) return;
  item->BindData(piece);
  pieceName->SetText(UIUtility::HandlerQuilityTxt(piece->Quality(), piece->name()));
}

// A prompt that shows when a fight or a guide's step begins steps aside for it too, and comes back after it.
void ChangeEquipTipsUI::FollowBusy() {
  const bool busy = PlayerBusy::Now();
  if (held && !busy) return BindData({});
  if (busy && obj->IsActiveSelf()) {
    held = true;
    obj->SetActive(false);
  }
}

int ChangeEquipTipsUI::Level() {
  if (level == 0) level = static_cast<int>(GameData::playerProperty()->level());
  return level;
}

void ChangeEquipTipsUI::LevelRefresh(const Any&) {
  const int now = static_cast<int>(GameData::playerProperty()->level());
  if (Level() >= now) return;
  level = now;
  BagOperateDataMgr::Inst().RefreshByLevel();
}

void ChangeEquipTipsUI::ShowData(const Any& bagChange) {
  const auto change = As<BagMgr::BagRetnObj>(bagChange);
  if (change && change->type == BagMgr::BagRetnType::UpdateRet && obj->IsActiveInHierarchy()) BindData({});
}

void ChangeEquipTipsUI::WearClicked() {
  if (currentItem) BagOperateDataMgr::Inst().RefreshByWear(currentItem);
  BindData({});
}

void ChangeEquipTipsUI::Close() {
  BagOperateDataMgr::Inst().ClearList();
  obj->SetActive(false);
}

}  // namespace kelm
