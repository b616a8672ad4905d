// The base of every item: a stack in the bag, or one made only to be shown.
#pragma once

#include <cstdint>
#include <string>
#include "base/Object.h"

namespace kelm {

enum class ItemBindType { NoBind, Bind, All, OutBind };

class BagItem : public Object {
 public:
  virtual int id() const { return ID; }
  virtual void set_id(int id);
  virtual int level() const { return m_level; }
  virtual std::string icon() const = 0;
  virtual std::string desc() const = 0;
  virtual std::string name() const = 0;
  virtual int type() const = 0;
  virtual int Quality() const = 0;
  // The profession that it is for, or 0.
  int Vocation() const;
  // Takes the other's values.
  virtual void CopyFrom(const BagItem& other);

  int ID = 0;
  uint32_t gid = 0;
  int num = 0;
  bool bind = false;

 private:
  int m_level = 0;
};

}  // namespace kelm
