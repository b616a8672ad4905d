#include "ui/framework/models/UIModelItemUI.h"

#include "core/GlobalSettings.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "resources/loaders/CommonLoaderScript.h"
#include "ui/framework/InterfaceRoot.h"
#include "world/presentation/EquipGlow.h"

namespace kelm {

namespace {

constexpr char kPlatformPath[] = "Model/ActorPlatform";
// Tilted, so that its top can be seen.
const Vec3 kPlatformTilt{352, 0, 0};
constexpr float kHalfViewMetres = 3;
// Only this view's models have their equipment glow.
constexpr std::string_view kGlowingView = "layerCamera0";
constexpr std::string_view kGlowCamera = "__eg__";

void MoveKeepingDepth(const Ref<Node>& node, Vec2 to) { node->SetPosition({to, node->Position().z}); }

// A marking node goes before a fixed corner, and the edge of the screen stands for neither.
Vec3 Corner(const Ref<Node>& mark, const std::optional<Vec3>& fixed, Vec2 screenCorner) {
  if (mark) return mark->Position();
  return fixed.value_or(Vec3(screenCorner, 0));
}

}  // namespace

COMPONENT(UIModelToTextureObj, Component, FIELDS(topUICamera, modelItems));
COMPONENT(UIModelItemUI, Component, FIELDS(modelCamera, modelParent));

void UIModelItemUI::OnStarted() {
  if (GetNode()->Name() == kGlowingView) EquipGlow::add_cam(modelCamera);
}

void UIModelItemUI::OnDestroyed() {
  if (GetNode()->Name() == kGlowingView) EquipGlow::rmv_cam(modelCamera);
}

void UIModelItemUI::OnHidden() {
  if (load) load->ClearLoad();
}

void UIModelItemUI::SetData(const Ptr<ModelPosInfo>& data) {
  mData = data;
  modelParent->SetLocalEuler(mData->isShowPlatform ? kPlatformTilt : kZero);
  if (mData->isShowPlatform) ShowPlatform();
  LateUpdate();
}

void UIModelItemUI::ShowPlatform() {
  if (!load) {
    platformObj = Node::Create("platformObj", modelParent);
    load = platformObj->AddComponent<CommonLoaderScript>();
    load->loadCallBack = {this, &UIModelItemUI::PlatformLoaded};
    load->layer = GetNode()->GetLayer();
  }
  load->Load(kPlatformPath);
}

void UIModelItemUI::PlatformLoaded() { calllback(); }

// All of it in every frame, since the player may resize the screen.
void UIModelItemUI::LateUpdate() {
  if (!mData || !mData->modelUIPos) return;
  FitCamera();
  PlaceMasks();
  MoveKeepingDepth(modelParent, ToSlotSpace(mData->modelUIPos->Position()));
  const float scale = mData->modelUIPos->WorldScale().x;
  modelParent->SetLocalScale({scale, scale, 1});
}

void UIModelItemUI::FitCamera() {
  // The model keeps its size against the window around it, whatever the shape of the screen.
  const float stretch = InterfaceCamera::ScreenExtents().height / GlobalSettings::GameHeight;
  modelCamera->orthographicSize = stretch * kHalfViewMetres / mData->scale;
  tryUpdateGlowCamSize();
}

void UIModelItemUI::tryUpdateGlowCamSize() {
  const Ref<Node> node = modelCamera->FindChild(kGlowCamera);
  const Ref<Camera> glow = node ? node->GetComponent<Camera>() : nullptr;
  if (!glow) return;
  glow->orthographicSize = modelCamera->orthographicSize;
  glow->viewport = modelCamera->viewport;
}

// The masks lie around the rectangle like the sails of a windmill: left, below, above and right.
void UIModelItemUI::PlaceMasks() {
  const Rect screen = InterfaceCamera::ScreenExtents();
  const Vec2 low = ToSlotSpace(Corner(mData->bottomLeftMark, mData->vBottomLeft, screen.Min()));
  const Vec2 high = ToSlotSpace(Corner(mData->topRightMark, mData->vTopRight, screen.Max()));
  MoveKeepingDepth(GetNode()->RequireChild("mask1"), low - Vec2(0, 4));
  MoveKeepingDepth(GetNode()->RequireChild("mask2"), low);
  MoveKeepingDepth(GetNode()->RequireChild("mask3"), high + Vec2(5, 0));
  MoveKeepingDepth(GetNode()->RequireChild("mask4"), high);
}

Vec2 UIModelItemUI::ToSlotSpace(Vec3 interfacePoint) const {
  return modelCamera->ScreenToWorldPoint(InterfaceRoot::GetCamera()->WorldToScreenPoint(interfacePoint));
}

}  // namespace kelm
