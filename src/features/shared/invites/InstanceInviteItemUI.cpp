/*
 * Shows one place of the team in the answers panel. A null entry, which InstanceInviteUI adds as
 * padding, turns on the free-slot node; an answer shows the member's name, head picture and state.
 */
#include "features/shared/invites/InstanceInviteItemUI.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/instances/InstanceInviteLibrary.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Lookups.h"

namespace kelm {
namespace {

constexpr int kAccepted = 1;
constexpr int kRefused = 2;
constexpr int kNoAnswer = 0;

}  // namespace

COMPONENT(InstanceInviteItemUI, BaseItem,
          FIELDS(acceptObj, delObj, noReplyObj, leaderObj, nameObj, iconObj, normalObj, noOpenObj));

void InstanceInviteItemUI::BindData(const Any& data, int index) {
  const auto answer = As<InstanceInviteItem>(data);
  noOpenObj->SetActive(!answer);
  normalObj->SetActive(bool(answer));
  if (answer) {
    nameObj->SetText(answer->name());
    const bool leader = answer->isLeader();
    acceptObj->SetActive(answer->state == kAccepted);
    delObj->SetActive(answer->state == kRefused);
    // A leader whose state is 0 gets only the leader's mark, while a member with state 0 gets the
    // no-answer mark.
    noReplyObj->SetActive(answer->state == kNoAnswer && !leader);
    leaderObj->SetActive(leader);
    UIUtility::SetCommonIcon(iconObj, UIUtility::GetHeadStringByVocation(static_cast<RoleVocation>(answer->vocation()),
                                                                         answer->gender(), true));
  }
  // The base binding runs for a free slot too.
  BaseItem::BindData(data, index);
}

}  // namespace kelm
