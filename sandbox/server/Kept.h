// What the sandbox keeps of its world across restarts, and how each kept thing turns into bytes and back. A feature
// that keeps something names the state's fields once, beside the state:
//
//   KEEP_ROLE_STATE(SandboxStorage, &SandboxStorage::items, &SandboxStorage::expandGrids);  // in Playing().State<T>()
//   KEEP_WORLD_STATE(SandboxAuction, &SandboxAuction::listings, &SandboxAuction::nextId);   // in server.State<T>()
//   KEEP_RECORD(CampMember, &CampMember::id, &CampMember::name);                            // a part of either
//
// Fields may be numbers, texts, messages, records, and maps, sets, lists, optionals and Ptrs of them. A state that
// defines `void Restored(SandboxServer&, T&)` has it called once the whole world is read, to link what it refers to.
// The world file (`WorldFile.h`) stores each state under its type's name with the list of its fields; a state whose
// list has changed since it was written starts afresh.
#pragma once

#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "protocol/Message.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxServer.h"

namespace kelm {

// Bytes being written, or read back. Reading past the end throws.
class KeptArchive {
 public:
  KeptArchive() = default;
  explicit KeptArchive(std::string_view bytes) : m_reading(true), m_in(bytes) {}

  bool Reading() const { return m_reading; }
  const std::string& Bytes() const { return m_out; }
  // Whether every byte was read.
  bool AtEnd() const { return m_in.empty(); }

  void Raw(void* data, size_t size);
  void Text(std::string& text);

 private:
  bool m_reading = false;
  std::string_view m_in;
  std::string m_out;
};

template <class T>
void KeepValue(KeptArchive& archive, T& value);

namespace kept {

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<List<T>> : std::true_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};
template <class T>
struct IsPtr : std::false_type {};
template <class T>
struct IsPtr<Ptr<T>> : std::true_type {
  using Pointee = T;
};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V>
struct IsMap<std::map<K, V>> : std::true_type {};
template <class T>
struct IsSet : std::false_type {};
template <class K>
struct IsSet<std::set<K>> : std::true_type {};
template <class T>
struct IsDict : std::false_type {};
template <class K, class V>
struct IsDict<Dict<K, V>> : std::true_type {};

template <class T>
struct MapEntry {
  using type = typename T::key_type;
};
template <class K, class V>
struct MapEntry<std::map<K, V>> {
  using type = std::pair<K, V>;
};

inline uint64_t KeepCount(KeptArchive& archive, size_t count) {
  uint64_t kept = count;
  archive.Raw(&kept, sizeof kept);
  return kept;
}

template <class Sequence>
void KeepSequence(KeptArchive& archive, Sequence& items) {
  const uint64_t count = KeepCount(archive, static_cast<size_t>(std::size(items)));
  if (!archive.Reading()) {
    for (auto& item : items) KeepValue(archive, item);
    return;
  }
  items = {};
  for (uint64_t i = 0; i < count; ++i) {
    typename Sequence::value_type item{};
    KeepValue(archive, item);
    if constexpr (requires { items.push_back(std::move(item)); }) {
      items.push_back(std::move(item));
    } else {
      items.Add(std::move(item));
    }
  }
}

}  // namespace kept

// One value, whatever its kind. A record's own `Keep(archive, record)` is found beside the record.
template <class T>
void KeepValue(KeptArchive& archive, T& value) {
  using namespace kept;
  if constexpr (requires { Keep(archive, value); }) {
    Keep(archive, value);
  } else if constexpr (std::is_base_of_v<ProtoBuf::Message, T>) {
    std::string body = archive.Reading() ? std::string() : value.Encode();
    archive.Text(body);
    if (archive.Reading()) value = Decode<T>(body);
  } else if constexpr (std::is_same_v<T, std::string>) {
    archive.Text(value);
  } else if constexpr (IsList<T>::value) {
    KeepSequence(archive, value);
  } else if constexpr (IsPtr<T>::value) {
    bool present = static_cast<bool>(value);
    archive.Raw(&present, sizeof present);
    if (archive.Reading()) value = present ? New<typename IsPtr<T>::Pointee>() : T();
    if (present) KeepValue(archive, *value);
  } else if constexpr (IsOptional<T>::value) {
    bool present = value.has_value();
    archive.Raw(&present, sizeof present);
    if (archive.Reading()) value = present ? std::optional(typename T::value_type{}) : std::nullopt;
    if (present) KeepValue(archive, *value);
  } else if constexpr (IsPair<T>::value) {
    KeepValue(archive, value.first);
    KeepValue(archive, value.second);
  } else if constexpr (IsMap<T>::value || IsSet<T>::value) {
    using Entry = typename MapEntry<T>::type;
    const uint64_t count = KeepCount(archive, value.size());
    if (!archive.Reading()) {
      for (const auto& kept : value) {
        Entry entry(kept);
        KeepValue(archive, entry);
      }
      return;
    }
    value.clear();
    for (uint64_t i = 0; i < count; ++i) {
      Entry entry{};
      KeepValue(archive, entry);
      value.insert(std::move(entry));
    }
  } else if constexpr (IsDict<T>::value) {
    const uint64_t count = KeepCount(archive, static_cast<size_t>(value.Count()));
    if (!archive.Reading()) {
      for (auto entry : value) KeepValue(archive, entry);
      return;
    }
    value.Clear();
    for (uint64_t i = 0; i < count; ++i) {
      typename T::value_type entry{};
      KeepValue(archive, entry);
      value.Set(entry.first, std::move(entry.second));
    }
  } else if constexpr (requires { value.x + value.y + value.z; }) {
    KeepValue(archive, value.x);  // a point
    KeepValue(archive, value.y);
    KeepValue(archive, value.z);
  } else if constexpr (std::is_array_v<T>) {
    for (auto& item : value) KeepValue(archive, item);
  } else {
    static_assert(std::is_trivially_copyable_v<T>, "a kept field needs KEEP_RECORD");
    archive.Raw(&value, sizeof value);
  }
}

// The kinds of kept state, which announce themselves through the macros below.
namespace Kept {

struct Kind {
  std::string name;
  std::string layout;  // the list of its fields
  bool perRole = false;
  // Gives the state's bytes, or nothing where the role or the server has never made it.
  std::optional<std::string> (*save)(SandboxServer& server, SandboxRole* role) = nullptr;
  // Replaces the state with what the bytes hold. Throws on bytes that do not fit.
  void (*load)(SandboxServer& server, SandboxRole* role, std::string_view bytes) = nullptr;
  // Links what the state refers to, once everything is read.
  void (*restored)(SandboxServer& server) = nullptr;
};

const List<Kind>& Kinds();
bool Declare(Kind kind);

}  // namespace Kept

// The role's state where a role is given, else the server's.
template <class T>
T* ExistingState(SandboxServer& server, SandboxRole* role) {
  return role ? role->Existing<T>() : server.Existing<T>();
}
template <class T>
T& MadeState(SandboxServer& server, SandboxRole* role) {
  return role ? role->State<T>() : server.State<T>();
}

template <class T, auto... Fields>
void KeepFields(KeptArchive& archive, T& value) {
  (KeepValue(archive, value.*Fields), ...);
}

template <class T, bool PerRole>
Kept::Kind KindOf(std::string name, std::string layout) {
  Kept::Kind kind{.name = std::move(name), .layout = std::move(layout), .perRole = PerRole};
  kind.save = [](SandboxServer& server, SandboxRole* role) -> std::optional<std::string> {
    T* state = ExistingState<T>(server, PerRole ? role : nullptr);
    if (!state) return std::nullopt;
    KeptArchive archive;
    KeepValue(archive, *state);
    return archive.Bytes();
  };
  kind.load = [](SandboxServer& server, SandboxRole* role, std::string_view bytes) {
    T restored{};
    KeptArchive archive(bytes);
    KeepValue(archive, restored);
    if (!archive.AtEnd()) throw ProtoBuf::WireError("bytes are left over");
    MadeState<T>(server, PerRole ? role : nullptr) = std::move(restored);
  };
  if constexpr (requires(SandboxServer& server, T& state) { Restored(server, state); }) {
    kind.restored = [](SandboxServer& server) {
      if (T* state = ExistingState<T>(server, nullptr)) Restored(server, *state);
    };
  }
  return kind;
}

}  // namespace kelm

#define KEEP_RECORD(Type, ...)                                                   \
  [[maybe_unused]] inline void Keep(::kelm::KeptArchive& archive, Type& value) { \
    ::kelm::KeepFields<Type, __VA_ARGS__>(archive, value);                       \
  }

#define KELM_KEEP_STATE(Type, perRole, ...)        \
  KEEP_RECORD(Type, __VA_ARGS__)                   \
  [[maybe_unused]] static const bool kKept##Type = \
      ::kelm::Kept::Declare(::kelm::KindOf<Type, perRole>(#Type, #__VA_ARGS__));

#define KEEP_ROLE_STATE(Type, ...) KELM_KEEP_STATE(Type, true, __VA_ARGS__)
#define KEEP_WORLD_STATE(Type, ...) KELM_KEEP_STATE(Type, false, __VA_ARGS__)
