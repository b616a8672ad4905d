#include "base/List.h"

#include <numeric>

#include "base/Fault.h"

namespace kelm {

void ThrowBadIndex(long long index, size_t count) { Fail("index {} is outside a list of {}", index, count); }

// A bottom-up merge sort: its bounds never depend on the comparer, unlike those of the standard sorts.
std::vector<int> SortedOrder(int count, const std::function<bool(int, int)>& before) {
  std::vector<int> order(count);
  std::vector<int> merged(count);
  std::iota(order.begin(), order.end(), 0);
  for (int width = 1; width < count; width *= 2) {
    for (int start = 0; start < count; start += 2 * width) {
      const int middle = std::min(start + width, count);
      const int end = std::min(middle + width, count);
      int left = start;
      int right = middle;
      for (int out = start; out < end; ++out) {
        const bool takeRight = left == middle || (right < end && before(order[right], order[left]));
        merged[out] = order[takeRight ? right++ : left++];
      }
    }
    order.swap(merged);
  }
  return order;
}

}  // namespace kelm
