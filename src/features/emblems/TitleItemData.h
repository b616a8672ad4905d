// One title as the player's title lists know it: its row, whether and since when the player owns it, and its marks.
#pragma once

#include <string>

#include "config/Row.h"
#include "core/collections/DataItem.h"

namespace kelm {

struct TitleTitleConfig;

class TitleItemData : public DataItem {
 public:
  void SetState(bool own, int time, int val);
  void SetData(const Row<TitleTitleConfig>& config);
  // Not owned, no time, no progress, not new.
  void ResetData();
  void SetShowState(bool showing) { isShowing = showing; }
  void SetUseState(bool using_) { isUsing = using_; }

  int id = 0;
  // Nothing only in the set panel's empty entry.
  Row<TitleTitleConfig> configData;
  bool hasGot = false;
  bool isUsing = false;
  bool isShowing = false;
  int getTime = 0;  // Unix seconds, the low half of the server's value
  int value = 0;    // progress towards the get condition
  bool isNew = false;
  int mode = 0;  // 0 a type's header row, 1 a title
  int typeId = 0;
  std::string titleTypeName;
  int attrsRow = 0;    // attribute entries of a type other than 0
  float attrsAnd = 0;  // what they are worth in fight power
};

// One line of the collection bonus.
class TitleAttributeDateitem : public DataItem {
 public:
  int attributeId = 0;
  int attributeValue = 0;
};

}  // namespace kelm
