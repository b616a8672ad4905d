// Values that several features share and none owns.
#pragma once

#include <string>

namespace kelm::GlobalStatic {

// The scenes behind the login screen, and its music.
inline const std::string LoginSceneName = "map_si_002,map_si_003,map_si_001";
inline const std::string bgSound = "bgm_cp_020";

// The share of an inlaid gem's price that counts when the equipment is sold.
inline constexpr float CommomWreckCoefficient = 0.5f;

// Whether the map navigation alert travels by air.
inline bool IsFlight = false;

}  // namespace kelm::GlobalStatic
