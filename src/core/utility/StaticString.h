// Builds a short text over and over in one buffer, for labels that change every frame.
#pragma once

#include <string>
#include <string_view>

namespace kelm {

class StaticString {
 public:
  explicit StaticString(int capacity);

  // The length of a number's decimal text.
  static int GetLength(int number);

  void SetLengthZero();
  // Pads with spaces so that `length` more characters end at the capacity.
  void Start(int length);
  void Append(int number);
  void Append(std::string_view text);

  const std::string& Value() const { return m_text; }

 private:
  int m_capacity;
  std::string m_text;
};

}  // namespace kelm
