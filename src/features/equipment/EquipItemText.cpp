// The text in which a piece of equipment travels inside a chat link, and back.
#include <exception>

#include "base/Format.h"
#include "base/Text.h"
#include "core/Log.h"
#include "features/bag/BagLibrary.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "protocol/Common.h"
#include "protocol/Records.h"

namespace kelm {
namespace {

// Rebuild refuses a text with fewer fields than this, and EquipItemToString has to write them in
// the order in which Rebuild reads them.
constexpr size_t kFields = 17;
constexpr int64_t kRebuiltNeverExpires = -10000;

std::string Flag(bool value) { return value ? "1" : "0"; }

// Attribute 3 with value 120 and attribute 7 with value 45 give "3:120;7:45", the form that
// ReadAttributes takes apart.
std::string Attributes(const List<ProtoBuf::Attr>& attributes) {
  std::vector<std::string> parts;
  for (const ProtoBuf::Attr& attr : attributes) parts.push_back(Format("{0}:{1}", attr.AttrNum(), attr.Attrvalue()));
  return Join(parts, ";");
}

template <class Number>
std::string Numbers(const List<Number>& numbers) {
  std::vector<std::string> parts;
  for (const Number number : numbers) parts.push_back(ToText(number));
  return Join(parts, ";");
}

// A field that does not read as a number ends the whole reading.
struct Unreadable : std::exception {};

// Turns a failed parse into an exception, so that one bad number drops the whole piece instead of
// leaving it half filled.
template <class Number>
Number Read(std::optional<Number> number) {
  if (!number) throw Unreadable();
  return *number;
}

// Appends to `into`. An empty field stands for an empty list, while an element without exactly two
// parts, such as "3:120:1", ends the reading.
void ReadAttributes(std::string_view field, List<ProtoBuf::Attr>& into) {
  if (field.empty()) return;
  for (const std::string& element : Split(field, ';')) {
    const std::vector<std::string> pair = Split(element, ':');
    if (pair.size() != 2) throw Unreadable();
    ProtoBuf::Attr attr;
    attr.set_AttrNum(Read(ParseUInt(pair[0])));
    attr.set_Attrvalue(Read(ParseUInt(pair[1])));
    into.Add(attr);
  }
}

// Fills a server record from the fields and lets InitNetData build the piece from it, as for a
// real one. The first three fields must be numbers; fields 3 to 13 may be empty and then leave
// their part unset.
Ptr<EquipItem> Rebuild(const std::vector<std::string>& fields) {
  if (fields.size() < kFields) throw Unreadable();
  ProtoBuf::ItemProtoInfo info;
  info.set_index(Read(ParseInt(fields[0])));
  info.set_item_id(Read(ParseUInt(fields[1])));
  info.set_bind(Read(ParseInt(fields[2])));

  const Ptr<EquipItem> item = New<EquipItem>();
  item->set_id(static_cast<int>(info.item_id()));
  const Ptr<EquipSlotLibrary> slots = New<EquipSlotLibrary>();
  const Ptr<BagLibrary> worn = New<BagLibrary>();

  Ptr<EquipSlotItem> ownSlot;
  // The place in the list gives the slot number, counted from 1. With index 2, "0;5012;4001" makes
  // three slots: slot 1 stays empty, slot 2 becomes ownSlot without a piece as yet, and slot 3
  // gets a piece made from id 4001. An index that matches no slot leaves ownSlot null.
  if (!fields[3].empty()) {
    const std::vector<std::string> elements = Split(fields[3], ';');
    for (size_t k = 0; k < elements.size(); ++k) {
      const int slotNumber = static_cast<int>(k) + 1;
      const Ptr<EquipSlotItem> slot = slots->NewItemToEnd();
      slot->Init(slotNumber, nullptr);
      slot->equipLib = worn;
      const int id = Read(ParseInt(elements[k]));
      if (slotNumber == info.index()) {
        ownSlot = slot;
      } else if (id >= 1) {
        worn->AddItem(MakeBagItem<EquipItem>(id, 1, static_cast<uint32_t>(slotNumber)));
      }
    }
  }
  // The level belongs to the slot, since set_level on equipment does nothing; without an own slot
  // it is dropped.
  if (!fields[4].empty() && ownSlot) ownSlot->level = Read(ParseInt(fields[4]));
  if (!fields[5].empty()) info.set_refinelv(Read(ParseInt(fields[5])));
  if (!fields[6].empty()) info.set_break_star(Read(ParseInt(fields[6])));
  if (!fields[7].empty()) {
    const int rune = Read(ParseInt(fields[7]));
    if (rune > 0) info.set_holy(rune);
  }
  ReadAttributes(fields[8], info.refineex());
  ReadAttributes(fields[9], info.baseattr());
  ReadAttributes(fields[10], info.con_attr());
  ReadAttributes(fields[11], info.make_attr());
  if (!fields[12].empty()) {
    for (const std::string& gem : Split(fields[12], ';')) info.inlay().Add(Read(ParseUInt(gem)));
  }
  if (!fields[13].empty()) {
    for (const std::string& bound : Split(fields[13], ';')) info.inlay_bind().Add(Read(ParseInt(bound)));
  }
  info.set_maker(fields[14]);
  info.set_identify(fields[15] == "1");
  info.set_add_by_deputy(fields[16] == "1");
  info.set_end_tick(kRebuiltNeverExpires);
  // Comes after the last field is set, and before the clone below, which would otherwise lack what
  // was read.
  item->InitNetData(info, false, slots);
  // The piece's own slot shows a copy: the piece holds the slots, so the slots must not hold the piece.
  if (ownSlot) worn->AddItem(item->Clone());
  return item;
}

}  // namespace

std::string EquipItem::EquipItemToString(const Ptr<BagItem>& item) {
  if (!item) return {};
  const Ptr<EquipItem> piece = As<EquipItem>(item);
  if (!piece || item->type() != kEquipType) return ToText(item->id());
  std::vector<std::string> slots;
  if (piece->mSlotLib) {
    // An empty slot still writes "0", because Rebuild tells the slots apart by their place alone.
    for (const Ptr<EquipSlotItem>& slot : piece->mSlotLib->mList) {
      const Ptr<EquipItem> worn = slot ? slot->equipItem() : nullptr;
      slots.push_back(worn ? ToText(worn->id()) : "0");
    }
  }
  const std::vector<std::string> fields{
      ToText(piece->gid),
      ToText(piece->id()),
      Flag(piece->bind),
      Join(slots, ";"),
      piece->isPlayerEquip ? ToText(piece->level()) : "0",
      ToText(piece->refinelev),
      ToText(piece->breakNum),
      ToText(piece->holy),
      Attributes(piece->refineexList),
      Attributes(piece->baseAttrList),
      Attributes(piece->conAttrList),
      Attributes(piece->makeAttrList),
      Numbers(piece->inlayList),
      Numbers(piece->inlayBindList),
      piece->creator,
      Flag(piece->identified),
      Flag(piece->strengthenMake),
  };
  return Join(fields, ",");
}

Ptr<EquipItem> EquipItem::StringToEquipItem(std::string_view text) {
  try {
    // Splitting and rebuilding both run inside the try, so a caller gets null rather than an
    // exception. The bare id that EquipItemToString gives for other items has one field and ends
    // here as null too.
    return Rebuild(Split(text, ','));
  } catch (const std::exception&) {
    Log::Error("\"{0}\" cannot be read", text);
    return nullptr;
  }
}

}  // namespace kelm
