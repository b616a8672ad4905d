/*
 * Builds the world that a script sees and runs scripts in it. Names are looked up when the script
 * uses them: tables for scopes and metamethods for handles ask the catalog, and the answer becomes
 * a nested scope, a constant, a variable's value or a function that goes through the method
 * bridge. `override` resolves a name to methods and has the bridge replace them. The Lua state,
 * the catalog and the overrides last as long as the environment, so one run can leave overrides in
 * place for the game to call later.
 */
#include "engine/script/ScriptRuntime.h"

#include <lua.hpp>

#include "base/Files.h"
#include "base/Text.h"
#include "engine/script/LuaSandbox.h"
#include "engine/script/MethodBridge.h"

namespace kelm {

using namespace script;

// What a script sees: `override`, `log`, the scopes below `game`, and the members of handles.
class ScriptRuntime::Environment {
 public:
  Environment() : m_catalog(Files::ReadText(CatalogPath())) {
    m_sandbox.Enter([this] {
      DefineHandles();
      PushScope("");
      lua_setglobal(m_lua, "game");
      m_sandbox.PushFunction([this] { return Override(); });
      lua_setglobal(m_lua, "override");
      m_sandbox.PushFunction([this] { return Log(); });
      lua_setglobal(m_lua, "log");
    });
  }

  bool Run(std::string_view source, const std::string& name) {
    // Covers the whole run, so that pointers and references that methods return to the script are
    // lent until it ends.
    const MethodBridge::Loan loan(m_methods);
    const bool ran =
        Guarded("the script is not used", [&] { m_sandbox.Enter([&] { m_sandbox.RunText(source, name); }); });
    // A script that fails halfway must not leave half of its overrides. This also takes out those
    // that earlier scripts in this environment put in.
    if (!ran) m_methods.RemoveOverrides();
    return ran;
  }

 private:
  void Define(const char* name, std::function<int()> body) {
    m_sandbox.PushFunction(std::move(body));
    // The function is now on top, so the table that receives it is at -2.
    lua_setfield(m_lua, -2, name);
  }

  void HideMetatable() {
    // With this field set, getmetatable gives a script only `false`, and setmetatable raises an
    // error.
    lua_pushboolean(m_lua, false);
    lua_setfield(m_lua, -2, "__metatable");
  }

  // override("Class::Method", f), or "Class::Method(int, bool)" for one of several overloads.
  int Override() {
    const std::string wanted = luaL_checkstring(m_lua, 1);
    luaL_checktype(m_lua, 2, LUA_TFUNCTION);
    const std::vector<const Method*> methods = MethodsNamed(wanted);
    // All are checked before the first is replaced, so a refusal leaves none of them overridden.
    for (const Method* method : methods) m_methods.CheckOverridable(*method);
    for (const Method* method : methods) m_methods.Override(*method, 2);
    return 0;
  }

  // More than one only where they differ in constness alone.
  std::vector<const Method*> MethodsNamed(const std::string& wanted) const {
    // In "Door::Open(int)" the bracket is at 10 and the colons are at 4, which gives the scope
    // "Door" and the name "Open". Searching back from the bracket skips any "::" in the parameter
    // types. Without a bracket, the whole text is the name.
    const size_t bracket = std::min(wanted.find('('), wanted.size());
    const size_t colons = wanted.rfind("::", bracket);
    const std::string scope = colons == wanted.npos ? "" : wanted.substr(0, colons);
    const size_t start = colons == wanted.npos ? 0 : colons + 2;
    const std::string name = wanted.substr(start, bracket - start);
    const Member* member = m_catalog.Find(scope, name);
    if (!member || member->methods.empty()) Fail("there is no out-of-line method {}", wanted);
    // The lookup may find a base's method. Replacing that would change it for the base and its
    // other derived classes too, so the script has to name the base itself.
    if (!member->methods.front().name.ends_with(wanted.substr(0, bracket))) {
      Fail("{} is inherited from {}", wanted, member->methods.front().name);
    }

    std::vector<const Method*> methods;
    // A set, so methods with equal signatures count as one and are overridden together.
    std::set<std::string> all;
    for (const Method& method : member->methods) {
      all.insert(method.Signature());
      // Without a bracket this compares with an empty text, so every overload matches, and the
      // check below then asks for a choice if the signatures differ.
      if (method.Signature().ends_with(wanted.substr(bracket))) methods.push_back(&method);
    }
    if (methods.empty() || (bracket == wanted.size() && all.size() > 1)) Fail("name one of {}", Join(all, ", "));
    return methods;
  }

  int Log() {
    LogError("script: {}", luaL_tolstring(m_lua, 1, nullptr));
    return 0;
  }

  // Nothing is stored in the scope's table itself, so reads and writes of its names reach the
  // functions below. They keep their own copy of `scope`, since they outlive this call.
  void PushScope(const std::string& scope) {
    lua_newtable(m_lua);
    lua_newtable(m_lua);
    Define("__index", [this, scope] { return ReadScope(scope, luaL_checkstring(m_lua, 2)); });
    Define("__newindex", [this, scope] {
      const Member* member = m_catalog.Find(scope, luaL_checkstring(m_lua, 2));
      if (!member || !member->variable) Fail("{} has no variable {}", scope, lua_tostring(m_lua, 2));
      m_values.Assign(*member->variable->type, 3, AddressOf(*member->variable));
      return 0;
    });
    HideMetatable();
    lua_setmetatable(m_lua, -2);
  }

  int ReadScope(const std::string& scope, const std::string& name) {
    const Type* type = m_catalog.TypeNamed(scope);
    if (const auto inner = m_catalog.ScopeNamed(scope.empty() ? name : scope + "::" + name)) {
      PushScope(*inner);
    } else if (type && name == "new") {
      // Constructors are listed under the class's own name, the last part of its scope: "Door"
      // within "Game::Door".
      const Member* constructors = m_catalog.Find(scope, Split(scope, "::").back());
      if (!constructors) Fail("{} has no out-of-line constructor", scope);
      m_sandbox.PushFunction([=, this] { return m_methods.Construct(*type, constructors->methods); });
    } else {
      PushMember(scope, name);
    }
    return 1;
  }

  void PushMember(const std::string& scope, const std::string& name) {
    const Member* member = m_catalog.Find(scope, name);
    if (!member) Fail("{} has nothing called {}", scope.empty() ? "the game" : scope, name);
    if (member->constant) {
      lua_pushinteger(m_lua, *member->constant);
    } else if (member->variable) {
      // The lifetime is empty because a global variable needs neither an owner nor a loan.
      m_values.Push(*member->variable->type, AddressOf(*member->variable), {});
    } else {
      // The function is not bound to an object: it expects one as its first argument, which
      // calling with ':' supplies. That is why scopes and handles can share this.
      m_sandbox.PushFunction([this, member] { return m_methods.Call(member->methods); });
    }
  }

  void* AddressOf(const Member::Variable& variable) const {
    void* address = m_program.AddressOf(variable.symbol);
    if (!address) Fail("that variable is not part of this program");
    return address;
  }

  void DefineHandles() {
    luaL_newmetatable(m_lua, ValueBridge::kHandleTable);
    Define("__index", [this] { return ReadHandle(*m_values.HandleAt(1), luaL_checkstring(m_lua, 2)); });
    Define("__newindex", [this] { return WriteHandle(*m_values.HandleAt(1), luaL_checkstring(m_lua, 2)); });
    // Each push may make a new handle, so two handles are equal if they mean the same object. The
    // type counts too, because an object and its first field can have the same address.
    Define("__eq", [this] {
      const Handle* left = m_values.HandleAt(1);
      const Handle* right = m_values.HandleAt(2);
      lua_pushboolean(m_lua, left && right && left->address == right->address && left->type == right->type);
      return 1;
    });
    lua_pushcfunction(m_lua, [](lua_State* lua) {
      // Lua frees the memory itself but knows nothing of the C++ object in it; destroying the
      // handle gives up its share in the owner.
      std::destroy_at(static_cast<Handle*>(lua_touserdata(lua, 1)));
      return 0;
    });
    lua_setfield(m_lua, -2, "__gc");
    HideMetatable();
  }

  // A handle to something without fields, such as an `int&`, has the one field "value".
  static std::optional<Type::Part> FieldOf(const Type& type, std::string_view name) {
    if (!type.IsRecord() && name == "value") return Type::Part{"value", &type, 0};
    return type.FindField(name);
  }

  int ReadHandle(const Handle& handle, const std::string& name) {
    char* object = handle.AddressAs(*handle.type);
    if (const auto field = FieldOf(*handle.type, name)) {
      // The field takes over the handle's lifetime, so a handle to a part keeps the whole object
      // alive, or ends with the same loan.
      m_values.Push(*field->type, object + field->offset, handle.lifetime);
    } else {
      // Reached only if no field has the name, so a field hides a method of the same name.
      PushMember(handle.type->name, name);
    }
    return 1;
  }

  int WriteHandle(const Handle& handle, const std::string& name) {
    const auto field = FieldOf(*handle.type, name);
    if (!field) Fail("{} has no field {}", handle.type->name, name);
    m_values.Assign(*field->type, 3, handle.AddressAs(*handle.type) + field->offset);
    return 0;
  }

  // The order of these members matters. Each is built from those above it, and they are destroyed
  // from the bottom up: the overrides are taken out while the program image still exists, and the
  // Lua state goes before the catalog, whose types its handles refer to.
  const BridgeCatalog m_catalog;
  ProgramImage m_program;
  LuaSandbox m_sandbox;
  lua_State* m_lua = m_sandbox.State();
  const ValueBridge m_values{m_lua, m_catalog};
  MethodBridge m_methods{m_sandbox, m_catalog, m_values, m_program};
};

std::filesystem::path ScriptRuntime::CatalogPath() {
  // The link gives the executable's real path, so the catalog is found beside it whatever the
  // working directory is: /opt/kelm/game leads to /opt/kelm/kelm.bridges.
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename("kelm.bridges");
}

ScriptRuntime::ScriptRuntime() : m_environment(std::make_unique<Environment>()) {}

// Defined here because the unique_ptr can delete an Environment only where that class is complete.
ScriptRuntime::~ScriptRuntime() = default;

bool ScriptRuntime::Run(std::string_view source, const std::string& name) { return m_environment->Run(source, name); }

}  // namespace kelm
