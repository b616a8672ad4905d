/*
 * Answers the voice wrapper's native calls on a desktop, so that voice messages can be recorded,
 * received and played without the phone's kit. Invoke dispatches by method name; results that come
 * later go back through Callback under the names the wrapper listens for. Tick drives everything
 * that takes time: it polls the service's inbox, notices the end of playback and gathers samples
 * while a recording is open. Recordings and incoming messages draw their ids from one counter.
 * Deliver keeps a message's sound in m_waiting until Download writes it to a file, which Play can
 * then load.
 */
#include "login/voice/DesktopVoiceKit.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "base/Bytes.h"
#include "base/Files.h"
#include "base/Json.h"
#include "core/Log.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/SoundSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "login/sdk/ServiceSettings.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr float kVolumeEvery = 0.1f;
constexpr float kToneHertz = 440;
constexpr int kMaxSeconds = 60;
constexpr int kLoudest = 30;  // the wrapper's volume runs from 0 to this
constexpr float kAskEvery = 1;
constexpr char kInbox[] = "/voice/inbox";
constexpr char kServiceUser[] = "sandbox_";

// Held weakly, so neither the frame task nor this variable keeps the kit alive. Once its owners
// let go, TickCurrent does nothing and Installed gives null.
std::weak_ptr<DesktopVoiceKit>& Current() {
  static std::weak_ptr<DesktopVoiceKit> kit;
  return kit;
}

void TickCurrent() {
  if (const auto kit = Current().lock()) kit->Tick(Clock::UnscaledDeltaTime());
}

const FrameTask kTick(FramePhase::Update, &TickCurrent);

// A missing argument or one of another type reads as 0, and as an empty string in TextArgument, so
// a call with too few arguments doesn't fail here.
int64_t Argument(const NativeCall& call, size_t index) {
  if (index >= call.arguments.size()) return 0;
  const auto* number = std::get_if<int64_t>(&call.arguments[index]);
  return number ? *number : 0;
}

std::string TextArgument(const NativeCall& call, size_t index) {
  if (index >= call.arguments.size()) return {};
  const auto* text = std::get_if<std::string>(&call.arguments[index]);
  return text ? *text : std::string();
}

// Takes the root mean square of the samples from the given index on and doubles it, so that
// ordinary sound fills the scale. A level of 0.25 gives 0.25 * 2 * 30 = 15, and 0.5 or more gives
// the full 30.
int VolumeOf(const std::vector<float>& samples, size_t from) {
  // Without new samples the mean would divide by zero.
  if (from >= samples.size()) return 0;
  double sum = 0;
  for (size_t i = from; i < samples.size(); ++i) sum += samples[i] * samples[i];
  const double rms = std::sqrt(sum / static_cast<double>(samples.size() - from));
  return std::clamp(static_cast<int>(rms * 2 * kLoudest), 0, kLoudest);
}

}  // namespace

DesktopVoiceKit::DesktopVoiceKit() : m_microphone(std::make_unique<Microphone>()) {}

DesktopVoiceKit::~DesktopVoiceKit() = default;

std::shared_ptr<DesktopVoiceKit> DesktopVoiceKit::Install() {
  auto kit = std::make_shared<DesktopVoiceKit>();
  kit->service = ServiceSettings::voiceService;
  Current() = kit;
  VoiceSDK::UseKit(kit);
  return kit;
}

std::shared_ptr<DesktopVoiceKit> DesktopVoiceKit::Installed() { return Current().lock(); }

// Each sample depends only on its index and the rate, so a longer tone begins with exactly the
// samples of a shorter one. Tick relies on this to extend a recording without a click. The
// loudness moves between 0.05 and 0.45, and a negative length gives no samples.
std::vector<float> DesktopVoiceKit::Tone(float seconds, int sampleRate) {
  const int count = std::max(0, static_cast<int>(seconds * static_cast<float>(sampleRate)));
  std::vector<float> samples(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
    // Swells and fades twice a second, so that the meter has something to show.
    const float swell = 0.25f + 0.2f * std::sin(t * 4 * 3.14159265f);
    samples[static_cast<size_t>(i)] = swell * std::sin(2 * 3.14159265f * kToneHertz * t);
  }
  return samples;
}

void DesktopVoiceKit::Callback(const char* method, const std::string& json) {
  NativeBridge::Send(VoiceSDK::kReceiver, method, json);
}

std::string DesktopVoiceKit::CacheFolder() const { return Application::CacheFolder() + "/voice"; }

NativeValue DesktopVoiceKit::Invoke(const NativeCall& call) {
  const std::string& method = call.method;
  if (method == "StartAudioMessage") {
    const int64_t code = StartRecord(call);
    // StartRecord has to run first, since it creates the recording whose id is read here. On
    // failure the id is 0, and the recording already under way is not exposed.
    return Json::Object({{"code", code}, {"requestID", code == 0 ? m_recording->requestID : 0}}).Text();
  }
  if (method == "StopAudioMessage") return StopRecord(call);
  if (method == "CancelAudioMessage") {
    if (!m_recording) return int64_t{VoiceSDK::kNoRecord};
    // Throws the samples away without writing a file or sending a status.
    m_recording.reset();
    m_microphone->Close();
    return int64_t{0};
  }
  if (method == "PlayAudio") return Play(TextArgument(call, 0));
  if (method == "DownloadAudio") return Download(static_cast<uint64_t>(Argument(call, 0)), TextArgument(call, 1));
  if (method == "GetAudioCache") return Json::Object({{"path", CacheFolder()}}).Text();
  if (method == "GetPlayback") return Json::Object({{"playing", m_playing}}).Text();
  if (method == "StopPlayAudio") {
    if (m_player) m_player->GetComponent<SoundSource>()->Stop();
    // Cleared along with the stop, or Tick would take the silence for a clip that had ended and
    // report a completion.
    m_playing = false;
    return int64_t{0};
  }
  // The status itself travels in the callback; the returned 0 only says that the call was
  // accepted. JoinRoom works the same way.
  if (method == "GetMicrophoneStatus") {
    Callback("OnGetMicrophoneStatus", Json::Object({{"status", static_cast<int>(microphone)}}).Text());
    return int64_t{0};
  }
  if (method == "JoinRoom") {
    Callback("OnJoinRoom", Json::Object({{"code", 0}, {"roomID", TextArgument(call, 0)}}).Text());
    return int64_t{0};
  }
  if (method == "GetFilterText")
    return Json::Object({{"code", 0}, {"level", 0}, {"text", TextArgument(call, 0)}}).Text();
  if (method == "ClearAudioCache" || method == "DeleteHistoryMessage") return int64_t{0};
  // An unknown name is an error, not a silent success, so a call that this kit doesn't cover is
  // noticed.
  throw NativeError("the desktop voice kit has no method " + method);
}

int64_t DesktopVoiceKit::StartRecord(const NativeCall& call) {
  if (m_recording) return VoiceSDK::kBusy;
  m_recording = std::make_unique<Recording>();
  m_recording->requestID = m_nextRequest++;
  m_recording->receiver = TextArgument(call, 0);
  // A microphone that won't open is no failure: the recording goes on, and Tick fills it with the
  // tone instead.
  if (!m_microphone->Open()) Log::Info("No microphone: the voice message is a tone");
  return 0;
}

void DesktopVoiceKit::AskService(float seconds) {
  if (service.empty()) return;
  if (m_inbox && m_inbox->IsDone()) {
    // Moving the request out empties m_inbox, which lets the next poll start. A failed or
    // unreadable answer is not retried by itself; the regular polling carries on.
    const std::unique_ptr<WebRequest> answer = std::move(m_inbox);
    if (answer->Failed()) return;
    const Json messages = Json::TryParse(AsText(answer->Body()));
    for (const Json& message : messages.Items()) {
      const auto channel = static_cast<uint32_t>(message["channel"].AsInteger());
      const uint32_t parameter = static_cast<uint32_t>(message["parameter"].AsInteger());
      const std::string extra = message["name"].AsString() + "," + std::to_string(message["vocation"].AsInteger()) +
                                "," + std::to_string(message["sex"].AsInteger());
      // Channel 0 is a message to the player in person, addressed by the player's own id. Any
      // other channel is a room, whose id comes from the channel and its parameter.
      Deliver({.receiverID = channel == 0 ? std::to_string(GameData::playerProperty()->id)
                                          : VoiceSDK::GetRoomID(channel, parameter),
               .inRoom = channel != 0,
               .senderID = kServiceUser + std::to_string(message["from"].AsInteger()),
               .duration = static_cast<int>(message["duration"].AsInteger()),
               .text = message.Find("text").Loosely(),
               .extra = extra});
    }
  }
  m_sinceAsked += seconds;
  // Only one request is under way at a time. The clock keeps running meanwhile, so after an answer
  // that took 0.4 seconds the next poll follows about 0.6 seconds later.
  if (m_inbox || m_sinceAsked < kAskEvery) return;
  m_sinceAsked = 0;
  m_inbox = std::make_unique<WebRequest>(WebRequest::Get(service + kInbox));
}

void DesktopVoiceKit::Tick(float seconds) {
  AskService(seconds);
  if (m_playing && m_player && !m_player->GetComponent<SoundSource>()->IsPlaying()) {
    // Cleared before the callback, so that a handler which starts the next clip can set it again,
    // and so that each ending is reported once.
    m_playing = false;
    Callback("OnPlayCompletion", Json::Object({{"code", 0}}).Text());
  }
  if (!m_recording) return;
  Recording& record = *m_recording;
  const size_t before = record.samples.size();
  if (m_microphone->IsOpen()) {
    const std::vector<float> heard = m_microphone->Take();
    record.samples.insert(record.samples.end(), heard.begin(), heard.end());
  } else {
    const std::vector<float> tone = Tone(record.seconds + seconds, Microphone::kSampleRate);
    // The tone is made anew from its beginning and only the part past the samples already held is
    // appended, which keeps the wave continuous. At 16000 samples a second, 1 second held and a
    // tick of 0.1 make a tone of 17600 samples, of which the last 1600 are added. The minimum
    // keeps the start within the tone if rounding makes it shorter than what is held.
    record.samples.insert(record.samples.end(), tone.begin() + static_cast<ptrdiff_t>(std::min(before, tone.size())),
                          tone.end());
  }
  record.seconds += seconds;
  record.sinceVolume += seconds;
  // Limits the meter to about ten reports a second. Each report measures only the samples this
  // tick added, not the whole recording.
  if (record.sinceVolume < kVolumeEvery) return;
  record.sinceVolume = 0;
  Callback("OnRecordVolume", Json::Object({{"volume", VolumeOf(record.samples, before)}}).Text());
}

int64_t DesktopVoiceKit::StopRecord(const NativeCall& call) {
  if (!m_recording) return VoiceSDK::kNoRecord;
  // Taking the recording out first means that the kit is free again when the callback runs, so its
  // handler can start another.
  const std::unique_ptr<Recording> record = std::move(m_recording);
  m_microphone->Close();
  // Rounded to whole seconds and kept from 1 to 60: 0.3 seconds is reported as 1, and 75 as 60.
  const int duration = std::clamp(static_cast<int>(std::lround(record->seconds)), 1, kMaxSeconds);
  std::filesystem::create_directories(CacheFolder());
  const std::string path = CacheFolder() + "/" + std::to_string(record->requestID) + ".flac";
  Files::WriteAtomically(path, SoundFile::EncodeFlac(record->samples, Microphone::kSampleRate));
  Callback("OnSendAudioMessageStatus", Json::Object({{"code", 0},
                                                     {"requestID", record->requestID},
                                                     {"duration", duration},
                                                     {"text", ""},
                                                     {"extra", TextArgument(call, 0)},
                                                     {"path", path}})
                                           .Text());
  return 0;
}

uint64_t DesktopVoiceKit::Deliver(const Incoming& message) {
  const uint64_t requestID = m_nextRequest++;
  const int duration = std::clamp(message.duration, 1, kMaxSeconds);
  // No sound comes with the message, so a tone of its length stands in. It is stored before the
  // callback, because the handler may ask for the download at once.
  m_waiting[requestID] =
      SoundFile::EncodeFlac(Tone(static_cast<float>(duration), Microphone::kSampleRate), Microphone::kSampleRate);
  Callback("OnRecvMessage", Json::Object({{"body", "voice"},
                                          {"receiverID", message.receiverID},
                                          {"chatType", message.inRoom ? 2 : 1},
                                          {"requestID", requestID},
                                          {"senderID", message.senderID},
                                          {"duration", message.duration},
                                          {"text", message.text},
                                          {"extra", message.extra}})
                                .Text());
  return requestID;
}

int64_t DesktopVoiceKit::Download(uint64_t requestID, const std::string& path) {
  const auto found = m_waiting.find(requestID);
  if (found == m_waiting.end()) {
    // An unknown id is reported through the callback, while the call itself still returns 0, as it
    // does for a download that works.
    Callback("OnDownload", Json::Object({{"code", VoiceSDK::kNoRecord}, {"requestID", requestID}}).Text());
    return 0;
  }
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  Files::WriteAtomically(path, found->second);
  // A message can be fetched once; a second download of the same id is answered with kNoRecord.
  m_waiting.erase(found);
  Callback("OnDownload", Json::Object({{"code", 0}, {"requestID", requestID}, {"path", path}}).Text());
  return 0;
}

int64_t DesktopVoiceKit::Play(const std::string& path) {
  const std::optional<std::vector<uint8_t>> file =
      std::filesystem::exists(path) ? std::optional(Files::Read(path)) : std::nullopt;
  const std::optional<SoundFormat> format = file ? SoundFile::Inspect(*file) : std::nullopt;
  // A missing file and one whose format isn't recognised end alike, before the player is touched,
  // so a clip that is playing goes on.
  if (!format) return VoiceSDK::kNoRecord;
  // The node is made at the first playback and reused. It outlives scene changes, so a message
  // isn't cut off by one.
  if (!m_player) {
    m_player = Node::Create("VoiceKitPlayer");
    m_player->KeepAcrossScenes();
    m_player->AddComponent<SoundSource>()->playOnShown = false;
  }
  const Ref<SoundSource> source = m_player->GetComponent<SoundSource>();
  // The old clip is stopped and the new one started within one call, so Tick sees no gap and sends
  // no completion for the clip that was replaced.
  source->Stop();
  source->clip = New<SoundClip>(*format, *file);
  source->Play();
  m_playing = true;
  return 0;
}

}  // namespace kelm
