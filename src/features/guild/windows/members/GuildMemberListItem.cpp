/*
 * Turns one member's record into the texts and icon of a row, and swaps two background nodes for
 * the highlight. Binding reads the post's name and the leave time through the guild data, so the
 * row holds no rules of its own. A click highlights the row and reports its index and data through
 * the container, which leads to the member panel's handler.
 */
#include "features/guild/windows/members/GuildMemberListItem.h"

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "config/tables/Guild.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/GuildData.h"
#include "protocol/Guild.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GuildMemberListItem, BaseItem,
          FIELDS(IMGProf, LName, LLevel, LPower, LContribution, LTotalContribution, LUsableContribution, LPost,
                 LLeaveTime, IMGN, IMGHL));

namespace {
constexpr int kMsgOnline = 100387;
// A logout time of exactly 1 is a marker for a member who is online, not a moment in time; the
// member panel's sorting relies on the same value.
constexpr uint64_t kOnline = 1;
}  // namespace

void GuildMemberListItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto member = Data<ProtoBuf::UnionMemInfoProto>();
  UIUtility::SetCommonIcon(IMGProf, UIUtility::GetIconByRoleVocation(member->prof()));
  LName->SetText(member->name());
  LLevel->SetText(ToText(member->level()));
  LPower->SetText(ToText(member->fight()));
  LContribution->SetText(ToText(member->week_contri()));
  LTotalContribution->SetText(ToText(member->history_contri()));
  LUsableContribution->SetText(ToText(member->use_contri()));
  const auto post = GuildData::Inst().GetPostConfig(member->duty());
  // A duty without a configured post leaves the label empty rather than keeping the text of an
  // earlier binding.
  LPost->SetText(post ? post->positionName : std::string());
  LLeaveTime->SetText(member->logout_time() == kOnline ? Utility::getMsgContentFromId(kMsgOnline)
                                                       : GuildData::Inst().GetLeaveTime(member->logout_time()));
}

void GuildMemberListItem::SetSelected() {
  IMGN->SetActive(false);
  IMGHL->SetActive(true);
}

void GuildMemberListItem::SetUnSelected() {
  IMGN->SetActive(true);
  IMGHL->SetActive(false);
}

void GuildMemberListItem::ClickSelItem() {
  SetSelected();
  if (const Ref<ItemContainer> container = m_Container) container->m_selIndexRes(m_Index, Any(m_Data));
}

}  // namespace kelm
