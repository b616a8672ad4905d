// The two camps, the four camp rankings, and the names of the offices and peerages of each camp, whose ranks are
// rows of the camp tables.
#pragma once

namespace kelm {

enum class CampType { None = 0, Bright = 1, Dark = 2, Count = 3 };

enum class CampRankType { Level = 1, FightForce = 2, Officer = 3, Peerage = 4 };

enum class BrightOfficerType {
  Pontifex,
  Cardinal,
  Holycustodian,
  Judgement,
  Decide,
  TemplarKnight,
  GoldenKnight,
  SilverKnight,
  BronzeKnight,
  Count
};

enum class DarkOfficerType {
  WitchKing,
  Rector,
  NightCustodian,
  InsightWatchman,
  AstrologtcalWatchman,
  Templar,
  GoldWarrior,
  SilverWarrior,
  BronzeWarrior,
  Count
};

enum class BrightPeerageType {
  GrandDuke,
  Duke,
  Marquis,
  Earl,
  Vicomte,
  Baron,
  Baronet,
  Knight,
  QuasiKnight,
  Civilian,
  Count
};

enum class DarkPeerageType {
  GrandDuke,
  Duke,
  Marquis,
  Earl,
  Vicomte,
  Baron,
  Baronet,
  Warrior,
  QuasiWarrior,
  Civilian,
  Count
};

}  // namespace kelm
