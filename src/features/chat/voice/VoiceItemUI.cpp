/*
 * Draws one voice message as a bubble and follows its playback. Binding sets the marks and texts
 * first and then the layout, which measures the text. A tap plays the record and announces it on
 * UI_Chat, where the other shown rows hear it and drop their playing animation. The read flag
 * picks between the coloured and the gray variant, so it is set only after the variant has been
 * chosen.
 */
#include "features/chat/voice/VoiceItemUI.h"

#include <algorithm>

#include "base/Checked.h"
#include "base/Text.h"
#include "core/events/GameEvent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatMgr.h"
#include "login/voice/VoiceSDK.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Layout.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(VoiceItemUI, Component,
          FIELDS(bg, collider, time, wordIcon, unreadIcon, word, wordText, icon, grayIcon, anim, animRich, grayAnim,
                 grayAnimRich, lineBg, rightbgMaxSize, leftbgMaxSize, leftbgMaxSizeAddIocn, textSplitSize),
          OPTIONAL(parentContainer), HANDLERS(ShowVoice, ShowText));

namespace {

constexpr int kShortest = 70;
constexpr int kShortUnder = 17;  // seconds
constexpr float kHeight = 40;
constexpr float kTimeGap = 20;
constexpr float kWordIconGap = 50;
constexpr float kTextBubble = 310;
constexpr float kTextTime = 330;
constexpr float kTextLine = 270;

void MoveX(const Ref<Node>& node, float x) { node->SetLocalX(x); }

}  // namespace

void VoiceItemUI::OnShown() { WhileShown::Of(this).Listen(enumGameEvent::UI_Chat, {this, &VoiceItemUI::RefreshData}); }

int VoiceItemUI::LengthWidth(int duration) const {
  // If rightbgMaxSize were 240, 30 seconds would give 120 and 60 seconds the full 240. Longer
  // messages go past the maximum, so SetItemPosition caps the result.
  return duration < kShortUnder ? kShortest : Divide(duration * rightbgMaxSize, 60);
}

void VoiceItemUI::ShowPlaying() {
  const bool played = itemInfo->isReaded;
  anim->SetActive(!played);
  grayAnim->SetActive(played);
  (played ? grayAnimRich : animRich)->SetText(kPlaying);
}

void VoiceItemUI::ShowMark() {
  anim->SetActive(false);
  grayAnim->SetActive(false);
  icon->SetActive(!itemInfo->isReaded);
  grayIcon->SetActive(itemInfo->isReaded);
}

void VoiceItemUI::BindData(const Ptr<ChatItem>& item) {
  itemInfo = item;
  unreadIcon->SetActive(false);
  if (item->isPlay) {
    ShowPlaying();
    icon->SetActive(false);
    grayIcon->SetActive(false);
    // Must follow ShowPlaying, which would otherwise show the gray animation on the first play.
    item->isReaded = true;
  } else {
    ShowMark();
  }
  time->SetText(std::to_string(item->duration) + "''");
  if (item->isShowClick || item->voiceText.empty()) {
    wordIcon->SetActive(false);
    word->SetActive(false);
  } else {
    wordIcon->SetActive(false);
    word->SetActive(true);
    wordText->SetText(item->voiceText);
  }
  // Comes last because a bubble with text takes its height from the label filled above.
  SetItemPosition();
}

void VoiceItemUI::SetItemPosition() {
  unreadIcon->SetActive(false);
  int width = LengthWidth(itemInfo->duration);
  const Vec3 box = collider->size;
  // In the Comprehensive channel the player's own messages are laid out like everyone else's, from
  // the left.
  const bool own =
      ChatMgr::Inst().CacheType() != ChannelType::Comprehensive && itemInfo->senderID == GameData::playerProperty()->id;
  if (own) {
    width = std::min(width, rightbgMaxSize);
    // The bubble is anchored on the right and grows to the left, so the time stands before it:
    // with a maximum of 240 and a width of 100 it goes to 120.
    MoveX(time->GetNode(), static_cast<float>(rightbgMaxSize - width) - kTimeGap);
    bg->SetDimensions({static_cast<float>(width), kHeight});
    // The touch area is moved along with the bubble, so its centre lies at negative x: -50 for a
    // width of 100. Only x and y change; the depth stays.
    collider->center = {static_cast<float>(Divide(-width, 2)), -kHeight / 2, collider->center.z};
    collider->size = {static_cast<float>(width), kHeight, box.z};
    wordIcon->SetActive(false);
    word->SetActive(false);
    return;
  }
  if (itemInfo->voiceText.empty()) {
    width = std::min(width, leftbgMaxSizeAddIocn);
    // The mirrored case: a width of 100 puts the time at 120 and the centre of the touch area at
    // 50.
    MoveX(time->GetNode(), static_cast<float>(width) + kTimeGap);
    MoveX(wordIcon, static_cast<float>(width) + kWordIconGap);
    bg->SetDimensions({static_cast<float>(width), kHeight});
    collider->center = {static_cast<float>(Divide(width, 2)), -kHeight / 2, collider->center.z};
    collider->size = {static_cast<float>(width), kHeight, box.z};
    return;
  }
  // A message with text has a fixed width and grows downwards instead: text 60 high makes the
  // bubble 100 high, with the centre of the touch area at -50.
  const float height = UIUtility::GetRendererBoundsInChildren(word).size.y;
  bg->SetDimensions({kTextBubble, height + kHeight});
  MoveX(time->GetNode(), kTextTime);
  collider->center = {kTextBubble / 2, -(height + kHeight) / 2, collider->center.z};
  collider->size = {kTextBubble, height + kHeight, box.z};
  lineBg->SetDimensions({kTextLine, lineBg->Dimensions().y});
}

void VoiceItemUI::ShowVoice() {
  if (!itemInfo) return;
  unreadIcon->SetActive(false);
  if (const auto record = itemInfo->GetRecordData()) {
    VoiceSDK::Inst().PlayAudio(record);
    const auto notice = New<ChatMgr::ChatRetnObj>();
    notice->type = ChatMgr::ChatRetnType::PlayAudio;
    // The request number travels as text, which RefreshData parses back to compare it with its own
    // message.
    notice->obj = std::to_string(record->requestID);
    GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Chat, notice);
    // Placed between the dispatch and the setting of isReaded: the notice also reaches this row,
    // and the animation still needs the old read flag.
    ShowPlaying();
  }
  icon->SetActive(false);
  grayIcon->SetActive(false);
  itemInfo->isReaded = true;
}

void VoiceItemUI::ShowText() {
  if (parentContainer) parentContainer->Show();
}

void VoiceItemUI::RefreshData(const Any& notice) {
  const auto retn = As<ChatMgr::ChatRetnObj>(notice);
  if (!itemInfo || !retn) return;
  unreadIcon->SetActive(false);
  if (retn->type == ChatMgr::ChatRetnType::PlayAudio) {
    const auto text = As<std::string>(retn->obj);
    // Another message has started, so this row goes back to its still mark. A number that cannot
    // be parsed counts as another message.
    if (text && ParseUInt64(*text) != itemInfo->requestID) ShowMark();
  } else if (retn->type == ChatMgr::ChatRetnType::Complete) {
    // No number is compared here: a Complete notice ends the playing state of each bound row that
    // hears it.
    itemInfo->isPlay = false;
    ShowMark();
  }
}

}  // namespace kelm
