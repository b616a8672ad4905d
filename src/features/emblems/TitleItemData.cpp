/*
 * Fills a title's record in two halves: SetData takes its identity from the config row, while
 * SetState and ResetData touch what the player has.
 */
#include "features/emblems/TitleItemData.h"

#include "config/tables/Title.h"

namespace kelm {

void TitleItemData::SetState(bool own, int time, int val) {
  hasGot = own;
  getTime = time;
  value = val;
}

void TitleItemData::SetData(const Row<TitleTitleConfig>& config) {
  configData = config;
  // Without a row the old ids stay.
  if (!config) return;
  typeId = config->type;
  id = config->id;
  mode = 1;
}

void TitleItemData::ResetData() {
  getTime = 0;
  value = 0;
  hasGot = false;
  isNew = false;
}

}  // namespace kelm
