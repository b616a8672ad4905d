/*
 * Reuses one string: SetLengthZero, then Start for right alignment, then the appends.
 */
#include "core/utility/StaticString.h"

#include <algorithm>

namespace kelm {

StaticString::StaticString(int capacity) : m_capacity(capacity) { m_text.reserve(capacity); }

int StaticString::GetLength(int number) { return static_cast<int>(std::to_string(number).size()); }

void StaticString::SetLengthZero() { m_text.clear(); }

void StaticString::Start(int length) {
  // With capacity 10, 3 characters present and a length of 2, this adds 5 spaces; it adds none if
  // the text would not fit.
  m_text.append(std::max(m_capacity - length - static_cast<int>(m_text.size()), 0), ' ');
}

void StaticString::Append(int number) { m_text += std::to_string(number); }

void StaticString::Append(std::string_view text) { m_text += text; }

}  // namespace kelm
