#include "data/sqlfunctions.h"

#include "common/decimal.h"
#include "common/turkish.h"

#include <QString>

#include <sqlcipher/sqlite3.h>

#include <cmath>

namespace sqlfunctions {
namespace {

int collate(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    return compareTurkish(static_cast<const char16_t *>(a), lengthA / 2, static_cast<const char16_t *>(b),
                          lengthB / 2);
}

QString argText(sqlite3_value *value)
{
    const void *data = sqlite3_value_text16(value);
    if (!data)
        return {};
    return QString::fromUtf16(static_cast<const char16_t *>(data), sqlite3_value_bytes16(value) / 2);
}

// Matches a LIKE pattern ("%" any run, "_" one character) on Turkish-folded texts.
bool likeMatch(const QString &pattern, const QString &text, QChar escape)
{
    const int np = pattern.size();
    const int nt = text.size();
    int p = 0, t = 0, starP = -1, starT = 0;
    while (t < nt) {
        if (p < np) {
            QChar pc = pattern[p];
            if (pc == QLatin1Char('%')) {
                starP = p++;
                starT = t;
                continue;
            }
            bool literal = false;
            if (!escape.isNull() && pc == escape && p + 1 < np) {
                pc = pattern[p + 1];
                literal = true;
            }
            if ((!literal && pc == QLatin1Char('_')) ||
                turkceKarsilastir(QStringView(&pc, 1), QStringView(text).mid(t, 1)) == 0) {
                p += literal ? 2 : 1;
                ++t;
                continue;
            }
        }
        if (starP < 0)
            return false;
        p = starP + 1;
        t = ++starT;
    }
    while (p < np && pattern[p] == QLatin1Char('%'))
        ++p;
    return p == np;
}

void likeFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    QChar escape;
    if (argc == 3) {
        const QString e = argText(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e[0];
    }
    // like(pattern, text): SQLite passes the pattern first.
    sqlite3_result_int(context, likeMatch(argText(argv[0]), argText(argv[1]), escape) ? 1 : 0);
}

std::optional<Decimal> numberOf(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return Decimal::fromInt(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return Decimal::fromRaw(std::llround(sqlite3_value_double(value) * Decimal::Scale));
    case SQLITE_NULL:
        return std::nullopt;
    default: {
        const QString text = argText(value);
        if (text.trimmed().isEmpty())
            return Decimal();
        return Decimal::parse(text);
    }
    }
}

// A number handed back to SQL: whole values as integers (exact), others as a double.
void resultNumber(sqlite3_context *context, Decimal number)
{
    if (number.isWhole())
        sqlite3_result_int64(context, number.truncated());
    else
        sqlite3_result_double(context, double(number.raw()) / Decimal::Scale);
}

// A cell never written (NULL) counts as a blank one: 0, so "cdbl(stok) < cdbl(kritikstok)"
// treats a product without a stock value like one with an empty stock. Text that is no
// number gives NULL, which no comparison matches.
void cdblFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_int64(context, 0);
        return;
    }
    const std::optional<Decimal> number = numberOf(argv[0]);
    if (!number) {
        sqlite3_result_null(context);
        return;
    }
    resultNumber(context, *number);
}

void dateFunction(sqlite3_context *context, sqlite3_value *value, bool withTime)
{
    const std::optional<QDateTime> moment = parseMoment(argText(value));
    if (!moment) {
        sqlite3_result_null(context);
        return;
    }
    const QString iso = withTime ? moment->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                 : moment->date().toString(QStringLiteral("yyyy-MM-dd"));
    const QByteArray utf8 = iso.toUtf8();
    sqlite3_result_text(context, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
}

void datevalueFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    dateFunction(context, argv[0], false);
}

void cdateFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    dateFunction(context, argv[0], true);
}

struct SumState
{
    std::int64_t raw;
    bool any;
};

void sumStep(sqlite3_context *context, int, sqlite3_value **argv)
{
    auto *state = static_cast<SumState *>(sqlite3_aggregate_context(context, sizeof(SumState)));
    if (!state)
        return;
    const std::optional<Decimal> number = numberOf(argv[0]);
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    state->any = true;
    if (number)
        state->raw += number->raw();
}

void sumFinal(sqlite3_context *context)
{
    auto *state = static_cast<SumState *>(sqlite3_aggregate_context(context, 0));
    if (!state || !state->any) {
        sqlite3_result_null(context);
        return;
    }
    // A number, not a text: ORDER BY and comparisons on a sum go by value ("10" after "9").
    resultNumber(context, Decimal::fromRaw(state->raw));
}

} // namespace

int compareTurkish(const char16_t *a, int lengthA, const char16_t *b, int lengthB)
{
    return turkceKarsilastir(QStringView(a, lengthA), QStringView(b, lengthB));
}

bool registerAll(sqlite3 *db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    bool ok = sqlite3_create_collation_v2(db, "TURKCE", SQLITE_UTF16_ALIGNED, nullptr, collate, nullptr) ==
              SQLITE_OK;
    ok = ok &&
         sqlite3_create_function(db, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr) == SQLITE_OK;
    ok = ok &&
         sqlite3_create_function(db, "like", 3, flags, nullptr, likeFunction, nullptr, nullptr) == SQLITE_OK;
    ok = ok &&
         sqlite3_create_function(db, "cdbl", 1, flags, nullptr, cdblFunction, nullptr, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_create_function(db, "datevalue", 1, flags, nullptr, datevalueFunction, nullptr,
                                       nullptr) == SQLITE_OK;
    ok = ok && sqlite3_create_function(db, "cdate", 1, flags, nullptr, cdateFunction, nullptr, nullptr) ==
                   SQLITE_OK;
    ok = ok && sqlite3_create_function(db, "sum", 1, flags, nullptr, nullptr, sumStep, sumFinal) == SQLITE_OK;
    return ok;
}

} // namespace sqlfunctions
