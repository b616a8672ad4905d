/*
 * Fetches the login tables as text, and serves the packed ones until a download has succeeded.
 * Each load runs from LoadTable to LoadFile, which gets a version file, and on to LoadTxtFile,
 * which builds the text's address from the version found there. The text comes from Preferences if
 * that address was stored before, otherwise from the network. The result is parsed into a member
 * table, which the static getters then prefer through InForce.
 */
#include "login/wwwLoad.h"

#include "base/Text.h"
#include "core/GlobalSettings.h"
#include "core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Url.h"
#include "engine/scene/Registration.h"
#include "resources/ABResMgr.h"
#include "resources/storage/ResLocations.h"

namespace kelm {

// One text to load: its name in the version file, and two address formats. In versionUrl, {0} is
// ncfUrl() and {1} the platform type; in textUrl, {0} is sitePath(), {1} the platform type and {2}
// the version.
struct wwwLoad::File {
  const char* sign;
  const char* versionUrl;
  const char* textUrl;
};

namespace {

constexpr char kCommonVersions[] = "{0}/login/login_ver.ncf";
constexpr char kChannelVersions[] = "{0}/login/login_{1}.ncf";
constexpr char kCacheKeyPrefix[] = "versignpref_";

// Empty if that site has no host.
std::string SiteUrl(std::string_view localRest, std::string_view publicRest) {
  const bool local = GlobalSettings::resIsLocal;
  const std::string& host = local ? wwwLoad::localHost : wwwLoad::publicHost;
  return host.empty() ? "" : Format("http://{0}{1}", host, local ? localRest : publicRest);
}

// The packed table also serves before the component exists. A later load replaces the downloaded
// table, so a reference from here must not be kept across one.
template <class T>
const T& InForce(Ptr<T> wwwLoad::* downloaded, const T& packed) {
  const wwwLoad* loader = wwwLoad::msInst.Get();
  return loader && loader->*downloaded ? *(loader->*downloaded) : packed;
}

}  // namespace

COMPONENT(wwwLoad, Component);

const LoginIpConfigTable& wwwLoad::Addresses() { return InForce(&wwwLoad::loginIpTable, ConfigMgr::Inst().LoginIp); }

const LoginErrorConfigTable& wwwLoad::Texts() {
  return InForce(&wwwLoad::loginErrorTable, ConfigMgr::Inst().LoginError);
}

const LoginChannelConfigTable& wwwLoad::Channels() {
  return InForce(&wwwLoad::loginChannelTable, ConfigMgr::Inst().LoginChannel);
}

const LoginServicerConfigTable& wwwLoad::Servers() {
  return InForce(&wwwLoad::loginServicerTable, ConfigMgr::Inst().LoginServicer);
}

const LoginAnnouncementConfigTable& wwwLoad::Notices() {
  return InForce(&wwwLoad::noticeTable, ConfigMgr::Inst().LoginAnnouncement);
}

std::string wwwLoad::basePath() {
  return ABResMgr::use_ab ? ResLocations::cur_res_url : SiteUrl(":8888/kelmres/r_en", ":9999/kelmres/t");
}

std::string wwwLoad::ncfUrl() { return ABResMgr::use_ab ? ResLocations::cur_ncf_url : SiteUrl(":9992", ":9992"); }

std::string wwwLoad::sitePath() { return basePath(); }

std::string wwwLoad::resdir() { return ResLocations::resdir; }

void wwwLoad::OnCreated() { msInst = this; }

template <class T>
void wwwLoad::LoadTable(const File& file, Ptr<T> wwwLoad::* table, bool isReload, LoadRetn loadRetn) {
  // Without a site there is nothing to fetch. That counts as success, so the caller goes on with
  // the tables already in force.
  if (basePath().empty()) return loadRetn(true);
  const auto parse = [this, table, loadRetn](const std::string& text, bool loaded) {
    // After a failure the member is left alone, so the table of an earlier load, or else the
    // packed one, stays in force.
    if (loaded) {
      this->*table = New<T>();
      (this->*table)->ChgTxtToSerial(text);
    }
    loadRetn(loaded);
  };
  LoadFile(file.versionUrl, file.sign, file.textUrl, parse, isReload);
}

// Of each pair, the second file uses the version file that the first has just fetched.

void wwwLoad::LoadLoginVer(LoadRetn loadRetn) {
  static constexpr File kAddresses{"ip", kCommonVersions, "{0}/login/Login_ip_{2}.txt"};
  static constexpr File kTexts{"error", kCommonVersions, "{0}/login/Login_error_{2}.txt"};
  LoadTable(kAddresses, &wwwLoad::loginIpTable, true, [this, loadRetn](bool loaded) {
    loaded ? LoadTable(kTexts, &wwwLoad::loginErrorTable, false, loadRetn) : loadRetn(false);
  });
}

void wwwLoad::LoadLoginServer(LoadRetn loadRetn) {
  static constexpr File kGroups{"channel", kChannelVersions, "{0}/login/Login_channel_{1}_{2}.txt"};
  static constexpr File kServers{"server", kChannelVersions, "{0}/login/Login_server_{1}_{2}.txt"};
  LoadTable(kGroups, &wwwLoad::loginChannelTable, true, [this, loadRetn](bool loaded) {
    loaded ? LoadTable(kServers, &wwwLoad::loginServicerTable, false, loadRetn) : loadRetn(false);
  });
}

void wwwLoad::LoadNoticeText(LoadRetn loadRetn) {
  static constexpr File kNotices{"announcement", kChannelVersions, "{0}/login/Login_announcement_{1}_{2}.txt"};
  // The version file is fetched again even if LoadLoginServer has already read the same one, so a
  // version changed since then is seen.
  LoadTable(kNotices, &wwwLoad::noticeTable, true, std::move(loadRetn));
}

void wwwLoad::LoadFile(const std::string& verUrlFormat, const std::string& versign, const std::string& txtUrlFormat,
                       TextRetn parseTxt, bool isReload) {
  const std::string site = sitePath();
  const std::string versionUrl = Format(verUrlFormat, ncfUrl(), GlobalSettings::platformType);
  Log::Info("version file is : {0}", Url::ForLog(versionUrl));
  if (!isReload && versionDict.Contains(versionUrl)) {
    return LoadTxtFile(versionDict[versionUrl], versign, site, txtUrlFormat, parseTxt);
  }

  // The file is requested by a flat name: with "r" as resdir(), login_ver.ncf becomes
  // "r.login_ver.ncf". The full versionUrl is the key in versionDict.
  const std::string ncfName = resdir() + "." + versionUrl.substr(versionUrl.rfind('/') + 1);
  StartRoutine(DLNcfText(ncfName, [=, this](const std::string& versions, bool loaded) {
    if (!loaded) return parseTxt("", false);
    versionDict.Set(versionUrl, versions);
    LoadTxtFile(versions, versign, site, txtUrlFormat, parseTxt);
  }));
}

void wwwLoad::LoadTxtFile(const std::string& vcontent, const std::string& versign, const std::string& site,
                          const std::string& txtUrlFormat, TextRetn parseTxt) {
  const std::string url = Format(txtUrlFormat, site, GlobalSettings::platformType, GetVersion(vcontent, versign));
  Log::Info("LoadTxtFile is: {0}", Url::ForLog(url));
  const std::string key = kCacheKeyPrefix + versign;
  const std::string stored = Preferences::GetString(key);
  // The stored value is the address followed by the text, so a new version, which changes the
  // address, misses and is downloaded. As the address ends in .txt, the one for version 1 is no
  // prefix of the one for version 12. A hit calls parseTxt before this method returns.
  if (stored.starts_with(url)) return parseTxt(stored.substr(url.size()), true);

  StartRoutine(DLText(url, [=](const std::string& text, bool loaded) {
    if (loaded) Preferences::SetString(key, url + text);
    parseTxt(text, loaded);
  }));
}

std::string wwwLoad::GetVersion(const std::string& vcontent, const std::string& sign) {
  for (const std::string& line : Split(vcontent, '\n')) {
    const List<std::string> parts(Split(line, '='));
    // For the sign "ip", the line "ip=12" gives "12". The part before the equals sign must match
    // as a whole.
    if (parts.First() == sign) return parts.GetOr(1);
  }
  Log::Error("could not find channel notice file config:{0}", sign);
  return {};
}

// The parameters are values because the coroutine goes on after its caller has returned. An empty
// body counts as a failure, so LoadTxtFile does not store it.
Routine wwwLoad::DLText(std::string url, TextRetn callback) {
  const WebRequest request = WebRequest::Get(url);
  co_await WaitUntil([request] { return request.IsDone(); });
  const bool loaded = !request.Failed() && !request.Body().empty();
  callback(loaded ? request.Text() : "", loaded);
}

Routine wwwLoad::DLNcfText(std::string ncfName, TextRetn callback) {
  const WebRequest request = ABResMgr::new_ncf_www(ncfName, ncfUrl());
  co_await WaitUntil([request] { return request.IsDone(); });
  // Unlike in DLText, an empty file counts as loaded here, and GetVersion then finds no sign in
  // it.
  callback(request.Failed() ? "" : request.Text(), !request.Failed());
}

}  // namespace kelm
