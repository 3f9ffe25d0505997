// Collects the time of every benchmark of a run and prints the speed figures
// as rows of a Markdown table: ours beside a counterpart as a ratio, or ours
// against a time limit.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// A console reporter (on stderr) that also keeps each benchmark's CPU time
// per iteration in nanoseconds: the median when runs are repeated.
class TimeRecorder final : public benchmark::ConsoleReporter {
public:
    TimeRecorder();
    void ReportRuns(const std::vector<Run>& runs) override;
    // The time of a benchmark by its name; 0 when it did not run.
    double nanoseconds(const std::string& name) const;

private:
    std::map<std::string, double> times_;
};

struct Ratio {
    std::string figure;   // what is compared, e.g. "date reader / sscanf + chrono"
    std::string ours;     // benchmark names
    std::string theirs;
    double target;        // the largest ratio that passes; 0: shown, no target
};

struct Limit {
    std::string figure;
    std::string ours;
    double limitNanoseconds;  // passes below it
};

// "| figure | ours | counterpart | ratio | target | result |" rows; a figure
// whose benchmark did not run (filtered out) is left out.
void printRows(const TimeRecorder& times, const std::vector<Ratio>& ratios,
               const std::vector<Limit>& limits);

// "12.3 ns", "4.56 µs", "7.89 ms".
std::string formatDuration(double nanoseconds);

}  // namespace bench
