// What a table lookup gives: a Ptr to the row, to be tested or left to throw. When the row is missing, the error names
// the table and the key. Rows are shared, so a change made through one handle is seen through all of them.
#pragma once

#include "base/Ptr.h"

namespace kelm {

[[noreturn]] void ThrowMissingRow(const char* table, int key);

template <class T>
class Row : public Ptr<T> {
 public:
  Row() = default;
  Row(std::nullptr_t) {}
  Row(Ptr<T> row) : Ptr<T>(std::move(row)) {}

  static Row Missing(const char* table, int key) {
    Row row;
    row.m_table = table;
    row.m_key = key;
    return row;
  }

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (m_table) ThrowMissingRow(m_table, m_key);
    return Ptr<T>::operator*();
  }

 private:
  const char* m_table = nullptr;
  int m_key = 0;
};

}  // namespace kelm
