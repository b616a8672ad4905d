// The addresses and keys of the services around the game. Where one is empty, nothing is sent to that service.
#pragma once

#include <string>

namespace kelm::ServiceSettings {

inline std::string accountService;  // The publisher's accounts: scheme and host.
inline std::string accountServiceToken;

inline std::string logUploadHost;  // Used unless the downloaded login files name an endpoint.
inline std::string logSigningSecret;

inline bool pageAnalytics = false;
inline std::string analyticsHost;
inline std::string analyticsSecret;
inline std::string gameAnalyticsAppId;
inline std::string attributionKeyOfChannel9;
inline std::string attributionKey;

// Where a desktop's voice kit finds the other players' voice messages: scheme and host.
inline std::string voiceService;

inline std::string appStorePage;
inline std::string downloadPage;
inline std::string bundleIdentifier = "game.kelm";
inline std::string statusBarIcon = "ntf_small_icon";

}  // namespace kelm::ServiceSettings
