// A callback that can be compared, and that falls silent once its object is destroyed or recycled.
//
//   {this, &BagUI::Refresh}    equal to any other delegate of that object and method, so it need not be stored
//   {this, [=, this] {...}}    a lambda that belongs to an object; equal to its own copies
//   [] {...}, &Function        belongs to nothing, so it must not capture `this`
//
// The callee may take no arguments at all. Calling an empty or silent delegate does nothing and gives R().
#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <memory>
#include <type_traits>

#include "base/Ref.h"

namespace kelm {

// What all delegates share: the owner and the identity of the callee.
class DelegateBase {
 public:
  // False when empty or silent.
  explicit operator bool() const { return m_callee && (!m_owned || m_owner.Get()); }
  bool BelongsTo(const Object* owner) const { return owner && m_owner.Get() == owner; }

 protected:
  template <class Callee>
  void Keep(Callee callee) {
    if constexpr (std::is_pointer_v<Callee> || std::is_member_pointer_v<Callee>) {
      if (!callee) return;
      std::memcpy(m_address.data(), &callee, sizeof callee);
    }
    m_callee = std::shared_ptr<void>(new Callee(std::move(callee)), Deleter(&Delete<Callee>));
  }
  bool Equals(const DelegateBase& other) const {
    if (m_owner != other.m_owner || m_address != other.m_address) return false;
    return m_address != Address{} || m_callee == other.m_callee;
  }

  std::shared_ptr<void> m_callee;
  Watch m_owner;
  bool m_owned = false;

 private:
  using Address = std::array<uintptr_t, 2>;
  using Deleter = void (*)(void*);

  template <class Callee>
  static void Delete(void* callee) {
    delete static_cast<Callee*>(callee);
  }

  Address m_address{};
};

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> : public DelegateBase {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class Callee>
    requires(!std::same_as<Callee, Delegate> && (std::invocable<Callee&, Args...> || std::invocable<Callee&>))
  Delegate(Callee callee) : m_call(&Call<Object, Callee>) {
    Keep(std::move(callee));
  }
  template <std::derived_from<Object> T, class Callee>
  Delegate(T* owner, Callee callee) : m_call(&Call<T, Callee>) {
    Keep(std::move(callee));
    m_owner = Watch(owner);
    m_owned = true;
  }
  template <class T, class Callee>
  Delegate(const Ref<T>& owner, Callee callee) : Delegate(owner.Get(), std::move(callee)) {}
  template <class T, class Callee>
  Delegate(const Ptr<T>& owner, Callee callee) : Delegate(owner.Get(), std::move(callee)) {}

  R operator()(Args... args) const {
    if (!*this) return R();
    // The callee may overwrite this delegate, or drop the last Ptr to its own object.
    const auto callee = m_callee;
    Object* owner = m_owner.Get();
    const auto keepOwner = owner ? owner->weak_from_this().lock() : nullptr;
    return m_call(owner, callee.get(), std::forward<Args>(args)...);
  }

  bool operator==(const Delegate& other) const { return Equals(other); }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  template <class T, class Callee>
  static R Call([[maybe_unused]] Object* owner, void* stored, [[maybe_unused]] Args... args) {
    Callee& callee = *static_cast<Callee*>(stored);
    if constexpr (!std::is_member_pointer_v<Callee>) {
      if constexpr (std::invocable<Callee&, Args...>) {
        return static_cast<R>(callee(std::forward<Args>(args)...));
      } else {
        return static_cast<R>(callee());
      }
    } else if constexpr (std::invocable<Callee, T*>) {
      return static_cast<R>((static_cast<T*>(owner)->*callee)());
    } else {
      return static_cast<R>((static_cast<T*>(owner)->*callee)(std::forward<Args>(args)...));
    }
  }

  R (*m_call)(Object*, void*, Args...) = nullptr;
};

}  // namespace kelm
