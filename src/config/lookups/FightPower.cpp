/*
 * Values attributes in fight power. An attribute whose power is 1 is worth its value times its
 * factor; another is split by a conversion row into further attributes, which are valued in the
 * same way and summed. Lists from the server and emblems come down to this one recursion, after
 * their attribute numbers are translated to table keys.
 */
#include "config/lookups/FightPower.h"

#include "base/Checked.h"
#include "config/tables/Attribute.h"
#include "config/tables/Emblem.h"
#include "core/utility/Attributes.h"
#include "protocol/Common.h"

namespace kelm::Utility {
namespace {

constexpr float kWholeShare = 10000;
// Conversions go one step deep. The limit only stops a table that converts in a circle.
constexpr int kMaxConversions = 4;

bool CountsFor(const AttributeAttributeConfig& attribute, int profession) {
  // Professions count from 1 and the list from 0. An entry of 1 means that the attribute does
  // count, whatever the field's name suggests.
  return profession == kAnyProfession || attribute.profForbid.GetOr(profession - 1) == 1;
}

float Worth(int id, float value, int profession, int conversionsLeft) {
  const auto attribute = GetAttriConfigById(id);
  if (!attribute) return 0;
  if (attribute->power == 1) return CountsFor(*attribute, profession) ? value * attribute->powerAmend : 0;

  const auto conversion = ConfigMgr::Inst().AttributeConvert.configs().FirstWhere([&](const auto& row) {
    // Without a given profession, the first conversion row of the attribute is used, whichever
    // profession it is for.
    return row.attribute_Id == id && (profession == kAnyProfession || row.professionID == profession);
  });
  if (!conversion || conversionsLeft == 0) return 0;
  float sum = 0;
  for (const auto& share : conversion->attribute) {
    // Shares are in ten-thousandths: a value of 200 with a share of 5000 passes on 100. Entries
    // whose Type is not positive are skipped.
    if (share.Type > 0) sum += Worth(share.Type, value * share.Value / kWholeShare, profession, conversionsLeft - 1);
  }
  return sum;
}

}  // namespace

Row<AttributeAttributeConfig> GetAttriConfigById(int id) { return ConfigMgr::GetAttributeAttributeCfg(id); }

int SortAttribute(const Row<AttributeAttributeConfig>& a, const Row<AttributeAttributeConfig>& b) {
  if (a->priority == b->priority) return 0;
  return a->priority < b->priority ? -1 : 1;
}

float GetComat(int id, float value, int profession) { return Worth(id, value, profession, kMaxConversions); }

float GetComatOfAttribute(int attribute, float value, int profession) {
  return GetComat(GetAttrIdByConfigId(GetAttrIdById(attribute)), value, profession);
}

int GetComat(const List<ProtoBuf::Attr>& attributes, int profession) {
  float sum = 0;
  for (const auto& entry : attributes) sum += GetComatOfAttribute(entry.AttrNum(), entry.Attrvalue(), profession);
  // The fraction is dropped once, from the sum, so that parts such as 0.5 and 0.5 still add up to
  // 1.
  return TruncateToInt(sum);
}

void AddEmblemAttributes(List<ProtoBuf::Attr>& sums, const EmblemEmblemConfig& emblem) {
  for (const auto& attribute : emblem.attribute) {
    const auto number = static_cast<uint32_t>(GetConfigIdByAttrId(attribute.ID));
    // An attribute already in the list is raised in place, so several emblems can be added to one
    // list in turn.
    const int at = sums.FindIndex([&](const ProtoBuf::Attr& sum) { return sum.AttrNum() == number; });
    if (at >= 0) {
      sums[at].set_Attrvalue(sums[at].Attrvalue() + static_cast<uint32_t>(attribute.Value));
    } else {
      ProtoBuf::Attr& sum = sums.Emplace();
      sum.set_AttrNum(number);
      sum.set_Attrvalue(static_cast<uint32_t>(attribute.Value));
    }
  }
}

int GetEmblemComat(const EmblemEmblemConfig& emblem) {
  List<ProtoBuf::Attr> attributes;
  AddEmblemAttributes(attributes, emblem);
  return GetComat(attributes);
}

}  // namespace kelm::Utility
