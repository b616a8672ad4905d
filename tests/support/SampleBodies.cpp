#include "tests/support/SampleBodies.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <fstream>
#include <random>

#include "base/Fault.h"
#include "tests/support/Folders.h"

namespace kelm {
namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;

struct Reference {
  Reference() {
    std::ifstream file(BuildFolder() / "generated/protocol/schema.pb", std::ios::binary);
    pb::FileDescriptorSet set;
    if (!set.ParseFromIstream(&file)) Fail("cannot read the description of the schema");
    for (const auto& topic : set.file()) pool.BuildFile(topic);
  }

  pb::DescriptorPool pool;
  pb::DynamicMessageFactory factory;
};

class Filler {
 public:
  explicit Filler(uint32_t seed) : m_random(seed), m_setsEverything(seed == 0) {}

  void Fill(pb::Message& message) {
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
      const Field* field = message.GetDescriptor()->field(i);
      if (!field->is_required() && !m_setsEverything && m_random() % 4 == 0) continue;
      const int count = field->is_repeated() ? 1 + m_random() % 3 : 1;
      for (int n = 0; n < count; ++n) Put(message, field);
    }
  }

 private:
  // Of every length, so that small ids come up as often as ten-byte numbers.
  uint64_t Number() {
    const uint64_t bits = m_random();
    return bits >> m_random() % 64;
  }

  std::string Text(bool binary) {
    static constexpr std::string_view kPieces[] = {"a", "Kelm", " ", "7", ",", "é", "龍", "🙂", "\xff"};
    const size_t choices = std::size(kPieces) - (binary ? 0 : 1);
    std::string text;
    for (int n = m_random() % 8; n >= 0; --n) text += kPieces[m_random() % choices];
    return text;
  }

  template <class Setter, class T>
  static void Put(pb::Message& message, const Field* field, Setter set, Setter add, T value, const T& usual) {
    if (field->is_optional() && value == usual) return;
    (message.GetReflection()->*(field->is_repeated() ? add : set))(&message, field, value);
  }

  void Put(pb::Message& message, const Field* field) {
    using R = pb::Reflection;
    switch (field->cpp_type()) {
      case Field::CPPTYPE_INT32:
        return Put(message, field, &R::SetInt32, &R::AddInt32, int32_t(Number()), field->default_value_int32());
      case Field::CPPTYPE_UINT32:
        return Put(message, field, &R::SetUInt32, &R::AddUInt32, uint32_t(Number()), field->default_value_uint32());
      case Field::CPPTYPE_INT64:
        return Put(message, field, &R::SetInt64, &R::AddInt64, int64_t(Number()), field->default_value_int64());
      case Field::CPPTYPE_UINT64:
        return Put(message, field, &R::SetUInt64, &R::AddUInt64, Number(), field->default_value_uint64());
      case Field::CPPTYPE_FLOAT:
        return Put(message, field, &R::SetFloat, &R::AddFloat, int16_t(m_random()) / 16.0f, 0.0f);
      case Field::CPPTYPE_BOOL:
        return Put(message, field, &R::SetBool, &R::AddBool,
                   m_setsEverything ? !field->default_value_bool() : m_random() % 2 == 0, field->default_value_bool());
      case Field::CPPTYPE_ENUM:
        return Put(message, field, &R::SetEnum, &R::AddEnum,
                   field->enum_type()->value(m_random() % field->enum_type()->value_count()),
                   field->default_value_enum());
      case Field::CPPTYPE_STRING:
        return Put(message, field, &R::SetString, &R::AddString, Text(field->type() == Field::TYPE_BYTES),
                   std::string());
      default:
        const R& reflection = *message.GetReflection();
        Fill(*(field->is_repeated() ? reflection.AddMessage(&message, field)
                                    : reflection.MutableMessage(&message, field)));
    }
  }

  std::mt19937_64 m_random;
  bool m_setsEverything;
};

}  // namespace

std::unique_ptr<pb::Message> NewReferenceMessage(std::string_view typeName) {
  static Reference reference;
  std::string name = "ProtoBuf." + std::string(typeName);
  for (size_t at = name.find("::"); at != name.npos; at = name.find("::")) name.replace(at, 2, ".");
  const pb::Descriptor* type = reference.pool.FindMessageTypeByName(name);
  if (!type) Fail("the schema has no message {}", typeName);
  return std::unique_ptr<pb::Message>(reference.factory.GetPrototype(type)->New());
}

std::string SampleBody(std::string_view typeName, uint32_t seed) {
  const auto message = NewReferenceMessage(typeName);
  Filler(seed).Fill(*message);
  return message->SerializeAsString();
}

}  // namespace kelm
