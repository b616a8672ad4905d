/*
 * Holds the effects' shared shaders and materials. Creating the component publishes `inst`, which
 * the effects test before they start, and also brings in the screen text, kept across scenes.
 */
#include "world/presentation/screen/ShareRes.h"

#include "engine/render/Material.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Template.h"
#include "world/presentation/screen/UtilityAssets.h"

namespace kelm {

COMPONENT(ShareRes, Component,
          FIELDS(motionblur, blackwhite, speia, VDepthField, DepthField, screentxt, vhdr, ReplaceShader,
                 bloomMaterial));

void ShareRes::init() {
  if (!inst) UtilityAssets::Install("Util/ShareRes", UtilityAssets::Turn::AtOnce);
}

void ShareRes::OnCreated() {
  inst = this;
  if (screentxt) screentxt->Instantiate()->KeepAcrossScenes();
}

}  // namespace kelm
