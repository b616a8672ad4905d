/*
 * Gathers the reading, writing, hashing and zipping of whole files. Writes go through fwrite,
 * which makes the folder and replaces the target; fsave_write adds a draft and a rename on top.
 * Functions that take a path may first ask Exists, so that a missing file becomes an ordinary
 * answer instead of an error.
 */
#include "resources/storage/ResFiles.h"

#include "base/Digest.h"
#include "base/Files.h"
#include "base/Text.h"
#include "base/Zip.h"
#include "resources/storage/OutputFile.h"
#include "resources/storage/ResLocations.h"

namespace kelm {

namespace fs = std::filesystem;

void ResFiles::CreateDirectoryFromFilePath(const std::string& outFile) {
  // Backslashes count as separators: "a\b\c.txt" needs the folder "a/b". A bare file name needs
  // none.
  const fs::path folder = fs::path(ReplaceAll(outFile, "\\", "/")).parent_path();
  if (folder.empty()) return;
  // The first attempt may lose a race with another thread.
  std::error_code error;
  fs::create_directories(folder, error);
  // The overload without an error code throws if the folder still cannot be made.
  if (error) fs::create_directories(folder);
}

std::vector<std::string> ResFiles::FileNamesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  // With an error code, a folder that cannot be opened gives an empty range instead of throwing.
  for (const auto& entry : fs::directory_iterator(folder, ignored)) {
    if (entry.is_regular_file(ignored)) names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

bool ResFiles::Exists(const std::string& fpath) {
  std::error_code ignored;
  return fs::is_regular_file(fpath, ignored);
}

void ResFiles::fdel(const std::string& fpath) {
  if (Exists(fpath)) fs::remove(fpath);
}

void ResFiles::fmove(const std::string& source, const std::string& target) { fs::rename(source, target); }

std::optional<std::vector<uint8_t>> ResFiles::fread(const std::string& fpath) {
  if (!Exists(fpath)) return std::nullopt;
  return Files::Read(fpath);
}

void ResFiles::fwrite(const std::string& fpath, ByteSpan bytes) {
  CreateDirectoryFromFilePath(fpath);
  // The temporary closes the file at the end of this statement, so fsave_write renames a finished
  // file.
  OutputFile(fpath, OutputFile::Mode::Replace).Write(bytes);
}

void ResFiles::fsave_write(const std::string& fpath, ByteSpan datas) {
  // The draft lies beside its target, which keeps the rename within one folder. If writing fails,
  // the old target is still whole.
  const std::string draft = fpath + ".tem";
  fwrite(draft, datas);
  fmove(draft, fpath);
}

void ResFiles::save_abfile(ByteSpan datas, const std::string& fname) {
  fsave_write(ResLocations::abdir_inram() + "/" + fname, datas);
}

std::string ResFiles::calc_md5(ByteSpan buff) { return Md5(buff); }

std::string ResFiles::calc_file_md5(const std::string& fpath) { return Md5OfFile(fpath); }

std::string ResFiles::CalcMD5(const std::string& fpath, int64_t& fsize) {
  // Size and digest come from the same bytes, so they agree even if the file is replaced
  // meanwhile.
  const auto bytes = Files::Read(fpath);
  fsize = std::ssize(bytes);
  return calc_md5(bytes);
}

std::string ResFiles::safe_calc_file_md5(const std::string& fpath) { return safe_calc_md5(fpath).value_or(""); }

std::optional<std::string> ResFiles::safe_calc_md5(const std::string& fpath) {
  if (!Exists(fpath)) return std::nullopt;
  return calc_file_md5(fpath);
}

void ResFiles::zipfile(const std::string& source, const std::string& target) {
  fwrite(target, ZipOne(Files::Read(source)));
}

std::vector<uint8_t> ResFiles::zipstream(const std::string& fpath) { return UnzipFirst(Files::Read(fpath)); }

std::vector<uint8_t> ResFiles::zipstream(ByteSpan datas) { return UnzipFirst(datas); }

int ResFiles::unzip2file(ByteSpan datas, const std::string& target_fpath) {
  try {
    // Unpacking finishes before fwrite touches the target, so damaged data leave an existing file
    // as it was. A failure during the write does not.
    fwrite(target_fpath, zipstream(datas));
    return 0;
  } catch (const std::exception&) {
    return 1;
  }
}

}  // namespace kelm
