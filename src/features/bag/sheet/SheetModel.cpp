/*
 * Creates and removes interface actors through ActorMgr and shows them in numbered slots of
 * UIModelToTextureMgr. The number that Show returns is what the platform calls and Free take.
 * Nothing is stored here, so the caller keeps both the figure and the slot and gives each back
 * with its own call.
 */
#include "features/bag/sheet/SheetModel.h"

#include "engine/scene/Node.h"
#include "ui/framework/models/RotateActor.h"
#include "ui/framework/models/UIModelItemUI.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RemotePlayer.h"
#include "world/actors/SceneSprite.h"
#include "world/actors/enumSceneSpriteType.h"

namespace kelm {

constexpr char kTurningNode[] = "xuanzhuan";

Ref<RemotePlayer> SheetModel::CreateFigure(const Ptr<PlayerProperty>& property) {
  const auto figure = ActorMgr::Inst().CreatActorUI<RemotePlayer>(enumSceneSpriteType::REMOTEPLAYER,
                                                                  ActorMgr::kInterfaceLayer, enumActorShowType::UI);
  figure->prevView(Ref<FacadeProp>(property), true);
  return figure;
}

void SheetModel::RemoveFigure(const Ref<RemotePlayer>& figure) { ActorMgr::Inst().RemoveActorUI(figure); }

int SheetModel::Show(const Ref<RemotePlayer>& figure, const ModelPlacement& placement) {
  return UIModelToTextureMgr::Inst().ShowSingle(figure, placement);
}

void SheetModel::OnPlatformLoaded(int slot, Delegate<void()> loaded) {
  // The callback takes the place of the one the view had; a slot without a view drops it silently.
  if (const auto view = UIModelToTextureMgr::Inst().GetModelItemUIByIndex(slot)) view->calllback = std::move(loaded);
}

void SheetModel::TurnPlatform(int slot, const Ref<RotateActor>& rotate) {
  const auto view = UIModelToTextureMgr::Inst().GetModelItemUIByIndex(slot);
  // A call made before the platform is there changes nothing and has to be repeated once it has
  // loaded.
  if (!view || !view->platformObj || !rotate) return;
  if (const Ref<Node> turning = view->platformObj->FindInTree(kTurningNode)) rotate->rotateTran = turning;
}

void SheetModel::Free(int slot) {
  if (slot != UIModelToTextureMgr::kNoSlot) UIModelToTextureMgr::Inst().RemoveByIndex(slot);
}

}  // namespace kelm
