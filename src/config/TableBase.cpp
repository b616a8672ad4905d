/*
 * Holds a table's rows in file order, with a hash index from key to position. Loading and direct
 * text both end in ReadRows, which clears the table, sizes the index, then lets a visitor fill
 * each row before its key is taken. Rows are held by shared pointers, so handles given out earlier
 * outlive a reload. Slots hold positions in the entries, so the two vectors must change together.
 */
#include "config/TableBase.h"

#include <bit>
#include <cstdint>

#include "base/Ref.h"
#include "config/CVSReader.h"
#include "config/ColumnVisitor.h"
#include "config/ConfigMgr.h"
#include "config/TextRowReader.h"
#include "core/Log.h"

namespace kelm {

TableBase::TableBase(const TableInfo& info) : m_info(info) {}

TableBase::~TableBase() = default;

void TableBase::Load() {
  // The file may arrive inside the request, so it is counted first.
  ConfigMgr::Inst().BeginLoad();
  CVSReader::LoadText(m_info, [table = Ref<TableBase>(this)](const CVSReader& reader) {
    // EndLoad runs whether or not the table is still there, so that the count raised by BeginLoad
    // comes down again.
    if (table) Guarded(table->Info().file, [&] { table->ReadCells(reader); });
    ConfigMgr::Inst().EndLoad();
  });
}

void TableBase::ChgTxtToSerial(std::string_view text) { ReadCells(CVSReader(text, m_info.Separator())); }

void TableBase::ReadFile(std::string_view text) {
  ReadCells(CVSReader(text, m_info.Separator(), m_info.HeaderLines(), m_info.file));
}

void TableBase::ReadCells(const CVSReader& reader) {
  TextRowReader source(reader, m_info.form);
  ReadRows(reader.GetRowCount(), source);
}

void TableBase::ReadRows(int count, ColumnVisitor& source) {
  Clear();
  if (count <= 0) return;
  Reserve(count);
  // One block holds them all, and every handle keeps the block alive.
  const std::shared_ptr<void> block = NewRows(count);
  // The key is known only after the visit has filled the row. A row with a repeated key has still
  // used its line; it stays in the block, but no entry points to it.
  for (int i = 0; i < count; ++i) {
    void* row = static_cast<std::byte*>(block.get()) + i * m_info.rowSize;
    source.BeginRow();
    m_info.visit(row, source);
    const int key = m_info.key(row);
    if (!Append(key, {block, row})) ReportRepeatedKey(key);
  }
}

void TableBase::VisitRows(ColumnVisitor& visitor) const {
  for (const Entry& entry : m_entries) {
    visitor.BeginRow();
    m_info.visit(entry.row.get(), visitor);
  }
}

void TableBase::Clear() {
  // Without slots, IndexOf answers kNoEntry before it reaches SlotOf, which needs at least two.
  m_entries = std::vector<Entry>();
  m_slots = std::vector<int>();
}

void* TableBase::RowToWrite(int key) {
  if (!Contains(key)) {
    // Growth comes before the append, to keep half of the slots free. The first row reserves 1 and
    // gets 2 slots; the second finds 2 >= 2, reserves 3 and gets 8.
    if (m_entries.size() * 2 >= m_slots.size()) Reserve(m_entries.size() * 2 + 1);
    Append(key, NewRows(1));
  }
  return m_entries[IndexOf(key)].row.get();
}

void TableBase::PadArrays(void* row) const {
  ColumnVisitor padding;
  m_info.visit(row, padding);
}

const std::shared_ptr<void>& TableBase::At(int index) const {
  if (index < 0 || index >= RowCount()) ThrowBadIndex(index, m_entries.size());
  return m_entries[index].row;
}

List<int> TableBase::Keys() const {
  List<int> keys;
  for (const Entry& entry : m_entries) keys.Add(entry.key);
  return keys;
}

// The slot that holds the key, or the free one where it belongs. At least half of the slots are always free.
size_t TableBase::SlotOf(int key) const {
  constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
  const size_t mask = m_slots.size() - 1;
  // The shift keeps as many top bits of the product as the mask has: with 8 slots the mask is 7,
  // the shift 61, and the result 0 to 7. The probe ends because a free slot exists.
  size_t slot = (static_cast<uint32_t>(key) * kGoldenRatio) >> std::countl_zero(uint64_t{mask});
  while (m_slots[slot] != kNoEntry && m_entries[m_slots[slot]].key != key) slot = (slot + 1) & mask;
  return slot;
}

void TableBase::Reserve(size_t rows) {
  m_entries.reserve(rows);
  m_slots.assign(std::bit_ceil(rows * 2), kNoEntry);
  // A key's slot depends on the number of slots, so the index is rebuilt from the entries.
  for (int i = 0; i < RowCount(); ++i) m_slots[SlotOf(m_entries[i].key)] = i;
}

bool TableBase::Append(int key, std::shared_ptr<void> row) {
  int& slot = m_slots[SlotOf(key)];
  if (slot != kNoEntry) return false;
  // Taken before the push, the count is the position that the new entry will get.
  slot = RowCount();
  m_entries.push_back({std::move(row), key});
  return true;
}

std::shared_ptr<void> TableBase::NewRows(size_t count) const { return {m_info.newRows(count), m_info.deleteRows}; }

void TableBase::ReportRepeatedKey(int key) const {
  if (m_info.form == TableForm::Terse) {
    Log::Error("Contain id = {0}", key);
  } else {
    Log::Error("look here {0} Contain same key id = {1}", m_info.name, key);
  }
}

}  // namespace kelm
