/*
 * Serves the welfare pages with table texts, display items and a steady gift order. The text
 * helpers turn a missing table row into an empty text, which spares callers a check. InShownOrder
 * keeps no state of its own: the caller holds the ShownOrder and passes the same one each time.
 */
#include "features/welfare/pages/PageParts.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Operate.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/welfare/WelfareData.h"
#include "login/sdk/TrackingSdk.h"
#include "login/sdk/VorskSDKManager.h"
#include "protocol/Records.h"
#include "protocol/Welfare.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

std::string WelfarePages::Condition(const Row<OperateJiangliConfig>& row) {
  return row ? Utility::getContentFromString(row->tiaoJian, ToText(row->downNu)) : std::string();
}

std::string WelfarePages::Description(int pageId) {
  const auto page = ConfigMgr::GetOperateHuodongCfg(pageId);
  return page ? page->miaoSu : std::string();
}

std::string WelfarePages::CommonText(int id) {
  const auto row = ConfigMgr::GetUiCommonCfg(id);
  return row ? row->notesContent : std::string();
}

Ptr<BagItem> WelfarePages::ShownItem(int itemId, int count) {
  ProtoBuf::ItemProtoInfo info;
  info.set_item_id(static_cast<uint32_t>(itemId));
  info.set_item_num(count);
  return ShownItem(info);
}

Ptr<BagItem> WelfarePages::ShownItem(const ProtoBuf::ItemProtoInfo& info) {
  const auto item = BagMgr::Inst().NewBagItemFromId(static_cast<int>(info.item_id()), 0, ItemBindType::OutBind);
  // An item that could not be made is returned as null, so callers may receive null.
  if (item) item->InitNetData(info);
  return item;
}

int WelfarePages::FirstOf(std::string_view cell, int fallback) {
  // "5,8" gives 5; the fallback is used only when the text holds no number at all.
  const List<int> numbers = Utility::SplitToInts(cell);
  return numbers.IsEmpty() ? fallback : numbers.First();
}

void WelfarePages::Track(std::string_view page) { VorskSDKManager::Inst().track().NormalTrack(std::string(page)); }

List<ProtoBuf::WelfareItemInfo> WelfarePages::InShownOrder(const List<ProtoBuf::WelfareItemInfo>& gifts,
                                                           ShownOrder& order) {
  const uint32_t choice = WelfareData::Instance().PageChoice();
  // Another choice empties the remembered ids, so the first loop adds nothing and the gifts keep
  // their incoming order.
  if (order.choice != choice) order = {.choice = choice, .ids = {}};
  List<ProtoBuf::WelfareItemInfo> ordered;
  for (const uint32_t id : order.ids) {
    // With 3, 1, 2 remembered and 1, 2, 3, 4 coming in, this loop gives 3, 1, 2 and the next one
    // adds 4. A remembered gift that no longer comes in is dropped.
    const int at = gifts.FindIndex([id](const ProtoBuf::WelfareItemInfo& gift) { return gift.item_id() == id; });
    if (at >= 0) ordered.Add(gifts[at]);
  }
  for (const ProtoBuf::WelfareItemInfo& gift : gifts) {
    if (!order.ids.Contains(gift.item_id())) ordered.Add(gift);
  }
  // The ids may be rewritten only now, since both loops above still read the old ones.
  order.ids.Clear();
  for (const ProtoBuf::WelfareItemInfo& gift : ordered) order.ids.Add(gift.item_id());
  return ordered;
}

}  // namespace kelm
