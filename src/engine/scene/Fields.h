// How a field is read from a template and carried into a deep copy. To support a new type, declare a
// `ReadField(FieldReader&, T&)` beside it, or register it with RECORD.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "base/Color.h"
#include "base/Curve.h"
#include "base/EnumNames.h"
#include "base/Geometry.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handler.h"
#include "engine/scene/TreeCopy.h"

namespace kelm {

class FieldReader;

struct FieldInfo {
  std::string_view name;
  bool isReference;  // To nodes or components, so it binds by id when the template does not write it.
  bool isOptional;
  void (*read)(void* object, FieldReader& reader);
  void (*copy)(void* to, const void* from, const TreeCopy& copy);
};

// One field's value in a template.
class FieldReader {
 public:
  virtual ~FieldReader() = default;

  virtual std::string Text() const = 0;
  // Items are the child elements, or else the pieces of the text between '|' (or spaces, if `wordItems`).
  virtual void ForEachItem(bool wordItems, const std::function<void(FieldReader&)>& read) = 0;
  virtual void ReadRecord(void* record, std::span<const FieldInfo> fields) = 0;
  // The node that is meant, or its first component, for which `fits` holds.
  virtual Object* Reference(bool (*fits)(const Object*), const std::type_info& wanted) = 0;
  virtual Handler BoundHandler() = 0;

  // Throws an error that names the file, the line and the field.
  [[noreturn]] virtual void Refuse(std::string_view reason) const = 0;
};

// Throws for a struct that RECORD has not registered.
std::span<const FieldInfo> RecordFields(const std::type_info& type);
bool IsRecord(const std::type_info& type);
void RegisterRecord(const std::type_info& type, std::vector<FieldInfo> fields);

// Numbers apart by spaces: exactly `count`, or the fewer or more that `least` and `most` allow.
std::vector<float> ReadNumbers(FieldReader& reader, int least, int most);
long long ReadInteger(FieldReader& reader, long long min, unsigned long long max);
int ReadEnum(FieldReader& reader, std::span<const EnumConstant> constants);

void ReadField(FieldReader& reader, bool& value);
void ReadField(FieldReader& reader, float& value);
void ReadField(FieldReader& reader, double& value);
void ReadField(FieldReader& reader, std::string& value);
void ReadField(FieldReader& reader, Vec2& value);   // One number stands for both.
void ReadField(FieldReader& reader, Vec3& value);   // One number stands for all; of two, z keeps its default.
void ReadField(FieldReader& reader, Vec4& value);   // One number stands for all.
void ReadField(FieldReader& reader, Quat& value);   // Euler angles.
void ReadField(FieldReader& reader, Color& value);  // "#rrggbb", "#rrggbbaa", or three or four numbers.
void ReadField(FieldReader& reader, Rect& value);   // x, y, width, height.
void ReadField(FieldReader& reader, Curve& value);
void ReadField(FieldReader& reader, Handler& value);

// Enumerations by name or number, integers in decimal or as "0x1f", and registered structs.
template <class T>
void ReadField(FieldReader& reader, T& value) {
  if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(ReadEnum(reader, EnumConstants<T>()));
  } else if constexpr (std::is_integral_v<T>) {
    value = static_cast<T>(ReadInteger(reader, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else {
    reader.ReadRecord(&value, RecordFields(typeid(T)));
  }
}

template <class T>
void ReadField(FieldReader& reader, Ref<T>& value) {
  const auto fits = [](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; };
  value = static_cast<T*>(reader.Reference(fits, typeid(T)));
}

// An asset by its path, or a registered struct.
template <class T>
void ReadField(FieldReader& reader, Ptr<T>& value) {
  if constexpr (std::derived_from<T, Asset>) {
    value = reader.Text().empty() ? nullptr : Assets::Load<T>(reader.Text());
  } else {
    value = New<T>();
    ReadField(reader, *value);
  }
}

template <class T>
void ReadField(FieldReader& reader, std::optional<T>& value) {
  ReadField(reader, value.emplace());
}

template <class T>
inline constexpr bool kIsReference = false;
template <class T>
inline constexpr bool kIsReference<Ref<T>> = true;
template <class T>
inline constexpr bool kIsReference<List<T>> = kIsReference<T>;

template <class T>
void ReadField(FieldReader& reader, List<T>& value) {
  value.Clear();
  reader.ForEachItem(std::is_scalar_v<T> || kIsReference<T>, [&](FieldReader& itemReader) {
    T item{};
    ReadField(itemReader, item);
    value.Add(std::move(item));
  });
}

template <class T>
void CopyField(T& to, const T& from, const TreeCopy& copy) {
  to = from;
  if constexpr (std::is_class_v<T> && !std::is_trivially_copyable_v<T> && !std::same_as<T, std::string>) {
    if (!IsRecord(typeid(T))) return;
    for (const FieldInfo& field : RecordFields(typeid(T))) field.copy(&to, &from, copy);
  }
}

template <class T>
void CopyField(Ref<T>& to, const Ref<T>& from, const TreeCopy& copy) {
  to = static_cast<T*>(copy.CounterpartOf(from.Get()));
}

inline void CopyField(Handler& to, const Handler& from, const TreeCopy& copy) {
  to.info = from.info;
  CopyField(to.target, from.target, copy);
}

// Assets are shared; structs are copied.
template <class T>
void CopyField(Ptr<T>& to, const Ptr<T>& from, const TreeCopy& copy) {
  if constexpr (std::derived_from<T, Asset>) {
    to = from;
  } else {
    to = from ? New<T>() : nullptr;
    if (from) CopyField(*to, *from, copy);
  }
}

template <class T>
void CopyField(List<T>& to, const List<T>& from, const TreeCopy& copy) {
  to = from;
  if constexpr (!PlainValue<T>) {
    for (int i = 0; i < from.Count(); ++i) CopyField(to[i], from[i], copy);
  }
}

}  // namespace kelm
