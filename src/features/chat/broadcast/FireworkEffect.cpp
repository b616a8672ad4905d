/*
 * Turns Firework events into one screen effect and its sound. Refresh ignores a notice of another
 * type, removes the effect on CloseFirework, and otherwise needs a string path in the notice to
 * start one; hiding the node removes the effect too.
 */
#include "features/chat/broadcast/FireworkEffect.h"

#include "engine/scene/Registration.h"
#include "features/chat/broadcast/FireworkMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {

COMPONENT(FireworkEffect, Component);

namespace {

constexpr int kFireworkSound = 580140073;

}  // namespace

void FireworkEffect::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::Firework, {this, &FireworkEffect::Refresh});
}

void FireworkEffect::OnHidden() { UIEffectMgr::Inst().RemoveEffect(m_fireworkEff); }

void FireworkEffect::Refresh(const Any& notice) {
  const auto firework = As<FireworkMgr::FireworkRetnObj>(notice);
  if (!firework) return;
  if (firework->type == FireworkMgr::FireworkRetnType::CloseFirework) {
    UIEffectMgr::Inst().RemoveEffect(m_fireworkEff);
  } else if (const auto path = As<std::string>(firework->obj)) {
    ShowEffect(*path);
  }
}

void FireworkEffect::ShowEffect(const std::string& path) {
  // The old effect goes first: m_fireworkEff holds a single reference, and overwriting it would
  // leave the earlier effect with nothing here to remove it by.
  UIEffectMgr::Inst().RemoveEffect(m_fireworkEff);
  m_fireworkEff = UIEffectMgr::Inst().CreateEffect(path, GetNode());
  AudioMgr::Inst().PlayAudioUI(kFireworkSound, kFireworkSound);
}

}  // namespace kelm
