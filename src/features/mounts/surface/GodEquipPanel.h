// The god equipment page of the surface window: the god weapon and the god clothes of the player's profession, each
// previewed on the player with its bonuses, the chips held and needed, and composing it.
#pragma once

#include "base/Ptr.h"
#include "features/mounts/fashion/FashionData.h"
#include "ui/framework/SBasePanel.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class ItemContainer;
class MaterialItemUI;
class Sprite;
class sp2dUILabel;

class GodEquipPanel : public SBasePanel {
 public:
  void ListEvent(int index, const Any& obj);
  void BuildStaticContent();
  void BuildDynamicContent();
  void ComposeEvent();
  void Refresh();
  static void PreviewOffEvent();

  Ref<ItemContainer> LI;
  List<Ref<sp2dUILabel>> LPropertyName;
  List<Ref<sp2dUILabel>> LPropertyValue;
  Ref<sp2dUILabel> LGet, LGetPath;
  Ref<Button> BCompose;
  Ref<MaterialItemUI> BItem;

  // The entry that the next build selects; every build sets it back to the weapon.
  static inline int DefaultIndex = 0;
  int curIndex = 0;
  Ptr<FashionData::GodEquipComposeData> curInfo;

 protected:
  void InitComponent() override;
  void Initialize() override;

 private:
  void OnShown() override;
  void OnHidden() override;
};

class GodEquipPanelItem : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<Node> IMGSelected;
  Ref<Sprite> IMGIcon, IMGQuality;
  Ref<sp2dUILabel> LName;
};

}  // namespace kelm
