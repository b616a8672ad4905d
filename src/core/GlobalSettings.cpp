/*
 * Decides from platformType alone: 9 and 501 to 507, both ends included, count as stand-alone,
 * while the default 2 does not.
 */
#include "core/GlobalSettings.h"

namespace kelm {

bool GlobalSettings::IsDovrelStandalone() {
  constexpr int32_t kPublisherChannel = 9;
  constexpr int32_t kFirstStandaloneChannel = 501;
  constexpr int32_t kLastStandaloneChannel = 507;
  return platformType == kPublisherChannel ||
         (platformType >= kFirstStandaloneChannel && platformType <= kLastStandaloneChannel);
}

}  // namespace kelm
