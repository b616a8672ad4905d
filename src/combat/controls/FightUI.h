// The skill buttons of the main screen. A press starts aiming and a release casts; a release that cannot act at once
// is remembered, and replayed when the player is ready. Building the buttons is in FightUIButtons.cpp.
#pragma once

#include <optional>
#include <string>

#include "base/Dict.h"
#include "engine/scene/Component.h"

namespace kelm {

class Actor;
class Button;
class RollCD;
class SkillCDUI;
class SkillRocker;
class Sprite;
class sp2dUILabel;
struct SkillCellData;

class FightUI : public Component {
 public:
  static constexpr int kButtonCount = 7;
  // The slot that the main player cast last.
  static inline int LastRelSkiIdx = 0;

  // Destroys the panel, whatever `flag` says.
  void SetEnabled(bool flag);
  // The button of a slot, or nothing.
  Ref<Node> GetTransform(int slot) const;

  // Presses a button and lets it go.
  void RelAtk(int slot);
  bool HaveStoredSkill();
  void ClearStoredSkill();
  void RelStoredSkill();
  // Flashes the button of a skill that was cast.
  void SkiRelEff(int slot);

  void JumpEvent();
  void ShowJump();
  void HideJump();
  void TriggerSwitchTargetEvent();
  // The candidate after the selected one, or else the nearest.
  Ref<Actor> SearchOneActor(float scope, bool inViewPort) const;
  void CancelSkill();

  void ShowSkillTip(const std::string& text, float duration);
  void ShowStateTip(const std::string& text, float duration);
  void HideSkillTip();
  void HideStateTip();

 private:
  // The icon that flies to a button when its skill is unlocked.
  struct MoveIconTarget {
    Ref<Node> target;
    Ref<Node> to;
    Ref<Node> effectPos;
  };

  void OnCreated() override;
  void OnStarted() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override;
  void Update() override;
  void GreyUnaffordable();
  void FollowShortKeys();

  void OnSkillDown(const Ref<Button>& control);
  void OnSkillRelease(const Ref<Button>& control);
  void AutoClick();
  // `relStored` is set while a remembered press is replayed.
  void DownFun(int slot, bool relStored);
  void ReleaseFun(int slot, bool relStored);
  void StopAiming();
  void CancelCast();
  void Cast(int slot, int skillId);
  void HandlerTriggerSkill();
  int SlotOf(const Ref<Button>& control) const;
  bool MayAct(int slot) const;
  bool IsUncontrolled(int slot) const;

  void InitPlayerAbility();
  void ResetBtnInfos();
  void InitBtnInfos();
  void InitNormalAttack(int slot, const SkillCellData& cell);
  void InitStoneSkill(int slot, const SkillCellData& cell);
  void InitSkill(int slot, SkillCellData& cell);
  void Bind(int slot, const SkillCellData& cell, const Ref<Sprite>& icon, float cooldown);

  void PrepareFlyIn(const Ref<Node>& button, int skillId);
  void UISkillEvent(const Any& argument);
  void UISkillOpen();
  Routine FlyIn(MoveIconTarget icon);
  void FinishFlyIns();

  Ref<Node> m_Attack;
  Ref<Node> m_Skill1;
  Ref<Node> m_Skill2;
  Ref<Node> m_Skill3;
  Ref<Node> m_Skill4;
  Ref<Node> m_Skill5;
  Ref<Node> CancelBtn;
  Ref<SkillRocker> Rocker;
  Ref<Button> BStoneSkill;
  Ref<sp2dUILabel> SkillTip;
  Ref<sp2dUILabel> StateTip;
  Ref<Node> BJump;

  Ref<RollCD> _rollCD;
  Dict<int, MoveIconTarget> moveDic;                                          // By skill id.
  List<Ref<SkillCDUI>> mSArray = List<Ref<SkillCDUI>>::Filled(kButtonCount);  // Of the slots that are bound.
  int iconAnimaCount = 0;
  std::optional<int> StoreItem;  // The slot of the remembered press.
  bool allow = false;            // The last press passed every check.
  bool m_foundPlayer = false;
};

}  // namespace kelm
