/*
 * Carries calls in both directions between Lua and native methods. For a script's call, the
 * overloads are tried in turn until one fits the Lua arguments; the addresses gathered for it go
 * through its libffi signature, and what comes back is pushed on the Lua stack. In the other
 * direction, an override redirects a method's slot to a closure, which runs the Lua function and
 * falls back on the native code past the slot. Both directions share the Lua stack, the signatures
 * kept per method, the record of the running override and the current loan.
 */
#include "engine/script/MethodBridge.h"

#include <lua.hpp>

#include "engine/script/LuaSandbox.h"

namespace kelm::script {
namespace {

constexpr size_t kReferencedResultsKept = 32;

// The first virtual functions of Object and of Message are the destructor, and the destructor that also frees.
void DeleteVirtually(void* object) { (*static_cast<void (***)(void*)>(object))[1](object); }

// Follows the first base only, and only at offset 0, because DeleteVirtually reads the table
// pointer at the very start of the object.
bool StartsWithVirtualDestructor(const Type& type) {
  if (type.name == "Object" || type.name == "ProtoBuf::Message") return true;
  return !type.bases.empty() && type.bases[0].offset == 0 && StartsWithVirtualDestructor(*type.bases[0].type);
}

}  // namespace

// The arguments of a call from a script, and the memory that they are in.
struct MethodBridge::Arguments {
  // Gives the address of a stored copy of the pointer. `pointers` is a deque because growing it
  // must not move the copies that `addresses` already points to.
  void* PointerTo(void* object) { return &pointers.emplace_back(object); }

  std::vector<void*> addresses;
  std::deque<void*> pointers;
  std::vector<std::shared_ptr<void>> temporaries;
  std::vector<std::pair<const Type*, std::shared_ptr<void>>> outputs;  // Temporaries that the method may change.
  Lifetime self;
  void* referenceReturned = nullptr;
};

// One call of an overridden method.
struct MethodBridge::Invocation {
  bool originalRan = false;
  std::exception_ptr originalError;
  // LUA_NOREF until the original has returned something; luaL_unref ignores it, so cleaning up
  // needs no test.
  int originalResult = LUA_NOREF;
  void* originalReference = nullptr;
};

MethodBridge::Loan::Loan(MethodBridge& bridge)
    : m_bridge(bridge), m_outer(std::exchange(bridge.m_loan, std::make_shared<bool>(true))) {}

// Puts the outer loan back, then sets this loan's flag to false. Whatever was lent under it shares
// that flag, and so sees that the loan is over.
MethodBridge::Loan::~Loan() { *std::exchange(m_bridge.m_loan, m_outer) = false; }

MethodBridge::MethodBridge(LuaSandbox& sandbox, const BridgeCatalog& catalog, const ValueBridge& values,
                           ProgramImage& program)
    : m_sandbox(sandbox), m_lua(sandbox.State()), m_catalog(catalog), m_values(values), m_program(program) {}

// The slots must be emptied before the signatures go, since those own the closures that the slots
// lead to.
MethodBridge::~MethodBridge() { RemoveOverrides(); }

NativeSignature& MethodBridge::SignatureOf(const Method& method) {
  return m_signatures.try_emplace(&method, method).first->second;
}

void* MethodBridge::CodeOf(const Method& method) const {
  void* code = m_program.AddressOf(method.symbol);
  if (!code) Fail("{} is not part of this program", method.Signature());
  return code;
}

int MethodBridge::Call(const Overloads& overloads) {
  if (overloads.front().isConstructor) Fail("{} is called through new()", overloads.front().name);
  Arguments arguments;
  const Method& method = Choose(overloads, 1, arguments);
  if (method.virtualSlot < 0) return Invoke(method, CodeOf(method), arguments);
  // Gather stores the object's pointer first, so the front one leads to the object's own table,
  // and the call reaches the override of its actual class.
  return Invoke(method, (*static_cast<void***>(arguments.pointers.front()))[method.virtualSlot], arguments);
}

int MethodBridge::Construct(const Type& type, const Overloads& constructors) {
  if (!StartsWithVirtualDestructor(type)) Fail("a script cannot make a {}", type.name);
  Arguments arguments;
  const Method& constructor = Choose(constructors, 0, arguments);
  std::unique_ptr<void, void (*)(void*)> memory(::operator new(type.size), &::operator delete);
  // `addresses` already points to this stored pointer, which Gather left null, so filling it in
  // here is enough to give the constructor its `this`. If the constructor throws, `memory` frees
  // the block without destroying an object.
  arguments.pointers.front() = memory.get();
  Invoke(constructor, CodeOf(constructor), arguments);

  void* object = memory.release();
  const bool isObject = type.OffsetOf(m_catalog.ObjectType()).has_value();
  m_values.PushHandle(type, object,
                      {.owner = isObject ? std::shared_ptr<Object>(static_cast<Object*>(object))
                                         : std::shared_ptr<void>(object, &DeleteVirtually)});
  return 1;
}

const Method& MethodBridge::Choose(const Overloads& overloads, int first, Arguments& arguments) const {
  const int top = lua_gettop(m_lua);
  std::string complaints;
  for (const Method& method : overloads) {
    try {
      Gather(method, first, arguments);
      return method;
    } catch (const Fault& misfit) {
      complaints += fmt::format("{}{}: {}", complaints.empty() ? "" : "; ", method.Signature(), misfit.what());
      // A failed attempt may have gathered some arguments and pushed some values. Both must go,
      // because Gather counts the arguments from the top of the stack.
      arguments = {};
      lua_settop(m_lua, top);
    }
  }
  ThrowFault(complaints);
}

// `first` is where on the stack the object is, or the first argument if there is no object. 0: it is yet to be made.
void MethodBridge::Gather(const Method& method, int first, Arguments& arguments) const {
  if (!method.refusal.empty()) ThrowFault(method.refusal);
  int index = first;
  if (method.self) {
    const Handle* self = index == 0 ? nullptr : m_values.HandleAt(index);
    if (index != 0 && !(self && self->AddressAs(*method.self)))
      Fail("it is called on a {}, with ':'", method.self->name);
    arguments.addresses.push_back(arguments.PointerTo(self ? self->AddressAs(*method.self) : nullptr));
    if (self) arguments.self = self->lifetime;
    ++index;
  }
  // With the object at 1 and two parameters, `index` is 2 here and the top must be 3: 3 - 2 + 1 =
  // 2.
  if (lua_gettop(m_lua) - index + 1 != std::ssize(method.parameters)) Fail("wrong number of arguments");

  for (const Type* parameter : method.parameters) {
    const Type& type = parameter->IsReference() ? *parameter->inner : *parameter;
    const Handle* handle = m_values.HandleAt(index);
    // A handle that fits lends its own object, so the method's changes reach it directly. Other
    // values become temporaries, and those behind a Kind::Reference are noted as outputs, since
    // the script could not see a change to them otherwise.
    void* value = handle ? handle->AddressAs(type) : nullptr;
    if (!value) {
      value = arguments.temporaries.emplace_back(m_values.Make(type, index)).get();
      if (parameter->kind == Kind::Reference) arguments.outputs.emplace_back(&type, arguments.temporaries.back());
    }
    arguments.addresses.push_back(parameter->IsReference() ? arguments.PointerTo(value) : value);
    ++index;
  }
}

int MethodBridge::Invoke(const Method& method, void* function, Arguments& arguments) {
  const Type& type = *method.result;
  // Until the call returns there is no value here, so an exception must free the memory without
  // destroying anything. Afterwards `result` takes over and does both.
  std::unique_ptr<void, void (*)(void*)> memory(::operator new(type.size), &::operator delete);
  SignatureOf(method).Call(function, arguments.addresses, memory.get());
  const std::shared_ptr<void> result(memory.release(), [&type](void* value) {
    ValueBridge::Destroy(type, value);
    ::operator delete(value);
  });
  if (type.IsReference()) arguments.referenceReturned = *static_cast<void**>(result.get());

  // What a method points to is only trusted while the object lasts, and until the script returns.
  Lifetime lifetime{.owner = result};
  if (type.IsReference() || type.kind == Kind::Pointer) {
    lifetime = arguments.self;
    lifetime.loan = m_loan;
  }
  if (type.kind != Kind::Void) m_values.Push(type, result.get(), lifetime);
  for (const auto& [outputType, value] : arguments.outputs) m_values.Push(*outputType, value.get(), {.owner = value});
  // The method's own result comes first and the outputs follow in parameter order: a non-void
  // method with two outputs gives 3.
  return (type.kind != Kind::Void) + static_cast<int>(arguments.outputs.size());
}

void MethodBridge::CheckOverridable(const Method& method) const {
  if (!method.refusal.empty()) Fail("{} cannot be overridden: {}", method.Signature(), method.refusal);
  if (!method.hasSlot || !m_program.HasSlot(CodeOf(method))) Fail("{} has no override slot", method.Signature());
}

void MethodBridge::Override(const Method& method, int index) {
  Replacement& replacement = m_replacements[&method];
  lua_pushvalue(m_lua, index);
  replacement.function = luaL_ref(m_lua, LUA_REGISTRYINDEX);
  m_sandbox.PushFunction([this, &method] { return CallOriginal(method); });
  replacement.original = luaL_ref(m_lua, LUA_REGISTRYINDEX);
  const auto body = [this, &method](std::span<void*> arguments, void* result) { Dispatch(method, arguments, result); };
  // Redirecting comes last, because from then on a call can arrive and needs the registry entries
  // and the closure.
  m_program.Redirect(CodeOf(method), SignatureOf(method).MakeFunction(body));
}

void MethodBridge::RemoveOverrides() {
  for (const auto& [method, _] : m_replacements) m_program.Restore(CodeOf(*method));
}

int MethodBridge::CallOriginal(const Method& method) {
  Arguments arguments;
  Gather(method, 1, arguments);
  Invocation unobserved;
  // A script may keep the original and call it when no replacement is running; what happens then
  // is recorded in a local that nobody reads.
  Invocation& invocation = m_replacements[&method].running ? *m_replacements[&method].running : unobserved;
  // Set before the call, so that an original that throws halfway is not run a second time by
  // Dispatch.
  invocation.originalRan = true;
  int results = 0;
  try {
    results = Invoke(method, ProgramImage::PastSlot(CodeOf(method)), arguments);
  } catch (const std::exception&) {
    invocation.originalError = std::current_exception();
    throw;
  }
  if (method.result->kind == Kind::Void || &invocation == &unobserved) return results;
  invocation.originalReference = arguments.referenceReturned;
  // The method's own result is the deepest of those pushed, at -3 if there are three. If the
  // script calls the original again, the later result replaces this one in the registry.
  lua_pushvalue(m_lua, -results);
  luaL_unref(m_lua, LUA_REGISTRYINDEX, std::exchange(invocation.originalResult, luaL_ref(m_lua, LUA_REGISTRYINDEX)));
  return results;
}

// A replacement that fails is taken out, and the call goes on as if it had never been there.
void MethodBridge::Dispatch(const Method& method, std::span<void*> arguments, void* result) {
  void* code = CodeOf(method);
  const auto callOriginal = [&] { m_signatures.at(&method).Call(ProgramImage::PastSlot(code), arguments, result); };
  // The Lua state belongs to the thread that made the bridge, so calls on other threads go
  // straight to the original.
  if (std::this_thread::get_id() != m_thread) return callOriginal();
  // The object has to exist before the script sees it. `originalRan` therefore starts as true for
  // a constructor, and a failing replacement does not construct it twice.
  if (method.isConstructor) callOriginal();

  const Loan loan(*this);
  Invocation invocation{.originalRan = method.isConstructor};
  // The method may call itself, directly or through the script, so the outer call's record is kept
  // and put back on leaving.
  Invocation* outer = std::exchange(m_replacements[&method].running, &invocation);
  // A shared_ptr runs its deleter even for a null pointer, so this cleans up on every way out,
  // exceptions included.
  const std::shared_ptr<void> leave(nullptr, [&](void*) {
    m_replacements[&method].running = outer;
    luaL_unref(m_lua, LUA_REGISTRYINDEX, invocation.originalResult);
  });
  try {
    return m_sandbox.Enter([&] { RunReplacement(method, arguments, result); });
  } catch (const Fault& error) {
    // Once the original has thrown during this call, a failure is taken to be the original's: the
    // caller gets that exception, and the replacement stays in.
    if (invocation.originalError) std::rethrow_exception(invocation.originalError);
    LogError("the script's {} failed and is taken out: {}", method.name, error.what());
    m_program.Restore(code);
  }
  // If the script failed before it called the original, the original runs now. If it failed
  // afterwards, the recorded result is used, so that the original's effects happen once.
  if (!invocation.originalRan) return callOriginal();
  m_sandbox.Enter([&] {
    lua_rawgeti(m_lua, LUA_REGISTRYINDEX, invocation.originalResult);
    TakeResult(method, result);
  });
}

void MethodBridge::RunReplacement(const Method& method, std::span<void*> arguments, void* result) {
  const Replacement& replacement = m_replacements[&method];
  lua_rawgeti(m_lua, LUA_REGISTRYINDEX, replacement.function);
  if (!method.isConstructor) lua_rawgeti(m_lua, LUA_REGISTRYINDEX, replacement.original);
  if (method.self) m_values.PushHandle(*method.self, *static_cast<void**>(arguments[0]), Lent());
  const std::span<void*> values = arguments.last(method.parameters.size());
  for (size_t i = 0; i < values.size(); ++i) m_values.Push(*method.parameters[i], values[i], Lent());
  // All but the function itself count as arguments, so the stack must have been empty at the
  // start. A method with two parameters gets the original, the object and both values; a
  // constructor's replacement gets no original.
  lua_call(m_lua, lua_gettop(m_lua) - 1, 1);
  TakeResult(method, result);
}

// From the top of the stack.
void MethodBridge::TakeResult(const Method& method, void* result) {
  const Type& type = *method.result;
  const int index = lua_gettop(m_lua);
  if (!type.IsReference()) {
    // Checking comes before anything is constructed at `result`, so that after a misfit the
    // original can still construct its own value there.
    m_values.Check(type, index);
    return m_values.Build(type, index, result);
  }

  Replacement& replacement = m_replacements[&method];
  void*& target = *static_cast<void**>(result);
  lua_rawgeti(m_lua, LUA_REGISTRYINDEX, replacement.running->originalResult);
  // A table is a copy, which the script may have changed.
  const bool mayHaveChanged = lua_istable(m_lua, index) && type.inner->buildable;
  // A script that hands back what the original gave it returns the very same reference, not a
  // copy.
  if (replacement.running->originalReference && !mayHaveChanged && lua_rawequal(m_lua, index, -1)) {
    target = replacement.running->originalReference;
    return;
  }
  const Handle* handle = m_values.HandleAt(index);
  if (char* object = handle ? handle->AddressAs(*type.inner) : nullptr) {
    // Shares ownership with the handle's owner but points to the object, which may be a part or a
    // base of what is owned.
    replacement.referenced.emplace_back(handle->lifetime.owner, object);
  } else {
    replacement.referenced.push_back(m_values.Make(*type.inner, index));
  }
  target = replacement.referenced.back().get();
  // The 33rd entry pushes out the first, so a caller must not hold on to such a reference for
  // long.
  if (replacement.referenced.size() > kReferencedResultsKept) replacement.referenced.pop_front();
}

}  // namespace kelm::script
