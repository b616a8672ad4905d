/*
 * Redraws the shown channel's list, keeps the half-written message and turns the input into a chat
 * line, a command or a challenge. Chat refresh notices arrive in RefreshDataBySocial, which
 * decides by their type whether to store the input, redraw the list or also set up the input bar.
 * The unfinished message is shared with ChatMgr through lastInputChatItem: SetLastChatItem stores
 * it, SetLastInput brings it back, and DropInput clears both sides. SendItemClick is a chain of
 * checks, and the chat item is filled, measured and handed over after they have passed.
 */
#include "features/chat/windows/ChatMain.h"

#include "app/ModuleList.h"
#include "base/Text.h"
#include "config/lookups/Texts.h"
#include "config/tables/Functionunlock.h"
#include "config/tables/Ui.h"
#include "core/GlobalSettings.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/text/TextMesh.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/LinkColor.h"
#include "features/chat/windows/ChatItemData.h"
#include "features/guides/Unlocks.h"
#include "features/instances/arena/ArenaMgr.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

// The kMsg values are ids for AlertMgr::ShowMsg, and the kRow values are rows of the chat UI text
// table read by UiText.
constexpr int kMsgEmpty = 100123;
constexpr int kMsgNoGuild = 100761;
constexpr int kMsgNoInput = 100824;  // "xxx takes no input"
constexpr int kMsgInPrison = 100727;
constexpr int kMsgInTeam = 100729;
constexpr int kMsgInInstance = 100730;
constexpr int kRowWorldLocked = 2;  // Ui_ChatUI, with the unlock level
constexpr int kRowPlaceholder = 3;
constexpr int kRowChallenge = 4;
constexpr int kRowChallengeLink = 5;
constexpr int kRowGroupName = 17;
constexpr int kRowSystemName = 18;
constexpr float kBubbleSeconds = 5;

std::string UiText(int row) { return Utility::changeEnterString(ConfigMgr::GetUiChatUICfg(row)->notesContent); }

ChatMgr& Chat() { return ChatMgr::Inst(); }

}  // namespace

COMPONENT(ChatMain, BindBaseData, FIELDS(empty, bottom, btnCompete, sound, sendItem),
          HANDLERS(SendItemClick, OnClickCompete));

// RemoveEvent has to name the same event and method as this registration, so change the two
// together.
void ChatMain::AddEvent() {
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_ChatRefresh, {this, &ChatMain::RefreshDataBySocial});
  // What was being written is the manager's to keep; after a new login it has none, and the input starts empty.
  if (!Chat().lastInputChatItem) DropInput();
}

void ChatMain::RemoveEvent() {
  GameEvent::Inst().RemoveEventListener(enumGameEvent::UI_ChatRefresh, {this, &ChatMain::RefreshDataBySocial});
}

void ChatMain::RefreshData(const Any&) { SetChatData(Chat().CacheLibrary()); }

// Handles three cases by notice type. ExtendInput carries an addition to the input, which is
// applied first and then stored as the last input. Refresh redraws the list if it concerns the
// shown channel. Other types also set up the input bar for the channel they name. A notice of
// another class, or one without a channel where one is needed, is ignored.
void ChatMain::RefreshDataBySocial(const Any& notice) {
  const auto refresh = As<ChatMgr::ChatRefreshObj>(notice);
  if (!refresh) return;
  if (refresh->type == ChatMgr::ChatRefreshType::ExtendInput) {
    InputChanged(notice);
    return SetLastChatItem();
  }
  const auto channel = As<ChannelType>(refresh->obj);
  if (!channel) return;
  const ChannelType shown = Chat().CacheType();
  if (refresh->type == ChatMgr::ChatRefreshType::Refresh) {
    // Horn lines count for the world list as well: a Horn notice redraws while World is shown, but
    // is dropped while Guild is shown.
    if (*channel != shown && !(*channel == ChannelType::Horn && shown == ChannelType::World)) return;
    SetChatData(Chat().CacheLibrary());
    return SetLastInput();
  }
  if (*channel == shown) ResetLockNum();
  SetBottom(*channel);
  SetChatData(Chat().CacheLibrary());
  SetLastInput();
}

// Shows either the input bar or the `empty` node, never both. Comprehensive, System and Group get
// the `empty` node, and the challenge button appears for World alone.
void ChatMain::SetBottom(ChannelType channel) {
  sound->SetActive(false);
  const bool noInput =
      channel == ChannelType::Comprehensive || channel == ChannelType::System || channel == ChannelType::Group;
  empty->SetActive(noInput);
  bottom->SetActive(!noInput);
  btnCompete->SetActive(channel == ChannelType::World);
  if (input->prompt) input->prompt->SetText(UiText(kRowPlaceholder));
  UIUtility::SetUIItemState(sendItem, false);
}

void ChatMain::SetLastInput() {
  if (!Chat().lastInputChatItem) return;
  // The stored item becomes the current one before its text is read back, so that further typing
  // goes on in the same item.
  set_chatItem(Chat().lastInputChatItem);
  input->SetText(chatItem()->text);
}

void ChatMain::SetLastChatItem() {
  chatItem()->text = input->GetText();
  Chat().lastInputChatItem = chatItem();
}

void ChatMain::DropInput() {
  input->SetText("");
  set_chatItem(nullptr);
  Chat().lastInputChatItem = nullptr;
}

// Covers Group and System only. Comprehensive passes here, although SetBottom hides the input bar
// for it.
bool ChatMain::VerifyChannel(ChannelType channel) {
  if (channel != ChannelType::Group && channel != ChannelType::System) return true;
  AlertMgr::Inst().ShowMsg(kMsgNoInput, UiText(channel == ChannelType::Group ? kRowGroupName : kRowSystemName));
  return false;
}

bool ChatMain::SendItemClick() {
  const std::string typed = input->GetText();
  if (Trim(typed).empty()) {
    AlertMgr::Inst().ShowMsg(kMsgEmpty);
    return false;
  }
  // The access word is a setting; it is compared only while the developer switches are on, and never kept.
  const std::string& word = GlobalSettings::developerAccessWord;
  if (GlobalSettings::ShowLoginChange && !word.empty() && typed == word) {
    DropInput();
    UIMgr::Inst().Open(WinID::GM);
    return false;
  }
  // The result decides whether the line is a command and whether sending goes on at all; an empty
  // one ends here. The text of an ordinary message is read from the input again further down.
  const std::string command = ModuleList::chatInputGM(typed);
  if (command.empty()) return false;
  if (command.starts_with('@')) {
    // "@add,5,2" gives the parts add, 5 and 2: the first is the command's name, the others its
    // arguments. "@add" alone gives one part and goes on as an ordinary message.
    const List<std::string> parts(Split(std::string_view(command).substr(1), ','));
    if (parts.Count() >= 2) {
      List<std::string> args;
      for (int i = 1; i < parts.Count(); ++i) args.Add(parts[i]);
      Chat().RequestGM(parts[0], args);
      // The manager forgets the command too, or the next refresh of the channel would put it back in the input.
      DropInput();
      return false;
    }
  }

  const ChannelType channel = Chat().CacheType();
  if (channel == ChannelType::World &&
      !Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_WORLD_CHAT_LEVEL, false)) {
    const auto unlock = ConfigMgr::GetFunctionunlockFunctionUnlockCfg(
        static_cast<int>(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_WORLD_CHAT_LEVEL));
    // The refusal names the level at which world chat opens, or 0 if the unlock table has no such
    // row.
    const std::string text = ConfigMgr::GetUiChatUICfg(kRowWorldLocked)->notesContent;
    AlertMgr::Inst().Show(AlertType::MSG, Utility::changeEnterString(
                                              Utility::getContentFromString(text, unlock ? unlock->unlockLevel : 0)));
    return false;
  }
  // A unionID of 0 means no guild. The panel is then moved to the Current channel: mainType,
  // library and cache type change together before the left bar is told. The typed text stays in
  // the input.
  if (channel == ChannelType::Guild && GameData::playerProperty()->unionID() == 0) {
    AlertMgr::Inst().ShowMsg(kMsgNoGuild);
    Chat().mainType = ChannelType::Current;
    Chat().SetCacheLibrary(ChannelType::Current);
    Chat().SetCacheType(ChannelType::Current);
    Chat().RaiseRetn(ChatMgr::ChatRetnType::LeftBar, nullptr);
    return false;
  }
  // A text that is too long is refused here, and not sent.
  if (!BindBaseData::SendItemClick()) return false;
  const std::string text = input->GetText();
  if (text.empty()) {
    AlertMgr::Inst().ShowMsg(kMsgEmpty);
    return false;
  }
  // The channel is checked first, so a channel without input is refused before VerifyTime is
  // asked.
  if (!VerifyChannel(channel) || !Chat().VerifyTime(channel, false)) return false;

  const Ptr<ChatItem> item = chatItem();
  item->channelType = channel;
  item->text = text;
  item->senderID = GameData::playerProperty()->id;
  input->SetText("");
  // The size is measured from the item itself, so its text must be set by now, and it must be done
  // before the item is sent.
  item->size = prefSizeText->GetItemSize(item);
  if (channel == ChannelType::Current) {
    // Only a line in the Current channel also appears as a bubble at the player's own character,
    // if there is one.
    if (const auto self = GameData::player()) self->UpdateBubbleData(item->GetShowText(), kBubbleSeconds);
  }
  Chat().RequestSendMessage(item);
  // The sent item is let go here. If it stayed current, SetLastChatItem would write the next typed
  // text into it.
  set_chatItem(nullptr);
  return true;
}

// Builds an item of its own instead of using chatItem(), so a half-written message survives a
// challenge. It goes out through ArenaMgr rather than RequestSendMessage, but still has to pass
// the world channel's time check.
void ChatMain::OnClickCompete() {
  if (!Chat().VerifyTime(ChannelType::World, false)) return;
  if (SceneMgr::Inst().IsPrison()) return AlertMgr::Inst().ShowMsg(kMsgInPrison);
  if (SceneMgr::Inst().IsDuplicate()) return AlertMgr::Inst().ShowMsg(kMsgInInstance);
  if (UITeamMgr::Inst().isHaveTeam) return AlertMgr::Inst().ShowMsg(kMsgInTeam);
  const std::string name = UiText(kRowChallengeLink);
  const auto item = New<ChatItem>();
  item->text = UiText(kRowChallenge) + "【" + name + "】";
  const auto link = New<LinkInfo>();
  link->linkName = name;
  link->linkType = enumRichTextLinkType::Compete;
  link->linkColor = LinkColor::GetQualityColor(2);
  // The link carries the challenger's id and the current time: player 42 at time 1000 gives
  // "42,1000".
  link->linkData = Format("{0},{1}", GameData::playerProperty()->id, GameData::Inst().CurTime());
  item->linkInfos.Add(link);
  item->size = prefSizeText->GetItemSize(item);
  ArenaMgr::Inst().CompeteReq(item);
}

}  // namespace kelm
