// Calls from a script into the game's methods, and from the game's methods into a script.
#pragma once

#include <deque>
#include <exception>
#include <map>
#include <thread>

#include "engine/script/NativeSignature.h"
#include "engine/script/ProgramImage.h"
#include "engine/script/ValueBridge.h"

namespace kelm::script {

class LuaSandbox;

class MethodBridge {
 public:
  MethodBridge(LuaSandbox& sandbox, const BridgeCatalog& catalog, const ValueBridge& values, ProgramImage& program);
  ~MethodBridge();

  // Each of these takes the whole Lua stack as the arguments, and gives the number of results that it pushed.
  // The first overload that the arguments fit is called.
  int Call(const Overloads& overloads);
  int Construct(const Type& type, const Overloads& constructors);

  // Throws the reason if the method cannot be overridden.
  void CheckOverridable(const Method& method) const;
  // Puts the Lua function at `index` in the method's place.
  void Override(const Method& method, int index);
  void RemoveOverrides();

  // The lifetime of what is lent to the script for the call that is running.
  Lifetime Lent() const { return {.loan = m_loan}; }

  // Lends for as long as it lives.
  class Loan {
   public:
    explicit Loan(MethodBridge& bridge);
    ~Loan();

   private:
    MethodBridge& m_bridge;
    std::shared_ptr<bool> m_outer;
  };

 private:
  struct Arguments;
  struct Invocation;
  struct Replacement {
    int function;  // These two are places in the Lua registry.
    int original;
    Invocation* running = nullptr;
    // A method that returns a reference needs somewhere to keep what the script made. The latest few are kept.
    std::deque<std::shared_ptr<void>> referenced;
  };

  NativeSignature& SignatureOf(const Method& method);
  void* CodeOf(const Method& method) const;
  const Method& Choose(const Overloads& overloads, int first, Arguments& arguments) const;
  void Gather(const Method& method, int first, Arguments& arguments) const;
  int Invoke(const Method& method, void* function, Arguments& arguments);
  int CallOriginal(const Method& method);
  void Dispatch(const Method& method, std::span<void*> arguments, void* result);
  void RunReplacement(const Method& method, std::span<void*> arguments, void* result);
  void TakeResult(const Method& method, void* result);

  LuaSandbox& m_sandbox;
  lua_State* m_lua;
  const BridgeCatalog& m_catalog;
  const ValueBridge& m_values;
  ProgramImage& m_program;
  std::map<const Method*, NativeSignature> m_signatures;
  std::map<const Method*, Replacement> m_replacements;
  std::shared_ptr<bool> m_loan;
  const std::thread::id m_thread = std::this_thread::get_id();
};

}  // namespace kelm::script
