/*
 * Keeps the ids of red players from two kinds of server message.
 */
#include "world/actors/RedPlayerData.h"

#include "protocol/Combat.h"
#include "protocol/World.h"

namespace kelm {

void RedPlayerData::Update(const PvpRedPlayer& player) {
  if (!player.is_add()) {
    // Both overloads look before they add, so an id is listed once and one removal is enough.
    m_redPlayerList.Remove(player.player_cid());
  } else if (!Find(player.player_cid())) {
    m_redPlayerList.Add(player.player_cid());
  }
}

void RedPlayerData::Update(const RedPlayerInfo& player) {
  if (!Find(player.cid())) m_redPlayerList.Add(player.cid());
}

void RedPlayerData::Clear() { m_redPlayerList.Clear(); }

bool RedPlayerData::Find(uint64_t cid) const { return m_redPlayerList.Contains(cid); }

}  // namespace kelm
