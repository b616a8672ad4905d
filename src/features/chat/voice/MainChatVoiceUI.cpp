/*
 * Adds a channel choice to the hold-to-talk button. A tap makes the base class raise ChangeChannel
 * on UI_Chat, which the same object hears through the overridden ChatRefresh; that picks the next
 * channel, stores it as ChatMgr's voice type and shows its letter. A later hold reads that voice
 * type for its checks. The list of channels is built anew each time, because camp, guild and team
 * can change between taps.
 */
#include "features/chat/voice/MainChatVoiceUI.h"

#include "base/Text.h"
#include "config/lookups/Texts.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/camp/CampMgr.h"
#include "features/team/UITeamMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

// The item here is the letter's widget and hides the base class's member of the same name, the
// ChatItem that base methods fill for sending.
COMPONENT(MainChatVoiceUI, ChatVoiceUI, FIELDS(containerObj, container, item));
COMPONENT(MainChatVoiceItemUI, BaseItem, FIELDS(itemName), OPTIONAL(btn), HANDLERS(bgBtn_OnClick));

namespace {

constexpr int kMsgWorld = 100113;
constexpr int kMsgCamp = 100114;
constexpr int kMsgGuild = 100115;
constexpr int kMsgTeam = 100116;
constexpr int kMsgCurrent = 100117;

}  // namespace

void MainChatVoiceUI::OnShown() {
  // This makes the base class wait for a long hold before it records and lets a short tap through
  // to OnClick.
  needClick = true;
  containerObj->SetActive(false);
  ChatVoiceUI::OnShown();
}

Ptr<MainChatVoiceItemData> MainChatVoiceUI::CreateItemData(const std::string& text, ChannelType channel) {
  const auto data = New<MainChatVoiceItemData>();
  data->txt = text;
  data->channel = channel;
  return data;
}

List<Ptr<MainChatVoiceItemData>> MainChatVoiceUI::SpeakableChannels() {
  using Letter = MainChatVoiceItemUI;
  List<Ptr<MainChatVoiceItemData>> channels;
  channels.Add(CreateItemData(Letter::Letter(kMsgWorld), ChannelType::World));
  // An ID of 0 means that the player has no camp, and likewise no guild or team below, so that
  // channel is left out.
  if (CampMgr::Inst().CampID() != 0) channels.Add(CreateItemData(Letter::Letter(kMsgCamp), ChannelType::Camp));
  if (GameData::playerProperty()->unionID() != 0) {
    channels.Add(CreateItemData(Letter::Letter(kMsgGuild), ChannelType::Guild));
  }
  if (UITeamMgr::Inst().TeamId != 0) channels.Add(CreateItemData(Letter::Letter(kMsgTeam), ChannelType::Team));
  channels.Add(CreateItemData(Letter::Letter(kMsgCurrent), ChannelType::Current));
  return channels;
}

void MainChatVoiceUI::ChatRefresh(const Any& notice) {
  const auto retn = As<ChatMgr::ChatRetnObj>(notice);
  if (!retn) return;
  const bool next = retn->type == ChatMgr::ChatRetnType::ChangeChannel;
  // The button's own notices, such as Normal and Send, come back here too and must not touch the
  // channel.
  if (!next && retn->type != ChatMgr::ChatRetnType::ChangeVoiceRoom) return;
  const List<Ptr<MainChatVoiceItemData>> channels = SpeakableChannels();
  const ChannelType current = ChatMgr::Inst().VoiceType();
  const int found =
      channels.FindIndex([&](const Ptr<MainChatVoiceItemData>& entry) { return entry->channel == current; });
  // World is added unconditionally, so index 0 exists. With World, Guild and Current listed, a tap
  // on World gives Guild and a tap on Current comes round to World. A stored channel that is no
  // longer listed, such as that of a team just left, also falls back to World.
  Ptr<MainChatVoiceItemData> chosen = channels[0];
  if (found >= 0 && found + 1 < channels.Count()) chosen = channels[next ? found + 1 : found];
  ChatMgr::Inst().SetVoiceType(chosen->channel);
  // The base class must be named: the item's one-argument BindData hides the overload that takes
  // an index.
  item->BaseItem::BindData(Any(chosen), 0);
}

void MainChatVoiceUI::SelItem(int, const Any& data) {
  const auto chosen = As<MainChatVoiceItemData>(data);
  if (!chosen) return;
  item->BaseItem::BindData(Any(chosen), 0);
  ChatMgr::Inst().SetVoiceType(chosen->channel);
  containerObj->SetActive(false);
}

std::string MainChatVoiceItemUI::Letter(int messageId) {
  // Cut by code point and not by byte, so a first letter of several bytes stays whole. An empty
  // message gives an empty string.
  const std::u32string name = ToCodePoints(Utility::changeEnterString(Utility::getMsgContentFromId(messageId)));
  return name.empty() ? std::string() : ToUtf8(name.front());
}

void MainChatVoiceItemUI::OnStarted() {
  // A cell of the channel list is picked by its button, through the template's handler.
  if (btn) return;
  // The item without a button shows the World letter until a channel is bound.
  itemName->SetText(UIUtility::ChannelColor(ChannelType::World, Letter(kMsgWorld)));
}

void MainChatVoiceItemUI::BindData(const Any& data) {
  if (const auto entry = As<MainChatVoiceItemData>(data)) {
    itemName->SetText(UIUtility::ChannelColor(entry->channel, entry->txt));
  }
  BaseItem::BindData(data);
}

void MainChatVoiceItemUI::bgBtn_OnClick() {
  if (m_Container) m_Container->m_selIndexRes(m_Index, m_Data);
}

}  // namespace kelm
