/*
 * Passes the chat's voice calls to a kit and turns the kit's callbacks into signals. Calls go to
 * the native layer if there is one, else to the kit given to UseKit, else they answer kNoKit. The
 * constructor exposes the callbacks by name, and each gets its JSON already parsed. A record is
 * made when recording starts or a message arrives, and later reports find it again by its request
 * id. Errors go out through IMErrorLsn and news through IMNotify, so listeners should be connected
 * before the calls whose results they need.
 */
#include "login/voice/VoiceSDK.h"

#include <optional>

#include "base/Json.h"
#include "base/Text.h"
#include "core/GlobalSettings.h"
#include "engine/platform/NativeBridge.h"
#include "engine/scene/Clock.h"
#include "login/LoginMgr.h"
#include "login/LoginServer.h"

namespace kelm {
namespace {

// A function-local static is made at first use, so UseKit can run at any time, whatever the order
// of static initialisation.
std::shared_ptr<NativeLayer>& OwnKit() {
  static std::shared_ptr<NativeLayer> kit;
  return kit;
}

// The route is chosen anew at each call, so a native layer that appears later takes over from the
// own kit. An empty optional means that nobody was there to answer.
std::optional<NativeValue> Invoke(const char* method, std::vector<NativeValue> arguments) {
  if (NativeBridge::IsAvailable()) return NativeBridge::Call(VoiceSDK::kNativeKit, method, std::move(arguments));
  if (const auto& kit = OwnKit()) return kit->Invoke({VoiceSDK::kNativeKit, method, std::move(arguments)});
  return std::nullopt;
}

// For the calls that answer with a bare code. With no kit the result is kNoKit, 1, like any other
// error code; an answer of another type throws.
int64_t CallKit(const char* method, std::vector<NativeValue> arguments = {}) {
  const std::optional<NativeValue> answer = Invoke(method, std::move(arguments));
  if (!answer) return VoiceSDK::kNoKit;
  if (const auto* code = std::get_if<int64_t>(&*answer)) return *code;
  throw NativeError(std::string("native method ") + method + " answered with the wrong type");
}

// For the calls that answer with more than a code.
Json AskKit(const char* method, std::vector<NativeValue> arguments = {}) {
  const std::optional<NativeValue> answer = Invoke(method, std::move(arguments));
  if (!answer) return Json::Object({{"code", VoiceSDK::kNoKit}});
  if (const auto* text = std::get_if<std::string>(&*answer)) return Json::Parse(*text);
  throw NativeError(std::string("native method ") + method + " answered with the wrong type");
}

// Fills in what sent and received messages have in common. Setting the duration is what lets
// GetShowData list the record. The path is left alone, as a received message has no file before
// its download.
void Complete(IMRecordData& record, const Json& message) {
  record.duration = static_cast<int>(message["duration"].AsInteger());
  record.strText = message.Find("text").Loosely();
  record.playerInfo = message.Find("extra").Loosely();
  record.recvTime = static_cast<float>(Clock::RealTime());
  record.isReaded = false;
}

}  // namespace

VoiceSDK::VoiceSDK() {
  static constexpr std::pair<const char*, void (VoiceSDK::*)(const Json&)> kCallbacks[] = {
      {"OnRecvMessage", &VoiceSDK::OnRecvMessage},
      {"OnSendAudioMessageStatus", &VoiceSDK::OnSendAudioMessageStatus},
      {"OnRecordVolume", &VoiceSDK::OnRecordVolume},
      {"OnJoinRoom", &VoiceSDK::OnJoinRoom},
      {"OnLeaveRoom", &VoiceSDK::OnLeaveRoom},
      {"OnPlayCompletion", &VoiceSDK::OnPlayCompletion},
      {"OnGetMicrophoneStatus", &VoiceSDK::OnGetMicrophoneStatus},
      {"OnDownload", &VoiceSDK::OnDownload},
  };
  for (const auto& [name, callback] : kCallbacks) {
    // The lambda keeps `this`, so the object must live as long as the kit can call back.
    NativeBridge::Expose(kReceiver, name,
                         [this, callback](const std::string& json) { (this->*callback)(Json::Parse(json)); });
  }
}

VoiceSDK& VoiceSDK::Instance() { return Inst(); }

void VoiceSDK::UseKit(std::shared_ptr<NativeLayer> kit) { OwnKit() = std::move(kit); }

std::string VoiceSDK::ErrorName(int code) {
  switch (code) {
    case 0:
      return "OK";
    case kNoKit:
      return "NO_VOICE_KIT";
    case kNotLoggedIn:
      return "NOT_LOGGED_IN";
    case kNoRecord:
      return "NO_RECORD";
    case kBusy:
      return "RECORD_BUSY";
    default:
      return "VOICE_ERROR_" + std::to_string(code);
  }
}

void VoiceSDK::EnterRoom(const std::string&) {}

void VoiceSDK::ExitRoom(const std::string&) {}

std::string VoiceSDK::GetRoomID(uint32_t channel, uint32_t chanelparam) {
  // An address of four dotted parts becomes four fields, which makes eight in all with the channel
  // seventh. Another form of address changes the count from the front, so fields are to be counted
  // from the end.
  return fmt::format("{}_{}_{}_{}_{}", ReplaceAll(GlobalSettings::LoginServerIP(), ".", "_"),
                     GlobalSettings::LoginServerPort(), LoginMgr::Inst().mCurSrvId, channel, chanelparam);
}

void VoiceSDK::DeleteHistoryMessage(uint64_t requestID) {
  CallKit("DeleteHistoryMessage", {static_cast<int64_t>(requestID)});
}

void VoiceSDK::StartRoomRecord(const std::string& roomID) { StartRecord(roomID, ChatType::Room); }

void VoiceSDK::StartPrivateRecord(const std::string& userID) { StartRecord(userID, ChatType::Private); }

void VoiceSDK::StartRecord(const std::string& receiver, ChatType type) {
  const Json answer = AskKit("StartAudioMessage", {receiver, static_cast<int>(type)});
  // A refused start must not leave the last record to be cancelled in its place.
  iRequestID = 0;
  chatType = type;
  if (!Succeeded(answer["code"].AsInteger())) return;
  iRequestID = answer["requestID"].AsInteger();
  // The record is filed under its receiver, which for a private one is the partner's id. It holds
  // no duration yet and stays out of GetShowData until OnSendAudioMessageStatus completes it.
  LibraryOf(type).GetRoomDataWillSetData(receiver)->recordLib.GetRecordDataWillSet(receiver, iRequestID)->userID =
      meUserID;
}

// The code only says whether the stop was accepted; the outcome of the sending comes later, in
// OnSendAudioMessageStatus.
void VoiceSDK::StopRecord(const std::string& playerInfo) { Succeeded(CallKit("StopAudioMessage", {playerInfo})); }

void VoiceSDK::CancelRecord() {
  Succeeded(CallKit("CancelAudioMessage"));
  // The record goes even if the kit refused the cancel. `chatType` tells which library StartRecord
  // put it in.
  LibraryOf(chatType).ClearRecordData(iRequestID);
}

// With a path the sound plays at once. Without one, request 1000 is downloaded to
// imSDKTmp/1000.wav in the kit's cache folder, and OnDownload stores the path and starts the
// playing.
void VoiceSDK::PlayAudio(const Ptr<IMRecordData>& record) {
  if (!record) return;
  if (!record->path.empty()) return void(Succeeded(CallKit("PlayAudio", {record->path})));
  const std::string path =
      fmt::format("{}/imSDKTmp/{}.wav", AskKit("GetAudioCache").Find("path").Loosely(), record->requestID);
  Succeeded(CallKit("DownloadAudio", {static_cast<int64_t>(record->requestID), path}));
}

void VoiceSDK::StopPlayAudio() {
  // Asking first keeps a stop with nothing playing from reaching the listeners as an error.
  if (AskKit("GetPlayback").Find("playing").IsTrue()) Succeeded(CallKit("StopPlayAudio"));
}

void VoiceSDK::GetMicrophoneStatus(Delegate<void(MicrophoneStatus)> listener) {
  // Stored before the call, so that it is in place even if the kit reports the status during it. A
  // new listener replaces the one before.
  MicophoneStatusLsn = std::move(listener);
  if (CallKit("GetMicrophoneStatus") == kNoKit) MicophoneStatusLsn(MicrophoneStatus::NoPermission);
}

// The kit's reports carry a request id but not the library, so both are searched, rooms first.
Ptr<IMRecordData> VoiceSDK::GetRecordData(uint64_t requestID) const {
  const auto record = RoomLib.GetRecordData(requestID);
  return record ? record : PrivateLib.GetRecordData(requestID);
}

std::string VoiceSDK::GetFilterText(const std::string& source, int& level) {
  const Json answer = AskKit("GetFilterText", {source});
  // On an error the text comes back unfiltered and `level` is untouched, so the caller must give
  // it a value beforehand.
  if (answer["code"].AsInteger() != 0) return source;
  level = static_cast<int>(answer["level"].AsInteger());
  return answer["text"].AsString();
}

void VoiceSDK::JoinAllRoom() {
  for (const std::string& roomID : std::exchange(roomList, {})) {
    const int64_t code = CallKit("JoinRoom", {roomID});
    // Without a login the other rooms would fail too, so the loop ends here without telling the
    // error listeners. Other errors are reported and the next room is tried.
    if (code == kNotLoggedIn) return;
    Succeeded(code);
  }
}

void VoiceSDK::ExitAllRoom() {
  RoomLib.ClearAllIncludeItemToCache();
  CallKit("ClearAudioCache");
}

IMRoomLib& VoiceSDK::LibraryOf(ChatType type) { return type == ChatType::Room ? RoomLib : PrivateLib; }

// Any code but 0 reaches the listeners together with its step. Callers that only want the report
// drop the result.
bool VoiceSDK::Succeeded(int64_t code, IMModuleType step) {
  if (code != 0) IMErrorLsn(static_cast<int>(code), step);
  return code == 0;
}

void VoiceSDK::OnRecvMessage(const Json& message) {
  if (message["body"].AsString() != "voice") return;
  const std::string receiver = message["receiverID"].AsString();
  const bool inRoom = message["chatType"].AsInteger() == static_cast<int>(ChatType::Room);
  // A room message counts only while RoomLib has the room, so one that comes after leaving is
  // dropped. A private one makes its entry if there is none.
  const auto room = inRoom ? RoomLib.GetRoomData(receiver) : PrivateLib.GetRoomDataWillSetData(receiver);
  if (!room) return;
  const auto record = room->recordLib.GetRecordDataWillSet(receiver, message["requestID"].AsInteger());
  record->userID = message["senderID"].AsString();
  Complete(*record, message);
  IMNotify(IMModuleType::NEW_VOICE, record);
}

void VoiceSDK::OnSendAudioMessageStatus(const Json& status) {
  // A failed record keeps its duration of 0, so it is never shown as a message.
  if (!Succeeded(status["code"].AsInteger(), IMModuleType::ONSEND)) return;
  const auto record = GetRecordData(status["requestID"].AsInteger());
  if (record) {
    Complete(*record, status);
    record->path = status["path"].AsString();
    record->isForbid = status.Find("forbidden").IsTrue();
  }
  // The record may have been cleared while it was being sent. The notice goes out all the same, so
  // listeners must expect a null record.
  IMNotify(IMModuleType::ONSEND, record);
}

void VoiceSDK::OnRecordVolume(const Json& report) {
  IMNotify(IMModuleType::RECORD_VOLUMN, static_cast<int>(report["volume"].AsInteger()));
}

void VoiceSDK::OnJoinRoom(const Json& report) {
  if (!Succeeded(report["code"].AsInteger(), IMModuleType::ONJOINROOM)) return;
  // Making the room here is what lets OnRecvMessage accept its messages from now on.
  IMNotify(IMModuleType::ONJOINROOM, RoomLib.GetRoomDataWillSetData(report["roomID"].AsString()));
}

void VoiceSDK::OnLeaveRoom(const Json& report) {
  Succeeded(report["code"].AsInteger(), IMModuleType::ONLEAVEROOM);
  // The room's records are dropped even when the kit reports that leaving failed.
  RoomLib.ClearRoom(report["roomID"].AsString());
}

void VoiceSDK::OnPlayCompletion(const Json& report) {
  if (Succeeded(report["code"].AsInteger(), IMModuleType::PLAY_COMPLETE)) IMNotify(IMModuleType::PLAY_COMPLETE, {});
}

void VoiceSDK::OnGetMicrophoneStatus(const Json& report) {
  MicophoneStatusLsn(static_cast<MicrophoneStatus>(report["status"].AsInteger()));
}

void VoiceSDK::OnDownload(const Json& report) {
  if (!Succeeded(report["code"].AsInteger(), IMModuleType::DOWNLOAD)) return;
  const auto record = GetRecordData(report["requestID"].AsInteger());
  // The record was cleared during the download, so there is nothing left to play.
  if (!record) return;
  // Once stored, the path lets the next PlayAudio skip the download. An error of the playing below
  // is reported under the DOWNLOAD step.
  record->path = report["path"].AsString();
  Succeeded(CallKit("PlayAudio", {record->path}), IMModuleType::DOWNLOAD);
}

}  // namespace kelm
