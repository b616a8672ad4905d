// What the event pages share: filling a layout's format text, the looks of a page's buttons and labels, a slot that
// shows one item, and the player's diamonds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Format.h"
#include "base/Ref.h"

namespace kelm {

class BaseItemUi;
class Button;
class Component;
class sp2dUILabel;

namespace OperatePages {

// A text that a server or a table can change is no trusted pattern: one that does not format is shown as it stands.
std::string FillList(std::string_view pattern, std::span<const FormatArg> args);
template <class... Args>
std::string Fill(std::string_view pattern, const Args&... args) {
  return FillList(pattern, std::initializer_list<FormatArg>{FormatArg(args)...});
}

// Only the look: the sprite in colour or grey.
void SetButtonGray(const Ref<Button>& button, bool gray);
void SetButtonSprite(const Ref<Button>& button, std::string_view sprite);
// The green of a label that invites a press, or the grey of one that does not.
void SetLabelColours(const Ref<sp2dUILabel>& label, bool green);
// The text that the template gave a label, kept the first time.
void KeepText(std::string& kept, const Ref<sp2dUILabel>& label);
// A page's time window and its description from its row, into the texts that the template gave them.
void ShowTimeAndDescription(int pageId, const Ref<sp2dUILabel>& time, std::string_view timePattern,
                            const Ref<sp2dUILabel>& description, std::string_view descriptionPattern);

// One display-only item in a slot.
void ShowItem(const Ref<BaseItemUi>& slot, int itemId, int count);
std::string ItemName(int itemId);
// The first item of a reward box as this player would get it: its id and count, or nothing.
struct BoxItem {
  int id = 0;
  int count = 0;
};
std::optional<BoxItem> FirstItemOfBox(int boxId);
uint64_t Diamonds();

}  // namespace OperatePages
}  // namespace kelm
