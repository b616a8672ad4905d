// What an item's tip is opened with, and a blade to show in one: shared by the tip tests and the window benchmark.
#pragma once

#include "base/Any.h"
#include "base/Ptr.h"
#include "features/equipment/EquipItem.h"
#include "protocol/Common.h"
#include "protocol/Records.h"
#include "ui/framework/tips/ItemTipsParam.h"

namespace kelm {

constexpr int kSampleBlade = 191501001;

inline Ptr<ItemTipsParam> TipOf(const Any& item, const Any& operations) {
  const auto tip = New<ItemTipsParam>();
  tip->mObj = item;
  tip->mParam = operations;
  return tip;
}

// The operations a tip offers by default.
inline Ptr<ItemOpParam> DefaultOperations() {
  const auto operations = New<ItemOpParam>();
  operations->isUseDefualt = true;
  return operations;
}

// An identified blade with one base attribute, at bag place `gid`.
inline ProtoBuf::ItemProtoInfo BladeRecord(int gid) {
  ProtoBuf::ItemProtoInfo record;
  record.set_item_id(kSampleBlade);
  record.set_item_num(1);
  record.set_index(gid);
  record.set_identify(true);
  ProtoBuf::Attr might;
  might.set_AttrNum(42);
  might.set_Attrvalue(60);
  record.baseattr().Add(might);
  return record;
}

inline Ptr<EquipItem> SampleBlade(int gid) {
  const auto piece = New<EquipItem>();
  piece->InitNetData(BladeRecord(gid));
  return piece;
}

}  // namespace kelm
