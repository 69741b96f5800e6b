// The report-output procedures: rows into FRData.mdb, a template wired, the report handed
// to the previewer, printed, or rendered to PDF for reading back.

#include "platform/scripted.h"
#include "report/cizim.h"
#include "report/raporcikti.h"
#include "tests/support/penceretesti.h"
#include "tests/support/testfolder.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {

// While it lives, no file of this process grows past its size: a write that would fails as on a
// full disk.
class DosyaBoyuSiniri
{
public:
    // Ignores SIGXFSZ and keeps the old handler, so a write past the limit returns an error to the
    // writer instead of ending the whole test process. It then saves the current limits and lowers
    // only the soft limit to zero. kuruldu() reports whether that lowering took effect.
    DosyaBoyuSiniri()
    {
        m_sinyal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_onceki);
        rlimit sifir = m_onceki;
        // Only the soft limit becomes zero and the hard limit stays as it was. An unprivileged
        // process can therefore raise the soft limit back in the destructor. With zero, any write
        // that would make any file of the process longer fails.
        sifir.rlim_cur = 0;
        m_kuruldu = setrlimit(RLIMIT_FSIZE, &sifir) == 0;
    }
    // Puts back the saved limits, then the saved handler. The zero limit therefore ends with the
    // object's scope. It covers the whole process, including QtTest's own log output, so callers
    // keep the object in the narrowest block.
    ~DosyaBoyuSiniri()
    {
        setrlimit(RLIMIT_FSIZE, &m_onceki);
        std::signal(SIGXFSZ, m_sinyal);
    }
    bool kuruldu() const { return m_kuruldu; }

private:
    // The limits in force before construction; the destructor restores them.
    rlimit m_onceki{};
    // The SIGXFSZ handler in place before construction; the destructor restores it.
    void (*m_sinyal)(int) = nullptr;
    // True only if setrlimit accepted the zero soft limit. The disk-full test requires it, since
    // without the limit its refusal check would have nothing to refuse.
    bool m_kuruldu = false;
};

// Rows of the report data file, read past the module.
QVector<QStringList> frdata(const QString &folder, const QString &sql)
{
    // Reads FRData.mdb with sqlite directly, so checks see what the module stored rather than what
    // it reports. Every column of every row comes back as text, and NULL becomes a null QString. A
    // file that cannot be opened or a statement that fails to prepare both give an empty vector,
    // the same as zero rows.
    QVector<QStringList> sonuc;
    sqlite3 *db = nullptr;
    const QByteArray yol = QFile::encodeName(folder + QStringLiteral("/FRData.mdb"));
    // The flags are read-only, without SQLITE_OPEN_CREATE. A missing file fails here instead of
    // being created empty, so this reader never makes the file the module is expected to make.
    if (sqlite3_open_v2(yol.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // sqlite may hand back a handle even when opening fails, and closing it releases it.
        // Closing a null handle does nothing.
        sqlite3_close_v2(db);
        return sonuc;
    }
    sqlite3_stmt *st = nullptr;
    const QByteArray s = sql.toUtf8();
    if (sqlite3_prepare_v2(db, s.constData(), -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList satir;
            // sqlite3_column_text gives a null pointer for NULL. That turns into a null QString,
            // which compares equal to an empty one. A column never given a value therefore matches
            // "" in the expected rows.
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
                satir << (t ? QString::fromUtf8(t) : QString());
            }
            sonuc << satir;
        }
    }
    // Reached also when prepare failed; finalizing a null statement is a no-op.
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    return sonuc;
}

// One receipt line exactly as the till passes it: every field is text, with comma decimals. Checks
// can then look for the same strings on the page.
struct Satir
{
    QString barkod, ad, miktar, fiyat, iskonto, tutar;
};

// Three lines that stress text handling: an apostrophe, a comma and dotted capitals in a name, a
// barcode with leading zeros, brackets, and a fractional quantity. Their totals add up to 25,00 +
// 7,25 + 81,90 = 114,15, the figure fisiHazirla writes into Memo16.
const QList<Satir> UcSatir = {
    {QStringLiteral("8690000000012"), QStringLiteral("SÜT 1 LT"), QStringLiteral("2"),
     QStringLiteral("12,50"), QStringLiteral("0,00"), QStringLiteral("25,00")},
    {QStringLiteral("8690000000029"), QStringLiteral("EKMEK'İN ÜSTÜ, TAM BUĞDAY"), QStringLiteral("1"),
     QStringLiteral("7,25"), QStringLiteral("0,00"), QStringLiteral("7,25")},
    {QStringLiteral("00012"), QStringLiteral("PEYNİR [KG]"), QStringLiteral("0,455"),
     QStringLiteral("180,00"), QStringLiteral("0,00"), QStringLiteral("81,90")},
};

// The till's receipt printout, step by step, up to the end the caller chooses.
void fisiHazirla(Fr_raport_module &m, const QString &folder, const QList<Satir> &satirlar)
{
    // The table is declared before any row is written and before the template is loaded, the order
    // every test here keeps. Ten columns S1..S10 are declared, but only S1..S6 are filled below.
    // No return value in this helper is checked; each caller checks only the final prepare,
    // preview, print or PDF call, where any earlier failure must show.
    m.RaporTablosuHazirla(QStringLiteral("tablo_glr"),
                          QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/"));
    // Every row starts with the flag set to true on its first field. ilkAlanBayragiUnutulanSatir
    // shows what happens when it is left off. S5, the discount, is stored but bound to no memo
    // below.
    for (const Satir &s : satirlar) {
        m.RaporAlaniEkle(QStringLiteral("S1"), s.barkod, true);
        m.RaporAlaniEkle(QStringLiteral("S2"), s.ad, false);
        m.RaporAlaniEkle(QStringLiteral("S3"), s.miktar, false);
        m.RaporAlaniEkle(QStringLiteral("S4"), s.fiyat, false);
        m.RaporAlaniEkle(QStringLiteral("S5"), s.iskonto, false);
        m.RaporAlaniEkle(QStringLiteral("S6"), s.tutar, false);
        m.RaporSatiriYaz(QStringLiteral("tablo_glr"));
    }
    // The template path is joined with a backslash, and every caller of this helper still expects
    // the printout to succeed.
    m.RaporSablonuYukle(folder + QStringLiteral("\\vel_satis.fr3"), QStringLiteral("Page1"));
    // Binding MasterData1 to the table makes that band repeat once per stored row.
    m.RaporBandinaBagla(QStringLiteral("MasterData1"), QStringLiteral("tablo_glr"));
    // Column names go in lower case. buyukKucukHarfsizBaglama checks that binding ignores case.
    m.MemoyaAlanBagla(QStringLiteral("Memo1"), QStringLiteral("tablo_glr"), QStringLiteral("s1"));
    m.MemoyaAlanBagla(QStringLiteral("Memo2"), QStringLiteral("tablo_glr"), QStringLiteral("s2"));
    m.MemoyaAlanBagla(QStringLiteral("Memo3"), QStringLiteral("tablo_glr"), QStringLiteral("s3"));
    // Memo numbers follow the template, not the column order: the price S4 goes to Memo21 and the
    // line total S6 to Memo20.
    m.MemoyaAlanBagla(QStringLiteral("Memo21"), QStringLiteral("tablo_glr"), QStringLiteral("s4"));
    m.MemoyaAlanBagla(QStringLiteral("Memo20"), QStringLiteral("tablo_glr"), QStringLiteral("s6"));
    // Fixed texts for the receipt's header and footer. Memo17 gets the number of rows actually
    // passed, so a one-row receipt says 1. Memo16 always says 114,15, the total for UcSatir, even
    // when fewer rows are given.
    const QList<QPair<QString, QString>> yazilar = {
        {QStringLiteral("Memo12"), QStringLiteral("0,00")},
        {QStringLiteral("Memo16"), QStringLiteral("114,15")},
        {QStringLiteral("Memo17"), QString::number(satirlar.size())},
        {QStringLiteral("Fisnomemo"), QStringLiteral("41")},
        {QStringLiteral("MemoKullanici"), QStringLiteral("AYŞE")},
        {QStringLiteral("Memo8"), QStringLiteral("ÇARŞI MARKET")},
        {QStringLiteral("Memocep"), QStringLiteral("0532 000 00 00")},
        {QStringLiteral("Memois"), QStringLiteral("0212 000 00 00")},
        {QStringLiteral("Memofaks"), QStringLiteral("0212 000 00 01")},
        {QStringLiteral("Memoweb"), QStringLiteral("www.carsimarket.com.tr")},
        {QStringLiteral("Memomail"), QStringLiteral("bilgi@carsimarket.com.tr")},
        {QStringLiteral("Memoadres"), QStringLiteral("Cumhuriyet Mah. Atatürk Cad. No:1 Kadıköy/İstanbul")},
        {QStringLiteral("Memovd"), QStringLiteral("KADIKÖY")},
        {QStringLiteral("Memovno"), QStringLiteral("1234567890")},
        {QStringLiteral("Memoticno"), QStringLiteral("99999")},
    };
    // MemoyaYaz sets plain text. yazilanMetinAlanSayilmaz shows it is printed as written even when
    // it looks like a field.
    for (const auto &[memo, metin] : yazilar)
        m.MemoyaYaz(memo, metin);
}

// The same ten-column definition fisiHazirla passes, as a C string so it can feed a data row
// directly.
const char *const SatirTanimi = "S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/";

} // namespace

// Each private slot is one QtTest case, and a slot ending in _data feeds rows to the slot of the
// same name. m_folder and m_platform come from PencereTesti. The platform object records started
// programs, message boxes and printed files, and the tests read those records afterwards.
class TestRaporCikti : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void tabloSutunlari_data();
    void tabloSutunlari();
    void degerlerOlduguGibi_data();
    void degerlerOlduguGibi();
    void ilkAlanBayragiUnutulanSatir();
    void ikinciCiktiEskiSatirlariGetirmez();
    void veriDosyasiDegisirse_data();
    void veriDosyasiDegisirse();
    void fisPdfMetinleri();
    void fisResmi();
    void buyukKucukHarfsizBaglama();
    void yazilanMetinAlanSayilmaz_data();
    void yazilanMetinAlanSayilmaz();
    void sablonunSorgusuKorunur();
    void resimRaporDosyasindaGider();
    void sablonSorgusuYalnizOkur_data();
    void sablonSorgusuYalnizOkur();
    void satirsizCiktiBaglantiyaDokunmaz();
    void onizlemeOzelDosyaVeRaporla();
    void onizlemelerBirbiriniBozmaz();
    void yaziciYoksaUyarir_data();
    void yaziciYoksaUyarir();
    void yaziciyaBasar();
    void eksikSablonVeVeriDosyasi();
    void yazilamayanSatirlarBirakilir();

private:
};

// Runs before every case. If the base init failed, the rest is skipped, because the folder and
// platform may not be usable. Otherwise it requires the receipt template in the case's folder and
// makes that folder the platform's print folder. onizlemeOzelDosyaVeRaporla expects the previewer
// to be started from there.
void TestRaporCikti::init()
{
    PencereTesti::init();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QFile::exists(m_folder->file(QStringLiteral("vel_satis.fr3"))));
    (*m_platform)->printFolder = m_folder->path();
}

// Each column name ends with "#/". The rows check that the last separator may be missing, that
// lower-case names are stored in upper case, and that a two-digit name like S10 stays whole.
void TestRaporCikti::tabloSutunlari_data()
{
    QTest::addColumn<QString>("tanim");
    QTest::addColumn<QStringList>("sutunlar");
    QTest::newRow("sonda #/") << "S1#/S2#/S3#/" << QStringList{"S1", "S2", "S3"};
    QTest::newRow("sonda #/ yok") << "S1#/S2#/S3" << QStringList{"S1", "S2", "S3"};
    QTest::newRow("küçük harf") << "s1#/s2#/" << QStringList{"S1", "S2"};
    QTest::newRow("fiş") << SatirTanimi
                         << QStringList{"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S10"};
}

void TestRaporCikti::tabloSutunlari()
{
    QFETCH(QString, tanim);
    QFETCH(QStringList, sutunlar);
    Fr_raport_module m;
    QVERIFY2(m.RaporTablosuHazirla(QStringLiteral("tablo_glr"), tanim), qPrintable(m.sonHata()));
    // The table lookup ignores case, but "tablo", a prefix of the name, is not found.
    QVERIFY(m.RaporTablosuVarmi(QStringLiteral("TABLO_GLR")));
    QVERIFY(m.RaporTablosuVarmi(QStringLiteral("tablo_glr")));
    QVERIFY(!m.RaporTablosuVarmi(QStringLiteral("tablo")));
    QVERIFY(m.RaporSablonuYukle(m_folder->file(QStringLiteral("vel_satis.fr3"))));
    QVERIFY(m.RaporuHazirla()); // ends the printout, keeping its table
    // Exactly one table remains in the data file, under the upper-case name. No other table left
    // by the module is allowed.
    const QVector<QStringList> tablo =
        frdata(m_folder->path(), QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"));
    QCOMPARE(tablo, QVector<QStringList>{{QStringLiteral("TABLO_GLR")}});
    QStringList bulunan;
    for (const QStringList &r : frdata(m_folder->path(), QStringLiteral("PRAGMA table_info(TABLO_GLR)"))) {
        bulunan << r.at(1);
        QCOMPARE(r.at(2), QStringLiteral("TEXT"));
    }
    QCOMPARE(bulunan, sutunlar);
}

// Each value is one that a numeric column, SQL built by pasting strings, or a template reading
// text as an expression would change. It must come back and reach the page unchanged.
void TestRaporCikti::degerlerOlduguGibi_data()
{
    QTest::addColumn<QString>("deger");
    QTest::newRow("kesme işareti") << "CAFÉ'NİN KEKİ";
    QTest::newRow("sıfırla başlayan") << "00012";
    QTest::newRow("iki virgül") << "A,,B";
    QTest::newRow("boş") << "";
    QTest::newRow("SQL gibi") << "x'); DROP TABLE TABLO_GLR; --";
    QTest::newRow("köşeli alan") << "[TABLO_GLR.\"S1\"]";
}

void TestRaporCikti::degerlerOlduguGibi()
{
    QFETCH(QString, deger);
    Fr_raport_module m;
    QVERIFY(m.RaporTablosuHazirla(QStringLiteral("tablo_glr"), QStringLiteral("S1#/S2#/")));
    m.RaporAlaniEkle(QStringLiteral("S1"), deger, true);
    m.RaporAlaniEkle(QStringLiteral("S2"), QStringLiteral("ikinci"), false);
    QVERIFY2(m.RaporSatiriYaz(QStringLiteral("tablo_glr")), qPrintable(m.sonHata()));
    QVERIFY(m.RaporSablonuYukle(m_folder->file(QStringLiteral("vel_satis.fr3"))));
    QVERIFY(m.RaporBandinaBagla(QStringLiteral("MasterData1"), QStringLiteral("tablo_glr")));
    QVERIFY(m.MemoyaAlanBagla(QStringLiteral("Memo2"), QStringLiteral("tablo_glr"), QStringLiteral("s1")));
    const auto hazir = m.RaporuHazirla();
    QVERIFY(hazir);
    // typeof(S1) must be 'text' for every row. For example, "00012" is not stored as the integer
    // 12, and "" is stored as empty text.
    QCOMPARE(frdata(m_folder->path(), QStringLiteral("SELECT S1, typeof(S1), S2 FROM TABLO_GLR")),
             (QVector<QStringList>{{deger, QStringLiteral("text"), QStringLiteral("ikinci")}}));
    // The value reaches the page as written, never read as an expression.
    QStringList gorunen;
    // There is one row, so Memo2 must appear exactly once on the first page, holding the value as
    // given.
    for (const rapor::HazirOge &o : hazir->sayfalar.at(0).ogeler)
        if (o.ad == QLatin1String("Memo2"))
            gorunen << o.metin;
    QCOMPARE(gorunen, QStringList{deger});
}

void TestRaporCikti::ilkAlanBayragiUnutulanSatir()
{
    Fr_raport_module m;
    QVERIFY(m.RaporTablosuHazirla(QStringLiteral("tablo_glr"), QStringLiteral("S1#/S2#/")));
    m.RaporAlaniEkle(QStringLiteral("S1"), QStringLiteral("a"), true);
    m.RaporAlaniEkle(QStringLiteral("S2"), QStringLiteral("b"), false);
    QVERIFY(m.RaporSatiriYaz(QStringLiteral("tablo_glr")));
    // The next row forgets the flag: its fields add to the last row's and the row cannot be
    // written. The printout would lack it, so it is refused whole, with the reason.
    m.RaporAlaniEkle(QStringLiteral("S1"), QStringLiteral("c"), false);
    m.RaporAlaniEkle(QStringLiteral("S2"), QStringLiteral("d"), false);
    // Refused because S1 and S2 were already given for a row that has no start flag.
    QVERIFY(!m.RaporSatiriYaz(QStringLiteral("tablo_glr")));
    // This row starts correctly and is stored, with S2 left empty.
    m.RaporAlaniEkle(QStringLiteral("S1"), QStringLiteral("f"), true);
    QVERIFY(m.RaporSatiriYaz(QStringLiteral("tablo_glr")));
    QVERIFY(m.RaporSablonuYukle(m_folder->file(QStringLiteral("vel_satis.fr3"))));
    // The earlier refused row spoils the whole printout, even though a later row was written. The
    // error names the field given twice.
    QVERIFY(!m.RaporuHazirla());
    QCOMPARE(m.sonHata(), QStringLiteral("ALAN İKİ KEZ VERİLDİ: S1"));
    // Preview is refused for the same reason, and no previewer is started.
    QVERIFY(!m.RaporuOnizle());
    QVERIFY((*m_platform)->started.isEmpty());
    // A field that is not a column: the same.
    QVERIFY(m.RaporTablosuHazirla(QStringLiteral("tablo_glr"), QStringLiteral("S1#/S2#/")));
    // S9 is not a column of this two-column table, so the row cannot be stored. Only the message
    // prefix is fixed.
    m.RaporAlaniEkle(QStringLiteral("S9"), QStringLiteral("e"), true);
    QVERIFY(!m.RaporSatiriYaz(QStringLiteral("tablo_glr")));
    QVERIFY(m.RaporSablonuYukle(m_folder->file(QStringLiteral("vel_satis.fr3"))));
    QVERIFY(!m.RaporuHazirla());
    QVERIFY2(m.sonHata().startsWith(QStringLiteral("RAPOR SATIRI YAZILAMADI: ")), qPrintable(m.sonHata()));
    // The next printout starts clean.
    QVERIFY(m.RaporTablosuHazirla(QStringLiteral("tablo_glr"), QStringLiteral("S1#/S2#/")));
    m.RaporAlaniEkle(QStringLiteral("S1"), QStringLiteral("g"), true);
    QVERIFY(m.RaporSatiriYaz(QStringLiteral("tablo_glr")));
    QVERIFY(m.RaporSablonuYukle(m_folder->file(QStringLiteral("vel_satis.fr3"))));
    QVERIFY(m.RaporuHazirla());
    // Only the new printout's row is in the file. S2 was never given and reads as empty.
    QCOMPARE(frdata(m_folder->path(), QStringLiteral("SELECT S1, S2 FROM TABLO_GLR")),
             (QVector<QStringList>{{"g", ""}}));
}

void TestRaporCikti::ikinciCiktiEskiSatirlariGetirmez()
{
    Fr_raport_module m;
    fisiHazirla(m, m_folder->path(), UcSatir);
    QVERIFY(m.RaporuHazirla());
    // A one-element list. The second printout must replace the table's rows, not add to them.
    fisiHazirla(m, m_folder->path(), {UcSatir.at(1)});
    const auto hazir = m.RaporuHazirla();
    QVERIFY(hazir);
    QCOMPARE(frdata(m_folder->path(), QStringLiteral("SELECT S1 FROM TABLO_GLR")),
             QVector<QStringList>{{UcSatir.at(1).barkod}});
    // The page must show only the second printout's product, with none of the first printout's
    // names carried over.
    const QStringList metinler = hazir->sayfaMetinleri(0);
    QVERIFY(metinler.contains(UcSatir.at(1).ad));
    QVERIFY(!metinler.contains(UcSatir.at(0).ad));
}

// Four states of the data file between two printouts by the same module: untouched, a different
// program folder, replaced by another file, and deleted.
void TestRaporCikti::veriDosyasiDegisirse_data()
{
    QTest::addColumn<QString>("degisiklik");
    QTest::newRow("the same file") << "none";
    QTest::newRow("another program folder") << "folder";
    QTest::newRow("the file replaced") << "replaced";
    QTest::newRow("the file removed") << "removed";
}

void TestRaporCikti::veriDosyasiDegisirse()
{
    // The module keeps its data file open from one printout to the next: each printout still
    // writes into (and prints from) the data file of the program folder as it is then, and makes
    // it anew when it is gone.
    QFETCH(QString, degisiklik);
    Fr_raport_module m;
    fisiHazirla(m, m_folder->path(), UcSatir);
    QVERIFY(m.RaporuHazirla());
    // Set only in the "folder" case, where the second printout is given the new folder's path,
    // template included.
    std::unique_ptr<TestFolder> ikinci;
    QString klasor = m_folder->path();
    const QString dosya = m_folder->file(QStringLiteral("FRData.mdb"));
    if (degisiklik == QLatin1String("folder")) {
        ikinci = std::make_unique<TestFolder>();
        QVERIFY(ikinci->isValid());
        klasor = ikinci->path();
    } else if (degisiklik == QLatin1String("replaced")) {
        // Another data file renamed over it (its rows say where it came from).
        const QString yeni = m_folder->file(QStringLiteral("yeni.mdb"));
        // Builds a separate data file with one marker row, then renames it over FRData.mdb. After
        // the rename, the path names a different file from any handle opened before it. The check
        // below shows whether the second printout's rows went to the file now at that path.
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(yeni).constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "CREATE TABLE TABLO_GLR (S1 TEXT); INSERT INTO TABLO_GLR VALUES ('YENİ')",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(db);
        QVERIFY(::rename(QFile::encodeName(yeni).constData(), QFile::encodeName(dosya).constData()) == 0);
    } else if (degisiklik == QLatin1String("removed")) {
        // The second printout must then create the file again.
        QVERIFY(QFile::remove(dosya));
    }
    const QList<Satir> ikinciSatirlar{UcSatir.at(2)};
    fisiHazirla(m, klasor, ikinciSatirlar);
    const auto hazir = m.RaporuHazirla();
    QVERIFY(hazir);
    const QStringList metinler = hazir->sayfaMetinleri(0);
    // Exactly the one row of the second printout is in the folder's file. There must be no marker
    // row and none of the first printout's rows.
    QCOMPARE(frdata(klasor, QStringLiteral("SELECT S1, S2 FROM TABLO_GLR")),
             (QVector<QStringList>{{UcSatir.at(2).barkod, UcSatir.at(2).ad}}));
    QVERIFY(metinler.contains(UcSatir.at(2).ad));
    QVERIFY(!metinler.contains(UcSatir.at(0).ad));
    if (ikinci) // the first folder's file keeps the first printout's rows
        QCOMPARE(frdata(m_folder->path(), QStringLiteral("SELECT S1 FROM TABLO_GLR")).size(), UcSatir.size());
}

// RaporuPdfYap does the whole printout and renders it in one call. pdfText reads the text back out
// of the PDF.
void TestRaporCikti::fisPdfMetinleri()
{
    Fr_raport_module m;
    fisiHazirla(m, m_folder->path(), UcSatir);
    const QString pdf = m_folder->file(QStringLiteral("fis.pdf"));
    QVERIFY2(m.RaporuPdfYap(pdf), qPrintable(m.sonHata()));
    const QString metin = pdfText(pdf);
    // Every bound field of every line must be in the PDF. The discount is left out because no memo
    // shows it.
    for (const Satir &s : UcSatir)
        for (const QString &parca : {s.barkod, s.ad, s.miktar, s.fiyat, s.tutar})
            QVERIFY2(metin.contains(parca), qPrintable(parca + QStringLiteral(" yok:\n") + metin));
    // The fixed texts the helper wrote, plus "FİŞ NO:", which comes from the template itself.
    for (const char *parca : {"ÇARŞI MARKET", "114,15", "FİŞ NO:", "41", "AYŞE", "KADIKÖY", "1234567890",
                              "99999", "bilgi@carsimarket.com.tr", "www.carsimarket.com.tr", "0532 000 00 00",
                              "0212 000 00 01", "Kadıköy/İstanbul"})
        QVERIFY2(metin.contains(QString::fromUtf8(parca)),
                 qPrintable(QString::fromUtf8(parca) + QStringLiteral(" yok:\n") + metin));
    // The module is free for the next printout: no template, no open file.
    QVERIFY(!m.rapor());
}

void TestRaporCikti::fisResmi()
{
    Fr_raport_module m;
    fisiHazirla(m, m_folder->path(), UcSatir);
    const auto hazir = m.RaporuHazirla();
    QVERIFY(hazir);
    // Three lines fit on one page.
    QCOMPARE(hazir->sayfalar.size(), 1);
    const rapor::HazirSayfa &sayfa = hazir->sayfalar.at(0);
    // Sizes are in millimetres, going by the mm-to-pixel factor used in resimRaporDosyasindaGider.
    QCOMPARE(sayfa.boyut.width(), 80.0);
    // A roll receipt is as long as its content, not a whole sheet.
    QVERIFY2(sayfa.boyut.height() > 60 && sayfa.boyut.height() < 150,
             qPrintable(QString::number(sayfa.boyut.height())));
    // No item may end closer than about 4 mm to the right edge (right ≤ 76.001) or below the
    // page's own height.
    for (const rapor::HazirOge &o : sayfa.ogeler)
        QVERIFY2(o.alan.right() <= 80 - 3.999 && o.alan.bottom() <= sayfa.boyut.height(), qPrintable(o.ad));
    // 203 dpi: a thermal printer's dots.
    const QImage resim = rapor::sayfaResmi(sayfa, 203);
    // Saved only for a person to look at; nothing reads the file back.
    QVERIFY(resim.save(testOutputPath(QStringLiteral("fis_3_satir.png"))));
    int koyu = 0;
    // Samples every second pixel in both directions, so about a quarter of the image. It counts
    // those darker than mid grey. More than 500 dark samples means something was drawn, not a
    // blank page.
    for (int y = 0; y < resim.height(); y += 2)
        for (int x = 0; x < resim.width(); x += 2)
            koyu += qGray(resim.pixel(x, y)) < 128;
    QVERIFY(koyu > 500);
}

void TestRaporCikti::buyukKucukHarfsizBaglama()
{
    // A label template holding its own query under the upper-case name, and a barcode.
    rapor::Rapor etiket;
    etiket.ad = QStringLiteral("etiket");
    rapor::Sorgu q;
    q.ad = QStringLiteral("TABLO_GLR");
    q.sql = QStringLiteral("Select * from TABLO_GLR");
    etiket.sorgular << q;
    rapor::Sayfa s;
    // A 60×40 label with 2 mm margins leaves 40 − 2 − 2 = 36 mm, exactly the band's height. Each
    // row therefore takes a page of its own, which is why two rows give the two pages checked
    // below.
    s.boyut = QSizeF(60, 40);
    s.kenar = QMarginsF(2, 2, 2, 2);
    rapor::Band b;
    b.ad = QStringLiteral("MasterData1");
    b.yukseklik = 36;
    rapor::Nesne barkod;
    barkod.tur = rapor::NesneTuru::Barkod;
    barkod.ad = QStringLiteral("BarCode1");
    barkod.alan = QRectF(2, 10, 50, 20);
    rapor::Nesne ad;
    ad.ad = QStringLiteral("Memo1");
    ad.alan = QRectF(0, 0, 56, 8);
    b.nesneler << barkod << ad;
    s.bandlar << b;
    etiket.sayfalar << s;
    QVERIFY(etiket.kaydet(m_folder->file(QStringLiteral("etiket_deneme.fr3"))));

    Fr_raport_module m;
    QVERIFY(m.RaporTablosuHazirla(QStringLiteral("tablo_glr"), QStringLiteral("S1#/S2#/")));
    // Two rows: a code the test expects to be marked valid and "ABC", which it expects to be
    // marked invalid.
    for (const auto &[kod, urun] : {std::pair{"8690000000012", "SÜT"}, std::pair{"ABC", "YANLIŞ KOD"}}) {
        m.RaporAlaniEkle(QStringLiteral("S1"), QString::fromUtf8(kod), true);
        m.RaporAlaniEkle(QStringLiteral("S2"), QString::fromUtf8(urun), false);
        QVERIFY(m.RaporSatiriYaz(QStringLiteral("tablo_glr")));
    }
    QVERIFY(m.RaporSablonuYukle(m_folder->file(QStringLiteral("etiket_deneme.fr3"))));
    // The band, barcode, memo, table and field names are all given in a different case from the
    // template's.
    QVERIFY(m.RaporBandinaBagla(QStringLiteral("masterdata1"), QStringLiteral("tablo_glr")));
    QVERIFY(
        m.BarkodaAlanBagla(QStringLiteral("tablo_glr"), QStringLiteral("barcode1"), QStringLiteral("s1")));
    QVERIFY(m.MemoyaAlanBagla(QStringLiteral("MEMO1"), QStringLiteral("Tablo_Glr"), QStringLiteral("S2")));
    // The barcode's expression keeps the table and field names in the case they were given, inside
    // angle brackets. The memo's expression uses square brackets with upper-case names.
    QCOMPARE(m.rapor()->nesneBul(QStringLiteral("BarCode1"))->metin, QStringLiteral("<tablo_glr.\"s1\">"));
    QCOMPARE(m.rapor()->nesneBul(QStringLiteral("Memo1"))->metin, QStringLiteral("[TABLO_GLR.\"S2\"]"));
    // No second query was made beside the template's own.
    QCOMPARE(m.rapor()->sorgular.size(), 1);
    const auto hazir = m.RaporuHazirla();
    QVERIFY(hazir);
    // One page per row, as worked out from the page and band sizes above.
    QCOMPARE(hazir->sayfalar.size(), 2);
    QList<QPair<QString, bool>> barkodlar;
    for (const rapor::HazirSayfa &sayfa : hazir->sayfalar)
        for (const rapor::HazirOge &o : sayfa.ogeler)
            if (o.tur == rapor::NesneTuru::Barkod)
                barkodlar << qMakePair(o.metin, o.barkodGecerli);
    // Pages follow row order, and each barcode carries its own validity flag.
    QCOMPARE(barkodlar, (QList<QPair<QString, bool>>{{"8690000000012", true}, {"ABC", false}}));
    // On the second page, the memo's text comes before the barcode's.
    QCOMPARE(hazir->sayfaMetinleri(1), (QStringList{"YANLIŞ KOD", "ABC"}));
}

void TestRaporCikti::yazilanMetinAlanSayilmaz_data()
{
    QTest::addColumn<QString>("metin");
    QTest::newRow("alan biçiminde") << "[TABLO_GLR.\"S2\"]";
    QTest::newRow("küçük harfle alan") << "[tablo_glr.\"s1\"]";
    QTest::newRow("barkod biçiminde") << "<tablo_glr.\"s1\">";
    QTest::newRow("köşeli metin") << "FİYAT [TL] <KDV DAHİL>";
}

// A text written into a memo must survive the whole path to the previewer. The module writes the
// report file, and that file is read back alone, as the previewer would read it.
void TestRaporCikti::yazilanMetinAlanSayilmaz()
{
    // A text the program writes into a memo (a firm name, a total) is shown as written, even
    // when it looks like a field, and stays so in the report file the previewer reads.
    QFETCH(QString, metin);
    Fr_raport_module m;
    fisiHazirla(m, m_folder->path(), UcSatir);
    // Overwrites the text fisiHazirla put in Memo8. The last write is the one shown.
    QVERIFY(m.MemoyaYaz(QStringLiteral("Memo8"), metin));
    QVERIFY2(m.RaporuOnizle(), qPrintable(m.sonHata()));
    QString hata;
    const rapor::HazirRapor hazir = raporDosyasiniHazirla(m.sonRaporDosyasi(), &hata);
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    QStringList gorunen;
    for (const rapor::HazirOge &o : hazir.sayfalar.at(0).ogeler)
        if (o.ad == QLatin1String("Memo8") || o.ad == QLatin1String("Memo2"))
            gorunen << o.metin;
    // Bound memos still show their field.
    QCOMPARE(gorunen, (QStringList{metin, UcSatir.at(0).ad, UcSatir.at(1).ad, UcSatir.at(2).ad}));
    // The preview file is left in the module's private folder unless removed.
    QFile::remove(m.sonRaporDosyasi());
}

void TestRaporCikti::resimRaporDosyasindaGider()
{
    // The chart's printout: no rows, a title and a picture, handed to the previewer.
    rapor::Rapor grafik;
    grafik.ad = QStringLiteral("grafik");
    rapor::Sayfa s;
    rapor::Band b;
    b.tur = rapor::BandTuru::RaporBasligi;
    b.ad = QStringLiteral("ReportTitle1");
    // A report-title band with no data band. The printout has no rows, so no table is prepared.
    b.yukseklik = 120;
    rapor::Nesne baslik;
    baslik.ad = QStringLiteral("Memo1");
    baslik.alan = QRectF(0, 0, 190, 10);
    rapor::Nesne resim;
    resim.tur = rapor::NesneTuru::Resim;
    resim.ad = QStringLiteral("Picture1");
    resim.alan = QRectF(0, 20, 100, 50);
    // With aspect kept off, the image is stretched to fill the 100×50 frame.
    resim.oranKoru = false;
    b.nesneler << baslik << resim;
    s.bandlar << b;
    grafik.sayfalar << s;
    QVERIFY(grafik.kaydet(m_folder->file(QStringLiteral("grafik_deneme.fr3"))));

    // A single solid colour, so any pixel inside the frame must be exactly that colour.
    QImage cizelge(200, 100, QImage::Format_RGB32);
    cizelge.fill(QColor(200, 0, 0));
    Fr_raport_module m;
    QVERIFY(m.RaporSablonuYukle(m_folder->file(QStringLiteral("grafik_deneme.fr3"))));
    QVERIFY(m.MemoyaYaz(QStringLiteral("Memo1"), QStringLiteral("AYLIK SATIŞLAR")));
    // A picture can only be given to a picture object. The memo is refused.
    QVERIFY(!m.ResmeBagla(QStringLiteral("Memo1"), cizelge)); // not a picture object
    // The picture object is found despite the different case of its name.
    QVERIFY(m.ResmeBagla(QStringLiteral("picture1"), cizelge));
    QVERIFY2(m.RaporuOnizle(), qPrintable(m.sonHata()));
    // The image has to travel inside the report file, since this reader gets nothing else.
    const rapor::HazirRapor hazir = raporDosyasiniHazirla(m.sonRaporDosyasi());
    QFile::remove(m.sonRaporDosyasi());
    QCOMPARE(hazir.sayfalar.size(), 1);
    QCOMPARE(hazir.sayfaMetinleri(0), QStringList{QStringLiteral("AYLIK SATIŞLAR")});
    // The picture travelled inside the report file and fills its frame on the page.
    const QImage sayfa = rapor::sayfaResmi(hazir.sayfalar.at(0), 50);
    const double k = 50 / 25.4;
    // The frame's centre is at x = 50 mm and y = 20 + 25 = 45 mm. Adding the 10 mm margin gives
    // (60, 55) mm, which is pixel (118, 108).
    const QPoint ic(qRound((10 + 50) * k), qRound((10 + 20 + 25) * k)); // page margins 10 mm
    // The point (160, 55) mm, pixel (315, 108), lies right of the frame's 110 mm edge and below
    // the title. It must be blank page.
    const QPoint dis(qRound((10 + 150) * k), qRound((10 + 45) * k));
    QCOMPARE(sayfa.pixelColor(ic), QColor(200, 0, 0));
    QCOMPARE(sayfa.pixelColor(dis), QColor(Qt::white));
}

void TestRaporCikti::sablonSorgusuYalnizOkur_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("gorunen"); // product names on the receipt
    QTest::addColumn<bool>("hataVar");
    const QStringList hepsi{UcSatir.at(0).ad, UcSatir.at(1).ad, UcSatir.at(2).ad};
    // Only the row with S3 = '1', the bread line, passes the filter.
    QTest::newRow("süzen sorgu") << "Select * from TABLO_GLR where S3 = '1'" << QStringList{UcSatir.at(1).ad}
                                 << false;
    // Queries that would delete are refused with an error, including one written to begin like a
    // SELECT.
    QTest::newRow("silme") << "DELETE FROM TABLO_GLR" << QStringList() << true;
    QTest::newRow("seçer gibi silme")
        << "WITH x AS (SELECT 1) DELETE FROM TABLO_GLR" << QStringList() << true;
    // Only the SELECT's effect is expected: all three rows are shown and the table stays.
    QTest::newRow("arkasından silme") << "Select * from TABLO_GLR; DROP TABLE TABLO_GLR" << hepsi << false;
    QTest::newRow("olmayan tablo") << "Select * from YOK" << QStringList() << true;
}

void TestRaporCikti::sablonSorgusuYalnizOkur()
{
    // A hand-edited template's own query is run as it stands, but only to read: the report
    // data file keeps its rows whatever the query says, and a query that cannot read them makes
    // no printout without them.
    QFETCH(QString, sql);
    QFETCH(QStringList, gorunen);
    QFETCH(bool, hataVar);
    rapor::Rapor r;
    // Starts from the stock receipt template and adds its own query named tablo_glr. It is saved
    // under a new name so the stock file stays unchanged.
    QVERIFY(r.yukle(m_folder->file(QStringLiteral("vel_satis.fr3"))));
    rapor::Sorgu q;
    q.ad = QStringLiteral("tablo_glr");
    q.sql = sql;
    r.sorgular << q;
    QVERIFY(r.kaydet(m_folder->file(QStringLiteral("ozel_satis.fr3"))));

    Fr_raport_module m;
    fisiHazirla(m, m_folder->path(), UcSatir);
    QVERIFY(m.RaporSablonuYukle(m_folder->file(QStringLiteral("ozel_satis.fr3"))));
    QVERIFY(m.RaporBandinaBagla(QStringLiteral("MasterData1"), QStringLiteral("tablo_glr")));
    QVERIFY(m.MemoyaAlanBagla(QStringLiteral("Memo2"), QStringLiteral("tablo_glr"), QStringLiteral("s2")));
    const auto hazir = m.RaporuHazirla();
    // There is no printout exactly when an error is expected. The next line adds that a successful
    // printout leaves no error text.
    QCOMPARE(!hazir, hataVar);
    QCOMPARE(!m.sonHata().isEmpty(), hataVar);
    if (hataVar) {
        QVERIFY2(m.sonHata().startsWith(QStringLiteral("RAPOR")), qPrintable(m.sonHata()));
        return;
    }
    QStringList adlar;
    for (const rapor::HazirOge &o : hazir->sayfalar.at(0).ogeler)
        if (o.ad == QLatin1String("Memo2"))
            adlar << o.metin;
    QCOMPARE(adlar, gorunen);
    // Three rows remain whatever the query said.
    QCOMPARE(frdata(m_folder->path(), QStringLiteral("SELECT count(*) FROM TABLO_GLR")),
             QVector<QStringList>{{QStringLiteral("3")}});
}

void TestRaporCikti::sablonunSorgusuKorunur()
{
    rapor::Rapor r;
    QVERIFY(r.yukle(m_folder->file(QStringLiteral("vel_satis.fr3"))));
    // The template's connection is pointed somewhere else and given a query of its own, to see
    // which parts the module keeps.
    r.baglantiBul(QStringLiteral("Baglanti"))->dosya = QStringLiteral("/baska/yer/FRData.mdb");
    rapor::Sorgu q;
    q.ad = QStringLiteral("tablo_glr");
    q.baglanti = QStringLiteral("Baglanti");
    q.sql = QStringLiteral("Select * from TABLO_GLR where S1 <> ''");
    r.sorgular << q;
    QVERIFY(r.kaydet(m_folder->file(QStringLiteral("ozel.fr3"))));

    Fr_raport_module m;
    // A table is prepared, so this printout has rows.
    QVERIFY(m.RaporTablosuHazirla(QStringLiteral("tablo_glr"), QStringLiteral("S1#/")));
    QVERIFY(m.RaporSablonuYukle(m_folder->file(QStringLiteral("ozel.fr3"))));
    // The template's query is kept as written, and no second query is added beside it.
    QCOMPARE(m.rapor()->sorgular.size(), 1);
    QCOMPARE(m.rapor()->sorguBul(QStringLiteral("tablo_glr"))->sql, q.sql);
    // The connection always points at this program folder's data file for a printout with rows.
    QCOMPARE(m.rapor()->baglantiBul(QStringLiteral("Baglanti"))->dosya,
             m_folder->file(QStringLiteral("FRData.mdb")));
}

void TestRaporCikti::satirsizCiktiBaglantiyaDokunmaz()
{
    rapor::Rapor r;
    QVERIFY(r.yukle(m_folder->file(QStringLiteral("vel_satis.fr3"))));
    // A template whose connection points elsewhere, loaded without preparing any table.
    r.baglantiBul(QStringLiteral("Baglanti"))->dosya = QStringLiteral("/baska/yer/FRData.mdb");
    QVERIFY(r.kaydet(m_folder->file(QStringLiteral("ozel.fr3"))));
    Fr_raport_module m;
    QVERIFY(m.RaporSablonuYukle(m_folder->file(QStringLiteral("ozel.fr3"))));
    // With no rows the connection path is left as the template had it, and no query is added.
    QCOMPARE(m.rapor()->baglantiBul(QStringLiteral("Baglanti"))->dosya,
             QStringLiteral("/baska/yer/FRData.mdb"));
    QVERIFY(m.rapor()->sorgular.isEmpty());
    // Memo text alone is enough for a printout with no rows.
    QVERIFY(m.MemoyaYaz(QStringLiteral("Memo16"), QStringLiteral("1.234,50")));
    const auto hazir = m.RaporuHazirla();
    QVERIFY(hazir);
    QVERIFY(hazir->sayfaMetinleri(0).contains(QStringLiteral("1.234,50")));
}

void TestRaporCikti::onizlemeOzelDosyaVeRaporla()
{
    Fr_raport_module m;
    fisiHazirla(m, m_folder->path(), UcSatir);
    QVERIFY2(m.RaporuOnizle(), qPrintable(m.sonHata()));
    // Exactly one program is started. It is the raporla program in the program folder, given only
    // the report file as its argument, and run from that folder.
    QCOMPARE((*m_platform)->started.size(), 1);
    const platform::StartedProgram &p = (*m_platform)->started.at(0);
    QCOMPARE(p.program, m_folder->file(QStringLiteral("raporla")));
    QCOMPARE(p.arguments, QStringList{m.sonRaporDosyasi()});
    QCOMPARE(p.workingFolder, m_folder->path());
    const QFileInfo dosya(m.sonRaporDosyasi());
    QVERIFY(dosya.isFile());
    // The report file lies in the module's private folder. That folder gives no rights to group or
    // others, and the file cannot be read by them.
    QCOMPARE(dosya.absolutePath(), Fr_raport_module::raporKlasoru());
    QCOMPARE(QFileInfo(dosya.absolutePath()).permissions() &
                 (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther |
                  QFile::ExeGroup | QFile::ExeOther),
             QFile::Permissions());
    QCOMPARE(dosya.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    // The previewer's start: the file alone gives the whole report.
    QString hata;
    // The file alone must yield the whole report, rows and fixed texts both, as the previewer sees
    // it.
    const rapor::HazirRapor hazir = raporDosyasiniHazirla(dosya.absoluteFilePath(), &hata);
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    QVERIFY(hazir.sayfaMetinleri(0).contains(UcSatir.at(2).ad));
    QVERIFY(hazir.sayfaMetinleri(0).contains(QStringLiteral("ÇARŞI MARKET")));
    QFile::remove(dosya.absoluteFilePath());
}

void TestRaporCikti::onizlemelerBirbiriniBozmaz()
{
    Fr_raport_module m;
    fisiHazirla(m, m_folder->path(), {UcSatir.at(0)});
    QVERIFY(m.RaporuOnizle());
    const QString birinci = m.sonRaporDosyasi();
    fisiHazirla(m, m_folder->path(), {UcSatir.at(1), UcSatir.at(2)});
    QVERIFY(m.RaporuOnizle());
    const QString ikinci = m.sonRaporDosyasi();
    // Each preview gets its own file. A previewer that starts after the next preview was made
    // still reads its own rows.
    QVERIFY(birinci != ikinci);
    // The first previewer starting late still shows its own rows.
    const QStringList bir = raporDosyasiniHazirla(birinci).sayfaMetinleri(0);
    const QStringList iki = raporDosyasiniHazirla(ikinci).sayfaMetinleri(0);
    QVERIFY(bir.contains(UcSatir.at(0).ad));
    QVERIFY(!bir.contains(UcSatir.at(1).ad));
    QVERIFY(iki.contains(UcSatir.at(1).ad) && iki.contains(UcSatir.at(2).ad));
    QVERIFY(!iki.contains(UcSatir.at(0).ad));
    QFile::remove(birinci);
    QFile::remove(ikinci);
}

void TestRaporCikti::yaziciYoksaUyarir_data()
{
    QTest::addColumn<bool>("varsayilanVar");
    QTest::addColumn<QString>("fisYazicisi");
    QTest::addColumn<QString>("kutu");
    // With no default printer and no receipt printer set, a single warning is shown.
    QTest::newRow("varsayılan yok") << false << QString() << "YAZICI BULUNAMADI. FİŞ YAZDIRILAMADI.";
    // A misspelled receipt printer never falls back to the default (office) printer.
    QTest::newRow("yanlış ad") << true << "FIS-YAZICSI"
                               << "\"FIS-YAZICSI\" ADLI YAZICI BULUNAMADI. FİŞ YAZDIRILAMADI.";
}

void TestRaporCikti::yaziciYoksaUyarir()
{
    QFETCH(bool, varsayilanVar);
    QFETCH(QString, fisYazicisi);
    QFETCH(QString, kutu);
    (*m_platform)->hasPrinter = varsayilanVar;
    (*m_platform)->printerNames = {QStringLiteral("FIS-YAZICISI")};
    // The temporary QSettings writes the value to the ini file in the test folder when it is
    // destroyed at the end of this statement, before the module is created.
    QSettings(m_folder->file(QStringLiteral("velostra.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("Yazici/FisYazicisi"), fisYazicisi);
    Fr_raport_module m;
    fisiHazirla(m, m_folder->path(), UcSatir);
    // The print fails with one UYARI box and nothing printed, and the module drops its template.
    QVERIFY(!m.RaporuYazdir());
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QCOMPARE((*m_platform)->boxes.at(0).text, kutu);
    QCOMPARE((*m_platform)->boxes.at(0).title, QStringLiteral("UYARI"));
    QVERIFY((*m_platform)->printed.isEmpty());
    QVERIFY(!m.rapor());
    // The printer of that name, once it is there, takes the receipt.
    if (!fisYazicisi.isEmpty()) {
        (*m_platform)->printerNames << fisYazicisi;
        fisiHazirla(m, m_folder->path(), UcSatir);
        QVERIFY(m.RaporuYazdir());
        QCOMPARE((*m_platform)->printed.size(), 1);
    }
}

void TestRaporCikti::yaziciyaBasar()
{
    Fr_raport_module m;
    fisiHazirla(m, m_folder->path(), UcSatir);
    QVERIFY2(m.RaporuYazdir(), qPrintable(m.sonHata()));
    QVERIFY((*m_platform)->boxes.isEmpty());
    QCOMPARE((*m_platform)->printed.size(), 1);
    // printed holds the printed file, so its text can be read back.
    const QString metin = pdfText((*m_platform)->printed.at(0));
    QVERIFY2(metin.contains(QStringLiteral("SÜT 1 LT")) && metin.contains(QStringLiteral("114,15")),
             qPrintable(metin));
    // No previewer for a receipt, but the wired report is kept in the private folder, one file
    // replaced by each print.
    QVERIFY((*m_platform)->started.isEmpty());
    const QString dosya = m.sonRaporDosyasi();
    QCOMPARE(QFileInfo(dosya).absolutePath(), Fr_raport_module::raporKlasoru());
    QVERIFY(raporDosyasiniHazirla(dosya).sayfaMetinleri(0).contains(QStringLiteral("SÜT 1 LT")));
    fisiHazirla(m, m_folder->path(), {UcSatir.at(2)});
    QVERIFY(m.RaporuYazdir());
    // The second print reuses the same file name and replaces its content.
    QCOMPARE(m.sonRaporDosyasi(), dosya);
    const QStringList ikinci = raporDosyasiniHazirla(dosya).sayfaMetinleri(0);
    QVERIFY(ikinci.contains(UcSatir.at(2).ad) && !ikinci.contains(QStringLiteral("SÜT 1 LT")));
    // Replaced whole, readable by the user alone, nothing left beside it.
    QCOMPARE(QFileInfo(dosya).permissions() &
                 (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    // No other file whose name starts with yazdirilan.fr3 is left in the folder.
    QCOMPARE(
        QDir(QFileInfo(dosya).absolutePath()).entryList({QStringLiteral("yazdirilan.fr3*")}, QDir::Files),
        QStringList{QStringLiteral("yazdirilan.fr3")});
}

void TestRaporCikti::eksikSablonVeVeriDosyasi()
{
    Fr_raport_module m;
    // A missing template fails to load. Writing a memo, binding a band and previewing then all
    // fail too, and no previewer starts.
    QVERIFY(!m.RaporSablonuYukle(m_folder->file(QStringLiteral("yok.fr3"))));
    QVERIFY(!m.MemoyaYaz(QStringLiteral("Memo1"), QStringLiteral("x")));
    QVERIFY(!m.RaporBandinaBagla(QStringLiteral("MasterData1"), QStringLiteral("tablo_glr")));
    QVERIFY(!m.RaporuOnizle());
    QVERIFY((*m_platform)->started.isEmpty());
    // The box names the template that could not be read.
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QVERIFY2((*m_platform)->boxes.at(0).text.startsWith(QStringLiteral("RAPOR HAZIRLANAMADI.\n")) &&
                 (*m_platform)->boxes.at(0).text.contains(QStringLiteral("yok.fr3")),
             qPrintable((*m_platform)->boxes.at(0).text));
    // With these arguments the failed print adds no second box and prints nothing.
    QVERIFY(!m.RaporuYazdir(nullptr, false));
    QVERIFY((*m_platform)->printed.isEmpty());
    QCOMPARE((*m_platform)->boxes.size(), 1);

    // The data file is scratch: gone, it is made anew, readable by the user alone.
    QVERIFY(QFile::remove(m_folder->file(QStringLiteral("FRData.mdb"))));
    fisiHazirla(m, m_folder->path(), UcSatir);
    const auto hazir = m.RaporuHazirla();
    QVERIFY2(hazir, qPrintable(m.sonHata()));
    QVERIFY(hazir->sayfaMetinleri(0).contains(UcSatir.at(1).ad));
    // yalnizSahibine checks that the new file can be used by its owner alone.
    QVERIFY(yalnizSahibine(m_folder->file(QStringLiteral("FRData.mdb"))));
    // The recreated file holds this printout's three rows.
    QCOMPARE(frdata(m_folder->path(), QStringLiteral("SELECT count(*) FROM TABLO_GLR")),
             QVector<QStringList>{{QStringLiteral("3")}});
}

void TestRaporCikti::yazilamayanSatirlarBirakilir()
{
    // The disk is full when the printout's rows are to be kept: the printout is refused with the
    // reason instead of printing without them, and the next one writes its rows as always.
    Fr_raport_module m;
    QVERIFY(m.RaporTablosuHazirla(QStringLiteral("tablo_glr"), QStringLiteral("S1#/")));
    m.RaporAlaniEkle(QStringLiteral("S1"), QStringLiteral("ESKİ"), true);
    // This row is stored while the limit is still normal.
    QVERIFY(m.RaporSatiriYaz(QStringLiteral("tablo_glr")));
    QVERIFY(m.RaporSablonuYukle(m_folder->file(QStringLiteral("vel_satis.fr3"))));
    {
        // Kept in its own block so the limit is lifted before any further check writes anything.
        DosyaBoyuSiniri dolu;
        QVERIFY(dolu.kuruldu());
        // Printing needs to keep the rows, and that write fails, so the print is refused.
        QVERIFY(!m.RaporuYazdir());
    }
    QVERIFY((*m_platform)->printed.isEmpty());
    // One box, whose text begins with the print failure and then the data-file write failure.
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QVERIFY2((*m_platform)
                 ->boxes.at(0)
                 .text.startsWith(QStringLiteral("FİŞ YAZDIRILAMADI.\nRAPOR VERİ DOSYASINA "
                                                 "YAZILAMADI")),
             qPrintable((*m_platform)->boxes.at(0).text));
    // A printout that never ended gives its write up to the next one.
    QVERIFY(m.RaporTablosuHazirla(QStringLiteral("tablo_glr"), QStringLiteral("S1#/")));
    m.RaporAlaniEkle(QStringLiteral("S1"), QStringLiteral("YARIM"), true);
    QVERIFY(m.RaporSatiriYaz(QStringLiteral("tablo_glr")));
    QVERIFY2(m.RaporTablosuHazirla(QStringLiteral("tablo_glr"), QStringLiteral("S1#/")),
             qPrintable(m.sonHata()));
    m.RaporAlaniEkle(QStringLiteral("S1"), QStringLiteral("YENİ"), true);
    QVERIFY(m.RaporSatiriYaz(QStringLiteral("tablo_glr")));
    QVERIFY(m.RaporSablonuYukle(m_folder->file(QStringLiteral("vel_satis.fr3"))));
    QVERIFY(m.RaporuHazirla());
    // Only YENİ remains. Neither the row from the refused print nor the unfinished one is left.
    QCOMPARE(frdata(m_folder->path(), QStringLiteral("SELECT S1 FROM TABLO_GLR")),
             QVector<QStringList>{{QStringLiteral("YENİ")}});
}

// Generates main, which creates the application object and runs every private slot in declaration
// order.
QTEST_MAIN(TestRaporCikti)
#include "tst_raporcikti.moc"
