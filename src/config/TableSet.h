// Owns the design tables in one fixed order. The generated ConfigTables adds a field and a lookup for each.
#pragma once

#include <memory>
#include <vector>

#include "config/Table.h"

namespace kelm {

class TableSet {
 public:
  const std::vector<std::unique_ptr<TableBase>>& DesignTables() const { return m_tables; }

 protected:
  template <class T>
  T& Hold() {
    return static_cast<T&>(*m_tables.emplace_back(static_cast<TableBase*>(new T)));
  }

  template <class T>
  static Row<T> Lookup(const Table<T>& table, int key) {
    return table.GetData(key);
  }

 private:
  std::vector<std::unique_ptr<TableBase>> m_tables;
};

}  // namespace kelm
