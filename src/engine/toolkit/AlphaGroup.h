// Fades the graphics of a subtree together, and leaves their own colours as they are.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

// Groups inside one another multiply. A graphic that is added later follows from the next change on.
class AlphaGroup : public Component {
 public:
  float Alpha() const { return m_alpha; }
  void SetAlpha(float alpha);

 private:
  void OnCreated() override;
  void FadeGraphics() const;

  float m_alpha = 1;
};

}  // namespace kelm
