// The voice kit of a desktop, which has no phone's: it records from the microphone where there is one and makes a
// short tone where there is none, keeps the records as sound files in the cache, plays them through the engine's
// sound, and delivers messages from other players that the sandbox hands it. It answers the calls of VoiceSDK by the
// kit's names and calls back by them, so the wrapper cannot tell it from a phone's.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/platform/NativeBridge.h"
#include "login/voice/VoiceSDK.h"

namespace kelm {

class Microphone;
class Node;
class WebRequest;

class DesktopVoiceKit : public NativeLayer {
 public:
  // A message of another player, as the voice service brings it.
  struct Incoming {
    std::string receiverID;  // a room, or the player's id for a private message
    bool inRoom = true;
    std::string senderID;  // the kit's user id, ending in "_" and the player id
    int duration = 1;
    std::string text;
    std::string extra;  // what the sender's client said of its player
  };

  DesktopVoiceKit();
  ~DesktopVoiceKit() override;

  // Makes the voice wrapper use a new kit, and answers it.
  static std::shared_ptr<DesktopVoiceKit> Install();
  static std::shared_ptr<DesktopVoiceKit> Installed();

  NativeValue Invoke(const NativeCall& call) override;
  // Gives the message a request id and tells the wrapper of it.
  uint64_t Deliver(const Incoming& message);
  // Once a frame: recording and playback.
  void Tick(float seconds);

  // What the microphone answer says; a test or a player's setting changes it.
  MicrophoneStatus microphone = MicrophoneStatus::Available;
  // The voice service that the other players' messages come from, asked every second; empty: none come.
  std::string service;
  // Without a device, what a record holds.
  static std::vector<float> Tone(float seconds, int sampleRate);

 private:
  struct Recording {
    uint64_t requestID = 0;
    std::string receiver;
    std::vector<float> samples;
    float seconds = 0;
    float sinceVolume = 0;
  };

  int64_t StartRecord(const NativeCall& call);
  int64_t StopRecord(const NativeCall& call);
  int64_t Play(const std::string& path);
  int64_t Download(uint64_t requestID, const std::string& path);
  std::string CacheFolder() const;
  static void Callback(const char* method, const std::string& json);
  void AskService(float seconds);

  std::unique_ptr<Microphone> m_microphone;
  std::unique_ptr<Recording> m_recording;
  uint64_t m_nextRequest = 1000;
  std::map<uint64_t, std::vector<uint8_t>> m_waiting;  // the sound of delivered messages, until downloaded
  Ref<Node> m_player;
  bool m_playing = false;
  std::unique_ptr<WebRequest> m_inbox;
  float m_sinceAsked = 0;
};

}  // namespace kelm
