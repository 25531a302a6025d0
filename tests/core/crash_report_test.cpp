/*
 * Feeds hand-made inputs to the functions that build a crash report's text and compares the
 * strings that come out. The functions append to a CrashText, a buffer of fixed capacity that cuts
 * what does not fit, so each case starts with a new one. No real crash is needed: epoch seconds,
 * signal numbers, a CrashLocation and a filled ucontext_t stand for it. The registers and signal
 * numbers expected are those of Linux on x86-64. The last test changes how the process handles
 * SIGSEGV and checks that it is put back.
 */
#include "core/crash/crash_report.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <ucontext.h>

#include <string>

#include "core/crash/crash_demangle.h"
#include "core/crash/crash_handler.h"
#include "platform/crash_text.h"

namespace {

TEST(CrashText, FormatsNumbersAndCutsAtCapacity) {
    struct Case {
        uint64_t hex;
        int hexDigits;
        int64_t decimal;
        int decimalDigits;
        const char* expected;
    };
    // The digit counts are minimum widths, not limits: 0xDEADBEEF with 2 digits still prints all
    // eight. The minus sign is not counted, so -42 with 4 digits gives "-0042". INT64_MIN is here
    // because its magnitude does not fit in int64_t, so simply negating it would overflow.
    const Case cases[] = {
        {0, 4, 0, 1, "0000 0"},
        {0x33, 4, 7, 4, "0033 0007"},
        {0xDEADBEEF, 2, -42, 4, "DEADBEEF -0042"},
        {UINT64_MAX, 16, INT64_MIN, 1, "FFFFFFFFFFFFFFFF -9223372036854775808"},
    };
    for (const Case& c : cases) {
        CrashText text;
        text.AppendHex(c.hex, c.hexDigits)
            .AppendChar(' ')
            .AppendDecimal(c.decimal, c.decimalDigits);
        EXPECT_STREQ(text.c_str(), c.expected);
    }
    CrashText full;
    // Ten characters more than fit, then one more append to a buffer that is already full; neither
    // may move the size past kCapacity.
    full.AppendRepeated('x', CrashText::kCapacity + 10).Append(nullptr);
    EXPECT_EQ(full.size(), CrashText::kCapacity);
    CrashText null;
    EXPECT_STREQ(null.Append(nullptr).c_str(), "(null)");
}

TEST(CrashReportLines, DateAndDumpNameFromEpochAndOffset) {
    struct Case {
        int64_t seconds;
        int64_t offset;
        const char* folder;
        const char* dump;
        const char* date;
    };
    // The dump name puts the year first with four digits, the date line puts the month first with
    // a two-digit year. 951825599 falls on 29 February 2000, a leap day in a century year. "/logs"
    // and "/logs/" must both give a single slash before the file name. 1798000000 is 04:26:40 UTC
    // on 23 December 2026, so five hours less is 23:26:40 on the 22nd.
    const Case cases[] = {
        {0, 0, "/logs", "/logs/crash_log_19700101-000000.dmp", "Date: 01-01-70 00:00:00"},
        {951825599, 0, "/logs/", "/logs/crash_log_20000229-115959.dmp", "Date: 02-29-00 11:59:59"},
        // An offset west of UTC moves the local time to the day before.
        {1798000000, -5 * 3600, "d", "d/crash_log_20261222-232640.dmp", "Date: 12-22-26 23:26:40"},
        {1798000000, 14 * 3600, "d", "d/crash_log_20261223-182640.dmp", "Date: 12-23-26 18:26:40"},
    };
    for (const Case& c : cases) {
        const CrashTime time = CrashTimeFromEpoch(c.seconds, c.offset);
        CrashText dump, date;
        FormatDumpPath(dump, c.folder, time);
        FormatDate(date, time);
        EXPECT_STREQ(dump.c_str(), c.dump);
        EXPECT_STREQ(date.c_str(), c.date);
    }
}

TEST(CrashReportLines, FaultNamesFollowSignalAndCode) {
    struct Case {
        int signal;
        int code;
        bool overflow;
        const char* name;
    };
    // One signal maps to several names, told apart by its code. The overflow flag turns a SIGSEGV
    // into a stack overflow but leaves SIGABRT alone. A signal without a name of its own falls
    // back to its number, and SIGUSR1 is 10 on this platform.
    const Case cases[] = {
        {SIGSEGV, SEGV_MAPERR, false, "EXCEPTION_ACCESS_VIOLATION"},
        {SIGSEGV, SEGV_ACCERR, true, "EXCEPTION_STACK_OVERFLOW"},
        {SIGBUS, BUS_ADRALN, false, "EXCEPTION_DATATYPE_MISALIGNMENT"},
        {SIGBUS, BUS_ADRERR, false, "EXCEPTION_IN_PAGE_ERROR"},
        {SIGILL, ILL_ILLOPN, false, "EXCEPTION_ILLEGAL_INSTRUCTION"},
        {SIGILL, ILL_PRVOPC, false, "EXCEPTION_PRIV_INSTRUCTION"},
        {SIGFPE, FPE_INTDIV, false, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
        {SIGFPE, FPE_FLTDIV, false, "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
        {SIGFPE, FPE_FLTUND, false, "EXCEPTION_FLT_UNDERFLOW"},
        {SIGTRAP, TRAP_BRKPT, false, "EXCEPTION_BREAKPOINT"},
        {SIGTRAP, TRAP_TRACE, false, "EXCEPTION_SINGLE_STEP"},
        {SIGABRT, SI_TKILL, false, "SIGABRT (abort)"},
        {SIGABRT, SI_TKILL, true, "SIGABRT (abort)"},  // only a fault can be an overflow
        {SIGUSR1, 0, false, "signal 10"},
    };
    for (const Case& c : cases) {
        CrashText name;
        AppendFaultName(name, c.signal, c.code, c.overflow);
        EXPECT_STREQ(name.c_str(), c.name) << c.signal << "/" << c.code;
    }
}

TEST(CrashReportLines, FaultReasonShowsWhatWasFound) {
    // Each location copies the one before and adds to it, so the cases show what each further
    // piece of knowledge adds to the line.
    CrashLocation nothing;
    CrashLocation moduleOnly;
    moduleOnly.module = "libfoo.so";
    CrashLocation exact = moduleOnly;
    exact.function = "cScene::Draw";
    CrashLocation full = exact;
    full.displacement = 18;
    full.file = "scene.cpp";
    full.line = 42;
    struct Case {
        const CrashLocation* at;
        const char* expected;
    };
    // A symbol without displacement or file is printed bare with a trailing space. With a
    // displacement it gets "()" and the offset, in decimal and padded to four digits: 18 becomes
    // "+0018".
    const Case cases[] = {
        {&nothing,
         "game caused an EXCEPTION_ACCESS_VIOLATION in module <UNKNOWN> at 0033:00000000DEADBEEF"},
        {&moduleOnly,
         "game caused an EXCEPTION_ACCESS_VIOLATION in module libfoo.so at 0033:00000000DEADBEEF"},
        {&exact,
         "game caused an EXCEPTION_ACCESS_VIOLATION in module libfoo.so at 0033:00000000DEADBEEF, "
         "cScene::Draw "},
        {&full,
         "game caused an EXCEPTION_ACCESS_VIOLATION in module libfoo.so at 0033:00000000DEADBEEF, "
         "cScene::Draw()+0018 byte(s), scene.cpp, line 0042"},
    };
    for (const Case& c : cases) {
        CrashText line;
        FormatFaultReason(line, "game", "EXCEPTION_ACCESS_VIOLATION", 0x33, 0xDEADBEEF, *c.at);
        EXPECT_STREQ(line.c_str(), c.expected);
    }
}

TEST(CrashReportLines, StackLineEndsAfterModuleWithoutSymbol) {
    const uint64_t words[4] = {1, 2, 0xA, 0xFFFFFFFFFFFFFFFF};
    CrashLocation at;
    at.module = "game";
    CrashText bare;
    // With no function in the location the line stops at the module name, without a trailing
    // comma. The four stack words are padded to 16 hex digits.
    FormatStackLine(bare, 0x33, 0x401000, words, at);
    EXPECT_STREQ(bare.c_str(),
                 "0033:0000000000401000 (0x0000000000000001 0x0000000000000002 0x000000000000000A "
                 "0xFFFFFFFFFFFFFFFF) game");
    at.function = "main";
    at.file = "main.cpp";
    at.line = 7;
    CrashText exact;
    FormatStackLine(exact, 0x33, 0x401000, words, at);
    // Displacement is still 0 here, so the name comes without "()" and offset. Only the tail is
    // searched for, since the start was compared above.
    EXPECT_NE(std::string(exact.c_str()).find(") game, main, main.cpp, line 0007"),
              std::string::npos);
    at.displacement = 5;
    CrashText displaced;
    FormatStackLine(displaced, 0x33, 0x401000, words, at);
    EXPECT_NE(
        std::string(displaced.c_str()).find(") game, main()+0005 byte(s), main.cpp, line 0007"),
        std::string::npos);
    // Names longer than the line are cut, never written past it.
    std::string longName(2000, 'n');
    // The location holds a plain pointer, so longName must outlive the call that formats it.
    at.function = longName.c_str();
    CrashText cut;
    FormatStackLine(cut, 0x33, 0x401000, words, at);
    EXPECT_EQ(cut.size(), CrashText::kCapacity);
}

TEST(CrashReportLines, RegistersComeFromTheSignalContext) {
    // Zeroed first, so that each register not set below prints as zeros.
    ucontext_t context{};
    greg_t* g = context.uc_mcontext.gregs;
    g[REG_RAX] = 0x1111, g[REG_RSP] = 0x7FFE0000, g[REG_RIP] = 0x401234, g[REG_R15] = 0xF;
    g[REG_EFL] = 0x246;
    // This slot packs four 16-bit selectors, CS lowest, then GS, FS and SS. The value therefore
    // reads as CS=0033 and SS=002B with the two in between zero.
    g[REG_CSGSFS] = static_cast<greg_t>(0x002B000000000033ULL);
    CrashText text;
    FormatRegisters(text, platform::CrashRegistersFromContext(&context));
    const std::string expected =
        "RAX=0000000000001111  RBX=0000000000000000  RCX=0000000000000000  RDX=0000000000000000  "
        "RSI=0000000000000000\n"
        "RDI=0000000000000000  RBP=0000000000000000  RSP=000000007FFE0000  RIP=0000000000401234  "
        "FLG=00000246\n"
        "R8 =0000000000000000  R9 =0000000000000000  R10=0000000000000000  R11=0000000000000000  "
        "R12=0000000000000000\n"
        "R13=0000000000000000  R14=0000000000000000  R15=000000000000000F\n"
        "CS=0033   SS=002B  FS=0000  GS=0000";
    EXPECT_EQ(text.c_str(), expected);
}

TEST(CrashDemangle, ReadsCommonNamesAndRefusesTheRest) {
    struct Case {
        const char* mangled;
        const char* readable;  // null: refused
    };
    // Parameter types are dropped, template arguments shrink to "<...>", and constructors and
    // destructors repeat the class name. The refused names are, in order, not mangled, cut short,
    // longer by their stated length than the string, started by a back reference, and an operator.
    const Case cases[] = {
        {"_Z16CrashByNullWritev", "CrashByNullWrite"},
        {"_ZN4game3Foo3BarEi", "game::Foo::Bar"},
        {"_ZNK6cScene4DrawERKS_", "cScene::Draw"},
        {"_ZN6cSceneC2Ev", "cScene::cScene"},
        {"_ZN6cSceneD0Ev", "cScene::~cScene"},
        {"_ZNSt6vectorIiSaIiEE9push_backEOi", "std::vector<...>::push_back"},
        {"_ZN10SingletoneI8cProfileE8InstanceEv", "Singletone<...>::Instance"},
        {"_ZN12_GLOBAL__N_13RunEv", "_GLOBAL__N_1::Run"},
        {"_ZL6Helperv", "Helper"},
        {"_Z3maxIiET_S0_S0_", "max<...>"},
        {"main", nullptr},
        {"_ZN", nullptr},
        {"_Z999abc", nullptr},
        {"_ZNS0_3FooE", nullptr},
        {"_ZplRK4cVecS1_", nullptr},
    };
    for (const Case& c : cases) {
        CrashText out;
        const bool read = AppendDemangledName(out, c.mangled);
        if (c.readable) {
            EXPECT_TRUE(read) << c.mangled;
            EXPECT_STREQ(out.c_str(), c.readable) << c.mangled;
        } else {
            EXPECT_FALSE(read) << c.mangled;
            // A refused name must leave nothing behind, so that a caller can print the raw name
            // into the same buffer.
            EXPECT_TRUE(out.empty()) << c.mangled;
        }
    }
}

// Lies inside a loaded module, which is what the callback check asks for. It is not called, as
// nothing crashes here.
int IgnoreCrash(const CrashInfo&) {
    return 0;
}

TEST(CrashCallback, RefusesCodeOutsideModulesAndRestoresOnNull) {
    struct sigaction before {};
    sigaction(SIGSEGV, nullptr, &before);
    // Address 0x10 belongs to no loaded module. The refusal has to come before any handler is
    // installed, so SIGSEGV must read the same as before.
    EXPECT_EQ(SetCrashCallback(reinterpret_cast<CrashCallback>(0x10)), 0);
    struct sigaction now {};
    sigaction(SIGSEGV, nullptr, &now);
    EXPECT_EQ(now.sa_sigaction, before.sa_sigaction);

    EXPECT_EQ(SetCrashCallback(IgnoreCrash), 1);
    sigaction(SIGSEGV, nullptr, &now);
    EXPECT_NE(now.sa_sigaction, before.sa_sigaction);
    // A handler for stack overflow needs an alternate stack, because the thread's own has no room
    // left to run it.
    EXPECT_TRUE(now.sa_flags & SA_ONSTACK);

    // Null takes the handler out and brings back the one found at the start, which also keeps this
    // test from affecting later ones.
    EXPECT_EQ(SetCrashCallback(nullptr), 1);
    sigaction(SIGSEGV, nullptr, &now);
    EXPECT_EQ(now.sa_sigaction, before.sa_sigaction);
}

}  // namespace
