/*
 * Shows which title is displayed and which one is worn, and lets the player change either from a
 * list. The buttons set selectType, which decides how the candidates are gathered, sorted and
 * sized and what a click on a cell requests, so it has to be set before the list is bound. The
 * list gets each cell's size by binding a measuring cell to the same entry. The titles in use are
 * read from the player's attributes each time, not kept here, so UpdateInfoS only has to draw the
 * panel again.
 */
#include "features/emblems/glory/titles/TitleSetPanelUI.h"

#include "base/Format.h"
#include "config/tables/Attribute.h"
#include "config/tables/Title.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "features/emblems/TitleMgr.h"
#include "protocol/Attributes.h"
#include "ui/widgets/lists/TableItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Layout.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kShownList = 0;
constexpr int kWornList = 1;
constexpr float kCellWidth = 250;
constexpr char kBonusOpen[] = "  [48e127]+";
constexpr char kBonusClose[] = "[-]";

int Attribute(PlayerAttr attribute) {
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  return me ? static_cast<int>(me->GetAttr(attribute)) : 0;
}

// Maps a list kind to the player attribute that holds the title id in use, where 0 means none.
int Current(int kind) { return Attribute(kind == kShownList ? PlayerAttr::P_USE_TITLE : PlayerAttr::P_ADDATTR_TITLE); }

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

COMPONENT(TitleSetPanelUI, Component,
          FIELDS(m_plusBtn_showTitle, m_swithBtn_showTitle, m_titleName, m_plusBtn_useTitle, m_switchBtn_useTitle,
                 m_attrisObj, m_attributes, m_bgObj, m_selectTable, m_titleSelectShow, m_titleSelectUse,
                 m_noShowTitleObj, m_noUseTitleObj, m_containerList, m_getItemSize),
          HANDLERS(OnTouchBg));
COMPONENT(TitleSelectUIItem, BaseItem,
          FIELDS(m_bg, m_selectBg, m_titleName, m_attrsObj, m_attributes, m_msgUnShowTitle, m_msgUnUseTitle),
          HANDLERS(OnSelected));

// Higher quality comes first, then higher id. Both sides need a config row, so the entry for no
// title may only be added after sorting.
int TitleSetPanelUI::TitleName_compare::operator()(const Ptr<TitleItemData>& x, const Ptr<TitleItemData>& y) const {
  if (x->configData->quality != y->configData->quality) return x->configData->quality > y->configData->quality ? -1 : 1;
  return x->id > y->id ? -1 : (x->id < y->id ? 1 : 0);
}

// The larger attrsAnd wins before attrsRow is looked at: 30 with one row comes before 20 with
// three. Equal titles fall back to the higher id, which keeps the order definite.
int TitleSetPanelUI::TitleAttr_compare::operator()(const Ptr<TitleItemData>& x, const Ptr<TitleItemData>& y) const {
  if (x->attrsAnd != y->attrsAnd) return x->attrsAnd > y->attrsAnd ? -1 : 1;
  if (x->attrsRow != y->attrsRow) return x->attrsRow > y->attrsRow ? -1 : 1;
  return x->id > y->id ? -1 : (x->id < y->id ? 1 : 0);
}

void TitleSetPanelUI::OnCreated() {
  Component::OnCreated();
  if (!script) script = this;
  for (const Ref<Button>& button : {m_plusBtn_showTitle, m_swithBtn_showTitle}) {
    button->clicked += {this, &TitleSetPanelUI::ShowTitleNameList};
  }
  for (const Ref<Button>& button : {m_plusBtn_useTitle, m_switchBtn_useTitle}) {
    button->clicked += {this, &TitleSetPanelUI::ShowTitleAttributeList};
  }
  // Entries of the worn list differ in their number of lines, so the container asks for a size per
  // index instead of using a fixed one.
  m_containerList->tableItemSizeDelegate = {this, &TitleSetPanelUI::GetSizeDel};
}

void TitleSetPanelUI::OnDestroyed() {
  if (script.Get() == this) script = nullptr;
  for (const Ref<Button>& button : {m_plusBtn_showTitle, m_swithBtn_showTitle}) {
    if (button) button->clicked -= {this, &TitleSetPanelUI::ShowTitleNameList};
  }
  for (const Ref<Button>& button : {m_plusBtn_useTitle, m_switchBtn_useTitle}) {
    if (button) button->clicked -= {this, &TitleSetPanelUI::ShowTitleAttributeList};
  }
  Component::OnDestroyed();
}

void TitleSetPanelUI::OnHidden() {
  Component::OnHidden();
  // Closes the selection list too, so it is not still open when the panel is shown again.
  OnTouchBg();
}

void TitleSetPanelUI::UpdateInfoS() {
  if (script && script->GetNode()->IsActiveInHierarchy()) script->ShowUI();
}

void TitleSetPanelUI::ShowUI() {
  TitleMgr& titles = TitleMgr::Inst();
  const int shownId = Attribute(PlayerAttr::P_USE_TITLE);
  m_titleName->GetNode()->SetActive(shownId != 0);
  const Ptr<TitleItemData> shown = shownId != 0 ? titles.GetTitleObject(shownId) : nullptr;
  // An id alone is not enough: the title must also be found and owned, or the panel offers the
  // plus button instead of the switch button.
  const bool showing = shown && shown->hasGot;
  m_titleName->SetText(showing ? titles.GetTitleName(shown) : std::string());
  m_plusBtn_showTitle->GetNode()->SetActive(!showing);
  m_swithBtn_showTitle->GetNode()->SetActive(showing);

  const int wornId = Attribute(PlayerAttr::P_ADDATTR_TITLE);
  const Ptr<TitleItemData> worn = wornId != 0 ? titles.GetTitleObject(wornId) : nullptr;
  const bool wearing = worn && worn->hasGot;
  List<std::string> lines;
  if (wearing) {
    for (const auto& entry : worn->configData->attribute) {
      const auto row = ConfigMgr::GetAttributeAttributeCfg(entry.type);
      if (row) lines.Add(row->name + kBonusOpen + ToText(entry.value) + kBonusClose);
    }
  }
  for (int i = 0; i < m_attributes.Count(); ++i) {
    const bool used = i < lines.Count();
    m_attributes[i]->SetText(used ? lines[i] : std::string());
    // With a title worn, labels without a line are switched off before the block is measured
    // below. With none worn, all of them stay on but empty.
    m_attributes[i]->GetNode()->SetActive(!wearing || used);
  }
  if (wearing) {
    // Centred on the background, whatever the number of lines.
    m_attrisObj->SetLocalPosition(kZero);
    const Bounds drawn = UIUtility::GetRendererBoundsInChildren(m_attrisObj);
    const Vec3 parent = m_attrisObj->Parent() ? m_attrisObj->Parent()->LocalPosition() : kZero;
    // The sum in brackets is where the drawn centre lies now. With the background at x 0, the
    // parent at 10 and the drawn centre at 40, the block goes to -50, and 10 - 50 + 40 puts the
    // centre at 0.
    m_attrisObj->SetLocalPosition(m_bgObj->LocalPosition() - (parent + m_attrisObj->LocalPosition() + drawn.center));
  }
  m_plusBtn_useTitle->GetNode()->SetActive(!wearing);
  m_switchBtn_useTitle->GetNode()->SetActive(wearing);
}

void TitleSetPanelUI::ShowTitleNameList() {
  selectType = kShownList;
  OnShowSelectListWindow();
}

void TitleSetPanelUI::ShowTitleAttributeList() {
  selectType = kWornList;
  OnShowSelectListWindow();
}

List<Ptr<TitleItemData>> TitleSetPanelUI::Candidates(int kind) const {
  TitleMgr& titles = TitleMgr::Inst();
  List<Ptr<TitleItemData>> entries;
  for (const auto& type : ConfigMgr::Inst().TitleType.configs()) {
    DataDict<TitleItemData>* dict = titles.GetDic(type->type);
    if (!dict) continue;
    for (const Ptr<TitleItemData>& title : dict->GetData().list()) {
      // The shown list takes every owned title, while the worn list also wants at least one
      // attribute row.
      if (title->hasGot && (kind == kShownList || title->attrsRow > 0)) entries.Add(title);
    }
  }
  // An empty result stays empty, without an entry for no title, because the caller shows its
  // notice only for an empty list.
  if (entries.IsEmpty()) return entries;
  if (kind == kShownList) {
    entries.Sort(t_name_compare);
  } else {
    entries.Sort(t_attr_compare);
  }
  if (Current(kind) != 0) {
    // This entry lets the player take the current title off, so it is offered only while one is in
    // use. It has no config row, and the cells recognise it by that.
    const auto none = New<TitleItemData>();
    none->attrsRow = 1;
    entries.Insert(0, none);
  }
  return entries;
}

void TitleSetPanelUI::OnShowSelectListWindow() {
  // Kept in a member because GetSizeDel looks the entries up by index; it has to be filled before
  // the container is bound.
  m_entries = Candidates(selectType);
  m_selectTable->SetActive(true);
  Show(m_titleSelectShow, selectType == kShownList);
  Show(m_titleSelectUse, selectType == kWornList);
  Show(m_noShowTitleObj, selectType == kShownList && m_entries.IsEmpty());
  Show(m_noUseTitleObj, selectType == kWornList && m_entries.IsEmpty());
  if (!m_entries.IsEmpty()) m_containerList->selIndex = 0;
  m_containerList->BindData(m_entries);
  m_containerList->Show();
}

Vec2 TitleSetPanelUI::GetSizeDel(const Ref<TableItemContainer>&, int index) {
  const Ptr<TitleItemData> entry = m_entries.GetOr(index);
  if (!entry) return {0, 0};
  // Binding is what computes the height, from the number of attribute lines under the present
  // selectType, so the size has to be read after it.
  m_getItemSize->BindData(Any(entry));
  return {kCellWidth, m_getItemSize->height};
}

void TitleSetPanelUI::OnTouchBg() {
  if (m_selectTable) m_selectTable->SetActive(false);
}

void TitleSelectUIItem::OnCreated() {
  BaseItem::OnCreated();
  if (!m_titleSetPanel) m_titleSetPanel = GetNode()->GetComponentInParent<TitleSetPanelUI>();
}

float TitleSelectUIItem::HeightOf(int lines) {
  // Each line takes 18.7 and a gap of 8, with 8 more for the whole: one line gives 34.7 and three
  // give 88.1. Zero lines count as one.
  const float n = static_cast<float>(std::max(lines, 1));
  return n * 18.7f + n * 8 + 8;
}

void TitleSelectUIItem::BindData(const Any& data) {
  const auto entry = As<TitleItemData>(data);
  if (!entry) return;
  BaseItem::BindData(data);
  _data = entry;
  // Both looks are switched off first, since a cell may have been bound for the other list before;
  // the branch below turns on the one it needs.
  m_titleName->GetNode()->SetActive(false);
  m_attrsObj->SetActive(false);
  m_selectBg->GetNode()->SetActive(false);
  const bool none = !entry->configData;
  int lines = 1;
  int current = 0;
  if (TitleSetPanelUI::selectType == kShownList) {
    m_titleName->GetNode()->SetActive(true);
    current = Attribute(PlayerAttr::P_USE_TITLE);
    m_titleName->SetText(none || entry->id == 0 ? m_msgUnShowTitle->GetText() : TitleMgr::Inst().GetTitleName(entry));
  } else {
    m_attrsObj->SetActive(true);
    current = Attribute(PlayerAttr::P_ADDATTR_TITLE);
    int shown = 0;
    for (int i = 0; i < m_attributes.Count(); ++i) {
      // Labels and attributes pair by index, so an attribute of type 0 leaves its label off and
      // adds nothing to the height.
      const bool has = !none && i < entry->configData->attribute.Count() && entry->configData->attribute[i].type != 0;
      m_attributes[i]->GetNode()->SetActive(has);
      if (!has) continue;
      const auto& attribute = entry->configData->attribute[i];
      const auto row = ConfigMgr::GetAttributeAttributeCfg(attribute.type);
      // An attribute without a config row is still listed here, with its type number as the name.
      m_attributes[i]->SetText((row ? row->name : ToText(attribute.type)) + kBonusOpen + ToText(attribute.value) +
                               kBonusClose);
      ++shown;
    }
    // The entry for no title has no attributes, so the first label is turned on again for its
    // message and the height stays at one line.
    if (none && !m_attributes.IsEmpty()) {
      m_attributes[0]->GetNode()->SetActive(true);
      m_attributes[0]->SetText(m_msgUnUseTitle->GetText());
    }
    if (shown > 0) lines = shown;
  }
  height = HeightOf(lines);
  m_bg->SetDimensions({kCellWidth, height});
  m_selectBg->SetDimensions({kCellWidth, height});
  // The entry for no title is never marked as the current one.
  m_selectBg->GetNode()->SetActive(!none && entry->id == current);
  if (const Ref<BoxCollider> box = GetNode()->GetComponent<BoxCollider>()) {
    const Bounds drawn = UIUtility::GetRendererBoundsInChildren(GetNode());
    // The touch box follows the drawn content and the new height, so a tall entry can be clicked
    // over its full height; its width stays as it was.
    box->center = drawn.center;
    box->size.y = height;
  }
}

void TitleSelectUIItem::OnSelected() {
  if (!_data) return;
  TitleMgr& titles = TitleMgr::Inst();
  const bool none = !_data->configData;
  if (TitleSetPanelUI::selectType == kWornList) {
    const int worn = Attribute(PlayerAttr::P_ADDATTR_TITLE);
    // Picking the title already worn sends nothing. The entry for no title stands for no id, so
    // the request to take off names the title worn at the moment of the click.
    if (!none && _data->id != worn) titles.NetUseTitle(_data->id);
    if (none && worn != 0) titles.NetCancelTitle(worn);
  } else {
    const int shown = Attribute(PlayerAttr::P_USE_TITLE);
    if (!none && _data->id != shown) titles.NetShowTitle(_data->id);
    if (none && shown != 0) titles.NetHideTitle(shown);
  }
  // The list closes after a pick whether or not a request went out.
  if (m_titleSetPanel) m_titleSetPanel->OnTouchBg();
}

}  // namespace kelm
