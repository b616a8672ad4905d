/*
 * Gives the container the id of each friendship row rather than the row itself, so a cell has to
 * look its row up by that id.
 */
#include "features/social/windows/IntimacyInfoUI.h"

#include "config/ConfigMgr.h"
#include "config/tables/Friendship.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

COMPONENT(IntimacyInfoUI, Component, FIELDS(container));

void IntimacyInfoUI::BindData() {
  List<Any> keys;
  for (const auto& band : ConfigMgr::Inst().FriendshipFriendship.configs()) keys.Add(band->id);
  container->BindData(keys);
  container->Show();
}

}  // namespace kelm
