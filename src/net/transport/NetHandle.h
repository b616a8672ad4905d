// Serves the sockets of one phase when the poller gets to them.
#pragma once

#include "base/Object.h"

namespace kelm {

struct EventData;

class NetHandle : public Object {
 public:
  virtual void Readable(EventData& data) = 0;
  virtual void Writeable(EventData& data) = 0;
  virtual void Error(EventData& data) = 0;
};

}  // namespace kelm
