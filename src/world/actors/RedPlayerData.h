// The players whose names are red to the main player.
#pragma once

#include <cstdint>

#include "base/List.h"
#include "base/Object.h"
#include "protocol/Forward.h"

namespace kelm {

class RedPlayerData : public Object {
 public:
  void Update(const PvpRedPlayer& player);
  void Update(const RedPlayerInfo& player);
  void Clear();
  bool Find(uint64_t cid) const;
  const List<uint64_t>& GetRedPlayerList() const { return m_redPlayerList; }

 private:
  List<uint64_t> m_redPlayerList;
};

}  // namespace kelm
