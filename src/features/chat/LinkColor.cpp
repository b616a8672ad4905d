/*
 * Gives links the same quality colours as the interface's other texts.
 */
#include "features/chat/LinkColor.h"

#include "ui/widgets/utility/Colors.h"

namespace kelm {

std::string LinkColor::GetQualityColor(int quality) { return UIUtility::HandlerQuilityTxt(quality); }

}  // namespace kelm
