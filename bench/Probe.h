// A measure that needs a process of its own: the time from the program's start, or the peak of its memory, which
// the other benchmarks of one process would mix into. The benchmark runs this program again with `--probe <name>`,
// and the child reports its figures, which become the benchmark's counters.
//
//   PROBE(Memory) { report.Add("peak_MB", PeakMegabytes()); }
//   void Memory(benchmark::State& state) { for (auto _ : state) Probe::Run("Memory", state); }
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "base/Dict.h"

namespace kelm::Probe {

class Report {
 public:
  void Add(const std::string& name, double value) { m_figures.Set(name, value); }
  // A text, such as the name of the worst window, goes to the benchmark's label.
  void Label(std::string text) { m_label = std::move(text); }

  const Dict<std::string, double>& Figures() const { return m_figures; }
  const std::string& LabelText() const { return m_label; }

 private:
  Dict<std::string, double> m_figures;
  std::string m_label;
};

using Body = void (*)(Report&);

bool Register(const std::string& name, Body body);

// When the command line asks for a probe, runs it and ends the process, servers, threads and all.
void RunIfAsked(int argc, char** argv);

// Runs the probe in a child and gives its figures to the state's counters. Also returns them, with `spawned_at`,
// the steady clock's seconds just before the child was started.
Report Run(const std::string& name, benchmark::State& state);

// The steady clock in seconds. It is the same clock in every process of the machine.
double SteadySeconds();
// The time that this thread has spent on a processor, which a busy machine does not inflate.
double ThreadSeconds();
// VmHWM and VmRSS of this process.
double PeakMegabytes();
double ResidentMegabytes();

}  // namespace kelm::Probe

#define PROBE(Name)                                                         \
  void Name##Probe(::kelm::Probe::Report& report);                          \
  const bool k##Name##Probe = ::kelm::Probe::Register(#Name, &Name##Probe); \
  void Name##Probe(::kelm::Probe::Report& report)
