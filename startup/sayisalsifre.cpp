/*
 * Checks and compares numeric passwords. sadeSayi reduces each text to one form, so two texts of
 * the same number compare equal as strings.
 */
#include "startup/sayisalsifre.h"

#include <algorithm>

namespace {

// A number text without the zeros that do not change its value: "0012,500" -> "12,5", "12," -> "12".
QString sadeSayi(const QString &text)
{
    QString tam = text.section(QLatin1Char(','), 0, 0);
    QString kesir = text.contains(QLatin1Char(',')) ? text.section(QLatin1Char(','), 1) : QString();
    while (tam.startsWith(QLatin1Char('0')))
        tam.remove(0, 1);
    while (kesir.endsWith(QLatin1Char('0')))
        kesir.chop(1);
    // ",5" has an empty whole part and becomes "0,5"; "000" becomes "0".
    if (tam.isEmpty())
        tam = QStringLiteral("0");
    return kesir.isEmpty() ? tam : tam + QLatin1Char(',') + kesir;
}

} // namespace

bool sayisalSifreMi(const QString &text)
{
    // "," fails for lack of a digit; "1,2,3" fails the count of commas.
    const bool rakamVar = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
    const bool yalnizRakamVeVirgul = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',');
    });
    return rakamVar && yalnizRakamVeVirgul && text.count(QLatin1Char(',')) <= 1;
}

bool sayiOlarakEsit(const QString &a, const QString &b)
{
    return sadeSayi(a) == sadeSayi(b);
}
