// The social manager's side of other players' presence and messages: whispers filed under their contacts, the
// offline messages fetched after login, online notices, and the tracking of enemies to their map and area.
#include <algorithm>

#include "base/Color.h"
#include "config/tables/Area.h"
#include "config/tables/Map.h"
#include "config/tables/Ui.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Clock.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/social/SocialMgr.h"
#include "features/social/marry/MarryMgr.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Chat.h"
#include "protocol/Social.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/AreaUtils.h"
#include "world/scene/SceneJsonItem.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

// The offline fetch is split into requests of this size, so with the limit below one reply leads
// to at most 20 * 500 = 10000 messages asked for.
constexpr int kBatchSize = 500;
// No player has more waiting than this; a larger count is a broken reply, and asking for all of it would flood the
// server with requests.
constexpr uint32_t kMostOfflineBatches = 20;
// Applies to each conversation, and only while offline messages are being filed; live whispers and
// voice messages are added without this limit.
constexpr int kOfflineKept = 15;
constexpr int kMsgSpouseOnline = 101021;
constexpr int kMsgEnemyGone = 100538;
constexpr int kRowOffline = 22;
constexpr float kArrivalDistance = 4;
constexpr int kSafeArea = 1;
// The cells test the player's own map for the same two types, 8 and 10, in IsClosedMap; a change
// to one place has to be made in the other.
constexpr int kMapInstanceA = 8;
constexpr int kMapInstanceB = 10;

// Colours of the area name in an enemy's position text. ResponseTrackEnemy picks one of the first
// two and lets kSafe override either.
const Color kReachable{0, 1, 0};
const Color kUnreachable{1, 0, 0};
const Color kSafe{1, 0.92156863f, 0.015686275f};

// A template because live and offline messages both bring a list of parts with describes(). The
// parts are joined without a separator, and an empty list gives an empty text.
template <class Records>
std::string Joined(const Records& contents) {
  std::string text;
  for (const auto& content : contents) text += content.describes();
  return text;
}

float SecondsSinceStart() { return static_cast<float>(Clock::RealTime()); }

void RefreshChat(const Ptr<SocialItem>& entry) {
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_SocialChatRefresh_Event, entry);
}

}  // namespace

// Files a live whisper under its sender. Friends are searched before the temporary list, so a
// friend's whisper never creates a temporary contact, and the type remembered on the way decides
// which list is told to redraw at the end.
void SocialMgr::UpdateChatLibrary(const GCChatMsgRsp& message) {
  // A whisper that names no sender has no conversation to go to, nor anybody to answer.
  if (!message.has_fromPlayerInfo() || message.fromPlayerInfo().playerId() == 0) {
    Log::Warning("a whisper without a sender is left out");
    return;
  }
  const CharacterPlayerMiniInfo& from = message.fromPlayerInfo();
  const auto item = New<ChatItem>();
  item->latestTime = GameData::Inst().CurTime();
  item->channelType = ChannelType::Whisper;
  item->actorID = from.playerId();
  item->senderID = from.playerId();
  item->name = from.playerName();
  item->sex = static_cast<int>(from.sex());
  item->vocation = static_cast<int>(from.prof());
  item->text = Joined(message.chatContent());
  // Works on the text set just above, so it has to stay after that assignment.
  item->SetSizeValue();

  const uint64_t id = from.playerId();
  Ptr<SocialItem> entry = friendLibrary->GetItemById(id);
  SocialRetnType type = SocialRetnType::FriendList;
  if (!entry) {
    type = SocialRetnType::TemporaryList;
    entry = temporaryLibrary->GetItemById(id);
  }
  if (!entry) {
    // The blacklist is asked only for a sender found in neither list; such a whisper is dropped
    // before a contact is made for it.
    if (blacklistLibrary->Contains(id)) return;
    // The entry is still null here and is used right after, so this call has to supply it.
    GetSocialItem(from, entry, false);
    temporaryLibrary->AddItem(entry);
    entry->redShow = true;
    entry->recentTime = GameData::Inst().CurTime();
    Raise(SocialRetnType::TemporaryList);
  }
  // Runs for known contacts too, so that a stored entry takes over the sender details that came
  // with this whisper.
  GetSocialItem(from, entry, false);
  entry->redShow = true;
  entry->library()->AddItem(item);
  entry->recentTime = GameData::Inst().CurTime();
  // Runs on a different clock from recentTime above: seconds of the engine clock, not game time.
  // The two must not be compared.
  entry->receiveTime = SecondsSinceStart();
  RefreshChat(entry);
  Raise(type);
}

// Files a voice message in the conversation with the other party, whichever of the two sent it. An
// unknown partner becomes a temporary contact holding nothing but the id.
void SocialMgr::SetVoiceDataToSocial(const Ptr<ChatItem>& item, bool newVoice) {
  const uint64_t self = GameData::Inst().m_playerProperty->id;
  // The partner is whichever id is not the player's own: with self 7, actorID 7 and senderID 9 it
  // is 9; with actorID 9 it is 9 at once.
  const uint64_t partner = item->actorID == self ? item->senderID : item->actorID;
  Ptr<SocialItem> entry = friendLibrary->GetItemById(partner);
  SocialRetnType type = SocialRetnType::FriendList;
  if (!entry) {
    type = SocialRetnType::TemporaryList;
    entry = temporaryLibrary->GetItemById(partner);
    if (!entry) {
      entry = New<SocialItem>();
      entry->actorID = partner;
      temporaryLibrary->AddItem(entry);
    }
  }
  if (newVoice) entry->redShow = true;
  entry->library()->AddItem(item);
  entry->receiveTime = SecondsSinceStart();
  RefreshChat(entry);
  Raise(type);
}

void SocialMgr::RequestOffline() {
  // The flag is set before sending, so repeated calls send nothing while it stays set.
  if (offlineFlag) return;
  offlineFlag = true;
  GameNetWork::Inst().SendDataToCenterServer(CWAskOfflineMsgReq());
}

// Turns the announced number of waiting messages into a series of requests, all sent at once; the
// messages themselves arrive in IntrvalOfflineResponse.
void SocialMgr::OfflineResponse(const WCAskOfflineMsgRsp& reply) {
  const uint32_t count = reply.msgSize();
  if (count == 0) return;
  uint32_t batches = count / kBatchSize + 1;
  if (batches > kMostOfflineBatches) {
    Log::Warning("{0} offline messages are said to wait; the first {1} are fetched", count,
                 kMostOfflineBatches * kBatchSize);
    batches = kMostOfflineBatches;
  }
  const uint64_t self = GameData::Inst().m_playerProperty->id;
  for (uint32_t batch = 1; batch <= batches; ++batch) {
    CWIntrvalAskOfflineMsgReq request;
    request.set_charID(self);
    // Compared with the uncapped number of batches. For 1200 messages, 1200 / 500 + 1 = 3 requests
    // ask for 500, 500 and 200. For 12000 the 25 batches are cut to 20, none of them counts as the
    // last, and each asks for a full 500.
    const bool last = batch == count / kBatchSize + 1;
    request.set_size(last ? count % kBatchSize : kBatchSize);
    GameNetWork::Inst().SendDataToCenterServer(request);
  }
}

// A sender in neither the friends nor the recent contacts has no conversation to file into: that one message is left
// out, and the rest of the batch goes on.
void SocialMgr::IntrvalOfflineResponse(const WCIntrvalAskOfflineMsgRsp& reply) {
  for (const OfflineMsg& message : reply.offlineMsgList()) {
    const uint64_t sender = message.playerInfo().playerId();
    Ptr<SocialItem> entry = friendLibrary->GetItemById(sender);
    if (!entry) entry = temporaryLibrary->GetItemById(sender);
    if (!entry) {
      Log::Warning("an offline message from {0}, who is no contact, is left out", sender);
      continue;
    }
    const auto item = New<ChatItem>();
    item->actorID = sender;
    item->senderID = sender;
    item->channelType = ChannelType::Whisper;
    item->name = entry->name;
    item->vocation = entry->vocation;
    item->sex = entry->sex;
    item->text = Joined(message.chatContent());
    // A whisper is stored as its sender's client sent it, with the size prefix in front: left on, it would show.
    item->SetSizeValue();
    entry->redShow = true;
    const Ptr<ChatLibrary>& conversation = entry->library();
    conversation->AddItem(item);
    // Checked after each add, so a conversation of 15 loses its first entry for every new one. One
    // that was already longer shrinks no further, since only one entry goes per message.
    if (conversation->GetItemCount() > kOfflineKept) conversation->mList.RemoveAt(0);
  }
}

void SocialMgr::OnLineNotify(const WCRealtionOnlineNotify& notice) {
  const uint64_t id = notice.charId();
  const Ptr<SocialItem> enemy = enemyLibrary->GetItemById(id);
  Ptr<SocialItem> entry = friendLibrary->GetItemById(id);
  if (!entry) entry = temporaryLibrary->GetItemById(id);
  if (!entry) entry = blacklistLibrary->GetItemById(id);
  if (!entry) return;
  // Only the first match in the order friends, temporary, blacklist is updated; the enemy entry is
  // looked up separately because a player can be in that list as well.
  entry->online = notice.isOnline();
  entry->offlineTime = static_cast<uint32_t>(notice.offlineTime());
  if (enemy) enemy->online = notice.isOnline();
  const Ptr<SocialItem>& spouse = MarryMgr::Inst().spouse;
  if (spouse && spouse->actorID == id) {
    // The message is for coming online only, while the marriage view is refreshed for both
    // changes.
    if (notice.isOnline()) AlertMgr::Inst().ShowMsg(kMsgSpouseOnline, spouse->name);
    Raise(SocialRetnType::Marry);
  }
  Raise(SocialRetnType::FriendList);
  Raise(SocialRetnType::TemporaryList);
  Raise(SocialRetnType::BlackList);
  Raise(SocialRetnType::TrackEnemy);
}

void SocialMgr::RequestTrackEnemy(uint64_t id) {
  // Set before sending, since ResponseTrackEnemy compares the reply's id with it to decide whether
  // to keep the place for the arrival test.
  trackEnemyID = id;
  CWTrackHateReq request;
  request.set_hatdId(id);
  request.set_isTrans(true);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

// Asks for the places of several enemies in one message. Unlike RequestTrackEnemy it passes false
// for isTrans and leaves trackEnemyID alone, so looking at the list does not change who is being
// tracked.
void SocialMgr::RequestTrackPosList(const List<uint64_t>& ids) {
  GetHatePosReq request;
  for (const uint64_t id : ids) {
    CWTrackHateReq& enemy = request.hateList().Emplace();
    enemy.set_hatdId(id);
    enemy.set_isTrans(false);
  }
  GameNetWork::Inst().SendDataToCenterServer(request);
}

// Takes one enemy's place, from a single reply or from each element of a HatesPosInfo, and turns
// it into the entry's canTrack and posInfo, which the cells show and check.
void SocialMgr::ResponseTrackEnemy(const WCTrackHateRsp& reply) {
  if (RefusedWithMessage(reply.ret())) return;
  const int scene = static_cast<int>(reply.sceneId());
  // A reply without a position counts as the origin, and the area is then looked up there.
  const Vec3 position = reply.has_dstPos() ? Vec3(reply.dstPos().x(), reply.dstPos().y(), reply.dstPos().z()) : Vec3(0);
  // The tracked enemy's place is what the arrival test compares with.
  if (reply.hatdId() == trackEnemyID) {
    trackEnemyScene = scene;
    trackEnemyPos = position;
  }
  const Ptr<SocialItem> enemy = enemyLibrary->GetItemById(reply.hatdId());
  if (!enemy) {
    Log::Warning("a position for {0}, who is no enemy, is left out", reply.hatdId());
    return;
  }
  // Uses the online state already stored in the entry, not the reply. An offline enemy cannot be
  // tracked and shows a fixed text in place of a map.
  if (!enemy->online) {
    enemy->canTrack = false;
    const auto row = ConfigMgr::GetUiChatUICfg(kRowOffline);
    enemy->posInfo = row ? row->notesContent : std::string();
    Raise(SocialRetnType::TrackEnemy);
    return;
  }
  const auto map = ConfigMgr::GetMapMapCfg(scene);
  // Without a map row the entry keeps its earlier canTrack and posInfo, and nothing is redrawn.
  if (!map) {
    Log::Warning("an enemy is placed in the map {0}, which has no row", scene);
    return;
  }
  Color colour = kReachable;
  enemy->canTrack = true;
  if (reply.isInPlane() || map->mapType == kMapInstanceA || map->mapType == kMapInstanceB) {
    colour = kUnreachable;
    enemy->canTrack = false;
  }
  const Ptr<PlacedArea> area = getArea(scene, position);
  if (!area) {
    Log::Warning("the map {0} has no areas to place an enemy in", scene);
    enemy->posInfo = map->mapName;
  } else {
    // Only the colour changes: an enemy in a safe area of an instance map is shown in the safe
    // colour, yet canTrack stays false.
    if (area->conf->safeAreaType != 0) colour = kSafe;
    enemy->posInfo = map->mapName + " " + UIUtility::setTextColor(area->conf->name, colour);
  }
  Raise(SocialRetnType::TrackEnemy);
}

// Finds the area to name for a position. Only a safe area is matched by position; without a match
// the first cached area stands in, and null comes back when the scene has none.
Ptr<PlacedArea> SocialMgr::getArea(int sceneId, Vec3 position) {
  List<Ptr<PlacedArea>>* cached = area.Find(sceneId);
  if (!cached) {
    // The empty list is stored before the scene is read, so a scene without data is remembered as
    // well and not looked up again.
    cached = &area.Set(sceneId, {});
    if (const Ptr<SceneJsonItem> scene = SceneJsonMgr::Inst().getScene(sceneId)) {
      // Filled from the back, so the fallback below is the last area of the scene that could be
      // resolved, and later areas win where safe ones overlap.
      for (int i = scene->area.Count() - 1; i >= 0; --i) {
        if (const Ptr<PlacedArea> placed = SceneJsonMgr::Inst().GetArea(scene->area[i]->id)) cached->Add(placed);
      }
    }
  }
  restmp = {};
  for (const Ptr<PlacedArea>& candidate : *cached) {
    if (AreaUtils::isInArea(candidate, position) && candidate->conf->safeAreaType == kSafeArea) return candidate;
  }
  return cached->GetOr(0);
}

void SocialMgr::TrackNotify(const TraceHateStatusNotify& notice) {
  if (RefusedWithMessage(notice.retcode())) {
    // Zero means no cooldown is running: the cells then neither draw one nor refuse a new request
    // on its account.
    startTrackByCustom = 0;
    return;
  }
  using Status = TraceHateStatusNotify::TraceStatus;
  switch (notice.status()) {
    case Status::ContinueTrace:
      UIMgr::Inst().Close(WinID::Social);
      trackEnemyID = notice.hateId();
      startTrack = notice.beginTime();
      // Holds a duration despite its name. The cells add it to startTrack for the end of the
      // trace: 1000 and 300 give 1300.
      trackDistance = notice.durationTime();
      // Starts the cooldown that the cells draw and that SocialItemData::TrackEnemy checks. Of the
      // three statuses only this one starts it; the other two reset it to zero.
      startTrackByCustom = GameData::Inst().CurTime();
      break;
    case Status::StopTrace:
      startTrack = 0;
      trackDistance = 0;
      startTrackByCustom = 0;
      trackEnemyID = 0;
      break;
    case Status::BeginTrace:
      trackEnemyID = notice.hateId();
      startTrack = notice.beginTime();
      trackDistance = notice.durationTime();
      startTrackByCustom = 0;
      break;
    default:
      break;
  }
  Raise(SocialRetnType::TrackEnemy);
}

// Tells the player that the enemy has left, which needs all three: the right scene, less than 4
// from the last reported place, and no such player among the actors.
void SocialMgr::TrackEnemySuccess() {
  if (SceneMgr::Inst().m_sceneID != trackEnemyScene) return;
  const Ref<Player> self = ActorMgr::Inst().GetPlayerMain();
  // The main player can be absent, so it is checked before its position is read.
  if (!self || Distance(self->GetPosition(), trackEnemyPos) >= kArrivalDistance) return;
  if (ActorMgr::Inst().FindActor(trackEnemyID, enumSceneSpriteType::REMOTEPLAYER)) return;
  AlertMgr::Inst().ShowMsg(kMsgEnemyGone);
}

}  // namespace kelm
