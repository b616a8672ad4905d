// Fetches the login screen's tables from the web site, where they can change without an update. A version file names
// the current text of each, and the last text is kept in the preferences, so an unchanged one is fetched only once.
#pragma once

#include <string>

#include "base/Dict.h"
#include "config/tables/Login.h"
#include "engine/scene/Component.h"

namespace kelm {

class wwwLoad : public Component {
 public:
  // May be called before the load returns.
  using LoadRetn = Delegate<void(bool loaded)>;
  using TextRetn = Delegate<void(const std::string& text, bool loaded)>;

  static inline Ref<wwwLoad> msInst;
  // The sites that serve when there is no resource service. With no host, the packed tables are used.
  static inline std::string localHost = "127.0.0.1";
  static inline std::string publicHost;

  // The tables that count: the downloaded one where there is one, or else the packed one.
  static const LoginIpConfigTable& Addresses();
  static const LoginErrorConfigTable& Texts();
  static const LoginChannelConfigTable& Channels();
  static const LoginServicerConfigTable& Servers();
  static const LoginAnnouncementConfigTable& Notices();

  // The login servers' addresses, and the texts.
  void LoadLoginVer(LoadRetn loadRetn);
  // The channel's groups, and its servers.
  void LoadLoginServer(LoadRetn loadRetn);
  void LoadNoticeText(LoadRetn loadRetn);

  // In the formats, {0} is the site, {1} the channel and {2} the version.
  void LoadFile(const std::string& verUrlFormat, const std::string& versign, const std::string& txtUrlFormat,
                TextRetn parseTxt, bool isReload);
  void LoadTxtFile(const std::string& vcontent, const std::string& versign, const std::string& site,
                   const std::string& txtUrlFormat, TextRetn parseTxt);
  static std::string GetVersion(const std::string& vcontent, const std::string& sign);

  static std::string basePath();
  static std::string ncfUrl();
  static std::string sitePath();
  static std::string resdir();

  // Each is empty until a download of it has succeeded.
  Ptr<LoginAnnouncementConfigTable> noticeTable;
  Ptr<LoginIpConfigTable> loginIpTable;
  Ptr<LoginErrorConfigTable> loginErrorTable;
  Ptr<LoginChannelConfigTable> loginChannelTable;
  Ptr<LoginServicerConfigTable> loginServicerTable;

 private:
  struct File;

  void OnCreated() override;
  template <class T>
  void LoadTable(const File& file, Ptr<T> wwwLoad::* table, bool isReload, LoadRetn loadRetn);
  Routine DLText(std::string url, TextRetn callback);
  Routine DLNcfText(std::string ncfName, TextRetn callback);

  Dict<std::string, std::string> versionDict;  // The version files, by address.
};

}  // namespace kelm
