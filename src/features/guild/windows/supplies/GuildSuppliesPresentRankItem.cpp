/*
 * Fills one row of the rich rank and switches its background. Exactly one of three backgrounds is
 * on at a time: the highlight for a selected row, or one of two plain ones picked by whether the
 * row's index is even or odd.
 */
#include "features/guild/windows/supplies/GuildSuppliesPresentRankItem.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "protocol/Guild.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GuildSuppliesPresentRankItem, BaseItem,
          FIELDS(LNO, LName, LPresentNum, LPresentValue, IMGProf, IMGN0, IMGN1, IMGHL));

void GuildSuppliesPresentRankItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto entry = Data<ProtoBuf::UnionRedRichProto>();
  LNO->SetText(ToText(entry->rank()));
  LName->SetText(entry->name());
  LPresentNum->SetText(ToText(entry->snd_num()));
  LPresentValue->SetText(ToText(entry->value()));
  UIUtility::SetCommonIcon(IMGProf, UIUtility::GetIconByRoleVocation(entry->prof()));
  // Run on every bind, so that a row used again drops an old highlight and takes the background of
  // its new index.
  SetUnSelected();
}

void GuildSuppliesPresentRankItem::SetSelected() {
  IMGHL->SetActive(true);
  IMGN0->SetActive(false);
  IMGN1->SetActive(false);
}

void GuildSuppliesPresentRankItem::SetUnSelected() {
  IMGHL->SetActive(false);
  // Index 0 turns on IMGN0, index 1 turns on IMGN1, index 2 IMGN0 again.
  IMGN0->SetActive(m_Index % 2 == 0);
  IMGN1->SetActive(m_Index % 2 != 0);
}

}  // namespace kelm
