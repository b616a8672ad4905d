/*
 * Speaks the game's framing over a raw socket, with no client behind it. Sending puts a header
 * before the body and encrypts the whole frame; waiting runs engine frames, and each check drains
 * the socket, cuts the bytes into frames and takes out the first that matches. Frames of other
 * kinds stay queued, so replies can be awaited in another order than they came.
 */
#include "tests/support/BareLine.h"

#include <algorithm>

#include "net/transport/Encryption.h"
#include "net/transport/IpAddress.h"
#include "tests/support/EngineTest.h"

namespace kelm {

constexpr float kPatience = 1;

BareLine::BareLine(const SandboxServer& server, NetConnectType port)
    : m_socket(Socket::BeginConnect(*IpAddress::Parse(SandboxServer::kHost), server.Port(port))) {
  if (!RunUntil([&] { return m_socket.IsWritable(); }) || !m_socket.FinishConnect()) Fail("cannot connect");
}

void BareLine::Send(ClientToServerCmd command, std::string_view body) {
  NetPack header;
  header.SetCmd(static_cast<uint16_t>(command));
  // The length counts the header too, which is why Read subtracts kSize to get the body's size.
  header.SetLength(NetPack::kSize + body.size());
  std::string frame;
  header.AppendTo(frame);
  frame += body;
  Encryption::encryption(frame);
  m_socket.Send(frame);
}

bool BareLine::IsClosed() {
  Read();
  return !m_socket.IsOpen();
}

std::optional<std::string> BareLine::AwaitBody(ServerToClientCmd command) {
  std::optional<std::string> body;
  if (!RunUntil([&] { return (body = Take(command)).has_value(); }, kPatience)) return std::nullopt;
  return body;
}

std::optional<std::string> BareLine::Take(ServerToClientCmd command) {
  Read();
  const auto found = std::ranges::find(m_frames, command, &Frame::command);
  if (found == m_frames.end()) return std::nullopt;
  std::string body = std::move(found->body);
  m_frames.erase(found);
  return body;
}

void BareLine::Read() {
  char space[65536];
  while (m_socket.IsOpen()) {
    const std::optional<int> count = m_socket.Receive(space);
    if (!count) break;
    // A count of zero means that the peer has closed; the empty socket ends the loop, and IsClosed
    // then reports it.
    if (*count == 0) m_socket = Socket();
    Encryption::encryption(std::span(space).first(*count));
    m_received.append(space, *count);
  }
  // A partial frame stays in m_received until a later read completes it.
  while (m_received.size() >= NetPack::kSize) {
    const NetPack header = NetPack::ReadFrom(m_received);
    if (m_received.size() < header.GetLength()) break;
    const size_t bodySize = header.GetLength() - NetPack::kSize;
    m_frames.push_back({static_cast<ServerToClientCmd>(header.GetCmd()),
                        header.IsCompressed() ? "" : m_received.substr(NetPack::kSize, bodySize)});
    m_received.erase(0, header.GetLength());
  }
}

}  // namespace kelm
