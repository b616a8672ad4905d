#include "features/social/windows/BindSocialChatData.h"

#include "base/Text.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/windows/ChatItemData.h"
#include "features/social/SocialMgr.h"
#include "ui/framework/AlertMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgEmpty = 100123;
constexpr int kMsgNoContact = 100155;

}  // namespace

COMPONENT(BindSocialChatData, BindBaseData, OPTIONAL(voiceObj), HANDLERS(SendItemClick));

void BindSocialChatData::AddEvent() {
  if (voiceObj) voiceObj->SetActive(false);
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_SocialChatRefresh_Event,
                                     {this, &BindSocialChatData::OnSocialChatRefresh});
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_ChatRefresh, {this, &BindSocialChatData::InputChanged});
}

void BindSocialChatData::RemoveEvent() {
  GameEvent::Inst().RemoveEventListener(enumGameEvent::UI_SocialChatRefresh_Event,
                                        {this, &BindSocialChatData::OnSocialChatRefresh});
  GameEvent::Inst().RemoveEventListener(enumGameEvent::UI_ChatRefresh, {this, &BindSocialChatData::InputChanged});
}

void BindSocialChatData::TalkTo(uint64_t contact) {
  if (contact != actorID) {
    if (input) input->SetText("");
    set_chatItem(nullptr);
  }
  actorID = contact;
}

void BindSocialChatData::OnSocialChatRefresh(const Any& obj) { RefreshData(obj); }

void BindSocialChatData::RefreshData(const Any& obj) {
  if (const auto item = As<SocialItem>(obj)) RefreshData(item);
}

void BindSocialChatData::RefreshData(const Ptr<SocialItem>& item) {
  if (!item || item->actorID != actorID) return;
  item->redShow = false;
  SetChatData(item->library());
}

bool BindSocialChatData::SendItemClick() {
  // An over-long text is refused by the base step, and nothing is sent.
  if (!BindBaseData::SendItemClick()) return false;
  const std::string text = input->GetText();
  if (Trim(text).empty()) {
    AlertMgr::Inst().ShowMsg(kMsgEmpty);
    return false;
  }
  if (actorID == 0) {
    AlertMgr::Inst().ShowMsg(kMsgNoContact);
    return false;
  }
  auto& social = SocialMgr::Inst();
  Ptr<SocialItem> contact = social.FriendLibrary()->GetItemById(actorID);
  if (!contact) contact = social.TemporaryLibrary()->GetItemById(actorID);
  // A conversation is always opened on a friend or a recent contact; anybody else gets nothing filed or sent.
  if (!contact) return false;

  const Ptr<ChatItem> item = chatItem();
  item->channelType = ChannelType::Whisper;
  item->text = text;
  item->senderID = GameData::Inst().m_playerProperty->id;
  item->actorID = actorID;
  input->SetText("");
  // The conversation files the whisper as its receiver gets it: rich text in which a typed slash stays a slash.
  // The typed text itself would show through the markup, which takes a bare slash for the start of a tag.
  const auto filed = New<ChatItem>(*item);
  filed->text = item->GetSentRichText();
  filed->linkInfos.Clear();
  contact->library()->AddItem(filed);
  RefreshData(contact);
  filed->size = item->size = prefSizeText->GetItemSize(filed);
  auto& chat = ChatMgr::Inst();
  chat.RequestSendMessage(item);
  chat.SetLastChatInfo(item);
  set_chatItem(nullptr);
  contact->recentTime = GameData::Inst().CurTime();
  const auto change = New<SocialMgr::SocialRetnObj>();
  change->type = SocialMgr::SocialRetnType::TemporaryList;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_SocialDataRefresh_Event, change);
  return true;
}

}  // namespace kelm
