/*
 * Shows the menu on another player and carries out the chosen action. Open keeps the opener's
 * parameter, hides the card and asks for the player's record; when UI_Query_Event arrives,
 * BindData fills the card and passes relation, team, online and guild state to ShowButtons.
 * ShowButtons turns these into a list of button types, and a clicked button comes back through
 * ButtonEvent with its type. The actions use actorID and actorName, which BindData sets, so they
 * need a query answer first. Many of them end by closing the menu, while those that ask for
 * confirmation wait for the answer.
 */
#include "features/social/interact/SocialInteractUI.h"

#include <algorithm>

#include "base/Format.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Guild.h"
#include "config/tables/Ui.h"
#include "core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/ScreenAnchor.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/activities/ActivityMgr.h"
#include "features/bag/gifts/BagGiftUI.h"
#include "features/bag/sheet/PlayerBaseAttrsUI.h"
#include "features/camp/CampMgr.h"
#include "features/guild/GuildData.h"
#include "features/instances/InstanceMgr.h"
#include "features/mail/windows/WinMailParam.h"
#include "features/social/SocialMgr.h"
#include "features/social/gifts/WinRoseGiftParme.h"
#include "features/social/interact/InteractButtonItemData.h"
#include "features/social/marry/MarryMgr.h"
#include "features/social/query/QueryDataLibrary.h"
#include "features/social/query/QueryMgr.h"
#include "features/social/query/QueryWinParam.h"
#include "features/social/windows/WinInteractUIParam.h"
#include "features/team/UITeamMgr.h"
#include "features/welfare/WelfareData.h"
#include "protocol/Attributes.h"
#include "protocol/Trade.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Layout.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kMsgDelFriendAsk = 100825;
constexpr int kMsgBlacklistAsk = 100158;
constexpr int kMsgGuildLevel = 100513;
// Shown with a "given/limit" text as its argument, see BagGift.
constexpr int kMsgPresentLimit = 100960;
constexpr int kGuildConstants = 170100001;
constexpr int kConstHandselTimes = 130100246;
// Added to the limit of kConstHandselTimes while month card days are left, not used in its place.
constexpr int kConstHandselYkTimes = 130100247;
constexpr int kRoseFunction = 28;

using IT = InteractType;
using Relation = SocialInteractType;

bool Is(int value, Relation relation) { return value == static_cast<int>(relation); }

// Dereferences the own player's record without a check, so it may be called only once that record
// exists.
const Property& Self() { return *GameData::Inst().m_playerProperty; }

}  // namespace

COMPONENT(SocialInteractUI, IWin,
          FIELDS(anchorTransform, anchor, name, id, level, guild, head, vocation, container, bg, bgCollider));

bool SocialInteractUI::Init() { return true; }

bool SocialInteractUI::UnInit() { return true; }

// A parameter of another type, without an entry or with actor id 0 names no player: the stored
// parameter is cleared, so that nothing of an earlier opening is used, and the window closes again
// without sending a query.
void SocialInteractUI::Open(const Ptr<IWinParam>& param) {
  IWin::Open(param);
  const auto opened = As<WinInteractUIParam>(param);
  if (!opened || !opened->item || opened->item->actorID == 0) {
    interactParam = nullptr;
    UIMgr::Inst().Close(WinID::SocialInteract);
    return;
  }
  interactParam = opened;
  QueryMgr::Inst().RequestCharacterInfo(opened->item->actorID, QueryMgr::CQTE_ROLE_TYPE, "");
  // The card stays hidden until BindData activates it, so the previous player's name and buttons
  // are not on view while the query is under way.
  SetEmpty();
  // The opener gives the anchor as a plain int, so its range is checked before the cast. A value
  // outside it leaves the menu where it was last placed.
  if (opened->anchor < 0 || opened->anchor > static_cast<int>(Anchor::UpperRight)) return;
  anchor->anchor = static_cast<Anchor>(opened->anchor);
  // Two anchors bring their own offset; for the others the offset already set on the component
  // stays in force.
  if (anchor->anchor == Anchor::UpperCenter) {
    anchor->offset = Vec2(-200, -280);
  } else if (anchor->anchor == Anchor::MiddleCenter) {
    anchor->offset = Vec2(0, 0);
  }
  // Place comes last because it has to work with the anchor and offset set above.
  anchor->Place();
}

void SocialInteractUI::Register() { Listen(enumGameEvent::UI_Query_Event, {this, &SocialInteractUI::RefreshData}); }

// Lets go of the queried record. Until BindData sets it again, ShowButtons skips its spouse check
// and AddUnion refuses, as both test item for null.
void SocialInteractUI::UnRegister() { item = nullptr; }

void SocialInteractUI::Close() { IWin::Close(); }

void SocialInteractUI::CloseMenu() { UIMgr::Inst().Close(WinID::SocialInteract); }

void SocialInteractUI::SetEmpty() { anchorTransform->SetActive(false); }

// The event's data is ignored: BindData reads the answer from the query library.
void SocialInteractUI::RefreshData(const Any&) { BindData(); }

// In the same camp the relation passes unchanged. Otherwise Friend becomes HostileFriend,
// BlackList becomes HostileBlackList, and whatever else comes in, Normal included, becomes
// Hostile.
int SocialInteractUI::MapByCamp(int interactType, bool sameCamp) {
  if (sameCamp) return interactType;
  if (Is(interactType, Relation::Friend)) return static_cast<int>(Relation::HostileFriend);
  if (Is(interactType, Relation::BlackList)) return static_cast<int>(Relation::HostileBlackList);
  return static_cast<int>(Relation::Hostile);
}

// Fills the card from the latest role query and remembers the player for the actions. It works
// from the library entry, not from the opener's item, of which only the relation is used.
void SocialInteractUI::BindData() {
  anchorTransform->SetActive(true);
  const Ptr<QueryInfoItem> entry = QueryMgr::Inst().QueryInfoLib()->GetItemByType(QueryMgr::kRoleQuery);
  if (!entry) return;
  item = entry->property;
  const PlayerProperty& record = *item;
  name->SetText(record.name);
  id->SetText(ToText(record.id));
  // Copied out of the record, so that the actions still have their target after UnRegister has
  // dropped item.
  actorID = record.id;
  actorName = record.name;
  level->SetText(ToText(record.level()));
  guild->SetText(record.unionName);
  UIUtility::SetSpriteName(
      head, UIUtility::GetHeadStringByVocation(RoleVocation(record.prof()), static_cast<int>(record.sex()), true));
  UIUtility::SetSpriteName(vocation, UIUtility::GetIconByRoleVocation(static_cast<int>(record.prof())));
  head->SetGrey(!entry->realOnline);

  const bool onTeam = entry->teamID != 0;
  const bool isInUnion = !record.unionName.empty();
  const bool sameCamp = static_cast<int>(record.GetAttr(PlayerAttr::P_CAMP_ID)) == CampMgr::Inst().CampID();
  // Without an opener's parameter the relation counts as 0 before it is mapped by camp.
  const int opened = interactParam ? interactParam->interactType : 0;
  const int relation = MapByCamp(opened, sameCamp);
  ShowButtons(relation, onTeam, sameCamp || entry->realOnline, isInUnion);
}

// Reads only interactParam->item and leaves item, actorID and actorName as they are; the actions
// keep using what BindData stored there.
void SocialInteractUI::ShowData() {
  anchorTransform->SetActive(true);
  if (!interactParam || !interactParam->item) return;
  const SocialItem& other = *interactParam->item;
  name->SetText(other.name);
  id->SetText(ToText(other.actorID));
  level->SetText(ToText(other.level));
  guild->SetText(other.guildName);
  UIUtility::SetSpriteName(
      head, UIUtility::GetHeadStringByVocation(RoleVocation(other.vocation), static_cast<int>(other.sex), true));
  UIUtility::SetSpriteName(vocation, UIUtility::GetIconByRoleVocation(static_cast<int>(other.vocation)));
  head->SetGrey(!other.online);
  const bool sameCamp = static_cast<int>(other.campID) == CampMgr::Inst().CampID();
  ShowButtons(MapByCamp(interactParam->interactType, sameCamp), other.onTeam, other.online && sameCamp,
              !other.guildName.empty());
}

// Works by exclusion: each rule adds types to a set, and what is left is offered if it has a
// config row. For example, a Friend who is online, in no team and no guild, seen by a player with
// a guild but no team, loses AddFriend, DelBlacklist, AddTeam and Mail; Chat, View, JoinTeam,
// DelFriend, AddBlacklist, AddUnion and Present remain. The set makes it harmless for two rules to
// hide the same type.
void SocialInteractUI::ShowButtons(int interactType, bool onTeam, bool onLine, bool isInUnion) {
  std::set<InteractType> hidden;
  const auto hide = [&hidden](std::initializer_list<InteractType> types) { hidden.insert(types); };
  switch (interactType) {
    case static_cast<int>(Relation::Normal):
      hide({IT::DelFriend, IT::DelBlacklist});
      break;
    case static_cast<int>(Relation::Friend):
      hide({IT::AddFriend, IT::DelBlacklist});
      break;
    case static_cast<int>(Relation::BlackList):
      hide({IT::Chat, IT::AddFriend, IT::DelFriend, IT::AddBlacklist});
      break;
    case static_cast<int>(Relation::HostileBlackList):
      hide({IT::Chat, IT::AddFriend, IT::DelFriend, IT::AddBlacklist, IT::AddUnion});
      break;
    case static_cast<int>(Relation::Hostile):
      hide({IT::DelFriend, IT::DelBlacklist, IT::AddUnion});
      break;
    case static_cast<int>(Relation::HostileFriend):
      hide({IT::AddFriend, IT::DelBlacklist, IT::AddUnion});
      break;
    // An unlisted relation hides nothing by itself; the rules below still apply.
    default:
      break;
  }
  const auto& spouse = MarryMgr::Inst().spouse;
  // The spouse can be neither unfriended nor blacklisted from here. MarryMgr looks the spouse up
  // in the friend list, so that entry matters to the marriage too.
  if (spouse && item && spouse->actorID == item->id) hide({IT::DelFriend, IT::AddBlacklist});
  // Gifts are for friends only, whichever camp they belong to.
  if (!Is(interactType, Relation::Friend) && !Is(interactType, Relation::HostileFriend)) hide({IT::Present});
  if (!onLine || ActivityMgr::Inst().IsInCampWarScene() || InstanceMgr::Inst().IsGuildCombatInstance()) {
    hide({IT::AddTeam, IT::JoinTeam});
  }
  // At most one team button survives. AddTeam applies to join the other player's team, so it needs
  // a team there and none here; in the remaining cases JoinTeam, which invites the other player,
  // is the one kept.
  if (Self().GetAttr(PlayerAttr::P_TEAM_ID) != 0 || !onTeam) {
    hide({IT::AddTeam});
  } else {
    hide({IT::JoinTeam});
  }
  // An invitation needs a guild on this side and none on the other.
  if (isInUnion || Self().GetAttr(PlayerAttr::P_UNION_ID) == 0) hide({IT::AddUnion});
  // Mail is hidden for every relation, though ButtonEvent still handles its type.
  hide({IT::Mail});

  List<Row<UiInteractUIConfig>> rows;
  // Runs over the values 1 to 11; Count is the end mark and has no button. A type without a config
  // row is left out.
  for (int type = static_cast<int>(IT::Chat); type < static_cast<int>(IT::Count); ++type) {
    if (hidden.contains(static_cast<InteractType>(type))) continue;
    if (const auto row = ConfigMgr::GetUiInteractUICfg(type)) rows.Add(row);
  }
  // Descending: rows with order 1, 3 and 2 are shown as 3, 2, 1.
  rows.Sort([](const Row<UiInteractUIConfig>& a, const Row<UiInteractUIConfig>& b) { return a->order > b->order; });
  // A new list for each call, so that ShownTypes reports only the buttons of the last one.
  itemList = {};
  for (const auto& row : rows) {
    const auto button = itemList.Add(New<InteractButtonItemData>());
    button->txt = row->notesContent;
    button->type = static_cast<InteractType>(row->notesId);
  }
  container->ShowNewItems(itemList);
  // Has to follow ShowNewItems, because Layout measures the buttons now in the container.
  Layout();
}

List<InteractType> SocialInteractUI::ShownTypes() const {
  List<InteractType> types;
  for (const auto& button : itemList) types.Add(button->type);
  return types;
}

// Fits the background's height to the buttons and keeps its width. With offset.y at 16, buttons
// 300 high give 300 + 16 + 100 + 40 = 456. The collider does not grow with them: it is as wide as
// the background and covers the 100 units below the origin, from y 0 to -100.
void SocialInteractUI::Layout() {
  const Bounds bounds = UIUtility::GetRendererBoundsInChildren(anchorTransform, container->GetNode(), true, false);
  const Vec2 size = bg->Dimensions();
  bg->SetDimensions(Vec2(size.x, std::abs(bounds.size.y + offset.y) + 100 + 40));
  bgCollider->size = Vec3(bg->Dimensions().x, 100, 0);
  bgCollider->center = Vec3(0, -50, 0);
}

void SocialInteractUI::ButtonEvent(InteractType type) {
  switch (type) {
    case IT::Chat:
      return OpenChat();
    case IT::View:
      return this->View();
    case IT::AddTeam:
      return this->AddTeam();
    case IT::JoinTeam:
      return this->JoinTeam();
    case IT::Mail:
      return SendMail();
    case IT::AddFriend:
      return this->AddFriend();
    case IT::DelFriend:
      return this->DelFriend();
    case IT::AddBlacklist:
      return AddBlackList();
    case IT::DelBlacklist:
      return DelBlackList();
    case IT::AddUnion:
      return this->AddUnion();
    // Goes through BagGift, which checks the gift limit before a gift window opens.
    case IT::Present:
      return BagGift();
    default:
      return;
  }
}

// Ties a button to a fixed type. A null button or a type outside Chat to Present is ignored; Count
// itself is refused by the upper bound.
void SocialInteractUI::BindClickedEvent(InteractType type, const Ref<Button>& button) {
  if (!button || type < IT::Chat || type >= IT::Count) return;
  button->clicked += {this, [this, type](Ref<Button>) { ButtonEvent(type); }};
}

void SocialInteractUI::OpenChat() {
  // Without a stored parameter there is nobody to chat with, and the menu just closes.
  if (interactParam) SocialMgr::Inst().OpenSocial(interactParam->item);
  CloseMenu();
}

void SocialInteractUI::View() {
  const auto param = New<QueryWinParam>();
  param->m_Type = 1;
  param->cid = actorID;
  UIMgr::Inst().Open(WinID::Query, param);
  CloseMenu();
}

void SocialInteractUI::AddTeam() {
  UITeamMgr::Inst().RequestApplyJoin(actorID);
  CloseMenu();
}

void SocialInteractUI::JoinTeam() {
  // The invitation also carries the other player's camp, or 0 when no queried record is held.
  UITeamMgr::Inst().RequestInviteJoin(actorID, item ? static_cast<int>(item->GetAttr(PlayerAttr::P_CAMP_ID)) : 0);
  CloseMenu();
}

void SocialInteractUI::SendMail() {
  const auto param = New<WinMailParam>();
  param->write = true;
  param->target = actorID;
  param->targetName = actorName;
  UIMgr::Inst().Open(WinID::Mail, param);
  CloseMenu();
}

void SocialInteractUI::AddFriend() {
  SocialMgr::Inst().ApplyRelationRequest(actorID, SocialGroupType::Friend, "");
  CloseMenu();
}

// Only asks. The request is sent by DelFriendCallback, and any answer but OK leaves the menu open
// and the relation unchanged.
void SocialInteractUI::DelFriend() {
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgDelFriendAsk, {this, &SocialInteractUI::DelFriendCallback});
}

void SocialInteractUI::DelFriendCallback(AlertReturnType answer) {
  if (answer != AlertReturnType::OK) return;
  SocialMgr::Inst().DelelteRelationRequest(actorID, SocialGroupType::Friend);
  CloseMenu();
}

// Asks first, with the player's name in the question; AddBlackListCallback sends the request on
// OK. Taking someone off the list, in DelBlackList, needs no confirmation.
void SocialInteractUI::AddBlackList() {
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgBlacklistAsk, {this, &SocialInteractUI::AddBlackListCallback},
                        actorName);
}

void SocialInteractUI::AddBlackListCallback(AlertReturnType answer) {
  if (answer != AlertReturnType::OK) return;
  SocialMgr::Inst().ApplyRelationRequest(actorID, SocialGroupType::BlackList, "");
  CloseMenu();
}

void SocialInteractUI::DelBlackList() {
  SocialMgr::Inst().DelelteRelationRequest(actorID, SocialGroupType::BlackList);
  CloseMenu();
}

// Checks the other player's level, not the own one. With a limit of 20, level 19 gets the message
// and level 20 the invitation. A missing config row means limit 0, which lets any level through,
// while a missing record is refused with the same message. A refusal keeps the menu open.
void SocialInteractUI::AddUnion() {
  const auto constants = ConfigMgr::GetGuildConstantCfg(kGuildConstants);
  const int limit = constants ? constants->RoleLevelLimit : 0;
  if (!item || static_cast<int>(item->level()) < limit) {
    AlertMgr::Inst().ShowMsg(kMsgGuildLevel);
    return;
  }
  GuildData::Inst().UnionInviteReq(actorID);
  CloseMenu();
}

void SocialInteractUI::BagGift() {
  PlayerAction::Reset(true);
  const auto monthCard = WelfareData::Instance().YueKaData;
  // The month card data is preferred; until it is there, the count held in GameData stands in for
  // the days left.
  const int days = monthCard ? static_cast<int>(monthCard->ykleftdays()) : static_cast<int>(GameData::Inst().ykCount);
  int limit = ConfigMgrEx::GetConstant(kConstHandselTimes);
  if (days != 0) limit += ConfigMgrEx::GetConstant(kConstHandselYkTimes);
  const int given = SocialMgr::Inst().BagPresentCount();
  // With constants of 3 and 2 and card days left the limit is 5: after 4 gifts the window opens,
  // after 5 the message shows "5/5".
  if (given < limit) return OpenGift();
  AlertMgr::Inst().ShowMsg(kMsgPresentLimit, ToText(given) + "/" + ToText(limit));
}

// Opens the gift window for the current player and leaves this menu open behind it.
void SocialInteractUI::OpenGift() {
  const auto param = New<BagGiftParam>();
  param->m_ItemId = 0;
  param->m_FriendId = actorID;
  UIMgr::Inst().Open(WinID::BagGift, param);
}

void SocialInteractUI::Present() {
  const auto param = New<WinRoseGiftParme>();
  param->m_type = kRoseFunction;
  param->m_friendId = actorID;
  UIMgr::Inst().Open(WinID::RoseGiftWin, param);
}

}  // namespace kelm
