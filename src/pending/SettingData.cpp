/*
 * Reports sound and effects as enabled at volume 1; SaveAutoFightDeathInfo stores nothing, so its
 * pointer may be null.
 */
#include "features/settings/SettingData.h"

namespace kelm {

bool SettingData::disabledEffect() const { return false; }
bool SettingData::disabled() const { return false; }
float SettingData::volumeEffect() const { return 1; }
float SettingData::volume() const { return 1; }
void SettingData::SaveAutoFightDeathInfo(const Ptr<AutofightInfoData>&, uint64_t, bool) {}

}  // namespace kelm
