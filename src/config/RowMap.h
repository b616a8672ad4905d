// A view of the rows of a table, by key and in file order. A walk survives a change of the table made from inside it.
#pragma once

#include <iterator>

#include "base/List.h"
#include "config/Row.h"
#include "config/TableBase.h"

namespace kelm {

template <class T>
class RowMap {
 public:
  class Iterator {
   public:
    explicit Iterator(const TableBase& table) : m_table(&table) {}
    Row<T> operator*() const { return RowMap(*m_table).At(m_index); }
    void operator++() { ++m_index; }
    bool operator==(std::default_sentinel_t) const { return m_index >= m_table->RowCount(); }

   private:
    const TableBase* m_table;
    int m_index = 0;
  };

  explicit RowMap(const TableBase& table) : m_table(table) {}

  int Count() const { return m_table.RowCount(); }
  bool Contains(int key) const { return m_table.Contains(key); }
  // For a missing key, a handle that tests false and throws when used.
  Row<T> operator[](int key) const {
    const int index = m_table.IndexOf(key);
    return index == TableBase::kNoEntry ? Row<T>::Missing(m_table.Info().name, key) : At(index);
  }
  // By position in the file; throws when out of range.
  Row<T> At(int index) const { return Ptr<T>(std::static_pointer_cast<T>(m_table.At(index))); }

  // The first row in file order that passes, or none. The test takes a `const T&`.
  template <class Test>
  Row<T> FirstWhere(Test passes) const {
    for (int i = 0; i < Count(); ++i) {
      if (passes(*static_cast<const T*>(m_table.m_entries[i].row.get()))) return At(i);
    }
    return {};
  }

  List<int> Keys() const { return m_table.Keys(); }

  List<Row<T>> Values() const {
    List<Row<T>> rows;
    for (const Row<T>& row : *this) rows.Add(row);
    return rows;
  }

  Iterator begin() const { return Iterator(m_table); }
  std::default_sentinel_t end() const { return {}; }

 private:
  const TableBase& m_table;
};

}  // namespace kelm
