// The attribute point window, a part of the character sheet: sliders to spend free points on the six base attributes
// with a preview of what each derived attribute gains, the automatic plan, a recommendation per attribute, and the
// reset of every spent point with an item. The sheet loads it once, then shows and hides it.
//
// Its statics are the rules of the points, which the strengthen advice also asks: how many a character has earned,
// how the base attributes are numbered, and the rows of the attribute list with their gains.
#pragma once

#include <cstdint>
#include <string>

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "protocol/Forward.h"
#include "ui/framework/IWin.h"

namespace kelm {

class BagItem;
class Button;
class ItemContainer;
class Sprite;
class sp2dUILabel;

class AttributePointsUI : public IWin {
 public:
  // Attribute-table id -> value in ten-thousandths, in ascending id order.
  using ValueMap = Dict<int, int>;
  // Name key of a base attribute -> points.
  using PointMap = Dict<std::string, uint32_t>;

  static constexpr int itemId = 180104035;  // The reset item.

  // The points the main player has earned up to its level.
  static uint32_t GetAttrsPointsCount();
  // The points that level `lv` gives a profession; 0 for a profession outside 1 to 5.
  static int ReadUpGradePoint(int lv, int prof);
  // Name key -> attribute-table id 1 to 6, or 0.
  static int GetAttrIndexByName(const std::string& name);
  // Name key -> spent points attribute 225 to 230, or 0.
  static int GetAttrByName(const std::string& name);
  // Attribute-table id 1 to 6 -> name key, or nothing.
  static std::string GetAttrNameById(int id);
  // 1 for the attributes shown in hundredths, with "%".
  static int IsFloatVal(int id);
  // The main player's value of an attribute-table id.
  static int GetRoleAttributeValue(int id);
  // The rows with nothing planned.
  static ValueMap GetAdditionAttris();
  // The rows with what planning `values` would add for a character of that profession.
  static ValueMap GetAdditionAttris(const PointMap& values, int professionID);
  static ValueMap SortDic(const ValueMap& map);
  // "name:  |value|gain|flag" for each row of an attribute that the table has.
  static List<std::string> HandlerDic(const ValueMap& map);
  static List<std::string> GetLeftContentsData();
  static List<std::string> GetLeftContentsData(const PointMap& values, int professionID);
  // One entry per base attribute with the points spent on it, as the window holds them; adds them to `total`.
  List<Attr> GetAttributes(uint32_t& total) const;

  bool Init() override;
  void Close() override;

  // Handlers.
  void SureBtnClick();
  void ShowAutomaticPoint();
  void AutomaticPointBtnClick();
  void CloseAutoObj();
  void RecommendedAddPointBtnClick();
  void CloseReRecommendObj();
  void ShowWash();
  void WashPointBtnClick();
  void CloseWash();
  void ManuallyAddClick();
  void OnCostItemClick();

  // What the rows read and change.
  uint32_t MaxPoints() const { return m_maxPoints; }
  uint32_t m_RemainderPoint() const { return point; }
  void set_m_RemainderPoint(uint32_t value);
  uint32_t m_ClickCount() const { return clickCount; }
  void set_m_ClickCount(uint32_t value) { clickCount = value; }
  const PointMap& m_Attrs() const { return m_CurAttrs; }
  List<Ptr<Attr>>& m_AttrisList() { return attrisList; }
  int m_AutoCount() const { return autoCount; }
  void set_m_AutoCount(int value);
  List<Ptr<Attr>>& m_AutoAttrisList() { return autoAttrisList; }
  // Adds the entry unless the list holds that very entry.
  static void AddAttriToList(const Ptr<Attr>& entry, List<Ptr<Attr>>& list);
  // The planned points of a base attribute changed: the list shows the gains anew.
  void ChangeAttriVal(int id, uint32_t value);

  bool isShowingWash() const;

 private:
  void OnShown() override;
  void OnHidden() override;
  void OnPointUpdate(const Any&);
  void ShowManually();
  void ReadAutoPlan();
  void EnableClick();

  Ref<ItemContainer> m_Container;
  Ref<Node> m_ManuallyPointObj;
  Ref<Node> m_AutomaticPointObj;
  Ref<Node> m_RecommendedAddObj;
  Ref<Node> m_WashPointObj;
  Ref<sp2dUILabel> m_RemainderPointNum;
  Ref<sp2dUILabel> m_CurAllPointNum;
  Ref<sp2dUILabel> m_ResetPointNum;
  List<Ref<sp2dUILabel>> descriptions;

  Ref<Sprite> costItemIcon;
  Ref<sp2dUILabel> costItemCount;
  Ref<Button> costItemBtn;
  Ref<Button> washButton;
  Ptr<BagItem> costItem;

  uint32_t m_maxPoints = 0;
  bool enableClick = true;
  uint32_t point = 0;
  uint32_t clickCount = 0;
  List<Ptr<Attr>> attrisList;
  PointMap m_CurAttrs;
  int autoCount = 0;
  List<Ptr<Attr>> autoAttrisList;
  uint32_t attrNum = 0;
  List<Attr> washAttrs;
  PointMap m_TempAttrs;
};

}  // namespace kelm
