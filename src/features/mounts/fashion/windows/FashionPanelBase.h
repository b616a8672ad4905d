// What the fashion page of the surface window and the fashion panel of the character window share: the list of one
// position's fashions, the chosen fashion's bonuses and remaining time, where it is got, the collect bonuses of the
// position with their list, and the glow that marks a newly reached one.
#pragma once

#include <cstdint>

#include "base/List.h"
#include "config/Row.h"
#include "protocol/Forward.h"
#include "ui/framework/SBasePanel.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagFashionPanel;
class FashionCollectListUIItem;
class ItemContainer;
class Sprite;
class UIFashion;
class sp2dUILabel;
struct EquipFashionConfig;

class FashionPanelBase : public SBasePanel {
 public:
  // 2 for clothes, 1 for weapons.
  virtual int GetCurrentEquipType() const;
  virtual void ListEvent(int index, const Any& obj);
  void ShowCollectInfo();
  void CountDownTime();
  void OnClickLookBtn();
  void OnClickCollectWindowBg();

  Ref<ItemContainer> LI;
  List<Ref<sp2dUILabel>> LPropertyName;
  List<Ref<sp2dUILabel>> LPropertyValue;
  Ref<sp2dUILabel> LGet, LGetPath, LTime, LTimeDes;
  Ref<sp2dUILabel> m_collectAttrTitle, m_collectAttr, m_collectProgressTitle, m_collectProgress;
  Ref<Sprite> m_infoBg, m_collectBg;
  Ref<Node> m_collectPreviewWindow;
  Ref<ItemContainer> m_collectPreviewContainer;
  Ref<sp2dUILabel> m_collectWindowTitle;
  Ref<FashionCollectListUIItem> m_getSizeItem;
  Ref<Node> m_lookBtnEffect;

  uint32_t CurrentFashionId = 0;

 protected:
  // The captions of the collect block.
  void SetCaptions();
  // Binds the list of a position, selecting the first dressed fashion, else the first.
  void BuildList(int position);
  // The attribute rows of a fashion; the value stands `perCharacter` units right of the name per character. Returns
  // how many rows show.
  int ShowAttributes(const EquipFashionConfig& config, float perCharacter);
  // The time and get labels, moved below the rows that show.
  void PlaceTexts(int rows);
  void ShowTime(const Ptr<ProtoBuf::FashionProtoInfo>& record);
  // Steps that end every choice: the preview, the collect block and the glow.
  void FinishChoice(const Row<EquipFashionConfig>& config);
  virtual void PreviewEvent(const Row<EquipFashionConfig>& config);
  void ListenWhileShown();

 private:
  void OnFashionEvent(const Any& event);
  void ShowCollectAttrList();
};

// A threshold of the collect list: the owned count it needs and its bonuses.
class FashionCollectListUIItem : public BaseItem {
 public:
  void BindData(const Any& data) override;

  Ref<sp2dUILabel> m_leftTxt, m_rightTxt;
  Ref<UIFashion> m_UIFashion;
  Ref<BagFashionPanel> m_bagUIFashion;
};

}  // namespace kelm
