/*
 * Runs the window of a talk with an NPC: it loads the panels for the kinds of talk, shows the one
 * NpcLogic asks for, and steps through a task's lines. Open and loadResult both go through
 * tryOpen, which waits for the panel and then lets onOpen build the content. InitShowData blanks
 * the window before new content goes in, and onshow makes it visible. Lines run from initMsg
 * through OnDlgNext, and when they end EndAction takes, changes or submits the task according to
 * s_type.
 */
#include "features/tasks/windows/NPCdlgUI.h"

#include "base/Format.h"
#include "config/quests/NpcDlgMsg.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "config/quests/TaskMsg.h"
#include "config/tables/Npc.h"
#include "core/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scene.h"
#include "features/activities/events/WorldBossNpcDlgUI.h"
#include "features/camp/windows/CampChallengeDlgUI.h"
#include "features/camp/windows/CampChangeDlgUI.h"
#include "features/guides/NewGuideManager.h"
#include "features/guild/GuildActivity.h"
#include "features/guild/escort/windows/EscortDlgUI.h"
#include "features/guild/windows/UIGuildBattleDialog.h"
#include "features/social/marry/MarryDlgUI.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/conditions/C_504_subitemnpcgive.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/kinds/TaskType.h"
#include "features/tasks/npc/NPCMultData.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/windows/UIunionTaskMgr.h"
#include "features/tasks/windows/npc/NpcDlgDataItem.h"
#include "features/tasks/windows/npc/NpcMultDlg.h"
#include "features/tasks/windows/npc/UInpcQuestionMgr.h"
#include "features/tasks/windows/npc/UInpcTaskMgr.h"
#include "features/trade/windows/NpcTradeRoadDlgUI.h"
#include "resources/ResMgr.h"
#include "ui/framework/UIStack.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/actors/enumSceneSpriteType.h"
#include "world/presentation/screen/ae_vdepthfield.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

// The kinds of talk whose content is the NPC's own line or panel, which need the NPC.
bool ShowsItsNpc(enumNPCdlgType type) {
  switch (type) {
    case enumNPCdlgType::mult:
    case enumNPCdlgType::GuildActivityGoblin:
    case enumNPCdlgType::UnionTask:
    case enumNPCdlgType::escort:
    case enumNPCdlgType::tradeRoad:
    case enumNPCdlgType::WorldBoss:
    case enumNPCdlgType::CampChallenge:
    case enumNPCdlgType::CampChange:
    case enumNPCdlgType::Marry:
      return true;
    default:
      return false;
  }
}

// While the guide's click blocker exists, taps on the window do nothing.
constexpr std::string_view kGuideBlocker = "quillonbraskBoxBlock";
// The NPCs whose first chat text is their line in the list, when no guild activity speaks for them.
constexpr int kGuildChatNpcs[] = {240189909, 240189910};
constexpr int kActTypeGoblin = 6;
constexpr int kActTypeSpirit = 7;
// The states of a spirit of the guild's activity that say one of its chat texts instead of asking.
constexpr int kSpiritIdle = 999;

// Empty when the NPC is gone or has fewer chat texts than asked for.
std::string ChatText(const Row<NpcNpcConfig>& npc, int position) {
  return npc && position < npc->chatDialog.Count() ? npc->chatDialog[position] : std::string();
}

template <class T>
void Hide(const Ref<T>& panel) {
  if (panel) panel->GetNode()->SetActive(false);
}

template <class T>
void Show(const Ref<T>& panel) {
  if (panel) panel->GetNode()->SetActive(true);
}

}  // namespace

COMPONENT(NPCdlgUI, IWin, FIELDS(m_dlg_npc, m_dlg_player, m_skipButton, loadRoot, m_mult),
          HANDLERS(CloseBtn, BgTouch, BgBarTouch, Finish));

// Gives the place in loader_list of the panel the kind needs, and -2 for no talk. Kinds without a
// panel of their own, such as mult or MsgBoard, wait for the task panel at 0. Place 6, the guild
// battle's, is not tied to a kind.
int NPCdlgUI::type_path(enumNPCdlgType type) {
  switch (type) {
    case enumNPCdlgType::none:
      return -2;
    case enumNPCdlgType::AnswerByTask:
    case enumNPCdlgType::GuildActivitySpirit:
      return 1;
    case enumNPCdlgType::UnionTask:
      return 2;
    case enumNPCdlgType::escort:
      return 3;
    case enumNPCdlgType::tradeRoad:
      return 4;
    case enumNPCdlgType::WorldBoss:
      return 5;
    case enumNPCdlgType::CampChallenge:
      return 7;
    case enumNPCdlgType::CampChange:
      return 8;
    case enumNPCdlgType::Marry:
      return 9;
    default:
      return 0;
  }
}

// The line cursor.

void NPCdlgUI::NPCdlgData::init(const List<Ptr<TaskMsg>>* data) {
  msg = data ? std::optional(*data) : std::nullopt;
  m_index = 0;
  // With no lines the cursor is at its end from the start, which sends initMsg straight to the end
  // action.
  isEnd = !data || data->IsEmpty();
}

void NPCdlgUI::NPCdlgData::clear() {
  msg.reset();
  m_index = -1;
}

bool NPCdlgUI::NPCdlgData::showSkip() const {
  if (isEnd || !msg) return false;
  // With 3 lines the skip shows on the first and second, not on the last.
  return count() - m_index > 1;
}

void NPCdlgUI::NPCdlgData::next(NpcDlgDataItem& npc, NpcDlgDataItem& player, int i) {
  if (isEnd) return;
  // The step stops at the last line, which sets isEnd: with 3 lines at index 0, a step of 9999
  // lands on 2. A step of 0 shows the first line, and a single line is the last at once, since 0
  // >= 0.
  m_index += i;
  if (m_index >= count() - 1) {
    isEnd = true;
    m_index = count() - 1;
  }
  const TaskMsg& line = *(*msg)[m_index];
  // Id 0 means the player speaks; a line with another id goes to the NPC's pane. The silent pane
  // is cleared and hidden.
  if (line.id == 0) {
    npc.clearData();
    player.GetNode()->SetActive(true);
    npc.GetNode()->SetActive(false);
    player.SetData(line);
  } else {
    player.clearData();
    npc.GetNode()->SetActive(true);
    player.GetNode()->SetActive(false);
    npc.SetData(line);
  }
}

// The window's life.

void NPCdlgUI::OnCreated() {
  m_dlg_npc->npcRoot = this;
  m_dlg_player->npcRoot = this;
  m_mult->npcRoot = this;
  // The first window created becomes the shared one; a later one does not replace it while it
  // lives, and OnDestroyed clears inst only for that window.
  if (!inst) inst = this;
  IWin::OnCreated();
}

void NPCdlgUI::OnDestroyed() {
  IWin::OnDestroyed();
  if (inst.Get() == this) inst = nullptr;
}

// Asks for the first panel only; loadResult asks for the next each time one arrives.
bool NPCdlgUI::Init() {
  Request(0, false);
  return true;
}

bool NPCdlgUI::UnInit() { return true; }

void NPCdlgUI::ReSet() { IWin::ReSet(); }

void NPCdlgUI::Open(const Ptr<IWinParam>&) {
  // A build left from an earlier opening would otherwise make tryOpen return before onOpen.
  isOpen = false;
  canBgtouchClose = true;
  if (showLastDlgCallBack) {
    showLastDlgCallBack = {};
    cid = 0;
  }
  tryOpen(true);
}

void NPCdlgUI::ReShow() { Open(nullptr); }

void NPCdlgUI::Close() {
  m_dlg_npc->clearData();
  m_dlg_player->clearData();
  m_use_task = nullptr;
  // A kind set by ShowMsg must not carry over to the next talk.
  useSetType = false;
  GetNode()->SetActive(false);
  ActorMgr::Inst().updatePlayerTopInfo(enumSceneSpriteType::REMOTEPLAYER);
}

void NPCdlgUI::OnShown() {
  IWin::OnShown();
  ae_vdepthfield::enter(0.6f);
  if (showLastDlgCallBack) showLastDlgCallBack();
}

void NPCdlgUI::OnHidden() {
  IWin::OnHidden();
  ae_vdepthfield::exit(0.6f);
}

// The panels, one template after another.

void NPCdlgUI::Request(int index, bool front) {
  const Ptr<LoadParams> request =
      ResMgr::Inst().Load(ABType::Prefab, std::string(loader_list[index]), {this, &NPCdlgUI::loadResult}, false, true);
  // A talk that waits for this panel moves it ahead of the other loads.
  if (front && request) ResMgr::Inst().SetPriority(request);
}

void NPCdlgUI::loadResult(const std::string& path, const Any& obj) {
  const Ref<Node> node = As<Node>(obj);
  // The path tells which panel this is. A path not in loader_list gives the list's size, so no
  // field takes it.
  const auto at = std::ranges::find(loader_list, path);
  const auto kind = static_cast<size_t>(at - loader_list.begin());
  if (node && kind < m_panels.size() && m_panels[kind]) {
    // A template that is loaded again answers every request of it: the window already has its panel.
    node->Destroy();
  } else if (node) {
    if (kind < m_panels.size()) m_panels[kind] = node;
    const auto adopt = [&](auto& field) {
      using Panel = std::remove_cvref_t<decltype(*field)>;
      // The field's own type picks the component, so one lambda serves the panels. A template
      // without that component leaves the field null, and the show methods test for that.
      field = node->GetComponent<Panel>();
      if (!field) return;
      field->npcRoot = this;
      field->AddModelModifyLayer();
    };
    switch (kind) {
      case 0:
        adopt(m_npcTask);
        break;
      case 1:
        adopt(m_npcQuestion);
        break;
      case 2:
        adopt(m_unionTask);
        break;
      case 3:
        adopt(m_escortDlgUI);
        break;
      case 4:
        adopt(m_tradeRoadDlgUI);
        break;
      case 5:
        adopt(m_worldBossNpcDlgUI);
        break;
      case 6:
        GuildBattleDialog = node->GetComponent<UIGuildBattleDialog>();
        if (GuildBattleDialog) GuildBattleDialog->AddModelModifyLayer();
        break;
      case 7:
        adopt(m_CampChallengeDlg);
        break;
      case 8:
        adopt(m_CampChangeDlgUI);
        break;
      case 9:
        adopt(m_MarryDlgUI);
        break;
      default:
        break;
    }
    node->SetParent(loadRoot);
    node->SetLocalPosition(Vec3(0));
    node->SetActive(false);
  }
  for (int i = 0; i < static_cast<int>(loader_list.size()); ++i) {
    // Loads one template at a time: the first without a load record is asked for, and the chain
    // ends when all have one.
    if (!ResMgr::Inst().getLoadData(std::string(loader_list[i]))) {
      Request(i, false);
      break;
    }
  }
  // A talk that was waiting for this panel opens now; one already built is left as it is, by
  // isOpen.
  tryOpen(false);
}

// Building what the dialogue shows.

bool NPCdlgUI::canOpen() {
  // Beyond answering, a refusal hides the window and tells NpcLogic that it is closed. A talk
  // needs a living hero, a kind to show and the NPC window on top, so a panel that arrives late
  // does not open over another screen.
  const auto player = ActorMgr::Inst().GetPlayerMain();
  if (player && !player->IsDead() && NpcLogic::Inst().enumDlgType() != enumNPCdlgType::none &&
      UIStack::Inst().TopUIState() == static_cast<int>(WinID::NPC))
    return true;
  if (inst && inst->GetNode()->IsActiveSelf()) inst->GetNode()->SetActive(false);
  NpcLogic::Inst().SetUI(false);
  return false;
}

void NPCdlgUI::tryOpen(bool g) {
  if (!canOpen()) return;
  const int index = type_path(NpcLogic::Inst().enumDlgType());
  if (index == -2) {
    if (GetNode()->IsActiveSelf()) GetNode()->SetActive(false);
    NpcLogic::Inst().SetUI(false);
    return;
  }
  const std::string path(loader_list[index]);
  const Ptr<LoadParams> request = ResMgr::Inst().getLoadData(path);
  if (!request) {
    // Even without a load record, as many children under loadRoot as there are templates means
    // that the panels are there.
    if (loadRoot->ChildCount() == static_cast<int>(loader_list.size())) {
      onOpen();
    } else {
      Request(index, g);
      ShowWhileLoading();
    }
    return;
  }
  if (isOpen) return;
  if (request->state != LoadParams::EXECEND) return ShowWhileLoading();
  onOpen();
}

// The talk's panel is still on its way. The window stands open and empty meanwhile, as at its first opening: it is the
// screen on top, and the panel fills it when it comes.
void NPCdlgUI::ShowWhileLoading() {
  if (GetNode()->IsActiveSelf()) return;
  InitShowData();
  onshow();
}

void NPCdlgUI::onOpen() {
  isOpen = true;
  ReSet();
  m_dlgData.clear();
  NpcLogic& talk = NpcLogic::Inst();
  enumNPCdlgType type = talk.enumDlgType();
  // ShowMsg's kind takes the place of the talk's for one build, then is used up.
  if (useSetType) {
    type = s_type;
    useSetType = false;
  }
  m_use_npc = talk.npcConfig();
  // The window may show again after its NPC is gone: under another screen while a lost line rebuilt the world's
  // actors. A talk that shows the NPC's own line or panel has nobody to show then, and closes.
  if (!m_use_npc && ShowsItsNpc(type)) {
    talk.SetUI(false);
    return;
  }
  const int npcId = NpcId();
  switch (type) {
    case enumNPCdlgType::mult: {
      InitShowData();
      std::string line = talk.bubbleNPC();
      const auto state = GuildActivity::Inst().GetNpcState(talk.actorId());
      // With a guild state, its type decides: goblin, or spirit with npc_type 2. Only without one
      // does the NPC's id decide.
      const bool guildSpeaks =
          state ? state->act_type() == kActTypeGoblin || (state->act_type() == kActTypeSpirit && state->npc_type() == 2)
                : std::ranges::find(kGuildChatNpcs, npcId) != std::end(kGuildChatNpcs);
      if (guildSpeaks) line = ChatText(m_use_npc, 0);
      ShowMultEnding(line);
      return;
    }
    case enumNPCdlgType::GuildActivityGoblin:
      InitShowData();
      ShowMultEnding(GuildActivity::Inst().GetChatDialog(m_use_npc));
      return;
    case enumNPCdlgType::GuildActivitySpirit: {
      const auto state = GuildActivity::Inst().GetNpcState(talk.actorId());
      if (!state) return;
      std::string text;
      // An npc_type of 1 speaks by its state: 999, 3 and 2 give chat texts 0, 1 and 2, and another
      // state asks the question named by question_id. An npc_type of 2 says chat text 3.
      if (state->npc_type() == 1) {
        const int spirit = static_cast<int>(state->state());
        if (spirit == kSpiritIdle) {
          text = ChatText(m_use_npc, 0);
        } else if (spirit == 3) {
          text = ChatText(m_use_npc, 1);
        } else if (spirit == 2) {
          text = ChatText(m_use_npc, 2);
        } else {
          InitShowData();
          // Keeps a tap on the background from closing the window over an open question; Open sets
          // it back to true.
          canBgtouchClose = false;
          talk.execQuestion(static_cast<int>(state->question_id()));
          onshow();
          return;
        }
      } else if (state->npc_type() == 2) {
        text = ChatText(m_use_npc, 3);
      } else {
        onshow();
        return;
      }
      NpcDlgMsg::inst.name.clear();
      NpcDlgMsg::inst.msg = text;
      NpcDlgMsg::inst.set_npc(m_use_npc);
      [[fallthrough]];
    }
    case enumNPCdlgType::MsgBoard:
      InitShowData();
      m_dlg_npc->SetDataStatic();
      onshow();
      return;
    case enumNPCdlgType::AnswerByTask:
      _execQuestion();
      onshow();
      return;
    case enumNPCdlgType::UnionTask:
      InitShowData();
      showUnionTaskWin();
      onshow();
      return;
    case enumNPCdlgType::escort:
      InitShowData();
      showEscortWin();
      onshow();
      return;
    case enumNPCdlgType::tradeRoad:
      InitShowData();
      showTradeRoadWin();
      onshow();
      return;
    case enumNPCdlgType::WorldBoss:
      InitShowData();
      showWorldBossNpcDlg();
      onshow();
      return;
    case enumNPCdlgType::CampChallenge:
      InitShowData();
      showCampChallengeWin();
      onshow();
      return;
    case enumNPCdlgType::CampChange:
      InitShowData();
      showCampChangeWin();
      onshow();
      return;
    case enumNPCdlgType::Marry:
      InitShowData();
      showMarryDlgWin();
      onshow();
      return;
    case enumNPCdlgType::effectTalk:
      InitShowData();
      initMsg(talk.effectTalk);
      onshow();
      return;
    default: {
      const List<Ptr<NPCMultData>>& entries = talk.GetNPCmultData();
      if (!entries.IsEmpty() && !m_use_npc) {
        // A task's talk is held with its NPC, and every line of it is said by him: with him gone there is no talk.
        talk.SetUI(false);
      } else if (!entries.IsEmpty()) {
        // Of several entries, the first one's task is the one talked about.
        ExecTask(entries[0]->task(), type, m_use_npc, true);
      } else {
        Log::Error("set type={0:D} but data is none", type);
        NpcLogic::Inst().SetUI(false);
      }
    }
  }
}

void NPCdlgUI::ShowMultEnding(const std::string& line) {
  m_dlg_npc->SetData(m_use_npc, line);
  m_mult->UpdateShow();
  Show(m_mult);
  onshow();
}

// Under a strip the NPC says his first chat line: an empty pane under his name reads as a line that failed to load.
void NPCdlgUI::PanelStrip() {
  m_dlgData.clear();
  m_dlg_npc->GetNode()->SetActive(true);
  m_dlg_player->GetNode()->SetActive(false);
  m_dlg_npc->SetData(m_use_npc, ChatText(m_use_npc, 0));
}

void NPCdlgUI::showUnionTaskWin() {
  PanelStrip();
  if (m_unionTask) m_unionTask->UpdateShow(true);
}

void NPCdlgUI::showEscortWin() {
  PanelStrip();
  if (m_escortDlgUI) m_escortDlgUI->UpdateShow(NpcLogic::Inst().configId());
}

void NPCdlgUI::showTradeRoadWin() {
  PanelStrip();
  if (m_tradeRoadDlgUI) m_tradeRoadDlgUI->UpdateShow(NpcLogic::Inst().configId());
}

void NPCdlgUI::showWorldBossNpcDlg() {
  PanelStrip();
  Show(m_worldBossNpcDlgUI);
}

void NPCdlgUI::showCampChallengeWin() {
  PanelStrip();
  if (!m_CampChallengeDlg) return;
  Show(m_CampChallengeDlg);
  m_CampChallengeDlg->UpdateShow(NpcLogic::Inst().configId());
}

void NPCdlgUI::showCampChangeWin() {
  PanelStrip();
  if (!m_CampChangeDlgUI) return;
  Show(m_CampChangeDlgUI);
  m_CampChangeDlgUI->UpdateShow(NpcLogic::Inst().configId());
}

void NPCdlgUI::showMarryDlgWin() {
  PanelStrip();
  if (!m_MarryDlgUI) return;
  Show(m_MarryDlgUI);
  m_MarryDlgUI->UpdateShow(NpcLogic::Inst().configId());
}

void NPCdlgUI::_execQuestion() {
  InitShowData();
  PanelStrip();
  if (m_npcQuestion) m_npcQuestion->UpdateView();
}

// Blanks the window so that nothing of the last talk stays beside the new one, which is why the
// builders call it before they fill anything. Panels that manage their own view are given null,
// false or 0 in place of being hidden here. It also stops the current task action, with cleartask
// false, where the closing taps pass true.
void NPCdlgUI::InitShowData() {
  m_dlg_npc->clearData();
  m_dlg_player->clearData();
  m_skipButton->SetActive(false);
  m_dlg_npc->GetNode()->SetActive(false);
  m_dlg_player->GetNode()->SetActive(false);
  if (m_npcTask) m_npcTask->UpdateShow(nullptr);
  Hide(m_mult);
  Hide(m_npcQuestion);
  Hide(m_worldBossNpcDlgUI);
  Hide(m_CampChallengeDlg);
  Hide(m_CampChangeDlgUI);
  Hide(m_MarryDlgUI);
  if (m_unionTask) m_unionTask->UpdateShow(false);
  if (m_escortDlgUI) m_escortDlgUI->UpdateShow(0);
  if (m_tradeRoadDlgUI) m_tradeRoadDlgUI->UpdateShow(0);
  if (GuildBattleDialog) GuildBattleDialog->Hide();
  PlayerAction::Stop_task(true, false);
}

void NPCdlgUI::onshow() {
  if (!GetNode()->IsActiveSelf()) GetNode()->SetActive(true);
  ActorMgr::Inst().updatePlayerTopInfo(enumSceneSpriteType::REMOTEPLAYER);
}

void NPCdlgUI::ShowGuildBattleDialog() {
  m_dlgData.clear();
  m_dlg_npc->GetNode()->SetActive(true);
  m_dlg_player->GetNode()->SetActive(false);
  m_dlg_npc->SetData(m_use_npc, {});
  Hide(m_mult);
  if (GuildBattleDialog) GuildBattleDialog->InitView();
}

void NPCdlgUI::ShowMsg() {
  useSetType = true;
  s_type = enumNPCdlgType::MsgBoard;
  NpcLogic::Inst().SetUI(true, WinID::NPC, true);
}

// Task dialogues.

int NPCdlgUI::NpcId() const { return m_use_npc ? m_use_npc->npcID : 0; }

void NPCdlgUI::ExecTaskNext(const Ptr<TaskItemData>& task, bool needExecMsg) {
  Ptr<TaskComplex> unused;
  const enumNPCdlgType result = TaskStatic::execWithNpc(task, NpcId(), needExecMsg, unused, true, false);
  // An answer of task closes the window; another answer is shown as the next part of the same
  // talk.
  if (result == enumNPCdlgType::task) {
    NpcLogic::Inst().SetUI(false);
    return;
  }
  ExecTask(task, result, m_use_npc, needExecMsg);
}

void NPCdlgUI::ExecTask(const Ptr<TaskItemData>& task, enumNPCdlgType dtype, const Row<NpcNpcConfig>& npc, bool) {
  if (!task) {
    Log::Error("NPCdlgUI task is null{0:D}", dtype);
    return;
  }
  PlayerAction::SetAutoTask(task, false);
  InitShowData();
  // Kept with s_type for EndAction, which reads both when the lines are over.
  m_use_task = task;
  s_type = dtype;
  onshow();
  const TaskDataConfig& row = *task->config;
  switch (dtype) {
    case enumNPCdlgType::task:
      if (!m_npcTask || !m_npcTask->GetNode()->IsActiveSelf()) _execTaskWin(m_use_task);
      return;
    case enumNPCdlgType::CanGet_no: {
      const Ptr<TaskComplex> failing = task->CanGet();
      // The refusal text is chosen by the type of the failing condition, or by 0 if none fails.
      m_dlg_npc->SetData(npc, TaskStatic::NoGet(failing ? failing->type_0 : 0));
      PlayerAction::tryStoptask(task->dynamicId);
      return;
    }
    case enumNPCdlgType::CanGet_dlg:
      initMsg(row.m_receMsg);
      return;
    case enumNPCdlgType::HasGet_no: {
      const Ptr<TaskComplex> next = task->GetNeedTrackLogic();
      m_dlg_npc->SetData(npc, next && next->logic ? next->logic->GetComfailmsg(*next) : std::string());
      PlayerAction::tryStoptask(task->dynamicId);
      return;
    }
    case enumNPCdlgType::HasGet_dlg: {
      const Ptr<TaskComplex> next = task->GetNeedTrackLogic();
      const auto giver = next ? As<C_504_subitemnpcgive>(Any(next->logic)) : nullptr;
      // A condition of this kind that accepts this NPC opens the task window in place of the
      // lines, but only if the task has such lines; otherwise the lines run, and with none of them
      // EndAction follows at once.
      if (!row.m_condMsg.IsEmpty() && giver && giver->isSubNPCAction(NpcId(), *next)) {
        _execTaskWin(Share(next->task.Get()));
      } else {
        initMsg(row.m_condMsg);
      }
      return;
    }
    case enumNPCdlgType::Complete_dlg:
      initMsg(row.m_subMsg);
      return;
    default:
      NpcLogic::Inst().SetUI(false);
      if (dtype == enumNPCdlgType::none) {
        Log::Error("A dialogue of a kind not handled, task {0}", task->dynamicId);
      } else {
        Log::Error("A dialogue of a kind not handled, {0:D}", dtype);
      }
  }
}

void NPCdlgUI::_execTaskWin(const Ptr<TaskItemData>& t) {
  if (!m_npcTask) return;
  m_dlgData.clear();
  m_dlg_npc->GetNode()->SetActive(true);
  m_dlg_player->GetNode()->SetActive(false);
  m_dlg_npc->SetData(m_use_npc, {});
  m_npcTask->UpdateShow(t);
  // Holds back the close by tap: opened at 100 the limit is 101, and with a delay of 0.5
  // TryCloseUI closes after 101.5.
  closeTime = Clock::RealTime() + 1;
}

void NPCdlgUI::initMsg(const List<Ptr<TaskMsg>>& data) {
  m_dlgData.init(&data);
  m_dlg_npc->firstShow();
  // False means that the end action is still owed. With no lines it is owed at once and
  // OnDlgNext(0) runs it; with lines, showing the last one makes it owed.
  othui = !data.IsEmpty();
  OnDlgNext(0);
}

// Shows the next line, or runs the end action once, and answers true when the window may close.
// With two lines, a count of 0 shows the first and a tap the second; the next tap runs EndAction,
// and a tap after that just gets true.
bool NPCdlgUI::OnDlgNext(int count) {
  if (!m_dlgData.isShowEnd()) {
    if (m_dlgData.hasData()) {
      m_dlgData.next(*m_dlg_npc, *m_dlg_player, count);
    } else {
      m_dlg_npc->SetData2(m_use_npc);
    }
    m_skipButton->SetActive(m_dlgData.showSkip());
    othui = !m_dlgData.isShowEnd();
    if (PlayerAction::taskAutoAll) PlayerAction::setAutoActiveCall({this, &NPCdlgUI::_auto}, autodlgTime());
    return false;
  }
  if (othui) return true;
  othui = true;
  return EndAction();
}

// What the end of the lines does for the task.
bool NPCdlgUI::EndAction() {
  // Held in a local because closing the window clears m_use_task, and a branch below still uses
  // the task after SetUI(false).
  const Ptr<TaskItemData> task = m_use_task;
  if (!task) return false;
  const TaskDataConfig& row = *task->config;
  const int npcId = NpcId();
  switch (s_type) {
    case enumNPCdlgType::Complete_dlg:
      // The task is submitted without a further window only if m_subOptional is empty and there is
      // either no NPC to submit to or lines that were just read. With an NPC but no lines, the
      // task window opens instead.
      if (row.m_subOptional.IsEmpty() && (task->subnpcId() == 0 || !row.m_subMsg.IsEmpty())) {
        // The submit request carries the NPC in the place of a reward's index here.
        task->TrySubmit(npcId, true, false);
        return true;
      }
      _execTaskWin(task);
      return false;
    case enumNPCdlgType::HasGet_dlg:
      task->TryChange(npcId);
      return false;
    case enumNPCdlgType::CanGet_dlg:
      // After lines the task is taken at once and handed to the automatic run; without lines the
      // player is shown the task window first.
      if (!row.m_receMsg.IsEmpty()) {
        NpcLogic::Inst().SetUI(false);
        task->TryGet();
        PlayerAction::SetAutoTask(task, false);
        return true;
      }
      _execTaskWin(task);
      return false;
    default:
      return false;
  }
}

void NPCdlgUI::_auto() { OnDlgNext(1); }

// The controls.

bool NPCdlgUI::GuideBlocks() const { return static_cast<bool>(Scene::FindNode(kGuideBlocker)); }

// A tap on the bar moves the talk on but ignores the answer, so it does not go on to TryCloseUI as
// BgTouch does.
void NPCdlgUI::BgBarTouch() {
  if (!GuideBlocks()) OnDlgNext(1);
}

void NPCdlgUI::Finish() {
  if (GuideBlocks() || m_dlgData.isShowEnd()) return;
  // A step this large stops at the last line, which stays on screen; a further tap runs the end
  // action.
  OnDlgNext(9999);
}

void NPCdlgUI::BgTouch() {
  // The order matters: OnDlgNext has effects and must run only when the tap counts. It answers
  // false while lines are left, and the window stays.
  if (GuideBlocks() || !canBgtouchClose || !OnDlgNext(1)) return;
  if (!NewGuideManager::Instance().IsRun) PlayerAction::Stop_task(false, true);
  TryCloseUI(0.5f);
  MainTrackerMgr::Inst().clearSelectData(true);
}

bool NPCdlgUI::TryCloseUI(float delay) {
  // True from this method means that the window is still held open, false that it has just been
  // closed.
  if (Clock::RealTime() - delay > closeTime) {
    NpcLogic::Inst().SetUI(false);
    closeTime = 0;
    return false;
  }
  return true;
}

// Closing ends the talk as a tap beside it does: a task that was running by itself stops with it, or the hero, who
// still stands at the NPC, would speak to it again at once.
void NPCdlgUI::CloseBtn() {
  if (GuideBlocks()) return;
  if (!NewGuideManager::Instance().IsRun) PlayerAction::Stop_task(false, true);
  // Unlike BgTouch, this closes at once, whatever lines are left and without the wait of
  // TryCloseUI.
  NpcLogic::Inst().SetUI(false);
  MainTrackerMgr::Inst().clearSelectData(true);
}

}  // namespace kelm
