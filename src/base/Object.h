// The base of everything that a Ref can watch, a Delegate can be bound to, or As can tell the class of.
#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

namespace kelm {

class Object;

// Answers whether an object is still the one that it was when the watch was made. For the object's own thread only.
class Watch {
 public:
  Watch() = default;
  explicit Watch(const Object* object);
  Watch(const Watch& other) : m_life(other.m_life) {
    if (m_life) ++m_life->holders;
  }
  Watch(Watch&& other) noexcept : m_life(std::exchange(other.m_life, nullptr)) {}
  Watch& operator=(Watch other) noexcept {
    std::swap(m_life, other.m_life);
    return *this;
  }
  ~Watch() {
    if (m_life) Release();
  }

  Object* Get() const { return m_life ? m_life->object : nullptr; }
  bool operator==(const Watch&) const = default;

  // The same for all watches on one life of one object, also after it has ended.
  const void* Identity() const { return m_life; }

 private:
  friend class Object;
  struct Life {
    Object* object;
    int holders;
  };

  void Release();

  Life* m_life = nullptr;
};

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  // A copy is a new object: handles to the original do not follow it.
  Object(const Object&) : enable_shared_from_this() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  // Empties every Ref and silences every Delegate made so far. Later ones work. Pools call this.
  void Recycle();

 protected:
  // Like Recycle, but for good: later handles are empty as well.
  void Retire();

 private:
  friend class Watch;

  mutable Watch m_self;
  bool m_retired = false;
};

// Throws the Fault of using an empty handle. Takes the type of a pointer, which even an incomplete class has.
[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

}  // namespace kelm
