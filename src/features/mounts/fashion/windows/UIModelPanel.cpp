/*
 * Shows a turnable copy of the player on a platform. InitUIModel builds the copy once and
 * ClearActor undoes it; mModelIndex is its handle in SheetModel, and mPlayerOnUI tells whether it
 * exists.
 */
#include "features/mounts/fashion/windows/UIModelPanel.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/sheet/SheetModel.h"
#include "ui/framework/models/RotateActor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RemotePlayer.h"
#include "world/actors/enumSceneSpriteType.h"

namespace kelm {
namespace {

constexpr float kModelScale = 1.8f;
constexpr float kFacing = 180;

}  // namespace

COMPONENT(UIModelPanel, SBasePanel, FIELDS(ActorAnchor, RotateActor));

void UIModelPanel::InitUIModel() {
  if (mPlayerOnUI) return;
  const auto property = GameData::playerProperty();
  if (!property) return;
  mPlayerOnUI = SheetModel::CreateFigure(property);
  // Registered with the player's record, the copy follows every look and preview of the player.
  property->AddActor(mPlayerOnUI);
  ModelPlacement placement;
  placement.parent = ActorAnchor;
  placement.modelScale = kModelScale;
  placement.rotationy = kFacing;
  placement.isShowPlatform = true;
  mModelIndex = SheetModel::Show(mPlayerOnUI, placement);
  // The platform may load after this call or be there already, so LoadPlatform runs both when it
  // loads and once directly below.
  SheetModel::OnPlatformLoaded(mModelIndex, {this, &UIModelPanel::LoadPlatform});
  RotateActor->set_actor(mPlayerOnUI);
  LoadPlatform();
}

void UIModelPanel::LoadPlatform() { SheetModel::TurnPlatform(mModelIndex, RotateActor); }

void UIModelPanel::ClearActor() {
  SheetModel::Free(mModelIndex);
  mModelIndex = -1;
  if (!mPlayerOnUI) return;
  // The copy leaves the player's record before it is removed, so looks changed later do not reach
  // it.
  if (const auto property = GameData::playerProperty()) property->removeActor(mPlayerOnUI);
  ActorMgr::Inst().RemoveActorUI(mPlayerOnUI);
  mPlayerOnUI = nullptr;
}

void UIModelPanel::Hide() {
  // Cleared on hiding, so the next InitUIModel builds a fresh copy from the player's record.
  ClearActor();
  SBasePanel::Hide();
}

}  // namespace kelm
