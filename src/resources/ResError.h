// How a load, a download or a version check ended.
#pragma once

namespace kelm {

enum class errcode {
  none = 0,
  asset_not_found = 1,
  load_file_failed = 2,
  load_version_file_failed = 3,
  md5_verify_failed = 4,
  update_cancelled = 5,
  save_file_failed = 6,
  cdn_res_version_err = 7,
  pkg_need_update = 8,
  need_restart = 9,
  need_stop_other_game_for_update = 10,
  usr_abort_download = 11,
  read_ab_failed = 12,
};

}  // namespace kelm
