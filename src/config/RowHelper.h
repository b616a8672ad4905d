// A cursor over the cells of one row. Past the last cell it reads empty ones, so a narrow file is legal.
#pragma once

#include <span>
#include <string_view>

namespace kelm {

class RowHelper {
 public:
  explicit RowHelper(std::span<const std::string_view> cells = {}) : m_rest(cells) {}

  std::string_view Read();
  // A malformed cell gives 0 and a warning.
  int ReadInt();
  bool ReadBool();

 private:
  std::span<const std::string_view> m_rest;
};

}  // namespace kelm
