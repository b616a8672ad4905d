/*
 * Fills one row from a chat line and tells the grid how tall the row came out. Binding sets the
 * channel icon, then takes one of two layouts: a voice bubble sized from the duration and the
 * speaker's name, or a rich text. Whichever is chosen is measured only after its content is set,
 * because the height handed to the grid comes from the bounds of the rendered nodes.
 */
#include "features/chat/minichat/MiniChatItemData.h"

#include "base/Checked.h"
#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/chat/ChatItem.h"
#include "features/chat/windows/ChatSpriteHelper.h"
#include "ui/widgets/lists/GridItemContainer.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Layout.h"

namespace kelm {
namespace {

constexpr int kNameQuality = 2;
constexpr float kTimeGap = 20;
constexpr int kWidthPerSecond = 4;

std::string Speaker(const ChatItem& line) { return UIUtility::HandlerQuilityTxt(kNameQuality, line.name + ": "); }

}  // namespace

COMPONENT(MiniChatItemData, BaseItem,
          FIELDS(rtitle, rtext, voice, voiceName, voiceBg, voiceTime, voiceIcon, HeightOffset));

void MiniChatItemData::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  // Data that is not a ChatItem leaves the row's icon, text and layout as they were.
  if (const auto line = As<ChatItem>(data)) CustomizeListObject(line);
}

Vec2 MiniChatItemData::RepairTextAreaSize(const Ref<Node>& node) const {
  const Vec3 size = UIUtility::GetRendererBoundsInChildren(node).size;
  return {size.x, size.y};
}

std::string MiniChatItemData::GetNormalText(const ChatItem& line) {
  // A system line has no speaker, so it goes without the name prefix.
  if (line.is_sys) return line.GetRichText();
  return Speaker(line) + line.GetRichText();
}

void MiniChatItemData::CustomizeListObject(const Ptr<ChatItem>& line) {
  item = line;
  const std::string icon = ChatSpriteHelper::SetChatChannelIcon(line->channelType, true);
  if (!icon.empty()) UIUtility::SetSpriteName(rtitle, icon);
  Vec2 size;
  if (line->isVoice) {
    voiceName->SetText(Speaker(*line));
    // The measured name width is where the bubble starts, so the label must have its text before
    // this line.
    const float name = static_cast<float>(RoundToInt(RepairTextAreaSize(voiceName->GetNode()).x));
    voice->SetActive(true);
    // Each branch switches both layouts, since the same row may be bound to a voice line and later
    // to a text.
    rtext->GetNode()->SetActive(false);
    voiceTime->SetText(ToText(line->duration) + "''");
    // The length comes from the sender: the bubble never reaches past the row.
    const float length = line->duration < kShortVoiceSeconds
                             ? kShortVoiceWidth
                             : static_cast<float>(std::clamp(line->duration, 0, 1000) * kWidthPerSecond);
    // With a name 100 wide, 200 is left: 30 seconds give 120 and put the time label at 240, while
    // 80 seconds would give 320 and are cut to 200. The outer max keeps the width from going
    // negative when the name alone is wider than the row.
    const float width = std::max(std::min(length, kVoiceRowWidth - name), 0.0f);
    voiceIcon->SetLocalX(name);
    voiceBg->GetNode()->SetLocalX(name);
    voiceBg->SetDimensions({width, voiceBg->Dimensions().y});
    voiceTime->GetNode()->SetLocalX(name + width + kTimeGap);
    size = RepairTextAreaSize(voiceBg->GetNode());
  } else {
    voice->SetActive(false);
    rtext->GetNode()->SetActive(true);
    const std::string text = GetNormalText(*line);
    if (!text.empty()) {
      rtext->SetText(text);
      rtext->Refresh(false);
    }
    size = RepairTextAreaSize(rtext->GetNode());
  }
  // The grid gets the measured height plus HeightOffset, so content 30 high takes 33. In another
  // kind of container the cell is not adjusted.
  if (const auto grid = As<GridItemContainer>(m_Container)) {
    grid->gridView()->ModifyCellPositionByYAxisOneCol({size.x, size.y + HeightOffset}, m_Index, 0);
  }
}

}  // namespace kelm
