/*
 * Gives each watched object one counted Life, made at the first watch; clearing its object pointer
 * empties all those handles at once.
 */
#include "base/Object.h"

#include "base/Fault.h"

namespace kelm {

Watch::Watch(const Object* object) {
  if (!object || object->m_retired) return;
  Life*& life = object->m_self.m_life;
  // The count of 1 is the object's own hold through m_self.
  if (!life) life = new Life{const_cast<Object*>(object), 1};
  m_life = life;
  ++m_life->holders;
}

void Watch::Release() {
  if (--m_life->holders == 0) delete m_life;
}

Object::~Object() { Recycle(); }

void Object::Recycle() {
  if (m_self.m_life) m_self.m_life->object = nullptr;
  m_self = {};
}

void Object::Retire() {
  Recycle();
  m_retired = true;
}

void ThrowEmptyHandle(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  name.pop_back();
  Fail("the {} is missing or gone", name);
}

}  // namespace kelm
