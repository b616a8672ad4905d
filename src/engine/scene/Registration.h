// One line in a component's .cpp file makes it known to templates, deep copies and handlers:
//
//   COMPONENT(BagShowUI, IWin, FIELDS(m_Container, m_Columns), OPTIONAL(m_Hint), HANDLERS(Sort, OnTabClick));
//
// Members may be private, and a base's members are inherited. A template must bind every Ref, and every List of them,
// in FIELDS; those in OPTIONAL it may leave out. Other fields keep their defaults unless it sets them. A handler takes
// nothing, or its argument: a Ref to the sender (or to its node, or another component of it), a plain value or an Any.
//
//   RECORD(TabEntry, FIELDS(title, page));   // a struct that is the type of a field
#pragma once

#include "engine/scene/ComponentType.h"

namespace kelm::registration {

template <size_t Size>
struct Name {
  constexpr Name(const char (&from)[Size]) {
    for (size_t i = 0; i < Size; ++i) text[i] = from[i];
  }
  char text[Size];
};

// Components are passed around as Component*, records as themselves.
template <class T>
T& Unerase(const void* object) {
  using Erased = std::conditional_t<std::derived_from<T, Component>, Component, T>;
  return static_cast<T&>(*static_cast<Erased*>(const_cast<void*>(object)));
}

template <class T, Name kName, auto kMember, bool kOptional>
struct Field {
  static void Read(void* object, FieldReader& reader) { ReadField(reader, Unerase<T>(object).*kMember); }
  static void Copy(void* to, const void* from, const TreeCopy& copy) {
    CopyField(Unerase<T>(to).*kMember, Unerase<T>(from).*kMember, copy);
  }
  static void AddTo(ComponentType& type) {
    using Value = std::remove_reference_t<decltype(std::declval<T&>().*kMember)>;
    type.fields.push_back({kName.text, kIsReference<Value>, kOptional, &Read, &Copy});
  }
};

// Becomes whatever a handler takes.
struct Argument {
  template <PlainValue T>
  operator T() const {
    return Cast<T>(value);
  }
  template <class T>
  operator Ptr<T>() const {
    return As<T>(value);
  }
  template <class T>
  operator Ref<T>() const {
    if (Ref<T> itself = As<T>(value)) return itself;
    const Ref<Component> sender = As<Component>(value);
    if (!sender) return nullptr;
    if constexpr (std::same_as<T, Node>) {
      return sender->GetNode();
    } else {
      return sender->GetComponent<T>();
    }
  }

  const Any& value;
};

template <class R, class C, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(R (C::*)(Parameter));

template <class T, Name kName, auto kMethod>
struct Method {
  static void Call(Component& target, [[maybe_unused]] const Any& argument) {
    if constexpr (std::invocable<decltype(kMethod), T&>) {
      (static_cast<T&>(target).*kMethod)();
    } else if constexpr (std::same_as<decltype(ParameterOf(kMethod)), Any>) {
      (static_cast<T&>(target).*kMethod)(argument);
    } else {
      (static_cast<T&>(target).*kMethod)(Argument{argument}.operator decltype(ParameterOf(kMethod))());
    }
  }
  static void AddTo(ComponentType& type) { type.handlers.push_back({kName.text, &Call}); }
};

template <class T, class Base, class... Members>
bool AddComponentType(std::string_view name) {
  static_assert(std::derived_from<T, Base> && std::derived_from<Base, Component>);
  ComponentType type{name, &typeid(T), &typeid(Base)};
  if constexpr (std::is_default_constructible_v<T>) {
    type.addTo = [](Node& node) -> Ref<Component> { return node.AddComponent<T>(); };
  }
  type.describes = [](const Component* component) { return dynamic_cast<const T*>(component) != nullptr; };
  (Members::AddTo(type), ...);
  ComponentType::Register(std::move(type));
  return true;
}

template <class T, class... Members>
bool AddRecord() {
  ComponentType type{};
  (Members::AddTo(type), ...);
  RegisterRecord(typeid(T), std::move(type.fields));
  return true;
}

}  // namespace kelm::registration

// Access is not checked in an explicit instantiation, which is what lets private members be named.
#define KELM_REGISTER(Unique, Type, Call, ...) \
  namespace Unique {                           \
  using Self = Type;                           \
  template <class... Members>                  \
  struct Entry {                               \
    static inline const bool done = Call;      \
  };                                           \
  template struct Entry<__VA_ARGS__>;          \
  }                                            \
  static_assert(true)

#define COMPONENT(Type, Base, ...)                                                                                 \
  KELM_REGISTER(Type##Registration, Type, (::kelm::registration::AddComponentType<Self, Base, Members...>(#Type)), \
                __VA_ARGS__)
// For a nested struct, declare an alias first.
#define RECORD(Type, ...) \
  KELM_REGISTER(Type##Registration, Type, (::kelm::registration::AddRecord<Self, Members...>()), __VA_ARGS__)

#define FIELDS(...) KELM_EACH(KELM_FIELD, __VA_ARGS__)
#define OPTIONAL(...) KELM_EACH(KELM_OPTIONAL_FIELD, __VA_ARGS__)
#define HANDLERS(...) KELM_EACH(KELM_HANDLER, __VA_ARGS__)

#define KELM_FIELD(name) ::kelm::registration::Field<Self, #name, &Self::name, false>
#define KELM_OPTIONAL_FIELD(name) ::kelm::registration::Field<Self, #name, &Self::name, true>
#define KELM_HANDLER(name) ::kelm::registration::Method<Self, #name, &Self::name>

// Applies a macro to each of up to 85 names.
#define KELM_EACH(apply, ...) KELM_RESCAN3(KELM_EACH_STEP(apply, __VA_ARGS__))
#define KELM_EACH_STEP(apply, first, ...) \
  apply(first) __VA_OPT__(, KELM_EACH_AGAIN KELM_PARENTHESES(apply, __VA_ARGS__))
#define KELM_EACH_AGAIN() KELM_EACH_STEP
#define KELM_PARENTHESES ()
#define KELM_RESCAN3(...) KELM_RESCAN2(KELM_RESCAN2(KELM_RESCAN2(KELM_RESCAN2(__VA_ARGS__))))
#define KELM_RESCAN2(...) KELM_RESCAN1(KELM_RESCAN1(KELM_RESCAN1(KELM_RESCAN1(__VA_ARGS__))))
#define KELM_RESCAN1(...) KELM_RESCAN0(KELM_RESCAN0(KELM_RESCAN0(KELM_RESCAN0(__VA_ARGS__))))
#define KELM_RESCAN0(...) __VA_ARGS__
