// What every window calls to turn the game's data into what it shows. Each part can also be included alone.
#pragma once

#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Formats.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Layout.h"
#include "ui/widgets/utility/Lookups.h"
#include "ui/widgets/utility/NameColors.h"
