#pragma once

// Exact decimal numbers for money, prices, quantities and weights: a signed count of
// ten-thousandths. Stored texts use the Turkish forms ("1.234,50", "7,5"); arithmetic
// never goes through binary floating point.

#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>
#include <optional>

class Decimal
{
public:
    static constexpr int Places = 4;
    static constexpr std::int64_t Scale = 10000;

    constexpr Decimal() = default;
    static constexpr Decimal fromRaw(std::int64_t raw) { return Decimal(raw); }
    static constexpr Decimal fromInt(std::int64_t whole) { return Decimal(whole * Scale); }
    // Whole units and hundredths, e.g. fromCents(1234) is 12,34.
    static constexpr Decimal fromCents(std::int64_t cents) { return Decimal(cents * (Scale / 100)); }

    // Reads a Turkish number: optional sign, digits with optional thousands points, an optional
    // decimal comma with digits. Blanks around it are ignored; more than four decimals are
    // rounded half away from zero. Empty text, a lone comma or any other character: no value.
    static std::optional<Decimal> parse(QStringView text);
    // As parse, with 0 for text that is not a number (the locale conversion of a blank cell).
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

    constexpr Decimal operator-() const { return Decimal(-m_raw); }
    constexpr Decimal operator+(Decimal o) const { return Decimal(m_raw + o.m_raw); }
    constexpr Decimal operator-(Decimal o) const { return Decimal(m_raw - o.m_raw); }
    // Products and quotients keep four decimals, rounded half away from zero.
    Decimal operator*(Decimal o) const;
    // Division by zero gives zero; callers check the divisor first.
    Decimal operator/(Decimal o) const;
    // This × factor ÷ divisor, computed exactly and rounded once, half away from zero, to the given
    // number of decimals (0..4): a price raised by 8,5 % is 1,47 × 108,5 ÷ 100 = 1,59495 -> 1,59,
    // where rounding the product first to four decimals would give 1,60. No value when the
    // divisor is zero or the result does not fit.
    std::optional<Decimal> scaled(Decimal factor, Decimal divisor, int decimals) const;
    Decimal &operator+=(Decimal o)
    {
        m_raw += o.m_raw;
        return *this;
    }
    Decimal &operator-=(Decimal o)
    {
        m_raw -= o.m_raw;
        return *this;
    }
    constexpr auto operator<=>(const Decimal &) const = default;

private:
    constexpr explicit Decimal(std::int64_t raw) : m_raw(raw) {}
    std::int64_t m_raw = 0;
};

// A sum of many amounts, and of products of two amounts, that does not overflow where a Decimal
// would: ten-thousandths in 128 bits. The totals of a whole stock list take any value a product
// can hold (a price or a stock of up to 460 trillion), so their sums go far past a Decimal.
class DecimalSum
{
public:
    void add(Decimal d) { addRaw(d.raw()); }
    // a × b, rounded to four decimals as Decimal's product is.
    void addProduct(Decimal a, Decimal b);
    // Whether a sum went past even 128 bits (some 10^34 lira); its texts are then empty.
    bool overflowed() const { return m_overflowed; }
    // "#,##0.00", rounded half away from zero for the display only.
    QString toMoneyText() const;
    // The sum when a Decimal holds it.
    std::optional<Decimal> toDecimal() const;
    bool operator==(const DecimalSum &) const = default;

private:
    void addRaw(__int128 raw);
    __int128 m_raw = 0;
    bool m_overflowed = false;
};
