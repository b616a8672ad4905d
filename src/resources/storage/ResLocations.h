// Where content lies: the read-only package ("rom"), the writable cache ("ram") and the resource service.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/List.h"

namespace kelm {

class WebRequest;

// The lines of a version-check file.
enum class ncf_line_type {
  nlt_ab_vlist_md5,  // the digest of the newest zipped version list
  nlt_cf_vlist_md5,  // the code version, which only iOS compares
  nlt_game_ver,
  nlt_adp_md5,       // the digest of the patch list
  nlt_global_ver,    // below 2, the package must be replaced
  nlt_firstres_pkg,  // "digest|length" of the first package
  ntl_num,
};

struct ResLocations {
  static constexpr char kUrlListName[] = "kelm_urls.txt";
  static constexpr char kMinimumInstallName[] = "is_minipkg.txt";
  static constexpr char kZippedListName[] = "r.vlist.zip";
  static constexpr char kVersionCheckName[] = "r.vlist.zip.ncf";

  // These two are fixed on first use.
  static const std::string& romdir();
  static const std::string& ramdir();
  static std::string get_rom_path();
  static std::string get_ram_path();
  static std::string pkgdir();
  static std::string abdir_inram();

  // A bundle is an ab_rt or an ab_infile. Despite its extension, its file is not zipped.
  static std::string ab_fname(const auto& bundle) { return bundle.md5 + ".zip"; }
  static std::string abfpath_inrom(const auto& bundle) { return romdir() + "/" + bundle.name; }
  static std::string abfpath_inram(const auto& bundle) { return abdir_inram() + "/" + ab_fname(bundle); }
  static std::string aburl(const auto& bundle) { return resurl + "/nn/" + ab_fname(bundle); }
  static std::string vlist_urlpath(const std::string& vlist_md5);
  static std::string vlist_rampath();
  static std::string to_www_path(const std::string& fpath);

  // "Assets/RootRes/UI/Bag.xml" is asked for as "ui/bag", and a scene by its bare name.
  static std::string to_kelm_respath(std::string_view assetPath);
  static std::string assetpath2scenename(std::string_view assetPath);
  // The same with a scene's folders kept: the asset's key in the engine.
  static std::string AssetKeyOf(std::string_view assetPath);

  // Lines end in "\r\n", "\r" or "\n".
  static List<std::string> SplitLines(std::string_view text);
  static std::optional<std::string> ncf_read_line(ncf_line_type lt, std::string_view str);
  static std::optional<std::string> ncf_read_line(ncf_line_type lt, const WebRequest& tw);
  static std::optional<std::string> ncf_read_line_from_file(ncf_line_type lt, const std::string& fpath);

  // Takes the lines of the URL list, "res_url|ncf_url", and chooses one.
  static void set_res_url(const List<std::string>& config_lines, int tryidx);

  static inline List<std::string> kelm_res_url;
  static inline List<std::string> ncf_url;
  static inline int res_url_idx = 0;
  // Empty if the chosen line is of no use; the three below then stay as they were.
  static inline std::string cur_res_url;
  static inline std::string cur_ncf_url;
  static inline std::string resdir;
  static inline std::string resurl;
  static inline std::string ncf_fname;
};

}  // namespace kelm
