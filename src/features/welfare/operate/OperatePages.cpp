/*
 * Holds the small helpers that event pages call while filling themselves. Text helpers work as a
 * pair: KeepText saves a label's template once, and Fill, through FillList, puts values into that
 * saved pattern at each showing. The look helpers change a button's child sprite or a label's
 * colours and leave click handling to the page. The rest turn config ids into something to show:
 * an item in a slot, a name, or the first reward of a box for the current player. No state is held
 * here, since the saved patterns live in the pages.
 */
#include "features/welfare/operate/OperatePages.h"

#include <exception>

#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Box.h"
#include "config/tables/Item.h"
#include "config/tables/Operate.h"
#include "core/Log.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/welfare/WelfareData.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"

namespace kelm::OperatePages {

// A pattern that throws is logged and returned with its placeholders still in it, so one bad
// config text cannot stop a page from building.
std::string FillList(std::string_view pattern, std::span<const FormatArg> args) {
  try {
    return FormatList(pattern, args);
  } catch (const std::exception& error) {
    Log::Warning("the text \"{0}\" does not format: {1}", pattern, error.what());
    return std::string(pattern);
  }
}

namespace {

// Inactive children are searched too, so a button's sprite can be restyled while it is hidden. A
// null button gives a null sprite.
Ref<Sprite> SpriteOf(const Ref<Button>& button) {
  return button ? button->GetNode()->GetComponentInChildren<Sprite>(Inactive::Include) : nullptr;
}

}  // namespace

void SetButtonGray(const Ref<Button>& button, bool gray) { UIUtility::SetSpriteGray(SpriteOf(button), gray); }

void SetButtonSprite(const Ref<Button>& button, std::string_view sprite) {
  UIUtility::SetSprite(SpriteOf(button), sprite);
}

void SetLabelColours(const Ref<sp2dUILabel>& label, bool green) {
  if (!label) return;
  label->SetColor(green ? WelfareData::GreenColor : WelfareData::GrayColor);
  label->SetEffectColor(green ? WelfareData::GreenEffectColor : WelfareData::GrayEffectColor);
}

// An empty kept string means nothing has been saved yet. Call this before the first SetText on the
// label: once "{0}" has become "7", the pattern can no longer be read back from it.
void KeepText(std::string& kept, const Ref<sp2dUILabel>& label) {
  if (kept.empty() && label) kept = label->GetText();
}

// Both labels must be set, as they are used unchecked. A page without a config row fills the
// description pattern with an empty string.
void ShowTimeAndDescription(int pageId, const Ref<sp2dUILabel>& time, std::string_view timePattern,
                            const Ref<sp2dUILabel>& description, std::string_view descriptionPattern) {
  const auto page = ConfigMgr::GetOperateHuodongCfg(pageId);
  time->SetText(Fill(timePattern, WelfareData::Instance().GetOperateTimeDes(pageId)));
  description->SetText(Fill(descriptionPattern, page ? page->miaoSu : std::string()));
}

void ShowItem(const Ref<BaseItemUi>& slot, int itemId, int count) {
  if (!slot) return;
  ProtoBuf::ItemProtoInfo info;
  info.set_item_id(static_cast<uint32_t>(itemId));
  info.set_item_num(count);
  const auto item = BagMgr::Inst().NewBagItemFromId(itemId, 0, ItemBindType::OutBind);
  // The count reaches the item through this locally built message, so it has to be loaded before
  // the slot binds the item.
  item->InitNetData(info);
  slot->BindData(item);
}

std::string ItemName(int itemId) {
  const auto row = ConfigMgr::GetItemItemCfg(itemId);
  return row ? row->name : std::string();
}

// Profession, sex and level choose the box variant, so the player's properties must exist by now.
// If the first entry lists ids 101 and 102 with minimum counts 5 and 1, the result is {101, 5}. An
// empty id or count list gives 0 for that half; a missing or empty box gives nullopt.
std::optional<BoxItem> FirstItemOfBox(int boxId) {
  const auto player = GameData::playerProperty();
  const auto box = ConfigMgrEx::GetBoxSonEx(boxId, player->prof(), player->sex(), player->level());
  if (!box || box->item.IsEmpty()) return std::nullopt;
  const List<int> ids = Utility::SplitToInts(box->item[0].id);
  const List<int> counts = Utility::SplitToInts(box->item[0].minNum);
  return BoxItem{ids.IsEmpty() ? 0 : ids.First(), counts.IsEmpty() ? 0 : counts.First()};
}

uint64_t Diamonds() {
  const auto player = GameData::playerProperty();
  // Zero also stands for a player who is not there yet.
  return player ? player->GetAttr(PlayerAttr::P_DIAMOND) : 0;
}

}  // namespace kelm::OperatePages
