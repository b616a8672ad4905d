/*
 * Pulses a sprite by tweening its alpha back and forth while the main player reports the hit
 * state. A Hit notice and the window manager's close callback both start it again through Show,
 * and a true UI_Scene value hides it. OnUpdateTween counts the turns of the tween and asks after
 * each pulse whether to go on.
 */
#include "features/instances/pk/windows/PlayerHitEffectUI.h"

#include "core/events/GameEvent.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/instances/pk/UIPkMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"

namespace kelm {
namespace {

constexpr char kPath[] = "UI/Prefab/Pk/PlayerHitEffect";

bool ShouldFlash() {
  const Ref<Player> player = ActorMgr::Inst().GetPlayerMain();
  return player && player->isShowHitedState();
}

}  // namespace

OVERLAY(PlayerHitEffect, kPath);
COMPONENT(PlayerHitEffectUI, UIPrefabScript, FIELDS(sprite));

void PlayerHitEffectUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_Pk_Event, {this, &PlayerHitEffectUI::Callback});
  WhileShown::Of(this).Listen(enumGameEvent::UI_Scene, {this, &PlayerHitEffectUI::UICallback});
  Show();
  UIMgr::Inst().closeCallback += {this, &PlayerHitEffectUI::CloseAction};
}

// This callback was not added through WhileShown, so it is taken off by hand to match the one
// added in OnShown.
void PlayerHitEffectUI::OnHidden() { UIMgr::Inst().closeCallback -= {this, &PlayerHitEffectUI::CloseAction}; }

void PlayerHitEffectUI::Callback(const Any& notice) {
  const auto pk = As<UIPkMgr::PkModeRetnObj>(notice);
  if (pk && pk->m_Type == UIPkMgr::PkModeRetnType::Hit) Show();
}

void PlayerHitEffectUI::UICallback(const Any& mainShows) {
  if (As<bool>(mainShows).value_or(false)) Hide();
}

void PlayerHitEffectUI::CloseAction() { Show(); }

void PlayerHitEffectUI::Hide() {
  Tween::Stop(sprite->GetNode());
  sprite->GetNode()->SetActive(false);
  isShow = false;
}

// Restarts from full alpha. The running tween is stopped before a new one begins, so a second hit
// in mid-pulse doesn't leave two tweens driving the same sprite.
void PlayerHitEffectUI::Show() {
  const bool show = ShouldFlash();
  sprite->SetAlpha(1);
  sprite->GetNode()->SetActive(show);
  fLast = 0;
  index = 0;
  isShow = show;
  Tween::Stop(sprite->GetNode());
  if (!show) return;
  Tween::ValueTo(sprite->GetNode(), 1, 0, {this, &PlayerHitEffectUI::OnUpdateTween},
                 {.time = fadeTime, .ease = Ease::Linear, .pingPong = true});
}

void PlayerHitEffectUI::OnUpdateTween(float value) {
  // An even index waits for a fall and an odd one for a rise. With values 1, 0.5, 0, 0.5 the first
  // fall makes it 1 and the rise makes it 2, so the check below runs just after the alpha has
  // passed its lowest point.
  if ((value < fLast && index % 2 == 0) || (value > fLast && index % 2 == 1)) ++index;
  if (index > 1) {
    // The player's hit flag lasts only while the hit is announced, so after one pulse only low health goes on.
    index = 0;
    if (!ShouldFlash()) {
      isShow = false;
      Tween::Stop(sprite->GetNode());
      sprite->GetNode()->SetActive(false);
      return;
    }
  }
  fLast = value;
  if (isShow) sprite->SetAlpha(value);
}

}  // namespace kelm
