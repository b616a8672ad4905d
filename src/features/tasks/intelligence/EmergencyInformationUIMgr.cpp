/*
 * Draws the urgent intelligence window from the shared TaskDynamic_110_qingbao object and turns
 * its buttons into requests. The reply handlers store their values in that object and then open
 * the window, and Open draws them through UpdateUI. Taking the intelligence sends its request at
 * once, while a re-roll first goes through a prompt and is sent from MainBtnCallback. The same
 * Has... checks grey the buttons silently and, with showMsg set, explain a blocked click.
 */
#include "features/tasks/intelligence/EmergencyInformationUIMgr.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Item.h"
#include "config/tables/Npc.h"
#include "config/tables/Ui.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagMgr.h"
#include "features/tasks/TaskDynamic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/categories/TaskDynamic_110_qingbao.h"
#include "features/tasks/intelligence/EmergencyInfoListUIItem.h"
#include "hud/prompts/MainBtnTipsParam.h"
#include "hud/prompts/MainTipsMgr.h"
#include "net/GameNetWork.h"
#include "protocol/GuildWar.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(EmergencyInformationUIMgr, IWin,
          FIELDS(m_tips, m_closeBtn, m_changeInfoBtn, m_getInfoBtn, m_listContainer, m_info, m_infoRefreshEffect,
                 m_leftTimesCount));

namespace {

constexpr int kIntelligenceTaskType = 6;
constexpr int kIntelligenceShowType = 110;
constexpr int kActivityNotes = 48;
constexpr int kMsgCarriesOne = 101015;
constexpr int kMsgNoHandInLeft = 101029;
constexpr int kTakeIntelligence = 1;
constexpr int kRerollQuality = 2;
constexpr float kRefreshEffectLasts = 2;  // seconds

// Yields null when there is no intelligence data, so callers test the result.
Ptr<TaskDynamic_110_qingbao> Intelligence() {
  return TaskMgr::Inst().dynamic.getDynamicType<TaskDynamic_110_qingbao>(enumTaskDynamic::qingbao);
}

void Ask(int type) {
  ProtoBuf::GetIntellReq request;
  request.set_type(type);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

}  // namespace

void EmergencyInformationUIMgr::OnCreated() {
  m_closeBtn->clicked += {this, &EmergencyInformationUIMgr::OnCloseBtn};
  m_changeInfoBtn->clicked += {this, &EmergencyInformationUIMgr::OnChangeInfoBtn};
  m_getInfoBtn->clicked += {this, &EmergencyInformationUIMgr::OnGetInfoBtn};
  if (const auto notes = ConfigMgr::GetUiActivityUICfg(kActivityNotes)) m_tips->SetText(notes->notesContent);
  m_infoRefreshEffect->SetActive(false);
  // Created once and filled in again for each re-roll prompt.
  mainBtnTipsParam = New<MainBtnTipsParam>();
  IWin::OnCreated();
}

void EmergencyInformationUIMgr::OnDestroyed() {
  if (m_closeBtn) m_closeBtn->clicked -= {this, &EmergencyInformationUIMgr::OnCloseBtn};
  if (m_changeInfoBtn) m_changeInfoBtn->clicked -= {this, &EmergencyInformationUIMgr::OnChangeInfoBtn};
  if (m_getInfoBtn) m_getInfoBtn->clicked -= {this, &EmergencyInformationUIMgr::OnGetInfoBtn};
  // Cancels a pending hide, which would otherwise be called on a destroyed window.
  GameTimer::Inst().DelCallBack({this, &EmergencyInformationUIMgr::HideRefreshEffect});
  IWin::OnDestroyed();
}

void EmergencyInformationUIMgr::Open(const Ptr<IWinParam>& param) {
  IWin::Open(param);
  UpdateUI();
}

void EmergencyInformationUIMgr::Close() { IWin::Close(); }

void EmergencyInformationUIMgr::UpdateUI() {
  const auto intelligence = Intelligence();
  if (!intelligence) return;
  // An empty pool leaves the list and uiitems as they were.
  if (!intelligence->items.IsEmpty()) {
    // Must come before ShowNewItems: rows add themselves to uiitems when they are bound, and the
    // old ones would otherwise remain in it.
    uiitems.Clear();
    List<Ptr<ProtoBuf::IntellReward>> rows;
    // Each row gets its own copy, so it does not depend on the pool's elements staying in place.
    for (const ProtoBuf::IntellReward& reward : intelligence->items) rows.Add(New<ProtoBuf::IntellReward>(reward));
    m_listContainer->ShowNewItems(rows);
    m_listContainer->GetNode()->SetActive(true);
  }

  // Quality 1 is the base item and quality 4 is three ids further on; a quality of 0 is raised to
  // the base item instead of pointing below it.
  const int itemId = initInfoItemId + std::max(intelligence->curQuality - 1, 0);
  if (ConfigMgr::GetItemItemCfg(itemId)) {
    m_info->BindData(Any(BagMgr::Inst().NewBagItemAndNumFromId(itemId, ItemBindType::OutBind)));
  }

  if (intelligence->needFreshEffect) {
    for (const Ref<EmergencyInfoListUIItem>& row : uiitems) row->ShowRefreshEffect();
    m_infoRefreshEffect->SetActive(true);
    // Drops the hide left from an earlier drawing, so that a new effect lasts its full two
    // seconds.
    GameTimer::Inst().DelCallBack({this, &EmergencyInformationUIMgr::HideRefreshEffect});
    GameTimer::Inst().AddCallBack({this, &EmergencyInformationUIMgr::HideRefreshEffect}, kRefreshEffectLasts);
  }

  // Grey buttons still hear their clicks, so that the checks can tell the player why.
  UIUtility::SetUIItemState(m_changeInfoBtn, HasGetEmergencyInformationTask() || HasCompleteAllInfoTask(false), true);
  UIUtility::SetUIItemState(m_getInfoBtn, HasInfoInBag(false) || HasCompleteAllInfoTask(false), true);
  // Shows the hand-ins left, not those done: 2 of 5 done reads 3/5. The left number does not go
  // below zero.
  m_leftTimesCount->SetText(
      Format("{0}/{1}", std::max(intelligence->max - intelligence->current, 0), intelligence->max));
  // The effect belongs to one drawing; without this, opening the window again would replay it.
  intelligence->needFreshEffect = false;
}

bool EmergencyInformationUIMgr::HasGetEmergencyInformationTask() const {
  return TaskMgr::Inst().dynamic.GetTaskCount(kIntelligenceTaskType) > 0;
}

// Without intelligence data this answers false, so missing data does not count as a limit reached.
bool EmergencyInformationUIMgr::HasCompleteAllInfoTask(bool showMsg) const {
  const auto intelligence = Intelligence();
  const bool done = intelligence && intelligence->current >= intelligence->max;
  if (done && showMsg) AlertMgr::Inst().ShowMsg(kMsgNoHandInLeft);
  return done;
}

bool EmergencyInformationUIMgr::HasInfoInBag(bool showMsg) const {
  const auto intelligence = Intelligence();
  // Passes false here because this method shows its own message, which names the task's NPC.
  const bool held = intelligence && intelligence->HasEmergencyInfoItem(false);
  if (held && showMsg) {
    const auto task = TaskMgr::Inst().dynamic.GetTaskByType(kIntelligenceTaskType, kIntelligenceShowType);
    // The message needs both the task and its NPC row. If either is missing none appears, but the
    // result is still true.
    if (const auto npc = task ? ConfigMgr::GetNpcNpcCfg(task->subnpcId()) : nullptr) {
      AlertMgr::Inst().ShowMsg(kMsgCarriesOne, npc->npcName);
    }
  }
  return held;
}

void EmergencyInformationUIMgr::OnGetInfoBtn() {
  // The checks stop at the first that holds, so a click brings up one message at most.
  if (HasInfoInBag(true) || HasCompleteAllInfoTask(true)) return;
  UIMgr::Inst().Close(WinID::EmergencyInformation);
  Ask(kTakeIntelligence);
}

void EmergencyInformationUIMgr::OnChangeInfoBtn() {
  // A held task also blocks the re-roll, since its quality may be changed only before the task is
  // taken.
  if (HasInfoInBag(true) || HasGetEmergencyInformationTask() || HasCompleteAllInfoTask(true)) return;
  UIMgr::Inst().Close(WinID::EmergencyInformation);
  // The request is not sent here but in MainBtnCallback, once the prompt reports its outcome.
  mainBtnTipsParam->callback = {this, &EmergencyInformationUIMgr::MainBtnCallback};
  mainBtnTipsParam->btnType = MainBtnType::EmergencyInformation;
  MainTipsMgr::Inst().Show(mainBtnTipsParam);
}

void EmergencyInformationUIMgr::MainBtnCallback(const Any&, MainBtnState state) {
  // Any state other than Complete ends the re-roll without a request.
  if (state == MainBtnState::Complete) Ask(kRerollQuality);
}

void EmergencyInformationUIMgr::OnCloseBtn() { UIMgr::Inst().Close(WinID::EmergencyInformation); }

void EmergencyInformationUIMgr::HideRefreshEffect() { m_infoRefreshEffect->SetActive(false); }

}  // namespace kelm
