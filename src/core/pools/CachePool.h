// A process-wide stock of plain data objects for each class. An object comes back with the values that it last held,
// so its user fills it again. One that something still holds is never handed out.
#pragma once

#include <vector>

#include "base/Ptr.h"

namespace kelm {

class CachePool {
 public:
  template <class T>
  static Ptr<T> GetDataFromPool() {
    std::vector<Ptr<T>>& stock = Stock<T>();
    while (!stock.empty()) {
      Ptr<T> object = std::move(stock.back());
      stock.pop_back();
      if (object.IsOnlyHolder()) return object;
    }
    return New<T>();
  }

  template <class T>
  static void RemoveToPool(const Ptr<T>& object) {
    T* const released = object.Get();
    if (!released) return;
    if constexpr (std::derived_from<T, Object>) released->Recycle();
    if (typeid(*released) == typeid(T) && Stock<T>().size() < kMaxStock) Stock<T>().push_back(object);
  }

 private:
  static constexpr size_t kMaxStock = 1000;

  template <class T>
  static std::vector<Ptr<T>>& Stock() {
    static auto& stock = *new std::vector<Ptr<T>>();
    return stock;
  }
};

}  // namespace kelm
