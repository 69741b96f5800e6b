#include "common/decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The quotient rounded half away from zero; 0 for a zero denominator.
__int128 quotientRounded(__int128 numerator, __int128 denominator)
{
    if (denominator == 0)
        return 0;
    const bool negative = (numerator < 0) != (denominator < 0);
    __int128 n = numerator < 0 ? -numerator : numerator;
    const __int128 d = denominator < 0 ? -denominator : denominator;
    __int128 q = n / d;
    if ((n % d) * 2 >= d)
        ++q;
    return negative ? -q : q;
}

std::int64_t divideRounded(__int128 numerator, __int128 denominator)
{
    return static_cast<std::int64_t>(quotientRounded(numerator, denominator));
}

// quotientRounded for a 64-bit numerator and a positive divisor, without 128-bit division (a
// sum over every product of a large list divides once per product).
std::int64_t quotientRounded64(std::int64_t numerator, std::int64_t divisor)
{
    const std::uint64_t n = numerator < 0 ? 0 - std::uint64_t(numerator) : std::uint64_t(numerator);
    const std::uint64_t d = std::uint64_t(divisor);
    std::uint64_t q = n / d;
    if ((n % d) * 2 >= d)
        ++q;
    return numerator < 0 ? -std::int64_t(q) : std::int64_t(q);
}

QString groupThousands(const QString &digits)
{
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char('.');
        out += digits[i];
    }
    return out;
}

} // namespace

namespace {

using Reading = Decimal::Reading;

// The number the text holds, rounded to four decimals; *decimals is how many decimals it needs
// (the place of its last fraction digit other than 0).
Reading readNumber(QStringView text, std::int64_t *raw, int *decimals = nullptr)
{
    text = text.trimmed();
    if (text.isEmpty())
        return Reading::NotANumber;
    bool negative = false;
    if (text.front() == QLatin1Char('-') || text.front() == QLatin1Char('+')) {
        negative = text.front() == QLatin1Char('-');
        text = text.mid(1).trimmed();
    }
    // The whole part is read until it leaves the range (the rest of the text is still checked to
    // tell a large number from no number); at most 18 decimals are read: both fit 64 bits.
    std::int64_t whole = 0;
    bool beyond = false;
    std::int64_t fraction = 0;
    int fractionDigits = 0;
    int fractionPlaces = 0;
    int fractionSeen = 0;
    bool seenComma = false;
    bool seenDigit = false;
    // Thousands points stand between groups of three digits of the whole part ("1.234.567"): a
    // point anywhere else ("12.5", "1.2.3", "12.", ".500") is another locale's decimal point or a
    // slip, and the text is no number rather than one read a hundred times too large. So is a
    // first group that starts with 0 ("0.500", "00.500", "01.000"): half a kilo written with a
    // point, never 500.
    bool grouped = false;
    int groupDigits = 0;
    bool leadingZero = false;
    const auto groupEnds = [&] { return grouped ? groupDigits == 3 : groupDigits >= 1 && groupDigits <= 3; };
    for (QChar c : text) {
        if (c == QLatin1Char('.')) {
            if (seenComma || !groupEnds() || leadingZero)
                return Reading::NotANumber;
            grouped = true;
            groupDigits = 0;
            continue;
        }
        if (c == QLatin1Char(',')) {
            if (seenComma || (grouped && groupDigits != 3))
                return Reading::NotANumber;
            seenComma = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Reading::NotANumber;
        const int digit = c.unicode() - '0';
        if (!seenDigit && digit == 0)
            leadingZero = true;
        seenDigit = true;
        if (!seenComma) {
            ++groupDigits;
            if (!beyond) {
                whole = whole * 10 + digit;
                beyond = whole > Decimal::MaxWhole;
            }
        } else {
            ++fractionSeen;
            if (digit != 0)
                fractionPlaces = fractionSeen;
            if (fractionDigits < 18) {
                fraction = fraction * 10 + digit;
                ++fractionDigits;
            }
        }
    }
    if (!seenDigit || (grouped && !seenComma && groupDigits != 3))
        return Reading::NotANumber;
    if (beyond)
        return Reading::BeyondRange;
    std::int64_t pow = 1;
    for (int i = 0; i < fractionDigits; ++i)
        pow *= 10;
    // Up to four decimals scale up exactly; more are rounded, which may carry into the whole part.
    // The value is put together in 128 bits: at the top of the range the whole part and its
    // fraction together pass what 64 bits hold, and must read as beyond the range, never wrap.
    const std::int64_t frac = fractionDigits <= Decimal::Places
                                  ? fraction * (Decimal::Scale / pow)
                                  : divideRounded(__int128(fraction) * Decimal::Scale, pow);
    const __int128 value = __int128(whole) * Decimal::Scale + frac;
    if (value > Decimal::MaxRaw)
        return Reading::BeyondRange;
    *raw = negative ? -std::int64_t(value) : std::int64_t(value);
    if (decimals)
        *decimals = fractionPlaces;
    return Reading::Number;
}

} // namespace

std::optional<Decimal> Decimal::parse(QStringView text)
{
    std::int64_t raw = 0;
    if (readNumber(text, &raw) != Reading::Number)
        return std::nullopt;
    return Decimal(raw);
}

Decimal::Reading Decimal::read(QStringView text, int places, Decimal *value)
{
    std::int64_t raw = 0;
    int decimals = 0;
    const Reading r = readNumber(text, &raw, &decimals);
    if (r != Reading::Number)
        return r;
    if (decimals > std::clamp(places, 0, Places))
        return Reading::TooManyDecimals;
    if (value)
        *value = Decimal(raw);
    return Reading::Number;
}

bool Decimal::isBeyondRange(QStringView text)
{
    std::int64_t raw = 0;
    return readNumber(text, &raw) == Reading::BeyondRange;
}

Decimal Decimal::parseOrZero(QStringView text)
{
    return parse(text).value_or(Decimal());
}

std::optional<Decimal> Decimal::fromRawChecked(__int128 raw)
{
    if (raw > MaxRaw || raw < -MaxRaw)
        return std::nullopt;
    return Decimal(static_cast<std::int64_t>(raw));
}

std::optional<Decimal> Decimal::fromIntChecked(std::int64_t whole)
{
    if (whole > MaxWhole || whole < -MaxWhole)
        return std::nullopt;
    return Decimal(whole * Scale);
}

std::optional<Decimal> Decimal::fromDouble(double value)
{
    // The whole part and the fraction apart: both are exact in a double, and the whole part
    // scaled as an integer loses none of its digits (922337203685477 × 10000 as a double would).
    const double whole = std::trunc(value);
    if (!(std::fabs(whole) <= double(MaxWhole)))
        return std::nullopt;
    return fromRawChecked(__int128(whole) * Scale + std::llround((value - whole) * Scale));
}

Decimal Decimal::rounded(int decimals) const
{
    if (decimals >= Places)
        return *this;
    std::int64_t unit = 1;
    for (int i = decimals; i < Places; ++i)
        unit *= 10;
    return Decimal(divideRounded(m_raw, unit) * unit);
}

QString Decimal::toFixedText(int decimals) const
{
    const Decimal r = rounded(decimals);
    const std::int64_t absRaw = std::llabs(r.m_raw);
    QString text = QString::number(absRaw / Scale);
    if (decimals > 0) {
        QString frac = QString::number(absRaw % Scale).rightJustified(Places, QLatin1Char('0'));
        text += QLatin1Char(',') + frac.left(decimals);
    }
    return r.m_raw < 0 ? QLatin1Char('-') + text : text;
}

QString Decimal::toMoneyText() const
{
    const Decimal r = rounded(2);
    const std::int64_t absRaw = std::llabs(r.m_raw);
    const QString frac = QString::number(absRaw % Scale).rightJustified(Places, QLatin1Char('0')).left(2);
    const QString text = groupThousands(QString::number(absRaw / Scale)) + QLatin1Char(',') + frac;
    return r.m_raw < 0 ? QLatin1Char('-') + text : text;
}

QString Decimal::toPlainText() const
{
    const std::int64_t absRaw = std::llabs(m_raw);
    QString text = QString::number(absRaw / Scale);
    QString frac = QString::number(absRaw % Scale).rightJustified(Places, QLatin1Char('0'));
    while (frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    if (!frac.isEmpty())
        text += QLatin1Char(',') + frac;
    return m_raw < 0 ? QLatin1Char('-') + text : text;
}

std::optional<Decimal> Decimal::times(Decimal o) const
{
    // Ordinary products (a quantity times a price) fit 64 bits before they are scaled back.
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(m_raw, o.m_raw, &product))
        return Decimal(quotientRounded64(product, Scale)); // |product| / Scale < 2^63 / Scale: in range
    return fromRawChecked(quotientRounded(__int128(m_raw) * o.m_raw, Scale));
}

std::optional<Decimal> Decimal::dividedBy(Decimal o) const
{
    if (o.m_raw == 0)
        return std::nullopt;
    return fromRawChecked(quotientRounded(__int128(m_raw) * Scale, o.m_raw));
}

QString sigmayanSayiMetni(const QString &ne)
{
    return QStringLiteral("SAYI ÇOK BÜYÜK: PROGRAM EN ÇOK ") + Decimal::max().toMoneyText() +
           QStringLiteral(" İLE HESAP YAPABİLİR. ") + ne;
}

QString fazlaOndalikMetni(int places, const QString &ne)
{
    return QStringLiteral("VİRGÜLDEN SONRA EN ÇOK %1 HANE YAZILABİLİR. ").arg(places) + ne;
}

std::optional<QString> saklanamayanSayiMetni(QStringView text, int places, const QString &ne)
{
    switch (Decimal::read(text, places)) {
    case Decimal::Reading::BeyondRange:
        return sigmayanSayiMetni(ne);
    case Decimal::Reading::TooManyDecimals:
        return fazlaOndalikMetni(std::clamp(places, 0, Decimal::Places), ne);
    case Decimal::Reading::Number:
    case Decimal::Reading::NotANumber:
        break;
    }
    return std::nullopt;
}

void DecimalSum::addText(QStringView text)
{
    std::int64_t raw = 0;
    switch (readNumber(text, &raw)) {
    case Reading::Number:
        addRaw(raw);
        break;
    case Reading::BeyondRange:
        m_overflowed = true;
        break;
    case Reading::NotANumber:
    case Reading::TooManyDecimals:
        break;
    }
}

void DecimalSum::addRaw(__int128 raw)
{
    if (__builtin_add_overflow(m_raw, raw, &m_raw))
        m_overflowed = true;
}

DecimalSum DecimalSum::operator+(const DecimalSum &o) const
{
    DecimalSum r = *this;
    r.m_overflowed = r.m_overflowed || o.m_overflowed;
    r.addRaw(o.m_raw);
    return r;
}

DecimalSum DecimalSum::operator-(const DecimalSum &o) const
{
    DecimalSum r = *this;
    r.m_overflowed = r.m_overflowed || o.m_overflowed;
    __int128 negated = 0;
    if (__builtin_sub_overflow(__int128(0), o.m_raw, &negated))
        r.m_overflowed = true;
    else
        r.addRaw(negated);
    return r;
}

void DecimalSum::addProduct(Decimal a, Decimal b)
{
    // |a × b| < 2^126: the product of two raws fits before it is scaled back.
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(a.raw(), b.raw(), &product))
        addRaw(quotientRounded64(product, Decimal::Scale));
    else
        addRaw(quotientRounded(__int128(a.raw()) * b.raw(), Decimal::Scale));
}

namespace {

// The decimal digits of a count that is not negative, "0" for zero, at least `width` of them.
QString digitsOf(__int128 n, int width = 1)
{
    QString digits;
    for (; n > 0 || digits.size() < width; n /= 10)
        digits.prepend(QLatin1Char(char('0' + int(n % 10))));
    return digits;
}

} // namespace

QString DecimalSum::toMoneyText() const
{
    if (m_overflowed)
        return {};
    __int128 kurus = quotientRounded(m_raw, Decimal::Scale / 100);
    const bool negative = kurus < 0;
    if (negative)
        kurus = -kurus;
    const QString text = groupThousands(digitsOf(kurus / 100)) + QLatin1Char(',') + digitsOf(kurus % 100, 2);
    return negative ? QLatin1Char('-') + text : text;
}

QString DecimalSum::toPlainText() const
{
    if (m_overflowed)
        return {};
    const __int128 magnitude = m_raw < 0 ? -m_raw : m_raw;
    QString text = digitsOf(magnitude / Decimal::Scale);
    QString frac = digitsOf(magnitude % Decimal::Scale, Decimal::Places);
    while (frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    if (!frac.isEmpty())
        text += QLatin1Char(',') + frac;
    return m_raw < 0 ? QLatin1Char('-') + text : text;
}

std::optional<Decimal> DecimalSum::toDecimal() const
{
    if (m_overflowed)
        return std::nullopt;
    return Decimal::fromRawChecked(m_raw);
}

std::optional<Decimal> Decimal::scaled(Decimal factor, Decimal divisor, int decimals) const
{
    if (divisor.m_raw == 0)
        return std::nullopt;
    decimals = std::clamp(decimals, 0, Places);
    std::int64_t unit = 1;
    for (int i = decimals; i < Places; ++i)
        unit *= 10;
    // (a / S) × (b / S) ÷ (c / S) in units of 10^-decimals is a × b ÷ (c × unit): both the product
    // (under 2^126) and the divisor fit in 128 bits, so one division rounds it.
    const __int128 units = quotientRounded(__int128(m_raw) * factor.m_raw, __int128(divisor.m_raw) * unit);
    const __int128 limit = MaxRaw / unit;
    if (units > limit || units < -limit)
        return std::nullopt;
    return Decimal(static_cast<std::int64_t>(units) * unit);
}
