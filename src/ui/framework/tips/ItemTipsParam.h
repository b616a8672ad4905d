// What a tip window is opened with, and the operations that its caller offers.
#pragma once

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/List.h"
#include "base/Math.h"
#include "features/bag/ItemOpType.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

enum class enumTipsType {
  None,
  ItemTips,
  EquipTips,
  PetSkillTips,
  BtnTips,
  VoucherTips,
  ActivityTips,
  SpecialEquipTips,
  EmblemTips,
};

// A wish that is passed on to the window. BaseTipsUi chooses the side by itself.
enum class ETipsShowAlign { Auto, TopLeft, TopRight, BottomLeft, BottomRight };

using ItemOpRetn = Delegate<void(ItemOpType retnType, const Any& param)>;

// A new one asks for a tip with no buttons. Giving none at all asks for the item's usual buttons.
class ItemOpParam : public Object {
 public:
  List<ItemOpType> opList;
  Any param;                  // Handed back to opRetn.
  ItemOpRetn opRetn;          // For the operations that the window does not carry out itself.
  bool openCompare = true;    // Equipment is compared with what is worn.
  bool bagOpen = false;       // The item is in the player's own bag.
  bool isUseDefualt = false;  // The window may add its usual operations.
  bool resource = false;      // The item's sources are shown at once.
};

class ItemTipsParam : public IWinParam {
 public:
  Vec3 mCenterPos{0};  // The touched widget, in the world.
  Vec3 mOffset{0};     // The distance to keep from it.
  ETipsShowAlign mShowAlign = ETipsShowAlign::Auto;
  Any mObj;                // What the tip describes.
  Any mParam;              // An ItemOpParam, a BtnTipsParam or nothing.
  bool animation = false;  // The equipment tip has finished opening.
};

}  // namespace kelm
