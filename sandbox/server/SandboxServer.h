// The stand-in for the login, zone and game servers. It has no thread and reads no clock: its owner pumps it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>

#include "base/List.h"
#include "base/Ptr.h"
#include "sandbox/server/LoopbackListener.h"
#include "sandbox/server/SandboxPeer.h"

namespace kelm {

// 0 takes any free port.
struct SandboxPorts {
  uint16_t login = 0;
  uint16_t zone = 0;
  uint16_t game = 0;
};

// What the sandbox's packed tables name.
inline constexpr SandboxPorts kUsualPorts{.login = 17001, .zone = 17002, .game = 17003};

struct SandboxRequest {
  ClientToServerCmd Command() const { return static_cast<ClientToServerCmd>(header.GetCmd()); }

  Ptr<SandboxPeer> peer;
  NetPack header;
  std::string body;
};

class WorldFile;
struct SandboxRole;

class SandboxServer {
 public:
  static constexpr const char* kHost = "127.0.0.1";

  explicit SandboxServer(SandboxPorts ports = {});
  ~SandboxServer();

  // From now on the world lasts in that folder: what it holds is read back, and what each answer and each step of
  // the agenda changes is written there. `fresh` forgets what it held. Without it the world lasts while this does.
  void KeepIn(const std::filesystem::path& folder, bool fresh = false);
  // Writes what has changed at once, and says whether it will last: true without a file, false while the file cannot
  // keep every change (a full disk). What a player makes is kept this way before it is taken.
  bool KeepNow();

  // Receive, Answer each request, Transmit. `seconds` have passed since the last time.
  void Pump(double seconds);

  // What one turn works of a connection's requests at most; the rest wait for the turns that follow.
  // A client that comes back sends what it held meanwhile all at once, which fits.
  static constexpr int kMostRequestsPerTurn = 512;

  // Accepts whoever has connected, and returns the requests that have arrived whole, at most kMostRequestsPerTurn of
  // each connection.
  List<SandboxRequest> Receive();
  // Runs the request's scripts (see Script.h). False if it has none.
  bool Answer(const SandboxRequest& request);
  // Lets time pass, and sends what is due.
  void Transmit(double seconds);

  // Seconds since the start of the world, which a kept world carries on from.
  double Now() const { return m_now; }
  void ResumeClock(double now) { m_now = now; }
  // For what a script does of its own accord. The step acts for the role that plays as it is set (see Accounts.h),
  // and goes to that role's connection, whoever has asked since, for as long as that role is in the world; then, or
  // where none played, for whichever role plays when it comes. A step that a step sets acts for the same role.
  void Later(double seconds, std::function<void()> step);
  // Runs `act` for that role, and towards its connection, where it is in the world; otherwise for the role that plays.
  void ActFor(const Ptr<SandboxRole>& role, const std::function<void()>& act);

  uint16_t Port(NetConnectType port) const;
  SandboxPorts Ports() const;
  // The latest connection to a port that is still open, or nothing. On the game port, only a connection of the account
  // whose role plays, where one does.
  Ptr<SandboxPeer> Peer(NetConnectType port = NetConnectType::NET_CONNECT_GAME_SERVER) const;
  // Every connection that is still open, the oldest first.
  const List<Ptr<SandboxPeer>>& Peers() const { return m_peers; }

  // What a feature's scripts remember: one T for each server, made on first use. It outlasts connections.
  template <class T>
  T& State() {
    std::shared_ptr<void>& state = m_states[typeid(T)];
    if (!state) state = std::make_shared<T>();
    return *static_cast<T*>(state.get());
  }
  // The same, or nothing where it has not been made.
  template <class T>
  T* Existing() const {
    const auto found = m_states.find(typeid(T));
    return found == m_states.end() ? nullptr : static_cast<T*>(found->second.get());
  }

  // What each new connection starts with.
  LineFaults faults;

 private:
  void SaveWorld();

  std::map<NetConnectType, LoopbackListener> m_listeners;
  List<Ptr<SandboxPeer>> m_peers;
  std::map<std::type_index, std::shared_ptr<void>> m_states;
  struct Step {
    std::function<void()> act;
    Ptr<SandboxRole> role;  // for whom, or nothing
  };
  std::multimap<double, Step> m_agenda;
  std::optional<Ptr<SandboxRole>> m_stepping;  // the role of the step that runs, while one does
  double m_now = 0;
  std::unique_ptr<WorldFile> m_file;
};

}  // namespace kelm
