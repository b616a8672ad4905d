// What an actor looks like.
#pragma once

#include <cstdint>
#include "base/Object.h"
namespace ProtoBuf {
class CharFacadeProto;
}

namespace kelm {

class FacadeProp : public Object {
 public:
  void SetCharFacadeProto(const ProtoBuf::CharFacadeProto& facade, uint32_t prof, uint32_t sex, bool check);
  void ClearCharFacadeProto();
  virtual void ExecFacadeUpdate();
};

}  // namespace kelm
