/*
 * Leads the player through two pages: the general text with ChangeCamp, then the cost with
 * ConfirmChange. Each step sets m_typeList, switches between the two labels and calls ShowData,
 * which makes the buttons and takes their handlers from m_ButtonEventDict. Confirm runs the checks
 * and either shows the reason for a refusal, opens the mall or sends the request through CampMgr.
 * The numbers and texts of buttons and pages are shared with CampChallengeDlgUI, whose enums are
 * reused here.
 */
#include "features/camp/windows/CampChangeDlgUI.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Camp.h"
#include "config/tables/Item.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagMgr.h"
#include "features/camp/CampMgr.h"
#include "features/camp/politics/CampTexts.h"
#include "features/social/marry/MarryMgr.h"
#include "features/team/UITeamMgr.h"
#include "features/trade/UIMallMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/lists/NormalButtonItemData.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgNoCamp = 100675;
constexpr int kMsgMarried = 101018;
constexpr int kMsgCooldown = 100674;
constexpr int kMsgInGuild = 100696;
constexpr int kMsgInTeam = 100697;
constexpr int kMsgTooFewTokens = 100673;
constexpr int kMsgChanged = 100830;
constexpr int64_t kDay = 86400;

std::string ItemName(int id) {
  const auto item = ConfigMgr::GetItemItemCfg(id);
  return item ? item->name : std::string();
}

// Runs the message text through changeEnterString before showing it and hands the argument over
// separately, where ShowMsg takes the id alone.
void ShowMessage(int id, const std::string& argument) {
  AlertMgr::Inst().Show(AlertType::MSG, UIUtility::changeEnterString(Utility::getMsgContentFromId(id)), nullptr,
                        argument);
}

}  // namespace

COMPONENT(CampChangeDlgUI, NpcLoaderbase, FIELDS(m_clickNPCDlg, m_changeCampDlg, m_container));

// Goes to zero and below once the time has passed: with changeCampTime 1000 the result is 100 at
// 900, 0 at 1000 and -50 at 1050. Only the first still blocks a change.
int64_t CampChangeDlgUI::CooldownLeft(int64_t changeCampTime, int64_t now) { return changeCampTime - now; }

// The added day keeps the message from naming zero days: 1 second left gives 1, 86399 seconds also
// give 1, and 86400 give 2.
int64_t CampChangeDlgUI::CooldownDays(int64_t secondsLeft) { return secondsLeft / kDay + 1; }

// Splits off whole days first, so the hours stay below 24. For 90061 seconds it finds 1 day and a
// rest of 3661, which reads as 01:01:01 under the line with the day.
std::string CampChangeDlgUI::GetTimeChange(int seconds) {
  if (seconds < 0) return "00:00:00";
  const int days = seconds / static_cast<int>(kDay);
  const int rest = seconds % static_cast<int>(kDay);
  const std::string clock = Format("{0:D2}:{1:D2}:{2:D2}", rest / 3600, rest / 60 % 60, rest % 60);
  return days > 0 ? Format("{0} d\n{1}", days, clock) : clock;
}

void CampChangeDlgUI::UpdateShow(int) {}

void CampChangeDlgUI::OnShown() {
  NpcLoaderbase::OnShown();
  // The listener is tied to the time the strip is shown, so OnHidden has nothing to remove.
  WhileShown::Of(this).Listen(enumGameEvent::UI_CampRefresh_Event, {this, &CampChangeDlgUI::ChangeCampSucceed});
  m_clickNPCDlg->GetNode()->SetActive(false);
  m_changeCampDlg->GetNode()->SetActive(false);
  Show();
}

void CampChangeDlgUI::OnHidden() {
  m_buttonEventDict.clear();
  NpcLoaderbase::OnHidden();
}

// Covers the three types that this strip puts in m_typeList; the map is built on first use and
// again after each OnHidden has cleared it.
const std::map<CampChangeDlgUI::ButtonType, CampChangeDlgUI::Action>& CampChangeDlgUI::m_ButtonEventDict() {
  if (m_buttonEventDict.empty()) {
    m_buttonEventDict = {
        {ButtonType::Wrong, {this, &CampChangeDlgUI::OnClickWrong}},
        {ButtonType::ChangeCamp, {this, &CampChangeDlgUI::OnClickChangeCamp}},
        {ButtonType::ConfirmChange, {this, &CampChangeDlgUI::OnClickConfirmChange}},
    };
  }
  return m_buttonEventDict;
}

void CampChangeDlgUI::Show() {
  m_typeList = {ButtonType::Wrong, ButtonType::ChangeCamp};
  SetDlg(DlgType::ChangeCampNormal);
  ShowData();
}

// Exactly one of the two labels is active after this or SetChangCampDlg.
void CampChangeDlgUI::SetDlg(DlgType type) {
  m_clickNPCDlg->GetNode()->SetActive(true);
  m_clickNPCDlg->SetText(ShowDlg(type));
  m_changeCampDlg->GetNode()->SetActive(false);
}

void CampChangeDlgUI::SetChangCampDlg(DlgType type) {
  m_clickNPCDlg->GetNode()->SetActive(false);
  m_changeCampDlg->GetNode()->SetActive(true);
  m_changeCampDlg->SetText(ShowDlg(type));
}

// The page of requirements takes the token count, the token's name and the cooldown, in that
// order, as its placeholders demand. Without the row of rules the page is shown with its
// placeholders unfilled.
std::string CampChangeDlgUI::ShowDlg(DlgType type) {
  const std::string page = CampTexts::PageText(static_cast<int>(type));
  if (type == DlgType::ChangeCampNormal) return UIUtility::changeEnterString(page);
  if (type != DlgType::ChangeCampNeed) return page;
  const auto rules = ConfigMgr::GetCampConstantCfg(kRulesRow);
  if (!rules) return UIUtility::changeEnterString(page);
  return UIUtility::changeEnterString(Utility::getContentFromString(
      page, rules->ChangeCampItenNum, ItemName(rules->ChangeCampIten), rules->ChangeCampCD));
}

void CampChangeDlgUI::ShowData() {
  List<Ptr<NormalButtonItemData>> buttons;
  for (const ButtonType type : m_typeList) buttons.Add(CreateNormalItem(type));
  m_container->ShowNewItems(buttons);
}

Ptr<NormalButtonItemData> CampChangeDlgUI::CreateNormalItem(ButtonType type) {
  const auto button = New<NormalButtonItemData>();
  button->label = CampTexts::ButtonText(static_cast<int>(type));
  const auto& actions = m_ButtonEventDict();
  if (const auto found = actions.find(type); found != actions.end()) button->action = found->second;
  return button;
}

void CampChangeDlgUI::OnClickWrong(Ref<Button>) { CampChallengeDlgUI::CloseNpcWindow(); }

// A camp id of 0 means that the player belongs to no camp and so has none to change; a message
// says so and the window closes. The remaining conditions wait until the confirmation.
void CampChangeDlgUI::OnClickChangeCamp(Ref<Button>) {
  const auto self = GameData::playerProperty();
  if (self && self->campID() != 0) {
    m_typeList = {ButtonType::Wrong, ButtonType::ConfirmChange};
    SetChangCampDlg(DlgType::ChangeCampNeed);
    ShowData();
    return;
  }
  AlertMgr::Inst().ShowMsg(kMsgNoCamp);
  CampChallengeDlgUI::CloseNpcWindow();
}

// The window closes whatever Confirm decides, so a refused player has to talk to the NPC again.
void CampChangeDlgUI::OnClickConfirmChange(Ref<Button>) {
  Confirm();
  CampChallengeDlgUI::CloseNpcWindow();
}

// Tests marriage first, then the cooldown, guild, team and tokens, and shows at most one message.
// Each refusal ends the check, so the request goes out only when none of them applies.
void CampChangeDlgUI::Confirm() {
  AlertMgr& alerts = AlertMgr::Inst();
  if (MarryMgr::Inst().spouse) {
    alerts.ShowMsg(kMsgMarried);
    return;
  }
  const auto rules = ConfigMgr::GetCampConstantCfg(kRulesRow);
  const int token = rules ? rules->ChangeCampIten : 0;
  const int needed = rules ? rules->ChangeCampItenNum : 0;
  // Counts the tokens whatever their binding, so bound and unbound ones add up.
  const int held = BagMgr::Inst().GetBagItemCount(token, ItemBindType::All);
  const auto self = GameData::playerProperty();
  const bool inGuild = self && self->unionID() != 0;
  const bool inTeam = UITeamMgr::Inst().isHaveTeam;
  const int64_t until = CampMgr::Inst().changeCampTime;
  // Zero stands for no recorded time, which skips the cooldown. The two branches then test the
  // same conditions but differ on a shortage of tokens: with a recorded time the mall opens,
  // without one a message names the missing item.
  if (until != 0) {
    // Both times are the server's Unix seconds, whatever the device's zone.
    const int64_t left = CooldownLeft(until, GameData::Inst().CurTime());
    if (left >= 1) {
      ShowMessage(kMsgCooldown, ToText(CooldownDays(left)));
    } else if (inGuild) {
      alerts.ShowMsg(kMsgInGuild);
    } else if (inTeam) {
      alerts.ShowMsg(kMsgInTeam);
    } else if (held < needed) {
      UIMallMgr::Inst().ChangeToMallByItemID(kChangeToken);
    } else {
      CampMgr::Inst().CampChangeRequest();
    }
    return;
  }
  if (inGuild) {
    alerts.ShowMsg(kMsgInGuild);
  } else if (inTeam) {
    alerts.ShowMsg(kMsgInTeam);
  } else if (held < needed) {
    ShowMessage(kMsgTooFewTokens, ItemName(token));
  } else {
    CampMgr::Inst().CampChangeRequest();
  }
}

// The event also carries other camp news, and its object may be of another type; both are ignored,
// so the message appears for a change of camp alone.
void CampChangeDlgUI::ChangeCampSucceed(const Any& obj) {
  const auto news = As<CampMgr::CampRetnObj>(obj);
  if (news && news->type == CampMgr::CampRetnType::ChangeCamp) AlertMgr::Inst().ShowMsg(kMsgChanged);
}

}  // namespace kelm
