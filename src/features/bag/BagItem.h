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
  // May go to the auction house.
  virtual bool isMarket() const { return false; }
  // May be sold to the shop.
  virtual bool isCanSell() const { return false; }

  int ID = 0;
  uint32_t gid = 0;
  int num = 0;
  bool bind = false;
  bool isRecycle = false;  // Sold, and waiting to be bought back.

 private:
  int m_level = 0;
};

}  // namespace kelm
