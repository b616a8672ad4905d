// The melt page: every single emblem of the bag, of which the player picks any (one by one, or all of some qualities
// at once) to melt into emblem essence. When the server agrees, their icons fly to the essence on the currency bar.
#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"

namespace kelm {

class CurrencyItemUI;
class EmblemSelectItemData;
class ListItemContainer;
class Toggle;
class UIEffect;
class sp2dUILabel;

class EmblemFusion : public Component {
 public:
  // Where the icons land, found on first use.
  Ref<Node> FusionAnimationDestPos();
  void BindData();
  void RefreshData();
  void ShowFusionMaterial();
  void ShowEmptyFusionMaterial();
  void OnSelected(int index, const Any& data);
  void OnShowAllMsg();
  void CancelShowAllMsg();
  void ComfirmShowAllMsg();
  void Fusion();
  void Refresh(const Any& param);

  const List<Ptr<EmblemSelectItemData>>& entries() const { return datalist; }

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void ShowCounts(int count, int gain);

  Ref<ListItemContainer> fusionContainer;
  Ref<Node> allMsg;
  Ref<Toggle> white;
  Ref<Toggle> green;
  Ref<Toggle> blue;
  Ref<Toggle> purple;
  Ref<sp2dUILabel> selTxt;
  Ref<sp2dUILabel> getTxt;
  Ref<sp2dUILabel> empty;
  Ref<CurrencyItemUI> goldIcon;
  Ref<Node> fusionAnimationDestPos;
  Ref<UIEffect> effect;

  List<Ptr<EmblemSelectItemData>> datalist;
};

}  // namespace kelm
