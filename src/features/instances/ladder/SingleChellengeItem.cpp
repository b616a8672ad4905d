/*
 * Draws one stage row of the ladder window and the plain sprite cell. BindData compares the
 * stage's position in the sorted ladder with the player's progress to choose its lock, pass mark
 * and grey picture, while the selection overrides only switch the highlight.
 */
#include "features/instances/ladder/SingleChellengeItem.h"

#include "config/tables/Duplicate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/instances/ladder/SingleChallengeMgr.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(SingleChellengeItem, BaseItem, FIELDS(sicon, stitle, slock, spass, sselect));
COMPONENT(SpriteItem, BaseItem, FIELDS(spt));

void SingleChellengeItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto stage = As<DuplicateDuplicateConfig>(data);
  if (!stage) return;
  SingleChallengeMgr& ladder = SingleChallengeMgr::Inst();
  stitle->SetText(stage->duplicateName);
  const int next = ladder.SingleLayer();
  const int position = ladder.TotalStages().FindIndex(
      [&](const kelm::Row<DuplicateDuplicateConfig>& row) { return row->duplicateID == stage->duplicateID; });
  // With next at 3, positions 0 to 2 are passed, 3 shows neither mark and 4 onward are locked.
  const bool locked = next < position;
  slock->SetActive(locked);
  spass->SetActive(position < next);
  // A stage of no picture shows none, rather than asking for the folder.
  sicon->GetNode()->SetActive(!stage->smallPic.empty());
  if (stage->smallPic.empty()) return;
  sicon->set_iconPath(kPictures + stage->smallPic);
  // Set on both outcomes, since an item bound to another stage would keep the earlier grey.
  sicon->set_IsGray(locked);
  sicon->ShowData();
}

void SingleChellengeItem::SetSelected() {
  BaseItem::SetSelected();
  sselect->SetActive(true);
}

void SingleChellengeItem::SetUnSelected() {
  BaseItem::SetUnSelected();
  sselect->SetActive(false);
}

void SpriteItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto name = As<std::string>(data);
  // Without a name the sprite keeps what it showed before.
  if (name && !name->empty()) spt->SetSprite(*name);
}

}  // namespace kelm
