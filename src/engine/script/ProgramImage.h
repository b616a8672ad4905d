// The running program's own machine code: where its symbols are, and the slots that its methods begin with.
// This is the part of scripting that is tied to ELF and x86-64.
#pragma once

#include <string>
#include <unordered_map>

namespace kelm::script {

class ProgramImage {
 public:
  ProgramImage();

  // Null for a symbol that is declared but not part of this program.
  void* AddressOf(const std::string& symbol) const;

  // Whether the function begins with a slot, filled or not.
  bool HasSlot(void* function) const;
  // From now on, calls of `function` go to `replacement`.
  void Redirect(void* function, void* replacement);
  void Restore(void* function);
  // The function's own code, which can be called whatever the slot holds.
  static void* PastSlot(void* function);

 private:
  unsigned char* NewRelay();

  std::unordered_map<std::string, void*> m_symbols;
  // A slot has room for a short jump only, so that goes to a relay near the program, which holds the long one.
  std::unordered_map<void*, unsigned char*> m_relays;
  unsigned char* m_nextRelay = nullptr;
  size_t m_relaysLeft = 0;
};

}  // namespace kelm::script
