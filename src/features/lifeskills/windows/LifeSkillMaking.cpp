/*
 * Works out, from a recipe, the bag and the player, what a making panel shows and asks before it
 * sends a make. It keeps no state: each call reads the managers afresh, so results follow the bag,
 * the energy and the bind flag of that moment. The send itself is left to the caller, who passes
 * it as a delegate to ConfirmAndSend.
 */
#include "features/lifeskills/windows/LifeSkillMaking.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Avocation.h"
#include "engine/scene/Node.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/lifeskills/LifeSkillConfigInfo.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm::LifeSkillMaking {
namespace {

constexpr int kMsgBelowLevel = 100783;  // "Your xxx is xxx% short of this recipe's level. Make it anyway?"
constexpr float kTipOffset = 56;
constexpr int kFontRed = 3;

}  // namespace

ItemBindType BagFilter() { return LifeSkillMgr::Inst().isBind ? ItemBindType::All : ItemBindType::NoBind; }

// Two passes, so that a reel in the bag wins over an earlier one that is not. With slots 0, 11 and
// 12 and only 12 in the bag the result is 12; with neither held it is 11.
int ChooseReel(const AvocationComposeConfig& recipe, ItemBindType filter) {
  auto& bag = BagMgr::Inst();
  for (const auto& reel : recipe.consumeReel) {
    if (reel.Id != 0 && bag.GetBagItemCount(reel.Id, filter) > 0) return reel.Id;
  }
  for (const auto& reel : recipe.consumeReel) {
    if (reel.Id != 0) return reel.Id;
  }
  return 0;
}

List<Ptr<BagItem>> BoundAndUnboundReels(const AvocationComposeConfig& recipe) {
  List<int> ids;
  for (const auto& reel : recipe.consumeReel) ids.Add(reel.Id);
  ids.Add(recipe.consumeRandomReel_Id);
  List<Ptr<BagItem>> entries;
  auto& bag = BagMgr::Inst();
  for (const int id : ids) {
    if (id == 0) continue;
    // A count of 0 does not drop the entry; only a null item does. A reel can therefore be listed
    // with no copies.
    if (const auto bound = bag.NewBagItemFromId(id, bag.GetBagItemCount(id, ItemBindType::Bind), ItemBindType::Bind)) {
      bound->bind = true;
      entries.Add(bound);
    }
    if (const auto loose =
            bag.NewBagItemFromId(id, bag.GetBagItemCount(id, ItemBindType::NoBind), ItemBindType::NoBind)) {
      loose->bind = false;
      entries.Add(loose);
    }
  }
  return entries;
}

std::optional<int> ReadCount(const std::string& label) {
  std::string digits;
  for (const char c : label) {
    if (c != ',') digits += c;
  }
  return ParseInt(digits);
}

// Thousands separators and colour are added only when the energy falls short: 1200 of 1500 reads
// "1,200/1500", while 1500 of 1200 reads "1500/1200".
std::string EnergyText(uint32_t owned, uint32_t need, ShortColour colour) {
  if (owned >= need) return Format("{0}/{1}", owned, need);
  const std::string grouped = Format("{0:N0}", owned);
  const std::string shown = colour == ShortColour::Red ? UIUtility::HandlerFontColor(kFontRed, grouped)
                                                       : UIUtility::setTextColor(grouped, TextType::NoCondition);
  return Format("{0}/{1}", shown, need);
}

// Both numbers are grouped here, short or not: owning 1200 with a need of 1500 reads "1,500 of
// your 1,200".
std::string EnergyCostText(uint32_t owned, uint32_t need, ShortColour colour) {
  const std::string grouped = Format("{0:N0}", owned);
  const std::string shown = owned >= need                ? grouped
                            : colour == ShortColour::Red ? UIUtility::HandlerFontColor(kFontRed, grouped)
                                                         : UIUtility::setTextColor(grouped, TextType::NoCondition);
  return Format("{0:N0} of your {1}", need, shown);
}

// Without a player this is 0, so a cost above 0 counts as unmet.
uint32_t PlayerEnergy() {
  const auto me = GameData::playerProperty();
  return me ? me->GetAttr(PlayerAttr::P_ENERGY) : 0;
}

void ConfirmAndSend(const AvocationComposeConfig& recipe, Delegate<void()> send) {
  auto& skills = LifeSkillMgr::Inst();
  const auto* levels = skills.MakeSkillConfig().Find(recipe.type);
  const std::string skillName = levels && !levels->IsEmpty() ? levels->First()->name : "";
  const int level = skills.GetMakeSkillLevel(recipe.type);
  // Past this line the required level is above the skill's, which keeps the percentage positive
  // and its divisor from being zero for levels of 0 and up.
  if (level >= recipe.skillMinLevel) return send();
  const float shortBy =
      static_cast<float>(recipe.skillMinLevel - level) * 100.0f / static_cast<float>(recipe.skillMinLevel);
  // The fraction is cut off: skill level 2 for a recipe of level 3 is 33.3 percent short and shows
  // 33.
  const int percent = static_cast<int>(shortBy);
  // The answer may come after this function has returned, so the lambda holds its own copy of send
  // and no reference to the recipe.
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgBelowLevel, AlertCallback([send](AlertReturnType answer) {
                          if (answer == AlertReturnType::OK) send();
                        }),
                        skillName, percent);
}

void ShowTipBeside(const Ref<BaseItemUi>& slot, const Ptr<BagItem>& item, const Ptr<ItemOpParam>& operations) {
  const Ref<Node> node = slot->GetNode();
  const Vec3 scale = node->LocalScale();
  // The offset follows the slot's scale, so a slot at scale 0.5 puts the tip 28 units off instead
  // of 56.
  TipsMgr::Inst().ShowTips(enumTipsType::ItemTips, node->Position(), {scale.x * kTipOffset, scale.y * kTipOffset, 0},
                           ETipsShowAlign::Auto, item, operations);
}

}  // namespace kelm::LifeSkillMaking
