// Does nothing. It is known so that the templates that carry it still load.
#include "engine/scene/Registration.h"

namespace kelm {

class SpriteHoverCtrl : public Component {};

COMPONENT(SpriteHoverCtrl, Component);

}  // namespace kelm
