/*
 * Fills a list cell from one bag item: the item goes to the icon cell, and its level, looked up in
 * the emblem table, is set before its name in a label coloured by quality.
 */
#include "features/emblems/windows/EmblemNameShowItem.h"

#include "config/tables/Emblem.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"

namespace kelm {

COMPONENT(EmblemNameShowItem, BaseItem, FIELDS(baseItem, name));

namespace {

constexpr int kTextLevel = 8;

}  // namespace

void EmblemNameShowItem::BindData(const Any& data) {
  const Ptr<BagItem> item = Cast<BagItem>(data);
  baseItem->BindData(Any(item));
  const auto row = ConfigMgr::GetEmblemEmblemCfg(item->id());
  const auto text = ConfigMgr::GetUiEmblemUICfg(kTextLevel);
  // A missing text row gives an empty template and a missing emblem row gives level 0, so the
  // label is set either way.
  const std::string level =
      Utility::getContentFromString(text ? text->notesContent : std::string(), row ? row->level : 0);
  name->SetText(UIUtility::HandlerQuilityTxt(item->Quality(), level + item->name()));
  BaseItem::BindData(data);
}

}  // namespace kelm
