// The base of whatever lives in an OpenGL context. It is void once its window has closed, and its owner makes another.
#pragma once

#include <memory>

namespace kelm {

class GpuObject {
 public:
  GpuObject();
  GpuObject(const GpuObject&) = delete;
  GpuObject& operator=(const GpuObject&) = delete;

  bool IsAlive() const;

 private:
  int m_context;
};

template <class T>
bool IsUsable(const std::unique_ptr<T>& object) {
  return object && object->IsAlive();
}

}  // namespace kelm
