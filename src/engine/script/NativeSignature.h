// A method's calling convention, through libffi: calls such a method, or makes a function that can stand in for one.
//
// An argument or a result is always given as the address of a value of its type. A reference counts as a pointer, and
// `this` is the first argument.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/script/BridgeCatalog.h"

namespace kelm::script {

class NativeSignature {
 public:
  // It must construct the result.
  using Body = std::function<void(std::span<void*> arguments, void* result)>;

  explicit NativeSignature(const Method& method);
  ~NativeSignature();

  // Constructs the result at `result`.
  void Call(void* function, std::span<void*> arguments, void* result) const;
  // The function lasts as long as this signature does. Each call replaces the body of the one before.
  void* MakeFunction(Body body);

 private:
  struct Details;
  std::unique_ptr<Details> m_details;
};

}  // namespace kelm::script
