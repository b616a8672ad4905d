// What the role holds of its mounts, and the unlock that a mount's card gives, whether the card is used from the bag or
// bought in the mall, where a mount's card is used at once.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "base/List.h"
#include "protocol/Character.h"
#include "protocol/Records.h"

namespace kelm {

class SandboxPeer;
class SandboxServer;

struct SandboxMounts {
  std::map<uint32_t, HorseItemInfo> horses;  // every mount ever unlocked, by id
  uint32_t lastHorse = 0;
  uint32_t cardJustUsed = 0;  // the card whose use unlocked a mount, until the unlock request that follows it

  static SandboxMounts& Of(SandboxServer& server);
  // Whether a mount is unlocked now: for good, or within its time.
  static bool Unlocked(const HorseItemInfo& horse);
  // What the mounts give their rider, as the server numbers attributes: each unlocked mount what its level names, and
  // the collection the bonus of every step that the number of unlocked mounts on show has reached.
  List<Attr> Gives() const;
  // What a mount's card unlocks, and for how many seconds (-1 for good); nothing for an item that is no card.
  struct Card {
    uint32_t mount = 0;
    int seconds = 0;
  };
  static std::optional<Card> CardOf(uint32_t itemId);
  // Unlocks the mount of a card for the card's time, and tells the client; false for an item that is no mount's card.
  static bool UnlockByCard(SandboxServer& server, SandboxPeer& client, uint32_t cardId);
};

}  // namespace kelm
