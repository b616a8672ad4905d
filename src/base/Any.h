// A boxed value of any type: the argument of an event, the data of a list cell.
//
//   As<int>(any)       std::optional<int>    numbers, enumerations and text come by value
//   As<BagItem>(any)   Ptr<BagItem>          data objects, whether boxed as a Ptr, a Ref or by value
//   As<Node>(any)      Ref<Node>             classes that no Ptr owns say so with `using HeldByRef = void;`
//
// As gives nothing on the wrong type; Cast throws. Numbers are not converted: an int is not a float.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Ptr.h"
#include "base/Ref.h"

namespace kelm {

template <class T>
concept PlainValue = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;

class Any {
 public:
  Any() = default;
  Any(std::nullptr_t) {}
  Any(const char* text) : Any(std::string(text)) {}
  Any(std::string_view text) : Any(std::string(text)) {}
  template <class T>
    requires(!std::same_as<T, Any> && !std::is_pointer_v<T> && std::is_move_constructible_v<T> &&
             !requires(T handle) { handle.Shared(); })
  Any(T value) : Any(New<T>(std::move(value))) {
    if constexpr (PlainValue<T>) m_equal = [](const void* a, const void* b) { return *(T*)a == *(T*)b; };
  }
  template <class T>
  Any(Ptr<T> object) {
    if (!object) return;
    if constexpr (std::derived_from<T, Object>) m_object = Watch(object.Get());
    m_value = std::const_pointer_cast<std::remove_const_t<T>>(object.Shared());
    m_type = &typeid(T);
  }
  template <class T>
  Any(Ref<T> object) : m_object(object.Watching()) {}
  template <std::derived_from<Object> T>
  Any(T* object) : m_object(object) {}

  // False when nothing is boxed, or the boxed object is gone.
  explicit operator bool() const { return m_object.Identity() ? m_object.Get() != nullptr : m_value != nullptr; }

  // Plain values are equal by value, everything else by identity.
  bool operator==(const Any& other) const;

  Object* BoxedObject() const { return m_object.Get(); }
  std::shared_ptr<void> BoxedValue(const std::type_info& type) const;
  [[noreturn]] void ThrowWrongType(const std::type_info& wanted) const;

 private:
  std::shared_ptr<void> m_value;
  Watch m_object;
  const std::type_info* m_type = nullptr;
  bool (*m_equal)(const void*, const void*) = nullptr;
};

template <class T>
auto As(const Any& any) {
  if constexpr (PlainValue<T>) {
    const auto value = any.BoxedValue(typeid(T));
    return value ? std::optional(*static_cast<T*>(value.get())) : std::nullopt;
  } else if constexpr (requires { typename T::HeldByRef; }) {
    return Ref<T>(dynamic_cast<T*>(any.BoxedObject()));
  } else if constexpr (std::derived_from<T, Object>) {
    return Share(dynamic_cast<T*>(any.BoxedObject()));
  } else {
    return Ptr<T>(std::static_pointer_cast<T>(any.BoxedValue(typeid(T))));
  }
}

template <class T>
auto Cast(const Any& any) {
  auto result = As<T>(any);
  if (!result) any.ThrowWrongType(typeid(T));
  if constexpr (PlainValue<T>) {
    return *std::move(result);
  } else {
    return result;
  }
}

}  // namespace kelm
