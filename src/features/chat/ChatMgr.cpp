/*
 * Moves chat lines between the server, the player, other features and the libraries that windows
 * read. Messages arrive in UpdateChatLibrary and notices in UpdateSystemChatNotify; a line that is
 * filed there is one ChatItem shared by several libraries, and a refresh follows the filing.
 * RequestSendMessage only sends: it checks no channel or cooldown and files nothing, so its
 * callers run VerifySendMessage and VerifyTime first. The mini chat's channels and the last inputs
 * are read from the preferences on first use, under the playing character's id. Each of the two
 * events has one object, overwritten at every raise.
 */
#include "features/chat/ChatMgr.h"

#include "base/Checked.h"
#include "base/Text.h"
#include "config/tables/Chat.h"
#include "config/tables/Constant.h"
#include "config/tables/Item.h"
#include "config/tables/Mall.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Clock.h"
#include "features/bag/BagMgr.h"
#include "features/camp/CampMgr.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/SystemChatInfoHelper.h"
#include "features/chat/broadcast/BarrageMgr.h"
#include "features/chat/broadcast/HornMgr.h"
#include "features/chat/broadcast/RumorMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/social/SocialMgr.h"
#include "features/team/UITeamMgr.h"
#include "features/trade/MallPageDataLibrary.h"
#include "features/trade/UIMallMgr.h"
#include "login/voice/VoiceSDK.h"
#include "net/GameNetWork.h"
#include "protocol/Character.h"
#include "protocol/Chat.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/SceneSprite.h"

namespace kelm {
namespace {

constexpr int kMsgNoTeam = 100832;
constexpr int kMsgNoGuild = 100761;
constexpr int kMsgNoCamp = 100762;
constexpr int kMsgTooSoon = 100121;  // seconds left
constexpr int kMsgGoToMall = 100006;
constexpr int kMsgBagFull = 100397;
constexpr int kCooldownSlots = static_cast<int>(ChannelType::Count);
// Lies far enough before the clock's start for a first send to pass: at second 3 with a cooldown
// of 60, 3 - (-100) = 103 is more than 60.
constexpr float kNeverSent = -100;
constexpr float kBubbleDistance = 30;
constexpr float kBubbleSeconds = 5;
constexpr const char* kRumorError = "Bad rumour {0}";

// The channel under which a received line is filed.
ChannelType Received(ChannelType channel) {
  // GetChatLibraryByChannel has no library for Count or Room_Enlist, so both are mapped here to
  // channels that have one.
  if (channel == ChannelType::Count) return ChannelType::World;
  if (channel == ChannelType::Room_Enlist) return ChannelType::Group;
  return channel;
}

// The constant that holds a channel's cooldown, or 0 for a channel without one. VerifyTime still
// stamps such a channel but never refuses it.
int CooldownConstant(ChannelType channel) {
  switch (channel) {
    case ChannelType::World:
      return ChatMgr::kWorldLimited;
    case ChannelType::Camp:
      return ChatMgr::kCampLimited;
    case ChannelType::Guild:
      return ChatMgr::kGuildLimited;
    case ChannelType::Team:
      return ChatMgr::kTeamLimited;
    case ChannelType::Current:
      return ChatMgr::kCurrencyLimited;
    default:
      return 0;
  }
}

// 0 while there is no player property; PlayerKey then builds keys that end in 0 and belong to no
// loaded character.
uint64_t PlayerId() {
  const auto property = GameData::playerProperty();
  return property ? property->id : 0;
}

// Sets only the receipt time and the channel. The server time, latestTime, is left to the caller.
Ptr<ChatItem> NewLine(ChannelType channel) {
  const auto item = New<ChatItem>();
  item->recvTime = static_cast<float>(Clock::RealTime());
  item->channelType = channel;
  return item;
}

List<std::string> Names(const List<CharacterPlayerMiniInfo>& players) {
  List<std::string> names;
  for (const CharacterPlayerMiniInfo& player : players) names.Add(player.playerName());
  return names;
}

void OpenRumorWindow() {
  if (!UIMgr::Inst().GetWinShow(WinID::Rumor)) UIMgr::Inst().Open(WinID::Rumor);
}

}  // namespace

// The libraries are made once and later only emptied, so a pointer handed out by a getter stays
// good across Reset. cacheLibrary starts empty and is filled by CacheLibrary or SetCacheLibrary.
ChatMgr::ChatMgr()
    : comprehensiveLibrary(New<ChatLibrary>()),
      worldLibrary(New<ChatLibrary>()),
      campLibrary(New<ChatLibrary>()),
      guildLibrary(New<ChatLibrary>()),
      teamLibrary(New<ChatLibrary>()),
      currentLibrary(New<ChatLibrary>()),
      systemLibrary(New<ChatLibrary>()),
      groupLibrary(New<ChatLibrary>()),
      mergeLibrary(New<ChatLibrary>()),
      mRetnObj(New<ChatRetnObj>()),
      mRefreshObj(New<ChatRefreshObj>()) {}

ChatMgr::~ChatMgr() = default;

bool ChatMgr::Init() {
  VoiceSDK::Inst().IMNotify += {this, &ChatMgr::NotifyByVoice};
  VoiceSDK::Inst().IMErrorLsn += {this, &ChatMgr::ErrorByVoice};
  return true;
}

// Each removal names the same object and method as its addition in Init, so the two functions must
// change together.
bool ChatMgr::UnInit() {
  VoiceSDK::Inst().IMNotify -= {this, &ChatMgr::NotifyByVoice};
  VoiceSDK::Inst().IMErrorLsn -= {this, &ChatMgr::ErrorByVoice};
  return true;
}

// The chosen channel and the mall entries outlast a new login. The last inputs and the auto-play choices are the
// character's own: they are read again under the next character's keys, so that nothing of one is saved under another.
bool ChatMgr::Reset() {
  // An empty list makes ChannelState fill every slot with kNeverSent again, so the next character
  // does not inherit a running cooldown.
  channelTime.Clear();
  mergeChannelType.Clear();
  for (const auto& library : {campLibrary, currentLibrary, groupLibrary, guildLibrary, systemLibrary, teamLibrary,
                              worldLibrary, mergeLibrary, comprehensiveLibrary}) {
    // Emptied in place, not replaced: cacheLibrary and any window still point to these objects.
    library->ClearAll();
  }
  lastInputChatItem = nullptr;
  lastList.Clear();
  autoPlayDict.Clear();
  return true;
}

// The id is read at the time of the call, so the same prefix gives another key after a change of
// character: "ChatChannel" becomes "ChatChannel42" for player 42.
std::string ChatMgr::PlayerKey(const std::string& prefix) { return prefix + ToText(PlayerId()); }

// The fields are set before the dispatch because listeners receive the shared object itself. A
// later raise overwrites it.
void ChatMgr::RaiseRefresh(ChatRefreshType type, Any obj) {
  mRefreshObj->type = type;
  mRefreshObj->obj = std::move(obj);
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_ChatRefresh, mRefreshObj);
}

void ChatMgr::RaiseRetn(ChatRetnType type, Any obj) {
  mRetnObj->type = type;
  mRetnObj->obj = std::move(obj);
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Chat, mRetnObj);
}

// SetCacheLibrary leaves this empty for a channel that has no library; the next call then falls
// back to the world's, while cacheType keeps the picked channel.
Ptr<ChatLibrary> ChatMgr::CacheLibrary() {
  if (!cacheLibrary) cacheLibrary = worldLibrary;
  return cacheLibrary;
}

// An empty list counts as not loaded, so a character without stored inputs has the store read
// again on each call.
List<Ptr<ChatItem>>& ChatMgr::LastList() {
  if (lastList.IsEmpty()) LoadLastChatInfo();
  return lastList;
}

const List<ChannelType>& ChatMgr::MergeChannelType() {
  if (!mergeChannelType.IsEmpty()) return mergeChannelType;
  const std::string stored = Preferences::GetString(PlayerKey("ChatChannel"));
  // An empty string means that no choice was ever saved, and every channel from World to Group is
  // shown. A saved choice of no channels is a lone comma, which does not reach this branch.
  if (stored.empty()) {
    for (int channel = static_cast<int>(ChannelType::World); channel <= static_cast<int>(ChannelType::Group);
         ++channel) {
      mergeChannelType.Add(static_cast<ChannelType>(channel));
    }
    return mergeChannelType;
  }
  for (const std::string& part : Split(stored, ',')) {
    const auto channel = ParseInt(part);
    // Reading stops at the first part that is no number, and what came before it is kept:
    // "1,2,x,4" gives channels 1 and 2.
    if (!channel) break;
    mergeChannelType.Add(static_cast<ChannelType>(*channel));
  }
  return mergeChannelType;
}

// Indexed by the channel's numeric value, with slots for 0 up to Count - 1.
List<float>& ChatMgr::ChannelState() {
  if (channelTime.IsEmpty()) channelTime.Resize(kCooldownSlots, kNeverSent);
  return channelTime;
}

// Goes through the mall types in table order, skips those without a page, and returns the first
// entry whose own id equals the constant's value. Null if the constant or the entry is not found.
Ptr<MallInfoItem> ChatMgr::MallID() {
  const auto horn = ConfigMgr::GetConstantConstantCfg(kHorn);
  if (!horn) return nullptr;
  const Ptr<MallPageDataLibrary> pages = UIMallMgr::Inst().AllMallPageLib();
  for (const auto& type : ConfigMgr::Inst().MallMalltype.configs()) {
    const Ptr<MallPageInfoItem> page = pages->GetItemByID(type->id);
    if (!page) continue;
    if (const auto entry = page->mallLib->GetItemByID(horn->constantdata)) return mallID = entry;
  }
  return nullptr;
}

// Compares the item an entry sells, not the entry's id, and therefore walks the entries instead of
// looking one up. A hit is kept for later calls; a miss is searched for again.
Ptr<MallInfoItem> ChatMgr::HornMallID() {
  if (hornMallID) return hornMallID;
  const Ptr<MallPageDataLibrary> pages = UIMallMgr::Inst().AllMallPageLib();
  for (const auto& type : ConfigMgr::Inst().MallMalltype.configs()) {
    const Ptr<MallPageInfoItem> page = pages->GetItemByID(type->id);
    if (!page) continue;
    for (const Ptr<MallInfoItem>& entry : *page->mallLib) {
      if (entry->itemID() == kBigHorn) return hornMallID = entry;
    }
  }
  return nullptr;
}

// Both a lookup and a way to file: each call with an item appends it, so calling twice files it
// twice. A channel outside the cases, such as Horn, yields null and the item is filed nowhere.
Ptr<ChatLibrary> ChatMgr::GetChatLibraryByChannel(ChannelType channel, const Ptr<ChatItem>& item) {
  Ptr<ChatLibrary> library;
  switch (channel) {
    case ChannelType::Comprehensive:
      library = comprehensiveLibrary;
      break;
    case ChannelType::World:
    // Fireworks have no library of their own and share the world's.
    case ChannelType::Firework:
      library = worldLibrary;
      break;
    case ChannelType::Camp:
      library = campLibrary;
      break;
    case ChannelType::Guild:
      library = guildLibrary;
      break;
    case ChannelType::Team:
      library = teamLibrary;
      break;
    case ChannelType::Current:
      library = currentLibrary;
      break;
    case ChannelType::System:
      library = systemLibrary;
      break;
    case ChannelType::Group:
      library = groupLibrary;
      break;
    default:
      return nullptr;
  }
  if (item) library->AddItem(item);
  return library;
}

// Type and library are both set before the event goes out, so a listener that asks the manager
// already sees the new channel.
void ChatMgr::SetCacheLibrary(ChannelType channel) {
  cacheType = channel;
  cacheLibrary = GetChatLibraryByChannel(channel);
  RaiseRefresh(ChatRefreshType::ChangeChannel, channel);
}

// Changes only the list in memory; PrefChannelType writes it to the store.
void ChatMgr::SetMergeChannelType(const List<ChannelType>& channels) { mergeChannelType = channels; }

// Writes the member as it stands, without loading it, so the list must have been read or set
// before. Channels 2 and 5 are stored as "2,5", and an empty list as "," to tell it from a choice
// never made.
void ChatMgr::PrefChannelType() {
  List<std::string> numbers;
  for (const ChannelType channel : mergeChannelType) numbers.Add(ToText(static_cast<int>(channel)));
  Preferences::SetString(PlayerKey("ChatChannel"), numbers.IsEmpty() ? "," : Join(numbers, ","));
}

// The three conditions name different channels, so at most one refusal applies; other channels
// pass. The guild check needs the player's property to be present.
bool ChatMgr::VerifySendMessage(ChannelType channel) {
  int refusal = 0;
  if (channel == ChannelType::Team && !UITeamMgr::Inst().isHaveTeam) refusal = kMsgNoTeam;
  if (channel == ChannelType::Guild && GameData::playerProperty()->unionID() == 0) refusal = kMsgNoGuild;
  if (channel == ChannelType::Camp && CampMgr::Inst().CampID() == 0) refusal = kMsgNoCamp;
  if (refusal != 0) AlertMgr::Inst().ShowMsg(refusal);
  return refusal == 0;
}

bool ChatMgr::VerifyTime(ChannelType channel, bool flag) {
  // Whispers are neither checked nor stamped.
  if (channel == ChannelType::Whisper) return true;
  List<float>& slots = ChannelState();
  const int slot = static_cast<int>(channel);
  const auto now = static_cast<float>(Clock::GameTime());
  const int constant = CooldownConstant(channel);
  if (constant != 0) {
    const float last = slots[slot];
    const int cooldown = ConfigMgr::GetConstantConstantCfg(constant)->constantdata;
    // The time since the last send must exceed the cooldown, not just equal it. With a cooldown of
    // 10 and a last send at 100, second 104 is refused with 6 seconds left, and second 110 is
    // still refused with 0.
    if (!(now - last > static_cast<float>(cooldown)) && !flag) {
      AlertMgr::Inst().ShowMsg(kMsgTooSoon, TruncateToInt(static_cast<double>(cooldown) - (now - last)));
      return false;
    }
  }
  // Channels without a cooldown are stamped too. The index check skips values beyond the slots,
  // such as Count itself.
  if (slots.HasIndex(slot)) slots[slot] = now;
  return true;
}

void ChatMgr::RequestSendMessage(const Ptr<ChatItem>& item, bool typed) {
  CGChatMsgReq request;
  request.set_chatType(static_cast<CHAT_TYPE>(item->channelType));
  ChatContentInfo content;
  // Both forms begin with the size prefix, which SetSizeValue takes off at the receiver. Only the
  // typed form keeps the player's slashes from starting markup.
  content.set_describes(typed ? item->GetSendText() : item->GetSizeText() + item->GetRichText());
  request.chatContent().Add(content);
  // A target is sent only when actorID is set, as it is for a whisper's addressee.
  if (item->actorID != 0) request.set_targetId(item->actorID);
  GameNetWork::Inst().SendDataToLogicServer(ClientToServerCmd::CLIENT_TO_LOGIC_CHATMSGREQ, request);
}

// Appends without clearing, so it expects an empty list; LastList calls it only then. For player
// 42 the first key is "0LastInput42". Empty slots are skipped.
void ChatMgr::LoadLastChatInfo() {
  for (int i = 0; i < kLastInputs; ++i) {
    std::string text = Preferences::GetString(PlayerKey(Format("{0}LastInput", i)));
    if (text.empty()) continue;
    const auto item = New<ChatItem>();
    item->text = std::move(text);
    lastList.Add(item);
  }
}

void ChatMgr::SetLastChatInfo(const Ptr<ChatItem>& item) {
  // Only the plain text is stored, so an input with links could not be restored and is not
  // remembered.
  if (!item || !item->linkInfos.IsEmpty()) return;
  // Going through LastList loads the stored inputs first; otherwise the loop below would overwrite
  // them with the new one alone.
  List<Ptr<ChatItem>>& inputs = LastList();
  // A repeated text is not added again and keeps its old place in the order.
  if (inputs.Exists([&](const Ptr<ChatItem>& known) { return known->text == item->text; })) return;
  // With eight inputs held the oldest goes, leaving seven before the new one is added.
  if (inputs.Count() > kLastInputs - 1) inputs.RemoveAt(0);
  inputs.Add(item);
  // All slots are rewritten because dropping the oldest shifts the others. Unused slots get an
  // empty text, which loading skips.
  for (int i = 0; i < kLastInputs; ++i) {
    const Ptr<ChatItem> input = inputs.GetOr(i);
    Preferences::SetString(PlayerKey(Format("{0}LastInput", i)), input ? input->text : std::string());
  }
}

void ChatMgr::AddToMerge(ChannelType channel, const Ptr<ChatItem>& item) {
  if (MergeChannelType().Contains(channel)) mergeLibrary->AddItem(item);
}

void ChatMgr::UpdateChatLibrary(const GCChatMsgRsp& reply) {
  // Comes before the early returns, so the pending input is remembered even when the arriving line
  // is a whisper or from a blacklisted player. Clearing it afterwards keeps it from being handled
  // again with the next line.
  SetLastChatInfo(lastInputChatItem);
  lastInputChatItem = nullptr;
  if (reply.has_fromPlayerInfo() && SocialMgr::Inst().VerifyBlackList(reply.fromPlayerInfo().playerId())) return;
  if (reply.chatType() == CHAT_TYPE::CHAT_TYPE_PRIVATE) return SocialMgr::Inst().UpdateChatLibrary(reply);

  const auto item = NewLine(Received(static_cast<ChannelType>(reply.chatType())));
  for (const ChatContentInfo& content : reply.chatContent()) item->text += content.describes();
  // Runs once all parts are joined, since the size prefix stands at the front of the whole text.
  item->SetSizeValue();
  // The sender's fields are filled in after the filing. That works because the libraries hold this
  // same object and the refresh is raised only at the end.
  GetChatLibraryByChannel(item->channelType, item);
  AddToMerge(item->channelType, item);
  comprehensiveLibrary->AddItem(item);
  if (reply.has_fromPlayerInfo()) {
    const CharacterPlayerMiniInfo& sender = reply.fromPlayerInfo();
    item->actorID = sender.playerId();
    item->name = sender.playerName();
    item->sex = static_cast<int>(sender.sex());
    item->vocation = static_cast<int>(sender.prof());
    item->level = sender.level();
  }
  item->latestTime = GameData::Inst().CurTime();

  switch (item->channelType) {
    case ChannelType::Horn:
      // The call above found no library for a horn, so it is put among the world's lines here.
      worldLibrary->AddItem(item);
      AddToMerge(ChannelType::World, item);
      HornMgr::Inst().OpenHornWinByAdd(item);
      break;
    case ChannelType::Team:
      BarrageMgr::Inst().OpenBarrageWinByAdd(item);
      break;
    case ChannelType::Current:
      for (const Ref<Actor>& actor : ActorMgr::Inst().GetActorList(enumSceneSpriteType::REMOTEPLAYER)) {
        if (!actor || actor->GetActorId() != item->actorID) continue;
        // Only remote players nearer than kBubbleDistance get a bubble; at exactly that distance
        // there is none.
        if (ActorMgr::distance(actor, 2) >= kBubbleDistance) continue;
        actor->UpdateBubbleData(item->GetShowText(), kBubbleSeconds);
      }
      break;
    default:
      break;
  }
  RaiseRefresh(ChatRefreshType::Refresh, item->channelType);
}

void ChatMgr::ChatMessage(const Ptr<MallInfoItem>& entry) {
  RaiseRefresh(ChatRefreshType::Refresh, ChannelType::Comprehensive);
  if (entry) UIMallMgr::Inst().ChangeToMallByItemID(entry->itemID());
  // Takes back the stamp that the refused message left. At game second 500 with a cooldown of 30,
  // 500 - 0 exceeds 30 and the player can send again at once.
  ChannelState()[static_cast<int>(ChannelType::World)] = 0;
}

namespace {

// Shared by both horn prompts. GOTO only shows a message, PAY buys one piece, and any other answer
// does nothing.
void AnswerMallPrompt(const Ptr<MallInfoItem>& entry, AlertReturnType answer) {
  if (!entry) return;
  if (answer == AlertReturnType::GOTO) AlertMgr::Inst().ShowMsg(kMsgGoToMall);
  if (answer != AlertReturnType::PAY) return;
  // Checked before the purchase is requested, so a full bag sends nothing to the server.
  if (BagMgr::Inst().IsFullInBag(entry->itemID(), 1)) return AlertMgr::Inst().ShowMsg(kMsgBagFull);
  UIMallMgr::Inst().RequsetMallBuy(entry->id, 1);
}

}  // namespace

void ChatMgr::MallRetn(AlertReturnType answer) { AnswerMallPrompt(MallID(), answer); }

void ChatMgr::BigHornMallRetn(AlertReturnType answer) { AnswerMallPrompt(HornMallID(), answer); }

void ChatMgr::RequestGM(const std::string& command, const List<std::string>& args) {
  LogicGM request;
  request.set_cid(0);
  request.set_channelId(0);
  request.set_gmCmd(command);
  request.agrs() = args;
  request.set_zid(1);
  GameNetWork::Inst().SendDataToCenterServer(ClientToServerCmd::CLIENT_TO_LOGIC_GM, request);
}

// The code is the handler's to show.
void ChatMgr::ResponseGM(const GMResult&) {}

void ChatMgr::UpdateSystemChatNotify(const GCSystemChatMsgNotify& notice) {
  // Kept apart from the item's channel, which Received may change; the branches below decide by
  // what the server sent. A notice without a type is treated as Msg.
  const ChannelType wire =
      notice.chatType() == CHAT_TYPE::CHAT_TYPE_NONE ? ChannelType::Msg : static_cast<ChannelType>(notice.chatType());
  const auto item = NewLine(Received(wire));
  item->is_sys = true;
  item->latestTime = GameData::Inst().CurTime();

  // The text of this kind arrives finished in the notice, so it skips AnasysChat and needs no Chat
  // row.
  if (wire == ChannelType::BackendRumor) {
    item->channelType = ChannelType::System;
    const Ptr<RumorItem> rumor = RumorMgr::Inst().AddRumorItem(item);
    if (rumor) {
      rumor->loopTimes = static_cast<int>(notice.rumorCount());
      rumor->text = notice.content();
    }
    return OpenRumorWindow();
  }

  const int chatId = static_cast<int>(notice.msgType());
  try {
    SystemChatInfoHelper::AnasysChat(notice, *item);
  } catch (const std::exception&) {
    // A notice that cannot be turned into text is logged and dropped before it is filed anywhere.
    Log::Error(kRumorError, chatId);
    return;
  }
  if (wire == ChannelType::Msg) {
    // Shown as an alert only; it enters no library.
    AlertMgr::Inst().Show(AlertType::MSG, item->text);
    return;
  }
  item->playerParm = Names(notice.players());
  item->rumorID = chatId;
  if (wire != ChannelType::Rumor) {
    // Filed under its own channel and the mini chat's, but not in comprehensiveLibrary, unlike a
    // player's message.
    GetChatLibraryByChannel(item->channelType, item);
    AddToMerge(item->channelType, item);
    RaiseRefresh(ChatRefreshType::Refresh, item->channelType);
    return;
  }
  RumorMgr::Inst().AddRumorItem(item, chatId);
  OpenRumorWindow();
}

// Not a plain getter: a notice whose Chat row exists is also added to comprehensiveLibrary, even
// if its type then makes the result empty. Asking twice about one notice files two lines.
std::string ChatMgr::GetRumorText(const GCSystemChatMsgNotify& notice) {
  const auto item = NewLine(static_cast<ChannelType>(notice.chatType()));
  const int chatId = static_cast<int>(notice.msgType());
  try {
    SystemChatInfoHelper::AnasysChat(notice, *item);
  } catch (const std::exception&) {
    Log::Error(kRumorError, chatId);
    return {};
  }
  if (!ConfigMgr::GetChatChatCfg(chatId)) return {};
  comprehensiveLibrary->AddItem(item);
  item->playerParm = Names(notice.players());
  item->rumorID = chatId;
  if (notice.chatType() != CHAT_TYPE::CHAT_TYPE_RUMOR) return {};
  Ptr<RumorItem> rumor;
  // The copy comes back through `rumor`, which stays empty if none was made.
  RumorMgr::Inst().CopyItem(item, rumor, chatId);
  return rumor ? rumor->text : std::string();
}

// Does no cooldown check of its own; callers that want one run Prepare first. The refresh comes
// last, so listeners find the line already filed.
void ChatMgr::FileLine(const Ptr<ChatItem>& item, bool own, bool merge, bool comprehensive) {
  if (comprehensive) comprehensiveLibrary->AddItem(item);
  if (own) GetChatLibraryByChannel(item->channelType, item);
  if (merge) AddToMerge(item->channelType, item);
  RaiseRefresh(ChatRefreshType::Refresh, item->channelType);
}

namespace {

// What the entry points of other features do first: mark the line as the system's, and pass the cooldown.
bool Prepare(const Ptr<ChatItem>& item) {
  item->recvTime = static_cast<float>(Clock::RealTime());
  item->is_sys = true;
  // System lines pass regardless. Lines for other channels use the same slots as the player's own
  // sends: they can be refused, and when they pass they start that channel's cooldown.
  return ChatMgr::Inst().VerifyTime(item->channelType, item->channelType == ChannelType::System);
}

}  // namespace

void ChatMgr::ShowInChat(const Ptr<ChatItem>& item) {
  if (Prepare(item)) FileLine(item, true, true, true);
}

void ChatMgr::ShowInChatByOther(const std::string& text) {
  const auto item = New<ChatItem>();
  item->text = text;
  item->channelType = ChannelType::System;
  if (Prepare(item)) FileLine(item, true, true, false);
}

// Goes to its channel's library only, not to the mini chat.
void ChatMgr::ShowInChatByGainTips(const Ptr<ChatItem>& item) {
  if (Prepare(item)) FileLine(item, true, false, false);
}

void ChatMgr::ShowInMiniChatByGainTips(const Ptr<ChatItem>& item) {
  if (Prepare(item)) FileLine(item, true, true, false);
}

// Reaches the mini chat alone, and only if the line's channel is among those chosen for it.
void ChatMgr::ShowInMiniChatByGainTipsWithoutSys(const Ptr<ChatItem>& item) {
  if (Prepare(item)) FileLine(item, false, true, false);
}

// Skips Prepare: no cooldown applies, and recvTime and is_sys stay as the caller set them.
void ChatMgr::AddChatByOtherFunction(const Ptr<ChatItem>& item) { FileLine(item, true, true, true); }

void ChatMgr::SendMessageFromOther(const std::string& text, ChannelType channel) {
  // The channel check comes first, so a player without a team or guild is refused without the
  // cooldown being stamped.
  if (!VerifySendMessage(channel) || !VerifyTime(channel, false)) return;
  const auto item = New<ChatItem>();
  item->channelType = channel;
  item->text = text;
  RequestSendMessage(item, false);
}

void ChatMgr::SendMessageFromOther(const Ptr<ChatItem>& item) {
  if (!VerifySendMessage(item->channelType) || !VerifyTime(item->channelType, false)) return;
  // Without a rumour id the text is ready to send. Otherwise it is built below from the Chat row,
  // with rumorParam 0 as the player's name and 1 as the text.
  if (item->rumorID == 0) return RequestSendMessage(item, false);

  CharacterPlayerMiniInfo player;
  player.set_playerName(item->rumorParam.GetOr(0));
  player.set_playerId(0);
  player.set_level(0);
  const List<std::string> texts{item->rumorParam.GetOr(1)};
  try {
    SystemChatInfoHelper::AnasysChat(item->rumorID, texts, {}, {player}, {}, *item);
  } catch (const std::exception&) {
    Log::Error(kRumorError, item->rumorID);
    return;
  }
  const auto row = ConfigMgr::GetChatChatCfg(item->rumorID);
  if (!row) return;
  // Such a rumour is handed to the local RumorMgr and nothing is sent, though the channel's
  // cooldown has already started.
  if (row->isClientTrigger != 0) {
    RumorMgr::Inst().AddRumorItem(item, item->rumorID);
    return;
  }
  RequestSendMessage(item, false);
}

// The item's row must exist. Item 7 named Sword with colour text C gives
// "/ev0,7/eve/ul[C]【Sword】[-]/ule"; without a colour the middle is "/ulSword" and the closing
// "[-]" remains.
std::string ChatMgr::ItemClickedLink(int itemId) const {
  const auto row = ConfigMgr::GetItemItemCfg(itemId);
  const std::string color = UIUtility::HandlerQuilityTxt(row->itemQuality);
  const std::string visible = color.empty() ? "/ul" + row->name : "/ul[" + color + "]【" + row->name + "】";
  return Format("/ev0,{0}/eve{1}[-]/ule", row->id, visible);
}

// Builds a temporary piece from the record so that both overloads produce the same link.
std::string ChatMgr::EquipItemClickedLink(const ItemProtoInfo& record) const {
  const auto piece = New<EquipItem>();
  piece->InitNetData(record);
  return EquipItemClickedLink(piece);
}

// Differs from an item's link in the 1 after "/ev" and in carrying the piece itself written as
// text, where the other carries a row id.
std::string ChatMgr::EquipItemClickedLink(const Ptr<EquipItem>& item) const {
  const std::string color = UIUtility::HandlerQuilityTxt(item->Quality());
  const std::string visible = color.empty() ? "/ul" + item->name() : "/ul[" + color + "]【" + item->name() + "】";
  return Format("/ev1,{0}/eve{1}[-]/ule", EquipItem::EquipItemToString(item), visible);
}

}  // namespace kelm
