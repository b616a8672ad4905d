#include "features/instances/rooms/InstanceRoomMemInfoUI.h"

#include "base/Format.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Role.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/instances/rooms/RoomMemberItem.h"
#include "protocol/Records.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(InstanceRoomMemInfoUI, Component, FIELDS(stateObjs, masterObj, lvObj, vocationObj),
          OPTIONAL(nameObj, iconObj, modelPosObj));

namespace {

// The figure fits a slot of the room panel: our models are drawn in the interface, at 120 units a metre.
constexpr float kModelScale = 0.75f;

// With no look of its own a figure would wear the player's: only the player's own slot may, another member stands
// bare in the body of its profession and sex.
const ProtoBuf::CharFacadeProto* LookOf(const RoomMemberItem& member) {
  static const ProtoBuf::CharFacadeProto kBare;
  if (member.facade) return member.facade.Get();
  return member.playerid == GameData::playerProperty()->id ? nullptr : &kBare;
}

}  // namespace

void InstanceRoomMemInfoUI::Show(const Ptr<RoomMemberItem>& member) {
  mItem = member;
  const int state = member->isForbid ? kForbidden : (member->IsEmpty() ? kEmpty : kTaken);
  for (int i = 0; i < stateObjs.Count(); ++i) stateObjs[i]->SetActive(i == state);
  if (state != kTaken) {
    if (modelPosObj) FreeModel();
    return;
  }
  if (nameObj) nameObj->SetText(member->name);
  masterObj->SetActive(member->IsMaster());
  lvObj->SetText(ToText(member->level));
  vocationObj->SetSprite(UIUtility::GetIconByRoleVocation(member->prof));
  if (iconObj) {
    if (const auto born = ConfigMgrEx::GetBornConfig(member->prof, member->sex)) iconObj->SetSprite(born->icons);
  }
  if (modelPosObj) {
    FreeModel();
    modelIndex = UIModelToTextureMgr::Inst().ShowPlayer(
        LookOf(*member), static_cast<uint32_t>(member->sex), static_cast<uint32_t>(member->prof),
        {.parent = modelPosObj, .modelScale = kModelScale, .rotationy = 180});
  }
}

void InstanceRoomMemInfoUI::OnHidden() { FreeModel(); }

void InstanceRoomMemInfoUI::FreeModel() {
  UIModelToTextureMgr::Inst().RemoveByIndex(std::exchange(modelIndex, UIModelToTextureMgr::kNoSlot));
}

}  // namespace kelm
