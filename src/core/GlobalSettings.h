// What the build and the command line decide, and what the whole client needs to know of the current login.
#pragma once

#include <cstdint>
#include <string>

namespace kelm::GlobalSettings {

// The design size of the interface, whose origin is its centre.
inline constexpr int GameWidth = 1280;
inline constexpr int GameHeight = 720;

inline const std::string SceneJsonPath = "Config/json/";

// The sales channel: a value of the protocol's ChannelId.
inline constexpr int32_t kDefaultChannel = 2;
inline int32_t platformType = kDefaultChannel;
// Whether the channel is one of the publisher's stand-alone builds.
bool IsDovrelStandalone();

inline std::string LoginAccount;
inline std::string LoginVersion;
inline int32_t LoginIndex = 1;  // The id of the login server row in use.

// From the command line. Unless the host is empty, this replaces the login server that the tables name.
inline std::string chosenLoginHost;
inline uint16_t chosenLoginPort = 0;

// Every byte to and from the game servers is XORed with this. It must equal theirs, and it is no protection.
inline uint8_t scramblingByte = 0x5A;

// 0 writes nothing, 1 errors, 2 warnings as well, 3 everything.
inline int logLevel = 1;
// Where error reports go, as "host:port". Empty sends none.
inline std::string logEndpoint;

// Developer switches.
inline bool ShowLoginChange = false;  // Shows the server switch and the game master's buttons.
// Typed into chat while ShowLoginChange is on, it opens the game master's console. Never logged, shown or kept.
inline std::string developerAccessWord = "kelmgm";
inline bool resIsLocal = false;            // Takes the local test site for resources and login files.
inline bool IsUseResourcePublish = false;  // Refuses to load scenes.

}  // namespace kelm::GlobalSettings
