// A record that is bound to the table row which describes its creature.
#pragma once

#include "world/actors/Property.h"

namespace kelm {

template <class T>
class ActorProperty : public Property {
 public:
  const Row<T>& config() const { return m_config; }
  void set_config(const Row<T>& row) {
    m_config = row;
    OnSetConfig(row);
  }

 protected:
  // 0 without a row.
  int Column(int T::* column) const { return m_config ? (*m_config).*column : 0; }

  // Without a row, the record loses its looks and its identity.
  virtual bool OnSetConfig(const Row<T>& row) {
    if (row) return true;
    ClearCharFacadeProto();
    name.clear();
    titleName.clear();
    id = 0;
    configId = 0;
    return false;
  }

 private:
  Row<T> m_config;
};

}  // namespace kelm
