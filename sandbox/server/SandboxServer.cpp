#include "sandbox/server/SandboxServer.h"

#include "core/Log.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Script.h"
#include "sandbox/server/WorldFile.h"

namespace kelm {

SandboxServer::SandboxServer(SandboxPorts ports) {
  m_listeners.emplace(NetConnectType::NET_CONNECT_LOGIN_SERVER, ports.login);
  m_listeners.emplace(NetConnectType::NET_CONNECT_ZONE_SERVER, ports.zone);
  m_listeners.emplace(NetConnectType::NET_CONNECT_GAME_SERVER, ports.game);
}

SandboxServer::~SandboxServer() = default;

void SandboxServer::KeepIn(const std::filesystem::path& folder, bool fresh) {
  m_file = std::make_unique<WorldFile>(folder / WorldFile::kName, fresh);
  m_file->Load(*this);
}

void SandboxServer::SaveWorld() {
  if (!m_file) return;
  const bool kept = m_file->Keeps();
  // The file's own failures name it. Until a save holds again, each change tries, and the log counts the failures.
  Guarded("the world was not kept, and no new account or role is taken until it is", [&] { m_file->Save(*this); });
  if (!kept && m_file->Keeps()) Log::Info("The world is kept again");
}

bool SandboxServer::KeepNow() {
  SaveWorld();
  return !m_file || m_file->Keeps();
}

void SandboxServer::Pump(double seconds) {
  for (const SandboxRequest& request : Receive()) Answer(request);
  Transmit(seconds);
}

List<SandboxRequest> SandboxServer::Receive() {
  m_peers.RemoveIf([](const Ptr<SandboxPeer>& peer) { return !peer->IsOpen(); });
  for (auto& [port, listener] : m_listeners) {
    for (Socket socket = listener.Accept(); socket.IsOpen(); socket = listener.Accept()) {
      m_peers.Add(New<SandboxPeer>(std::move(socket), port, faults));
    }
  }

  List<SandboxRequest> requests;
  for (const auto& peer : m_peers) {
    peer->Receive();
    for (int taken = 0; taken < kMostRequestsPerTurn; ++taken) {
      auto frame = peer->NextFrame();
      if (!frame) break;
      requests.Add({peer, frame->header, std::move(frame->body)});
    }
  }
  return requests;
}

bool SandboxServer::Answer(const SandboxRequest& request) {
  if (request.peer && request.peer->IsShutOut()) return true;
  // A refused request has been dealt with: a test may not reply in its place.
  Accounts& accounts = State<Accounts>();
  const Ptr<SandboxRole> asked = accounts.playing;
  if (!accounts.Admit(request)) return true;
  // A connection that has entered no role is answered for nobody's: what follows an entry, once it is refused, must
  // not bring it the role that asked last. That role plays again unless the connection has entered one meanwhile.
  const bool roleless = request.peer && !accounts.RoleOn(*request.peer);
  if (roleless) accounts.playing = nullptr;
  const bool answered = Script::Run(*this, request);
  if (roleless && !accounts.RoleOn(*request.peer)) accounts.playing = asked;
  SaveWorld();
  return answered;
}

void SandboxServer::Later(double seconds, std::function<void()> step) {
  const Accounts* accounts = Existing<Accounts>();
  Ptr<SandboxRole> role = m_stepping ? *m_stepping : accounts ? accounts->playing : nullptr;
  m_agenda.emplace(m_now + seconds, Step{std::move(step), std::move(role)});
}

void SandboxServer::ActFor(const Ptr<SandboxRole>& role, const std::function<void()>& act) {
  Accounts* accounts = Existing<Accounts>();
  if (!accounts || !role || !accounts->IsInWorld(*role)) return act();
  const Ptr<SandboxRole> asked = std::exchange(accounts->playing, role);
  // The role that asked last is the one that plays between requests.
  struct GiveBack {
    Accounts& accounts;
    const Ptr<SandboxRole>& asked;
    ~GiveBack() { accounts.playing = asked; }
  } giveBack{*accounts, asked};
  act();
}

void SandboxServer::Transmit(double seconds) {
  m_now += seconds;
  while (!m_agenda.empty() && m_agenda.begin()->first < m_now) {
    Step step = std::move(m_agenda.extract(m_agenda.begin()).mapped());
    m_stepping = step.role;
    ActFor(step.role, [&] { Guarded("sandbox", step.act); });
    m_stepping.reset();
    SaveWorld();
  }
  for (const auto& peer : m_peers) peer->Transmit(seconds);
}

uint16_t SandboxServer::Port(NetConnectType port) const { return m_listeners.at(port).Port(); }

SandboxPorts SandboxServer::Ports() const {
  return {.login = Port(NetConnectType::NET_CONNECT_LOGIN_SERVER),
          .zone = Port(NetConnectType::NET_CONNECT_ZONE_SERVER),
          .game = Port(NetConnectType::NET_CONNECT_GAME_SERVER)};
}

Ptr<SandboxPeer> SandboxServer::Peer(NetConnectType port) const {
  // What the game server sends unasked is for the role that plays, and goes to no other account's connection.
  const Accounts* accounts = Existing<Accounts>();
  return m_peers.Reversed().Find([&](const Ptr<SandboxPeer>& peer) {
    if (peer->Port() != port || !peer->IsOpen()) return false;
    return port != NetConnectType::NET_CONNECT_GAME_SERVER || !accounts || accounts->SpeaksForPlaying(*peer);
  });
}

}  // namespace kelm
