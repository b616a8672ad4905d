/*
 * Turns a method's description into a libffi call interface, once, and uses it both ways. Call
 * lays out the given values as the convention wants them and runs a native function; MakeFunction
 * creates a closure whose calls arrive in Enter, which undoes that layout and hands the values to
 * the body. The layout follows each type's `passing`, and both ways must treat it alike. The
 * interface and the closure point into Details, which therefore stays at one place on the heap.
 */
#include "engine/script/NativeSignature.h"

#include <ffi.h>

#include <bit>

#include "base/Fault.h"

namespace kelm::script {
namespace {

using Words = std::vector<uint64_t>;

// Rounds up: 12 bytes take (12 + 7) / 8 = 2 words.
size_t WordsIn(const Type& type) { return (type.size + sizeof(uint64_t) - 1) / sizeof(uint64_t); }

bool PassedByAddress(const Type& type) { return type.passing == "N"; }

}  // namespace

struct NativeSignature::Details {
  // `type` points into `words`, and libffi keeps pointers to `type`. Composites therefore live in
  // a deque, which does not move them as it grows.
  struct Composite {
    ffi_type type{.type = FFI_TYPE_STRUCT};
    std::vector<ffi_type*> words;
  };

  ~Details() {
    if (closure) ffi_closure_free(closure);
  }

  ffi_type* Describe(const Type& type) {
    static ffi_type* const kSigned[] = {&ffi_type_sint8, &ffi_type_sint16, &ffi_type_sint32, &ffi_type_sint64};
    static ffi_type* const kUnsigned[] = {&ffi_type_uint8, &ffi_type_uint16, &ffi_type_uint32, &ffi_type_uint64};
    if (type.kind == Kind::Void) return &ffi_type_void;
    if (type.kind == Kind::Float) return type.size == sizeof(float) ? &ffi_type_float : &ffi_type_double;
    if (PassedByAddress(type)) return &ffi_type_pointer;
    // The size picks the entry: 4 bytes have two trailing zero bits, which gives index 2, the
    // 32-bit type. This needs a size of 1, 2, 4 or 8.
    if (type.passing.empty()) return (type.kind == Kind::Signed ? kSigned : kUnsigned)[std::countr_zero(type.size)];

    Composite& composite = composites.emplace_back();
    for (size_t i = 0; i < WordsIn(type); ++i) {
      // There is one letter for each word, except with "M", where the words are all integers: 24
      // bytes become three of them.
      composite.words.push_back(type.passing != "M" && type.passing[i] == 'S' ? &ffi_type_double : &ffi_type_uint64);
    }
    // libffi finds the end of the elements by this null.
    composite.words.push_back(nullptr);
    composite.type.elements = composite.words.data();
    return &composite.type;
  }

  static void Enter(ffi_cif*, void* returned, void** passed, void* self) {
    const Details& details = *static_cast<Details*>(self);
    void* result = returned;
    // The caller passes the place for the result as a hidden first argument, and expects that same
    // address back as the returned value.
    if (details.resultByAddress) result = *static_cast<void**>(returned) = *static_cast<void**>(*passed++);
    std::vector<void*> arguments;
    for (const Type* type : details.parameters) {
      arguments.push_back(type && PassedByAddress(*type) ? *static_cast<void**>(*passed) : *passed);
      ++passed;
    }
    // The body may be replaced while it runs.
    Body(details.body)(arguments, result);
  }

  const Type* result;
  bool resultByAddress;
  std::vector<const Type*> parameters;  // Null for `this`.
  std::deque<Composite> composites;
  // The prepared interface keeps a pointer to this array, so it must not change afterwards.
  std::vector<ffi_type*> described;
  ffi_cif interface;
  ffi_closure* closure = nullptr;
  void* function = nullptr;
  Body body;
};

NativeSignature::NativeSignature(const Method& method) : m_details(std::make_unique<Details>()) {
  Details& details = *m_details;
  details.result = method.result;
  details.resultByAddress = PassedByAddress(*method.result) || method.result->passing == "M";
  details.parameters = method.parameters;
  if (method.self) details.parameters.insert(details.parameters.begin(), nullptr);

  // The order is fixed: the result's address, then `this`, then the parameters. Call and Enter
  // rely on it.
  if (details.resultByAddress) details.described.push_back(&ffi_type_pointer);
  for (const Type* type : details.parameters)
    details.described.push_back(type ? details.Describe(*type) : &ffi_type_pointer);
  ffi_type* result = details.resultByAddress ? &ffi_type_pointer : details.Describe(*method.result);
  if (ffi_prep_cif(&details.interface, FFI_DEFAULT_ABI, details.described.size(), result, details.described.data()) !=
      FFI_OK) {
    Fail("{} has a signature that cannot be called", method.Signature());
  }
}

NativeSignature::~NativeSignature() = default;

void NativeSignature::Call(void* function, std::span<void*> arguments, void* result) const {
  Details& details = *m_details;
  std::vector<void*> passed;
  std::deque<Words> copies;  // libffi moves whole words, which may be more than a value has.
  if (details.resultByAddress) passed.push_back(&result);
  for (size_t i = 0; i < arguments.size(); ++i) {
    const Type* type = details.parameters[i];
    if (!type || PassedByAddress(*type)) {
      // libffi wants the address of each argument. For a value passed by address the argument is
      // the pointer in `arguments[i]`; for `this`, `arguments[i]` already is the address of the
      // pointer.
      passed.push_back(type ? &arguments[i] : arguments[i]);
    } else {
      passed.push_back(std::memcpy(copies.emplace_back(WordsIn(*type)).data(), arguments[i], type->size));
    }
  }
  // libffi may widen a small integer to a whole word, so it must not write straight to `result`,
  // which may be smaller.
  uint64_t returned[2];
  ffi_call(&details.interface, reinterpret_cast<void (*)()>(function), returned, passed.data());
  if (!details.resultByAddress && details.result->size > 0) std::memcpy(result, returned, details.result->size);
}

void* NativeSignature::MakeFunction(Body body) {
  Details& details = *m_details;
  details.body = std::move(body);
  // The closure stays the same and only its body changes, so a slot that already leads to it needs
  // no new address.
  if (details.closure) return details.function;
  // libffi gives two addresses for a closure: the one returned is for writing, and `function` is
  // the one to call.
  details.closure = static_cast<ffi_closure*>(ffi_closure_alloc(sizeof(ffi_closure), &details.function));
  if (!details.closure || ffi_prep_closure_loc(details.closure, &details.interface, &Details::Enter, &details,
                                               details.function) != FFI_OK) {
    Fail("cannot make a function at run time");
  }
  return details.function;
}

}  // namespace kelm::script
