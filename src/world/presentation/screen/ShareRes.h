// The shaders and materials of the camera effects and the glow. Until they are loaded, none of those can be switched
// on.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Material;
class Shader;
class Template;

class ShareRes : public Component {
 public:
  static void init();

  static inline Ref<ShareRes> inst;

  Ptr<Shader> motionblur;
  Ptr<Shader> blackwhite;
  Ptr<Shader> speia;
  Ptr<Material> VDepthField;
  Ptr<Material> DepthField;
  Ptr<Template> screentxt;
  Ptr<Material> vhdr;
  Ptr<Shader> ReplaceShader;
  Ptr<Material> bloomMaterial;

 private:
  void OnCreated() override;
};

}  // namespace kelm
