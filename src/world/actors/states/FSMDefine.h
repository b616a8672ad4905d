// The parameters through which the states drive a model's controller.
#pragma once

#include <string_view>

namespace kelm::FSMDefine {

inline constexpr std::string_view AnimatorParaToState = "ToState";        // the state to go to, or 0
inline constexpr std::string_view AnimatorParaExtend = "Extend";          // its variant
inline constexpr std::string_view AnimatorParaMix = "Mix";                // the state laid over movement, or 0
inline constexpr std::string_view AnimatorParaProfession = "Profession";  // whose layer that one plays on, or 0
inline constexpr std::string_view AnimatorParaSpeed = "Speed";

enum class Extend {
  NONE,
  LEISURE01,
  LEISURE02,
  ATTACK_SKILL05A,
  ATTACK_SKILL05B,
  ATTACK_SKILL05C,
  ATTACK_SKILL05D,
  ATTACK_ATTACKED01,
  ATTACK_ATTACKED02,
  WALK,
  ATTACK_RUN,
  Count,
};

}  // namespace kelm::FSMDefine
