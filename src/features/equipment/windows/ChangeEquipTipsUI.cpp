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

void ChangeEquipTipsUI::OnShown() {
  WhileShown& shown = WhileShown::Of(this);
  shown.Listen(enumGameEvent::ChangeEquip, {this, &ChangeEquipTipsUI::BindData});
  shown.Listen(enumGameEvent::Player_Info_Update, {this, &ChangeEquipTipsUI::LevelRefresh});
  shown.Listen(enumGameEvent::BagDataChange, {this, &ChangeEquipTipsUI::ShowData});
  BindData({});
}

void ChangeEquipTipsUI::BindData(const Any&) { Show(BagOperateDataMgr::Inst().GetBagItemFromList()); }

// A prompt that is up stays up through a fight, which leaves its buttons free: were it to go as a fight begins, it
// would go under the finger that is tapping it. One that is not up yet waits for the fight to end.
void ChangeEquipTipsUI::Show(const Ptr<BagItem>& piece) {
  const bool up = obj->IsActiveSelf();
  currentItem = piece;
  held = piece && (up ? PlayerBusy::Masked() : PlayerBusy::Now());
  obj->SetActive(piece && !held);
  if (!piece || held) return;
  item->BindData(piece);
  pieceName->SetText(UIUtility::HandlerQuilityTxt(piece->Quality(), piece->name()));
}

// What masks the screen takes the prompt away in the frame it comes, so that no tap meant for the prompt lands on
// the mask, and the prompt comes back once the player is free.
void ChangeEquipTipsUI::Update() {
  if (held) {
    if (!PlayerBusy::Now()) BindData({});
  } else if (obj->IsActiveSelf() && PlayerBusy::Masked()) {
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
