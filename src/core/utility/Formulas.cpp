/*
 * Finds the formulas embedded in a table text, computes them and puts the results in their place.
 * GetSkillDescription drives this: FindSegment cuts the text around the next formula, FormulasType
 * computes it from its parameters and the caller's arguments, and the text behind it goes round
 * again. The escapes are undone last, on the joined text.
 */
#include "core/utility/Formulas.h"

#include <optional>

#include "base/Checked.h"
#include "base/Text.h"
#include "core/Log.h"
#include "core/utility/Texts.h"

namespace kelm {
namespace {

enum Formula { kBySkillLevel = 1, kByTwoValues, kBySecondValue, kQuadratic, kBySkillLevelToo, kByPlayerLevel };
enum Argument { kSkillLevel = 0, kFirstValue = 6, kSecondValue = 8, kPlayerLevel = 11 };

constexpr int kTenThousandths = 10'000;
constexpr size_t kNone = std::string_view::npos;

struct Segment {
  std::string_view before;
  int type;
  List<std::string> parameters;
  std::string_view after;
};

std::optional<Segment> FindSegment(std::string_view text) {
  for (size_t open = text.find('<'); open != kNone; open = text.find('<', open + 1)) {
    const size_t list = text.find(",(", open);
    // When no list was found, this search starts at npos and fails as well, so the one check below
    // covers both.
    const size_t close = text.find(")>", list);
    if (close == kNone) break;
    // A bracket without a whole number behind it is ordinary text, and the search moves on to the
    // next one.
    if (const auto type = ParseInt(text.substr(open + 1, list - open - 1))) {
      const List parameters(Split(text.substr(list + 2, close - list - 2), ','));
      return Segment{text.substr(0, open), *type, parameters, text.substr(close + 2)};
    }
  }
  return std::nullopt;
}

}  // namespace

float Utility::FormulastTypeFour(int v, const List<std::string>& param, int factor) {
  if (param.Count() < 3) {
    Log::Error("getMsgContentFromId param.length error");
    return 0;
  }
  // The cast comes before the division, so 5 over 10000 gives 0.0005 and not 0.
  const auto coefficient = [&](int index) { return static_cast<float>(ToInt(param[index])) / factor; };
  const auto x = static_cast<float>(v);
  return x * x * coefficient(0) + coefficient(1) * x + coefficient(2);
}

float Utility::FormulasType(int type, const List<std::string>& param, const List<int>& args) {
  const float base = ToFloat(param.GetOr(0));
  const auto term = [&](int index, Argument argument) { return ToFloat(param.GetOr(index)) * args.GetOr(argument); };
  switch (type) {
    case kBySkillLevel:
    case kBySkillLevelToo:
      return base + term(1, kSkillLevel);
    case kByTwoValues:
      return base + term(1, kFirstValue) + term(2, kSkillLevel);
    case kBySecondValue:
      return base + term(1, kSecondValue);
    case kQuadratic:
      return FormulastTypeFour(args.GetOr(kSkillLevel), param, kTenThousandths);
    case kByPlayerLevel:
      return base + term(1, kPlayerLevel);
    default:
      return 0;
  }
}

std::string Utility::GetSkillDescription(std::string_view text, const List<int>& args) {
  std::string description;
  // At level 3, a type 1 formula with the parameters 10 and 5 gives 10 + 5 * 3 and so puts "25"
  // into the text.
  while (const auto segment = FindSegment(text)) {
    const float value = FormulasType(segment->type, segment->parameters, args);
    const bool withDecimals = segment->after.starts_with('*');
    description += segment->before;
    description += withDecimals ? ToText(value, "F2") : ToText(TruncateToInt(value));
    // The star is only a marker and is dropped with the formula.
    text = segment->after.substr(withDecimals ? 1 : 0);
  }
  return changeEnterString(description.append(text));
}

}  // namespace kelm
