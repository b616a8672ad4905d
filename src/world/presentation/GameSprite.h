// A display object that shows a model.
#pragma once

#include "world/presentation/GOloader.h"

namespace kelm {

class GameSprite : public GOloader {};

}  // namespace kelm
