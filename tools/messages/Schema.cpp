#include "tools/messages/Schema.h"

#include <fmt/core.h>
#include <google/protobuf/descriptor.pb.h>

#include <algorithm>
#include <regex>
#include <set>
#include <stdexcept>

namespace kelm::messages {
namespace {

constexpr std::string_view kPackage = "ProtoBuf";
constexpr int kLastTwoByteField = 2047;

[[noreturn]] void Unsupported(const FieldDescriptor& field, std::string_view what) {
  throw std::runtime_error(fmt::format("{}: the codec has no {}", field.full_name(), what));
}

// Orders siblings so that each is complete before another holds it.
class DefinitionOrder {
 public:
  explicit DefinitionOrder(Messages siblings) : m_siblings(std::move(siblings)) {
    for (const Descriptor* message : m_siblings) Place(message);
  }

  Messages Result() const { return m_placed; }

 private:
  void Place(const Descriptor* message) {
    if (std::ranges::count(m_placed, message) > 0) return;
    if (!m_entered.insert(message).second) throw std::runtime_error(message->full_name() + " contains itself");
    PlaceWhatIsHeld(*message, message);
    m_placed.push_back(message);
  }

  void PlaceWhatIsHeld(const Descriptor& holder, const Descriptor* sibling) {
    for (const FieldDescriptor* field : FieldsByNumber(holder)) {
      const Descriptor* held = field->message_type();
      const Descriptor* needed = SiblingAround(field->enum_type() ? field->enum_type()->containing_type() : held);
      if (needed && (needed != sibling || held == sibling)) Place(needed);
    }
    for (int i = 0; i < holder.nested_type_count(); ++i) PlaceWhatIsHeld(*holder.nested_type(i), sibling);
  }

  const Descriptor* SiblingAround(const Descriptor* message) const {
    while (message && std::ranges::count(m_siblings, message) == 0) message = message->containing_type();
    return message;
  }

  Messages m_siblings;
  Messages m_placed;
  std::set<const Descriptor*> m_entered;
};

void AddWithNested(const Messages& messages, Messages& all) {
  for (const Descriptor* message : messages) {
    AddWithNested(InDefinitionOrder(*message), all);
    all.push_back(message);
  }
}

}  // namespace

Storage StorageOf(const FieldDescriptor& field) {
  if (field.is_repeated()) return Storage::Repeated;
  switch (field.type()) {
    case FieldDescriptor::TYPE_MESSAGE:
      return Storage::Embedded;
    case FieldDescriptor::TYPE_STRING:
      return field.is_required() ? Storage::MaybeText : Storage::Text;
    case FieldDescriptor::TYPE_BYTES:
      return Storage::MaybeText;
    default:
      return Storage::Scalar;
  }
}

std::string WireMethod(const FieldDescriptor& field) {
  switch (field.type()) {
    case FieldDescriptor::TYPE_INT32:
      return "Int32";
    case FieldDescriptor::TYPE_UINT32:
      return "UInt32";
    case FieldDescriptor::TYPE_INT64:
      return "Int64";
    case FieldDescriptor::TYPE_UINT64:
      return "UInt64";
    case FieldDescriptor::TYPE_BOOL:
      return "Bool";
    case FieldDescriptor::TYPE_FLOAT:
      return "Float";
    case FieldDescriptor::TYPE_ENUM:
      return "Enum";
    case FieldDescriptor::TYPE_STRING:
      return "String";
    case FieldDescriptor::TYPE_BYTES:
      return "Bytes";
    case FieldDescriptor::TYPE_MESSAGE:
      return "Embedded";
    default:
      Unsupported(field, field.type_name());
  }
}

std::string WireType(const FieldDescriptor& field) {
  if (field.number() > kLastTwoByteField) Unsupported(field, "tags of more than two bytes");
  if (field.type() == FieldDescriptor::TYPE_FLOAT) return "Fixed32";
  return FieldDescriptor::IsTypePackable(field.type()) ? "Varint" : "Delimited";
}

// Schema types are qualified because a nested message may have the name of an outer one.
std::string ValueType(const FieldDescriptor& field) {
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_MESSAGE:
      return "ProtoBuf::" + CppName(field.message_type()->full_name());
    case FieldDescriptor::CPPTYPE_ENUM:
      return "ProtoBuf::" + CppName(field.enum_type()->full_name());
    case FieldDescriptor::CPPTYPE_STRING:
      return "std::string";
    case FieldDescriptor::CPPTYPE_BOOL:
    case FieldDescriptor::CPPTYPE_FLOAT:
      return field.cpp_type_name();
    default:
      return fmt::format("{}_t", field.cpp_type_name());
  }
}

std::string InitialValue(const FieldDescriptor& field) {
  switch (field.type()) {
    case FieldDescriptor::TYPE_ENUM:
      // A required field starts at 0 even where that is no constant.
      if (field.is_required()) return ValueType(field) + "()";
      return fmt::format("{}::{}", ValueType(field), field.default_value_enum()->name());
    case FieldDescriptor::TYPE_BOOL:
      return field.default_value_bool() ? "true" : "false";
    case FieldDescriptor::TYPE_UINT32:
      return std::to_string(field.default_value_uint32());
    default:
      if (field.has_default_value()) Unsupported(field, "default of this type");
      return "0";
  }
}

std::string CppName(const std::string& fullName) {
  static const std::regex kDot("\\.");
  return std::regex_replace(fullName.substr(kPackage.size() + 1), kDot, "::");
}

std::string TopicName(const FileDescriptor& file) { return file.name().substr(0, file.name().rfind('.')); }

bool IsTopic(const FileDescriptor& file) { return file.package() == kPackage; }

bool IsWeakImport(const FileDescriptor& file, const FileDescriptor& imported) {
  for (int i = 0; i < file.weak_dependency_count(); ++i) {
    if (file.weak_dependency(i) == &imported) return true;
  }
  return false;
}

bool IsOnlyDeclared(const FieldDescriptor& field) {
  return field.message_type() && IsWeakImport(*field.file(), *field.message_type()->file());
}

bool HoldsOnlyDeclared(const Descriptor& message) {
  for (int i = 0; i < message.field_count(); ++i) {
    if (IsOnlyDeclared(*message.field(i))) return true;
  }
  return false;
}

Messages InDefinitionOrder(const FileDescriptor& file) {
  Messages messages;
  for (int i = 0; i < file.message_type_count(); ++i) messages.push_back(file.message_type(i));
  return DefinitionOrder(messages).Result();
}

Messages InDefinitionOrder(const Descriptor& outer) {
  Messages messages;
  for (int i = 0; i < outer.nested_type_count(); ++i) messages.push_back(outer.nested_type(i));
  return DefinitionOrder(messages).Result();
}

Messages AllMessages(const FileDescriptor& file) {
  Messages all;
  AddWithNested(InDefinitionOrder(file), all);
  return all;
}

std::vector<const EnumDescriptor*> AllEnums(const FileDescriptor& file) {
  std::vector<const EnumDescriptor*> all;
  for (int i = 0; i < file.enum_type_count(); ++i) all.push_back(file.enum_type(i));
  for (const Descriptor* message : AllMessages(file)) {
    for (int i = 0; i < message->enum_type_count(); ++i) all.push_back(message->enum_type(i));
  }
  return all;
}

std::vector<const FieldDescriptor*> FieldsByNumber(const Descriptor& message) {
  std::vector<const FieldDescriptor*> fields;
  for (int i = 0; i < message.field_count(); ++i) fields.push_back(message.field(i));
  std::ranges::sort(fields, {}, &FieldDescriptor::number);
  return fields;
}

// The options are declared by the schema itself, so to this program they are unknown fields.
std::vector<std::string> CommandsOf(const Descriptor& message, const Direction& direction) {
  const auto* option = message.file()->pool()->FindExtensionByName(fmt::format("{}.{}", kPackage, direction.option));
  const auto& values = message.options().unknown_fields();
  std::vector<std::string> commands;
  for (int i = 0; option && i < values.field_count(); ++i) {
    if (values.field(i).number() != option->number()) continue;
    const auto* command = option->enum_type()->FindValueByNumber(static_cast<int>(values.field(i).varint()));
    commands.push_back(fmt::format("{}::{}", direction.enumeration, command->name()));
  }
  return commands;
}

}  // namespace kelm::messages
