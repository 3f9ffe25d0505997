// The government's decrees on the transfer of days off, as published: one
// row per transfer, "from" the day whose day off moves, "to" the weekday that
// becomes the day off instead. The Labour Code's holidays and its own rule
// for a holiday on a Saturday or Sunday are in production_calendar.cpp; a
// row says only what a decree adds to them:
// - from a Saturday or Sunday that is no holiday: that day becomes a working
//   day;
// - from a Saturday or Sunday that is a holiday: the day off it carries goes
//   to "to" (for 23 February..4 November instead of the next working day);
// - from the weekday the Labour Code's rule made a day off (some decrees
//   name that Monday rather than the holiday): it is a working day again.
// Every year from kFirstYear to the last one here has a decree; a later year
// follows the Labour Code alone (production_calendar.cpp: its holidays, the
// rule for a holiday on a Saturday or Sunday, and a guess where the two
// January days off go) and is provisional.
//
// Adding next year's decree: append its rows below, under a comment with its
// number and date, its shortened days to kShortenedDays, and the yearly
// total and norm of hours it gives to the tests of totals. The
// rows are checked while compiling (each date exists in its year, "to" is a
// working weekday, "from" is one of the three kinds above).
#pragma once

#include <cstdint>

namespace calc::production::detail {

enum Month : int { Jan = 1, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec };

struct DayOfYear {
    int day;      // [1, 31]
    Month month;
};

struct Transfer {
    std::int64_t year;
    DayOfYear from;
    DayOfYear to;
};

inline constexpr Transfer kTransfers[] = {
    // Постановление Правительства РФ от 15.10.2012 № 1048
    {2013, {5, Jan},  {2, May}},    // с субботы 5 января на четверг 2 мая
    {2013, {6, Jan},  {3, May}},    // с воскресенья 6 января на пятницу 3 мая
    {2013, {25, Feb}, {10, May}},   // с понедельника 25 февраля на пятницу 10 мая

    // Постановление Правительства РФ от 28.05.2013 № 444
    {2014, {4, Jan},  {2, May}},    // с субботы 4 января на пятницу 2 мая
    {2014, {5, Jan},  {13, Jun}},   // с воскресенья 5 января на пятницу 13 июня
    {2014, {24, Feb}, {3, Nov}},    // с понедельника 24 февраля на понедельник 3 ноября

    // Постановление Правительства РФ от 27.08.2014 № 860
    {2015, {3, Jan},  {9, Jan}},    // с субботы 3 января на пятницу 9 января
    {2015, {4, Jan},  {4, May}},    // с воскресенья 4 января на понедельник 4 мая

    // Постановление Правительства РФ от 24.09.2015 № 1017
    {2016, {2, Jan},  {3, May}},    // с субботы 2 января на вторник 3 мая
    {2016, {3, Jan},  {7, Mar}},    // с воскресенья 3 января на понедельник 7 марта
    {2016, {20, Feb}, {22, Feb}},   // с субботы 20 февраля на понедельник 22 февраля

    // Постановление Правительства РФ от 04.08.2016 № 756
    {2017, {1, Jan},  {24, Feb}},   // с воскресенья 1 января на пятницу 24 февраля
    {2017, {7, Jan},  {8, May}},    // с субботы 7 января на понедельник 8 мая

    // Постановление Правительства РФ от 14.10.2017 № 1250
    {2018, {6, Jan},  {9, Mar}},    // с субботы 6 января на пятницу 9 марта
    {2018, {7, Jan},  {2, May}},    // с воскресенья 7 января на среду 2 мая
    {2018, {28, Apr}, {30, Apr}},   // с субботы 28 апреля на понедельник 30 апреля
    {2018, {9, Jun},  {11, Jun}},   // с субботы 9 июня на понедельник 11 июня
    {2018, {29, Dec}, {31, Dec}},   // с субботы 29 декабря на понедельник 31 декабря

    // Постановление Правительства РФ от 01.10.2018 № 1163
    {2019, {5, Jan},  {2, May}},    // с субботы 5 января на четверг 2 мая
    {2019, {6, Jan},  {3, May}},    // с воскресенья 6 января на пятницу 3 мая
    {2019, {23, Feb}, {10, May}},   // с субботы 23 февраля на пятницу 10 мая

    // Постановление Правительства РФ от 10.07.2019 № 875
    {2020, {4, Jan},  {4, May}},    // с субботы 4 января на понедельник 4 мая
    {2020, {5, Jan},  {5, May}},    // с воскресенья 5 января на вторник 5 мая

    // Постановление Правительства РФ от 10.10.2020 № 1648
    {2021, {2, Jan},  {5, Nov}},    // с субботы 2 января на пятницу 5 ноября
    {2021, {3, Jan},  {31, Dec}},   // с воскресенья 3 января на пятницу 31 декабря
    {2021, {20, Feb}, {22, Feb}},   // с субботы 20 февраля на понедельник 22 февраля

    // Постановление Правительства РФ от 16.09.2021 № 1564
    {2022, {1, Jan},  {3, May}},    // с субботы 1 января на вторник 3 мая
    {2022, {2, Jan},  {10, May}},   // с воскресенья 2 января на вторник 10 мая
    {2022, {5, Mar},  {7, Mar}},    // с субботы 5 марта на понедельник 7 марта

    // Постановление Правительства РФ от 29.08.2022 № 1505
    {2023, {1, Jan},  {24, Feb}},   // с воскресенья 1 января на пятницу 24 февраля
    {2023, {8, Jan},  {8, May}},    // с воскресенья 8 января на понедельник 8 мая

    // Постановление Правительства РФ от 10.08.2023 № 1314
    {2024, {6, Jan},  {10, May}},   // с субботы 6 января на пятницу 10 мая
    {2024, {7, Jan},  {31, Dec}},   // с воскресенья 7 января на вторник 31 декабря
    {2024, {27, Apr}, {29, Apr}},   // с субботы 27 апреля на понедельник 29 апреля
    {2024, {2, Nov},  {30, Apr}},   // с субботы 2 ноября на вторник 30 апреля
    {2024, {28, Dec}, {30, Dec}},   // с субботы 28 декабря на понедельник 30 декабря

    // Постановление Правительства РФ от 04.10.2024 № 1335
    {2025, {4, Jan},  {2, May}},    // с субботы 4 января на пятницу 2 мая
    {2025, {5, Jan},  {31, Dec}},   // с воскресенья 5 января на среду 31 декабря
    {2025, {23, Feb}, {8, May}},    // с воскресенья 23 февраля на четверг 8 мая
    {2025, {8, Mar},  {13, Jun}},   // с субботы 8 марта на пятницу 13 июня
    {2025, {1, Nov},  {3, Nov}},    // с субботы 1 ноября на понедельник 3 ноября

    // Постановление Правительства РФ от 24.09.2025 № 1466
    {2026, {3, Jan},  {9, Jan}},    // с субботы 3 января на пятницу 9 января
    {2026, {4, Jan},  {31, Dec}},   // с воскресенья 4 января на четверг 31 декабря

    // Постановление Правительства РФ от 17.09.2026 № 1187
    {2027, {2, Jan},  {5, Nov}},    // с субботы 2 января на пятницу 5 ноября
    {2027, {3, Jan},  {31, Dec}},   // с воскресенья 3 января на пятницу 31 декабря
    {2027, {20, Feb}, {22, Feb}},   // с субботы 20 февраля на понедельник 22 февраля
};

struct ShortenedDay {
    std::int64_t year;
    DayOfYear day;
};

// The working days one hour shorter (article 95 of the Labour Code: the day
// before a non-working holiday) of each decree year, as the Ministry of
// Labour's production calendars and their norms of hours publish them. They
// are data, not a rule: the practice varies where a worked Saturday comes
// before a moved day off and a holiday (shortened in 2016, 2018, 2021, 2022,
// 2025, 2027; not in 2024), and 24 February 2014, a Monday after the Sunday
// holiday, was shortened. Each year's norm of a 40-hour week, 8 hours a
// working day less one for each row, is checked by a test against the
// published one. Checked while compiling: each day is a working day.
inline constexpr ShortenedDay kShortenedDays[] = {
    {2013, {22, Feb}}, {2013, {7, Mar}}, {2013, {30, Apr}}, {2013, {8, May}}, {2013, {11, Jun}}, {2013, {31, Dec}},
    {2014, {24, Feb}}, {2014, {7, Mar}}, {2014, {30, Apr}}, {2014, {8, May}}, {2014, {11, Jun}}, {2014, {31, Dec}},
    {2015, {30, Apr}}, {2015, {8, May}}, {2015, {11, Jun}}, {2015, {3, Nov}}, {2015, {31, Dec}},
    {2016, {20, Feb}}, {2016, {3, Nov}},
    {2017, {22, Feb}}, {2017, {7, Mar}}, {2017, {3, Nov}},
    {2018, {22, Feb}}, {2018, {7, Mar}}, {2018, {28, Apr}}, {2018, {8, May}}, {2018, {9, Jun}}, {2018, {29, Dec}},
    {2019, {22, Feb}}, {2019, {7, Mar}}, {2019, {30, Apr}}, {2019, {8, May}}, {2019, {11, Jun}}, {2019, {31, Dec}},
    {2020, {30, Apr}}, {2020, {8, May}}, {2020, {11, Jun}}, {2020, {3, Nov}}, {2020, {31, Dec}},
    {2021, {20, Feb}}, {2021, {30, Apr}}, {2021, {11, Jun}}, {2021, {3, Nov}},
    {2022, {22, Feb}}, {2022, {5, Mar}}, {2022, {3, Nov}},
    {2023, {22, Feb}}, {2023, {7, Mar}}, {2023, {3, Nov}},
    {2024, {22, Feb}}, {2024, {7, Mar}}, {2024, {8, May}}, {2024, {11, Jun}}, {2024, {2, Nov}},
    {2025, {7, Mar}}, {2025, {30, Apr}}, {2025, {11, Jun}}, {2025, {1, Nov}},
    {2026, {30, Apr}}, {2026, {8, May}}, {2026, {11, Jun}}, {2026, {3, Nov}},
    {2027, {20, Feb}}, {2027, {30, Apr}}, {2027, {11, Jun}}, {2027, {3, Nov}},
};

}  // namespace calc::production::detail
