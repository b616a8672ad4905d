/*
 * Bridges game events to windows and managers: the component registers its handlers with GameEvent
 * and RichTextManager when it starts and takes them off when it is destroyed. Each handler first
 * casts its loosely typed argument and does nothing when the cast fails, so an event sent with
 * another type is dropped silently. Invitations and results end in a window, room links pass
 * through ParseRoomLink to RoomMgr, and finished plots go to InstanceMgr. Between events it keeps
 * the scene interface flag and the digits of the last room link.
 */
#include "features/instances/UIGlobalEventLsn.h"

#include <limits>

#include "base/Text.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/InstanceParam.h"
#include "features/instances/rooms/RoomItem.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/shared/invites/InstanceInviteParam.h"
#include "protocol/Instances.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIStack.h"
#include "ui/widgets/richtext/RichTextManager.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kMainScreenState = 1;
// The two kinds of InstanceInvite window: the question carries an area id, the received invitation
// the inviter's name.
constexpr int kInviteQuestion = 0;
constexpr int kInviteReceived = 1;

}  // namespace

void UIGlobalEventLsn::Clear() { uiSceneShow = true; }

void UIGlobalEventLsn::OnStarted() {
  Instance = Ref<UIGlobalEventLsn>(this);
  GameEvent& events = GameEvent::Inst();
  events.AddEventListener(enumGameEvent::Instance, {this, &UIGlobalEventLsn::InstanceResultCallback});
  events.AddEventListener(enumGameEvent::Room, {this, &UIGlobalEventLsn::InstanceRoomInviteCallback});
  events.AddEventListener(enumGameEvent::PlotOver, {this, &UIGlobalEventLsn::PlotCallback});
  events.AddEventListener(enumGameEvent::UI_Scene, {this, &UIGlobalEventLsn::UISceneCallback});
  RichTextManager::Inst().AddEventListener(enumRichTextLinkType::RoomInstance,
                                           {this, &UIGlobalEventLsn::RichTextCallback});
}

// Must mirror OnStarted pair for pair: a listener added there and not removed here would still
// point at the destroyed component.
void UIGlobalEventLsn::OnDestroyed() {
  GameEvent& events = GameEvent::Inst();
  events.RemoveEventListener(enumGameEvent::Instance, {this, &UIGlobalEventLsn::InstanceResultCallback});
  events.RemoveEventListener(enumGameEvent::Room, {this, &UIGlobalEventLsn::InstanceRoomInviteCallback});
  events.RemoveEventListener(enumGameEvent::PlotOver, {this, &UIGlobalEventLsn::PlotCallback});
  events.RemoveEventListener(enumGameEvent::UI_Scene, {this, &UIGlobalEventLsn::UISceneCallback});
  RichTextManager::Inst().RemoveEventListener(enumRichTextLinkType::RoomInstance,
                                              {this, &UIGlobalEventLsn::RichTextCallback});
}

void UIGlobalEventLsn::InstanceResultCallback(const Any& change) {
  const auto notice = As<InstanceMgr::InstanceRetnObj>(change);
  if (!notice) return;
  using Type = InstanceMgr::InstanceRetnType;
  switch (notice->type) {
    case Type::InviteEnterArea: {
      PlayerAction::Stop_mapfind(true, true);
      const auto param = New<InstanceInviteParam>();
      // A missing or differently typed id becomes 0, and the window opens all the same.
      param->instanceid = As<int>(notice->obj).value_or(0);
      param->areaid = As<int>(notice->subobj).value_or(0);
      param->type = kInviteQuestion;
      UIMgr::Inst().Open(WinID::InstanceInvite, param);
      break;
    }
    case Type::InviteNotify: {
      PlayerAction::Stop_mapfind(true, true);
      // The walk has already stopped by now, even when one of the checks below drops the
      // invitation.
      if (SceneMgr::Inst().IsDuplicate()) {
        Log::Info("Recv InviteNotify in Duplicate");
        return;
      }
      const Ref<Player> self = GameData::player();
      if (self && self->IsDead()) return;
      const NewGuideManager& guide = NewGuideManager::Instance();
      // A guide that runs without being forcible lets the invitation through; a running plot never
      // does.
      if ((guide.IsRun && guide.IsForcible) || PlotTimeLine::IsRun) return;
      const auto invitation = As<Duplicate_InviteNotify>(notice->obj);
      if (!invitation) return;
      const auto param = New<InstanceInviteParam>();
      param->instanceid = static_cast<int32_t>(invitation->dupid());
      param->invitename = invitation->name();
      param->type = kInviteReceived;
      UIMgr::Inst().Open(WinID::InstanceInvite, param);
      break;
    }
    case Type::InstanceResult:
      // The main screen is opened first, so that the result comes up over it and not over some
      // other window.
      if (UIStack::Inst().TopUIState() != kMainScreenState) UIMgr::Inst().Open(WinID::Main);
      UIMgr::Inst().Open(WinID::InstanceResult);
      break;
    default:
      break;
  }
}

void UIGlobalEventLsn::InstanceRoomInviteCallback(const Any& change) {
  const auto notice = As<RoomMgr::RoomRetnObj>(change);
  // Only an accepted reply, with 1 in obj, passes. An obj that holds no int compares unequal to 1
  // and is dropped too.
  if (!notice || notice->type != RoomMgr::RoomRetnType::ReplyInvite || As<int>(notice->obj) != 1) return;
  const auto& room = RoomMgr::Inst().CurRoom();
  const auto param = New<InstanceParam>();
  param->showType = 1;
  param->instanceID = room ? room->dupid() : 0;
  param->isInRoom = true;
  if (!UIMgr::Inst().GetWinShow(WinID::Instance)) {
    UIMgr::Inst().Open(WinID::Instance, param);
    return;
  }
  // The open instance window turns to the room by itself.
  const auto news = New<RoomMgr::RoomRetnObj>();
  news->type = RoomMgr::RoomRetnType::FindNpc;
  // This handler listens to Room as well and gets its own event back; the check for ReplyInvite
  // ends it there, so the two cannot chase each other.
  GameEvent::Inst().DispatchEvent(enumGameEvent::Room, news);
}

// For example "12;345;1;2" gives instance 12, room 345 and the digits 1 and 2. The ids are written
// only after every field has parsed, so on false they keep their old values while the digits are
// empty.
bool UIGlobalEventLsn::ParseRoomLink(std::string_view param, int32_t& duplicateId, uint32_t& roomId,
                                     List<int32_t>& digits) {
  digits.Clear();
  const auto fields = Split(param, ';');
  if (fields.size() < 2) return false;
  List<int32_t> numbers;
  for (const auto& field : fields) {
    // Decimal integers within int32 only: a link is text that any player can post.
    const bool decimal = !field.empty() && field.find_first_not_of("-0123456789") == std::string::npos;
    // The filter looks at characters only, so "1-2" gets past it and is left for ParseInt to
    // refuse.
    const auto number = decimal ? ParseInt(field) : std::nullopt;
    if (!number) return false;
    numbers.Add(*number);
  }
  // A negative room would wrap in the cast below: -1 would become 4294967295.
  if (numbers[1] < 0) return false;
  duplicateId = numbers[0];
  roomId = static_cast<uint32_t>(numbers[1]);
  for (int index = 2; index < numbers.Count(); ++index) digits.Add(numbers[index]);
  return true;
}

void UIGlobalEventLsn::RichTextCallback(const Any& link) {
  const auto callback = As<RichTextCallBack>(link);
  if (!callback || callback->param.empty()) return;
  int32_t duplicateId = 0;
  uint32_t roomId = 0;
  // The digits go into a member, so that the address handed to BeginNavigationRoom outlives this
  // call. The next link overwrites them, even one that fails to parse, as the list is cleared
  // first.
  if (!ParseRoomLink(callback->param, duplicateId, roomId, list)) return;
  RoomMgr::Inst().BeginNavigationRoom(duplicateId, roomId, &list);
}

void UIGlobalEventLsn::PlotCallback(const Any& plot) {
  if (const auto id = As<int>(plot)) InstanceMgr::Inst().RequestAnimation(*id);
}

void UIGlobalEventLsn::UISceneCallback(const Any& shown) {
  if (const auto value = As<bool>(shown)) uiSceneShow = *value;
}

}  // namespace kelm
