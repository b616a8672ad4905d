// The lower-case names of an enumeration's constants by value: how states are named in animation data.
#pragma once

#include <string>
#include <string_view>

#include "base/EnumNames.h"
#include "base/List.h"

namespace kelm {

class EnumUtils {
 public:
  // Both fill the table for the values below `count`, and do nothing once it is filled.
  template <class Enum>
  void init(int count, const List<Enum>& leftOut = {}) {
    Fill(count, EnumConstants<Enum>(), [&](int value) { return !leftOut.Contains(static_cast<Enum>(value)); });
  }
  template <class Enum>
  void init2(int count, const List<Enum>& only) {
    Fill(count, EnumConstants<Enum>(), [&](int value) { return only.Contains(static_cast<Enum>(value)); });
  }

  // The value of that name, else that of `fallback`, else -1.
  int getEnum(std::string_view name, std::string_view fallback = {}) const;
  // Empty for a value without a name.
  std::string getStr(int value) const;

 private:
  void Fill(int count, std::span<const EnumConstant> constants, const std::function<bool(int)>& wanted);

  List<std::string> m_names;
};

}  // namespace kelm
