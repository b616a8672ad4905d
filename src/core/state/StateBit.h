// A word of 64 flags. Its methods take a number or a constant of an enumeration of masks.
#pragma once

#include <cstdint>

namespace kelm {

class StateBit {
 public:
  StateBit& add(auto bits) {
    state |= static_cast<uint64_t>(bits);
    return *this;
  }
  // Clears the bits only if all of them are set.
  bool remove(auto bits) {
    if (!has(bits)) return false;
    state &= ~static_cast<uint64_t>(bits);
    return true;
  }
  // Whether all of the bits are set, so true for none.
  bool has(auto bits) const { return (static_cast<uint64_t>(bits) & ~state) == 0; }

  bool isNone() const { return state == 0; }
  void reset() { state = 0; }
  uint64_t v() const { return state; }

  uint64_t state = 0;
};

}  // namespace kelm
