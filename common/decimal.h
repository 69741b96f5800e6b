#pragma once

// Exact decimal numbers for money, prices, quantities and weights: a signed count of
// ten-thousandths. Stored texts use the Turkish forms ("1.234,50", "7,5"); arithmetic
// never goes through binary floating point.
//
// One range for everything: a whole part of at most 922.337.203.685.477 either way (the largest
// whole number of lira a 64-bit count of ten-thousandths holds). Every text form prints only
// values of the range, rounding keeps a value inside it, and parse reads every such text back,
// so what the program writes it reads back equal. Arithmetic is checked: a sum, difference,
// product or quotient that leaves the range has no value (an empty std::optional), never a
// wrapped one, and the caller refuses the entry that asked for it.

#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>
#include <optional>

class Decimal
{
public:
    static constexpr int Places = 4;
    // The decimals of money as the drawer, the payments and the customer accounts count it: kuruş.
    static constexpr int MoneyPlaces = 2;
    static constexpr std::int64_t Scale = 10000;
    static constexpr std::int64_t MaxWhole = 922337203685477;
    static constexpr std::int64_t MaxRaw = MaxWhole * Scale;

    constexpr Decimal() = default;
    // For values known to lie in the range: constants, small counts, a raw count already checked.
    static constexpr Decimal fromRaw(std::int64_t raw) { return Decimal(raw); }
    static constexpr Decimal fromInt(std::int64_t whole) { return Decimal(whole * Scale); }
    // Whole units and hundredths, e.g. fromCents(1234) is 12,34.
    static constexpr Decimal fromCents(std::int64_t cents) { return Decimal(cents * (Scale / 100)); }
    static constexpr Decimal max() { return Decimal(MaxRaw); }
    // The same for any count: no value outside the range.
    static std::optional<Decimal> fromRawChecked(__int128 raw);
    static std::optional<Decimal> fromIntChecked(std::int64_t whole);
    // A binary floating-point number rounded to four decimals, half away from zero; no value for
    // one outside the range, infinite or not a number.
    static std::optional<Decimal> fromDouble(double value);

    // Reads a Turkish number: optional sign, digits, an optional decimal comma with digits. The
    // whole part may be grouped by thousands points, which then stand between groups of three
    // digits ("1.234,5", "12.500") and the first group starts with a digit other than 0; a point
    // anywhere else ("12.5", "12.50", "1.2.3", "0.5"), another locale's decimal point or a slip,
    // makes the text no number, never one read as 125 or 1250, and so does a grouped number whose
    // first group starts with 0 ("0.500", "01.000"), never read as 500 or 1000.
    // Blanks around it are ignored; more than four decimals are rounded half away from zero.
    // Empty text, a lone comma, any other character or a number outside the range: no value.
    // This is the one reading of a stored number: every reader of stored texts (the sale, the
    // lists and their totals, the SQL functions cdbl, sum and tutarno) reads through it, and read
    // below holds typed numbers to it, so what one of them takes every other reads back equal.
    static std::optional<Decimal> parse(QStringView text);
    // Whether the text is written as a number but lies outside the range: what tells "too large"
    // from "not a number" when parse gives no value.
    static bool isBeyondRange(QStringView text);
    // How a text reads where what was typed must be kept as it stands: as parse reads it, and a
    // number with a digit other than 0 past `places` decimals (0..4), which parse would round
    // away, is TooManyDecimals ("0,00005" with 4, "12,345" with 2; "1,50000" is a number). The
    // value is set only for a Number.
    enum class Reading { Number, NotANumber, BeyondRange, TooManyDecimals };
    static Reading read(QStringView text, int places, Decimal *value = nullptr);
    // As parse, with 0 for text that is no number (the locale conversion of a blank cell). Only
    // for texts that are not amounts a user typed: those are refused with parse.
    static Decimal parseOrZero(QStringView text);

    constexpr std::int64_t raw() const { return m_raw; }
    constexpr bool isZero() const { return m_raw == 0; }
    constexpr bool isNegative() const { return m_raw < 0; }
    // Whole part when the value has no fraction.
    bool isWhole() const { return m_raw % Scale == 0; }
    std::int64_t truncated() const { return m_raw / Scale; }

    // Rounded half away from zero to the given number of decimals (0..4).
    Decimal rounded(int decimals) const;

    // "#,##0.00": thousands points, decimal comma, two decimals (1.234,50; -0,50).
    QString toMoneyText() const;
    // The plain number: decimal comma, no thousands separator, no trailing zeros (1234,5; 7; -2).
    QString toPlainText() const;
    // A fixed number of decimals without thousands separator ("12,50" with 2).
    QString toFixedText(int decimals) const;

    // The range is symmetric: a negated value always fits.
    constexpr Decimal operator-() const { return Decimal(-m_raw); }
    // This × factor ÷ divisor, computed exactly and rounded once, half away from zero, to the given
    // number of decimals (0..4): a price raised by 8,5 % is 1,47 × 108,5 ÷ 100 = 1,59495 -> 1,59,
    // where rounding the product first to four decimals would give 1,60. No value when the
    // divisor is zero or the result does not fit.
    std::optional<Decimal> scaled(Decimal factor, Decimal divisor, int decimals) const;
    constexpr auto operator<=>(const Decimal &) const = default;

    // The checked operations behind the operators below.
    std::optional<Decimal> plus(Decimal o) const
    {
        std::int64_t r;
        if (__builtin_add_overflow(m_raw, o.m_raw, &r) || r > MaxRaw || r < -MaxRaw)
            return std::nullopt;
        return Decimal(r);
    }
    std::optional<Decimal> minus(Decimal o) const { return plus(-o); }
    // Products and quotients keep four decimals, rounded half away from zero. A quotient by zero
    // has no value either.
    std::optional<Decimal> times(Decimal o) const;
    std::optional<Decimal> dividedBy(Decimal o) const;

private:
    constexpr explicit Decimal(std::int64_t raw) : m_raw(raw) {}
    std::int64_t m_raw = 0;
};

// Arithmetic on values that may already have failed: a Decimal takes part as it is, and one step
// without a value leaves the whole expression without one, so "quantity × price − discount" is
// checked once at its end. A Decimal never results from them: the result must be checked.
inline std::optional<Decimal> operator+(std::optional<Decimal> a, std::optional<Decimal> b)
{
    return a && b ? a->plus(*b) : std::nullopt;
}
inline std::optional<Decimal> operator-(std::optional<Decimal> a, std::optional<Decimal> b)
{
    return a && b ? a->minus(*b) : std::nullopt;
}
inline std::optional<Decimal> operator*(std::optional<Decimal> a, std::optional<Decimal> b)
{
    return a && b ? a->times(*b) : std::nullopt;
}
inline std::optional<Decimal> operator/(std::optional<Decimal> a, std::optional<Decimal> b)
{
    return a && b ? a->dividedBy(*b) : std::nullopt;
}
inline std::optional<Decimal> operator-(std::optional<Decimal> a)
{
    return a ? std::optional<Decimal>(-*a) : std::nullopt;
}
inline std::optional<Decimal> &operator+=(std::optional<Decimal> &a, std::optional<Decimal> b)
{
    return a = a + b;
}
inline std::optional<Decimal> &operator-=(std::optional<Decimal> &a, std::optional<Decimal> b)
{
    return a = a - b;
}
// An empty result would order below every value: compare only what was checked.
bool operator<(const std::optional<Decimal> &, const Decimal &) = delete;
bool operator<(const Decimal &, const std::optional<Decimal> &) = delete;
bool operator<(const std::optional<Decimal> &, const std::optional<Decimal> &) = delete;
bool operator>(const std::optional<Decimal> &, const Decimal &) = delete;
bool operator>(const Decimal &, const std::optional<Decimal> &) = delete;
bool operator>(const std::optional<Decimal> &, const std::optional<Decimal> &) = delete;
bool operator<=(const std::optional<Decimal> &, const Decimal &) = delete;
bool operator<=(const Decimal &, const std::optional<Decimal> &) = delete;
bool operator<=(const std::optional<Decimal> &, const std::optional<Decimal> &) = delete;
bool operator>=(const std::optional<Decimal> &, const Decimal &) = delete;
bool operator>=(const Decimal &, const std::optional<Decimal> &) = delete;
bool operator>=(const std::optional<Decimal> &, const std::optional<Decimal> &) = delete;

// The box text of an entry refused because a number in it, or worked out of it, leaves the
// range; ne says what was not done ("SATIR EKLENMEDİ.").
QString sigmayanSayiMetni(const QString &ne);
// The box text of an entry refused because a number in it has more decimals than are kept
// (Decimal::Reading::TooManyDecimals); ne says what was not done ("KAYIT YAPILMADI.").
QString fazlaOndalikMetni(int places, const QString &ne);
// The box text of a typed number that cannot be kept as it stands: past the range (as
// sigmayanSayiMetni) or with a digit past `places` decimals (as fazlaOndalikMetni). None when it
// can be kept, and for text that is no number at all, which the caller's own check names.
std::optional<QString> saklanamayanSayiMetni(QStringView text, int places, const QString &ne);

// A sum of many amounts, and of products of two amounts, that does not overflow where a Decimal
// would: ten-thousandths in 128 bits. The totals of a whole stock list take any value a product
// can hold (a price or a stock of up to 922 trillion), so their sums go far past a Decimal; a
// report's column sum is taken here and checked once with toDecimal.
class DecimalSum
{
public:
    void add(Decimal d) { addRaw(d.raw()); }
    // a × b, rounded to four decimals as Decimal's product is.
    void addProduct(Decimal a, Decimal b);
    // A stored amount as parse reads it. One past the range leaves the sum without a value (it
    // cannot be had, as one past 128 bits), never counted as 0 or left out; text that is no
    // number at all (a blank cell) adds nothing.
    void addText(QStringView text);
    // An amount whose value cannot be had takes part: the sum has no value either. So it is for
    // one past the range, and for a stored amount that is no number where a total must not leave
    // a row out unseen (the caller names the row).
    void addWithoutValue() { m_overflowed = true; }
    // Sums of sums: a report's net of two of its totals.
    DecimalSum operator+(const DecimalSum &o) const;
    DecimalSum operator-(const DecimalSum &o) const;
    // Whether the sum cannot be had: an amount added was past the range or no number
    // (addWithoutValue), or the sum went past even 128 bits (some 10^34 lira). Its texts are then
    // empty.
    bool overflowed() const { return m_overflowed; }
    // "#,##0.00", rounded half away from zero for the display only.
    QString toMoneyText() const;
    // Decimal comma, no grouping, no trailing zeros (as Decimal's).
    QString toPlainText() const;
    // For drawing only (a chart's scale), never for a stored or shown amount.
    double toDouble() const { return double(m_raw) / Decimal::Scale; }
    // The sum when it lies in Decimal's range.
    std::optional<Decimal> toDecimal() const;
    bool operator==(const DecimalSum &) const = default;

private:
    void addRaw(__int128 raw);
    __int128 m_raw = 0;
    bool m_overflowed = false;
};
