/*
 * Turns button presses, short keys and calls from other systems into casts by the main player. A
 * press runs DownFun, which checks the slot, opens the rocker and sets allow; a release runs
 * ReleaseFun, which remembers the slot in StoreItem and, if allow is set, passes it to Cast.
 * RelStoredSkill later replays the remembered slot through the same two steps. Other code reaches
 * the panel through FightHelper's hooks, some held from creation to destruction, the others only
 * while the panel is shown.
 */
#include "combat/controls/FightUI.h"

#include "combat/ActorSkill.h"
#include "combat/GameHelper.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/autofight/FightHelper.h"
#include "combat/buffs/BuffMgr.h"
#include "combat/controls/CancelCheck.h"
#include "combat/controls/RollCD.h"
#include "combat/controls/SkillCDUI.h"
#include "combat/controls/SkillRocker.h"
#include "combat/controls/SkillScopeProjector.h"
#include "combat/skills/SkillData.h"
#include "combat/skills/SkillMgr.h"
#include "combat/targets/TargetSearch.h"
#include "config/tables/Skill.h"
#include "core/Log.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/settings/ShortKey.h"
#include "features/settings/ShortKeyUI.h"
#include "hud/prompts/MainTipsMgr.h"
#include "protocol/Attributes.h"
#include "resources/ResMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"

namespace kelm {
namespace {

constexpr int kMsgNoMana = 100556;
constexpr int kMsgCoolingDown = 100557;
constexpr int kMsgNoStoneSkill = 100768;

constexpr char kProjectorPath[] = "UI/Prefab/SkillScopeProjector";
constexpr int kCostsMana = 1;
// A skill whose row has this processTypes can be cast in spite of the control effects below.
constexpr int kProcessBreaksFree = 23;
constexpr int kTargetCandidates = 5;
constexpr float kAttackRepeat = 0.2f;
constexpr float kFlashSeconds = 1;

// Not the same list as the one by which BuffMgr stops movement: silent is here because it blocks
// casting, and Winding is absent.
constexpr int kControlEffects[] = {BuffMgr::dizzy, BuffMgr::frozen, BuffMgr::paralysis, BuffMgr::silent,
                                   BuffMgr::chaos};

// The numbers of keys and slots differ: atkskill_1 is slot 2, and atkskill_5 is slot 1. If several
// keys come up in one frame, the earliest row wins.
constexpr std::pair<enumShortKey, int> kSlotKeys[] = {
    {enumShortKey::atk_0, SkillData::NORMAL},
    {enumShortKey::atkskill_1, 2},
    {enumShortKey::atkskill_2, 3},
    {enumShortKey::atkskill_3, 4},
    {enumShortKey::atkskill_4, 5},
    {enumShortKey::atkskill_5, 1},
    {enumShortKey::atkskill_stone, SkillData::STONE},
};

// An empty slot and a cell without a skill both give null, so callers need a single test.
Ptr<SkillCellData> SkillIn(int slot) {
  const auto cell = GameData::Inst().m_playerSkillData->GetSkillCellDataByIndex(slot);
  return cell && cell->skillId > 0 ? cell : nullptr;
}

bool CanAfford(const SkillCellData& cell) {
  SkillMgr& skills = SkillMgr::Inst();
  const auto row = skills.GetSkillCfg(cell.skillId);
  // A skill without a row, or one that costs something other than mana, counts as affordable.
  // Having exactly the cost is enough, as 30 mana for a cost of 30.
  if (!row || row->cost != kCostsMana) return true;
  const int64_t mana = GameData::playerProperty()->GetAttr(PlayerAttr::P_MP);
  return mana >= skills.GetSkillCost(cell.skillId, cell.skillLevel);
}

bool IsCooling(int slot) { return GameData::player()->GetActorSkill()->IsSkillInCD(slot); }

// The message that says why the slot cannot be cast now, or 0.
int ObjectionTo(int slot) {
  // Cooling down is reported ahead of a lack of mana. An empty slot raises no objection here, so
  // callers test the cell themselves.
  if (IsCooling(slot)) return kMsgCoolingDown;
  const auto cell = SkillIn(slot);
  return cell && !CanAfford(*cell) ? kMsgNoMana : 0;
}

void StopApproaching(const Ref<Player>& player) {
  GameHelper::StopSeekAI(player);
  player->AllowApproach = false;
}

void ShowFor(sp2dUILabel& label, const std::string& text, float seconds, const GameTimerCallBack& hide) {
  label.SetText(text);
  label.SetActive(true);
  // The earlier hide must be dropped first. If a tip of 2 seconds is shown at 0 and another at 1,
  // the text then goes at 3 and not at 2.
  GameTimer::Inst().DelCallBack(hide);
  GameTimer::Inst().AddCallBack(hide, seconds);
}

// Another panel may have taken the hook over meanwhile.
template <class Hook>
void Unhook(Hook& hook, const std::type_identity_t<Hook>& own) {
  if (hook == own) hook = nullptr;
}

}  // namespace

COMPONENT(FightUI, Component,
          FIELDS(m_Attack, m_Skill1, m_Skill2, m_Skill3, m_Skill4, m_Skill5, CancelBtn, Rocker, BStoneSkill, BJump),
          OPTIONAL(SkillTip, StateTip), HANDLERS(JumpEvent, TriggerSwitchTargetEvent, CancelSkill));

void FightUI::OnCreated() {
  HideSkillTip();
  HideStateTip();
  FightHelper& hooks = FightHelper::Inst();
  // These hooks are kept until OnDestroyed, so they also work while the panel is hidden. Those set
  // in OnShown are given back in OnHidden.
  hooks.ShowSkillTip = {this, &FightUI::ShowSkillTip};
  hooks.ShowStateTip = {this, &FightUI::ShowStateTip};
  hooks.ShowBJump = {this, &FightUI::ShowJump};
  hooks.HideBJump = {this, &FightUI::HideJump};
  hooks.RelAtk = {this, &FightUI::RelAtk};
}

void FightUI::OnStarted() {
  ResetBtnInfos();
  // DownFun and OnSkillRelease use this component without testing for it, so it has to be there
  // before the first press.
  CancelBtn->GetOrAddComponent<CancelCheck>();
  StopAiming();
  _rollCD = BJump->GetOrAddComponent<RollCD>();
  // It registers itself when it starts.
  if (!SkillScopeProjector::Instance) ResMgr::Inst().Load(ABType::Prefab, kProjectorPath, [](auto&&...) {});
}

void FightUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_Skill_Event, {this, &FightUI::UISkillEvent});
  UISkillOpen();
  FightHelper& hooks = FightHelper::Inst();
  hooks.RelStoredSkill = {this, &FightUI::RelStoredSkill};
  hooks.ClearStoredSkill = {this, &FightUI::ClearStoredSkill};
  hooks.HaveStoredSkill = {this, &FightUI::HaveStoredSkill};
  hooks.SkiRelEff = {this, &FightUI::SkiRelEff};
}

void FightUI::OnHidden() {
  FightHelper& hooks = FightHelper::Inst();
  Unhook(hooks.RelStoredSkill, {this, &FightUI::RelStoredSkill});
  Unhook(hooks.ClearStoredSkill, {this, &FightUI::ClearStoredSkill});
  Unhook(hooks.HaveStoredSkill, {this, &FightUI::HaveStoredSkill});
  Unhook(hooks.SkiRelEff, {this, &FightUI::SkiRelEff});
  // A held attack would go on repeating after the panel is hidden, so it is ended here together
  // with the aiming and the remembered press.
  CancelCall({this, &FightUI::AutoClick});
  StopAiming();
  ClearStoredSkill();
  FinishFlyIns();
}

void FightUI::OnDestroyed() {
  Unhook(GameData::Inst().m_playerSkillData->CallBackAction, {this, &FightUI::InitPlayerAbility});
  FightHelper& hooks = FightHelper::Inst();
  Unhook(hooks.ShowSkillTip, {this, &FightUI::ShowSkillTip});
  Unhook(hooks.ShowStateTip, {this, &FightUI::ShowStateTip});
  Unhook(hooks.ShowBJump, {this, &FightUI::ShowJump});
  Unhook(hooks.HideBJump, {this, &FightUI::HideJump});
  Unhook(hooks.RelAtk, {this, &FightUI::RelAtk});
  // A pending hide would otherwise still call into this panel after it is gone.
  GameTimer::Inst().DelCallBack({this, &FightUI::HideSkillTip});
  GameTimer::Inst().DelCallBack({this, &FightUI::HideStateTip});
}

void FightUI::SetEnabled(bool) { GetNode()->Destroy(); }

void FightUI::Update() {
  if (!GameData::player()) return;
  // The panel can exist before the player does, so this is tried each frame until m_foundPlayer is
  // set.
  if (!m_foundPlayer) InitPlayerAbility();
  GreyUnaffordable();
  if (ShortKeyUI::canFightKey()) FollowShortKeys();
}

void FightUI::GreyUnaffordable() {
  for (const Ref<SkillCDUI>& widget : mSArray) {
    if (!widget) continue;
    // Mana changes all the time, so the grey state is worked out anew each frame. Slots that are
    // not bound have no widget and are skipped.
    if (const auto cell = SkillIn(widget->Index)) widget->SetGray(!CanAfford(*cell));
  }
}

void FightUI::FollowShortKeys() {
  for (const auto& [key, slot] : kSlotKeys) {
    if (!ShortKey::isKeyUp(key)) continue;
    // Only the stone slot explains that it is empty. For other empty slots DownFun returns without
    // a message.
    if (slot == SkillData::STONE && !SkillIn(slot)) return AlertMgr::Inst().ShowMsg(kMsgNoStoneSkill);
    return RelAtk(slot);
  }
  if (ShortKey::isKeyUp(enumShortKey::fz_roll)) {
    JumpEvent();
  } else if (ShortKey::isKeyUp(enumShortKey::fz_target)) {
    TriggerSwitchTargetEvent();
  }
}

// Pressing and releasing.

void FightUI::OnSkillDown(const Ref<Button>& control) {
  AutoFightSetMgr::Inst().Interrupt();
  const int slot = SlotOf(control);
  if (slot != SkillData::NORMAL) return DownFun(slot, false);
  // The attack comes at once through the direct call below, and then every 0.2 seconds while the
  // button is held.
  CallRepeating(kAttackRepeat, kAttackRepeat, {this, &FightUI::AutoClick});
  AutoClick();
}

void FightUI::OnSkillRelease(const Ref<Button>& control) {
  const int slot = SlotOf(control);
  // The normal attack has already been cast by AutoClick, so its release only ends the repeating.
  if (slot == SkillData::NORMAL) return CancelCall({this, &FightUI::AutoClick});

  // A button that is hidden under the finger is released as well, and that is no order to cast.
  if (!control->GetNode()->IsActiveInHierarchy()) return StopAiming();
  // This has to come before ReleaseFun, which would remember the slot and could cast it.
  if (CancelBtn->GetComponent<CancelCheck>()->Covers(control->Touch().position)) return CancelCast();
  ReleaseFun(slot, false);
}

void FightUI::AutoClick() { RelAtk(SkillData::NORMAL); }

void FightUI::RelAtk(int slot) {
  // Short keys, hooks and the attack timer come in here, possibly before the buttons are set up.
  if (!GetTransform(slot) || !m_foundPlayer) return;
  DownFun(slot, false);
  ReleaseFun(slot, false);
}

void FightUI::DownFun(int slot, bool relStored) {
  // Cleared before the checks, so that a press that fails one of them cannot be cast by its
  // release.
  allow = false;
  const Ref<Player> player = GameData::player();
  StopApproaching(player);
  const auto cell = SkillIn(slot);
  if (!cell || !MayAct(slot)) return;
  if (const int objection = ObjectionTo(slot)) {
    // A replay stays silent, since the player did not press anything just now.
    if (!relStored) AlertMgr::Inst().ShowMsg(objection);
    return;
  }

  const Ref<Node> button = GetTransform(slot);
  const int finger = button->GetComponent<Button>()->Touch().fingerId;
  // Aiming starts from where the player faces, so no direction is left over from an earlier cast.
  player->CurrentSelectedDirection = player->GetForwad();
  CancelBtn->GetComponent<CancelCheck>()->fingerId = finger;
  CancelBtn->SetActive(!SkillRocker::Intelligence);
  // Closes a rocker that an earlier press may have left open, before it is set up for this finger
  // and skill.
  Rocker->UnInit();
  Rocker->Init(player, button->Position(), finger, cell->skillId);
  allow = true;
}

void FightUI::ReleaseFun(int slot, bool relStored) {
  StopAiming();
  const auto cell = SkillIn(slot);
  if (!cell) return;
  const int objection = ObjectionTo(slot);
  // This happens before allow is looked at, so a press that came too early is kept: slot 3
  // released during a roll fails MayAct but is remembered. A skill that is cooling or too costly
  // is not kept, nor is the normal attack, and a replay does not store itself again.
  if (slot != SkillData::NORMAL && !objection && !relStored) StoreItem = slot;

  // The player may have died or been stunned while aiming, so the state is checked again and not
  // only at the press. The objection is asked anew for the same reason.
  if (!allow || !MayAct(slot)) return;
  if (objection) return AlertMgr::Inst().ShowMsg(objection);
  Cast(slot, cell->skillId);
}

void FightUI::StopAiming() {
  if (Rocker) Rocker->UnInit();
  if (CancelBtn) CancelBtn->SetActive(false);
}

void FightUI::CancelCast() {
  StopAiming();
  ClearStoredSkill();
  StopApproaching(GameData::player());
}

void FightUI::Cast(int slot, int skillId) {
  const Ref<Player> player = GameData::player();
  ActorSkill& casting = *player->GetActorSkill();
  // The slot and skill are set before either branch, because neither TriggerSkill nor CheckTarget
  // is given them.
  casting.CurrentSkillIndex = slot;
  casting.CurrentSkill = SkillMgr::Inst().CreateSkillPtr(skillId);
  // With the move rocker in use, or with automatic search off, the skill is triggered on the spot.
  // Otherwise the player is allowed to approach, and CheckTarget takes over.
  if (player->moveForwardState() != enumMoveRockerState::Init || !player->NeedAutoSearch) {
    HandlerTriggerSkill();
  } else {
    player->AllowApproach = true;
    GameHelper::CheckTarget(player);
  }
  MainTipsMgr::Inst().Break();
}

void FightUI::HandlerTriggerSkill() {
  GameHelper::TriggerSkill(GameData::player());
  Rocker->UnInit();
}

bool FightUI::MayAct(int slot) const {
  const Ref<Player> player = GameData::player();
  // These states block every slot; the exception for skills that break free applies only to the
  // control effects below.
  if (player->IsDead() || player->InRoll() || player->InOnlySkill() || player->IsNoMove(true)) return false;
  // This keeps the repeating attack from restarting a swing that is still running, while other
  // slots may be used during one.
  if (slot == SkillData::NORMAL && player->InAttack()) return false;
  const auto holds = [&](int effect) { return GameHelper::InBuff(player, effect); };
  return std::ranges::none_of(kControlEffects, holds) || IsUncontrolled(slot);
}

bool FightUI::IsUncontrolled(int slot) const {
  const auto cell = SkillIn(slot);
  const auto row = cell ? SkillMgr::Inst().GetSkillCfg(cell->skillId) : nullptr;
  return row && row->processTypes == kProcessBreaksFree;
}

bool FightUI::HaveStoredSkill() { return StoreItem.has_value(); }

void FightUI::ClearStoredSkill() { StoreItem.reset(); }

void FightUI::RelStoredSkill() {
  if (!StoreItem) return;
  // Taken out before it is used, so a remembered press is tried once at most, even if the replay
  // is refused.
  const int slot = *std::exchange(StoreItem, std::nullopt);
  // ReleaseFun also remembers a press that it casts at once. Without the first test, that skill
  // would be replayed right after its own cast.
  if (slot == LastRelSkiIdx || IsCooling(slot)) return;

  // The replay has no finger that could move to the cancel zone, and with this set DownFun does
  // not show it. The flag is shared, so its old value is put back afterwards.
  const bool before = std::exchange(SkillRocker::Intelligence, true);
  Guarded("a remembered skill", [&] {
    DownFun(slot, true);
    ReleaseFun(slot, true);
  });
  SkillRocker::Intelligence = before;
}

void FightUI::SkiRelEff(int slot) {
  const Ref<Node> button = GetTransform(slot);
  if (!button) return;
  UIEffectMgr::Inst().CreateEffect(UIEffectDefine::SkillSuccess, button->FindChild("effectPos"), kFlashSeconds);
}

void FightUI::CancelSkill() { Log::Info("CancelSkill"); }

// The roll and the target.

void FightUI::JumpEvent() {
  AutoFightSetMgr::Inst().Interrupt();
  const Ref<Player> player = GameData::player();
  if (_rollCD->InCD() || player->IsNoMove(true)) return;
  MainTipsMgr::Inst().Break();
  // A roll that is refused starts no cooldown.
  if (player->TryRoll()) _rollCD->SetCD(player->rollCD);
}

void FightUI::ShowJump() { BJump->SetActive(true); }

void FightUI::HideJump() { BJump->SetActive(false); }

void FightUI::TriggerSwitchTargetEvent() {
  const Ref<Player> player = GameData::player();
  player->SearchScope = AutoFightSetMgr::Inst().fightArea();
  if (const Ref<Actor> next = SearchOneActor(player->SearchScope, true)) next->SelectedEvent();
}

Ref<Actor> FightUI::SearchOneActor(float scope, bool inViewPort) const {
  const Ref<Player> player = GameData::player();
  const List<Ref<Actor>> candidates =
      ActorMgr::Inst().mTargetSearch->Search(ActorMgr::Pk, player->GetPosition(), scope, kTargetCandidates, inViewPort);
  const int selected = candidates.FindIndex(
      [&](const Ref<Actor>& candidate) { return candidate->GetActorId() == player->CurrentSelectedActorId; });
  // Steps through the candidates in a circle: of three, index 0 leads to 1, while index 2 asks for
  // 3, which does not exist, and falls back to the first. With no candidates the result is empty,
  // which the caller tests.
  return candidates.GetOr(selected + 1, candidates.GetOr(0));
}

// The tips.

void FightUI::ShowSkillTip(const std::string& text, float duration) {
  // The label is optional; without it the call does nothing and starts no timer.
  if (SkillTip) ShowFor(*SkillTip, text, duration, {this, &FightUI::HideSkillTip});
}

void FightUI::ShowStateTip(const std::string& text, float duration) {
  if (StateTip) ShowFor(*StateTip, text, duration, {this, &FightUI::HideStateTip});
}

void FightUI::HideSkillTip() {
  if (SkillTip) SkillTip->SetActive(false);
}

void FightUI::HideStateTip() {
  if (StateTip) StateTip->SetActive(false);
}

}  // namespace kelm
