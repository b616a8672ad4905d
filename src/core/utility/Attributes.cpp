/*
 * Converts attribute numbers by fixed distances alone, without looking anything up.
 */
#include "core/utility/Attributes.h"

namespace kelm {
namespace {

constexpr int kFirstHighId = 550;
constexpr int kHighIdOffset = 547;
constexpr int kLastPlayerAttribute = 299;
constexpr int kTableOffset = 2;
constexpr int kFirstUnshiftedId = 85;

}  // namespace

int Utility::GetAttrIdById(int id) {
  // 550 becomes 3 and 846 becomes 299, while 300 to 549 and anything from 847 up give 0.
  if (id >= kFirstHighId) id -= kHighIdOffset;
  return id > kLastPlayerAttribute ? 0 : id;
}

int Utility::GetConfigIdByAttrId(int id) { return id + kTableOffset; }

int Utility::GetAttrIdByConfigId(int id) { return id < kFirstUnshiftedId ? id - kTableOffset : id; }

}  // namespace kelm
