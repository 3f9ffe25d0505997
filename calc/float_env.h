// Floating-point environment for one conversion: rounding to nearest with a
// 64-bit significand and no traps while it runs; the caller's modes and
// exception flags are put back when it ends, whichever way it ends.
#pragma once

#include <cfenv>

namespace calc::detail {

class FloatEnvironmentGuard {
public:
    FloatEnvironmentGuard() noexcept {
        std::feholdexcept(&saved_);  // saves, clears the flags, traps off
        std::fesetround(FE_TONEAREST);
#if (defined(__i386__) || defined(__x86_64__)) && defined(__GNUC__)
        // Some systems start the x87 unit at 53-bit precision; long double
        // arithmetic here needs all 64 bits. Precision control is bits 8-9.
        unsigned short control = 0;
        __asm__ volatile("fnstcw %0" : "=m"(control));
        const auto extended = static_cast<unsigned short>(control | 0x0300);
        __asm__ volatile("fldcw %0" : : "m"(extended));
#endif
    }
    ~FloatEnvironmentGuard() { std::fesetenv(&saved_); }

    FloatEnvironmentGuard(const FloatEnvironmentGuard&) = delete;
    FloatEnvironmentGuard& operator=(const FloatEnvironmentGuard&) = delete;

private:
    std::fenv_t saved_{};
};

}  // namespace calc::detail
