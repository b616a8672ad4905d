// The buttons of the interaction menu; each value is also the key of its caption row.
#pragma once

namespace kelm {

enum class InteractType {
  Chat = 1,
  View,
  AddTeam,
  JoinTeam,
  Mail,
  AddFriend,
  DelFriend,
  AddBlacklist,
  DelBlacklist,
  AddUnion,
  Present,
  Count
};

}  // namespace kelm
