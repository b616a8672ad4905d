// One link of a message being written: the name that stands for it in the typed text, and what a tap on it opens.
#pragma once

#include <string>

#include "base/Object.h"
#include "ui/widgets/richtext/RichTextManager.h"

namespace kelm {

class LinkInfo : public Object {
 public:
  std::string linkName;  // normally "【" name "】"
  std::string linkData;
  enumRichTextLinkType linkType = enumRichTextLinkType::BagItem;
  std::string linkColor;  // six hexadecimal digits, or empty
};

}  // namespace kelm
