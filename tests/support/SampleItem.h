// An item of no table, for tests of whatever shows items.
#pragma once

#include "features/bag/BagItem.h"

namespace kelm {

class SampleItem : public BagItem {
 public:
  SampleItem(std::string name, int count, int quality = 1) : m_name(std::move(name)), m_quality(quality) {
    num = count;
  }

  std::string icon() const override { return "icon_que"; }
  std::string desc() const override { return "A sample."; }
  std::string name() const override { return m_name; }
  int type() const override { return 1; }
  int Quality() const override { return m_quality; }

 private:
  std::string m_name;
  int m_quality;
};

}  // namespace kelm
