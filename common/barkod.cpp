/*
 * Computes the check digit of a 7- or 12-digit code and appends it; for a code of another length
 * or holding non-digits, it gives the user's reason instead of a code.
 */
#include "common/barkod.h"

namespace {

bool allDigits(const QString &code)
{
    for (QChar c : code) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

std::optional<int> EanKontrolHanesi(const QString &code)
{
    if ((code.size() != 7 && code.size() != 12) || !allDigits(code))
        return std::nullopt;
    // From the right, the digit next to the check digit weighs 3, the one before it 1, and so on.
    int sum = 0;
    int weight = 3;
    for (qsizetype i = code.size() - 1; i >= 0; --i) {
        sum += (code[i].unicode() - '0') * weight;
        weight = weight == 3 ? 1 : 3;
    }
    // For "1234567" the sum is 21+6+15+4+9+2+3 = 60, so 10 - 0 gives 10, and the outer % 10 turns
    // that into check digit 0.
    return (10 - sum % 10) % 10;
}

QString barkodHatasi(const QString &code)
{
    // Length is tested first, so "12a" gets the length message rather than the digits message.
    if (code.size() != 7 && code.size() != 12)
        return QStringLiteral("KONTROL HANESİ İÇİN BARKOD 7 VEYA 12 HANELİ OLMALIDIR.");
    if (!allDigits(code))
        return QStringLiteral("BARKOD SADECE RAKAMLARDAN OLUŞMALIDIR.");
    return {};
}

QString BarkodaKontrolHanesiEkle(const QString &code, QString *error)
{
    const std::optional<int> digit = EanKontrolHanesi(code);
    if (!digit) {
        if (error)
            *error = barkodHatasi(code);
        return {};
    }
    if (error)
        error->clear();
    return code + QChar(u'0' + *digit);
}
