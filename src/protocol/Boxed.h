// An embedded message that may be unset, like Maybe, but kept on the heap so that its class need only be declared.
#pragma once

#include "protocol/Maybe.h"

namespace ProtoBuf {

// Not std::unique_ptr, whose dozens of instantiations would cost more to compile than the headers that this saves.
template <class T>
class Boxed {
 public:
  Boxed() = default;
  Boxed(const Boxed& other) : m_value(other.m_value ? new T(*other.m_value) : nullptr) {}
  Boxed(Boxed&& other) noexcept : m_value(other.m_value) { other.m_value = nullptr; }
  ~Boxed() { Clear(); }

  Boxed& operator=(Boxed other) noexcept {
    Clear();
    m_value = other.m_value;
    other.m_value = nullptr;
    return *this;
  }

  bool IsSet() const { return m_value != nullptr; }
  // Only if it is set.
  const T& Value() const { return *m_value; }

  const T& OrThrow(const char* field) const {
    if (!m_value) ThrowAbsentField(field);
    return *m_value;
  }

  T& OrCreate() {
    if (!m_value) m_value = new T();
    return *m_value;
  }

  void Clear() {
    delete m_value;
    m_value = nullptr;
  }

 private:
  T* m_value = nullptr;
};

}  // namespace ProtoBuf
