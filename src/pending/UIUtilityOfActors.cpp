// UIUtility's function that reads a bag item. Its body belongs in the .cpp file of the header that declares it.
#include "ui/widgets/UIUtility.h"

namespace kelm {

void UIUtility::ShowSellPrice(const Ptr<BagItem>&) {}

}  // namespace kelm
