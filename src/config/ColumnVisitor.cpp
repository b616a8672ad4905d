/*
 * Reduces lists of plain values to the general Array, so that a visitor overriding Array handles
 * them all in one place. Each wrapper pairs the list with a function that shows one element to the
 * visitor.
 */
#include "config/ColumnVisitor.h"

namespace kelm {

void ColumnVisitor::Array(const char* /*name*/, Elements& elements, int count) {
  // Resizing comes first because Visit indexes the list. Elements beyond `count` are dropped.
  elements.Resize(count);
  for (int i = 0; i < count; ++i) elements.Visit(i, *this);
}

void ColumnVisitor::Ints(const char* name, List<int>& values, int count) {
  // The adapter only refers to `values` and lives for this call, so an override of Array must not
  // keep it.
  ElementsOf<int> elements(values, [](int& value, ColumnVisitor& visitor) { visitor.Int("", value); });
  Array(name, elements, count);
}

void ColumnVisitor::Floats(const char* name, List<float>& values, int count) {
  ElementsOf<float> elements(values, [](float& value, ColumnVisitor& visitor) { visitor.Float("", value); });
  Array(name, elements, count);
}

void ColumnVisitor::Texts(const char* name, List<std::string>& values, int count) {
  ElementsOf<std::string> elements(values, [](std::string& value, ColumnVisitor& visitor) { visitor.Text("", value); });
  Array(name, elements, count);
}

void ColumnVisitor::Raws(const char* name, List<std::string>& values, int count) {
  ElementsOf<std::string> elements(values, [](std::string& value, ColumnVisitor& visitor) { visitor.Raw("", value); });
  Array(name, elements, count);
}

}  // namespace kelm
