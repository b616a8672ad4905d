/*
 * Shows an item with one cell for each of its source links and follows the link whose cell is
 * tapped. Open places the window, then collects the sources and hands their link ids to the
 * container, whose cells each take one id in BindData. A tap passes the id to NpcMultiFunction,
 * and CloseRetn clears the windows away once that reports success.
 */
#include "features/bag/windows/materials/MaterialSourceUI.h"

#include "config/tables/Item.h"
#include "config/tables/Link.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/windows/materials/MaterialSourceParam.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "resources/ResMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {
namespace {

// The link function that opens a window, which then stays up.
constexpr int kOpensAWindow = 1;

}  // namespace

COMPONENT(MaterialSourceUI, IWin, FIELDS(m_Quality, m_Icon, m_Name, m_Desc, m_Background, m_Container),
          HANDLERS(CloseUI));
COMPONENT(MaterialSourceItemUI, BaseItem, FIELDS(m_Desc), HANDLERS(ClickEvent));

void MaterialSourceUI::Open(const Ptr<IWinParam>& winParam) {
  const Ptr<MaterialSourceParam> param = As<MaterialSourceParam>(winParam);
  // Tested before IWin::Open, so a missing item is caught before the window opens.
  if (!param || !param->Item) Fail("the sources of an item need the item");
  IWin::Open(winParam);
  m_Background->SetActive(!param->Parent);
  // Without a host, the window keeps the place that the window manager gives it, and goes back there from a host.
  const Ref<Node> windows = ResMgr::Inst().root();
  if (param->Parent) {
    // Saved only when coming from the window root. Moving from one host straight to another must
    // not overwrite it with a position relative to the first host.
    if (GetNode()->Parent() == windows) ownPlace = GetNode()->LocalPosition();
    GetNode()->SetParent(param->Parent);
    GetNode()->SetLocalPosition(param->LocalPos);
  } else if (GetNode()->Parent() != windows) {
    GetNode()->SetParent(windows);
    GetNode()->SetLocalPosition(ownPlace);
  }
  HandlerSourceString(*param->Item);
  SetInfo(*param->Item);
}

// An item without sources shows none, not those of the last one.
void MaterialSourceUI::HandlerSourceString(const BagItem& item) {
  Params.Clear();
  for (const ItemItemSourceConfig& source : ConfigMgr::GetItemItemCfg(item.id())->source) {
    // A link of 0 means no link, so that source gets no cell.
    if (source.link != 0) Params.Add(source);
  }
  List<int> links;
  for (const ItemItemSourceConfig& source : Params) links.Add(source.link);
  m_Container->ShowNewItems(links);
}

void MaterialSourceUI::SetInfo(const BagItem& item) {
  m_Quality->SetSprite(UIUtility::GetQuilityBorder(item.Quality()));
  m_Name->SetText(item.name());
  UIUtility::SetCommonIcon(m_Icon, item.icon());
  m_Desc->SetText(item.desc());
}

// Changes what Sources returns but not the cells on show, and the next Open replaces it.
void MaterialSourceUI::SetResources(List<ItemItemSourceConfig> sources) { Params = std::move(sources); }

void MaterialSourceUI::SetLocalPos(float x, float y, float z) { GetNode()->SetLocalPosition({x, y, z}); }

void MaterialSourceUI::CloseUI() { UIMgr::Inst().Close(WinID::MaterialSource); }

void MaterialSourceItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const std::optional<int> link = As<int>(data);
  // A cell handed no link id hides itself.
  SetActive(link.has_value());
  if (!link) return;
  m_link = *link;
  m_Desc->SetText(ConfigMgr::GetLinkLinkCfg(m_link)->desc);
}

void MaterialSourceItemUI::ClickEvent() {
  NpcMultiFunction::OpenLink(m_link, {this, &MaterialSourceItemUI::CloseRetn}, 0);
}

void MaterialSourceItemUI::CloseRetn(bool done) {
  if (!done) return;
  // Read before the windows close, so nothing of this cell is needed afterwards.
  const int function = ConfigMgr::GetLinkLinkCfg(m_link)->functionType;
  UIMgr& windows = UIMgr::Inst();
  windows.Close(WinID::MaterialSource);
  windows.ExitAllAlertExptMsg(WinID::AlertBegin, false);
  // Skipped for a link that opened a window, so that the main window does not come up over it.
  if (function != kOpensAWindow && windows.GetWinShow(WinID::Main)) windows.Open(WinID::Main);
}

}  // namespace kelm
