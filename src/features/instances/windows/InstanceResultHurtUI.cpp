/*
 * Presents the member with the most damage as a player model and opens the damage ranking inside
 * the panel. Each time the panel is shown, Show sorts the damage data, takes its first entry and
 * places the model. The model is known only by modelIndex, through which it is removed when the
 * panel is hidden.
 */
#include "features/instances/windows/InstanceResultHurtUI.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/InstanceSceneDataLibrary.h"
#include "features/instances/scene/InstanceSceneHurtUI.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/models/ModelPosInfo.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr float kModelScale = 1.8f;  // as tall as the panel's well allows
constexpr float kModelTurn = 180;

}  // namespace

COMPONENT(InstanceResultHurtUI, Component, FIELDS(closeBtn, nameObj, dataposObj),
          OPTIONAL(modelPosObj, bottomLeftObj, topRightObj), HANDLERS(closeBtn_OnClick));

void InstanceResultHurtUI::OnShown() {
  Component::OnShown();
  Show();
}

void InstanceResultHurtUI::OnHidden() {
  Component::OnHidden();
  UIModelToTextureMgr::Inst().RemoveByIndex(modelIndex);
  // -1 means no model is held, so a later removal does not go by an old index.
  modelIndex = -1;
}

void InstanceResultHurtUI::Show() {
  const auto damage = InstanceMgr::Inst().SceneDataLib();
  // Entry 0 is the top one only after sorting.
  damage->Sort();
  const auto top = damage->GetItemAtIndex(0);
  // Without damage figures there is nobody to show, only the empty ranking.
  nameObj->SetText(top ? top->name() : std::string());
  const auto member = top ? top->item() : nullptr;
  if (modelPosObj && member) {
    // Show can run again without the panel being hidden, so the earlier model goes before its
    // index is overwritten.
    UIModelToTextureMgr::Inst().RemoveByIndex(modelIndex);
    ModelPlacement placement;
    placement.parent = modelPosObj;
    placement.modelScale = kModelScale;
    placement.rotationy = kModelTurn;
    // The corners bound the model only as a pair; with either one absent the placement keeps its
    // defaults.
    if (topRightObj && bottomLeftObj) {
      placement.topRightVector = topRightObj->Position();
      placement.bottomLeftVector = bottomLeftObj->Position();
    }
    modelIndex = UIModelToTextureMgr::Inst().ShowPlayer(member->facade.Get(), static_cast<uint32_t>(member->sex),
                                                        static_cast<uint32_t>(member->vocation), placement);
  }
  const auto param = New<InstanceSceneHurtParam>();
  param->parent = dataposObj;
  UIMgr::Inst().Open(WinID::InstanceHurt, param);
}

void InstanceResultHurtUI::closeBtn_OnClick() { GetNode()->SetActive(false); }

}  // namespace kelm
