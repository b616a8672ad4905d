/*
 * The static half holds the divisor and puts a scaler node under each scene camera when the
 * setting changes, the template arrives or a scene loads. The component on that node redirects the
 * parent camera into a smaller target, which its own camera then copies to the screen. Around that
 * camera's drawing the shared label material changes shader, so labels look different in the two
 * pictures.
 */
#include "world/presentation/screen/ResolutionScale.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "resources/ABResMgr.h"
#include "ui/widgets/uiLabelInScene.h"
#include "world/presentation/LayerStatic.h"
#include "world/presentation/screen/UtilityAssets.h"

namespace kelm {

COMPONENT(ResolutionScale, Component, FIELDS(blitMat, firstScene));

constexpr char kScalerName[] = "_rs_";
constexpr std::string_view kLoginSceneMark = "map_si";
constexpr float kSceneDepth = -2;

void ResolutionScale::Enable(int divisor) {
  if (std::exchange(scale, divisor) == divisor) return;
  if (hres) {
    // A scaler reads the divisor only when it makes its target, hence the removal and new start.
    // With a divisor of 1, open() adds nothing.
    close();
    return open();
  }
  // While the load is under way, further calls only change `scale`, and the callback works with
  // the latest value.
  if (std::exchange(bLoaded, true)) return;
  ABResMgr::sceneloaded += &ResolutionScale::onSceneLoadCmpt;
  UtilityAssets::Load("Util/ResolutionScale(rv)", [](const Ptr<Asset>& asset) {
    hres = As<Template>(asset);
    open();
  });
}

void ResolutionScale::onSceneLoadCmpt(Ref<Scene>) { open(); }

void ResolutionScale::open() {
  if (!hres || scale <= 1 || Scene::Active()->Name().find(kLoginSceneMark) != std::string::npos) return;
  for (const Ref<Camera>& camera : Camera::All().Where(LayerStatic::isSceneCam)) {
    // Runs again after scene loads, when a camera may already have its scaler.
    if (camera->FindChild(kScalerName)) continue;
    const Ref<Node> scaler = hres->Instantiate(camera->GetNode());
    scaler->SetName(kScalerName);
    scaler->ResetLocal();
  }
}

void ResolutionScale::close() {
  for (const Ref<Camera>& camera : Camera::All().Where(LayerStatic::isSceneCam)) {
    if (const Ref<Node> scaler = camera->FindChild(kScalerName)) scaler->Destroy();
  }
}

void ResolutionScale::OnStarted() {
  sceneCam = Parent()->GetComponent<Camera>();
  // The scene draws at -2 and the stretching camera at -1, so the small picture is finished before
  // it is used.
  sceneCam->depth = kSceneDepth;
  sceneCam->cullingMask |= Layer::Mask(LayerStatic::text_inscene);
  const Ref<Camera> mycam = GetComponent<Camera>();
  mycam->depth = kSceneDepth + 1;
  mycam->clearFlags = ClearFlags::Nothing;
  mycam->cullingMask = Layer::Mask(LayerStatic::text_inscene);
  mycam->beforeRender += {this, &ResolutionScale::Stretch};
  mycam->afterRender += {this, &ResolutionScale::HideLabels};
  MakeTarget();
}

void ResolutionScale::MakeTarget() {
  m_screenSize = Screen::Size();
  // Cleared first, so that the size is not measured with the old small target in place. An area of
  // 1920 by 1080 with divisor 2 then gives 960 by 540.
  sceneCam->targetTexture = nullptr;
  const glm::ivec2 size = glm::max(glm::ivec2(sceneCam->PixelRect().Size()) / std::max(scale, 1), 1);
  myRT = RenderTarget::Temporary(size.x, size.y, {.depthBuffer = true});
  sceneCam->targetTexture = myRT;
  sceneCam->ResetAspect();
}

void ResolutionScale::Update() {
  if (myRT && Screen::Size() != m_screenSize) MakeTarget();
}

void ResolutionScale::Stretch() {
  GetComponent<Camera>()->fieldOfView = sceneCam->fieldOfView;
  // Comes before the return below, because the labels need their own shader back even when there
  // is nothing to blit with.
  ShowLabels();
  if (!blitMat) return;
  ShaderValues::Global().SetTexture("_ScreenTex", myRT);
  Graphics::Clear(std::nullopt, true);
  Graphics::Blit(myRT, nullptr, blitMat);
}

void ResolutionScale::HideLabels() {
  const Ptr<Material>& labels = uiLabelInScene::labelMat;
  if (!labels || !firstScene) return;
  // ShowLabels has to come between two of these calls, or `firstScene` itself would be saved as
  // the labels' own shader.
  general = labels->GetShader();
  labels->SetShader(firstScene);
}

void ResolutionScale::ShowLabels() {
  if (general) uiLabelInScene::labelMat->SetShader(std::exchange(general, nullptr));
}

void ResolutionScale::OnDestroyed() {
  ShowLabels();
  ShaderValues::Global().SetTexture("_ScreenTex", nullptr);
  if (sceneCam) sceneCam->targetTexture = nullptr;
}

}  // namespace kelm
