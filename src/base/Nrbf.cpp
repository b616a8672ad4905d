/*
 * Turns a binary object stream into a tree of Values and back. Reader first parses the records
 * into flat Stored objects kept by id, and unfolds the root from them only when the end record is
 * reached, so a reference may point at an object that comes later. Writer relies on that, since it
 * queues nested records and arrays and writes them after the references to them. Numbers with an
 * announced type stand in the stream without a tag, so both sides depend on layouts and array
 * headers for their types.
 */
#include "base/Nrbf.h"

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_map>

#include "base/Fault.h"

namespace kelm::Nrbf {
namespace {

enum class Tag : uint8_t {
  Header = 0,
  ClassWithId = 1,
  ClassWithMembersAndTypes = 5,
  String = 6,
  BinaryArray = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  FewNulls = 13,
  ManyNulls = 14,
  PrimitiveArray = 15,
  ObjectArray = 16,
  StringArray = 17,
};

// The order gives the numbers in the stream, 0 to 7. PrimitiveArray has to stay last, since
// ReadTypeInfo refuses anything above it.
enum class Kind : uint8_t { Primitive, String, Object, SystemClass, Class, ObjectArray, StringArray, PrimitiveArray };

constexpr uint8_t kSingleArray = 0;
// Levels count from 0, so depth 32 still passes and 33 fails. Parsing and unfolding count
// separately.
constexpr int kDeepestNesting = 32;

template <class Enum>
Enum ReadEnum(ByteReader& input) {
  return static_cast<Enum>(input.Read<uint8_t>());
}

// Reads the stream into a graph of objects by id, then unfolds that into a tree.
class Reader {
 public:
  // The budget grows with the input: 1000 bytes give 256 * 1000 + 1048576 = 1304576. Only the
  // views in classNames are kept, so their text has to outlive the reader.
  Reader(ByteSpan bytes, std::initializer_list<std::string_view> classNames)
      : m_input(bytes), m_classNames(classNames), m_budget(kBudgetPerByte * bytes.size() + kLeastBudget) {}

  Value ReadAll() {
    if (ReadEnum<Tag>(m_input) != Tag::Header) Fail("not an object stream");
    const auto rootId = m_input.Read<int32_t>();
    m_input.Read<int32_t>();
    if (m_input.Read<int32_t>() != 1 || m_input.Read<int32_t>() != 0) Fail("unknown object stream version");
    for (Tag tag = NextTag(); tag != Tag::End; tag = NextTag()) ReadObject(tag, 0);
    // All ids are known only now. A root id that no object carries fails in Find.
    return Unfold(Id{rootId}, 0);
  }

 private:
  // Runs of nulls and shared objects let a few bytes stand for any amount of memory, so all of it is counted.
  static constexpr size_t kBudgetPerByte = 256;
  static constexpr size_t kLeastBudget = 1 << 20;

  struct Id {
    int32_t value;
  };
  using Slot = std::variant<std::monostate, uint8_t, int16_t, int32_t, int64_t, float, Id>;

  // The two lists run in parallel. A primitive of None means that the member's slot starts with a
  // tag instead of a bare number.
  struct Layout {
    std::string_view className;
    std::vector<std::string_view> names;
    std::vector<Primitive> primitives;
  };

  // An object as parsed, with its child objects as ids not yet followed. Text uses only text,
  // Record uses layout and slots, Array uses text, slots and itemPrimitive.
  struct Stored {
    enum class Shape { Text, Record, Array } shape;
    std::string_view text;  // Of an array, the class of its items.
    // Points into m_layouts, an unordered_map, whose elements stay in place when later layouts are
    // added.
    const Layout* layout = nullptr;
    std::vector<Slot> slots;
    Primitive itemPrimitive = Primitive::None;
  };

  struct TypeInfo {
    Primitive primitive = Primitive::None;
    std::string_view className;
  };

  void Spend(size_t bytes) {
    if (bytes > m_budget) Fail("the object stream unfolds to too much");
    m_budget -= bytes;
  }

  static void CheckDepth(int depth) {
    if (depth > kDeepestNesting) Fail("the object stream is nested too deeply");
  }

  // Libraries may stand before any record, and mean nothing to us.
  Tag NextTag() {
    for (;;) {
      const auto tag = ReadEnum<Tag>(m_input);
      if (tag != Tag::Library) return tag;
      m_input.Read<int32_t>();
      m_input.ReadText();
    }
  }

  // Returns just the id, so an object written in place and one that is referred to look the same
  // to Unfold. Nested objects are stored ahead of the one that holds them.
  Id ReadObject(Tag tag, int depth) {
    CheckDepth(depth);
    const auto id = m_input.Read<int32_t>();
    if (!m_objects.emplace(id, ReadBody(tag, id, depth)).second) Fail("two objects have the id {}", id);
    return {id};
  }

  Stored ReadBody(Tag tag, int32_t id, int depth) {
    switch (tag) {
      case Tag::String:
        return {Stored::Shape::Text, m_input.ReadText()};
      case Tag::ClassWithMembersAndTypes:
        return ReadMembers(ReadLayout(id), depth);
      case Tag::ClassWithId:
        return ReadMembers(Find(m_layouts, m_input.Read<int32_t>()), depth);
      case Tag::ObjectArray:
      case Tag::StringArray:
        return ReadItems(m_input.Read<int32_t>(), {}, depth);
      case Tag::PrimitiveArray: {
        // Read into a variable first, because the count precedes the type in the stream and
        // function arguments have no fixed order of evaluation.
        const auto count = m_input.Read<int32_t>();
        return ReadItems(count, ReadTypeInfo(Kind::Primitive), depth);
      }
      case Tag::BinaryArray:
        return ReadBinaryArray(depth);
      default:
        Fail("unsupported record of type {}", static_cast<int>(tag));
    }
  }

  template <class T>
  static const T& Find(const std::unordered_map<int32_t, T>& byId, int32_t id) {
    const auto found = byId.find(id);
    if (found == byId.end()) Fail("nothing has the id {}", id);
    return found->second;
  }

  // Reads what follows a kind byte, which differs by kind and may be nothing. Only Kind::Primitive
  // sets info.primitive; the type of a PrimitiveArray is read past, as that array is an object
  // which states its type itself.
  TypeInfo ReadTypeInfo(Kind kind) {
    if (kind > Kind::PrimitiveArray) Fail("unknown member type {}", static_cast<int>(kind));
    TypeInfo info;
    if (kind == Kind::Primitive) info.primitive = ReadEnum<Primitive>(m_input);
    if (kind == Kind::PrimitiveArray) ReadEnum<Primitive>(m_input);
    if (kind == Kind::SystemClass || kind == Kind::Class) info.className = m_input.ReadText();
    if (kind == Kind::Class) m_input.Read<int32_t>();
    return info;
  }

  // Stores the layout under the id of its record. If that id is taken, the earlier layout is
  // returned, and ReadObject then fails on the repeated object id.
  const Layout& ReadLayout(int32_t id) {
    Layout layout{m_input.ReadText()};
    if (std::ranges::find(m_classNames, layout.className) == m_classNames.end()) Fail("a record of a foreign class");
    const int count = m_input.ReadCount();
    for (int i = 0; i < count; ++i) layout.names.push_back(m_input.ReadText());
    // The kind bytes stand together ahead of the extra type data. The range is evaluated once, so
    // the reader is past them when the loop body reads that data.
    for (const uint8_t kind : m_input.ReadBytes(count)) {
      layout.primitives.push_back(ReadTypeInfo(static_cast<Kind>(kind)).primitive);
    }
    m_input.Read<int32_t>();
    return m_layouts.emplace(id, std::move(layout)).first->second;
  }

  Stored ReadMembers(const Layout& layout, int depth) {
    const auto primitiveAt = [&](size_t index) { return layout.primitives[index]; };
    return {Stored::Shape::Record, {}, &layout, ReadSlots(layout.names.size(), primitiveAt, depth)};
  }

  Stored ReadBinaryArray(int depth) {
    if (m_input.Read<uint8_t>() != kSingleArray || m_input.Read<int32_t>() != 1) Fail("unsupported shape of array");
    const auto count = m_input.Read<int32_t>();
    return ReadItems(count, ReadTypeInfo(ReadEnum<Kind>(m_input)), depth);
  }

  Stored ReadItems(int32_t count, TypeInfo type, int depth) {
    // Checked while still signed: as a size_t, -1 would become a huge count.
    if (count < 0) Fail("an array of negative length");
    const auto primitiveAt = [&](size_t) { return type.primitive; };
    return {Stored::Shape::Array, type.className, nullptr, ReadSlots(count, primitiveAt, depth), type.primitive};
  }

  // Fills exactly count slots, asking primitiveAt for each index whether a bare number or a tagged
  // record follows. With count 5 and 2 slots filled, a run of 3 nulls completes the list, while a
  // run of 4 fails because 4 > 5 - 2.
  template <class PrimitiveAt>
  std::vector<Slot> ReadSlots(size_t count, PrimitiveAt primitiveAt, int depth) {
    // Paid before reserving, so that a few bytes claiming two billion items fail here rather than
    // in the allocator.
    Spend(count * sizeof(Slot));
    std::vector<Slot> slots;
    slots.reserve(count);  // within the budget just spent
    while (slots.size() < count) {
      if (const Primitive primitive = primitiveAt(slots.size()); primitive != Primitive::None) {
        slots.push_back(ReadPrimitive(primitive));
      } else if (const Tag tag = NextTag(); tag == Tag::FewNulls || tag == Tag::ManyNulls) {
        const size_t nulls = tag == Tag::FewNulls ? m_input.Read<uint8_t>() : m_input.Read<uint32_t>();
        if (nulls > count - slots.size()) Fail("more nulls than places");
        slots.resize(slots.size() + nulls);
      } else {
        slots.push_back(ReadSlot(tag, depth));
      }
    }
    return slots;
  }

  Slot ReadSlot(Tag tag, int depth) {
    if (tag == Tag::Null) return {};
    if (tag == Tag::Reference) return Id{m_input.Read<int32_t>()};
    if (tag == Tag::TypedPrimitive) return ReadPrimitive(ReadEnum<Primitive>(m_input));
    return ReadObject(tag, depth + 1);
  }

  Slot ReadPrimitive(Primitive primitive) {
    if (primitive == Primitive::Byte) return m_input.Read<uint8_t>();
    if (primitive == Primitive::Int16) return m_input.Read<int16_t>();
    if (primitive == Primitive::Single) return m_input.Read<float>();
    if (primitive == Primitive::Int32) return m_input.Read<int32_t>();
    if (primitive == Primitive::Int64) return m_input.Read<int64_t>();
    Fail("unsupported primitive type {}", static_cast<int>(primitive));
  }

  // Texts are views until here, so a class or member name is paid for each time it is copied into
  // the tree.
  std::string Copy(std::string_view text) {
    Spend(text.size());
    return std::string(text);
  }

  // Follows references by copying, so an object used in several places is built and paid for once
  // for each. Without the budget, 30 arrays that each hold the next one twice would make about
  // 2^30 values. A cycle ends at the depth limit, if the budget does not run out first.
  Value Unfold(const Slot& slot, int depth) {
    // A Member holds a Value and its name, so this size covers an array item as well as a record
    // member.
    Spend(sizeof(Member));
    return std::visit(
        [&]<class T>(T content) -> Value {
          if constexpr (std::is_same_v<T, Id>) {
            return UnfoldObject(Find(m_objects, content.value), depth);
          } else {
            return {content};
          }
        },
        slot);
  }

  Value UnfoldObject(const Stored& stored, int depth) {
    CheckDepth(depth);
    if (stored.shape == Stored::Shape::Text) return {Copy(stored.text)};
    if (stored.shape == Stored::Shape::Array) {
      Array array{Copy(stored.text), {}, stored.itemPrimitive};
      array.items.reserve(stored.slots.size());
      for (const Slot& slot : stored.slots) array.items.emplace_back(Unfold(slot, depth + 1));
      return {std::move(array)};
    }
    Record record{Copy(stored.layout->className)};
    record.members.reserve(stored.slots.size());
    for (size_t i = 0; i < stored.slots.size(); ++i) {
      record.members.emplace_back(Copy(stored.layout->names[i]), Unfold(stored.slots[i], depth + 1));
    }
    return {std::move(record)};
  }

  ByteReader m_input;
  std::vector<std::string_view> m_classNames;
  size_t m_budget;
  std::unordered_map<int32_t, Layout> m_layouts;
  std::unordered_map<int32_t, Stored> m_objects;
};

// Writes records and arrays breadth first, each where its turn comes and a reference where it is used.
class Writer {
 public:
  // The queue holds pointers into root, so the tree must not change while this runs. A root that
  // is a text, a number or null makes std::get throw.
  std::vector<uint8_t> WriteAll(const Value& root) {
    Put(Tag::Header);
    for (const int32_t field : {kRootId, -1, 1, 0}) m_output.Write<int32_t>(field);
    Put(Tag::Library, kLibraryId);
    m_output.WriteText("Kelm");
    // A root record with a text and an array goes out as object 1, with the text in place as 3 and
    // a reference to 4. The array follows as 4 when its turn comes.
    for (m_due.emplace_back(kRootId, &root); !m_due.empty(); m_due.pop_front()) {
      const auto [id, value] = m_due.front();
      if (const auto* record = std::get_if<Record>(&value->content)) {
        WriteRecord(id, *record);
      } else {
        WriteArray(id, std::get<Array>(value->content));
      }
    }
    Put(Tag::End);
    return m_output.Take();
  }

 private:
  static constexpr int32_t kRootId = 1;
  static constexpr int32_t kLibraryId = 2;

  template <class Enum>
  void Put(Enum value) {
    m_output.Write<uint8_t>(static_cast<uint8_t>(value));
  }

  void Put(Tag tag, int32_t id) {
    Put(tag);
    m_output.Write<int32_t>(id);
  }

  static Primitive PrimitiveOf(const Value& value) {
    if (std::holds_alternative<uint8_t>(value.content)) return Primitive::Byte;
    if (std::holds_alternative<int16_t>(value.content)) return Primitive::Int16;
    if (std::holds_alternative<float>(value.content)) return Primitive::Single;
    if (std::holds_alternative<int32_t>(value.content)) return Primitive::Int32;
    return std::holds_alternative<int64_t>(value.content) ? Primitive::Int64 : Primitive::None;
  }

  // Empty unless the value is a record or an array of them.
  static std::string ClassOf(const Value& value) {
    if (const auto* record = std::get_if<Record>(&value.content)) return record->className;
    const auto* array = std::get_if<Array>(&value.content);
    return array && !array->itemClass.empty() ? array->itemClass + "[]" : "";
  }

  // The class test has to come before the last line, which would call an array of records a
  // StringArray. A null counts as a String.
  static Kind KindOf(const Value& value) {
    if (PrimitiveOf(value) != Primitive::None) return Kind::Primitive;
    if (!ClassOf(value).empty()) return Kind::Class;
    const auto* array = std::get_if<Array>(&value.content);
    if (!array) return Kind::String;
    return array->itemPrimitive == Primitive::None ? Kind::StringArray : Kind::PrimitiveArray;
  }

  void WriteClassName(std::string_view name) {
    m_output.WriteText(name);
    m_output.Write<int32_t>(kLibraryId);
  }

  // Names, kinds and extra type data go out in separate passes, the order in which ReadLayout
  // takes them in. String and StringArray have no extra data.
  void WriteLayout(const Record& record) {
    m_output.WriteText(record.className);
    m_output.Write<int32_t>(std::ssize(record.members));
    for (const auto& [name, value] : record.members) m_output.WriteText(name);
    for (const auto& [name, value] : record.members) Put(KindOf(value));
    for (const auto& [name, value] : record.members) {
      if (KindOf(value) == Kind::Primitive) Put(PrimitiveOf(value));
      if (KindOf(value) == Kind::PrimitiveArray) Put(std::get<Array>(value.content).itemPrimitive);
      if (KindOf(value) == Kind::Class) WriteClassName(ClassOf(value));
    }
    m_output.Write<int32_t>(kLibraryId);
  }

  // The first record of a class brings the layout, and later ones name only that record's id. They
  // are read back by that layout, which is why their members must be the same.
  void WriteRecord(int32_t id, const Record& record) {
    if (const auto [first, isNew] = m_layoutIds.emplace(record.className, id); isNew) {
      Put(Tag::ClassWithMembersAndTypes, id);
      WriteLayout(record);
    } else {
      Put(Tag::ClassWithId, id);
      m_output.Write<int32_t>(first->second);
    }
    for (const Member& member : record.members) WriteSlot(member.value);
  }

  // Numbers go out without a tag, so itemPrimitive must name the type that the items really hold,
  // or reading them back goes out of step.
  void WriteArray(int32_t id, const Array& array) {
    if (array.itemPrimitive != Primitive::None) {
      Put(Tag::PrimitiveArray, id);
      m_output.Write<int32_t>(std::ssize(array.items));
      Put(array.itemPrimitive);
    } else if (array.itemClass.empty()) {
      Put(Tag::StringArray, id);
      m_output.Write<int32_t>(std::ssize(array.items));
    } else {
      Put(Tag::BinaryArray, id);
      Put(kSingleArray);
      m_output.Write<int32_t>(1);
      m_output.Write<int32_t>(std::ssize(array.items));
      Put(Kind::Class);
      WriteClassName(array.itemClass);
    }
    for (const Value& item : array.items) WriteSlot(item);
  }

  // Numbers, nulls and texts are written in place. Records and arrays leave a reference and join
  // the queue, so the writing does not recurse however deep the tree is.
  void WriteSlot(const Value& value) {
    std::visit(
        [&]<class T>(const T& content) {
          if constexpr (std::is_arithmetic_v<T>) {
            m_output.Write<T>(content);
          } else if constexpr (std::is_same_v<T, std::monostate>) {
            Put(Tag::Null);
          } else if constexpr (std::is_same_v<T, std::string>) {
            Put(Tag::String, ++m_lastId);
            m_output.WriteText(content);
          } else {
            Put(Tag::Reference, ++m_lastId);
            m_due.emplace_back(m_lastId, &value);
          }
        },
        value.content);
  }

  ByteWriter m_output;
  // Counting goes on from the library's id, so the first new object gets 3 and cannot clash with
  // the root's 1 or the library's 2.
  int32_t m_lastId = kLibraryId;
  std::deque<std::pair<int32_t, const Value*>> m_due;
  std::map<std::string, int32_t> m_layoutIds;
};

template <class T>
const T& ContentOrEmpty(const Value& value) {
  static const T empty;
  if (const auto* content = std::get_if<T>(&value.content)) return *content;
  if (!std::holds_alternative<std::monostate>(value.content)) Fail("a stored value is of the wrong kind");
  return empty;
}

}  // namespace

const Value& Record::operator[](std::string_view name) const {
  const auto found = std::ranges::find(members, name, &Member::name);
  if (found == members.end()) Fail("{} has no member {}", className, name);
  return found->value;
}

// Widens whichever integer type the stream used, so callers need not know its width. A float or a
// null fails.
int64_t Value::AsInteger() const {
  if (const auto* number = std::get_if<uint8_t>(&content)) return *number;
  if (const auto* number = std::get_if<int16_t>(&content)) return *number;
  if (const auto* number = std::get_if<int32_t>(&content)) return *number;
  if (const auto* number = std::get_if<int64_t>(&content)) return *number;
  Fail("a stored value is not an integer");
}

float Value::AsFloat() const {
  if (const auto* number = std::get_if<float>(&content)) return *number;
  Fail("a stored value is not a float");
}

std::string Value::AsText() const { return ContentOrEmpty<std::string>(*this); }

const std::vector<Value>& Value::AsItems() const { return ContentOrEmpty<Array>(*this).items; }

// Unlike AsText and AsItems, this fails on a null. The class name must match exactly.
const Record& Value::AsRecord(std::string_view className) const {
  const auto* record = std::get_if<Record>(&content);
  if (!record || record->className != className) Fail("a stored value is not a {}", className);
  return *record;
}

Value Read(ByteSpan bytes, std::initializer_list<std::string_view> classNames) {
  return Reader(bytes, classNames).ReadAll();
}

std::vector<uint8_t> Write(const Value& root) { return Writer().WriteAll(root); }

}  // namespace kelm::Nrbf
