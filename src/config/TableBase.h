// The rows of one table in file order, with their index by key, whatever their class. Game code uses Table<T>.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/List.h"
#include "base/Object.h"
#include "config/TableInfo.h"

namespace kelm {

class CVSReader;

class TableBase : public Object {
 public:
  explicit TableBase(const TableInfo& info);
  ~TableBase() override;

  const TableInfo& Info() const { return m_info; }

  // Requests the table's text file, which counts as one outstanding load of ConfigMgr until it is read.
  void Load();
  // Replaces the rows with those of a text that has no header line, such as a downloaded server list.
  void ChgTxtToSerial(std::string_view text);
  // Replaces the rows with those of a whole file, header included.
  void ReadFile(std::string_view text);

  // Replaces the rows with `count` new ones that `source` fills. Of rows with one key, the first stays.
  void ReadRows(int count, ColumnVisitor& source);
  void VisitRows(ColumnVisitor& visitor) const;
  void Clear();

  int RowCount() const { return static_cast<int>(m_entries.size()); }

 protected:
  // The row of that key; a blank one is appended if there is none.
  void* RowToWrite(int key);
  void PadArrays(void* row) const;

 private:
  template <class>
  friend class RowMap;

  struct Entry {
    std::shared_ptr<void> row;
    int key;
  };

  static constexpr int kNoEntry = -1;

  bool Contains(int key) const { return IndexOf(key) != kNoEntry; }
  const std::shared_ptr<void>& At(int index) const;
  List<int> Keys() const;

  int IndexOf(int key) const { return m_slots.empty() ? kNoEntry : m_slots[SlotOf(key)]; }
  size_t SlotOf(int key) const;
  void Reserve(size_t rows);
  bool Append(int key, std::shared_ptr<void> row);
  std::shared_ptr<void> NewRows(size_t count) const;
  void ReadCells(const CVSReader& reader);
  void ReportRepeatedKey(int key) const;

  const TableInfo& m_info;
  std::vector<Entry> m_entries;
  std::vector<int> m_slots;  // open addressing; each holds an index into m_entries
};

}  // namespace kelm
