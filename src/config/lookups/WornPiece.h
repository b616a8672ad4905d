// What a worn piece of equipment gives its wearer: its attributes once its slot's strengthening, its refining, its
// extra attributes, what its maker added and its gems are counted, and what that is worth in fight power. The server's
// role sums these over what it wears, so that the character sheet and fight power follow the forge; a piece's tip
// counts the same.
#pragma once

#include "base/List.h"
#include "protocol/Forward.h"

namespace kelm::Utility {

// As the server numbers attributes, one entry per attribute. A piece of no equipment row gives nothing.
List<ProtoBuf::Attr> WornPieceAttributes(const ProtoBuf::ItemProtoInfo& piece, int strengthenLevel);
// A piece of the ordinary kind is worth all of it and its rune; a god piece only what it was made with.
int WornPieceComat(const ProtoBuf::ItemProtoInfo& piece, int strengthenLevel);

}  // namespace kelm::Utility
