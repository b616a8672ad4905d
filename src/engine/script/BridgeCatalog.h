// What the compiler knows of the game's classes and methods, as kelm-bridges wrote it down beside the program.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelm::script {

enum class Kind {
  Void,
  Bool,
  Signed,  // Enumerations too.
  Unsigned,
  Float,
  String,
  StringView,
  Any,
  // These have an inner type.
  List,
  Optional,
  Ptr,
  Ref,
  Pointer,
  Reference,
  ConstReference,
  Struct,  // Crosses as a table of its fields.
  Class,   // Crosses as a handle.
  Opaque,  // A handle that can only be passed on.
};

struct Type {
  struct Part {
    std::string name;  // Empty for a base class.
    const Type* type;
    size_t offset;
  };

  bool IsRecord() const { return kind == Kind::Struct || kind == Kind::Class; }
  bool IsReference() const { return kind == Kind::Reference || kind == Kind::ConstReference; }
  // Where the part of class `base` lies within an object of this type.
  std::optional<size_t> OffsetOf(const Type& base) const;
  // Searches the bases too. The offset counts from the start of this type.
  std::optional<Part> FindField(std::string_view fieldName) const;

  Kind kind = Kind::Opaque;
  std::string name;
  size_t size = 0;
  const Type* inner = nullptr;
  bool buildable = false;
  bool polymorphic = false;
  // For classes: "N" by address, "M" on the stack, or "I" (integer) and "S" (floating point) for each register.
  std::string passing;
  std::vector<Part> bases;
  std::vector<Part> fields;
};

struct Method {
  // "BagMgr::Use(int, bool)"
  std::string Signature() const;

  std::string name;  // With its scope.
  std::string symbol;
  const Type* self;  // Null unless it has a `this`.
  bool isConstructor;
  int virtualSlot;  // -1 unless it is virtual.
  bool hasSlot;
  const Type* result;
  std::vector<const Type*> parameters;
  std::string refusal;  // Why its signature cannot cross, if it cannot.
};

using Overloads = std::vector<Method>;

// What one name in a class, a namespace or an enumeration stands for.
struct Member {
  struct Variable {
    const Type* type;
    std::string symbol;
  };

  Overloads methods;
  std::optional<long long> constant;
  std::optional<Variable> variable;
};

class BridgeCatalog {
 public:
  // Throws on a damaged text.
  explicit BridgeCatalog(std::string_view text);

  // All of these give null for what they do not know. Messages may be named with or without their namespace.
  const Type* TypeNamed(std::string_view name) const;
  const Type* TypeOf(const std::type_info& type) const;
  // Searches a class's bases too.
  const Member* Find(std::string_view scope, std::string_view name) const;
  // The full name of a class, a namespace or an enumeration.
  std::optional<std::string> ScopeNamed(std::string_view name) const;

  const Type& ObjectType() const { return *m_object; }

 private:
  using Cells = std::vector<std::string>;

  void ReadLine(const Cells& cells);
  void ReadMethod(const Cells& cells);
  Type& TypeAt(const std::string& id);

  std::deque<Type> m_types;
  std::map<std::string, const Type*, std::less<>> m_typesByName;
  std::unordered_map<std::string, const Type*> m_typesByRuntimeName;
  std::map<std::string, std::map<std::string, Member, std::less<>>, std::less<>> m_scopes;
  const Type* m_object = nullptr;
};

}  // namespace kelm::script
