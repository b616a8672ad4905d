// A shadow that is a picture lying on the ground. The game makes none itself; scripts may.
#pragma once

#include "world/presentation/plates/sp2dActor.h"

namespace kelm {

class TextureSprite;

class sp2dShadow : public sp2dActor {
 public:
  sp2dShadow();

  // For the resource manager to call with the picture.
  void onyy(const std::string& path, const Any& resource);

 protected:
  bool OnLoadComplete(const Ref<Node>& model) override;

 private:
  Ref<TextureSprite> m_yy;
};

}  // namespace kelm
