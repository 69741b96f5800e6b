#pragma once

// The fixed Turkish text forms the program stores and shows, whatever the system's own
// locale says: short date "dd.MM.yyyy", the moment "dd.MM.yyyy HH:mm:ss" (the date alone at
// midnight sharp), decimal comma and thousands point.

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// Turkish upper case: i to İ, ı to I, then the ordinary capitals (ş, ö, ğ, ç, ü included).
QString TurkceBuyukHarf(const QString &text);
// Turkish lower case: I to ı, İ to i, then the ordinary small letters.
QString turkishLower(const QString &text);
// Case-folded form for comparisons that ignore Turkish letter case.
QString turkishFold(const QString &text);

// The Turkish alphabetical order of two texts, letter case ignored (C < Ç < D, G < Ğ < H,
// I < İ < J, O < Ö < P, S < Ş < T, U < Ü < V; other characters before the letters):
// negative, zero or positive. The database sorts its text columns with it, and every list of
// names the program sorts uses it too.
int turkceKarsilastir(QStringView a, QStringView b);
// The weight of every UTF-16 code unit in that order, by the unit's value: two units are the same
// letter for turkceKarsilastir (and for the database's LIKE) exactly when their weights are equal.
const std::array<char32_t, 0x10000> &turkceAgirliklar();
// Sorts names in that order; names equal without regard to case keep their order.
void turkceSirala(QStringList &adlar);

QString dateText(const QDate &date);         // 25.12.2012
QString momentText(const QDateTime &moment); // 25.12.2012 14:03:09, or 25.12.2012 at midnight
QString timeText(const QTime &time);         // 14:03:09

// Reads "dd.MM.yyyy" with an optional time "HH:mm" or "HH:mm:ss"; single-digit days and months pass.
std::optional<QDateTime> parseMoment(const QString &text);
std::optional<QDate> parseDate(const QString &text);

// A whole number with thousands points, as the program's texts write it ("200.000"), whatever
// the system's locale and whether or not the Turkish one is the default yet.
QString sayiMetni(qint64 sayi);

// The Turkish locale the program formats and parses with (decimal comma, thousands point,
// "dd.MM.yyyy").
QLocale turkishLocale();
// Makes the Turkish formats the program's own default (QLocale::setDefault), whatever the
// system's settings say; the system's and the user's settings are never touched. The locale's
// own short date is "d.MM.yyyy" and its numbers carry thousands points: the program's texts
// therefore always come from dateText/momentText and Decimal, and date pickers set the
// display format "dd.MM.yyyy" themselves.
void BolgeselAyarlariYap();
