/*
 * Reads the camp's wording from configuration rows and the main player's data, and cleans the
 * sentences that members type. A missing configuration row gives an empty string and a missing
 * player gives 0, so callers need no check of their own.
 */
#include "features/camp/politics/CampTexts.h"

#include "config/ConfigMgr.h"
#include "config/lookups/SensitiveWords.h"
#include "config/tables/Ui.h"
#include "features/camp/CampMgr.h"
#include "protocol/Attributes.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm::CampTexts {
namespace {

constexpr int kBrightName = 11;
constexpr int kDarkName = 12;

}  // namespace

std::string ButtonText(int row) {
  const auto text = ConfigMgr::GetUiCampChallengeUICfg(row);
  return text ? text->notesContent : std::string();
}

std::string PageText(int row) {
  const auto text = ConfigMgr::GetUiCampChallengeDlgUICfg(row);
  return text ? text->notesContent : std::string();
}

std::string CampTitle() { return ButtonText(CampMgr::Inst().CampID() == 1 ? kBrightName : kDarkName); }

int PlayerAttribute(PlayerAttr attribute) {
  const auto self = GameData::playerProperty();
  return self ? static_cast<int>(self->GetAttr(attribute)) : 0;
}

std::string CleanedSentence(std::string_view typed) {
  std::string cleaned = Utility::InputStringRestrict(typed, false);
  // Brackets are taken out last, so none is left whatever the restriction returned: "[hi] all"
  // becomes "hi all" if that step passes it unchanged.
  std::erase_if(cleaned, [](char letter) { return letter == '[' || letter == ']'; });
  return cleaned;
}

}  // namespace kelm::CampTexts
