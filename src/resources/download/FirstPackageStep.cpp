// ABResMgr: whether this is a minimum install, and fetching its first package.
#include "base/Digest.h"
#include "base/Text.h"
#include "resources/ABResMgr.h"
#include "resources/Background.h"
#include "resources/download/AbFirstPkgDownload.h"

namespace kelm {
namespace {

using Download = AbFirstPkgDownload;

constexpr char kFolderName[] = "kelmfirst__pkgs";
constexpr char kSkipMarkerName[] = "__first_pkg_cmpt_mark_.bin";
constexpr int kPlainMinimumPriority = 7;
// An install of this priority or more has all that the first package holds.
constexpr int kFirstPackagePriority = 5;

// Both default to the full priority, so a declaration that is missing or cannot be parsed counts
// as a full install.
struct Priorities {
  int current = ABResMgr::kFullPriority;
  int target = ABResMgr::kFullPriority;
};

// "n", "y", or a letter, the target and perhaps the current priority: "p7", "p7.3".
Priorities ParsePriorities(const std::string& text) {
  if (text.empty() || text.starts_with('n')) return {};
  if (text.starts_with('y')) return {kPlainMinimumPriority, kPlainMinimumPriority};
  // For "p7.3" the letter is dropped and the parts are "7" and "3", so target is 7 and current is
  // 3. With "p7" current takes the target's value. If either number fails to parse, both fall back
  // to full.
  const auto parts = Split(Utf16Substring(text, 1), '.');
  const auto target = ParseInt(parts[0]);
  const auto current = parts.size() > 1 ? ParseInt(parts[1]) : target;
  return target && current ? Priorities{*current, *target} : Priorities{};
}

struct Offer {
  std::string Folder() const { return ResLocations::ramdir() + "/" + kFolderName + "/"; }
  std::string Path() const { return Folder() + md5 + Download::kPackageSuffix; }
  std::string DownloadPath() const { return Path() + Download::kDownloadSuffix; }

  std::string md5;
  int64_t length;
};

std::optional<Offer> ParseOffer(const std::string& line) {
  // The digest comes first and the length in bytes second; further fields are ignored.
  const auto parts = Split(line, '|');
  // The digest becomes the name of a file that is written and deleted.
  if (parts.size() < 2 || !IsDigest(parts[0])) return std::nullopt;
  const auto length = ParseInt(parts[1]);
  if (!length || *length < 0) return std::nullopt;
  return Offer{parts[0], *length};
}

// The offered package or else an older one, which stays in use until it is removed. Empty if there is none.
std::string FindInstalled(const Offer& offer) {
  // The exact package wins. Otherwise the first name in the folder with the package suffix is
  // taken, whatever its digest.
  if (ResFiles::Exists(offer.Path())) return offer.Path();
  for (const std::string& name : ResFiles::FileNamesIn(offer.Folder())) {
    if (name.ends_with(Download::kPackageSuffix)) return offer.Folder() + name;
  }
  return "";
}

// Removes what other downloads left behind, and gives the number of bytes that are missing.
int64_t PrepareDownload(const Offer& offer) {
  const std::string suffix = Download::kPackageSuffix;
  std::filesystem::create_directories(offer.Folder());
  std::filesystem::create_directories(ResLocations::abdir_inram());
  for (const std::string& name : ResFiles::FileNamesIn(offer.Folder())) {
    const std::string path = offer.Folder() + name;
    // The partial file of this very offer is kept, because its bytes count towards the length
    // below. Index files go whichever package they belong to.
    const bool otherDownload = name.ends_with(suffix + Download::kDownloadSuffix) && path != offer.DownloadPath();
    if (otherDownload || name.ends_with(suffix + Download::kIndexSuffix)) ResFiles::fdel(path);
  }
  if (!ResFiles::Exists(offer.DownloadPath())) return offer.length;
  const auto present = static_cast<int64_t>(std::filesystem::file_size(offer.DownloadPath()));
  // With a length of 1000, a partial file of 400 bytes leaves 600 to fetch and one of 1000 leaves
  // 0. One of 1200 cannot be the start of this package, so it is deleted and all 1000 are missing.
  if (present <= offer.length) return offer.length - present;
  ResFiles::fdel(offer.DownloadPath());
  return offer.length;
}

Routine AskPlayer(ABResMgr::t_chk_download ask, int64_t bytes, bool& agreed) {
  // Empty until the player decides. Both callbacks hold the answer themselves, so it does not
  // depend on this routine's locals, and a reply given during the call to ask is seen as well.
  const auto answer = New<std::optional<bool>>();
  ask(bytes, [answer] { *answer = true; }, [answer] { *answer = false; });
  while (!answer->has_value()) co_await WaitFrame();
  agreed = **answer;
}

Routine Fetch(Offer offer, int64_t missing, ABResMgr::t_dl_first_pkg_prg report, ABResMgr::t_chk_cb2 noticeStage) {
  Download download(offer.Path(), offer.md5, offer.length, missing);
  // Starts at Transferring, so that stage is not announced; a later one is announced once, on the
  // first frame that sees it.
  for (auto noticed = Download::Stage::Transferring;;) {
    // Read once per frame, so that the tests below agree on the stage.
    const Download::Stage stage = download.stat;
    if (stage == Download::Stage::Done) co_return report(1, true, errcode::none, 0);
    if (std::exchange(noticed, stage) != stage) Guarded("first package", [&] { noticeStage(static_cast<int>(stage)); });
    // Tested after the stage notice, so a change of stage is still announced on the frame that
    // reports the failure. The progress reached is passed on with the error.
    if (download.berror != errcode::none) co_return report(download.prg, true, download.berror, 0);
    Guarded("first package", [&] { report(download.prg, false, errcode::none, 0); });
    co_await WaitFrame();
  }
}

}  // namespace

Routine ABResMgr::is_minpkg(t_is_minpkg_cb cb) {
  // The value -1 means that the declaration has not been read yet. Later calls reuse the stored
  // levels and still let a frame pass before the callback.
  if (minpkg_lvl_f != -1) {
    co_await WaitFrame();
  } else {
    const WebRequest declaration = ReadFromPackage(kMinimumInstallName);
    co_await Finished(declaration);
    const Priorities priorities = ParsePriorities(www_text(declaration).value_or(""));
    minpkg_lvl_f = priorities.current;
    minpkg_lvl_s = priorities.target;
  }
  cb(minpkg_lvl_f, minpkg_lvl_s);
}

void ABResMgr::try_dl_first_pkgres(t_dl_first_pkg_prg prg, t_chk_cb2 upack_nt, t_chk_download chk_dl) {
  StartRoutine(FirstPackageStep(std::move(prg), std::move(upack_nt), std::move(chk_dl)));
}

// The checks run from cheap to costly, and the player is asked only when bytes are really missing.
// The outcomes decided here are reported through end, those of the transfer by Fetch, in both
// cases with the second argument of prg set to true.
Routine ABResMgr::FirstPackageStep(t_dl_first_pkg_prg prg, t_chk_cb2 upack_nt, t_chk_download chk_dl) {
  const auto end = [&](errcode result) { prg(0, true, result, 0); };
  // Without a version answer, or with the marker file present, the step ends as a success and
  // fetches nothing.
  if (!r_ncf || Exists(ramdir() + "/" + kSkipMarkerName)) co_return end(errcode::none);
  co_await is_minpkg(nullptr);
  const auto offer = ParseOffer(ncf_read_line(ncf_line_type::nlt_firstres_pkg, r_ncf).value_or(""));
  // The current priority decides, not the target: "p7.3" has 3 and goes on, while "y" has 7 and
  // stops here.
  if (minpkg_lvl_f >= kFirstPackagePriority || !offer) co_return end(errcode::none);

  // An installed package ends the step without a download, even if its digest is not the offered
  // one.
  if (const std::string installed = FindInstalled(*offer); !installed.empty()) {
    Background<void> loading(true, [installed] { Download::load_first_pkg_ablist(installed); });
    co_await loading.Finish();
    loading.Take();
    co_return end(errcode::none);
  }

  int64_t missing = 0;
  // An exception while the folders are prepared is reported as a failure to save.
  if (!Guarded("first package", [&] { missing = PrepareDownload(*offer); })) co_return end(errcode::save_file_failed);
  bool agreed = true;
  // When the partial file is already complete nobody is asked, but Fetch still runs to finish the
  // package.
  if (missing > 0) co_await AskPlayer(chk_dl, missing, agreed);
  if (!agreed) co_return end(errcode::usr_abort_download);
  co_await Fetch(*offer, missing, prg, upack_nt);
}

}  // namespace kelm
