/*
 * Formats dates with the locale's short pattern but the C locale's digits and month names, then
 * turns the result into marked program text.
 */
#include "ui/widgets/record_date.h"

#include "ui/widgets/program_text.h"

namespace qalamora {

std::string RecordDate(const QDate& date, const QLocale& locale) {
  return ToProgramTextMarked(QLocale::c().toString(date, locale.dateFormat(QLocale::ShortFormat)));
}

std::string RecordDateTime(const QDateTime& when, const QLocale& locale) {
  return ToProgramTextMarked(
      QLocale::c().toString(when, locale.dateTimeFormat(QLocale::ShortFormat)));
}

}  // namespace qalamora
