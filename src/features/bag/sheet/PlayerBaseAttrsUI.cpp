/*
 * Fills the base attributes panel from a player's record and handles its buttons. InitData stores
 * the record and draws everything; while the panel is shown, events redraw the points, the facts
 * and bars, or the relation buttons from that same record. Another player's sheet shows social
 * buttons in place of the points button, chosen by currentType. The points window is loaded at its
 * first opening, then kept and merely hidden and shown. The drawing methods and button handlers
 * read the record directly, so InitData must come first.
 */
#include "features/bag/sheet/PlayerBaseAttrsUI.h"

#include "base/Format.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "features/camp/CampMgr.h"
#include "features/emblems/TitleMgr.h"
#include "features/guides/Unlocks.h"
#include "features/social/SocialMgr.h"
#include "features/trade/windows/WinMallParam.h"
#include "hud/RedpointMgr.h"
#include "protocol/Attributes.h"
#include "resources/ResMgr.h"
#include "ui/framework/IWin.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using enum ProtoBuf::PlayerAttr;

constexpr char kPointsTemplate[] = "UI/Prefab/AttributePoints/UIAttributePoints";

std::string Spaced(const auto& value) { return " " + ToText(value); }

// A fact that the player has not got yet (no title, camp, guild or spouse) says so with a dash, not a blank.
std::string Fact(std::string_view value) {
  // An empty text and one of spaces alone both count as none: "" and "  " give " —", while "Red"
  // gives " Red".
  const bool none = value.find_first_not_of(' ') == std::string_view::npos;
  return none ? " —" : " " + std::string(value);
}

// A share of a bar; nothing of nothing is an empty bar.
float Share(uint32_t part, uint32_t whole) {
  // The zero check avoids a division by zero. 30 of 120 gives 0.25; a part above the whole is not
  // capped here.
  return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

// The bar and its text come from the same pair, so they cannot differ: 30 and 120 set the bar to
// 0.25 and the text to " 30/120".
void ShowBar(const Ref<ProgressBar>& bar, const Ref<sp2dUILabel>& text, uint32_t part, uint32_t whole) {
  bar->SetValue(Share(part, whole));
  text->SetText(Format(" {0}/{1}", part, whole));
}

}  // namespace

COMPONENT(PlayerBaseAttrsUI, Component,
          FIELDS(m_NameTxt, m_LvTxt, m_ProfTxt, m_TitleTxt, m_RankTxt, m_PeerageTxt, m_MilitaryTxt, m_PrestigeTxt,
                 m_CampTxt, m_HpValue, m_MpValue, m_ExpValue, m_HpBar, m_MpBar, m_ExpBar, pointObj, btnsObj,
                 shieldingObj, friendObj, addObj, deleteObj),
          OPTIONAL(m_UnionTxt, lover, m_PowerTxt, m_AgilityTxt, m_IntelligenceTxt, m_PhysiqueTxt, m_StaminaTxt,
                   m_PrecisionTxt, m_RemainderPointNum),
          HANDLERS(GoToPoint, OnclickChat, OnclickAddFriend, OnclickDeleteFriend, OnclickShielding,
                   OnclickCancelShielding, OnClickChangeNameBtn));

void PlayerBaseAttrsUI::InitData(const Ptr<PlayerProperty>& property, bool mainPlayer) {
  SetEnable(true);
  m_PlayerProperty = property;
  isMainPlayer = mainPlayer;
  // The relation matters for another player only. currentType must be known before ShowBtnsGo,
  // which chooses the buttons by it.
  if (!isMainPlayer) {
    currentType = SocialMgr::Inst().GetSocialInteractType(property->id);
    ShowBtnsGo();
  }
  ShowPoints();
  ShowPrimary();
  ShowInfo();
}

void PlayerBaseAttrsUI::SetEnable(bool shown) { GetNode()->SetActive(shown); }

void PlayerBaseAttrsUI::OnShown() {
  WhileShown& events = WhileShown::Of(this);
  events.Listen(enumGameEvent::Player_Info_Update, {this, &PlayerBaseAttrsUI::OnInfoUpdate});
  events.Listen(enumGameEvent::UI_SocialDataRefresh_Event, {this, &PlayerBaseAttrsUI::OnRelationChange});
  events.Listen(enumGameEvent::Player_Point_Update, {this, &PlayerBaseAttrsUI::OnPointUpdate});
}

// The points window hangs under a node further up, not under this panel, so hiding the panel does
// not by itself hide it.
void PlayerBaseAttrsUI::OnHidden() { ClosePoint(); }

void PlayerBaseAttrsUI::OnInfoUpdate(const Any&) {
  // The events are heard from the first showing on, which can be before InitData has brought a
  // record.
  if (!m_PlayerProperty) return;
  ShowPrimary();
  ShowInfo();
}

void PlayerBaseAttrsUI::OnPointUpdate(const Any&) {
  if (m_PlayerProperty) ShowPoints();
}

void PlayerBaseAttrsUI::ShowPoints() {
  // The free points have their own event and are therefore drawn apart from ShowInfo and
  // ShowPrimary.
  if (m_RemainderPointNum) m_RemainderPointNum->SetText(Spaced(m_PlayerProperty->GetAttr(P_ATTR_POINT)));
}

void PlayerBaseAttrsUI::ShowPrimary() {
  // This one label stands for all six: the other five are written without a check, so a layout
  // that links m_PowerTxt has to link them too.
  if (!m_PowerTxt) return;
  const PlayerProperty& self = *m_PlayerProperty;
  m_PowerTxt->SetText(Spaced(self.GetAttr(P_POWER)));
  m_IntelligenceTxt->SetText(Spaced(self.GetAttr(P_INTELLIGENCE)));
  m_AgilityTxt->SetText(Spaced(self.GetAttr(P_AGILITY)));
  m_PhysiqueTxt->SetText(Spaced(self.GetAttr(P_PHYSIQUE)));
  m_StaminaTxt->SetText(Spaced(self.GetAttr(P_ENDURANCE)));
  m_PrecisionTxt->SetText(Spaced(self.GetAttr(P_PRECISION)));
}

void PlayerBaseAttrsUI::ShowInfo() {
  const PlayerProperty& self = *m_PlayerProperty;
  m_NameTxt->SetText(" " + self.name);
  m_LvTxt->SetText(Spaced(self.level()));
  m_ProfTxt->SetText(" " + UIUtility::GetProfName(self.GetAttr(P_PROF)));
  const int title = static_cast<int>(self.GetAttr(P_USE_TITLE));
  const auto& titles = TitleMgr::Inst();
  // A title number without a config gives an empty text, which Fact turns into the dash, and its
  // name is not asked for.
  m_TitleTxt->SetText(Fact(titles.GetTitleConfig(title) ? titles.GetTitleName(title, m_PlayerProperty, false) : ""));
  const auto& camps = CampMgr::Inst();
  m_CampTxt->SetText(Fact(camps.GetCampName(camps.GetCampConfigByCampType(self.campID()))));
  m_RankTxt->SetText(Fact(camps.GetOfficerName(self.GetAttr(P_OFFICIAL))));
  m_PeerageTxt->SetText(Fact(camps.GetPeerageName(self.GetAttr(P_KNIGHT))));
  m_MilitaryTxt->SetText(Spaced(self.GetAttr(P_CAMP_SCORE)));
  m_PrestigeTxt->SetText(Spaced(self.GetAttr(P_CAMP_PRESTIGE)));
  ShowBar(m_HpBar, m_HpValue, self.GetAttr(P_HP), self.GetAttr(P_MAX_HP));
  ShowBar(m_MpBar, m_MpValue, self.GetAttr(P_MP), self.GetAttr(P_MAX_MP));
  // The record holds only the experience gained; the whole comes from the level. Should that be 0,
  // the bar is empty and the text reads, for example, " 50/0".
  const uint32_t levelExp = static_cast<uint32_t>(UIUtility::GetCurLevelFullExp(self.level()));
  ShowBar(m_ExpBar, m_ExpValue, self.GetAttr(P_EXP), levelExp);
  if (m_UnionTxt) m_UnionTxt->SetText(Fact(self.unionName));
  if (lover) lover->SetText(Fact(self.spauseName));
}

// Shows the buttons that fit currentType: add for a stranger, delete for a friend, and the
// blacklist part alone for a blocked player. The BlackList case leaves addObj and deleteObj as
// they were, since the other two cases set both again. An unlisted type keeps the buttons as they
// are.
void PlayerBaseAttrsUI::ShowBtnsGo() {
  pointObj->SetActive(false);
  btnsObj->SetActive(true);
  switch (currentType) {
    case SocialInteractType::Normal:
      shieldingObj->SetActive(false);
      friendObj->SetActive(true);
      addObj->SetActive(true);
      deleteObj->SetActive(false);
      break;
    case SocialInteractType::Friend:
      shieldingObj->SetActive(false);
      friendObj->SetActive(true);
      addObj->SetActive(false);
      deleteObj->SetActive(true);
      break;
    case SocialInteractType::BlackList:
      shieldingObj->SetActive(true);
      friendObj->SetActive(false);
      break;
    default:
      break;
  }
}

void PlayerBaseAttrsUI::OnRelationChange(const Any& change) {
  const auto notice = As<SocialMgr::SocialRetnObj>(change);
  if (!notice || !m_PlayerProperty) return;
  const uint64_t id = m_PlayerProperty->id;
  auto& social = SocialMgr::Inst();
  // The notice tells just which list has changed; whether this player's id is in that list decides
  // the new type. Once his id has left the blacklist, for example, the type becomes Normal.
  switch (notice->type) {
    case SocialMgr::SocialRetnType::BlackList:
      currentType =
          social.BlacklistLibrary()->Contains(id) ? SocialInteractType::BlackList : SocialInteractType::Normal;
      break;
    case SocialMgr::SocialRetnType::TemporaryList:
    case SocialMgr::SocialRetnType::FriendList:
      currentType = social.FriendLibrary()->Contains(id) ? SocialInteractType::Friend : SocialInteractType::Normal;
      break;
    default:
      break;
  }
  // The main player's own sheet has no relation buttons, and ShowBtnsGo would hide its points
  // button.
  if (!isMainPlayer) ShowBtnsGo();
}

// Opens the points window, from the button or straight from the bag window's Open. It does nothing
// while the system is locked or the shared flag says that such a dialog is open.
void PlayerBaseAttrsUI::GoToPoint() {
  auto& game = GameData::Inst();
  if (game.IsResetDialogOpened ||
      !Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_ADDPOINT)) {
    return;
  }
  // attHandleUI stays null until the prefab has arrived. Later openings only show the kept window
  // again and do not call its Open.
  if (!attHandleUI) {
    ResMgr::Inst().Load(ABType::Prefab, kPointsTemplate, {this, &PlayerBaseAttrsUI::OnPointsLoaded});
  } else {
    attHandleUI->SetActive(true);
  }
  // Set at once, not when the load ends, so a second tap during the load cannot start another one.
  game.IsResetDialogOpened = true;
  RedpointMgr::Inst().RemoveNotice(RedpointType::Attribute);
}

// Takes the loaded window, hangs it higher up in the tree and opens it without a parameter. A
// resource that is not a node is ignored, and attHandleUI stays null.
void PlayerBaseAttrsUI::OnPointsLoaded(const std::string&, const Any& resource) {
  const Ref<Node> window = As<Node>(resource);
  if (!window) return;
  attHandleUI = window;
  Ref<Node> holder = GetNode();
  // Climbs three levels at most and stops at the top: a panel with just two nodes above it ends at
  // the upper one.
  for (int up = 0; up < 3 && holder->Parent(); ++up) holder = holder->Parent();
  window->SetParent(holder);
  window->SetPosition({0, 0, -200});
  if (const auto points = window->GetComponent<IWin>()) points->Open(nullptr);
}

void PlayerBaseAttrsUI::ClosePoint() {
  // Hidden, not destroyed, so that GoToPoint can show the same window again; nothing happens if it
  // was never loaded.
  if (attHandleUI) attHandleUI->SetActive(false);
}

void PlayerBaseAttrsUI::OnclickChat() { SocialMgr::Inst().OpenSocial(m_PlayerProperty->id, m_PlayerProperty->name); }

// Only sends the request. The buttons change later, when the social refresh event reaches
// OnRelationChange; the same holds for the three handlers below.
void PlayerBaseAttrsUI::OnclickAddFriend() {
  SocialMgr::Inst().ApplyRelationRequest(m_PlayerProperty->id, SocialGroupType::Friend, {});
}

void PlayerBaseAttrsUI::OnclickDeleteFriend() {
  SocialMgr::Inst().DelelteRelationRequest(m_PlayerProperty->id, SocialGroupType::Friend);
}

void PlayerBaseAttrsUI::OnclickShielding() {
  SocialMgr::Inst().ApplyRelationRequest(m_PlayerProperty->id, SocialGroupType::BlackList, {});
}

// The counterpart of OnclickShielding: the same id and group, but a delete request.
void PlayerBaseAttrsUI::OnclickCancelShielding() {
  SocialMgr::Inst().DelelteRelationRequest(m_PlayerProperty->id, SocialGroupType::BlackList);
}

void PlayerBaseAttrsUI::OnClickChangeNameBtn() {
  const auto param = New<WinMallParam>();
  param->m_Type = 0;
  UIMgr::Inst().Open(WinID::ChangeName, param);
}

}  // namespace kelm
