// The place for a fighting pet's attributes. Pets have none so far.
#pragma once

#include "base/Object.h"

namespace kelm {

class PetProperty : public Object {};

}  // namespace kelm
