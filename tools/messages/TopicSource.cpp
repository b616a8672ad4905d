#include <fmt/format.h>

#include <map>

#include "tools/messages/Code.h"
#include "tools/messages/Output.h"

namespace kelm::messages {
namespace {

void DefineNames(Code& code, const EnumDescriptor& type) {
  code.Line("std::string_view EnumName({} value) {{", CppName(type.full_name()));
  code.Line("  static constexpr ConstantName kNames[] = {{");
  std::map<int, std::string> names;  // sorted for the search; of two names for one value, the first
  for (int i = 0; i < type.value_count(); ++i) names.emplace(type.value(i)->number(), type.value(i)->name());
  for (const auto& [number, name] : names) code.Line("    {{{}, \"{}\"}},", number, name);
  code.Line("  }};");
  code.Line("  return FindConstantName(kNames, static_cast<int32_t>(value));");
  code.Line("}}");
}

// In these patterns {0} is the type of a value, {1} the class and {2} the field.
std::vector<std::string_view> AccessorPatterns(Storage storage) {
  constexpr auto kGetText = "const {0}& {1}::{2}() const {{ return m_{2}; }}";
  constexpr auto kSet = "void {1}::set_{2}({0} value) {{ m_{2} = std::move(value); }}";
  constexpr auto kSetMaybe = "void {1}::set_{2}({0} value) {{ m_{2}.OrCreate() = std::move(value); }}";
  constexpr auto kClear = "void {1}::clear_{2}() {{ m_{2}.Clear(); }}";
  switch (storage) {
    case Storage::Scalar:
      return {"{0} {1}::{2}() const {{ return m_{2}; }}", "void {1}::set_{2}({0} value) {{ m_{2} = value; }}"};
    case Storage::Text:
      return {kGetText, kSet};
    case Storage::MaybeText:
      return {"const {0}& {1}::{2}() const {{ return OrEmpty(m_{2}); }}", kSetMaybe, kClear};
    case Storage::Embedded:
      return {"const {0}& {1}::{2}() const {{ return m_{2}.OrThrow(\"{1}.{2}\"); }}",
              "{0}& {1}::mutable_{2}() {{ return m_{2}.OrCreate(); }}", kSetMaybe, kClear};
    case Storage::Repeated:
      return {"const kelm::List<{0}>& {1}::{2}() const {{ return m_{2}; }}",
              "kelm::List<{0}>& {1}::{2}() {{ return m_{2}; }}"};
  }
  return {};
}

void DefineAccessors(Code& code, const std::string& owner, const FieldDescriptor& field) {
  for (const std::string_view pattern : AccessorPatterns(StorageOf(field))) {
    code.Line("SLOT {}", fmt::format(fmt::runtime(pattern), ValueType(field), owner, field.name()));
  }
}

// Values go in through the accessors, so that a script that overrides one sees what arrives.
std::string ReadStatement(const FieldDescriptor& field) {
  const std::string method = WireMethod(field);
  const std::string& name = field.name();
  if (!field.is_repeated()) {
    if (field.message_type()) return fmt::format("in.Embedded(mutable_{}())", name);
    if (field.enum_type()) return fmt::format("set_{}(in.Enum<{}>())", name, ValueType(field));
    return fmt::format("set_{}(in.{}())", name, method);
  }
  if (field.message_type()) return fmt::format("in.Element({}, {}())", field.number(), name);
  return fmt::format("{}().Add(in.{}())", name, method);
}

void DefineRead(Code& code, const std::string& owner, const std::vector<const FieldDescriptor*>& fields) {
  std::vector<int> numbers;
  code.Line("void {}::Read(WireReader& in) {{", owner);
  code.Line("  while (!in.AtEnd()) {{");
  code.Line("    const uint8_t* const start = in.Position();");
  for (const FieldDescriptor* field : fields) {
    numbers.push_back(field->number());
    code.Line("    {} (in.Has({}, WireType::{})) {};", field->is_repeated() ? "while" : "if", field->number(),
              WireType(*field), ReadStatement(*field));
    if (field->is_packable()) {
      code.Line("    if (in.Has({}, WireType::Delimited)) in.Packed({}());", field->number(), field->name());
    }
  }
  code.Line("    if (in.Position() == start) in.KeepUnknown(*this, {{{}}});", fmt::join(numbers, ", "));
  code.Line("  }}");
  code.Line("}}");
}

std::string WriteStatement(const FieldDescriptor& field) {
  const std::string member = "m_" + field.name();
  const auto write = [&](const std::string& value) {
    return fmt::format("out.{}({}, {})", WireMethod(field), field.number(), value);
  };
  switch (StorageOf(field)) {
    case Storage::Scalar:
      if (field.is_required()) return write(member);
      return fmt::format("if ({} != {}) {}", member, InitialValue(field), write(member));
    case Storage::Text:
      return fmt::format("if (!{}.empty()) {}", member, write(member));
    case Storage::MaybeText:
    case Storage::Embedded:
      return fmt::format("if ({}.IsSet()) {}", member, write(member + ".Value()"));
    case Storage::Repeated:
      return fmt::format("for (int i = 0; i < {}.Count(); ++i) {}", member, write(member + "[i]"));
  }
  return {};
}

void DefineCopying(Code& code, const std::string& owner, const std::string& name) {
  code.Line("{0}::{1}(const {1}&) = default;", owner, name);
  code.Line("{0}::{1}({1}&&) noexcept = default;", owner, name);
  code.Line("{0}& {0}::operator=(const {1}&) = default;", owner, name);
  code.Line("{0}& {0}::operator=({1}&&) noexcept = default;", owner, name);
  code.Line("{0}::~{1}() = default;", owner, name);
}

void DefineClass(Code& code, const Descriptor& message) {
  const std::string name = CppName(message.full_name());
  const auto fields = FieldsByNumber(message);
  code.Line("SLOT {}::{}() = default;", name, message.name());
  if (HoldsOnlyDeclared(message)) DefineCopying(code, name, message.name());
  code.Line("std::string_view {0}::TypeName() const {{ return \"{0}\"; }}", name);
  if (fields.empty()) return;

  for (const FieldDescriptor* field : fields) DefineAccessors(code, name, *field);

  DefineRead(code, name, fields);

  code.Line("void {}::Write(WireWriter& out) const {{", name);
  for (const FieldDescriptor* field : fields) code.Line("  {};", WriteStatement(*field));
  code.Line("}}");
}

}  // namespace

std::string TopicSource(const FileDescriptor& file) {
  Code code;
  code.Line("#include \"protocol/{}.h\"", TopicName(file));
  code.Gap();
  for (int i = 0; i < file.weak_dependency_count(); ++i) {
    code.Line("#include \"protocol/{}.h\"", TopicName(*file.weak_dependency(i)));
  }
  for (const char* header : {"Support", "WireReader", "WireWriter"}) code.Line("#include \"protocol/{}.h\"", header);
  code.Gap();
  code.Line("namespace ProtoBuf {{");
  for (const EnumDescriptor* type : AllEnums(file)) {
    code.Gap();
    DefineNames(code, *type);
  }
  for (const Descriptor* message : AllMessages(file)) {
    code.Gap();
    DefineClass(code, *message);
  }
  code.Gap();
  code.Line("}}  // namespace ProtoBuf");
  return code.Text();
}

}  // namespace kelm::messages
