/*
 * A second camera draws the depth layer just before the parent camera does, and global shader
 * keywords switch the water's edge blending to match. The wish is kept in a static, so Enable also
 * works before an instance exists: OnStarted then applies it.
 */
#include "world/presentation/screen/RenderDepth.h"

#include "engine/scene/Registration.h"
#include "world/presentation/LayerStatic.h"

namespace kelm {
namespace {

void SetEdgeBlending(bool on) {
  // The two keywords are set as opposites, so one of them is on at a time.
  ShaderValues::Global().SetKeyword("WATER_EDGEBLEND_ON", on);
  ShaderValues::Global().SetKeyword("WATER_EDGEBLEND_OFF", !on);
}

}  // namespace

COMPONENT(RenderDepth, Component, OPTIONAL(DepthGameObj));

void RenderDepth::init() { SetEdgeBlending(false); }

void RenderDepth::Enable(bool open) {
  if (std::exchange(bOpen, open) != open && inst) inst->Apply();
}

void RenderDepth::OnStarted() {
  inst = this;
  mCam = GetNode()->GetOrAddComponent<Camera>();
  mPidCam = Parent()->GetComponent<Camera>();
  // Taken before Apply(), since Close() puts this value back.
  pidClearFlag = mPidCam->clearFlags;
  mCam->beforeRender += {this, &RenderDepth::MatchView};
  Apply();
}

void RenderDepth::OnDestroyed() {
  // An instance that a newer one has replaced must not switch off the newer one's blending.
  if (inst == this) SetEdgeBlending(false);
}

void RenderDepth::Apply() {
  SetEdgeBlending(bOpen);
  mCam->SetEnabled(bOpen);
  mCam->makesDepthTexture = bOpen;
  if (DepthGameObj) DepthGameObj->SetActive(bOpen);
  if (bOpen) return Open();
  Close();
}

void RenderDepth::Open() {
  mPidCam->cullingMask &= ~Layer::Mask(LayerStatic::DepthLayer);
  mCam->cullingMask = Layer::Mask(LayerStatic::DepthLayer);
  mCam->clearFlags = ClearFlags::Depth;
  mCam->depth = mPidCam->depth - 1;
  mCam->targetTexture = mPidCam->targetTexture;
  mCam->ResetAspect();
  mCam->ResetProjection();
  if (!DepthGameObj) return;
  DepthGameObj->SetLocalPosition(kZero);
  DepthGameObj->SetLayerOfTree(LayerStatic::DepthLayer);
}

void RenderDepth::Close() {
  mPidCam->clearFlags = pidClearFlag;
  mPidCam->makesDepthTexture = false;
}

// The water reads these depths as if its own camera had drawn them.
void RenderDepth::MatchView() {
  // Copied before each render, as a changed zoom or clip range would make the two cameras' depths
  // disagree.
  mCam->fieldOfView = mPidCam->fieldOfView;
  mCam->nearClip = mPidCam->nearClip;
  mCam->farClip = mPidCam->farClip;
}

}  // namespace kelm
