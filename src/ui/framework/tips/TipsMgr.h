// Opens the small window that describes a touched item or offers a menu, and closes all such windows at once.
#pragma once

#include "base/Signal.h"
#include "core/ISingleton.h"
#include "ui/framework/tips/ItemTipsParam.h"

namespace kelm {

class BagItem;

class TipsMgr : public ISingleton<TipsMgr> {
 public:
  void ShowTips(enumTipsType type, Vec3 vCenterPos, Vec3 vOffset, ETipsShowAlign showAlign, const Any& obj,
                const Any& param);
  void Close();
  void TipsRetn(const Any& obj);
  // The kinds shown since the last Close.
  const List<enumTipsType>& WinTypes() const { return winTypes; }

  // The task tracker's tips have a fixed place near the top left of the screen. `item` is the bag item that the tip
  // describes.
  void ShowTipsByTaskTracker(int itemID, const Any& item);
  Vec3 GetPositionWithAnchor() const;

  // Before an item leaves the player. If it still carries gems, this offers the inlay page with that message and
  // answers true, and the caller gives up. Equipment installs the offer; until then nothing is offered.
  static bool IsSwithToInlay(const Ptr<BagItem>& bagItem, int msgCode);
  using InlayOffer = bool (*)(const Ptr<BagItem>& bagItem, int msgCode);
  static void OfferInlayBy(InlayOffer offer);

  // Tells whose tip went away, so that its cell can drop its mark.
  Signal<const Any&> CloseItemRetn;

 private:
  List<enumTipsType> winTypes;
  const Ptr<ItemTipsParam> itemTipsParam = New<ItemTipsParam>();  // Every open tip holds this one.
};

}  // namespace kelm
