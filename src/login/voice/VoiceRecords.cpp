/*
 * Keeps voice records in two levels, rooms by id and each room's records by request id. The plain
 * getters answer null for an unknown id, while the "WillSet" ones make the missing entry. Clearing
 * runs from room to record, and each record has the kit delete its copy before it leaves the
 * dictionary.
 */
#include "login/voice/VoiceRecords.h"

#include "login/voice/VoiceSDK.h"

namespace kelm {

void IMRecordData::ClearFile() {
  path.clear();
  VoiceSDK::DeleteHistoryMessage(requestID);
}

Ptr<IMRecordData> IMRecordLib::GetRecordData(uint64_t requestID) const { return m_records.GetOr(requestID); }

Ptr<IMRecordData> IMRecordLib::GetRecordDataWillSet(const std::string& roomID, uint64_t requestID) {
  // A reference into the dictionary, so assigning to it below fills the slot; a known request
  // keeps its record and its data.
  Ptr<IMRecordData>& record = m_records.GetOrAdd(requestID);
  if (record) return record;
  record = New<IMRecordData>();
  record->roomID = roomID;
  record->requestID = requestID;
  return record;
}

List<Ptr<IMRecordData>> IMRecordLib::GetShowData() const {
  // The duration is 0 until the message has been sent or received, so a record still being made is
  // left out.
  return m_records.Values().Where([](const Ptr<IMRecordData>& record) { return record->duration != 0; });
}

void IMRecordLib::ClearRecordData(uint64_t requestID) {
  if (const auto record = GetRecordData(requestID)) record->ClearFile();
  m_records.Remove(requestID);
}

void IMRecordLib::ClearAllToCacheAndClearFile() {
  for (const uint64_t requestID : m_records.Keys().Reversed()) ClearRecordData(requestID);
}

Ptr<IMRoomData> IMRoomLib::GetRoomData(const std::string& roomID) const { return m_rooms.GetOr(roomID); }

Ptr<IMRoomData> IMRoomLib::GetRoomDataWillSetData(const std::string& roomID) {
  Ptr<IMRoomData>& room = m_rooms.GetOrAdd(roomID);
  if (!room) room = New<IMRoomData>();
  room->roomID = roomID;
  return room;
}

Ptr<IMRecordData> IMRoomLib::GetRecordData(uint64_t requestID) const {
  for (const auto& room : m_rooms.Values().Reversed()) {
    if (auto record = room->recordLib.GetRecordData(requestID)) return record;
  }
  return nullptr;
}

void IMRoomLib::ClearRecordData(uint64_t requestID) {
  // The record's roomID leads back to its library, so it must equal the key of the room that holds
  // it.
  if (const auto record = GetRecordData(requestID)) m_rooms[record->roomID]->recordLib.ClearRecordData(requestID);
}

void IMRoomLib::ClearRoom(const std::string& roomID) {
  if (const auto room = GetRoomData(roomID)) room->recordLib.ClearAllToCacheAndClearFile();
  m_rooms.Remove(roomID);
}

void IMRoomLib::ClearAllIncludeItemToCache() {
  for (const std::string& roomID : m_rooms.Keys().Reversed()) ClearRoom(roomID);
}

}  // namespace kelm
