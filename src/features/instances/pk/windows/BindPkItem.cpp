/*
 * Fills two kinds of list cell: one from a row of the wanted table, whose id picks both the name's
 * colour and the background sprite, and one from a plain string. Data of another type leaves the
 * labels and sprites as they were, but still goes on to BaseItem with its index.
 */
#include "features/instances/pk/windows/BindPkItem.h"

#include <array>

#include "base/Format.h"
#include "config/tables/Pkmode.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kFirstWantedId = 260200001;
constexpr std::array<const char*, 5> kColors{"e3d325", "e9b435", "e99635", "ec6636", "e41a1a"};

}  // namespace

COMPONENT(BindPkItem, BaseItem, FIELDS(icon, bg, killValue, wantedName));
COMPONENT(TextItem, BaseItem, FIELDS(label));

// Id 260200001 gives offset 0 and e3d325, 260200005 gives offset 4 and e41a1a. Offsets outside 0
// to 4 take the nearer end, so the array is not read out of bounds.
std::string BindPkItem::ColorOf(int wantedId) {
  const int offset = wantedId - kFirstWantedId;
  if (offset < 0) return kColors.front();
  return offset < static_cast<int>(kColors.size()) ? kColors[offset] : kColors.back();
}

void BindPkItem::BindData(const Any& data, int index) {
  if (const auto row = As<PkmodePkWantedConfig>(data)) {
    icon->SetSprite(row->iconId);
    bg->SetSprite(row->wantedId % 2 != 0 ? "common_paihang4" : "common_paihang5");
    wantedName->SetText(Utility::getContentFromString("[xxx]xxx[-]", ColorOf(row->wantedId), row->wantedName));
    killValue->SetText(ToText(row->strikeValue));
  }
  BaseItem::BindData(data, index);
}

void TextItem::BindData(const Any& data, int index) {
  if (const auto text = As<std::string>(data)) label->SetText(*text);
  BaseItem::BindData(data, index);
}

}  // namespace kelm
