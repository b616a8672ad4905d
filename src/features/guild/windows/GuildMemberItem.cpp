/*
 * Fills a row with one member's name, level, power and post, and swaps two background nodes as the
 * row is chosen or left. The record carries only a duty number, so the post's name comes from the
 * guild configuration.
 */
#include "features/guild/windows/GuildMemberItem.h"

#include "base/Format.h"
#include "config/tables/Guild.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/guild/GuildData.h"
#include "protocol/Guild.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GuildMemberItem, BaseItem, FIELDS(LName, LLevel, LPower, LPost, IMGN, IMGHL));

void GuildMemberItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto member = Data<ProtoBuf::UnionOnlineInfoProto>();
  LName->SetText(member->name());
  LLevel->SetText(ToText(member->level()));
  LPower->SetText(ToText(member->fight()));
  const auto post = GuildData::Inst().GetPostConfig(member->duty());
  // A duty without a configuration row clears the label, so a reused row can't keep the previous
  // member's post.
  LPost->SetText(post ? post->positionName : std::string());
}

void GuildMemberItem::SetSelected() {
  IMGN->SetActive(false);
  IMGHL->SetActive(true);
  BaseItem::SetSelected();
}

void GuildMemberItem::SetUnSelected() {
  BaseItem::SetUnSelected();
  IMGN->SetActive(true);
  IMGHL->SetActive(false);
}

}  // namespace kelm
