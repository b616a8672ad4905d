/*
 * Decides what happens when the player talks to an NPC, and keeps the state the NPC window is
 * built from: the selected actor, the window type and the list of offers. SelectedNpc changes the
 * selection and passes on to OnAction, which lets the task rules choose the window type. With no
 * type chosen, NpcMultiFunction may claim the NPC for a window of its own; failing that,
 * ExecNPCmult collects tasks and links. The window type is set before the window is opened or fed.
 * Bubble lines are picked here as well, apart from the talk.
 */
#include "features/tasks/npc/NpcLogic.h"

#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/tables/Npc.h"
#include "core/Log.h"
#include "features/activities/ChoiceData.h"
#include "features/tasks/TaskAutoLogic.h"
#include "features/tasks/TaskDynamic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/npc/NPCMultData.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/tasks/windows/NPCdlgUI.h"
#include "features/tasks/windows/npc/UInpcQuestionMgr.h"
#include "hud/prompts/MainTipsMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIStack.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPCProperty.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kMsgHostileNpc = 100880;
constexpr Color kPlayerValueColor = Color::FromBytes(0x36, 0xff, 0x67);

Row<NpcNpcConfig> RowOf(const Ref<Actor>& actor) {
  const auto property = actor ? actor->GetProperty<NPCProperty>() : nullptr;
  return property ? property->config() : Row<NpcNpcConfig>();
}

bool WindowShown() { return UIMgr::Inst().GetWinShow(WinID::NPC); }

void Replace(std::string& text, std::string_view marker, const std::string& value) {
  // The search goes on behind the inserted value, so a value that contains the marker itself
  // cannot make the loop endless.
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
    text.replace(at, marker.size(), value);
}

}  // namespace

uint64_t NpcLogic::actorId() const { return _actor ? _actor->GetActorId() : 0; }

int NpcLogic::configId() const { return _actor && _actor->GetProperty() ? _actor->GetProperty()->configId : 0; }

Row<NpcNpcConfig> NpcLogic::npcConfig() const {
  const int id = configId();
  return id != 0 ? ConfigMgr::GetNpcNpcCfg(id) : Row<NpcNpcConfig>();
}

void NpcLogic::SelectedNpc(const Ref<Actor>& n, bool clearData) {
  if (n) {
    const Row<NpcNpcConfig> row = RowOf(n);
    // A refused NPC leaves the earlier selection and its offers as they were.
    if (row && !ActorMgr::_campOKPlayer(row->npcCamp)) {
      if (row->npcFightType == 0) AlertMgr::Inst().ShowMsg(kMsgHostileNpc);
      return;
    }
  }
  if (n.Get() != _actor.Get()) {
    _actor = n;
    if (!n) {
      m_datas.Clear();
      return;
    }
    PlayerAction::actionsend(enumPlayerAction::npctalk, configId());
    // A newly selected NPC must not show the offers of the one before, whatever the caller asked
    // for.
    clearData = true;
  }
  if (!n) {
    m_datas.Clear();
    return;
  }
  MainTipsMgr::Inst().TryClose(0);
  if (clearData) m_datas.Clear();
  OnAction(PlayerAction::state_task().nowTaskCheck(), configId());
}

void NpcLogic::ClearActor(uint64_t id) {
  // The id is compared so that another actor's removal does not drop the present selection.
  if (_actor && _actor->GetActorId() == id) _actor = nullptr;
}

void NpcLogic::SetDlgTypeMaster(enumNPCdlgType t, bool execOpenUI) {
  _enumDlgType = t;
  NPCdlgUI::useSetType = false;
  if (execOpenUI) SetUI(true, WinID::NPC);
}

void NpcLogic::SetUI(bool v, WinID winid, bool) {
  if (v) {
    UIMgr::Inst().Open(winid, nullptr, true);
  } else {
    UIMgr::Inst().Close(winid);
  }
}

void NpcLogic::OnAction(const Ptr<TaskItemData>& ut, int npcId) {
  Ptr<TaskComplex> unused;
  _enumDlgType = TaskStatic::execWithNpc(ut, npcId, true, unused, true, false);
  // The type task needs no further step here, so an open window is left alone too.
  if (_enumDlgType == enumNPCdlgType::task) return;
  if (WindowShown()) {
    if (_enumDlgType == enumNPCdlgType::none) {
      SetUI(false, WinID::NPC);
    } else if (NPCdlgUI::inst && NPCdlgUI::canOpen()) {
      NPCdlgUI::inst->ExecTaskNext(ut, true);
    }
    return;
  }
  if (_enumDlgType != enumNPCdlgType::none) {
    NPCMultData::add(m_datas, ut);
    SetUI(true, WinID::NPC);
    return;
  }
  // FilterData writes the type through the reference when it claims the NPC. An npcId of 0, as
  // with no selected NPC, ends the talk here.
  if (npcId > 0 && !NpcMultiFunction::FilterData(npcId, _enumDlgType, m_datas)) ExecNPCmult(npcId);
}

void NpcLogic::ExecNPCmult(int npcId) {
  for (const Ptr<TaskItemData>& task : TaskMgr::Inst().getNPCTask(npcId)) NPCMultData::add(m_datas, task);
  NpcMultiFunction::GetMultData(m_datas, npcId);
  if (!_send) {
    if (NpcMultiFunction::SendCMD(npcId)) {
      _send = true;
    } else {
      npcSend = 0;
    }
  }
  // A single task is run at once instead of being shown as a list of one. A single link still gets
  // the list window.
  if (m_datas.Count() == 1 && m_datas[0]->task()) {
    OnAction(m_datas[0]->task(), npcId);
    return;
  }
  if (!m_datas.IsEmpty()) {
    _enumDlgType = enumNPCdlgType::mult;
    SetUI(true, WinID::NPC);
    return;
  }
  if (!_actor) {
    Log::Error("No actor is selected");
    return;
  }
  if (!(WindowShown() && UIStack::Inst().ContainUIState(WinID::NPC))) _actor->UpdateBubbleData();
}

void NpcLogic::execTaskItem(const Ptr<TaskItemData>& t, bool clearnpc) {
  m_datas.Clear();
  if (!t) Log::Error("No task was given");
  // The selection is dropped before configId is read, so OnAction then gets 0 and cannot fall back
  // to the NPC's own functions.
  if (clearnpc) _actor = nullptr;
  OnAction(t, configId());
}

void NpcLogic::execTaskWin(const Ptr<TaskItemData>& t) {
  m_datas.Clear();
  if (t) {
    PlayerAction::SetAutoTask(t, false);
    NPCMultData::add(m_datas, t);
  }
  _enumDlgType = enumNPCdlgType::task;
  // A window that is already active takes the task directly; otherwise opening it does the work.
  if (!NPCdlgUI::inst || !NPCdlgUI::inst->GetNode()->IsActiveSelf()) {
    SetUI(true, WinID::NPC);
  } else {
    NPCdlgUI::inst->_execTaskWin(t);
  }
}

void NpcLogic::execQuestion(int answerConfigId) {
  // This is the shared question object, not a copy: the callbacks set below and the pointer given
  // to the window belong to that same object.
  ChoiceData& question = *TaskMgr::Inst().dynamic.choice;
  ChoiceData::getChoices(answerConfigId, answerConfigId, question);
  question.clickCallBack = &UInpcQuestionMgr::clickTaskAnswer;
  question.realCallBack = &TaskNet::SendTaskAnswer;
  UInpcQuestionMgr::SetShowData(Share(&question));
  execQuestion();
}

void NpcLogic::execQuestion() {
  // A window that the window manager does not hold open could not be closed again, so it is opened through it.
  if (!NPCdlgUI::inst || !UIMgr::Inst().GetWinShow(WinID::NPC)) {
    SetDlgTypeMaster(enumNPCdlgType::AnswerByTask, true);
    return;
  }
  if (!NPCdlgUI::inst->GetNode()->IsActiveSelf()) NPCdlgUI::inst->GetNode()->SetActive(true);
  NPCdlgUI::inst->_execQuestion();
}

std::string NpcLogic::bubbleNPC() {
  const Row<NpcNpcConfig> row = npcConfig();
  return row ? bubbleOne(row) : std::string();
}

std::string NpcLogic::bubbleOne(const Row<NpcNpcConfig>& npcConf) {
  int ix = 0;
  return bubbleOne(npcConf, ix);
}

std::string NpcLogic::bubbleOne(const Row<NpcNpcConfig>& npcConf, int& ix) {
  ix = 0;
  if (!npcConf) return {};
  const List<std::string>& lines = npcConf->chatDialog;
  const int count = lines.Count();
  // One rotation for every NPC: the lines are said in turn, empty ones skipped, in at most one pass.
  int found = -1;
  for (int tried = 1; found < 0; ++tried) {
    const int i = _b_i < count ? _b_i : 0;
    _b_i = i + 1;
    if (i < count && !lines[i].empty()) {
      found = i;
    } else if (tried >= count) {
      found = 0;
    }
  }
  ix = found;
  const int clip = ix < npcConf->chatAudio.Count() ? npcConf->chatAudio[ix] : 0;
  if (clip != 0) AudioMgr::Inst().PlayAudioUI(clip, _oldid);
  _oldid = clip;
  return ix < count ? lines[ix] : std::string();
}

std::string NpcLogic::GetText(const std::string& s) {
  const auto player = GameData::playerProperty();
  if (!player) return s;
  std::string text = s;
  Replace(text, "[name]", UIUtility::setTextColor(player->name, kPlayerValueColor));
  Replace(text, "[title]", UIUtility::setTextColor(player->titleName, kPlayerValueColor));
  return text;
}

void NpcLogic::TrySelectNPCRepeat() {}

void NpcLogic::ShowMsgBoard() { NPCdlgUI::ShowMsg(); }

}  // namespace kelm
