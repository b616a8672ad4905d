#include "tools/messages/Code.h"
#include "tools/messages/Output.h"

namespace kelm::messages {
namespace {

void DeclareEnum(Code& code, const EnumDescriptor& type) {
  code.Line("enum class {} : int32_t {{", type.name());
  for (int i = 0; i < type.value_count(); ++i) code.Line("  {} = {},", type.value(i)->name(), type.value(i)->number());
  code.Line("}};");
}

// A message with several commands in one direction gets no constant: whoever uses it must say which.
void DeclareCommand(Code& code, const Descriptor& message, const Direction& direction) {
  const auto commands = CommandsOf(message, direction);
  if (commands.size() == 1) code.Line("static constexpr auto {} = {};", direction.constant, commands.front());
}

void DeclareAccessors(Code& code, const FieldDescriptor& field) {
  const std::string type = ValueType(field);
  const std::string& name = field.name();
  const Storage storage = StorageOf(field);
  if (storage == Storage::Repeated) {
    code.Line("const kelm::List<{}>& {}() const;", type, name);
    code.Line("kelm::List<{}>& {}();", type, name);
    return;
  }
  code.Line("{} {}() const;", storage == Storage::Scalar ? type : "const " + type + "&", name);
  code.Line("void set_{}({} value);", name, type);
  if (storage == Storage::Embedded) code.Line("{}& mutable_{}();", type, name);
  if (storage == Storage::Embedded || storage == Storage::MaybeText) {
    code.Line("bool has_{0}() const {{ return m_{0}.IsSet(); }}", name);
    code.Line("void clear_{}();", name);
  }
}

void DeclareMember(Code& code, const FieldDescriptor& field) {
  switch (StorageOf(field)) {
    case Storage::Scalar:
      return code.Line("{} m_{} = {};", ValueType(field), field.name(), InitialValue(field));
    case Storage::Text:
      return code.Line("std::string m_{};", field.name());
    case Storage::MaybeText:
    case Storage::Embedded:
      return code.Line("{}<{}> m_{};", IsOnlyDeclared(field) ? "Boxed" : "Maybe", ValueType(field), field.name());
    case Storage::Repeated:
      return code.Line("kelm::List<{}> m_{};", ValueType(field), field.name());
  }
}

void DeclareCopying(Code& code, const std::string& name) {
  code.Line("{0}(const {0}& other);", name);
  code.Line("{0}({0}&& other) noexcept;", name);
  code.Line("{0}& operator=(const {0}& other);", name);
  code.Line("{0}& operator=({0}&& other) noexcept;", name);
  code.Line("~{}();", name);
}

void IncludeImports(Code& code, const FileDescriptor& file) {
  if (file.weak_dependency_count() > 0) {
    for (const char* header : {"Boxed", "Forward"}) code.Line("#include \"protocol/{}.h\"", header);
  }
  for (int i = 0; i < file.dependency_count(); ++i) {
    const FileDescriptor& imported = *file.dependency(i);
    if (!IsTopic(imported) || IsWeakImport(file, imported)) continue;
    code.Line("#include \"protocol/{}.h\"", TopicName(imported));
  }
}

void DeclareClass(Code& code, const Descriptor& message) {
  const auto fields = FieldsByNumber(message);
  code.Line("class {} final : public Message {{", message.name());
  code.Line(" public:");
  code.Indent();
  DeclareCommand(code, message, kRequest);
  DeclareCommand(code, message, kReply);
  for (int i = 0; i < message.enum_type_count(); ++i) DeclareEnum(code, *message.enum_type(i));
  for (const Descriptor* nested : InDefinitionOrder(message)) DeclareClass(code, *nested);
  code.Line("{}();", message.name());
  if (HoldsOnlyDeclared(message)) DeclareCopying(code, message.name());
  code.Line("std::string_view TypeName() const override;");
  for (const FieldDescriptor* field : fields) DeclareAccessors(code, *field);
  code.Outdent();

  if (!fields.empty()) {
    code.Line(" private:");
    code.Indent();
    code.Line("void Read(WireReader& in) override;");
    code.Line("void Write(WireWriter& out) const override;");
    for (const FieldDescriptor* field : fields) DeclareMember(code, *field);
    code.Outdent();
  }
  code.Line("}};");
}

}  // namespace

std::string TopicHeader(const FileDescriptor& file) {
  Code code;
  code.Line("#pragma once");
  code.Gap();
  code.Line("#include \"protocol/Message.h\"");
  IncludeImports(code, file);
  code.Gap();
  code.Line("namespace ProtoBuf {{");
  for (int i = 0; i < file.enum_type_count(); ++i) {
    code.Gap();
    DeclareEnum(code, *file.enum_type(i));
  }
  for (const Descriptor* message : InDefinitionOrder(file)) {
    code.Gap();
    DeclareClass(code, *message);
  }
  code.Gap();
  for (const EnumDescriptor* type : AllEnums(file)) {
    code.Line("std::string_view EnumName({} value);", CppName(type->full_name()));
  }
  code.Line("}}  // namespace ProtoBuf");
  return code.Text();
}

}  // namespace kelm::messages
