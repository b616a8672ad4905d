/*
 * Draws random numbers and hands out request numbers.
 */
#include "core/utility/Collections.h"

#include <algorithm>
#include <unordered_set>

#include "engine/scene/Random.h"

namespace kelm {

int Utility::getRandData(int begin, int end) { return Random::Range(begin, end); }

void Utility::getRandArray(List<int>& list, int begin, int end, int count) {
  // In 64 bits, because end - begin can overflow an int.
  const int64_t choices = std::max<int64_t>(int64_t{end} - begin, 1);
  std::unordered_set<int> taken;
  for (const int value : list) {
    // Entries outside the range use up none of its choices; counting them would end the loop below
    // too early.
    if (value >= begin && value < begin + choices) taken.insert(value);
  }
  while (list.Count() < count && std::ssize(taken) < choices) {
    const int value = getRandData(begin, std::max(begin, end));
    if (taken.insert(value).second) list.Add(value);
  }
}

uint32_t Utility::RequestId() {
  static uint32_t last = 0;
  return ++last;
}

}  // namespace kelm
