// How FightUI builds its buttons from the player's skills, and presents the ones that are newly unlocked.
#include "combat/ActorSkill.h"
#include "combat/controls/FightUI.h"
#include "combat/controls/SkillCDUI.h"
#include "combat/controls/SkillTimer.h"
#include "combat/skills/SkillData.h"
#include "combat/skills/SkillItemData.h"
#include "combat/skills/SkillMgr.h"
#include "combat/skills/UISkillMgr.h"
#include "config/tables/Skill.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Clock.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/text/TextMesh.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/widgets/sp2dFilledSprite.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"

namespace kelm {
namespace {

// The steps of a fly-in, in seconds.
constexpr float kBeforeShowing = 1;
constexpr float kBeforeFlying = 0.5f;
constexpr float kFlight = 0.5f;
// Counted from the start of the flight, which is not awaited: the icon lands after 0.5 s and rests
// for 0.3 s before the flash.
constexpr float kBeforeFlash = 0.8f;
constexpr float kFlash = 1;
// Slightly longer than kFlash, so the flash is over before the button is bound. The four waits add
// up to 1 + 0.5 + 0.8 + 1.1 = 3.4 s.
constexpr float kBeforeBinding = 1.1f;

SkillData& Skills() { return *GameData::Inst().m_playerSkillData; }

ActorSkill& Cooldowns() { return *GameData::player()->GetActorSkill(); }

// Gives null when the child is missing, so a button may do without an optional part such as "tip".
template <class T>
Ref<T> Part(const Ref<Node>& button, std::string_view name) {
  const Ref<Node> node = button->FindChild(name);
  return node ? node->GetComponent<T>() : nullptr;
}

// Without a config row or an icon name the sprite keeps the picture it had.
void ShowIconOf(int skillId, const Ref<Sprite>& sprite) {
  const auto row = SkillMgr::Inst().GetSkillCfg(skillId);
  if (row && !row->icon.empty()) sprite->SetSprite(row->icon);
}

void ShowLocked(const Ref<Node>& button) {
  button->RequireChild("lock")->SetActive(true);
  for (const char* part : {"icon", "mask", "tip"}) button->RequireChild(part)->SetActive(false);
}

}  // namespace

// The order of this array is the slot numbering, the same one that SkillData::NORMAL and
// SkillData::STONE belong to. A slot outside the range gives null.
Ref<Node> FightUI::GetTransform(int slot) const {
  const Ref<Node> buttons[] = {m_Attack, m_Skill1, m_Skill2, m_Skill3, m_Skill4, m_Skill5, BStoneSkill->GetNode()};
  return slot >= 0 && slot < kButtonCount ? buttons[slot] : nullptr;
}

int FightUI::SlotOf(const Ref<Button>& control) const {
  for (int slot = 0; slot < kButtonCount; ++slot) {
    if (GetTransform(slot) == control->GetNode()) return slot;
  }
  return -1;
}

// Hands itself to the skill data as the callback, so a change there rebuilds all buttons. The
// reset has to come first: it takes off the press handlers that Bind adds, and locks the slots
// that InitBtnInfos then finds empty.
void FightUI::InitPlayerAbility() {
  m_foundPlayer = true;
  Skills().CallBackAction = {this, &FightUI::InitPlayerAbility};
  ResetBtnInfos();
  InitBtnInfos();
}

void FightUI::ResetBtnInfos() {
  // A button that is held now may never report its release.
  CancelCall({this, &FightUI::AutoClick});
  StopAiming();
  allow = false;
  ClearStoredSkill();

  for (int slot = 0; slot < kButtonCount; ++slot) {
    const Ref<Node> button = GetTransform(slot);
    mSArray[slot] = nullptr;
    if (const auto timer = button->GetComponent<SkillTimer>()) timer->SetEnabled(false);
    button->GetOrAddComponent<SkillCDUI>()->SetEnabled(false);
    const auto control = button->GetComponent<Button>();
    control->down -= {this, &FightUI::OnSkillDown};
    control->released -= {this, &FightUI::OnSkillRelease};
    // These two buttons are hidden while they have no skill; the others stay visible with a lock.
    if (slot == SkillData::NORMAL || slot == SkillData::STONE) {
      button->SetActive(false);
    } else {
      ShowLocked(button);
    }
  }
}

void FightUI::InitBtnInfos() {
  for (int slot = 0; slot < kButtonCount; ++slot) {
    const auto cell = Skills().GetSkillCellDataByIndex(slot);
    // An empty slot stays as ResetBtnInfos left it.
    if (!cell) continue;
    GetTransform(slot)->SetActive(true);
    if (slot == SkillData::NORMAL) {
      InitNormalAttack(slot, *cell);
    } else if (slot == SkillData::STONE) {
      InitStoneSkill(slot, *cell);
    } else {
      InitSkill(slot, *cell);
    }
  }
}

void FightUI::InitNormalAttack(int slot, const SkillCellData& cell) {
  Bind(slot, cell, Part<Sprite>(m_Attack, "icon"), 0);
}

// The icon here is the sprite on BStoneSkill itself, not a child named "icon".
void FightUI::InitStoneSkill(int slot, const SkillCellData& cell) {
  Bind(slot, cell, BStoneSkill->GetComponent<Sprite>(), SkillMgr::Inst().GetSkillCD(cell.skillId));
}

void FightUI::InitSkill(int slot, SkillCellData& cell) {
  const Ref<Node> button = GetTransform(slot);
  if (SkillItemData(cell.skillId, cell.skillLevel).isUnLock()) {
    const float cooldown = SkillMgr::Inst().GetSkillCD(cell.skillId);
    Bind(slot, cell, Part<Sprite>(button, "icon"), cooldown);
    button->RequireChild("lock")->SetActive(false);
    // What was left at the login holds once; a later rebuild must not start it again.
    const int remaining = std::exchange(cell.skillCd, 0);
    // Backdates the start of the cooldown. With a cooldown of 10 and 4 remaining, LastTime lies 6
    // s in the past. Bind must have run before, as it registers the slot's cooldown that is
    // changed here.
    if (remaining > 0) Cooldowns().SkillCDDict[slot]->LastTime = Clock::RealTime() - (cooldown - remaining);
  }
  // Done for locked skills too, so that the flying icon is ready when the skill opens.
  PrepareFlyIn(button, cell.skillId);
}

// Connects one slot: the widget learns its parts and its index, the cooldown is registered under
// that same index, and the button starts to report presses. SkillCDUI finds its cooldown by Index,
// so the two must agree.
void FightUI::Bind(int slot, const SkillCellData& cell, const Ref<Sprite>& icon, float cooldown) {
  const Ref<Node> button = GetTransform(slot);
  const auto widget = button->GetOrAddComponent<SkillCDUI>();
  widget->SetEnabled(true);
  widget->Index = slot;
  widget->IconSprite = icon;
  widget->FillSprite = Part<sp2dFilledSprite>(button, "mask");
  widget->Tip = Part<TextMesh>(button, "tip");
  mSArray[slot] = widget;

  ShowIconOf(cell.skillId, icon);
  icon->SetActive(true);
  Cooldowns().RegisterSkillCD(slot, cooldown);
  const auto control = button->GetComponent<Button>();
  control->down += {this, &FightUI::OnSkillDown};
  control->released += {this, &FightUI::OnSkillRelease};
}

void FightUI::PrepareFlyIn(const Ref<Node>& button, int skillId) {
  // The first call for a skill id wins. The early return also keeps a rebuild from hiding an icon
  // that is in flight, since InitBtnInfos comes through here for each skill slot.
  if (moveDic.Contains(skillId)) return;
  const auto flying = Part<Sprite>(button, "moveIcon");
  ShowIconOf(skillId, flying);
  flying->SetActive(false);
  moveDic.Add(skillId, {flying->GetNode(), button->RequireChild("icon"), button->RequireChild("effectPos")});
}

void FightUI::UISkillEvent(const Any& argument) {
  if (UISkillMgr::EventOf(UISkillMgr::SkillReturnType::SkillOpen, argument)) UISkillOpen();
}

// Takes the list and empties it even when no player has been found yet. Those skills get no
// fly-in; the first InitPlayerAbility binds them with the rest.
void FightUI::UISkillOpen() {
  const List<int> opened = std::exchange(Skills().NewOpenSkills, {});
  if (!m_foundPlayer) return;
  bool bindNow = false;
  for (const int skillId : opened.Reversed()) {
    const auto cell = Skills().GetSkillCellDataBySkillId(skillId);
    if (!cell) continue;
    // A skill that the server had not listed before has no flying icon yet.
    const bool flies = cell->index > SkillData::NORMAL && cell->index < SkillData::STONE;
    if (flies) {
      PrepareFlyIn(GetTransform(cell->index), skillId);
      ++iconAnimaCount;
      // FlyIn takes its icon by value, so the routine keeps its own copy across its waits.
      StartRoutine(FlyIn(moveDic[skillId]));
    } else {
      bindNow = true;
    }
  }
  // With a flight under way the rebuild is left to FlyIn, which calls InitBtnInfos when it ends
  // and so binds these slots as well.
  if (bindNow && iconAnimaCount == 0) InitBtnInfos();
}

Routine FightUI::FlyIn(MoveIconTarget icon) {
  co_await WaitSeconds(kBeforeShowing);
  icon.target->SetActive(true);
  co_await WaitSeconds(kBeforeFlying);

  icon.target->SetActive(true);
  const Vec3 home = icon.to->Position();
  // The icon keeps its own z, so its depth does not change as it moves over the button.
  Tween::MoveTo(icon.target, {home.x, home.y, icon.target->Position().z}, {.time = kFlight});
  co_await WaitSeconds(kBeforeFlash);
  UIEffectMgr::Inst().CreateEffect(UIEffectDefine::SKILL_OPEN, icon.effectPos, kFlash);
  co_await WaitSeconds(kBeforeBinding);

  icon.target->SetActive(false);
  InitBtnInfos();
  --iconAnimaCount;
}

// Cuts the flights short and gives their result at once. A stopped routine no longer reaches its
// own InitBtnInfos or its decrement, so one rebuild here stands for all of them and the count is
// set to zero. The count is cleared even when there is no player to rebuild for.
void FightUI::FinishFlyIns() {
  StopAllRoutines();
  if (std::exchange(iconAnimaCount, 0) == 0 || !GameData::player()) return;
  InitBtnInfos();
  for (const auto& [skillId, icon] : moveDic) icon.target->SetActive(false);
}

}  // namespace kelm
