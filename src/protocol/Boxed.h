// An optional value on the heap that copies with its owner: how a message holds an embedded one.
#pragma once

namespace ProtoBuf {

[[noreturn]] void ThrowAbsentField(const char* field);

// Not built on unique_ptr: the schema instantiates this some hundreds of times, and that would show in compile times.
template <class T>
class Boxed {
 public:
  Boxed() = default;
  Boxed(const Boxed& other) : m_value(other.m_value ? new T(*other.m_value) : nullptr) {}
  Boxed(Boxed&& other) noexcept : m_value(other.m_value) { other.m_value = nullptr; }
  ~Boxed() { delete m_value; }

  Boxed& operator=(Boxed other) noexcept {
    T* const old = m_value;
    m_value = other.m_value;
    other.m_value = old;
    return *this;
  }

  // As in std::optional, so that the generator treats the two alike.
  bool has_value() const { return m_value != nullptr; }
  const T& operator*() const { return *m_value; }
  void reset() { *this = Boxed(); }

  const T& OrThrow(const char* field) const {
    if (!m_value) ThrowAbsentField(field);
    return *m_value;
  }

  T& OrCreate() {
    if (!m_value) m_value = new T();
    return *m_value;
  }

 private:
  T* m_value = nullptr;
};

}  // namespace ProtoBuf
