// Carries values between the game's memory and the Lua stack, knowing their types only from the catalog.
#pragma once

#include <memory>

#include "base/Any.h"
#include "engine/script/BridgeCatalog.h"

struct lua_State;

namespace kelm::script {

// What tells whether an object that a script holds is still there.
struct Lifetime {
  bool IsOver() const { return (isWatched && !watch.Get()) || (loan && !*loan); }

  std::shared_ptr<void> owner;
  Watch watch;
  bool isWatched = false;
  // For an object that is only lent: false once the call that lent it has returned.
  std::shared_ptr<const bool> loan;
};

// A script's view of an object in the game's memory.
struct Handle {
  // Throws if the object is gone. Null if it is not a `wanted`.
  char* AddressAs(const Type& wanted) const;

  char* address;
  const Type* type;
  Lifetime lifetime;
};

class ValueBridge {
 public:
  // The name of the handles' metatable, which the runtime fills.
  static constexpr const char* kHandleTable = "kelm.handle";

  ValueBridge(lua_State* lua, const BridgeCatalog& catalog) : m_lua(lua), m_catalog(catalog) {}

  // Pushes a copy of what can be copied, and a handle to what cannot. `around` is the lifetime of the memory.
  void Push(const Type& type, void* value, const Lifetime& around) const;
  // Null gives nil. The handle is to the object's own class, as far as the catalog knows that.
  void PushHandle(const Type& type, void* object, Lifetime lifetime) const;
  // Null for any other Lua value.
  Handle* HandleAt(int index) const;

  // Throws unless the Lua value can be made into a `type`.
  void Check(const Type& type, int index) const;
  // Constructs a `type` in raw memory from a Lua value that has passed Check.
  void Build(const Type& type, int index, void* place) const;
  void Assign(const Type& type, int index, void* value) const;
  // Checks and builds, in memory of its own.
  std::shared_ptr<void> Make(const Type& type, int index) const;
  static void Destroy(const Type& type, void* value);

 private:
  void PushList(const Type& item, void* list) const;
  void PushAny(const Any& any) const;
  bool Fits(const Type& type, int index) const;
  bool FitsStruct(const Type& type, int index) const;
  void BuildList(const Type& item, int index, void* place) const;
  void BuildStruct(const Type& type, int index, char* place) const;
  Any MakeAny(int index) const;
  std::shared_ptr<void> OwnerOf(const Handle& handle) const;

  lua_State* m_lua;
  const BridgeCatalog& m_catalog;
};

}  // namespace kelm::script
