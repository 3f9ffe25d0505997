// The regional settings tests, fuzzers and benchmarks run under: Russian
// ('.', day first, ','), English ('/', month first, '.') and ISO ('-', year
// first, '.'), as the systems give them.
#pragma once

#include "calc/calc.h"

namespace calc::test {

inline RegionalSettings russianSettings() { return {'.', "dd.MM.yyyy", ',', 50}; }
inline RegionalSettings englishSettings() { return {'/', "M/d/yyyy", '.', 50}; }
inline RegionalSettings isoSettings() { return {'-', "yyyy-MM-dd", '.', 50}; }

}  // namespace calc::test
