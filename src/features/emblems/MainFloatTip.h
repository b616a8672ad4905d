// A floating tip of the main screen: it stands for half of its time, fades over the other half, and destroys itself.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class AlphaGroup;
class sp2dUILabel;

class MainFloatTip : public Component {
 public:
  // Closes it after `showTime`. A queued tip is closed by its queue instead.
  void Show();
  void Close();
  // Where its template puts it; its manager may move it aside for a while.
  float HomeY() const { return m_homeY; }

  Ref<sp2dUILabel> desc;
  float showTime = 0;

 private:
  void OnCreated() override;
  void OnShown() override;
  Routine Fade();

  Ref<AlphaGroup> m_graphics;
  float m_homeY = 0;
};

}  // namespace kelm
