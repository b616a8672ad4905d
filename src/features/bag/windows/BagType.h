// The tabs of the bag list. Only All to Material have one.
#pragma once

namespace kelm {

enum class BagType { None = -1, All, Equip, Daily, Material, Task };

}  // namespace kelm
