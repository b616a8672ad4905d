/*
 * Turns the cells of a text table into row fields. BeginRow must come before a row's columns, as
 * it moves the cursor to the next line; each column then takes the next cell.
 */
#include "config/TextRowReader.h"

#include "config/CVSReader.h"
#include "core/utility/Texts.h"

namespace kelm {

void TextRowReader::BeginRow() { m_cells = RowHelper(m_reader.GetRow(m_nextRow++)); }

void TextRowReader::Int(const char* /*name*/, int& value) {
  value = m_form == TableForm::Quest ? m_cells.ReadInt() : Utility::ToInt(m_cells.Read());
  m_sawValue |= value != 0;
}

void TextRowReader::Float(const char* /*name*/, float& value) {
  value = Utility::ToFloat(m_cells.Read());
  m_sawValue |= value != 0;
}

void TextRowReader::Bool(const char* /*name*/, bool& value) {
  value = m_cells.ReadBool();
  m_sawValue |= value;
}

void TextRowReader::Text(const char* /*name*/, std::string& value) {
  value = Utility::changeEnterStringEx(m_cells.Read());
  m_sawValue |= !value.empty();
}

void TextRowReader::Raw(const char* /*name*/, std::string& value) {
  value = m_cells.Read();
  m_sawValue |= !value.empty();
}

// A blank repeat leaves no gap: the next one is read over it.
void TextRowReader::Sparse(const char* /*name*/, Elements& elements, int repeats) {
  // With three repeats and the second blank, the third is read into element 1 and two are kept.
  // Blank means that each cell gave zero, false or empty text.
  int kept = 0;
  for (int i = 0; i < repeats; ++i) {
    elements.Resize(kept + 1);
    m_sawValue = false;
    elements.Visit(kept, *this);
    if (m_sawValue) ++kept;
  }
  elements.Resize(kept);
}

}  // namespace kelm
