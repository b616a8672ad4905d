/*
 * Replaces each pair of braces in a text by a parameter or by the result of a sum. Fill goes from
 * left to right and makes one Calculator for each formula that is not itself a parameter's name.
 * The Calculator descends from Sum through Product to Factor, and all three eat from the front of
 * m_rest, so the order of their calls is the order of the text.
 */
#include "tools/pack/builders/templates/Formula.h"

#include <fmt/core.h>

#include "base/Text.h"

namespace kelm::Formula {
namespace {

class Calculator {
 public:
  Calculator(std::string_view formula, const Markup& scope) : m_formula(formula), m_rest(formula), m_scope(scope) {}

  float Result() {
    const float result = Sum();
    // Sum stops at what it cannot use, so "2 3" leaves "3" here and is refused.
    if (!IsBlank(m_rest)) Refuse();
    return result;
  }

 private:
  float Sum() {
    // Works from the left: "8 - 2 - 1" is 5.
    float sum = Product();
    while (const char sign = Accept("+-")) sum += sign == '+' ? Product() : -Product();
    return sum;
  }

  float Product() {
    float product = Factor();
    while (const char sign = Accept("*/")) product = sign == '*' ? product * Factor() : product / Factor();
    return product;
  }

  float Factor() {
    if (Accept("-")) return -Factor();
    if (Accept("?")) return Holds(Word(), m_scope) ? 1 : 0;
    if (Accept("(")) {
      const float inner = Sum();
      if (!Accept(")")) Refuse();
      return inner;
    }
    const std::string word = Word();
    // Parameters go before numbers. One that is set but blank counts as 0, and one with several
    // numbers gives its first.
    if (m_scope.Has(word)) return m_scope.Number(word, 0);
    const std::optional<float> number = ParseFloat(word);
    if (!number) Refuse();
    return *number;
  }

  // The next character if it is one of these, else 0.
  char Accept(std::string_view characters) {
    m_rest = TrimView(m_rest);
    if (m_rest.empty() || characters.find(m_rest.front()) == characters.npos) return 0;
    const char accepted = m_rest.front();
    m_rest.remove_prefix(1);
    return accepted;
  }

  std::string Word() {
    // A '-' ends a word, so a name with a hyphen works only alone in its braces, where Fill looks
    // it up whole.
    const std::string word(m_rest.substr(0, m_rest.find_first_of(" +-*/()")));
    m_rest.remove_prefix(word.size());
    return word;
  }

  [[noreturn]] void Refuse() const { m_scope.Refuse(fmt::format("cannot work out {{{}}}", m_formula)); }

  std::string_view m_formula;
  std::string_view m_rest;
  const Markup& m_scope;
};

}  // namespace

std::string Fill(std::string_view text, const Markup& scope) {
  const size_t open = text.find('{');
  // Without a '{', `open` is npos and this search fails too, so one test covers both plain text
  // and an unclosed brace.
  const size_t close = text.find('}', open);
  if (close == text.npos) return std::string(text);
  const std::string formula(text.substr(open + 1, close - open - 1));
  // A parameter's text goes in as it is: braces inside it are not filled, since only the text
  // after `close` is searched again.
  const std::string value = scope.Has(formula) ? scope.Get(formula) : NumberText(Calculator(formula, scope).Result());
  return std::string(text.substr(0, open)) + value + Fill(text.substr(close + 1), scope);
}

bool Holds(std::string_view condition, const Markup& scope) {
  const size_t equals = condition.find('=');
  const std::string value = scope.Get(std::string(condition.substr(0, equals)));
  // "name=" holds if the parameter is empty or missing.
  return equals == condition.npos ? !value.empty() && value != "false" : value == condition.substr(equals + 1);
}

}  // namespace kelm::Formula
