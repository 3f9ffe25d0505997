// The one place where the core asks the operating system: the user's
// regional settings and the local clock.
#include "calc/calc.h"
#include "detail/strftime_format.h"

#include <string>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#include <time.h>
#endif

namespace calc {
namespace {

// A setting of one ASCII character; anything else (empty, longer, or a
// multi-byte character) keeps the fallback.
char singleCharacter(const std::string& text, char fallback) {
    return text.size() == 1 && static_cast<unsigned char>(text[0]) < 0x80 ? text[0] : fallback;
}

#ifdef _WIN32

std::string localeInfo(LCTYPE type) {
    wchar_t buffer[80];
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buffer, 80);
    std::string text;
    if (length <= 1) return text;
    // The settings of interest are ASCII; any other character makes the value
    // unusable, and a non-ASCII placeholder keeps it from passing as one.
    for (int i = 0; i < length - 1; ++i) text += buffer[i] < 0x80 ? static_cast<char>(buffer[i]) : '\x80';
    return text;
}

#endif

}  // namespace

RegionalSettings systemRegionalSettings() {
    RegionalSettings settings;
#ifdef _WIN32
    settings.dateSeparator = singleCharacter(localeInfo(LOCALE_SDATE), settings.dateSeparator);
    if (std::string format = localeInfo(LOCALE_SSHORTDATE); !format.empty())
        settings.shortDateFormat = format;
    settings.decimalSeparator = singleCharacter(localeInfo(LOCALE_SDECIMAL), settings.decimalSeparator);
#else
    // The user's locale as LC_ALL, LC_TIME, LC_NUMERIC and LANG select it,
    // without touching the process's own locale.
    locale_t locale = newlocale(LC_TIME_MASK | LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) return settings;
    const std::string format = nl_langinfo_l(D_FMT, locale);
    settings.dateSeparator = singleCharacter(detail::dateSeparatorOf(format), settings.dateSeparator);
    if (std::string pattern = detail::datePatternOf(format); !pattern.empty())
        settings.shortDateFormat = pattern;
    settings.decimalSeparator = singleCharacter(nl_langinfo_l(RADIXCHAR, locale), settings.decimalSeparator);
    freelocale(locale);
#endif
    return settings;
}

LocalTime SystemClock::now() const {
#ifdef _WIN32
    SYSTEMTIME t;
    GetLocalTime(&t);
    return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds};
#else
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
            // A leap second shows as :60; the day still ends at :59.999.
            local.tm_sec > 59 ? 59 : local.tm_sec, static_cast<int>(now.tv_nsec / 1000000)};
#endif
}

}  // namespace calc
