#include "data/sqlfunctions.h"

#include "common/decimal.h"
#include "common/turkish.h"

#include <QByteArray>
#include <QString>
#include <QVarLengthArray>

#ifdef VELOSTRA_SQLITE_UZANTISI
// In the loadable extension every call goes through the routines of the SQLite that loaded it,
// which need not be the SQLCipher library the program links.
#include <sqlcipher/sqlite3ext.h>
SQLITE_EXTENSION_INIT3
#else
#include <sqlcipher/sqlite3.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace sqlfunctions {
namespace {

int collate(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    return compareTurkish(static_cast<const char16_t *>(a), lengthA / 2, static_cast<const char16_t *>(b),
                          lengthB / 2);
}

// UTF-8 read into UTF-16 code units exactly as SQLite converts a text for sqlite3_value_text16
// (malformed sequences included), without the copy: the database stores UTF-8, and the
// comparisons below work on the code units the former UTF-16 reading gave.
class Utf16Okuyucu
{
public:
    Utf16Okuyucu(const unsigned char *z, int uzunluk) : m_z(z), m_son(z + uzunluk) {}

    bool bitti() const { return m_z == m_son && !m_ikinci; }

    char16_t sonraki()
    {
        if (m_ikinci) {
            const char16_t c = m_ikinci;
            m_ikinci = 0;
            return c;
        }
        static constexpr unsigned char ilkBayt[64] = {
            0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f,
            0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x1b, 0x1c, 0x1d, 0x1e, 0x1f,
            0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f,
            0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x00, 0x01, 0x02, 0x03, 0x00, 0x01, 0x00, 0x00};
        std::uint32_t c = *m_z++;
        if (c < 0xC0)
            return char16_t(c);
        c = ilkBayt[c - 0xC0];
        while (m_z != m_son && (*m_z & 0xC0) == 0x80)
            c = (c << 6) + (0x3F & *m_z++);
        if (c < 0x80 || (c & 0xFFFFF800) == 0xD800 || (c & 0xFFFFFFFE) == 0xFFFE)
            c = 0xFFFD;
        if (c <= 0xFFFF)
            return char16_t(c);
        m_ikinci = char16_t(0xDC00 + (c & 0x3FF));
        return char16_t(0xD800 + (((c - 0x10000) >> 10) & 0x3FF));
    }

private:
    const unsigned char *m_z;
    const unsigned char *m_son;
    char16_t m_ikinci = 0;
};

// Where a comparison of two UTF-8 texts may start: equal bytes give equal code units, so the
// common run of bytes is passed over up to the last place before the first difference where a
// character begins in both (a byte below 0x80, or the end: no sequence, however malformed, runs
// on into such a byte). Names in an index share long starts ("ŞEKER ANADOLU ...").
int ortakBasi(const unsigned char *a, int lengthA, const unsigned char *b, int lengthB)
{
    const int enCok = std::min(lengthA, lengthB);
    int i = 0;
    while (i < enCok && a[i] == b[i])
        ++i;
    const auto basliyor = [](const unsigned char *z, int uzunluk, int k) {
        return k >= uzunluk || z[k] < 0x80;
    };
    while (i > 0 && !(basliyor(a, lengthA, i) && basliyor(b, lengthB, i)))
        --i;
    return i;
}

// TURKCE on the stored UTF-8 itself: the order compareTurkish gives on the UTF-16 form.
int collateUtf8(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    const auto &agirlik = turkceAgirliklar();
    const auto *za = static_cast<const unsigned char *>(a);
    const auto *zb = static_cast<const unsigned char *>(b);
    const int bas = ortakBasi(za, lengthA, zb, lengthB);
    Utf16Okuyucu x(za + bas, lengthA - bas);
    Utf16Okuyucu y(zb + bas, lengthB - bas);
    while (!x.bitti() && !y.bitti()) {
        const char16_t ca = x.sonraki();
        const char16_t cb = y.sonraki();
        if (ca != cb && agirlik[ca] != agirlik[cb])
            return agirlik[ca] < agirlik[cb] ? -1 : 1;
    }
    return x.bitti() == y.bitti() ? 0 : (x.bitti() ? -1 : 1);
}

QString argText(sqlite3_value *value)
{
    const void *data = sqlite3_value_text16(value);
    if (!data)
        return {};
    return QString::fromUtf16(static_cast<const char16_t *>(data), sqlite3_value_bytes16(value) / 2);
}

// The weights of a value's text, one per UTF-16 code unit.
using Agirliklar = QVarLengthArray<char32_t, 256>;

void agirliklariOku(sqlite3_value *value, Agirliklar &sonuc)
{
    const auto *z = sqlite3_value_text(value);
    const int n = sqlite3_value_bytes(value);
    sonuc.clear();
    if (!z)
        return;
    const auto &agirlik = turkceAgirliklar();
    for (Utf16Okuyucu okuyucu(z, n); !okuyucu.bitti();)
        sonuc.append(agirlik[okuyucu.sonraki()]);
}

// A LIKE pattern ("%" any run, "_" one code unit, the escape sign making the next one literal)
// read once per statement and kept with it (sqlite3_set_auxdata).
struct Desen
{
    QByteArray kaynak;
    char16_t kacis = 0;
    // Per step of the pattern: what it is, and the weight of a literal.
    enum Tur : unsigned char { Harf, Herhangi, Tek };
    std::vector<Tur> turler;
    std::vector<char32_t> agirliklar;
    // "%text%" with no wildcard inside: the text's weights are searched for as a run.
    bool parca = false;

    Desen(const QByteArray &desen, char16_t kacisIsareti) : kaynak(desen), kacis(kacisIsareti)
    {
        std::vector<char16_t> birimler;
        for (Utf16Okuyucu okuyucu(reinterpret_cast<const unsigned char *>(desen.constData()),
                                  int(desen.size()));
             !okuyucu.bitti();)
            birimler.push_back(okuyucu.sonraki());
        const auto &agirlik = turkceAgirliklar();
        const std::size_t n = birimler.size();
        for (std::size_t p = 0; p < n; ++p) {
            char16_t c = birimler[p];
            if (c == u'%') {
                turler.push_back(Herhangi);
                agirliklar.push_back(0);
                continue;
            }
            bool literal = false;
            if (kacis && c == kacis && p + 1 < n) {
                c = birimler[++p];
                literal = true;
            }
            turler.push_back(!literal && c == u'_' ? Tek : Harf);
            agirliklar.push_back(agirlik[c]);
        }
        const std::size_t m = turler.size();
        parca = m > 2 && turler.front() == Herhangi && turler.back() == Herhangi &&
                std::all_of(turler.begin() + 1, turler.end() - 1, [](Tur t) { return t == Harf; });
    }

    bool eslesir(const Agirliklar &metin) const
    {
        if (parca) {
            const auto bas = agirliklar.begin() + 1;
            const auto son = agirliklar.end() - 1;
            return std::search(metin.begin(), metin.end(), bas, son) != metin.end();
        }
        // "%" with one step of backtracking: the last "%" takes one more unit each time.
        const qsizetype np = qsizetype(turler.size());
        const qsizetype nt = metin.size();
        qsizetype p = 0, t = 0, starP = -1, starT = 0;
        while (t < nt) {
            if (p < np) {
                if (turler[p] == Herhangi) {
                    starP = p++;
                    starT = t;
                    continue;
                }
                if (turler[p] == Tek || agirliklar[p] == metin[t]) {
                    ++p;
                    ++t;
                    continue;
                }
            }
            if (starP < 0)
                return false;
            p = starP + 1;
            t = ++starT;
        }
        while (p < np && turler[p] == Herhangi)
            ++p;
        return p == np;
    }
};

void likeFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    char16_t kacis = 0;
    if (argc == 3) {
        // Text first, then its length (the length of the text form).
        const unsigned char *e = sqlite3_value_text(argv[2]);
        int adet = 0;
        char16_t ilk = 0;
        for (Utf16Okuyucu okuyucu(e, sqlite3_value_bytes(argv[2])); !okuyucu.bitti(); ++adet) {
            const char16_t c = okuyucu.sonraki();
            if (adet == 0)
                ilk = c;
        }
        if (adet != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        kacis = ilk;
    }
    // like(pattern, text): SQLite passes the pattern first. The pattern is read once and kept
    // with the statement while it stays the same.
    const auto *z = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const QByteArray desen = QByteArray::fromRawData(z ? z : "", sqlite3_value_bytes(argv[0]));
    auto *derli = static_cast<Desen *>(sqlite3_get_auxdata(context, 0));
    const bool yeni = !derli || derli->kacis != kacis || derli->kaynak != desen;
    if (yeni)
        derli = new Desen(QByteArray(desen.constData(), desen.size()), kacis);
    thread_local Agirliklar metin;
    agirliklariOku(argv[1], metin);
    const bool eslesti = derli->eslesir(metin);
    // SQLite owns it from here on and may free it at once.
    if (yeni)
        sqlite3_set_auxdata(context, 0, derli, [](void *d) { delete static_cast<Desen *>(d); });
    sqlite3_result_int(context, eslesti ? 1 : 0);
}

std::optional<Decimal> numberOf(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return Decimal::fromIntChecked(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return Decimal::fromDouble(sqlite3_value_double(value));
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

void resultText(sqlite3_context *context, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// A cell never written (NULL) counts as a blank one: 0, so "cdbl(stok) < cdbl(kritikstok)"
// treats a product without a stock value like one with an empty stock. Text that is no
// number, and any number outside the range of an amount (cdbl(1e300)), gives NULL, which no
// comparison matches.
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
    resultText(context, iso);
}

void datevalueFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    dateFunction(context, argv[0], false);
}

void cdateFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    dateFunction(context, argv[0], true);
}

// The state of one aggregate of a query. SQLite's aggregate memory is aligned for 8 bytes and the
// 128-bit sums need 16, so the state stands at the first such address within it. It comes
// zero-filled, which is an empty sum. With `olustur` false it is null when no row was summed.
template <typename T> T *toplamDurumu(sqlite3_context *context, bool olustur)
{
    constexpr std::size_t boy = sizeof(T) + alignof(T);
    void *yer = sqlite3_aggregate_context(context, olustur ? int(boy) : 0);
    if (!yer)
        return nullptr;
    std::size_t kalan = boy;
    return static_cast<T *>(std::align(alignof(T), sizeof(T), yer, kalan));
}

// sum(x): the exact sum of Turkish amounts, in 128 bits; a blank text adds nothing. NULL over no
// values, and when a value is a text that is no number ("12.5", "abc"), or a value or the sum lies
// outside the range of an amount: a sum that cannot be had, never a wrapped one or one that left
// a row out unseen. The caller tells which (cdbl of such a value is NULL too).
struct SumState
{
    DecimalSum sum;
    bool any = false;
    bool unread = false; // a value that is no number or lies past the range
};

void sumStep(sqlite3_context *context, int, sqlite3_value **argv)
{
    auto *state = toplamDurumu<SumState>(context, true);
    if (!state || sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    state->any = true;
    if (const std::optional<Decimal> number = numberOf(argv[0]))
        state->sum.add(*number);
    else
        state->unread = true;
}

void sumFinal(sqlite3_context *context)
{
    const SumState *state = toplamDurumu<SumState>(context, false);
    const std::optional<Decimal> sum =
        state && state->any && !state->unread ? state->sum.toDecimal() : std::optional<Decimal>();
    if (!sum) {
        sqlite3_result_null(context);
        return;
    }
    // A number, not a text, so that ORDER BY and comparisons on a sum go by value ("10" after
    // "9"): a whole sum as an integer, any other as a real when the real reads back as the very
    // same amount. One it cannot carry (600.000.000.000.000,02 has more digits than a real holds)
    // is given as its exact text, which the program reads back equal.
    // The whole part and the fraction apart: the whole part converts exactly.
    const double real =
        double(sum->raw() / Decimal::Scale) + double(sum->raw() % Decimal::Scale) / Decimal::Scale;
    if (sum->isWhole())
        sqlite3_result_int64(context, sum->truncated());
    else if (Decimal::fromDouble(real) == sum)
        sqlite3_result_double(context, real);
    else
        resultText(context, sum->toPlainText());
}

// kesin_toplamlar(alfiyat, satfiyat, stok, otokod): the product list's four sums in one pass, exact
// and without overflow: every value read once from its stored text as a Decimal, the sums given
// back whole as the bytes of a KesinToplamlar. A value past the range, or a stored text that is no
// number, leaves every sum it takes part in without a value (never counted as 0 or left out); the
// latter are counted, with the key of the first product that holds one. A blank cell adds nothing.
struct KesinSayi
{
    std::optional<Decimal> deger;
    bool sigmadi = false;   // a number past the range
    bool okunamadi = false; // a text that is no number
};

// What oku gives for a value's text, read from the stored UTF-8 as it is: a number's text is a few
// ASCII characters, widened here on the stack instead of SQLite converting every value to a UTF-16
// copy.
template <typename Okuyucu> auto metniOku(sqlite3_value *value, Okuyucu oku)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    const int size = text ? sqlite3_value_bytes(value) : 0;
    char16_t wide[64];
    if (size > int(std::size(wide)))
        return oku(QString::fromUtf8(text, size));
    for (int i = 0; i < size; ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return oku(QString::fromUtf8(text, size));
        wide[i] = char16_t(text[i]);
    }
    return oku(QStringView(wide, size));
}

KesinSayi kesinSayi(sqlite3_value *value)
{
    if (sqlite3_value_type(value) == SQLITE_NULL)
        return {};
    return metniOku(value, [](QStringView metin) {
        KesinSayi k;
        if (metin.trimmed().isEmpty())
            return k;
        k.deger = Decimal::parse(metin);
        k.sigmadi = !k.deger && Decimal::isBeyondRange(metin);
        k.okunamadi = !k.deger && !k.sigmadi;
        return k;
    });
}

// A price and its sum, and the price times the stock and that sum.
void fiyatEkle(const KesinSayi &fiyat, const KesinSayi &stok, DecimalSum &toplam, DecimalSum &stokToplami)
{
    if (fiyat.sigmadi || fiyat.okunamadi) {
        toplam.addWithoutValue();
        stokToplami.addWithoutValue();
        return;
    }
    if (!fiyat.deger)
        return;
    toplam.add(*fiyat.deger);
    if (stok.deger)
        stokToplami.addProduct(*stok.deger, *fiyat.deger);
    else if (stok.sigmadi || stok.okunamadi)
        stokToplami.addWithoutValue();
}

void kesinToplamAdimi(sqlite3_context *context, int, sqlite3_value **argv)
{
    auto *t = toplamDurumu<KesinToplamlar>(context, true);
    if (!t)
        return;
    const KesinSayi alis = kesinSayi(argv[0]);
    const KesinSayi satis = kesinSayi(argv[1]);
    const KesinSayi stok = kesinSayi(argv[2]);
    fiyatEkle(alis, stok, t->alis, t->stokAlis);
    fiyatEkle(satis, stok, t->satis, t->stokSatis);
    if (alis.okunamadi || satis.okunamadi || stok.okunamadi) {
        if (t->okunamayan++ == 0)
            t->ilkOkunamayan = sqlite3_value_int64(argv[3]);
    }
}

void kesinToplamSonu(sqlite3_context *context)
{
    const KesinToplamlar *t = toplamDurumu<KesinToplamlar>(context, false);
    const KesinToplamlar bos{};
    if (!t)
        t = &bos;
    sqlite3_result_blob(context, t, int(sizeof(KesinToplamlar)), SQLITE_TRANSIENT);
}

// tutarno(amount): a stored amount text as a whole number of ten-thousandths, read exactly as the
// program reads it: 0 for a cell never written or blank, NULL for a text that is no amount.
void tutarnoFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_int64(context, 0);
        return;
    }
    const std::optional<Decimal> number = numberOf(argv[0]);
    if (number)
        sqlite3_result_int64(context, number->raw());
    else
        sqlite3_result_null(context);
}

// tutarno_toplami(x): the exact sum of tutarno values (an amount each, in ten-thousandths) in 128
// bits, such as a customer's balance. NULL when one of them is NULL (an amount that is no
// number) or the sum is past what an amount holds: a sum that cannot be had, never a wrong one.
// 0 over no rows.
struct TutarnoToplami
{
    DecimalSum toplam;
    bool bilinmiyor = false;
};

void tutarnoToplamiAdimi(sqlite3_context *context, int, sqlite3_value **argv)
{
    auto *t = toplamDurumu<TutarnoToplami>(context, true);
    if (!t)
        return;
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER)
        t->toplam.add(Decimal::fromRaw(sqlite3_value_int64(argv[0])));
    else
        t->bilinmiyor = true;
}

void tutarnoToplamiSonu(sqlite3_context *context)
{
    const TutarnoToplami *t = toplamDurumu<TutarnoToplami>(context, false);
    if (!t) {
        sqlite3_result_int64(context, 0);
        return;
    }
    const std::optional<Decimal> toplam = t->bilinmiyor ? std::nullopt : t->toplam.toDecimal();
    if (toplam)
        sqlite3_result_int64(context, toplam->raw());
    else
        sqlite3_result_null(context);
}

// An argument that stays the same for every row of a statement (a bound rate), read once.
std::optional<Decimal> sabitSayi(sqlite3_context *context, sqlite3_value **argv, int i)
{
    if (const auto *kayitli = static_cast<const std::optional<Decimal> *>(sqlite3_get_auxdata(context, i)))
        return *kayitli;
    const std::optional<Decimal> sayi = numberOf(argv[i]);
    // SQLite keeps it while the argument stays what it is, or frees it at once.
    sqlite3_set_auxdata(context, i, new std::optional<Decimal>(sayi),
                        [](void *p) { delete static_cast<std::optional<Decimal> *>(p); });
    return sayi;
}

// fiyat_degisimi(fiyat, carpan, bolen, eklenen): a stored price changed by a rate or an amount,
// fiyat × carpan ÷ bolen + eklenen, rounded once to four decimals (half away from zero) from the
// exact result and given as its plain text ("10,3103"), the form the program stores. NULL for a
// price that is no number (a blank one too) or lies below zero, which a change leaves as it is,
// and for a result past the range.
void fiyatDegisimiFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    std::optional<Decimal> fiyat;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_TEXT:
        fiyat = metniOku(argv[0], [](QStringView metin) { return Decimal::parse(metin); });
        break;
    case SQLITE_NULL:
        break;
    default:
        fiyat = numberOf(argv[0]);
        break;
    }
    const std::optional<Decimal> carpan = sabitSayi(context, argv, 1);
    const std::optional<Decimal> bolen = sabitSayi(context, argv, 2);
    const std::optional<Decimal> eklenen = sabitSayi(context, argv, 3);
    const std::optional<Decimal> yeni = fiyat && !fiyat->isNegative() && carpan && bolen
                                            ? fiyat->scaled(*carpan, *bolen, Decimal::Places) + eklenen
                                            : std::nullopt;
    if (!yeni) {
        sqlite3_result_null(context);
        return;
    }
    resultText(context, yeni->toPlainText());
}

} // namespace

int compareTurkish(const char16_t *a, int lengthA, const char16_t *b, int lengthB)
{
    return turkceKarsilastir(QStringView(a, lengthA), QStringView(b, lengthB));
}

bool registerAll(sqlite3 *db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // TURKCE in both encodings: SQLite takes the one of the database's own (UTF-8) and so
    // compares stored texts without converting them first.
    bool ok = sqlite3_create_collation_v2(db, "TURKCE", SQLITE_UTF16_ALIGNED, nullptr, collate, nullptr) ==
              SQLITE_OK;
    ok = ok &&
         sqlite3_create_collation_v2(db, "TURKCE", SQLITE_UTF8, nullptr, collateUtf8, nullptr) == SQLITE_OK;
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
    ok = ok && sqlite3_create_function(db, "kesin_toplamlar", 4, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                       nullptr, kesinToplamAdimi, kesinToplamSonu) == SQLITE_OK;
    ok = ok && sqlite3_create_function(db, "tutarno", 1, flags, nullptr, tutarnoFunction, nullptr, nullptr) ==
                   SQLITE_OK;
    ok = ok && sqlite3_create_function(db, "fiyat_degisimi", 4, flags, nullptr,
                                       fiyatDegisimiFunction, nullptr, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_create_function(db, "tutarno_toplami", 1, flags, nullptr, nullptr, tutarnoToplamiAdimi,
                                       tutarnoToplamiSonu) == SQLITE_OK;
    return ok;
}

} // namespace sqlfunctions
