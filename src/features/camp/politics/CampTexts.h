// What the camp's dialogues and windows read: their texts, the title of the player's camp, the player's attributes.
#pragma once

#include <string>
#include <string_view>

#include "protocol/Forward.h"

namespace kelm::CampTexts {

// A row of the dialogue buttons' texts, or empty.
std::string ButtonText(int row);
// A row of the dialogue pages' texts, or empty.
std::string PageText(int row);
// How the player's camp is named in those texts: row 11 for the Bright camp, row 12 for any other.
std::string CampTitle();
// The main player's attribute as a 32-bit number; 0 before the entry.
int PlayerAttribute(PlayerAttr attribute);
// A sentence that the camp shows to all its members, the notice or a declaration: the typed text cleaned, without the
// square brackets that would start a colour where it is shown.
std::string CleanedSentence(std::string_view typed);

}  // namespace kelm::CampTexts
