// Counts a duration down on a button, as a shrinking fill. It goes by real time.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Sprite;
class sp2dFilledSprite;

class SkillTimer : public Component {
 public:
  void SetDurationTime(float time);
  bool GetWorking() const { return m_IsWorking; }
  // `begintime` is the part of the duration that has passed already.
  void SetWorking(bool flag, float begintime = 0);
  void SetFillSprite(const Ref<sp2dFilledSprite>& sprite);
  void SetGray(bool isGray);
  // Does this frame's work now.
  void Execute();

  Delegate<void()> FinishCallback;

 private:
  void Update() override;
  void Finish();

  Ref<sp2dFilledSprite> m_FillSprite;
  bool isBag = false;  // m_Sprite is grey meanwhile, and takes presses again afterwards.
  Ref<Sprite> m_Sprite;
  float m_DurationTime = 0;
  bool m_IsWorking = false;
  double startTime = 0;
};

}  // namespace kelm
