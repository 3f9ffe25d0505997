// Floating-point environment for one conversion: rounding to nearest with a
// 64-bit significand and no traps while it runs; the caller's modes and
// exception flags are put back when it ends, whichever way it ends.
//
// The x87 and SSE units are set here directly rather than through <cfenv>:
// MinGW-w64's fesetenv does not put the SSE exception flags back, its
// fesetexceptflag clears the SSE exception masks, and each of its calls runs
// CPUID, which takes microseconds in a virtual machine.
#pragma once

#if !(defined(__GNUC__) && (defined(__i386__) || defined(__x86_64__)))
#error "FloatEnvironmentGuard is written for the x87 and SSE units with GCC or Clang"
#endif

// Listed as clobbered by the statements that save and load the x87
// environment, so that the compiler keeps no value on the x87 stack across
// them: a value it loaded in between would be marked empty by the load.
#define X87_STACK "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)"

namespace calc::detail {

class FloatEnvironmentGuard {
public:
    FloatEnvironmentGuard() noexcept {
        // Saving the environment also masks every x87 exception.
        __asm__ volatile("fnstenv %0" : "=m"(x87_) : : "memory");
        // Control word: exceptions masked (bits 0-5), 64-bit significand
        // (bits 8-9 set), round to nearest (bits 10-11 clear).
        const auto control = static_cast<unsigned short>((x87_.control & ~0x0C00u) | 0x033Fu);
        __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(control) : "memory");
#ifdef __SSE__
        __asm__ volatile("stmxcsr %0" : "=m"(mxcsr_) : : "memory");
        // Flags cleared (bits 0-5), exceptions masked (bits 7-12), round to
        // nearest (bits 13-14 clear).
        const unsigned mxcsr = (mxcsr_ & ~0x603Fu) | 0x1F80u;
        __asm__ volatile("ldmxcsr %0" : : "m"(mxcsr) : "memory");
#endif
    }

    ~FloatEnvironmentGuard() {
        // The caller's modes and exception flags (status bits 0-5) over the
        // current stack top and tags: a result still on the x87 stack stays.
        X87Environment current{};
        __asm__ volatile("fnstenv %0" : "=m"(current) : : "memory", X87_STACK);
        current.control = x87_.control;
        current.status = static_cast<unsigned short>((current.status & ~0x3Fu) | (x87_.status & 0x3Fu));
        __asm__ volatile("fldenv %0" : : "m"(current) : "memory", X87_STACK);
#ifdef __SSE__
        __asm__ volatile("ldmxcsr %0" : : "m"(mxcsr_) : "memory");
#endif
    }

    FloatEnvironmentGuard(const FloatEnvironmentGuard&) = delete;
    FloatEnvironmentGuard& operator=(const FloatEnvironmentGuard&) = delete;

private:
    // The 28-byte x87 environment as fnstenv stores it in 32-bit form.
    struct X87Environment {
        unsigned short control, unused0, status, unused1, tag, unused2;
        unsigned int instructionAndOperand[4];
    };
    static_assert(sizeof(X87Environment) == 28);

    X87Environment x87_{};
#ifdef __SSE__
    unsigned mxcsr_ = 0;
#endif
};

}  // namespace calc::detail
