// A life skill's list reply by how many formulas its skills have learnt: the reply replaces the list, and each
// formula is found again by its id, so the cost should grow with the formulas, not with their square.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "protocol/Progress.h"

namespace kelm {
namespace {

constexpr int kMakeSkills = 4;
constexpr uint32_t kFirstFormula = 530000001;

ProtoBuf::Deputy_MakeSkillInfoRsp Formulas(int count) {
  ProtoBuf::Deputy_MakeSkillInfoRsp reply;
  for (int skill = 0; skill < kMakeSkills; ++skill) {
    auto& entry = reply.data().Emplace();
    entry.set_type(skill + 1);
    entry.set_skill_lvl(10);
    entry.set_lvl_val(300);
    for (int i = skill; i < count; i += kMakeSkills) entry.formula_list().Add(kFirstFormula + static_cast<uint32_t>(i));
  }
  return reply;
}

void MakeSkillInfo(benchmark::State& state) {
  BenchClient::Get();
  LifeSkillMgr& skills = LifeSkillMgr::Inst();
  const ProtoBuf::Deputy_MakeSkillInfoRsp reply = Formulas(static_cast<int>(state.range(0)));
  for (auto _ : state) skills.ResponseMakeSkillInfo(reply);
  if (skills.FormulaList().Count() != state.range(0)) state.SkipWithError("the formulas were not all kept");
  skills.ResponseMakeSkillInfo({});
}
BENCHMARK(MakeSkillInfo)->Name("LifeSkill/MakeSkillInfo")->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
