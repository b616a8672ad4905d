#include "base/Any.h"

namespace kelm {

bool Any::operator==(const Any& other) const {
  if (!*this || !other) return !*this && !other;
  if (BoxedObject() || other.BoxedObject()) return BoxedObject() == other.BoxedObject();
  if (*m_type != *other.m_type) return false;
  return m_equal ? m_equal(m_value.get(), other.m_value.get()) : m_value == other.m_value;
}

std::shared_ptr<void> Any::BoxedValue(const std::type_info& type) const {
  return m_type && *m_type == type ? m_value : nullptr;
}

void Any::ThrowWrongType(const std::type_info& wanted) const {
  const Object* object = BoxedObject();
  const std::string found = object ? TypeName(typeid(*object)) : *this ? TypeName(*m_type) : "nothing";
  Fail("expected {} but found {}", TypeName(wanted), found);
}

}  // namespace kelm
