/*
 * Shows the last inputs on fixed lines and sends a tapped one back. OnCreated collects the line
 * nodes, so a line's index in records and recordLabel is its number on screen. OnShown and
 * OnRecordClick both turn that number into a place counted from the list's end.
 */
#include "features/chat/extend/ChatRecordInfo.h"

#include "base/Checked.h"
#include "base/Text.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/text/Font.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/extend/ChatExtend.h"
#include "ui/widgets/richtext/RichTextManager.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(ChatRecordInfo, Component, FIELDS(MaxLenth), HANDLERS(OnRecordClick));

void ChatRecordInfo::OnCreated() {
  for (int i = 0; i < kEntries; ++i) {
    // The child nodes are named "0" to "7".
    const Ref<Node> control = GetNode()->RequireChild(std::to_string(i));
    records.Add(control);
    recordLabel.Add(control->RequireChild("txt")->GetComponent<sp2dUILabel>());
    control->SetActive(false);
  }
}

void ChatRecordInfo::OnShown() {
  const List<Ptr<ChatItem>>& inputs = ChatMgr::Inst().LastList();
  const int count = inputs.Count();
  for (int k = 0; k < count && k < records.Count(); ++k) {
    records[k]->SetActive(true);
    recordLabel[k]->SetText(Shorten(*recordLabel[k], inputs[count - 1 - k]->text, MaxLenth));
  }
}

std::string ChatRecordInfo::Shorten(const sp2dUILabel& label, const std::string& text, int maxWidth) {
  const Ptr<Font> font = label.TrueTypeFont();
  if (!font) return text;
  font->Request(text);
  // Cut by code points, so no UTF-8 sequence is split.
  const std::u32string characters = ToCodePoints(text);
  double width = 0;
  for (size_t i = 0; i < characters.size(); ++i) {
    width += RoundHalfEven(font->GetGlyph(characters[i]).advance * label.FontSize());
    // The character that passes the limit is kept: at 20 a character and 590, the 30th makes 600,
    // so 30 characters and "..." remain. A text that ends with it is returned whole.
    if (width <= maxWidth) continue;
    if (i + 1 == characters.size()) return text;
    return ToUtf8(characters.substr(0, i + 1)) + "...";
  }
  return text;
}

void ChatRecordInfo::OnRecordClick(const Ref<Node>& control) {
  const int k = records.IndexOf(control);
  if (k < 0) return;
  const List<Ptr<ChatItem>>& inputs = ChatMgr::Inst().LastList();
  const Ptr<ChatItem> input = inputs.GetOr(inputs.Count() - 1 - k);
  // Sends the whole input, not the shortened label.
  if (input) ChatExtendNotice::Raise({enumRichTextLinkType::Record, input});
}

}  // namespace kelm
