// The kinds of relation, list and notice that the social system speaks of. The values are those of the wire and of
// the stored settings.
#pragma once

namespace kelm {

// Which list a window shows. There is no 3.
enum class SocialType { Friend = 0, Temporary = 1, Enemy = 2, Count = 4, Blacklist = 5, Marry = 6 };

// The relation group of a request or a reply (`groupIndex`).
enum class SocialGroupType { Friend = 0, BlackList = 1, Enemy = 2 };

// Another player as the interaction menu sees them. The manager answers 0 to 2; the menu turns them into 3 to 5 for a
// player of another camp.
enum class SocialInteractType { Normal, Friend, BlackList, HostileBlackList, Hostile, HostileFriend };

// How a recent contact came about; 0 is none.
enum class SocialRecentType { None = 0, Chat = 1, Trade = 2, Team = 3, Sys = 4 };

// A friend's gift of physical power to the player.
enum class SocialRecieveType { CanNotRecieve = 0, CanRecieve = 1, AlreadRecieve = 2 };

// What kind of cell was selected (the first element of UI_SocialSelected_Event's argument).
enum class SocialSelectedType { FriendList = 0, ApplyList = 1 };

// The kind of a physical-power notice.
enum class PhysicalNotifyType { Present = 1, Recieve = 2 };

}  // namespace kelm
