// The context button, with one ring for its cooldown and one for its progress.
#pragma once

#include "engine/scene/Component.h"
#include "hud/prompts/MainBtnTipsParam.h"

namespace kelm {

class Button;
class SkillTimer;
class Sprite;
class UIEffect;
class sp2dFilledSprite;
class sp2dUILabel;

class MainTipsBtnItem : public Component {
 public:
  // Puts the button into prompt mode and ends progress mode. The overload below does the reverse,
  // so the last call decides.
  void ShowData(const Ptr<MainBtnTipsParam>& prompt);
  void ShowData(const Ptr<MainBtnProgressParam>& running);
  bool IsInProgress() const { return mIsInProgress; }
  void Press();

  // Receives Click or CDing from Press; the outcome of a timed action does not come this way.
  Delegate<void(MainBtnState)> clickRes;
  Delegate<void()> progressRes;

 private:
  void OnCreated() override;
  void OnHidden() override;
  void SetBtn(const Ptr<MainBtnTipsParam>& prompt, bool isProgress);
  void WorkingFinish();
  void ProgressFinish();
  void RemoveEffect();

  Ref<Sprite> bgIcon;
  Ref<sp2dUILabel> descObj;
  Ref<Node> show;
  Ref<Node> effObj;
  Ref<sp2dFilledSprite> progress;  // The cooldown's ring.
  Ref<sp2dFilledSprite> waitTimeObj;
  // Drives the cooldown, and Press asks it whether one is running. The timer below drives the
  // progress.
  Ref<SkillTimer> skillTimer;
  Ref<SkillTimer> waitSkillTimer;
  Ref<UIEffect> effect;
  // The prompt on the button; during a progress, the one it grew out of.
  Ptr<MainBtnTipsParam> retnObj;
  bool mIsInProgress = false;
};

}  // namespace kelm
