// The voice messages that have been sent or received, by room or partner.
#pragma once

#include <string>

#include "base/Dict.h"
#include "base/Ptr.h"

namespace kelm {

struct IMRecordData : Object {
  // Has the kit delete its copy.
  void ClearFile();

  std::string roomID;
  std::string userID;
  std::string playerInfo;  // What the sender said about itself.
  uint64_t requestID = 0;
  std::string strText;  // The recognised speech.
  int duration = 0;
  std::string path;  // Empty until it is sent or downloaded.
  bool isReaded = false;
  float recvTime = 0;
  bool isForbid = false;
};

class IMRecordLib {
 public:
  Ptr<IMRecordData> GetRecordData(uint64_t requestID) const;
  Ptr<IMRecordData> GetRecordDataWillSet(const std::string& roomID, uint64_t requestID);
  // Those that are complete.
  List<Ptr<IMRecordData>> GetShowData() const;
  void ClearRecordData(uint64_t requestID);
  void ClearAllToCacheAndClearFile();

 private:
  Dict<uint64_t, Ptr<IMRecordData>> m_records;
};

struct IMRoomData : Object {
  std::string roomID;
  IMRecordLib recordLib;
};

class IMRoomLib {
 public:
  Ptr<IMRoomData> GetRoomData(const std::string& roomID) const;
  Ptr<IMRoomData> GetRoomDataWillSetData(const std::string& roomID);
  Ptr<IMRecordData> GetRecordData(uint64_t requestID) const;
  void ClearRecordData(uint64_t requestID);
  void ClearRoom(const std::string& roomID);
  void ClearAllIncludeItemToCache();

 private:
  Dict<std::string, Ptr<IMRoomData>> m_rooms;
};

}  // namespace kelm
