// The chat's door to the phone's voice-message kit. The kit's calls answer with an error code, 0 for success; its
// callbacks come by name, each with one JSON object.
#pragma once

#include "base/Any.h"
#include "base/Signal.h"
#include "core/ISingleton.h"
#include "login/voice/VoiceRecords.h"

namespace kelm {

class Json;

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

enum class MicrophoneStatus { Available, NoPermission };

class VoiceSDK : public ISingleton<VoiceSDK> {
 public:
  static constexpr const char* kNativeKit = "VoiceKit";
  static constexpr const char* kReceiver = "VoiceSDK";
  // The error of every call where there is no kit.
  static constexpr int kNoKit = 1;

  VoiceSDK();
  static VoiceSDK& Instance();
  // The channel is always the last field but one.
  static std::string GetRoomID(uint32_t channel, uint32_t chanelparam);
  static void DeleteHistoryMessage(uint64_t requestID);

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
