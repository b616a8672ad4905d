// Shows a slot's cooldown on its button, as a shrinking fill and whole seconds, and flashes when it ends.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class PressTween;
class Sprite;
class TextMesh;
class sp2dFilledSprite;
struct ActorSkillCD;

class SkillCDUI : public Component {
 public:
  void SetGray(bool isGray);

  int Index = 0;
  Ref<Sprite> IconSprite;
  Ref<sp2dFilledSprite> FillSprite;
  Ref<TextMesh> Tip;  // The normal attack has none.

 private:
  void OnStarted() override;
  void Update() override;
  void ShowRemaining(const ActorSkillCD& cooldown);

  bool Flash = false;  // It was cooling down in the last frame.
  Ref<PressTween> mTweenItem;
};

}  // namespace kelm
