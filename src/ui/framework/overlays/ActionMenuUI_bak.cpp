/*
 * Offers one action at a time, either talking to a character or working on a task. The data object
 * stores the type, the id and the row, and passes itself to the script once the template is there.
 * A click either finishes at once or starts a phase that Update follows until the animation or the
 * time is up. Both ways end in callback, which carries out the action and hides the button.
 */
#include "ui/framework/overlays/ActionMenuUI_bak.h"

#include "config/tables/Button.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

namespace {

// Times of a button's row that are no durations.
constexpr int kAtOnce = 0;
// In a row, 0 finishes on the click and 1 waits for the player's animation. Other values are
// divided by 1000 and timed, so 3000 gives a totalTime of 3.
constexpr int kOneAnimation = 1;
constexpr float kAnimationDone = 0.9f;

}  // namespace

void ActionMenuUI_bak::SetData(const Row<ButtonButtonConfig>& cfg, uint64_t id, enumActionMenuType t) {
  config = cfg;
  if (cfg) {
    Offer(id, t);
  } else {
    type = enumActionMenuType::None;
    SetActive(false);
  }
}

// Leaves config as it was, possibly empty, so code for the NPC type must not read it.
void ActionMenuUI_bak::SetNPCtalk(uint64_t npcId) { Offer(npcId, enumActionMenuType::NPC); }

void ActionMenuUI_bak::SetTaskButton(uint64_t btnId, uint64_t taskid) {
  SetData(ConfigMgr::GetButtonButtonCfg(static_cast<int>(btnId)), taskid, enumActionMenuType::Task);
}

void ActionMenuUI_bak::Offer(uint64_t id, enumActionMenuType t) {
  type = t;
  uid = id;
  visible = true;
  // Comes last because it may hand the fields to the script at once. Before the template has
  // loaded they simply wait here.
  updateDataAndStatus();
}

void ActionMenuUI_bak::onUpdateData() { script()->SetData(*this); }

COMPONENT(ActionMenuScript, UIPrefabScript, FIELDS(icon, iconName, progress, desc), HANDLERS(onClick));

void ActionMenuScript::SetData(const ActionMenuUI_bak& menu) {
  // New data drops an action still under way, so its end cannot be credited to the new task.
  istart = Phase::Idle;
  if (menu.type == enumActionMenuType::None) return;
  const bool isTask = menu.type == enumActionMenuType::Task;
  progress->SetActive(false);
  icon->SetSprite(isTask ? menu.config->icon : "icon_npc_talk");
  iconName->SetText(isTask ? menu.config->name : "");
  desc->SetText(isTask ? menu.config->desc : "");
}

void ActionMenuScript::onClick() {
  const auto menu = data<ActionMenuUI_bak>();
  if (menu->type == enumActionMenuType::NPC) callback();
  if (menu->type != enumActionMenuType::Task) return;
  const Row<ButtonButtonConfig> action = menu->config;
  if (action->time == kAtOnce) {
    callback();
  } else if (action->time == kOneAnimation) {
    istart = Phase::Animating;
  } else {
    istart = Phase::Timed;
    passTime = 0;
    totalTime = action->time / 1000.0f;
    progress->SetValue(0);
    progress->SetActive(true);
  }
  // Update compares the player's state with this same behavior, and takes any other state as a
  // broken-off action.
  ActorMgr::Inst().GetPlayerMain()->EnforceChangeState(static_cast<enumActorState>(action->behavior), 0, true);
}

void ActionMenuScript::Update() {
  // mgr is set when the template has loaded; until then there is nothing to drive.
  if (!mgr) return;
  if (UIMgr::Inst().GetWinShow(WinID::NPC)) {
    mgr->SetActive(false);
    return;
  }
  if (istart == Phase::Idle) return;
  const auto player = ActorMgr::Inst().GetPlayerMain();
  // The player has left the action's state, so the action is dropped without callback and the
  // button stays for another try.
  if (player->GetCurrentState() != static_cast<enumActorState>(data<ActionMenuUI_bak>()->config->behavior)) {
    progress->SetActive(false);
    istart = Phase::Idle;
  } else if (istart == Phase::Timed) {
    AdvanceTimedAction();
  } else if (player->GetAnimatorNormalizeTime() >= kAnimationDone) {
    callback();
  }
}

void ActionMenuScript::AdvanceTimedAction() {
  passTime += Clock::DeltaTime();
  progress->SetValue(passTime / totalTime);
  if (passTime <= totalTime) return;
  // Sets the phase to Idle before the player's state changes, so that ToIdle is not taken for an
  // interruption.
  callback();
  ActorMgr::Inst().GetPlayerMain()->ToIdle();
}

void ActionMenuScript::callback() {
  const auto menu = data<ActionMenuUI_bak>();
  istart = Phase::Idle;
  if (menu->type == enumActionMenuType::NPC) {
    // The character or the task may be gone by now. Nothing is then done for it, but the button
    // still hides.
    if (const auto npc = As<NPC>(ActorMgr::Inst().FindActor(menu->uid, enumSceneSpriteType::NPC))) npc->Selected(true);
  } else if (const auto task = TaskMgr::Inst().GetTask(menu->uid, true)) {
    task->TryChange(menu->config->id);
    PlayerAction::SetAutoTask(task, false);
  }
  menu->SetActive(false);
}

}  // namespace kelm
