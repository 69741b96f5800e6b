#pragma once

// GS1 check digits of EAN-8 and EAN-13 codes.

#include <QString>

#include <optional>

// Check digit of a 7- or 12-digit code; no value for any other length or for a code that
// holds anything but the digits 0 to 9.
std::optional<int> EanKontrolHanesi(const QString &code);

// Why a code cannot take a check digit, as the user is told ("" when it can).
QString barkodHatasi(const QString &code);

// The code followed by its check digit (an EAN-8 or EAN-13 code). For a code that cannot take
// one the result is empty and `error`, when given, receives barkodHatasi(code): a wrong code is
// reported, never completed with a made-up "0".
QString BarkodaKontrolHanesiEkle(const QString &code, QString *error = nullptr);
