// A handle that does not own: it tests false once its object is destroyed or recycled, and using it then throws.
#pragma once

#include <concepts>
#include <functional>

#include "base/Object.h"
#include "base/Ptr.h"

namespace kelm {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* object) : m_object(object), m_watch(object) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ptr<U>& object) : Ref(object.Get()) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : m_object(other.Get()), m_watch(other.Watching()) {}

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!m_watch.Get()) ThrowEmptyHandle(typeid(T*));
    return *m_object;
  }
  explicit operator bool() const { return m_watch.Get() != nullptr; }

  // Null when empty or gone. Not to be stored.
  T* Get() const { return m_watch.Get() ? m_object : nullptr; }
  const Watch& Watching() const { return m_watch; }

  // Handles keep their identity after the object has gone, so they can still be found in a list or as a key.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return m_watch == other.Watching();
  }
  template <class U>
  bool operator==(const Ptr<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  T* m_object = nullptr;
  Watch m_watch;
};

template <class T>
Ref(T*) -> Ref<T>;

// The object as a T, or nothing if it is gone or of another class.
template <class T, class U>
Ref<T> As(const Ref<U>& object) {
  return dynamic_cast<T*>(object.Get());
}

// The object as a T. Throws if it is gone or of another class.
template <class T, class U>
Ref<T> Cast(const Ref<U>& object) {
  Ref<T> result = As<T>(object);
  if (!result) ThrowEmptyHandle(typeid(T*));
  return result;
}

}  // namespace kelm

template <class T>
struct std::hash<kelm::Ref<T>> {
  size_t operator()(const kelm::Ref<T>& object) const { return std::hash<const void*>()(object.Watching().Identity()); }
};
