// The creatures of one announcement that are still to be created: players, monsters, NPCs, summons, objects and drops,
// each kind from its last entry to its first.
#pragma once

#include "protocol/World.h"

namespace kelm {

class CreatureBatch {
 public:
  explicit CreatureBatch(const CreaturesCreateData& creatures);

  bool IsComplete() const;
  // Uses up one entry, even if that cannot be created.
  void CreateNext();

 private:
  CreaturesCreateData m_left;
  bool m_hasObjects;
};

}  // namespace kelm
