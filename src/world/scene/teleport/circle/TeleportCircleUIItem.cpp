// The cell of the teleport circle's list, and its three looks: a camp, a group of maps, or a map.
#include "base/Format.h"
#include "base/Text.h"
#include "config/tables/Map.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/BaseItem.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/scene/teleport/circle/TeleportCircleUIMgr.h"

namespace kelm {
namespace {

constexpr int kTaskMsgLevel = 1028;

std::string NameWithLevels(const MapMapConfig& map) {
  const List<std::string> levels(Split(map.adviceLv, ','));
  // A range needs two levels: "40,60" puts 40 and the text made from 60 behind the name, while
  // "40" or an empty value leaves the name alone.
  if (levels.Count() < 2) return map.mapName;
  return Format("{0}({1}~{2})", map.mapName, levels[0], TaskStatic::getTaskmsg(kTaskMsgLevel, "", levels[1]));
}

}  // namespace

// One look for each kind of row. SetData draws the row against the window's current selection, and
// Selected passes the choice on to the window, so the look holds no selection itself.
class TeleportCircleLook : public Component {
 public:
  virtual void SetData(const TeleportCircleItemData& row, const TeleportCircleUIMgr& window) = 0;
  virtual void Selected(const TeleportCircleItemData& row, TeleportCircleUIMgr& window) = 0;

 protected:
  // Sets both backgrounds on each call, so a cell bound to a new row does not keep the old row's
  // highlight.
  void Highlight(bool on) {
    m_selectBg->SetActive(on);
    m_unselectBg->SetActive(!on);
  }

  Ref<Node> m_selectBg;
  Ref<Node> m_unselectBg;
  Ref<sp2dUILabel> m_name;
};
COMPONENT(TeleportCircleLook, Component, FIELDS(m_selectBg, m_unselectBg, m_name));

class TeleportCircleTreeUIItem : public TeleportCircleLook {
  void SetData(const TeleportCircleItemData& row, const TeleportCircleUIMgr& window) override {
    m_name->SetText(row.campName);
    Highlight(row.campId == window.curSelectCampId);
    // The camp's id is the index into the list; one outside it gives an empty name, which hides
    // the icon.
    const std::string icon = _campIcons.GetOr(row.campId);
    const bool hasIcon = !icon.empty() && m_icon->SetSprite(icon);
    m_icon->SetActive(hasIcon);
  }

  void Selected(const TeleportCircleItemData& row, TeleportCircleUIMgr& window) override {
    window.ToggleCamp(row.campId);
  }

  Ref<Sprite> m_icon;
  List<std::string> _campIcons{"icon_pk_head_03", "icon_pk_head_06", "icon_pk_head_05"};
};
COMPONENT(TeleportCircleTreeUIItem, TeleportCircleLook, FIELDS(m_icon));

class TeleportCircleMapGroupUIItem : public TeleportCircleLook {
  void SetData(const TeleportCircleItemData& row, const TeleportCircleUIMgr& window) override {
    const int group = row.mapConfig->mapNumber;
    // The count follows the window's mode: a group of five maps with a single activity map shows
    // no arrow while the activity's maps are listed.
    const bool onlyOne = TeleportCircleMgr::Inst().GetMapGroupChildren(group).Count() == 1;
    const bool open = group == window.curSelectMapGroupId;
    m_arrowOpen->SetActive(!onlyOne && open);
    m_arrowClose->SetActive(!onlyOne && !open);
    m_name->SetText(row.mapConfig->mapName);
    // It stands in for the chosen map while that has no row of its own.
    const bool holdsChoice = window.curMap && window.curMap->mapNumber == group;
    // A group of one map is lit whenever that map is chosen; a larger one only while
    // curSelectMapGroupId is kNone.
    Highlight(holdsChoice && (onlyOne || window.curSelectMapGroupId == TeleportCircleUIMgr::kNone));
  }

  void Selected(const TeleportCircleItemData& row, TeleportCircleUIMgr& window) override {
    window.ToggleGroup(row.mapConfig);
  }

  Ref<Node> m_arrowOpen;
  Ref<Node> m_arrowClose;
};
COMPONENT(TeleportCircleMapGroupUIItem, TeleportCircleLook, FIELDS(m_arrowOpen, m_arrowClose));

class TeleportCircleMapUIItem : public TeleportCircleLook {
  void SetData(const TeleportCircleItemData& row, const TeleportCircleUIMgr& window) override {
    m_name->SetText(NameWithLevels(*row.mapConfig));
    Highlight(row.mapConfig == window.curMap);
  }

  void Selected(const TeleportCircleItemData& row, TeleportCircleUIMgr& window) override {
    window.Choose(row.mapConfig);
    // Lights the cell directly, without waiting for SetData to run again.
    Highlight(true);
  }
};
COMPONENT(TeleportCircleMapUIItem, TeleportCircleLook);

// The window holds the selection, so the container hears nothing of it.
class TeleportCircleUIItem : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;

 private:
  Ref<TeleportCircleLook> Look() const;
  Ref<TeleportCircleUIMgr> Window() const;

  // Alternative looks of one cell; BindData activates the one that fits the row's mode and turns
  // off the others.
  Ref<TeleportCircleLook> m_treeUIItem;
  Ref<TeleportCircleLook> m_mapUIItem;
  Ref<TeleportCircleLook> m_mapGroupUIItem;
};
COMPONENT(TeleportCircleUIItem, BaseItem, FIELDS(m_treeUIItem, m_mapUIItem, m_mapGroupUIItem));

void TeleportCircleUIItem::BindData(const Any& data) {
  // Has to come first, because Look() reads the mode from the bound data.
  BaseItem::BindData(data);
  for (const auto& look : {m_treeUIItem, m_mapUIItem, m_mapGroupUIItem}) look->SetActive(look == Look());
  Look()->SetData(*Data<TeleportCircleItemData>(), *Window());
}

void TeleportCircleUIItem::SetSelected() { Look()->Selected(*Data<TeleportCircleItemData>(), *Window()); }

void TeleportCircleUIItem::SetUnSelected() {
  // Draws the cell again rather than just dimming it, so the highlight still follows the window's
  // selection. A cell without data is left alone, since Look() needs a row.
  if (m_Data) Look()->SetData(*Data<TeleportCircleItemData>(), *Window());
}

Ref<TeleportCircleLook> TeleportCircleUIItem::Look() const {
  const TeleportCircleItemData::Mode mode = Data<TeleportCircleItemData>()->mode;
  if (mode == TeleportCircleItemData::Mode::Camp) return m_treeUIItem;
  // A mode other than Camp or Map falls to the group look.
  return mode == TeleportCircleItemData::Mode::Map ? m_mapUIItem : m_mapGroupUIItem;
}

// Looked up on each call instead of being stored. The callers dereference the result at once, so
// cells may be bound or selected only while the window exists.
Ref<TeleportCircleUIMgr> TeleportCircleUIItem::Window() const {
  return UIMgr::Inst().GetWin<TeleportCircleUIMgr>(WinID::TeleportCircle);
}

}  // namespace kelm
