// Which room it is: the room id within its instance, the instance, and the password digits.
#pragma once

#include <cstdint>

#include "base/List.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "protocol/Forward.h"

namespace kelm {

struct DuplicateDuplicateConfig;

class RoomSelfInfo : public Object {
 public:
  uint32_t roomid = 0;
  int32_t dupid = 0;
  // One decimal digit an entry, the first digit first; empty is no password.
  List<int32_t> pwd;

  bool hasPwd() const { return !pwd.IsEmpty(); }
  Row<DuplicateDuplicateConfig> config() const;

  void InitNetData(const RoomProto& data);
  void CopyFrom(const RoomSelfInfo& other);
};

}  // namespace kelm
