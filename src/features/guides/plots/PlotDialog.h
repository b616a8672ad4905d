// A line of a plot's dialog in a box: who speaks and what, hidden again after its time.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class PlotDialog : public Component {
 public:
  // A font size that is no whole number keeps the template's. The name "player" is the main player's name.
  void Init(const std::string& name, const std::string& content, const std::string& fontSize, float duration);
  Routine HideSelf(float duration);

  Ref<sp2dUILabel> LName;
  Ref<sp2dUILabel> LContent;
  // The box filled last.
  static inline Ref<PlotDialog> m_inst;
};

}  // namespace kelm
