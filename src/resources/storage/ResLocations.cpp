/*
 * Works out where resources lie: in the package, in the writable folder and on the server. The two
 * local roots are found once and kept. The server's addresses are built from static fields that
 * set_res_url fills, so it has to run before vlist_urlpath is of use. The rest turns asset paths
 * into keys and picks single lines out of configuration text.
 */
#include "resources/storage/ResLocations.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/platform/Application.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/WebRequest.h"

namespace kelm {
namespace {

constexpr std::string_view kRootFolder = "/rootres/";
constexpr std::string_view kSceneExtension = ".scene";
constexpr size_t kShortestUrl = 3;

// Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is returned.
std::string_view AfterLastSlash(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::string WithoutExtension(std::string_view path) {
  const size_t dot = path.rfind('.');
  // A leading dot is part of the name, not the start of an extension. Without a dot the path is
  // kept whole.
  return std::string(dot == 0 ? path : path.substr(0, dot));
}

}  // namespace

const std::string& ResLocations::romdir() {
  static const std::string AndroidRomPath = get_rom_path();
  return AndroidRomPath;
}

const std::string& ResLocations::ramdir() {
  static const std::string ram_dir = get_ram_path();
  return ram_dir;
}

std::string ResLocations::get_rom_path() {
  try {
    // Assets inside an Android package are addressed as entries of its archive. If the native call
    // fails, the plain package folder serves instead.
    return "jar:file://" + NativeBridge::Call<std::string>(NativeBridge::kActivity, "getRomPath") + "!/assets";
  } catch (const NativeError&) {
    return Application::PackageFolder();
  }
}

std::string ResLocations::get_ram_path() {
  if (Application::IsMobile() || Application::HasOwnHome()) return Application::DataFolder();
  // The folder stands beside the program and is named after it: "/opt/game.bin" gives
  // "/opt/game_Data_ram".
  return std::filesystem::path(Application::ExecutablePath()).replace_extension().string() + "_Data_ram";
}

std::string ResLocations::pkgdir() { return std::filesystem::path(Application::PackageFolder()).parent_path(); }

std::string ResLocations::abdir_inram() { return ramdir() + "/nn"; }

std::string ResLocations::vlist_urlpath(const std::string& vlist_md5) {
  return resurl + "/nn/" + kZippedListName + "." + vlist_md5 + ".zip";
}

std::string ResLocations::vlist_rampath() { return ramdir() + "/" + kZippedListName; }

std::string ResLocations::to_www_path(const std::string& fpath) {
  return Contains(fpath, "://") ? fpath : "file://" + fpath;
}

std::string ResLocations::AssetKeyOf(std::string_view assetPath) {
  // Case and slashes are settled first, because kRootFolder is matched literally.
  // "Assets\RootRes\UI\Main.prefab" becomes "assets/rootres/ui/main.prefab" and finally "ui/main".
  std::string path = ReplaceAll(ToLower(assetPath), "\\", "/");
  if (const size_t root = path.find(kRootFolder); root != path.npos) path.erase(0, root + kRootFolder.size());
  return WithoutExtension(path);
}

std::string ResLocations::to_kelm_respath(std::string_view assetPath) {
  const std::string key = AssetKeyOf(assetPath);
  // The extension is tested on the original path, since the key has lost it. A scene goes by its
  // bare name: "Assets/RootRes/Maps/Town.scene" gives "town".
  return ToLower(assetPath).ends_with(kSceneExtension) ? std::string(AfterLastSlash(key)) : key;
}

std::string ResLocations::assetpath2scenename(std::string_view assetPath) {
  return WithoutExtension(assetPath.rfind('/') == 0 ? assetPath : AfterLastSlash(assetPath));
}

List<std::string> ResLocations::SplitLines(std::string_view text) {
  // Each "\r\n" becomes one break first; otherwise it would be split at both characters and shift
  // the line numbers that ncf_read_line relies on.
  return List<std::string>(SplitAny(ReplaceAll(text, "\r\n", "\n"), "\r\n"));
}

std::optional<std::string> ResLocations::ncf_read_line(ncf_line_type lt, std::string_view str) {
  const List<std::string> lines = SplitLines(str);
  const int number = static_cast<int>(lt);
  // The enumerator's value is the line index; a text too short for it gives nothing.
  if (!lines.HasIndex(number)) return std::nullopt;
  return lines[number];
}

std::optional<std::string> ResLocations::ncf_read_line(ncf_line_type lt, const WebRequest& tw) {
  if (!tw || tw.Failed()) return std::nullopt;
  return ncf_read_line(lt, tw.Text());
}

std::optional<std::string> ResLocations::ncf_read_line_from_file(ncf_line_type lt, const std::string& fpath) {
  return ncf_read_line(lt, Files::ReadText(fpath));
}

void ResLocations::set_res_url(const List<std::string>& config_lines, int tryidx) {
  res_url_idx = tryidx;
  kelm_res_url.Clear();
  ncf_url.Clear();
  for (const std::string& line : config_lines) {
    const auto parts = Split(line, '|');
    // A line without '|' still adds empty entries, so that positions in both lists match the
    // configuration lines and tryidx keeps its meaning.
    kelm_res_url.Add(parts.size() >= 2 ? parts[0] : "");
    ncf_url.Add(parts.size() >= 2 ? parts[1] : "");
  }
  cur_res_url = kelm_res_url.GetOr(tryidx);
  cur_ncf_url = ncf_url.GetOr(tryidx);
  // A shorter address is treated as none. The return leaves resdir, resurl and ncf_fname with
  // their earlier values.
  if (cur_res_url.size() < kShortestUrl) {
    cur_res_url.clear();
    cur_ncf_url.clear();
    return;
  }
  // For "x/y/r7" this gives resdir "r7", resurl "x/y/r7/android/ab" and ncf_fname
  // "r7.a.r.vlist.ncf".
  resdir = AfterLastSlash(cur_res_url);
  resurl = cur_res_url + "/android/ab";
  ncf_fname = resdir + ".a.r.vlist.ncf";
}

}  // namespace kelm
