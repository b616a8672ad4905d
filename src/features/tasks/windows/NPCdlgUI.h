// The window of a conversation with an NPC (53). NpcLogic decides the kind of dialogue and opens or closes the
// window; the window builds what that kind shows: the lines of a task's accept, progress or submit dialogue, the task
// panel, the question panel, the NPC's list of tasks and functions, a message line, or a feature's strip. It pages the
// lines one tap at a time through two speaker strips, and at the end of a task dialogue accepts the task, advances its
// talk condition or submits it. Its panels are templates of their own, loaded one after another from the start.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/Delegate.h"
#include "base/Dict.h"
#include "base/List.h"
#include "config/Row.h"
#include "features/tasks/npc/enumNPCdlgType.h"
#include "ui/framework/IWin.h"

namespace kelm {

struct NpcNpcConfig;
struct TaskMsg;
class CampChallengeDlgUI;
class CampChangeDlgUI;
class EscortDlgUI;
class MarryDlgUI;
class NpcDlgDataItem;
class NpcMultDlg;
class NpcTradeRoadDlgUI;
class TaskItemData;
class UIGuildBattleDialog;
class UInpcQuestionMgr;
class UInpcTaskMgr;
class UIunionTaskMgr;
class WorldBossNpcDlgUI;

class NPCdlgUI : public IWin {
 public:
  // The cursor over the lines of one dialogue.
  struct NPCdlgData {
    void init(const List<Ptr<TaskMsg>>* data);
    void clear();
    int count() const { return msg ? msg->Count() : 0; }
    bool hasData() const { return msg.has_value(); }
    bool isShowEnd() const { return isEnd; }
    bool showSkip() const;
    // Moves on by i lines, at most to the last, and shows that line in the strip of its speaker.
    void next(NpcDlgDataItem& npc, NpcDlgDataItem& player, int i);

    int m_index = -1;
    bool isEnd = true;
    std::optional<List<Ptr<TaskMsg>>> msg;
  };

  static constexpr std::array<std::string_view, 10> loader_list = {"UI/Prefab/Npc/UInpcTask",
                                                                   "UI/Prefab/Npc/UIquestionDlg",
                                                                   "UI/Prefab/Npc/UIunionDlg",
                                                                   "UI/Prefab/Escort/EscortDlgUI",
                                                                   "UI/Prefab/NPCShop/NpcTradeRoadDlgUI",
                                                                   "UI/Prefab/WorldBossNpcDlg",
                                                                   "UI/Prefab/Guild/UIGuildBattleDialog",
                                                                   "UI/Prefab/Camp/UICampChallengeDlg",
                                                                   "UI/Prefab/Camp/UICampChangeDlg",
                                                                   "UI/Prefab/Chat/UIMarryDlg"};
  // The template that a kind of dialogue needs; -2 for none.
  static int type_path(enumNPCdlgType type);
  static float autodlgTime() { return 3; }

  static inline Ref<NPCdlgUI> inst;
  static inline bool canBgtouchClose = true;
  static inline enumNPCdlgType s_type = enumNPCdlgType::none;
  static inline bool useSetType = false;

  bool Init() override;
  bool UnInit() override;
  void ReSet() override;
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void ReShow() override;

  // Whether a dialogue may be built now; otherwise hides and closes the window.
  static bool canOpen();
  void ExecTaskNext(const Ptr<TaskItemData>& task, bool needExecMsg);
  void _execTaskWin(const Ptr<TaskItemData>& t);
  void _execQuestion();
  // Opens the window as a message board, with the line of NpcDlgMsg::inst.
  static void ShowMsg();
  void ShowGuildBattleDialog();
  int dlgModelIndex() const { return _dlgModelIndex; }
  void dlgModelIndex(int index) { _dlgModelIndex = index; }

  // The controls.
  void CloseBtn();
  void BgTouch();
  void BgBarTouch();
  void Finish();
  // True if the window stays.
  bool TryCloseUI(float delay);
  // True when the dialogue is over.
  bool OnDlgNext(int count);
  void _auto();

  void loadResult(const std::string& path, const Any& obj);

  Ref<NpcDlgDataItem> m_dlg_npc;
  Ref<NpcDlgDataItem> m_dlg_player;
  Ref<Node> m_skipButton;
  Delegate<void()> showLastDlgCallBack;  // shows the last line again
  int cid = 0;                           // the last speaker shown
  Ref<Node> loadRoot;
  std::array<Ref<Node>, loader_list.size()> m_panels;  // the panel of each template, once it is in
  Ref<UInpcTaskMgr> m_npcTask;
  Ref<NpcMultDlg> m_mult;
  Ref<UInpcQuestionMgr> m_npcQuestion;
  Ref<UIunionTaskMgr> m_unionTask;
  Ref<EscortDlgUI> m_escortDlgUI;
  Ref<NpcTradeRoadDlgUI> m_tradeRoadDlgUI;
  Ref<WorldBossNpcDlgUI> m_worldBossNpcDlgUI;
  Ref<UIGuildBattleDialog> GuildBattleDialog;
  Ref<CampChallengeDlgUI> m_CampChallengeDlg;
  Ref<CampChangeDlgUI> m_CampChangeDlgUI;
  Ref<MarryDlgUI> m_MarryDlgUI;

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override;

  void Request(int index, bool front);
  void tryOpen(bool g);
  void ShowWhileLoading();
  void onOpen();
  void InitShowData();
  void onshow();
  void ExecTask(const Ptr<TaskItemData>& task, enumNPCdlgType dtype, const Row<NpcNpcConfig>& npc, bool needExecMsg);
  void initMsg(const List<Ptr<TaskMsg>>& data);
  // Clears the cursor and lets the NPC strip show the NPC alone, for a panel beside it.
  void PanelStrip();
  void ShowMultEnding(const std::string& line);
  bool GuideBlocks() const;
  bool EndAction();
  int NpcId() const;

  void showUnionTaskWin();
  void showEscortWin();
  void showTradeRoadWin();
  void showWorldBossNpcDlg();
  void showCampChallengeWin();
  void showCampChangeWin();
  void showMarryDlgWin();

  int _dlgModelIndex = -1;
  bool isOpen = true;
  Ptr<TaskItemData> m_use_task;
  Row<NpcNpcConfig> m_use_npc;
  bool othui = false;  // the end of the lines has been dealt with
  double closeTime = 0;
  NPCdlgData m_dlgData;
};

}  // namespace kelm
