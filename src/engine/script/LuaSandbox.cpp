/*
 * Runs Lua code under a memory limit, kept by Allocate, and an instruction limit, kept by a count
 * hook. Work enters through Enter, whose protected call turns Lua errors into Faults. Functions
 * from PushFunction carry calls the other way and turn C++ exceptions into Lua errors. Both the
 * allocator and the hook find the sandbox by its address, so it must not move.
 */
#include "engine/script/LuaSandbox.h"

#include <lua.hpp>

#include "base/Fault.h"

namespace kelm::script {
namespace {

constexpr int kInstructionsPerCount = 1000;
constexpr const char* kFunctionTable = "kelm.function";

// Finalisers and error handlers run where the instruction count cannot stop them, so scripts get neither. Nor can it
// stop a loop inside the library, and two of those could otherwise run for ever without using any memory.
constexpr std::string_view kRestrictions = R"(
  local setmetatable, rawget = setmetatable, rawget
  function _G.setmetatable(object, metatable)
    if metatable and rawget(metatable, "__gc") ~= nil then error("scripts have no finalisers", 2) end
    return setmetatable(object, metatable)
  end
  local move, rep = table.move, string.rep
  function table.move(from, first, last, ...)
    if last + 0.0 - first > 1e7 then error("too many elements to move", 2) end
    return move(from, first, last, ...)
  end
  function string.rep(text, times, separator)
    return text .. (separator or "") == "" and "" or rep(text, times, separator)
  end
  collectgarbage, dofile, load, loadfile, print, warn, xpcall, string.dump = nil
)";

using Function = std::function<int()>;

// Lua is built as C++ here: its errors are exceptions, of a type of its own, and unwind our frames properly.
int CallGuarded(lua_State* lua, const Function& function) {
  try {
    return function();
  } catch (const std::exception& error) {
    // Lua's own errors do not derive from std::exception and pass by this handler. The "%s" keeps
    // percent signs in the message from being read as a format.
    return luaL_error(lua, "%s", error.what());
  }
}

}  // namespace

// Lua allocates during this call already, so m_memory must be initialised before m_lua. The order
// of the members in the class ensures that.
LuaSandbox::LuaSandbox() : m_lua(lua_newstate(&Allocate, this)) {
  Enter([this] { OpenLibraries(); });
}

LuaSandbox::~LuaSandbox() { lua_close(m_lua); }

void LuaSandbox::OpenLibraries() {
  const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},
                                {LUA_STRLIBNAME, luaopen_string},
                                {LUA_TABLIBNAME, luaopen_table},
                                {LUA_MATHLIBNAME, luaopen_math},
                                {LUA_UTF8LIBNAME, luaopen_utf8}};
  for (const luaL_Reg& library : libraries) luaL_requiref(m_lua, library.name, library.func, true);
  // Must follow the libraries, because it wraps and removes functions that they define.
  RunText(kRestrictions, "restrictions");

  luaL_newmetatable(m_lua, kFunctionTable);
  lua_pushcfunction(m_lua, [](lua_State* lua) {
    // Only destroys the object; the memory belongs to Lua, which frees it afterwards.
    std::destroy_at(static_cast<Function*>(lua_touserdata(lua, 1)));
    return 0;
  });
  lua_setfield(m_lua, -2, "__gc");
}

void LuaSandbox::Enter(const std::function<void()>& work) {
  // A nested entry goes on with what is left of the outer one's budget.
  if (m_depth == 0) {
    m_instructionsLeft = kMaxInstructions;
    CountInstructions();
  }
  // Room for the function and its one argument, pushed below.
  if (!lua_checkstack(m_lua, 2)) Fail("scripts are nested too deeply");
  Function body = [&] {
    work();
    return 0;
  };
  lua_pushcfunction(m_lua, [](lua_State* lua) {
    const auto* function = static_cast<Function*>(lua_touserdata(lua, 1));
    // Removes the argument, so that `work` starts with an empty stack.
    lua_pop(lua, 1);
    return CallGuarded(lua, *function);
  });
  lua_pushlightuserdata(m_lua, &body);
  ++m_depth;
  const int status = lua_pcall(m_lua, 1, 0, 0);
  --m_depth;
  if (status == LUA_OK) return;
  // A script can raise any value, for example a table. The text is copied before the pop, after
  // which Lua may free it.
  const std::string message = lua_type(m_lua, -1) == LUA_TSTRING ? lua_tostring(m_lua, -1) : "an error without a text";
  lua_pop(m_lua, 1);
  ThrowFault(message);
}

// Once the budget is spent every single instruction fails, so that pcall cannot keep a script going.
void LuaSandbox::CountInstructions() {
  const lua_Hook count = [](lua_State* lua, lua_Debug*) {
    void* data = nullptr;
    lua_getallocf(lua, &data);
    LuaSandbox& self = *static_cast<LuaSandbox*>(data);
    // At 1000 instructions a call, the 20,000,000 allowed last for 20,000 calls.
    self.m_instructionsLeft = std::max(self.m_instructionsLeft - kInstructionsPerCount, 0);
    if (self.m_instructionsLeft > 0) return;
    // Sets the hook again, now for each instruction, before the error leaves this function.
    self.CountInstructions();
    luaL_error(lua, "the script runs too long");
  };
  lua_sethook(m_lua, count, LUA_MASKCOUNT, m_instructionsLeft > 0 ? kInstructionsPerCount : 1);
}

void LuaSandbox::RunText(std::string_view source, const std::string& name) {
  // The "=" makes Lua show the name unchanged in messages, and "t" admits text only. Errors are
  // raised, so a protected call must be around this.
  if (luaL_loadbufferx(m_lua, source.data(), source.size(), ('=' + name).c_str(), "t") != LUA_OK) lua_error(m_lua);
  lua_call(m_lua, 0, 0);
}

void LuaSandbox::PushFunction(std::function<int()> body) {
  new (lua_newuserdatauv(m_lua, sizeof(Function), 0)) Function(std::move(body));
  // Attached only after construction, so that "__gc" cannot meet an unfinished object. As the
  // closure's upvalue, the userdata then lives as long as the closure.
  luaL_setmetatable(m_lua, kFunctionTable);
  const lua_CFunction call = [](lua_State* lua) {
    return CallGuarded(lua, *static_cast<Function*>(lua_touserdata(lua, lua_upvalueindex(1))));
  };
  lua_pushcclosure(m_lua, call, 1);
}

void* LuaSandbox::Allocate(void* self, void* block, size_t oldSize, size_t newSize) {
  size_t& memory = static_cast<LuaSandbox*>(self)->m_memory;
  // For a new block Lua passes a kind of object as oldSize, not a size, so it must not be
  // subtracted.
  const size_t others = memory - (block ? oldSize : 0);
  // `others` never exceeds kMaxMemory, so the subtraction cannot wrap. Shrinking a block always
  // passes, as Lua expects.
  if (newSize > kMaxMemory - others) return nullptr;
  memory = others + newSize;
  if (newSize > 0) return std::realloc(block, newSize);
  std::free(block);
  return nullptr;
}

}  // namespace kelm::script
