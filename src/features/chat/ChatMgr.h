// The chat: one library per shown channel, the library of all channels and the mini chat's merged one, the channel
// the chat window shows, the send cooldowns, the player's last inputs, sending and receiving messages, the server's
// notices, the lines that other features put into the chat, and the voice messages' rooms and auto-play choices.
// Windows learn of changes through UI_ChatRefresh with a ChatRefreshObj, and of voice through UI_Chat with a
// ChatRetnObj; a listener reads the object during the call and keeps nothing.
#pragma once

#include <cstdint>
#include <string>

#include "base/Any.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "features/chat/ChannelType.h"
#include "protocol/Forward.h"

namespace kelm {

class ChatItem;
class ChatLibrary;
class EquipItem;
class MallInfoItem;
enum class AlertReturnType;
enum class IMModuleType;

class ChatMgr : public ISingleton<ChatMgr>, public IModule {
 public:
  enum class ChatRefreshType { Refresh, ChangeChannel, ExtendInput };
  enum class ChatRetnType {
    Forbidden,
    Cancel,
    Normal,
    Send,
    New_Voice,
    PlayAudio,
    Complete,
    ChangeChannel,
    ChangeVoiceRoom,
    AutoPlay,
    Volume,
    TeamMic,
    LeftBar,
    Count
  };
  // The argument of UI_ChatRefresh. `obj` holds a ChannelType for Refresh and ChangeChannel, and for ExtendInput a
  // List<Any> whose first element is the link's enumRichTextLinkType.
  struct ChatRefreshObj : Object {
    ChatRefreshType type = ChatRefreshType::Refresh;
    Any obj;
  };
  // The argument of UI_Chat.
  struct ChatRetnObj : Object {
    ChatRetnType type = ChatRetnType::Forbidden;
    Any obj;
  };

  static constexpr int kHorn = 130100140;  // constant: the horn's mall entry
  static constexpr int kBigHorn = 180109004;
  static constexpr int kWorldLimited = 130100163;  // constants: the cooldowns in seconds
  static constexpr int kCampLimited = 130100164;
  static constexpr int kGuildLimited = 130100165;
  static constexpr int kTeamLimited = 130100166;
  static constexpr int kCurrencyLimited = 130100167;
  static constexpr char chatEmojiSymbol = '&';  // starts an emoji's three-character id in a typed text
  static constexpr int kLastInputs = 8;

  ChatMgr();
  ~ChatMgr() override;

  bool Init() override;
  bool Reset() override;
  bool UnInit() override;

  // The libraries. Never nothing.
  Ptr<ChatLibrary> ComprehensiveLibrary() const { return comprehensiveLibrary; }
  Ptr<ChatLibrary> WorldLibrary() const { return worldLibrary; }
  Ptr<ChatLibrary> CampLibrary() const { return campLibrary; }
  Ptr<ChatLibrary> GuildLibrary() const { return guildLibrary; }
  Ptr<ChatLibrary> TeamLibrary() const { return teamLibrary; }
  Ptr<ChatLibrary> CurrentLibrary() const { return currentLibrary; }
  Ptr<ChatLibrary> SystemLibrary() const { return systemLibrary; }
  Ptr<ChatLibrary> GroupLibrary() const { return groupLibrary; }
  Ptr<ChatLibrary> MergeLibrary() const { return mergeLibrary; }
  // The library the chat window shows; the world's until a channel is picked.
  Ptr<ChatLibrary> CacheLibrary();
  ChannelType CacheType() const { return cacheType; }
  void SetCacheType(ChannelType channel) { cacheType = channel; }
  // Oldest first, read from the store on first use.
  List<Ptr<ChatItem>>& LastList();
  // The channels whose lines the mini chat shows.
  const List<ChannelType>& MergeChannelType();
  // The game-clock second of the last accepted send, per channel.
  List<float>& ChannelState();
  Ptr<MallInfoItem> MallID();
  Ptr<MallInfoItem> HornMallID();

  // The library of a channel, or nothing; the item, if any, is added to it.
  Ptr<ChatLibrary> GetChatLibraryByChannel(ChannelType channel, const Ptr<ChatItem>& item = nullptr);
  void SetCacheLibrary(ChannelType channel);
  // Stores the mini chat's channels, as the settings window changed them.
  void SetMergeChannelType(const List<ChannelType>& channels);
  void PrefChannelType();
  // Whether the player may speak there (team, guild, camp); says why not.
  bool VerifySendMessage(ChannelType channel);
  // The send cooldown; `flag` passes regardless. Restamps the channel when it passes.
  bool VerifyTime(ChannelType channel, bool flag);
  // Sends a message. What the player typed goes out as typed; a text that another feature composed (`typed` false)
  // may carry markup of its own, such as a room's link, and goes out as it stands.
  void RequestSendMessage(const Ptr<ChatItem>& item, bool typed = true);
  void LoadLastChatInfo();
  void SetLastChatInfo(const Ptr<ChatItem>& item);
  void UpdateChatLibrary(const GCChatMsgRsp& reply);
  // After the server refused a message for want of a horn.
  void ChatMessage(const Ptr<MallInfoItem>& entry);
  void MallRetn(AlertReturnType answer);
  void BigHornMallRetn(AlertReturnType answer);
  // A game master's command. Whether this account may give it is the server's to check.
  void RequestGM(const std::string& command, const List<std::string>& args);
  void ResponseGM(const GMResult& reply);

  // Notices of the server.
  void UpdateSystemChatNotify(const GCSystemChatMsgNotify& notice);
  // The text of a rumour notice, for windows of other features; empty when there is none.
  std::string GetRumorText(const GCSystemChatMsgNotify& notice);
  // Lines of other features; see each for where it is filed.
  void ShowInChat(const Ptr<ChatItem>& item);
  void ShowInChatByOther(const std::string& text);
  void ShowInChatByGainTips(const Ptr<ChatItem>& item);
  void ShowInMiniChatByGainTips(const Ptr<ChatItem>& item);
  void ShowInMiniChatByGainTipsWithoutSys(const Ptr<ChatItem>& item);
  void AddChatByOtherFunction(const Ptr<ChatItem>& item);
  // Messages that other windows send for the player, after the checks of the channel.
  void SendMessageFromOther(const std::string& text, ChannelType channel);
  void SendMessageFromOther(const Ptr<ChatItem>& item);

  // Links that show the tips of an item or a piece of equipment.
  std::string ItemClickedLink(int itemId) const;
  std::string EquipItemClickedLink(const ItemProtoInfo& record) const;
  std::string EquipItemClickedLink(const Ptr<EquipItem>& item) const;

  // Voice messages.
  void NotifyByVoice(IMModuleType kind, const Any& data);
  void ErrorByVoice(int code, IMModuleType kind);
  void EnterVoiceChannel();
  void ClearVoiceChannel();
  void EnterRoom();
  void ExitRoom();
  // Whenever the rooms might have to change. It has no effect: the rooms stay those of the voice login.
  void ChangeVoiceChannel();
  void RemoveVoiceChannel();
  // Count stands for the channel that the chat window shows.
  void SetVoiceType(ChannelType channel);
  ChannelType VoiceType() const { return voiceType; }
  std::string GetCurrentRoomID() const;
  // "name,vocation,sex"
  std::string SetVoicePlayerInfo(const Ptr<ChatItem>& item) const;
  void AnalysisPlayerInfo(const std::string& info, ChatItem& item) const;
  uint32_t AnalysisRoomId(const std::string& roomID) const;
  void AnalysisRoomId(const std::string& roomID, ChatItem& item) const;
  // Loaded from the store on first use.
  Dict<ChannelType, bool>& AutoPlayDict();
  void SetAutoPlayDict();

  ChannelType mainType = ChannelType::World;  // the tab the chat window selected
  // What the chat input handed over last, to be remembered once the server has taken it.
  Ptr<ChatItem> lastInputChatItem;

  // Raise UI_ChatRefresh and UI_Chat with the manager's one object of each.
  void RaiseRefresh(ChatRefreshType type, Any obj);
  void RaiseRetn(ChatRetnType type, Any obj);

 private:
  // Files a prepared line: cooldown check, libraries, refresh.
  void FileLine(const Ptr<ChatItem>& item, bool own, bool merge, bool comprehensive);
  void AddToMerge(ChannelType channel, const Ptr<ChatItem>& item);
  // The key of a stored choice, ending with the playing character's id.
  static std::string PlayerKey(const std::string& prefix);

  Ptr<ChatLibrary> comprehensiveLibrary;
  Ptr<ChatLibrary> worldLibrary;
  Ptr<ChatLibrary> campLibrary;
  Ptr<ChatLibrary> guildLibrary;
  Ptr<ChatLibrary> teamLibrary;
  Ptr<ChatLibrary> currentLibrary;
  Ptr<ChatLibrary> systemLibrary;
  Ptr<ChatLibrary> groupLibrary;
  Ptr<ChatLibrary> mergeLibrary;
  Ptr<ChatLibrary> cacheLibrary;
  List<Ptr<ChatItem>> lastList;
  ChannelType cacheType = ChannelType::World;
  List<ChannelType> mergeChannelType;
  List<float> channelTime;
  Ptr<MallInfoItem> mallID;
  Ptr<MallInfoItem> hornMallID;
  Ptr<ChatRetnObj> mRetnObj;
  Ptr<ChatRefreshObj> mRefreshObj;

  // Voice.
  uint32_t lastSceneID = 0;
  uint32_t lastCampID = 0;
  uint32_t lastUnionID = 0;
  uint32_t lastTeamID = 0;
  int worldID = -1;  // 0 once the world room is entered
  ChannelType voiceType = ChannelType::World;
  Dict<ChannelType, bool> autoPlayDict;
};

}  // namespace kelm
