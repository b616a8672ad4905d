// The file operations of the package and the cache. They keep no state, run on any thread and throw when they fail.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Bytes.h"

namespace kelm {

struct ResFiles {
  static void CreateDirectoryFromFilePath(const std::string& outFile);
  // Sorted, and empty if there is no such folder.
  static std::vector<std::string> FileNamesIn(const std::string& folder);

  static bool Exists(const std::string& fpath);
  static void fdel(const std::string& fpath);
  // In one step: the target is never missing in between.
  static void fmove(const std::string& source, const std::string& target);
  static std::optional<std::vector<uint8_t>> fread(const std::string& fpath);
  static void fwrite(const std::string& fpath, ByteSpan bytes);
  // Writes under a temporary name first.
  static void fsave_write(const std::string& fpath, ByteSpan datas);
  static void save_abfile(ByteSpan datas, const std::string& fname);

  static std::string calc_md5(ByteSpan buff);
  static std::string calc_file_md5(const std::string& fpath);
  static std::string CalcMD5(const std::string& fpath, int64_t& fsize);
  // For a missing file, the empty text and nothing.
  static std::string safe_calc_file_md5(const std::string& fpath);
  static std::optional<std::string> safe_calc_md5(const std::string& fpath);

  static void zipfile(const std::string& source, const std::string& target);
  static std::vector<uint8_t> zipstream(const std::string& fpath);
  static std::vector<uint8_t> zipstream(ByteSpan datas);
  // Gives 0, or 1 if anything fails.
  static int unzip2file(ByteSpan datas, const std::string& target_fpath);
};

}  // namespace kelm
