// Is shown the columns of a row in file order. Each row class has one generated `Visit`, and reading text, reading
// and writing the combined asset, and listing a layout are all visitors, so they cannot disagree about a table.
#pragma once

#include <string>

#include "base/List.h"

namespace kelm {

class ColumnVisitor {
 public:
  // The elements of a column that spans several cells, whatever their type.
  class Elements {
   public:
    virtual int Count() const = 0;
    virtual void Resize(int count) = 0;
    virtual void Visit(int index, ColumnVisitor& visitor) = 0;

   protected:
    ~Elements() = default;
  };

  virtual ~ColumnVisitor() = default;

  virtual void BeginRow() {}

  // The element of an array of values has the empty name.
  virtual void Int(const char* /*name*/, int& /*value*/) {}
  virtual void Float(const char* /*name*/, float& /*value*/) {}
  virtual void Bool(const char* /*name*/, bool& /*value*/) {}
  virtual void Text(const char* name, std::string& value) { Raw(name, value); }
  // A text whose escapes are left as they stand in the file.
  virtual void Raw(const char* /*name*/, std::string& /*value*/) {}
  // Always `count` elements. Unless overridden, makes it so and visits each.
  virtual void Array(const char* name, Elements& elements, int count);
  // The file has `repeats` records, of which the row keeps those that are not blank.
  virtual void Sparse(const char* /*name*/, Elements& /*elements*/, int /*repeats*/) {}

  void Ints(const char* name, List<int>& values, int count);
  void Floats(const char* name, List<float>& values, int count);
  void Texts(const char* name, List<std::string>& values, int count);
  void Raws(const char* name, List<std::string>& values, int count);

  template <class Record>
  void Records(const char* name, List<Record>& records, int count) {
    ElementsOf<Record> elements(records, &VisitRecord<Record>);
    Array(name, elements, count);
  }

  template <class Record>
  void Group(const char* name, List<Record>& records, int repeats) {
    ElementsOf<Record> elements(records, &VisitRecord<Record>);
    Sparse(name, elements, repeats);
  }

 private:
  template <class T>
  class ElementsOf final : public Elements {
   public:
    using VisitElement = void (*)(T&, ColumnVisitor&);

    ElementsOf(List<T>& list, VisitElement visit) : m_list(list), m_visit(visit) {}
    int Count() const override { return m_list.Count(); }
    void Resize(int count) override { m_list.Resize(count); }
    void Visit(int index, ColumnVisitor& visitor) override { m_visit(m_list[index], visitor); }

   private:
    List<T>& m_list;
    VisitElement m_visit;
  };

  template <class Record>
  static void VisitRecord(Record& record, ColumnVisitor& visitor) {
    record.Visit(visitor);
  }
};

}  // namespace kelm
