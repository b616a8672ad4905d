// Utility's functions for lists, random draws and running numbers.
#pragma once

#include <cstdint>
#include <utility>

#include "base/List.h"

namespace kelm::Utility {

// From `begin` up to but not including `end`; `begin` if the range is empty.
int getRandData(int begin, int end);
// Adds draws that the list does not hold yet, until it has `count` entries or the range has no more to give.
void getRandArray(List<int>& list, int begin, int end, int count);

template <class T>
void Shuffle(List<T>& list) {
  for (int i = list.Count() - 1; i > 0; --i) std::swap(list[i], list[getRandData(0, i + 1)]);
}

// 1, then 2, and so on for the whole run.
uint32_t RequestId();

}  // namespace kelm::Utility
