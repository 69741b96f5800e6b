#pragma once

// The numeric passwords of the password windows: digits with at most one decimal comma, compared
// as numbers where the windows compare the new entry with its repetition.

#include <QString>

// Whether the text is digits with at most one comma and at least one digit.
bool sayisalSifreMi(const QString &text);

// Two texts of digits with at most one comma as numbers: "012345" equals "12345" and "12345,0".
bool sayiOlarakEsit(const QString &a, const QString &b);
