// UIUtility's functions that read the actors, the main player's attributes or a bag item. The rules that they apply
// are beside their declarations, and each body belongs in the .cpp file of that header.
#include "ui/widgets/UIUtility.h"

namespace kelm {

Color UIUtility::GetNPCNameColor(const Ptr<NPCProperty>&) { return kNeutralName; }
Color UIUtility::GetMonsterNameColor(const Ref<Actor>&) { return kWhite; }
Color UIUtility::GetRemotePlayerNameColor(const Ref<Actor>&) { return kWhite; }
UIUtility::Coin UIUtility::CoinTransform() { return {}; }
void UIUtility::ShowSellPrice(const Ptr<BagItem>&) {}

}  // namespace kelm
