/*
 * Packs the rows of the design tables into one string of bytes and restores them from it. Writer
 * and reader are both column visitors, so the rows' own Visit fixes the order of the fields, and
 * the bytes carry no names or types. The layout mark guards this: if it differs, nothing after it
 * is read. The reader reports every problem by throwing, and ReadCombinedAsset turns that into a
 * log line, empty tables and false.
 */
#include "config/CombinedAsset.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "config/ColumnVisitor.h"
#include "config/ConfigTables.h"
#include "core/Log.h"

namespace kelm {
namespace {

// Numbers are copied as they lie in memory, which gives the low byte first only on such a machine.
static_assert(std::endian::native == std::endian::little);

constexpr std::string_view kSignature = "KTBL";
constexpr uint8_t kLongCount = 255;

class AssetWriter final : public ColumnVisitor {
 public:
  void Int(const char*, int& value) override { Write(value); }
  void Float(const char*, float& value) override { Write(value); }
  void Bool(const char*, bool& value) override { Write<uint8_t>(value); }

  // Also serves Text, which the base class forwards here.
  void Raw(const char*, std::string& value) override {
    WriteCount(value.size());
    bytes += value;
  }

  void Sparse(const char*, Elements& elements, int) override {
    WriteCount(elements.Count());
    for (int i = 0; i < elements.Count(); ++i) elements.Visit(i, *this);
  }

  template <class Number>
  void Write(Number value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }

  void WriteCount(size_t count) {
    // The value 255 is the marker of the long form, so a count of 255 needs that form itself: 254
    // takes one byte, 255 and 300 take five.
    Write(static_cast<uint8_t>(std::min<size_t>(count, kLongCount)));
    if (count >= kLongCount) Write(static_cast<uint32_t>(count));
  }

  std::string bytes{kSignature};
};

class AssetReader final : public ColumnVisitor {
 public:
  explicit AssetReader(std::string_view bytes) : m_rest(bytes) {}

  void Int(const char*, int& value) override { value = Read<int>(); }
  void Float(const char*, float& value) override { value = Read<float>(); }
  void Bool(const char*, bool& value) override { value = Read<uint8_t>() != 0; }
  void Text(const char* name, std::string& value) override { Raw(name, value); }

  void Raw(const char*, std::string& value) override {
    // An empty text leaves the value untouched, so the row being read has to start out blank.
    if (const size_t size = ReadCount(); size > 0) value = std::string(Take(size));
  }

  void Sparse(const char* name, Elements& elements, int repeats) override {
    const size_t count = ReadCount();
    // The writer never stores more records than the file has repeats if the row kept to them, so a
    // higher count means the bytes are out of step. The check also stops a huge count before Array
    // makes room for it.
    if (count > static_cast<size_t>(repeats)) throw std::runtime_error("is damaged");
    if (count > 0) Array(name, elements, static_cast<int>(count));
  }

  // Checked against what is left, because room is made for all the rows before the first is read.
  int ReadRowCount() {
    const size_t count = ReadCount();
    // Assumes that a row takes at least four bytes: with 40 bytes left, a count of 11 is refused.
    if (count > m_rest.size() / sizeof(int)) throw std::runtime_error("is truncated");
    return static_cast<int>(count);
  }

  std::string_view Take(size_t size) {
    // Every read passes through here, so this one check keeps all of them inside the bytes.
    if (size > m_rest.size()) throw std::runtime_error("is truncated");
    const std::string_view taken(m_rest.data(), size);
    m_rest.remove_prefix(size);
    return taken;
  }

  template <class Number>
  Number Read() {
    Number value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

  bool AtEnd() const { return m_rest.empty(); }

 private:
  size_t ReadCount() {
    const auto count = Read<uint8_t>();
    return count == kLongCount ? Read<uint32_t>() : count;
  }

  std::string_view m_rest;
};

void ReadTables(AssetReader reader, const TableSet& tables) {
  if (reader.Take(kSignature.size()) != kSignature) throw std::runtime_error("is not a table asset");
  if (reader.Read<uint64_t>() != ConfigTables::LayoutMark()) {
    throw std::runtime_error("was packed for other table layouts than this client's");
  }
  // The count is an argument and so is taken off the reader before ReadRows starts on the first
  // row. Tables are not named in the asset; their order must be the one used in writing.
  for (const auto& table : tables.DesignTables()) table->ReadRows(reader.ReadRowCount(), reader);
  // Bytes left over mean that rows and data did not match, even though no read ran short.
  if (!reader.AtEnd()) throw std::runtime_error("is damaged");
}

}  // namespace

std::string WriteCombinedAsset(const TableSet& tables) {
  AssetWriter writer;
  writer.Write(ConfigTables::LayoutMark());
  for (const auto& table : tables.DesignTables()) {
    writer.WriteCount(table->RowCount());
    table->VisitRows(writer);
  }
  return std::move(writer.bytes);
}

bool ReadCombinedAsset(std::string_view bytes, const TableSet& tables) {
  try {
    ReadTables(AssetReader(bytes), tables);
    return true;
  } catch (const std::runtime_error& error) {
    // The thrown texts are predicates such as "is truncated", which complete this sentence.
    Log::Error("The combined configuration asset {0} {1}", kCombinedAssetPath, error.what());
    // Tables ahead of the damage are already filled, so all are cleared rather than leaving a
    // partial set.
    for (const auto& table : tables.DesignTables()) table->Clear();
    return false;
  }
}

}  // namespace kelm
