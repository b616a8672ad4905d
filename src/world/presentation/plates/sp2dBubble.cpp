/*
 * Fills a speech bubble with the last text given and sets it above its owner. The text may come
 * before the template has loaded, so it is kept in bubbleData, and onUpdateData runs both from
 * UpdateData and from OnLoadComplete.
 */
#include "world/presentation/plates/sp2dBubble.h"

#include "core/Log.h"
#include "core/utility/Nodes.h"
#include "engine/render/Camera.h"
#include "features/tasks/npc/NpcBubble.h"
#include "world/actors/SceneSprite.h"
#include "world/presentation/plates/sp2dActor.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {

void sp2dBubble::UpdateData(const std::string& text, uint64_t) {
  bubbleData = text;
  set_visible(true);
  SetPath("UI/Prefab/Npc/bubble");
  onUpdateData();
}

bool sp2dBubble::OnLoadComplete(const Ref<Node>& model) {
  if (!DisplayObject::OnLoadComplete(model)) return false;
  script = model->GetComponent<NpcBubble>();
  if (!script) {
    Log::Error("the speech bubble's template has no NpcBubble");
    return false;
  }
  onUpdateData();
  return true;
}

void sp2dBubble::onUpdateData() {
  if (!script || !transform()) return;
  set_scale(kSignScale);
  script->SetData(bubbleData);
  // The text has new nodes.
  Utility::SetLayer(transform(), LayerStatic::layerActor);
  Update(As<SceneSprite>(parent()));
}

// The height is asked for at each call, so the bubble follows an owner whose height changes. It
// takes the camera's own rotation, which keeps the text parallel to the screen.
void sp2dBubble::Update(const Ref<SceneSprite>& owner) {
  const Ref<Camera> camera = SceneCameraMgr::Inst().camera();
  if (!owner || !transform() || !camera) return;
  set_pos({0, owner->GetBubbleHeight(), 0});
  transform()->SetRotation(camera->GetNode()->Rotation());
}

}  // namespace kelm
