// The chat's door to the phone's voice-message kit. The kit's calls answer with an error code, 0 for success; its
// callbacks come by name, each with one JSON object.
#pragma once

#include <memory>

#include "base/Any.h"
#include "base/Signal.h"
#include "core/ISingleton.h"
#include "login/voice/VoiceRecords.h"

namespace kelm {

class Json;
class NativeLayer;

// What a notice is about, or which step failed.
enum class IMModuleType {
  NONE,
  ONSEND,      // IMRecordData, or nothing
  ONJOINROOM,  // IMRoomData
  ONLEAVEROOM,
  NEW_VOICE,  // IMRecordData
  DOWNLOAD,
  PLAY_COMPLETE,
  LOGIN,
  LOGINOUT,
  RECORD_VOLUMN,  // int
};

enum class MicrophoneStatus { Available, NoPermission, Muted, Unavailable };

class VoiceSDK : public ISingleton<VoiceSDK> {
 public:
  static constexpr const char* kNativeKit = "VoiceKit";
  static constexpr const char* kReceiver = "VoiceSDK";
  // The error of every call where there is no kit.
  static constexpr int kNoKit = 1;
  static constexpr int kNotLoggedIn = 2;
  static constexpr int kNoRecord = 3;  // nothing to stop, send, download or play
  static constexpr int kBusy = 4;      // a record is running already

  // A kit of the wrapper's own for a machine without a native layer: the voice calls go to it, and the rest of the
  // client goes on seeing no native layer. A native layer, once there, takes the calls.
  static void UseKit(std::shared_ptr<NativeLayer> kit);
  // What the error is called, for a code that the table does not word.
  static std::string ErrorName(int code);

  VoiceSDK();
  static VoiceSDK& Instance();
  // The channel is always the last field but one.
  static std::string GetRoomID(uint32_t channel, uint32_t chanelparam);
  static void DeleteHistoryMessage(uint64_t requestID);
  // The kit needs no rooms to be entered or left.
  void EnterRoom(const std::string& roomID);
  void ExitRoom(const std::string& roomID);

  void StartRoomRecord(const std::string& roomID);
  void StartPrivateRecord(const std::string& userID);
  // Sends the record.
  void StopRecord(const std::string& playerInfo);
  void CancelRecord();
  // Downloads the record first if need be.
  void PlayAudio(const Ptr<IMRecordData>& record);
  void StopPlayAudio();
  void GetMicrophoneStatus(Delegate<void(MicrophoneStatus)> listener);
  Ptr<IMRecordData> GetRecordData(uint64_t requestID) const;
  std::string GetFilterText(const std::string& source, int& level);
  // Joins the rooms of `roomList`, and empties it.
  void JoinAllRoom();
  void ExitAllRoom();

  Signal<int, IMModuleType> IMErrorLsn;
  Signal<IMModuleType, const Any&> IMNotify;
  IMRoomLib RoomLib;
  IMRoomLib PrivateLib;
  std::string meUserID;
  List<std::string> roomList;

 private:
  enum class ChatType { Private = 1, Room = 2 };

  void StartRecord(const std::string& receiver, ChatType type);
  IMRoomLib& LibraryOf(ChatType type);
  // Tells the listeners of an error, and says whether there was none.
  bool Succeeded(int64_t code, IMModuleType step = IMModuleType::NONE);

  void OnRecvMessage(const Json& message);
  void OnSendAudioMessageStatus(const Json& status);
  void OnRecordVolume(const Json& report);
  void OnJoinRoom(const Json& report);
  void OnLeaveRoom(const Json& report);
  void OnPlayCompletion(const Json& report);
  void OnGetMicrophoneStatus(const Json& report);
  void OnDownload(const Json& report);

  Delegate<void(MicrophoneStatus)> MicophoneStatusLsn;
  // Of the latest record.
  uint64_t iRequestID = 0;
  ChatType chatType = ChatType::Room;
};

}  // namespace kelm
