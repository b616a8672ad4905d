// What the make and forge panels share: the bag filter, the reel a recipe takes, the picker's entries, the count
// label, the energy label, and the question asked before making below a recipe's level.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Delegate.h"
#include "base/List.h"
#include "base/Ptr.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class ItemOpParam;
struct AvocationComposeConfig;
enum class ItemBindType;

namespace LifeSkillMaking {

// The largest count a make page takes.
inline constexpr int kMaxCount = 999;

// Bound copies count as well while the manager's bind flag is set.
ItemBindType BagFilter();
// The first reel of the recipe that the bag holds under the filter, else its first reel, else 0.
int ChooseReel(const AvocationComposeConfig& recipe, ItemBindType filter);
// The recipe's reels and then its random one, each as a bound and an unbound entry with the copies of each kind.
List<Ptr<BagItem>> BoundAndUnboundReels(const AvocationComposeConfig& recipe);
// A count label as a number; the keypad's thousands separators are skipped. Nothing when it does not read.
std::optional<int> ReadCount(const std::string& label);
// How an energy label colours what falls short: the colour of an unmet condition, or the red of font colour 3.
enum class ShortColour { NoCondition, Red };
// "owned/need", with the owned part grouped by thousands and coloured when it falls short.
std::string EnergyText(uint32_t owned, uint32_t need, ShortColour colour);
// The cost of a make beside what the player has, in words, "24 of your 200", where a bare "200/24" would leave the
// player to guess which is which; the owned part is coloured when it falls short.
std::string EnergyCostText(uint32_t owned, uint32_t need, ShortColour colour);
// The energy the player has.
uint32_t PlayerEnergy();
// Sends the make at once, or asks first (naming the skill and how far below the level it is) when the skill is
// below the recipe's level.
void ConfirmAndSend(const AvocationComposeConfig& recipe, Delegate<void()> send);
// Opens the item tip beside a slot with those operations.
void ShowTipBeside(const Ref<BaseItemUi>& slot, const Ptr<BagItem>& item, const Ptr<ItemOpParam>& operations);

}  // namespace LifeSkillMaking

}  // namespace kelm
