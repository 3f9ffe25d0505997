// A production calendar file in the public xmlcalendar form, read into the
// core's plain rows. One year a file:
//
//   <calendar year="2028" lang="ru" date="2027.10.01" country="ru">
//     <holidays><holiday id="1" title="Новогодние каникулы"/>…</holidays>
//     <days>
//       <day d="01.01" t="1" h="1"/>     a day off, holiday 1 of the list
//       <day d="05.02" t="1" f="01.04"/> the day off of Saturday 4 January
//       <day d="03.07" t="2"/>           a shortened working day
//       <day d="11.01" t="3"/>           a Saturday made a working day
//     </days>
//   </calendar>
//
// `d` is month.day, `t` the day's type (1 a day off, 2 a shortened working
// day, 3 a working day), `h` (optional) the holiday of the list the day
// is, whose title names it, `f` (month.day) the day whose day off this one
// takes. Every day not listed follows a plain Monday-to-Friday week. Other
// attributes and unknown elements are read past: the core has no place for
// them.
//
// This reader checks only the form: well-formed XML, the root, and the
// attributes written as numbers. Whether the dates exist, repeat, or lie in
// the years known, and whether a type is one of the three, is the core's
// check (calc::production::Calendar::withYears), with the same messages
// whether the rows came from here or from the built-in table.
#pragma once

#include "calc/production_calendar.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// A file larger than this is refused unread: a year's calendar takes a few
// kilobytes.
inline constexpr qint64 kMaxCalendarFileSize = 1024 * 1024;

// The rows of the year the file gives, each with its line. `name` is how
// messages name the file (its name without the folder). `country`, when
// given, gets the root's country attribute as written («ru», «by», a
// region's «tatar»), empty when there is none.
// Throws calc::EConvertError «Файл «<name>», строка <n>: <what is wrong>.»
// for a file that is not well-formed XML or not a calendar of this form.
std::vector<calc::production::YearRows> readCalendarXml(QByteArrayView xml, const QString& name,
                                                        QString* country = nullptr);

// The same for the file at `path`; also refuses, naming the file, one that
// cannot be read or is larger than kMaxCalendarFileSize.
std::vector<calc::production::YearRows> readCalendarFile(const QString& path, const QString& name);

// The year a file names in its root element, however broken the rest is;
// nothing when even that cannot be read.
std::optional<std::int64_t> calendarFileYear(QByteArrayView xml);

// The file's bytes, with the same refusals; what readCalendarFile reads.
QByteArray calendarFileBytes(const QString& path, const QString& name);

// The message of a refused file, built here for every refusal of the window:
// «Файл «<name>», строка <line>: <what>.», without the line when it is 0.
QString calendarFileMessage(const QString& name, qint64 line, const QString& what);
