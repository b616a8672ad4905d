/*
 * Starts an effect under its own node on each show and keeps a Ref to it for the hide.
 */
#include "ui/framework/effects/UIEffectLoad.h"

#include "engine/scene/Registration.h"
#include "ui/framework/effects/UIEffectMgr.h"

namespace kelm {

COMPONENT(UIEffectLoad, Component, FIELDS(path, delayDelTime));

void UIEffectLoad::OnShown() { effect = UIEffectMgr::Inst().CreateEffect(path, GetNode(), delayDelTime); }

void UIEffectLoad::OnHidden() {
  // An effect with a life is removed by its own timer instead.
  if (delayDelTime == 0) UIEffectMgr::Inst().RemoveEffect(effect);
}

}  // namespace kelm
