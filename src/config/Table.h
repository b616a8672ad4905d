// One table of rows of class T, such as ItemItemConfigTable.
#pragma once

#include "config/RowMap.h"
#include "config/TableBase.h"

namespace kelm {

template <class T>
class Table : public TableBase {
 public:
  Table() : TableBase(T::kInfo) {}

  RowMap<T> configs() const { return RowMap<T>(*this); }
  Row<T> GetData(int key) const { return configs()[key]; }

  // Appends the row, or overwrites the one of its key in place: `ItemItem.Put({.id = 7, .name = "Potion"})`.
  Row<T> Put(T row) {
    const int key = Info().key(&row);
    PadArrays(&row);
    *static_cast<T*>(RowToWrite(key)) = std::move(row);
    return GetData(key);
  }
};

}  // namespace kelm
