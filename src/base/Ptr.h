// Shared ownership of a data object. Using an empty one throws.
#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "base/CrowdHeap.h"
#include "base/Fault.h"
#include "base/Object.h"

namespace kelm {

template <class T>
class Ptr {
 public:
  Ptr() = default;
  Ptr(std::nullptr_t) {}
  explicit Ptr(std::shared_ptr<T> object) : m_object(std::move(object)) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ptr(const Ptr<U>& other) : m_object(other.Shared()) {}

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!m_object) ThrowEmptyHandle(typeid(T*));
    return *m_object;
  }
  explicit operator bool() const { return m_object != nullptr; }

  // Null when empty. Not to be stored.
  T* Get() const { return m_object.get(); }
  const std::shared_ptr<T>& Shared() const { return m_object; }
  bool IsOnlyHolder() const { return m_object.use_count() == 1; }

  template <class U>
  bool operator==(const Ptr<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !m_object; }

 private:
  std::shared_ptr<T> m_object;
};

template <class T, class... Args>
Ptr<T> New(Args&&... args) {
  if constexpr (InCrowdHeap<T>) {
    return Ptr<T>(std::allocate_shared<T>(CrowdAllocator<T>(), std::forward<Args>(args)...));
  } else {
    return Ptr<T>(std::make_shared<T>(std::forward<Args>(args)...));
  }
}

// A further owner of an object made by New: `Share(this)`. Not from its constructor.
template <std::derived_from<Object> T>
Ptr<T> Share(T* object) {
  if (!object) return nullptr;
  const auto owner = object->weak_from_this().lock();
  if (!owner) Fail("this {} is not owned by a Ptr", TypeName(typeid(*object)));
  return Ptr<T>(std::shared_ptr<T>(owner, object));
}

// The object as a T, or nothing if it is of another class.
template <class T, class U>
Ptr<T> As(const Ptr<U>& object) {
  return Ptr<T>(std::dynamic_pointer_cast<T>(object.Shared()));
}

// The object as a T. Throws if it is missing or of another class.
template <class T, class U>
Ptr<T> Cast(const Ptr<U>& object) {
  Ptr<T> result = As<T>(object);
  if (!result) ThrowEmptyHandle(typeid(T*));
  return result;
}

}  // namespace kelm

template <class T>
struct std::hash<kelm::Ptr<T>> {
  size_t operator()(const kelm::Ptr<T>& object) const { return std::hash<T*>()(object.Get()); }
};
