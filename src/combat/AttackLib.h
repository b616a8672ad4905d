// The actors that have lately hit the main player.
#pragma once

#include <cstdint>

#include "base/List.h"
#include "base/Math.h"
#include "base/Ref.h"

namespace kelm {

class Actor;

class AttackLib : public Object {
 public:
  void Add(uint64_t id);
  void Add(const List<Ref<Actor>>& actors);
  void Remove(uint64_t id);
  void Clear();
  bool IsContain(uint64_t id) const;
  // The nearest; the oldest if none is in the scene; 0 if the list is empty.
  uint64_t GetNestActorID(Vec3 point) const;

 private:
  List<uint64_t> list;  // Oldest first.
};

}  // namespace kelm
