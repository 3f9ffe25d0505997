#include "figure_table.h"

#include <cstdio>
#include <iostream>

namespace bench {

TimeRecorder::TimeRecorder() : benchmark::ConsoleReporter(OO_None) {
    SetOutputStream(&std::cerr);
    SetErrorStream(&std::cerr);
}

void TimeRecorder::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (run.run_type == Run::RT_Aggregate) {
            if (run.aggregate_name == "median") times_[run.run_name.str()] = seconds * 1e9;
        } else if (!times_.contains(run.run_name.str())) {
            times_[run.run_name.str()] = seconds * 1e9;
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

double TimeRecorder::nanoseconds(const std::string& name) const {
    const auto found = times_.find(name);
    return found == times_.end() ? 0 : found->second;
}

std::string formatDuration(double nanoseconds) {
    char text[32];
    if (nanoseconds < 1e3) {
        std::snprintf(text, sizeof text, "%.3g ns", nanoseconds);
    } else if (nanoseconds < 1e6) {
        std::snprintf(text, sizeof text, "%.3g µs", nanoseconds / 1e3);
    } else {
        std::snprintf(text, sizeof text, "%.3g ms", nanoseconds / 1e6);
    }
    return text;
}

void printRows(const TimeRecorder& times, const std::vector<Ratio>& ratios,
               const std::vector<Limit>& limits) {
    for (const Ratio& r : ratios) {
        const double ours = times.nanoseconds(r.ours);
        const double theirs = times.nanoseconds(r.theirs);
        if (ours <= 0 || theirs <= 0) continue;
        const double ratio = ours / theirs;
        if (r.target > 0) {
            std::printf("| %s | %s | %s | %.2f | ≤ %.2f | %s |\n", r.figure.c_str(),
                        formatDuration(ours).c_str(), formatDuration(theirs).c_str(), ratio,
                        r.target, ratio <= r.target ? "pass" : "FAIL");
        } else {
            std::printf("| %s | %s | %s | %.2f | — | shown |\n", r.figure.c_str(),
                        formatDuration(ours).c_str(), formatDuration(theirs).c_str(), ratio);
        }
    }
    for (const Limit& l : limits) {
        const double ours = times.nanoseconds(l.ours);
        if (ours <= 0) continue;
        std::printf("| %s | %s | — | — | < %s | %s |\n", l.figure.c_str(),
                    formatDuration(ours).c_str(), formatDuration(l.limitNanoseconds).c_str(),
                    ours < l.limitNanoseconds ? "pass" : "FAIL");
    }
    std::fflush(stdout);
}

}  // namespace bench
