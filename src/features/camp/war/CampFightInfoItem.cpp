/*
 * Writes one war member's figures into a ranking line and picks the icon and background by camp.
 */
#include "features/camp/war/CampFightInfoItem.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "protocol/Camp.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(CampFightInfoItem, BaseItem, FIELDS(campIcon, playerName, score, killNum, combo, deadNum, brightBg, darkBg));

void CampFightInfoItem::BindData(const Any& data) {
  const Ptr<ProtoBuf::CampWarMember> member = As<ProtoBuf::CampWarMember>(data);
  if (!member) return;
  // With a camp id other than 1 or 2 the icon stays as it was, while both backgrounds are switched
  // off below.
  if (member->campId() == 1) {
    UIUtility::SetCommonIcon(campIcon, brightIconName);
  } else if (member->campId() == 2) {
    UIUtility::SetCommonIcon(campIcon, darkIconName);
  }
  playerName->SetText(member->charName());
  score->SetText(ToText(member->score()));
  killNum->SetText(ToText(member->killNum()));
  deadNum->SetText(ToText(member->deathNum()));
  combo->SetText(ToText(member->maxContinuousKill()));
  brightBg->GetNode()->SetActive(member->campId() == 1);
  darkBg->GetNode()->SetActive(member->campId() == 2);
  // Reached only by a real member, so the base class does not take over data that the labels do
  // not show.
  BaseItem::BindData(data);
}

// Writes no label itself; it only keeps data of another type from the base class's indexed
// binding.
void CampFightInfoItem::BindData(const Any& data, int index) {
  if (!As<ProtoBuf::CampWarMember>(data)) return;
  BaseItem::BindData(data, index);
}

}  // namespace kelm
