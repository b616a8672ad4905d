// A second host of the header and attribute panels, beside an equipment tip: it finds its parts by their names and
// stacks them, measuring each. Its panels read the tip that they are bound to.
#pragma once

#include "config/Row.h"
#include "engine/scene/Component.h"
#include "ui/framework/tips/ItemTipsParam.h"

namespace kelm {

class BaseAttrInfosUI;
class BindItemTipData;
class CommomInfosUI;
class EquipDetailsTipsInfo;
class EquipItem;
class EquipTipsStoneInfo;
class PlayerProperty;
class RefineAttInfosUI;
class Sprite;
class sp2dUILabel;

struct EquipEquipConfig;
struct EquipSuitConfig;

class EquipCompareItem : public Component {
 public:
  void ShowData(const Ptr<EquipItem>& item);
  void ShowEqupInfo();
  void SetInfoPosition();
  void ShowDescInfo();
  // The height of what the node draws.
  static float GetContentSize(const Ref<Node>& node);
  static void SetLocalPosition(const Ref<Node>& node, float y);
  void SetCompareIcon(const Ref<Sprite>& sprite, bool isMoreThan) const;
  static Ptr<EquipItem> IsEquip(int id);
  static Row<EquipEquipConfig> GetItem(int id);

  Ptr<EquipItem> equipItem;
  Row<EquipEquipConfig> equipData;
  Row<EquipSuitConfig> m_SuitConfig;
  Ptr<ItemTipsParam> mItemTipsParam;
  Ptr<EquipItem> refEquipItem;
  float mContentSize = 0;

 private:
  void OnCreated() override;
  void OnShown() override;

  Ptr<PlayerProperty> m_PlayerProperty;
  Ref<CommomInfosUI> m_CommonInfos;
  Ref<Node> baseAttr;
  Ref<BaseAttrInfosUI> m_BaseAttrs;
  Ref<Node> addAttr;
  Ref<RefineAttInfosUI> m_RefineAttrs;
  Ref<EquipTipsStoneInfo> stoneInfo;
  Ref<Node> descInfo;
  Ref<sp2dUILabel> desc;
  Ref<Node> priceInfo;
  Ref<sp2dUILabel> priceNum;
  Ref<EquipDetailsTipsInfo> detailsInfo;
  Ref<BindItemTipData> m_SourceData;
  std::string m_MoreThanIcon = "beibao_xiaojt1";
  std::string m_LessThanIcon = "beibao_xiaojt2";
};

}  // namespace kelm
