// What the welfare pages share: the look of a claim button, the captions of reward rows, the page's own texts, the
// count-down text, and the pages' analytics.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "config/Row.h"
#include "protocol/Forward.h"

namespace kelm {

class BagItem;
class Button;
struct OperateJiangliConfig;

namespace WelfarePages {

// A reward row's caption: its condition text with the row's lower bound in the place of "xxx".
std::string Condition(const Row<OperateJiangliConfig>& row);
// The description of a page of the operate table; empty for a page that the table lacks.
std::string Description(int pageId);
// A text of the common texts table, or the empty text.
std::string CommonText(int id);
// An item to show, not to own: not bound, with that count.
Ptr<BagItem> ShownItem(int itemId, int count);
Ptr<BagItem> ShownItem(const ProtoBuf::ItemProtoInfo& info);
// The first number of a table's comma list, or the fallback.
int FirstOf(std::string_view cell, int fallback = 0);
// Tells the analytics that the player looked at or used a page.
void Track(std::string_view page);
// The order in which a page showed its gifts while the player stays on it.
struct ShownOrder {
  uint32_t choice = 0;  // the window's choice of a page that the order belongs to
  List<uint32_t> ids;
};
// The gifts in the order in which the page last showed them, so that a row claimed while the page stays chosen does
// not move under the finger. A page chosen anew shows them in the order they come in; gifts that the page did not
// show yet follow, in their own order.
List<ProtoBuf::WelfareItemInfo> InShownOrder(const List<ProtoBuf::WelfareItemInfo>& gifts, ShownOrder& order);

}  // namespace WelfarePages
}  // namespace kelm
