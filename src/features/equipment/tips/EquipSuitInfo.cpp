/*
 * Draws the suit part of an equipment tip. EquipSuitInfo hides itself when the piece's row names
 * no suit; otherwise SuitInfosUI matches the suit's members with the worn pieces and builds one
 * list of names and one of bonuses as coloured strings. The suit row is read from the tip window,
 * which has to set it before ShowData runs here. SuitNamesUI and SuitAttrUI put such strings into
 * labels.
 */
#include "features/equipment/tips/EquipSuitInfo.h"

#include "base/Text.h"
#include "config/lookups/Texts.h"
#include "config/tables/Equip.h"
#include "core/utility/Attributes.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagOperateDataMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/tips/EquipTipsUI.h"
#include "protocol/Attributes.h"
#include "protocol/Enums.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Lookups.h"

namespace kelm {

namespace {

constexpr int kMsgPiecesWorn = 100213;
constexpr int kWornName = 1;  // of the name colours
constexpr int kMissingName = 2;
constexpr int kBonusReached = 2;  // of the tips colours
constexpr int kBonusAhead = 3;

}  // namespace

COMPONENT(EquipSuitInfo, Component, FIELDS(suitInfo, suitTable));

void EquipSuitInfo::ShowData(const Ptr<EquipItem>& item) {
  equipItem = item;
  const bool inSuit = item->equipConfig()->suitId != 0;
  SetActive(inSuit);
  if (!inSuit) return;
  suitInfo->ShowData();
  // Comes last, because filling the lists can change the heights that the table lays out.
  suitTable->Reposition();
}

COMPONENT(SuitInfosUI, EquipBaseInfos, FIELDS(m_AttrContainer, m_Container), OPTIONAL(m_SuitName));

void SuitInfosUI::ShowData() {
  const Row<EquipSuitConfig> suit = Tips().m_SuitConfig;
  // Set before Handler and before the early return, so that Handler runs for a piece without a
  // suit too.
  flag = suit != nullptr;
  Handler();
  if (!suit) return;
  // Fetched anew on each call, since the loop below erases the matches from it.
  items = BagOperateDataMgr::Inst().GetCurEquipSuitInfo();

  List<std::string> names;
  std::string pending;
  int worn = 0;
  for (const int member : suit->equipId) {
    if (member == 0) continue;
    const auto row = EquipTipsUI::GetItem(member);
    // A member without an equipment row is neither named nor counted as worn.
    if (!row) continue;
    // A second member of the same id needs a second worn piece.
    const auto match = std::ranges::find_if(items, [&](const auto& entry) { return entry.second == member; });
    const bool isWorn = match != items.end();
    // With 501 listed twice and worn once, the first is lit, the second is not, and worn grows by
    // 1.
    if (isWorn) {
      items.erase(match);
      ++worn;
    }
    const std::string name = UIUtility::HandlerV3FontColor(isWorn ? kWornName : kMissingName, row->name);
    // Names are paired for SuitNamesUI, which splits them at "|": members A, B and C give "A|B"
    // and, after the loop, "C".
    if (pending.empty()) {
      pending = name;
    } else {
      names.Add(pending + "|" + name);
      pending.clear();
    }
  }
  if (!pending.empty()) names.Add(pending);

  List<std::string> bonuses;
  for (const auto& line : suit->attribute) {
    List<std::string> texts;
    for (const std::string& part : Split(line.value, ';')) {
      const std::vector<std::string> fields = Split(part, ',');
      // Each part is an attribute id and an amount, as in "3,50;4,20"; an incomplete part is left
      // out.
      if (fields.size() < 2) continue;
      const int attribute = ParseInt(fields[0]).value_or(0);
      const std::string text =
          UIUtility::GetAttrNameById(static_cast<PlayerAttr>(Utility::GetConfigIdByAttrId(attribute))) + " +" +
          fields[1];
      // With 3 worn, a line that asks for 2 gets the reached colour and one that asks for 4 the
      // other.
      texts.Add(UIUtility::HandlerTipsColor(worn >= line.sctivation ? kBonusReached : kBonusAhead, text));
    }
    const std::string joined = Join(texts, ",");
    // Without a usable attribute the line is dropped, rather than shown as a bare piece count.
    if (joined.empty()) continue;
    bonuses.Add(Utility::changeEnterString(Utility::getMsgContentFromId(kMsgPiecesWorn, line.sctivation)) + joined);
  }
  m_Container->SetActive(true);
  m_Container->ShowNewItems(names);
  m_AttrContainer->SetActive(true);
  m_AttrContainer->ShowNewItems(bonuses);
}

COMPONENT(SuitNamesUI, BaseItem, FIELDS(m_Suit0Name, m_Suit1Name));

void SuitNamesUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto text = As<std::string>(data);
  if (!text || text->empty()) return SetBlankItem();
  GetNode()->SetActive(true);
  const std::vector<std::string> parts = Split(*text, '|');
  m_Suit0Name->SetText(parts.empty() ? *text : parts[0]);
  // The last name of an odd count stands alone, so the second label is cleared.
  m_Suit1Name->SetText(parts.size() > 1 ? parts[1] : "");
}

COMPONENT(SuitAttrUI, BaseItem, FIELDS(attr));

void SuitAttrUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto text = As<std::string>(data);
  if (!text || text->empty()) return SetBlankItem();
  GetNode()->SetActive(true);
  attr->SetText(*text);
}

}  // namespace kelm
