/*
 * Builds each page of the strip from two parts: the button types in typeList, and one of three
 * panels, of which a single one is left visible. A handler that moves to another page sets
 * typeList, switches or refills the panel and calls ShowData, which turns the list into buttons
 * wired through ButtonEventDict. Standing for the lead goes from ButtonCampaign through the check
 * in ButtonNeedCampaign to the request in ButtonChallenge. Promotion goes from ButtonPromotionFunc
 * to ButtonPromotion, which weighs the player's popularity against the price of the next peerage.
 */
#include "features/camp/windows/CampChallengeDlgUI.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Camp.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/camp/CampItem.h"
#include "features/camp/CampMgr.h"
#include "features/camp/politics/CampTexts.h"
#include "features/camp/windows/CampiagnDlgUI.h"
#include "features/camp/windows/PromotionDlgUI.h"
#include "features/tasks/npc/NpcLogic.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/lists/NormalButtonItemData.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgLevelNeeded = 100574;
constexpr int kMsgOfficeNeeded = 100576;
constexpr int kMsgPeerageNeeded = 100575;

// Any camp id other than 1 counts as the dark side here, so VerifyCampaign then reads the dark
// requirements.
bool IsBright() { return CampMgr::Inst().CampID() == 1; }

}  // namespace

COMPONENT(CampChallengeDlgUI, NpcLoaderbase, FIELDS(dlg, container, campiagnDlg, promotionDlg));

void CampChallengeDlgUI::CloseNpcWindow() { NpcLogic::Inst().SetUI(false, WinID::NPC, false); }

void CampChallengeDlgUI::UpdateShow(int) {}

// Rebuilds the first page from the camp's present state, so nothing of an earlier visit remains.
// For example, a member who is not the leader, in the election period with challengeLeader set,
// outside the ballot and below the highest peerage, gets Wrong, CampaignWin and PromotionFunc, in
// that order.
void CampChallengeDlgUI::OnShown() {
  NpcLoaderbase::OnShown();
  dlg->GetNode()->SetActive(false);
  campiagnDlg->SetActive(false);
  promotionDlg->SetActive(false);
  CampMgr& camp = CampMgr::Inst();
  typeList = {ButtonType::Wrong};
  const auto self = GameData::playerProperty();
  // The leader is recognised by name and is never offered Campaign, since that button leads to a
  // challenge of the leader. Outside the election period neither branch adds a button.
  if (self && self->name == camp.CampLeader()) {
    if (camp.IsCampElectionTime()) typeList.Add(ButtonType::CampaignWin);
  } else if (camp.IsCampElectionTime()) {
    typeList.Add(camp.challengeLeader ? ButtonType::CampaignWin : ButtonType::Campaign);
  }
  if (camp.IsCampBallotoTime()) typeList.Add(ButtonType::Vote);
  if (!camp.KnightMax()) typeList.Add(ButtonType::PromotionFunc);
  SetDlg(DlgType::Normal);
  ShowData();
}

// Dropping the map makes the next showing build its delegates again on first use.
void CampChallengeDlgUI::OnHidden() {
  buttonEventDict.clear();
  NpcLoaderbase::OnHidden();
}

// Filled on first use with delegates bound to this object. BrightName, DarkName, ChangeCamp and
// ConfirmChange have no entry, because no page of this strip offers them.
const std::map<CampChallengeDlgUI::ButtonType, CampChallengeDlgUI::Action>& CampChallengeDlgUI::ButtonEventDict() {
  if (buttonEventDict.empty()) {
    buttonEventDict = {
        {ButtonType::Wrong, {this, &CampChallengeDlgUI::ButtonWrong}},
        {ButtonType::Campaign, {this, &CampChallengeDlgUI::ButtonCampaign}},
        {ButtonType::Challenge, {this, &CampChallengeDlgUI::ButtonChallenge}},
        {ButtonType::Giveup, {this, &CampChallengeDlgUI::ButtonGiveup}},
        {ButtonType::CampaignWin, {this, &CampChallengeDlgUI::ButtonCampaignWin}},
        {ButtonType::OK, {this, &CampChallengeDlgUI::ButtonOk}},
        {ButtonType::PromotionFunc, {this, &CampChallengeDlgUI::ButtonPromotionFunc}},
        {ButtonType::Vote, {this, &CampChallengeDlgUI::ButtonVote}},
        {ButtonType::Promotion, {this, &CampChallengeDlgUI::ButtonPromotion}},
        {ButtonType::NeedCampaign, {this, &CampChallengeDlgUI::ButtonNeedCampaign}},
    };
  }
  return buttonEventDict;
}

// Shows the buttons in the order of typeList, so the list must be complete before this is called;
// changing it later has no effect on the screen until the next call.
void CampChallengeDlgUI::ShowData() {
  List<Ptr<NormalButtonItemData>> buttons;
  for (const ButtonType type : typeList) buttons.Add(CreateNormalItem(type));
  container->ShowNewItems(buttons);
}

// The enum value doubles as the row number of the label, so renumbering ButtonType would change
// the texts. A type without an entry in the map still gets its label, but no action.
Ptr<NormalButtonItemData> CampChallengeDlgUI::CreateNormalItem(ButtonType type) {
  const auto button = New<NormalButtonItemData>();
  button->label = CampTexts::ButtonText(static_cast<int>(type));
  if (type == ButtonType::Campaign || type == ButtonType::Challenge) button->label += CampTexts::CampTitle();
  const auto& actions = ButtonEventDict();
  if (const auto found = actions.find(type); found != actions.end()) button->action = found->second;
  return button;
}

// Fills the page's placeholders by position, so the number and order of the arguments in each case
// must match the configured text of that page. Types that fall to the default are returned as
// configured, without changeEnterString.
std::string CampChallengeDlgUI::ShowDlg(DlgType type) {
  const std::string page = CampTexts::PageText(static_cast<int>(type));
  const std::string title = CampTexts::CampTitle();
  CampMgr& camp = CampMgr::Inst();
  std::string filled;
  switch (type) {
    case DlgType::Normal:
      filled = Utility::getContentFromString(page, title, title, title);
      break;
    case DlgType::Campaign:
      filled = Utility::getContentFromString(page, title, camp.GetCampName(camp.HostileCampConfigID()));
      break;
    case DlgType::Challenge:
      filled = Utility::getContentFromString(page, title, title);
      break;
    case DlgType::CampaignWin:
      filled = Utility::getContentFromString(page, title, title, title, ConfigMgrEx::GetConstant(kPrestigeNeed));
      break;
    case DlgType::Promotion:
      filled = Utility::getContentFromString(page, camp.GetPeerageName());
      break;
    case DlgType::PromotionFail: {
      // Peerages are numbered in sequence: a player at peerage 3 is told the price in row 4.
      // Without a following row the price reads 0.
      const auto next = ConfigMgr::GetCampKnighthoodCfg(camp.MyselfItem()->peerage + 1);
      filled = Utility::getContentFromString(page, next ? next->reputationSpend : 0);
      break;
    }
    default:
      return page;
  }
  return UIUtility::changeEnterString(filled);
}

// Hides the two other panels before showing the plain text, which keeps the three panels
// exclusive; SetCampaignDlg and SetPromotionDlg do the same for theirs.
void CampChallengeDlgUI::SetDlg(DlgType type) {
  promotionDlg->SetActive(false);
  campiagnDlg->SetActive(false);
  dlg->GetNode()->SetActive(true);
  dlg->SetText(ShowDlg(type));
}

void CampChallengeDlgUI::SetCampaignDlg(DlgType type) {
  promotionDlg->SetActive(false);
  dlg->GetNode()->SetActive(false);
  campiagnDlg->SetActive(true);
  campiagnDlg->BindData();
  campiagnDlg->SetDlgText(ShowDlg(type));
}

void CampChallengeDlgUI::SetPromotionDlg() {
  promotionDlg->SetActive(true);
  campiagnDlg->SetActive(false);
  dlg->GetNode()->SetActive(false);
  promotionDlg->BindData();
}

// Checks level, then office, then peerage, and stops at the first one that fails, so the player
// sees one message at a time. The limits are constants from the configuration, and the office and
// peerage limits differ by camp.
bool CampChallengeDlgUI::VerifyCampaign() {
  const int level = ConfigMgrEx::GetConstant(kLevelNeed);
  const int office = ConfigMgrEx::GetConstant(IsBright() ? kBrightOfficer : kDarkOfficer);
  const int peerage = ConfigMgrEx::GetConstant(IsBright() ? kBrightPeerage : kDarkPeerage);
  AlertMgr& alerts = AlertMgr::Inst();
  if (CampTexts::PlayerAttribute(PlayerAttr::P_LEVEL) < level) {
    alerts.ShowMsg(kMsgLevelNeeded, level);
    return false;
  }
  // A smaller office id is a higher office.
  if (CampTexts::PlayerAttribute(PlayerAttr::P_OFFICIAL) > office) {
    // The row serves only to name the office in the message; if it is missing the name is empty,
    // but the refusal stands.
    const auto row = ConfigMgr::GetCampOfficialCfg(office);
    alerts.ShowMsg(kMsgOfficeNeeded, row ? row->officialName : std::string());
    return false;
  }
  if (CampTexts::PlayerAttribute(PlayerAttr::P_KNIGHT) < peerage) {
    const auto row = ConfigMgr::GetCampKnighthoodCfg(peerage);
    alerts.ShowMsg(kMsgPeerageNeeded, row ? row->knighthoodName : std::string());
    return false;
  }
  return true;
}

void CampChallengeDlgUI::ButtonOk(Ref<Button>) { CloseNpcWindow(); }

void CampChallengeDlgUI::ButtonWrong(Ref<Button>) { CloseNpcWindow(); }

void CampChallengeDlgUI::ButtonGiveup(Ref<Button>) { CloseNpcWindow(); }

// First step of standing for the lead: it only shows the requirements page, and nothing is checked
// until NeedCampaign is clicked.
void CampChallengeDlgUI::ButtonCampaign(Ref<Button>) {
  typeList = {ButtonType::Wrong, ButtonType::NeedCampaign};
  SetCampaignDlg(DlgType::Campaign);
  ShowData();
}

// Second step. The campaign panel is still up from ButtonCampaign, so only its text and the
// buttons change. On failure VerifyCampaign has already shown the reason, and the window just
// closes.
void CampChallengeDlgUI::ButtonNeedCampaign(Ref<Button>) {
  if (!VerifyCampaign()) {
    CloseNpcWindow();
    return;
  }
  typeList = {ButtonType::Wrong, ButtonType::Challenge};
  campiagnDlg->SetDlgText(ShowDlg(DlgType::Challenge));
  ShowData();
}

// Sends the request and, unlike the vote and promotion requests, does not close the NPC window.
void CampChallengeDlgUI::ButtonChallenge(Ref<Button>) { CampMgr::Inst().CampChallengeRequest(); }

void CampChallengeDlgUI::ButtonCampaignWin(Ref<Button>) {
  CloseNpcWindow();
  UIMgr::Inst().Open(WinID::CampElecton);
}

void CampChallengeDlgUI::ButtonVote(Ref<Button>) {
  CloseNpcWindow();
  CampMgr::Inst().CampVoteWin();
}

void CampChallengeDlgUI::ButtonPromotionFunc(Ref<Button>) {
  typeList = {ButtonType::Wrong, ButtonType::Promotion};
  SetPromotionDlg();
  ShowData();
}

// Checks the price on the client before asking for the promotion. With a price of 500, a
// popularity of 400 leads to the failure page with a lone OK button, while exactly 500 sends the
// request.
void CampChallengeDlgUI::ButtonPromotion(Ref<Button>) {
  CampMgr& camp = CampMgr::Inst();
  const int peerage = camp.MyselfItem()->peerage;
  const auto current = ConfigMgr::GetCampKnighthoodCfg(peerage);
  // A highestReputation of -1 marks a peerage with no upper bound, above which there is nothing to
  // be promoted to.
  if (!current || current->highestReputation == -1) {
    CloseNpcWindow();
    return;
  }
  const auto next = ConfigMgr::GetCampKnighthoodCfg(peerage + 1);
  const int spend = next ? next->reputationSpend : 0;
  if (camp.HonorInfo().popularity < spend) {
    typeList = {ButtonType::OK};
    SetDlg(DlgType::PromotionFail);
    ShowData();
    return;
  }
  camp.CampPromotionRequest();
  CloseNpcWindow();
}

}  // namespace kelm
