/*
 * Builds protobuf bodies from random values, using the schema's description at run time and no
 * generated classes. NewReferenceMessage looks a type up and makes an empty message, a filler
 * walks its fields recursively through reflection, and libprotobuf serialises the result. Filler
 * gives ordinary values; ExtremeFiller gives limits and nonsense under a size budget. All
 * randomness comes from one generator per filler, so a type and a seed give the same values again.
 */
#include "tests/support/SampleBodies.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <fstream>
#include <limits>
#include <random>

#include "base/Fault.h"
#include "tests/support/Folders.h"

namespace kelm {
namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;

// The schema as libprotobuf sees it, read from the description that the build generates.
struct Reference {
  Reference() {
    std::ifstream file(BuildFolder() / "generated/protocol/schema.pb", std::ios::binary);
    pb::FileDescriptorSet set;
    if (!set.ParseFromIstream(&file)) Fail("cannot read the description of the schema");
    // BuildFile resolves imports against what the pool already holds, so a file has to come after
    // those it imports.
    for (const auto& topic : set.file()) pool.BuildFile(topic);
  }

  // Declared before the factory and so destroyed after it: the factory's prototypes refer to
  // descriptors that the pool owns.
  pb::DescriptorPool pool;
  pb::DynamicMessageFactory factory;
};

// Fills a message with ordinary values. Required fields are set whatever the seed.
class Filler {
 public:
  // Seed 0 still seeds the generator; it only turns off the leaving out of fields.
  explicit Filler(uint32_t seed) : m_random(seed), m_setsEverything(seed == 0) {}

  void Fill(pb::Message& message) {
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
      const Field* field = message.GetDescriptor()->field(i);
      // Drops about one in four of the fields that are not required, repeated ones included.
      if (!field->is_required() && !m_setsEverything && m_random() % 4 == 0) continue;
      // A repeated field that is kept gets one to three entries.
      const int count = field->is_repeated() ? 1 + m_random() % 3 : 1;
      for (int n = 0; n < count; ++n) Put(message, field);
    }
  }

 private:
  // Of every length, so that small ids come up as often as ten-byte numbers.
  uint64_t Number() {
    const uint64_t bits = m_random();
    // A shift of 60 leaves 0 to 15, a shift of 0 the whole 64 bits.
    return bits >> m_random() % 64;
  }

  std::string Text(bool binary) {
    static constexpr std::string_view kPieces[] = {"a", "Kelm", " ", "7", ",", "é", "龍", "🙂", "\xff"};
    // The last piece is not valid UTF-8, so only fields of raw bytes may draw it.
    const size_t choices = std::size(kPieces) - (binary ? 0 : 1);
    std::string text;
    // Runs one to eight times, so the text is never empty and never equals the empty default that
    // Put compares with.
    for (int n = m_random() % 8; n >= 0; --n) text += kPieces[m_random() % choices];
    return text;
  }

  template <class Setter, class T>
  static void Put(pb::Message& message, const Field* field, Setter set, Setter add, T value, const T& usual) {
    // A reader cannot tell an optional field sent at its default from one left out, unless it
    // looks at presence, so such a value is not written. Required and repeated fields take any
    // value.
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
        // Sixteenths from -2048 to 2047.9375, which a float holds exactly.
        return Put(message, field, &R::SetFloat, &R::AddFloat, int16_t(m_random()) / 16.0f, 0.0f);
      case Field::CPPTYPE_BOOL:
        // With seed 0 the flag takes the opposite of its default, or Put would leave it out.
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

// Fills a message with values at the limits of their types. Depth, list lengths and a running
// count of bytes keep the tree from growing without end.
class ExtremeFiller {
 public:
  // Filling stops once the body is sure to be longer than `budget`, which no frame could carry: such a body is never
  // fed, and the tree of a few hundred megabytes that it would grow into is left ungrown.
  ExtremeFiller(uint32_t seed, bool small, size_t budget) : m_random(seed), m_small(small), m_budget(budget) {}

  void Fill(pb::Message& message, int depth = 0) {
    if (Overspent()) return;
    const pb::Descriptor& type = *message.GetDescriptor();
    // One list near the top is made very long; the rest stay short, so that nesting does not multiply it.
    const int longList = depth < 2 && type.field_count() > 0 ? int(m_random() % type.field_count()) : -1;
    for (int i = 0; i < type.field_count(); ++i) {
      const Field* field = type.field(i);
      const bool embedded = field->cpp_type() == Field::CPPTYPE_MESSAGE;
      // Leaves out half of the embedded messages and a fifth of the other fields, unless they are
      // required.
      if (!field->is_required() && m_random() % (embedded ? 2 : 5) == 0) continue;
      // Holds for required messages too, so a deep body may lack some; that is why ExtremeBody
      // uses the partial serialisation, which does not insist on them.
      if (embedded && depth >= kMaxDepth) continue;
      int count = 1;
      if (field->is_repeated()) {
        // Only the chosen field can get the thousand entries, and then half the time; other lists
        // get none to three. The small pass skips a draw here, so its values are not the first
        // pass's values shortened.
        count = i == longList && !m_small && m_random() % 2 == 0 ? kLongList : int(m_random() % 4);
      }
      for (int n = 0; n < count && !Overspent(); ++n) Put(message, field, depth);
    }
  }

  // The count is a lower bound, so going over the budget proves the body too long, but staying
  // under it does not prove that it fits.
  bool Overspent() const { return m_spent > m_budget; }

 private:
  static constexpr int kMaxDepth = 4;
  static constexpr int kLongList = 1000;

  template <class T>
  T Pick(std::initializer_list<T> choices) {
    // The whole list is evaluated before one entry is picked, so Integer draws three numbers
    // whatever it returns.
    return choices.begin()[m_random() % choices.size()];
  }

  // Callers cast the result to the field's width, which wraps: 0xFFFFFFFF becomes -1 in a signed
  // 32-bit field.
  int64_t Integer() {
    using L64 = std::numeric_limits<int64_t>;
    using L32 = std::numeric_limits<int32_t>;
    return Pick<int64_t>({0, -1, 1, 2, L32::max(), L32::min(), L32::max() + int64_t(1), 0xFFFFFFFF, 1'000'000'000,
                          L64::max(), L64::min(), int64_t(m_random()), -int64_t(m_random() % 100000)});
  }

  float Real() {
    using L = std::numeric_limits<float>;
    return Pick<float>({L::quiet_NaN(), L::infinity(), -L::infinity(), L::max(), -L::max(), L::denorm_min(), -0.0f,
                        1e30f, -1e30f, 0.0f, 0.5f, -1.0f});
  }

  std::string Text() {
    switch (m_random() % 6) {
      case 0:
        return std::string(m_small ? 300 : 5000 + m_random() % 5000, 'W');
      case 1:
        return "{0} {1} {99} xxx xxx %s %n";
      case 2:
        // The explicit length keeps the leading zero byte; built from the bare literal, the string
        // would end before it.
        return std::string("\0\x01\n\r\t\x7f", 6) + "[ff0000]" + "<color>";
      case 3:
        return "\xc3\x28\xed\xa0\x80\xf8\x88\x80\x80\x80";  // not UTF-8
      case 4:
        return "../../../etc/passwd;|&`$(x)";
      default:
        return "";
    }
  }

  void Put(pb::Message& message, const Field* field, int depth) {
    const pb::Reflection& r = *message.GetReflection();
    const bool many = field->is_repeated();
    // Each value takes at least a byte on the wire, and a text at least its own length.
    ++m_spent;
    switch (field->cpp_type()) {
      case Field::CPPTYPE_INT32:
        return many ? r.AddInt32(&message, field, int32_t(Integer())) : r.SetInt32(&message, field, int32_t(Integer()));
      case Field::CPPTYPE_UINT32:
        return many ? r.AddUInt32(&message, field, uint32_t(Integer()))
                    : r.SetUInt32(&message, field, uint32_t(Integer()));
      case Field::CPPTYPE_INT64:
        return many ? r.AddInt64(&message, field, Integer()) : r.SetInt64(&message, field, Integer());
      case Field::CPPTYPE_UINT64:
        return many ? r.AddUInt64(&message, field, uint64_t(Integer()))
                    : r.SetUInt64(&message, field, uint64_t(Integer()));
      case Field::CPPTYPE_FLOAT:
        return many ? r.AddFloat(&message, field, Real()) : r.SetFloat(&message, field, Real());
      case Field::CPPTYPE_DOUBLE:
        return many ? r.AddDouble(&message, field, Real()) : r.SetDouble(&message, field, Real());
      case Field::CPPTYPE_BOOL:
        return many ? r.AddBool(&message, field, m_random() % 2) : r.SetBool(&message, field, m_random() % 2);
      case Field::CPPTYPE_ENUM: {
        // Within the range, or a number that names nothing.
        const pb::EnumDescriptor& values = *field->enum_type();
        const pb::EnumValueDescriptor* value = values.value(int(m_random() % values.value_count()));
        const int number = m_random() % 2 ? value->number() : int(Pick<int64_t>({-1, 9999, 1 << 30}));
        // The number is widened with its sign, as the wire format does for enumerations, so -1
        // takes ten bytes.
        if (!values.FindValueByNumber(number)) {
          // A closed enumeration keeps an unknown number apart; our decoder sees it all the same.
          message.GetReflection()->MutableUnknownFields(&message)->AddVarint(field->number(),
                                                                             uint64_t(int64_t(number)));
          return;
        }
        return many ? r.AddEnumValue(&message, field, number) : r.SetEnumValue(&message, field, number);
      }
      case Field::CPPTYPE_STRING: {
        std::string text = Text();
        // Counted before the text is moved into the message.
        m_spent += text.size();
        return many ? r.AddString(&message, field, std::move(text)) : r.SetString(&message, field, std::move(text));
      }
      default:
        Fill(*(many ? r.AddMessage(&message, field) : r.MutableMessage(&message, field)), depth + 1);
    }
  }

  std::mt19937_64 m_random;
  bool m_small;
  size_t m_budget;
  size_t m_spent = 0;
};

}  // namespace

std::unique_ptr<pb::Message> NewReferenceMessage(std::string_view typeName) {
  // Loaded on the first call and kept until the process ends, since messages made by the factory
  // must not outlive it.
  static Reference reference;
  std::string name = "ProtoBuf." + std::string(typeName);
  // "CreaturesCreateData::Player" is looked up as "ProtoBuf.CreaturesCreateData.Player".
  for (size_t at = name.find("::"); at != name.npos; at = name.find("::")) name.replace(at, 2, ".");
  const pb::Descriptor* type = reference.pool.FindMessageTypeByName(name);
  if (!type) Fail("the schema has no message {}", typeName);
  // The prototype stays with the factory; New makes a separate message that the caller owns.
  return std::unique_ptr<pb::Message>(reference.factory.GetPrototype(type)->New());
}

std::string SampleBody(std::string_view typeName, uint32_t seed) {
  const auto message = NewReferenceMessage(typeName);
  Filler(seed).Fill(*message);
  return message->SerializeAsString();
}

std::string ExtremeBody(std::string_view typeName, uint32_t seed, size_t maxSize) {
  // A body that a frame cannot carry is made again with short texts and lists.
  for (const bool small : {false, true}) {
    const auto message = NewReferenceMessage(typeName);
    ExtremeFiller filler(seed, small, maxSize);
    filler.Fill(*message);
    // Such a message was abandoned half filled, so it is not worth serialising.
    if (filler.Overspent()) continue;
    std::string body = message->SerializePartialAsString();
    // The real size has to be checked as well, because the filler counts neither tags nor length
    // prefixes.
    if (body.size() <= maxSize) return body;
  }
  // Reached when even the small pass is too long.
  return {};
}

}  // namespace kelm
