#pragma once
// Dates written into the reader's records. The locale's own short form, but
// with Latin digits and names: an Arabic or Persian locale writes Arabic-Indic
// digits, which the records' code page cannot hold and another locale could
// not read back.
#include <QDateTime>
#include <QLocale>
#include <string>

namespace qalamora {

// Program text (Windows-1256) of a tag's or a float's date.
std::string RecordDate(const QDate& date, const QLocale& locale = QLocale());
// Program text of a saved search result's date and time.
std::string RecordDateTime(const QDateTime& when, const QLocale& locale = QLocale());

}  // namespace qalamora
