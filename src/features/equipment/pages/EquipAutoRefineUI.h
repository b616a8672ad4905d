// The settings of automatic refining, inside the refine page: the level to stop at once it is reached, an optional
// lower level to stop at once the piece falls to it, and the scroll and materials that one step uses. The loop
// itself is the refine page's.
#pragma once

#include <string>

#include "base/Any.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "core/collections/BaseCacheLibrary.h"
#include "engine/scene/Component.h"

namespace kelm {

class EquipItem;
class ItemContainer;
class MaterialItem;
class MaterialItemUI;
class SlicedSprite;
class Toggle;
class sp2dUILabel;
struct EquipRealRefineSelItemData;

class EquipAutoRefineUI : public Component {
 public:
  static constexpr int kNoLowerStop = -1;
  static constexpr int kEntryHeight = 42;

  struct StopLevels {
    List<int> lower;  // below the level, without the "none" entry
    List<int> power;  // above it
    int target = 0;
  };
  // The choices for a piece at refine level `level`: the levels of its group of five around it, and the next
  // multiple of five as the target.
  static StopLevels LevelsAround(int level);

  void AutoRefine(const Ptr<EquipItem>& equip, const Ptr<EquipRealRefineSelItemData>& luckyitem, bool isbind);
  void ShowData();
  void LowerSet();
  void PowerSet();
  void LowerIndexRes(int index, const Any& entry);
  void PowerIndexRes(int index, const Any& entry);
  void LowerClose();
  void PowerClose();
  void Close();
  // Whether the piece still lies strictly between the two stops.
  bool VerifyAutoRefine(const Ptr<EquipItem>& equip) const;

  int minStopLv = kNoLowerStop;
  int maxStopLv = 0;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void Fill();
  void ReleaseMaterials();

  Ptr<EquipItem> equipItem;
  Ptr<EquipRealRefineSelItemData> luckyItem;
  bool isBind = false;
  List<std::string> lowerList;
  List<std::string> powerList;
  Ptr<MaterialItem> materialItem;
  BaseCacheLibrary<MaterialItem> lib;

  Ref<sp2dUILabel> lowerName;
  Ref<Node> lowerTrans;
  Ref<Node> lowerBg;
  Ref<SlicedSprite> lowerBgSprite;
  Ref<ItemContainer> lowerContainer;
  Ref<sp2dUILabel> powerName;
  Ref<Node> powerTrans;
  Ref<Node> powerBg;
  Ref<SlicedSprite> powerBgSprite;
  Ref<ItemContainer> powerContainer;
  Ref<MaterialItemUI> runeItem;
  Ref<sp2dUILabel> runeDescObj;
  Ref<MaterialItemUI> material2Obj;
  Ref<Toggle> checkRune;
  Ref<Toggle> checkRefineBind;
};

}  // namespace kelm
