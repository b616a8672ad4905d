/*
 * Turns the text of template fields into values, and keeps the table of the structs' registered
 * fields. The overloads that parse do so through Require or ReadNumbers, which pass bad text to
 * the reader's Refuse. As that throws, a refused field keeps the value it had. Vectors, angles,
 * rectangles and plain-number colours share ReadNumbers, which checks how many numbers there are.
 */
#include "engine/scene/Fields.h"

#include <typeindex>

#include "base/Text.h"

namespace kelm {
namespace {

std::unordered_map<std::type_index, std::vector<FieldInfo>>& Records() {
  static auto& records = *new std::unordered_map<std::type_index, std::vector<FieldInfo>>;
  return records;
}

// Refuse never returns, which is why the value can be taken without another check.
template <class T>
T Require(const std::optional<T>& value, const FieldReader& reader, std::string_view expected) {
  if (!value) reader.Refuse(fmt::format("\"{}\" is not {}", reader.Text(), expected));
  return *value;
}

}  // namespace

std::span<const FieldInfo> RecordFields(const std::type_info& type) {
  // Checked first because operator[] would add an empty entry for an unknown type, and IsRecord
  // would then accept it. The span views the stored vector, so it holds until the type is
  // registered again.
  if (!IsRecord(type)) Fail("{} is not registered with RECORD", TypeName(type));
  return Records()[type];
}

bool IsRecord(const std::type_info& type) { return Records().contains(type); }

void RegisterRecord(const std::type_info& type, std::vector<FieldInfo> fields) { Records()[type] = std::move(fields); }

std::vector<float> ReadNumbers(FieldReader& reader, int least, int most) {
  std::vector<float> numbers;
  // Dropping empty pieces lets a run of blanks count as one separator. Empty text gives no
  // numbers, which the count check refuses when `least` is 1 or more.
  for (const std::string& word : SplitAny(reader.Text(), " \t\r\n", EmptyPieces::Drop)) {
    numbers.push_back(Require(ParseFloat(word), reader, "made of numbers"));
  }
  if (std::ssize(numbers) < least || std::ssize(numbers) > most) {
    reader.Refuse(fmt::format("\"{}\" has the wrong count of numbers", reader.Text()));
  }
  return numbers;
}

long long ReadInteger(FieldReader& reader, long long min, unsigned long long max) {
  const std::string text = reader.Text();
  std::optional<int64_t> number = ParseInt64(text);
  if (text.starts_with("0x")) number = ParseHex(text.substr(2));
  // std::cmp_greater compares by true value. A plain > would turn -1 into the largest unsigned
  // number and refuse it for an int field. For an 8-bit unsigned field, 0 to 255 pass, while -1
  // and 300 are refused.
  if (number && (*number < min || std::cmp_greater(*number, max))) number.reset();
  return Require(number, reader, "a whole number that fits");
}

int ReadEnum(FieldReader& reader, std::span<const EnumConstant> constants) {
  const std::string text = reader.Text();
  std::vector<std::string_view> names;
  for (const EnumConstant& constant : constants) {
    if (EqualsIgnoreCase(constant.name, text)) return constant.value;
    names.push_back(constant.name);
  }
  // Only text that matches no name gets here. A number is taken as it is, without looking for a
  // constant of that value; the names collected above serve the error text.
  return Require(ParseInt(text), reader, "one of " + Join(names, ", "));
}

void ReadField(FieldReader& reader, bool& value) { value = Require(ParseBool(reader.Text()), reader, "true or false"); }

void ReadField(FieldReader& reader, float& value) { value = Require(ParseFloat(reader.Text()), reader, "a number"); }

void ReadField(FieldReader& reader, double& value) { value = Require(ParseDouble(reader.Text()), reader, "a number"); }

void ReadField(FieldReader& reader, std::string& value) { value = reader.Text(); }

void ReadField(FieldReader& reader, Vec2& value) {
  const auto numbers = ReadNumbers(reader, 1, 2);
  // A single number is both front and back, so "2" gives (2, 2).
  value = {numbers.front(), numbers.back()};
}

void ReadField(FieldReader& reader, Vec3& value) {
  const auto numbers = ReadNumbers(reader, 1, 3);
  // The old z is read before the assignment replaces it: "3 4" over a default of (0, 0, 5) gives
  // (3, 4, 5).
  value =
      numbers.size() == 1 ? Vec3(numbers[0]) : Vec3(numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : value.z);
}

void ReadField(FieldReader& reader, Vec4& value) {
  auto numbers = ReadNumbers(reader, 1, 4);
  if (numbers.size() == 1) {
    value = Vec4(numbers[0]);
    return;
  }
  // The first call let 1 to 4 numbers through. Asking again for exactly 4 refuses 2 or 3 with the
  // usual error.
  numbers = ReadNumbers(reader, 4, 4);
  value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadField(FieldReader& reader, Quat& value) {
  const auto degrees = ReadNumbers(reader, 3, 3);
  value = FromEuler(degrees[0], degrees[1], degrees[2]);
}

void ReadField(FieldReader& reader, Color& value) {
  if (reader.Text().starts_with('#')) {
    value = Require(Color::FromHex(reader.Text()), reader, "a colour");
    return;
  }
  const auto numbers = ReadNumbers(reader, 3, 4);
  // Without a fourth number alpha is 1, so "1 0 0" is an opaque red.
  value = {numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1};
}

void ReadField(FieldReader& reader, Rect& value) {
  const auto numbers = ReadNumbers(reader, 4, 4);
  value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadField(FieldReader& reader, Curve& value) { value = Require(Curve::Parse(reader.Text()), reader, "a curve"); }

void ReadField(FieldReader& reader, Handler& value) { value = reader.BoundHandler(); }

}  // namespace kelm
