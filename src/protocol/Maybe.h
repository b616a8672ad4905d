// A field that may be unset: an embedded message, or a text for which unset and empty differ.
#pragma once

#include <new>

namespace ProtoBuf {

[[noreturn]] void ThrowAbsentField(const char* field);

// Not std::optional: the schema instantiates this some hundreds of times, and that would show in compile times.
template <class T>
class Maybe {
 public:
  Maybe() {}
  Maybe(const Maybe& other) {
    if (other.m_isSet) OrCreate() = other.m_value;
  }
  Maybe(Maybe&& other) noexcept {
    if (other.m_isSet) OrCreate() = static_cast<T&&>(other.m_value);
  }
  ~Maybe() { Clear(); }

  Maybe& operator=(Maybe other) noexcept {
    Clear();
    if (other.m_isSet) OrCreate() = static_cast<T&&>(other.m_value);
    return *this;
  }

  bool IsSet() const { return m_isSet; }
  // Only if it is set.
  const T& Value() const { return m_value; }

  const T& OrThrow(const char* field) const {
    if (!m_isSet) ThrowAbsentField(field);
    return m_value;
  }

  T& OrCreate() {
    if (!m_isSet) new (&m_value) T();
    m_isSet = true;
    return m_value;
  }

  void Clear() {
    if (m_isSet) m_value.~T();
    m_isSet = false;
  }

 private:
  bool m_isSet = false;
  union {
    T m_value;
  };
};

}  // namespace ProtoBuf
