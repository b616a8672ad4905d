/*
 * Fills the collected count and the list of summed attributes from the title manager, and opens or
 * closes the window around that list. The caption is set once on creation, while initUIdata
 * refreshes the count and leaves the window closed, and the button binds the list anew as it opens
 * it. Each list row turns an attribute id and value into one coloured line.
 */
#include "features/emblems/glory/titles/TitleAttributeUI.h"

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "config/tables/Attribute.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/emblems/TitleMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kMsgCollected = 100922;  // "xxx / xxx"
constexpr int kMsgBonusCaption = 100923;

}  // namespace

COMPONENT(TitleAttributeUI, Component,
          FIELDS(m_collectProgress, m_attributesWindow, m_windowTitle, m_attributesContainer),
          HANDLERS(OnCheckBtn, BgTouch));
COMPONENT(TitleCollectAttributesUIitem, BaseItem, FIELDS(m_text));

void TitleAttributeUI::OnCreated() {
  Component::OnCreated();
  m_windowTitle->SetText(Utility::changeEnterString(Utility::getMsgContentFromId(kMsgBonusCaption)));
}

void TitleAttributeUI::initUIdata() {
  const TitleMgr& titles = TitleMgr::Inst();
  m_collectProgress->SetText(Utility::changeEnterString(
      Utility::getMsgContentFromId(kMsgCollected, titles.getColAttrTitle, titles.totalColAttrTitle)));
  m_attributesWindow->SetActive(false);
  m_attributesContainer->BindData(titles.GetTitleCollectAttribute());
  m_attributesContainer->Show();
}

void TitleAttributeUI::OnCheckBtn() {
  m_attributesWindow->SetActive(true);
  m_attributesContainer->BindData(TitleMgr::Inst().GetTitleCollectAttribute());
  m_attributesContainer->Show();
}

void TitleAttributeUI::BgTouch() { m_attributesWindow->SetActive(false); }

void TitleCollectAttributesUIitem::BindData(const Any& data) {
  const auto line = As<TitleAttributeDateitem>(data);
  if (!line) return;
  BaseItem::BindData(data);
  // Cleared first, so a row bound before does not keep its former text when the attribute id has
  // no config row.
  m_text->SetText("");
  if (const auto row = ConfigMgr::GetAttributeAttributeCfg(line->attributeId)) {
    // An attribute named Attack with value 50 reads "Attack: [48e127]+50[-]".
    m_text->SetText(row->name + ": [48e127]+" + ToText(line->attributeValue) + "[-]");
  }
}

}  // namespace kelm
