/*
 * Lists a table's cells by running its own visit function over one scratch row with a visitor that
 * notes names and kinds and reads no file. The listing thus follows the same column order as the
 * code that fills rows.
 */
#include "config/TableLayout.h"

#include <memory>

#include "base/Format.h"
#include "config/ColumnVisitor.h"

namespace kelm {
namespace {

class CellLister final : public ColumnVisitor {
 public:
  void Int(const char* name, int&) override { Add(name, CellKind::Int); }
  void Float(const char* name, float&) override { Add(name, CellKind::Float); }
  void Bool(const char* name, bool&) override { Add(name, CellKind::Bool); }
  void Text(const char* name, std::string&) override { Add(name, CellKind::Text); }
  void Raw(const char* name, std::string&) override { Add(name, CellKind::Raw); }

  void Array(const char* name, Elements& elements, int count) override {
    // One element is enough, since it is visited again for each index and only the name changes.
    elements.Resize(1);
    for (int i = 0; i < count; ++i) {
      m_element = Format("{0}[{1}]", name, i);
      elements.Visit(0, *this);
    }
    m_element.clear();
  }

  void Sparse(const char* name, Elements& elements, int repeats) override { Array(name, elements, repeats); }

  std::vector<CellInfo> cells;

 private:
  void Add(const std::string& name, CellKind kind) {
    // An element that is a plain value has an empty name and gives "source[0]"; a member gives
    // "attribute[2].type".
    const bool member = !m_element.empty() && !name.empty();
    cells.push_back({m_element + (member ? "." : "") + name, kind});
  }

  std::string m_element;
};

}  // namespace

std::vector<CellInfo> TableLayout(const TableInfo& table) {
  const std::unique_ptr<void, void (*)(void*)> row(table.newRows(1), table.deleteRows);
  CellLister lister;
  table.visit(row.get(), lister);
  return std::move(lister.cells);
}

}  // namespace kelm
