/*
 * Polls the cooldown registered under Index each frame and mirrors it on the button. Nothing is
 * drawn until FillSprite is set and both the player and that cooldown exist. While it runs, the
 * press tween is disabled; the first frame after it triggers the flash.
 */
#include "combat/controls/SkillCDUI.h"

#include "base/Checked.h"
#include "base/Format.h"
#include "combat/ActorSkill.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/PressTween.h"
#include "engine/toolkit/text/TextMesh.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/widgets/sp2dFilledSprite.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"

namespace kelm {
namespace {

constexpr float kFlashSeconds = 1;

}  // namespace

COMPONENT(SkillCDUI, Component);

void SkillCDUI::OnStarted() { mTweenItem = GetComponent<PressTween>(); }

void SkillCDUI::SetGray(bool isGray) {
  if (IconSprite) IconSprite->SetGrey(isGray);
}

void SkillCDUI::Update() {
  const Ref<Player> player = GameData::player();
  if (!FillSprite || !player) return;
  const auto cooldown = player->GetActorSkill()->SkillCDDict.GetOr(Index);
  if (!cooldown) return;

  const bool cooling = cooldown->IsInCD();
  FillSprite->SetActive(cooling);
  if (Tip) Tip->SetActive(cooling);
  if (mTweenItem) mTweenItem->SetEnabled(!cooling);
  if (cooling) {
    ShowRemaining(*cooldown);
  } else if (Flash) {
    // Flash still holds the last frame's state here, so the effect is created once per cooldown.
    UIEffectMgr::Inst().CreateEffect(UIEffectDefine::SKILL_OPEN, FindChild("effectPos"), kFlashSeconds);
  }
  Flash = cooling;
}

// With a CD of 8 and a gap of 5.5, 2.5 remain: the fill is 0.3125 and the text "3".
void SkillCDUI::ShowRemaining(const ActorSkillCD& cooldown) {
  const float remaining = cooldown.CD - cooldown.GetGap();
  FillSprite->SetFillAmount(remaining / cooldown.CD);
  if (Tip) Tip->SetText(ToText(CeilToInt(remaining)));
}

}  // namespace kelm
