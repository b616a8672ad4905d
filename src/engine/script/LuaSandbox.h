// A Lua state with nothing in it that reaches outside, and with limits on its instructions and its memory.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

struct lua_State;

namespace kelm::script {

class LuaSandbox {
 public:
  // For each entry from the game, with all that it calls in turn.
  static constexpr int kMaxInstructions = 20'000'000;
  static constexpr size_t kMaxMemory = 64 << 20;

  LuaSandbox();
  ~LuaSandbox();
  LuaSandbox(const LuaSandbox&) = delete;

  lua_State* State() const { return m_lua; }

  // Runs `work`, which may use the Lua stack freely. Any error in it, Lua's or ours, is thrown as a Fault.
  void Enter(const std::function<void()>& work);
  // Compiles and runs source text; compiled chunks are refused. To be called inside Enter.
  void RunText(std::string_view source, const std::string& name);

  // Pushes a Lua function. What `body` throws becomes a Lua error.
  void PushFunction(std::function<int()> body);

 private:
  static void* Allocate(void* self, void* block, size_t oldSize, size_t newSize);
  void OpenLibraries();
  void CountInstructions();

  size_t m_memory = 0;
  int m_instructionsLeft = 0;
  int m_depth = 0;
  lua_State* m_lua;
};

}  // namespace kelm::script
