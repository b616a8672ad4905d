// The base of records that are known by an id.
#pragma once

#include "base/Object.h"

namespace kelm {

class DataItem : public Object {
 public:
  virtual void SetId(int id) { m_id = id; }
  virtual int GetId() const { return m_id; }
  virtual void Clear() {}
  virtual bool Update() { return true; }
  virtual void Reset() {}

  int m_id = 0;
};

}  // namespace kelm
