// The voice half of the chat: the rooms of the channels, the records that the voice kit reports, auto-play, and the
// kit's errors.
#include <algorithm>

#include "base/Text.h"
#include "config/tables/Msg.h"
#include "core/events/GameEvent.h"
#include "engine/platform/Preferences.h"
#include "features/camp/CampMgr.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/social/SocialMgr.h"
#include "features/team/UITeamMgr.h"
#include "login/voice/VoiceSDK.h"
#include "ui/framework/AlertMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

// AutoPlayKey appends the player's id, so player 42 reads and writes "ChatAutoPlay42". A new
// prefix would leave the switches already stored unread.
constexpr char kAutoPlayKey[] = "ChatAutoPlay";
// A record is cut at a minute; a peer's longer claim only stretches bubbles.
constexpr int kMaxVoiceSeconds = 60;
constexpr ChannelType kAutoPlayChannels[] = {ChannelType::World, ChannelType::Camp, ChannelType::Guild,
                                             ChannelType::Team, ChannelType::Current};

// The number goes into the room ids, and AnalysisRoomId casts it back to a channel;
// SetAutoPlayDict stores the same values. Renumbering the enumerators would therefore misread
// both.
uint32_t ChannelNumber(ChannelType channel) { return static_cast<uint32_t>(channel); }

// The switches are the character's own.
std::string AutoPlayKey() { return kAutoPlayKey + std::to_string(GameData::playerProperty()->id); }

// The last "_" piece as a player id, 0 when it is none.
uint64_t TailId(const std::string& text) {
  // Text without a "_" is its own last piece: "a_42" and "42" both give 42, while "a_b" gives 0.
  const std::vector<std::string> pieces = Split(text, '_');
  return pieces.empty() ? 0 : ParseUInt64(pieces.back()).value_or(0);
}

}  // namespace

// Login, logout, playback and volume events return from their own cases. A voice record, sent or
// received, becomes a ChatItem, goes to its libraries and then leaves the switch for the refresh
// events at the end, as an unlisted kind does. The event objects are members reused between
// dispatches, so their type must be set before each one.
void ChatMgr::NotifyByVoice(IMModuleType kind, const Any& data) {
  // Stays Count unless a record names its channel, so the refresh for an unlisted kind carries
  // Count.
  ChannelType channel = ChannelType::Count;
  switch (kind) {
    case IMModuleType::ONJOINROOM:
      return;
    case IMModuleType::LOGIN:
      return EnterVoiceChannel();
    case IMModuleType::LOGINOUT:
      return ClearVoiceChannel();
    case IMModuleType::PLAY_COMPLETE:
      mRetnObj->type = ChatRetnType::Complete;
      GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Chat, mRetnObj);
      return;
    case IMModuleType::RECORD_VOLUMN:
      mRetnObj->type = ChatRetnType::Volume;
      mRetnObj->obj = As<int>(data).value_or(0);
      GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Chat, mRetnObj);
      return;
    case IMModuleType::ONSEND:
    case IMModuleType::NEW_VOICE: {
      const auto record = As<IMRecordData>(data);
      if (!record) return;
      const bool received = kind == IMModuleType::NEW_VOICE;
      const auto item = New<ChatItem>();
      if (received) {
        AnalysisPlayerInfo(record->playerInfo, *item);
        item->actorID = TailId(record->userID);
        item->senderID = item->actorID;
      } else {
        const auto self = GameData::playerProperty();
        item->actorID = self->id;
        item->senderID = self->id;
        item->name = self->name;
        item->vocation = static_cast<int>(self->prof());
        item->sex = static_cast<int>(self->sex());
      }
      // A room id of fewer than two "_" pieces marks a whisper, and the whole of it is the
      // addressee's player id: "1001" is a whisper to player 1001.
      const bool whisper = Split(record->roomID, '_').size() < 2;
      if (whisper) {
        // Replaces the ids set above, for sent records too: actorID becomes the addressee, not the
        // player who spoke.
        item->senderID = TailId(record->userID);
        item->actorID = ParseUInt64(record->roomID).value_or(0);
        channel = ChannelType::Whisper;
      } else {
        channel = static_cast<ChannelType>(AnalysisRoomId(record->roomID));
      }
      // On a whisper the addressee is the player; the sender is the tail of the kit's user id.
      if (received && SocialMgr::Inst().VerifyBlackList(item->senderID)) return;
      item->channelType = channel;
      item->isVoice = true;
      item->recvTime = record->recvTime;
      item->roomID = record->roomID;
      // Bounds the claim on both sides: 75 becomes 60 and -3 becomes 0.
      item->duration = std::clamp(record->duration, 0, kMaxVoiceSeconds);
      item->requestID = record->requestID;
      item->voiceText = record->strText;
      switch (channel) {
        case ChannelType::World:
          worldLibrary->AddItem(item);
          break;
        case ChannelType::Camp:
          campLibrary->AddItem(item);
          break;
        case ChannelType::Guild:
          guildLibrary->AddItem(item);
          break;
        case ChannelType::Team:
          teamLibrary->AddItem(item);
          break;
        case ChannelType::Current:
          currentLibrary->AddItem(item);
          break;
        case ChannelType::Whisper:
          SocialMgr::Inst().SetVoiceDataToSocial(item, received);
          break;
        default:
          break;
      }
      // Whispers stay out of the shared libraries and are not auto-played. Any other record joins
      // the comprehensive library, even when its channel number matched no case above.
      if (channel != ChannelType::Whisper) {
        comprehensiveLibrary->AddItem(item);
        if (MergeChannelType().Contains(channel)) mergeLibrary->AddItem(item);
        if (received && AutoPlayDict().GetOr(channel, false)) {
          VoiceSDK::Inst().PlayAudio(record);
          item->isPlay = true;
        }
      }
      mRetnObj->type = ChatRetnType::New_Voice;
      GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Chat, mRetnObj);
      break;
    }
    default:
      break;
  }
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_SocialChatRefresh_Event, Any());
  mRefreshObj->type = ChatRefreshType::Refresh;
  mRefreshObj->obj = channel;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_ChatRefresh, mRefreshObj);
}

void ChatMgr::ErrorByVoice(int code, IMModuleType) {
  const auto row = ConfigMgr::GetMsgImSdkErrorCodeCfg(code);
  // A code without a row, or whose row has no text, falls back to the kit's name for the error.
  if (row && !row->content.empty()) return AlertMgr::Inst().Show(AlertType::MSG, row->content);
  AlertMgr::Inst().Show(AlertType::MSG, VoiceSDK::ErrorName(code));
}

void ChatMgr::EnterVoiceChannel() {
  // ClearVoiceChannel and GetCurrentRoomID rebuild the room ids from these copies, so they still
  // name the rooms entered here after the player changes scene, camp, guild or team. A negative
  // scene id becomes 0, meaning no room; the cast alone would make it a huge number.
  lastSceneID = static_cast<uint32_t>(std::max(SceneMgr::Inst().m_sceneID, 0));
  lastCampID = static_cast<uint32_t>(CampMgr::Inst().CampID());
  lastUnionID = GameData::playerProperty()->unionID();
  lastTeamID = UITeamMgr::Inst().TeamId;
  VoiceSDK& voice = VoiceSDK::Inst();
  // worldID doubles as a flag: 0 means that the world room is entered. A second login without a
  // logout skips that room but enters the others again.
  if (worldID != 0) {
    worldID = 0;
    voice.EnterRoom(VoiceSDK::GetRoomID(ChannelNumber(ChannelType::World), 0));
  }
  if (lastSceneID != 0) voice.EnterRoom(VoiceSDK::GetRoomID(ChannelNumber(ChannelType::Current), lastSceneID));
  if (lastCampID != 0) voice.EnterRoom(VoiceSDK::GetRoomID(ChannelNumber(ChannelType::Camp), lastCampID));
  if (lastUnionID != 0) voice.EnterRoom(VoiceSDK::GetRoomID(ChannelNumber(ChannelType::Guild), lastUnionID));
  if (lastTeamID != 0) {
    voice.EnterRoom(VoiceSDK::GetRoomID(ChannelNumber(ChannelType::Team), lastTeamID));
    EnterRoom();
  }
}

void ChatMgr::ClearVoiceChannel() {
  VoiceSDK& voice = VoiceSDK::Inst();
  // Only 0 marks the world room as entered; the -1 lets the next EnterVoiceChannel enter it again.
  if (worldID == 0) {
    const std::string world = VoiceSDK::GetRoomID(ChannelNumber(ChannelType::World), 0);
    worldID = -1;
    voice.ExitRoom(world);
  }
  // Built from the ids remembered at entry, not the player's present ones, so that the rooms left
  // are the rooms entered.
  if (lastSceneID != 0) voice.ExitRoom(VoiceSDK::GetRoomID(ChannelNumber(ChannelType::Current), lastSceneID));
  if (lastCampID != 0) voice.ExitRoom(VoiceSDK::GetRoomID(ChannelNumber(ChannelType::Camp), lastCampID));
  if (lastUnionID != 0) voice.ExitRoom(VoiceSDK::GetRoomID(ChannelNumber(ChannelType::Guild), lastUnionID));
  if (lastTeamID != 0) {
    voice.ExitRoom(VoiceSDK::GetRoomID(ChannelNumber(ChannelType::Team), lastTeamID));
    ExitRoom();
  }
}

void ChatMgr::EnterRoom() {}

void ChatMgr::ExitRoom() {}

void ChatMgr::ChangeVoiceChannel() {}

void ChatMgr::RemoveVoiceChannel() {
  // Takes both handlers off the kit's events. It leaves no room; that is ClearVoiceChannel's work.
  VoiceSDK::Inst().IMNotify -= {this, &ChatMgr::NotifyByVoice};
  VoiceSDK::Inst().IMErrorLsn -= {this, &ChatMgr::ErrorByVoice};
}

void ChatMgr::SetVoiceType(ChannelType channel) { voiceType = channel == ChannelType::Count ? CacheType() : channel; }

// Names the room of voiceType from the ids that EnterVoiceChannel remembered. Empty means no room:
// a camp, guild or team id of 0, or a channel without a case here, such as Whisper.
std::string ChatMgr::GetCurrentRoomID() const {
  const auto room = [](ChannelType channel, uint32_t parameter) {
    return VoiceSDK::GetRoomID(ChannelNumber(channel), parameter);
  };
  switch (voiceType) {
    case ChannelType::World:
      return room(ChannelType::World, 0);
    case ChannelType::Camp:
      return lastCampID == 0 ? std::string() : room(ChannelType::Camp, lastCampID);
    case ChannelType::Guild:
      return lastUnionID == 0 ? std::string() : room(ChannelType::Guild, lastUnionID);
    case ChannelType::Team:
      return lastTeamID == 0 ? std::string() : room(ChannelType::Team, lastTeamID);
    case ChannelType::Current:
      return room(ChannelType::Current, lastSceneID);
    default:
      return {};
  }
}

std::string ChatMgr::SetVoicePlayerInfo(const Ptr<ChatItem>& item) const {
  // AnalysisPlayerInfo reads this from the end, so the two numbers must stay last and in this
  // order.
  return item->name + "," + std::to_string(item->vocation) + "," + std::to_string(item->sex);
}

// Another client writes this, and a name may hold commas: the last two pieces are the numbers.
void ChatMgr::AnalysisPlayerInfo(const std::string& info, ChatItem& item) const {
  // "A,B,3,1" gives sex 1, then vocation 3, and the pieces left are joined back into the name
  // "A,B". With fewer than three pieces the whole text is the name.
  std::vector<std::string> pieces = Split(info, ',');
  if (pieces.size() < 3) {
    item.name = info;
    item.vocation = 0;
    item.sex = 0;
    return;
  }
  item.sex = ParseInt(pieces.back()).value_or(0);
  pieces.pop_back();
  item.vocation = ParseInt(pieces.back()).value_or(0);
  pieces.pop_back();
  item.name = Join(pieces, ",");
}

uint32_t ChatMgr::AnalysisRoomId(const std::string& roomID) const {
  // The channel is the piece before the last: "x_2_9" gives 2. A shorter id or an unreadable
  // number gives 0.
  const std::vector<std::string> pieces = Split(roomID, '_');
  if (pieces.size() < 2) return 0;
  return static_cast<uint32_t>(ParseUInt64(pieces[pieces.size() - 2]).value_or(0));
}

void ChatMgr::AnalysisRoomId(const std::string& roomID, ChatItem& item) const {
  item.channelType = static_cast<ChannelType>(AnalysisRoomId(roomID));
}

Dict<ChannelType, bool>& ChatMgr::AutoPlayDict() {
  // The seeded channels keep the count above zero, so preferences are read on the first call only,
  // even when nothing was stored.
  if (autoPlayDict.Count() > 0) return autoPlayDict;
  for (const ChannelType channel : kAutoPlayChannels) autoPlayDict.Set(channel, false);
  const std::string stored = Preferences::GetString(AutoPlayKey());
  // "1,1;3,0" turns channel 1 on and channel 3 off. The first malformed entry ends the reading;
  // the entries before it hold.
  for (const std::string& entry : Split(stored, ';')) {
    const std::vector<std::string> pieces = Split(entry, ',');
    const auto channel = pieces.size() >= 2 ? ParseInt(pieces[0]) : std::nullopt;
    const auto flag = pieces.size() >= 2 ? ParseInt(pieces[1]) : std::nullopt;
    if (!channel || !flag) break;
    autoPlayDict.Set(static_cast<ChannelType>(*channel), *flag == 1);
  }
  return autoPlayDict;
}

void ChatMgr::SetAutoPlayDict() {
  std::string stored;
  // Going through AutoPlayDict loads the stored switches first if need be, so an early save does
  // not replace them with an empty text.
  for (const auto& [channel, on] : AutoPlayDict()) {
    if (!stored.empty()) stored += ";";
    stored += std::to_string(static_cast<int>(channel)) + "," + (on ? "1" : "0");
  }
  Preferences::SetString(AutoPlayKey(), stored);
}

}  // namespace kelm
