// Shows a badge for what the player's character is doing by itself, and plays the effect of a finished quest. The
// badge stands in the notices' row, so it gives way while a notice (a level gained, an achievement) shows.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/effects/UIAutoEffectMgr.h"

namespace kelm {

class UIEffect;

class AutoEffectUI : public Component {
 public:
  // Does nothing while there is no main screen.
  static void ShowTaskFinishEffect();

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void Update() override;
  void Auto(const Any& notice);
  void Fight(const Any& notice);
  void CreateEffect(UIAutoEffectMgr::AutoType state);
  void ExecuteFight(int kind);

  static inline Ref<AutoEffectUI> script;

  Ref<Node> UIEffectPos;
  Ref<UIEffect> effect;
  Ref<UIEffect> fightEffect;  // An instance's own automatic fight.
};

}  // namespace kelm
