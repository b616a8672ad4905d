/*
 * Draws what guild and player rows have in common. Fill sets every widget's visibility each time,
 * so a row that is bound again keeps no mark or medal from its earlier data.
 */
#include "features/guild/windows/cloud/CloudRankRow.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(CloudRankRow, BaseItem, FIELDS(IMGN0, IMGN1, LNO, LName, LLevel, LScore, IMGNO));

namespace {
constexpr int kFirstCamp = 1;
constexpr int kMedals = 3;
}  // namespace

void CloudRankRow::SetSelected() {}

void CloudRankRow::SetUnSelected() {}

void CloudRankRow::Fill(int camp, int rank, const std::string& name, int level, const std::string& score) {
  // Camp 1 shows the first mark; any other value, 0 included, shows the second.
  IMGN0->SetActive(camp == kFirstCamp);
  IMGN1->SetActive(camp != kFirstCamp);
  LNO->SetText(ToText(rank));
  LName->SetText(name);
  LLevel->SetText(ToText(level));
  LScore->SetText(score);
  // Ranks below 1 have no medal sprite: they show as numbers.
  const bool medal = rank >= 1 && rank <= kMedals;
  // Rank 3 gives common_paih3, while rank 4 leaves the sprite alone and hides it.
  if (medal) IMGNO->SetSprite(Format("common_paih{0}", rank));
  IMGNO->GetNode()->SetActive(medal);
  LNO->GetNode()->SetActive(!medal);
}

}  // namespace kelm
