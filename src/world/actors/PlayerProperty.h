// The main player's attributes.
#pragma once

#include "world/actors/Property.h"

namespace kelm {

class PlayerProperty : public Property {};

}  // namespace kelm
