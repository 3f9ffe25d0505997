// Floating-point environment for one conversion: rounding to nearest with a
// 64-bit significand and no traps while it runs; the caller's modes and
// exception flags are put back when it ends, whichever way it ends.
//
// The x87 and SSE units are set here directly rather than through <cfenv>:
// MinGW-w64's fesetenv does not put the SSE exception flags back, its
// fesetexceptflag clears the SSE exception masks, and each of its calls runs
// CPUID, which takes microseconds in a virtual machine. Reading the control
// and status words is cheap, so the common case (the caller already runs
// with these modes and no flags raised) costs a few instructions.
#pragma once

#if !(defined(__GNUC__) && (defined(__i386__) || defined(__x86_64__)))
#error "FloatEnvironmentGuard is written for the x87 and SSE units with GCC or Clang"
#endif

// Listed as clobbered by the statements that save and load the whole x87
// environment, so that the compiler keeps no value on the x87 stack across
// them: a value it loaded in between would be marked empty by the load.
#define CALC_X87_STACK "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)"

namespace calc::detail {

class FloatEnvironmentGuard {
public:
    FloatEnvironmentGuard() noexcept {
        __asm__ volatile("fnstcw %0\n\tfnstsw %1" : "=m"(control_), "=m"(status_) : : "memory");
        // Exceptions masked (bits 0-5), 64-bit significand (bits 8-9 set),
        // round to nearest (bits 10-11 clear).
        const auto wanted = static_cast<unsigned short>((control_ & ~0x0C00u) | 0x033Fu);
        controlChanged_ = wanted != control_;
        if (controlChanged_) __asm__ volatile("fldcw %0" : : "m"(wanted) : "memory");
#ifdef __SSE__
        __asm__ volatile("stmxcsr %0" : "=m"(mxcsr_) : : "memory");
        // Exceptions masked (bits 7-12), round to nearest (bits 13-14 clear);
        // the flags (bits 0-5) come back with the whole register at the end.
        const unsigned wantedMxcsr = (mxcsr_ & ~0x6000u) | 0x1F80u;
        if (wantedMxcsr != mxcsr_) __asm__ volatile("ldmxcsr %0" : : "m"(wantedMxcsr) : "memory");
#endif
    }

    ~FloatEnvironmentGuard() {
        unsigned short status = 0;
        __asm__ volatile("fnstsw %0" : "=m"(status) : : "memory");
        if ((status & 0x3F) != (status_ & 0x3F)) {
            if ((status_ & 0x3F) == 0) {
                __asm__ volatile("fnclex" : : : "memory");
            } else {
                restoreX87Flags();
            }
        }
        if (controlChanged_) __asm__ volatile("fldcw %0" : : "m"(control_) : "memory");
#ifdef __SSE__
        unsigned mxcsr = 0;
        __asm__ volatile("stmxcsr %0" : "=m"(mxcsr) : : "memory");
        if (mxcsr != mxcsr_) __asm__ volatile("ldmxcsr %0" : : "m"(mxcsr_) : "memory");
#endif
    }

    FloatEnvironmentGuard(const FloatEnvironmentGuard&) = delete;
    FloatEnvironmentGuard& operator=(const FloatEnvironmentGuard&) = delete;

    // Values pass through these to stay inside the guarded stretch: the
    // compiler may otherwise compute with an input before the modes are set,
    // or finish a result after they are put back, since it sees no link
    // between arithmetic and the environment.
    template <typename T>
    static T in(T value) noexcept {
        pin(value);
        return value;
    }
    template <typename T>
    static T out(T value) noexcept {
        pin(value);
        return value;
    }

private:
    // An empty statement the compiler must run in order, with the value in
    // the register it lives in where that is known.
    static void pin(long double& value) noexcept { __asm__ volatile("" : "+t"(value)); }
    static void pin(double& value) noexcept {
#ifdef __SSE2_MATH__
        __asm__ volatile("" : "+x"(value));
#else
        __asm__ volatile("" : "+t"(value));
#endif
    }
    template <typename T>
    static void pin(T& value) noexcept {
        __asm__ volatile("" : "+m"(value));
    }

    // The caller had flags raised of its own: only loading the whole x87
    // environment sets the status word back. Rare, so done the long way.
    void restoreX87Flags() noexcept {
        struct X87Environment {  // as fnstenv stores it in 32-bit form
            unsigned short control, unused0, status, unused1, tag, unused2;
            unsigned int instructionAndOperand[4];
        };
        static_assert(sizeof(X87Environment) == 28);
        X87Environment current{};
        __asm__ volatile("fnstenv %0" : "=m"(current) : : "memory", CALC_X87_STACK);
        current.status = static_cast<unsigned short>((current.status & ~0x3Fu) | (status_ & 0x3Fu));
        __asm__ volatile("fldenv %0" : : "m"(current) : "memory", CALC_X87_STACK);
    }

    unsigned short control_ = 0;
    unsigned short status_ = 0;
    bool controlChanged_ = false;
#ifdef __SSE__
    unsigned mxcsr_ = 0;
#endif
};

}  // namespace calc::detail
