// Report speed: a 10,000-row list laid out and written to PDF by the engine, and the same list
// through the whole printout (rows into FRData.mdb, template wired, PDF). Beside each, in turn
// round after round, its floor: the same texts drawn at the same places by QPainter straight into
// a QPdfWriter (header, 52 rows and footer on each A4 page, as the template's bands give), and for
// the printout first the rows written into a scratch SQLite file in one transaction and read back.
// The benchmark stops unless both make the same number of pages.

#include "bench/benchutil.h"
#include "platform/scripted.h"
#include "report/cizim.h"
#include "report/raporcikti.h"
#include "tests/support/raporsablonu.h"
#include "tests/support/testfolder.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <sqlcipher/sqlite3.h>

namespace {

constexpr int SatirSayisi = 10000;

rapor::Rapor liste()
{
    using namespace rapor;
    Rapor r;
    r.ad = QStringLiteral("urunler");
    using raporsablonu::memo;
    Sayfa s;
    Band ust{BandTuru::SayfaBasligi, QStringLiteral("PageHeader1"), 7, {}, {}};
    ust.nesneler << memo(QStringLiteral("B1"), {0, 0, 40, 7}, QStringLiteral("BARKOD"))
                 << memo(QStringLiteral("B2"), {40, 0, 90, 7}, QStringLiteral("ÜRÜN ADI"))
                 << memo(QStringLiteral("B3"), {130, 0, 30, 7}, QStringLiteral("MİKTAR"))
                 << memo(QStringLiteral("B4"), {160, 0, 30, 7}, QStringLiteral("TUTAR"));
    Band veri{BandTuru::AnaVeri, QStringLiteral("MasterData1"), 5, QStringLiteral("TABLO_GLR"), {}};
    for (int i = 1; i <= 4; ++i)
        veri.nesneler << memo(QStringLiteral("Memo%1").arg(i),
                              {i == 1   ? 0.0
                               : i == 2 ? 40.0
                                        : 130.0 + (i - 3) * 30,
                               0,
                               i == 1   ? 40.0
                               : i == 2 ? 90.0
                                        : 30.0,
                               5},
                              QStringLiteral("[TABLO_GLR.\"S%1\"]").arg(i));
    Band alt{BandTuru::SayfaAltligi, QStringLiteral("PageFooter1"), 7, {}, {}};
    Nesne no = memo(QStringLiteral("SayfaNo"), {130, 0, 60, 7}, QStringLiteral("Sayfa "));
    no.sistem = QStringLiteral("sayfaToplam");
    alt.nesneler << no;
    s.bandlar << ust << veri << alt;
    r.sayfalar << s;
    return r;
}

QStringList satirMetinleri(int i)
{
    return {QString::number(8690000000000LL + i), QStringLiteral("ÜRÜN ADI %1").arg(i),
            QString::number(i % 17 + 1), QStringLiteral("%1,50").arg(i % 1000)};
}

// The floor: the rows drawn page by page with QPainter into a PDF, the page's band heights in mm
// (A4, 10 mm margins; a 7 mm header and footer, 5 mm rows). The number of pages.
int duzPdf(const QVector<QStringList> &satirlar, const QString &yol)
{
    QPdfWriter pdf(yol);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(300);
    QPainter p(&pdf);
    const double mm = 300 / 25.4;
    p.scale(mm, mm);
    QFont yazi = p.font();
    yazi.setPointSizeF(8);
    p.setFont(yazi);
    const int sayfadaki = int((297 - 20 - 7 - 7) / 5);
    const int sayfalar = int((satirlar.size() + sayfadaki - 1) / sayfadaki);
    const double xler[4] = {0, 40, 130, 160};
    const double genislikler[4] = {40, 90, 30, 30};
    const QStringList basliklar{QStringLiteral("BARKOD"), QStringLiteral("ÜRÜN ADI"),
                                QStringLiteral("MİKTAR"), QStringLiteral("TUTAR")};
    for (int s = 0; s < sayfalar; ++s) {
        if (s > 0)
            pdf.newPage();
        for (int c = 0; c < 4; ++c)
            p.drawText(QRectF(10 + xler[c], 10, genislikler[c], 7), Qt::AlignLeft | Qt::AlignVCenter,
                       basliklar[c]);
        for (int r = 0; r < sayfadaki && s * sayfadaki + r < satirlar.size(); ++r) {
            const QStringList &satir = satirlar[s * sayfadaki + r];
            for (int c = 0; c < 4; ++c)
                p.drawText(QRectF(10 + xler[c], 17 + r * 5.0, genislikler[c], 5),
                           Qt::AlignLeft | Qt::AlignVCenter, satir[c]);
        }
        p.drawText(QRectF(140, 280, 60, 7), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Sayfa %1 / %2").arg(s + 1).arg(sayfalar));
    }
    return sayfalar;
}

// The rows into a scratch SQLite file in one transaction and read back, as the printout's rows
// pass through the report data file.
QVector<QStringList> dosyadan(const QString &yol, const QVector<QStringList> &satirlar)
{
    QFile::remove(yol);
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(yol).constData(), &db);
    sqlite3_exec(db, "CREATE TABLE tablo_glr (S1 TEXT, S2 TEXT, S3 TEXT, S4 TEXT); BEGIN", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO tablo_glr VALUES (?, ?, ?, ?)", -1, &st, nullptr);
    for (const QStringList &satir : satirlar) {
        for (int c = 0; c < 4; ++c) {
            const QByteArray t = satir[c].toUtf8();
            sqlite3_bind_text(st, c + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    QVector<QStringList> okunan;
    sqlite3_prepare_v2(db, "SELECT S1, S2, S3, S4 FROM tablo_glr", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList satir;
        for (int c = 0; c < 4; ++c)
            satir << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)));
        okunan << satir;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return okunan;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::ScriptedScope scripted;
    TestFolder folder;
    const QString pdf = folder.file(QStringLiteral("liste.pdf"));

    rapor::VeriKumesi k;
    k.alanlar =
        QStringList{QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3"), QStringLiteral("S4")};
    for (int i = 1; i <= SatirSayisi; ++i)
        k.satirlar << satirMetinleri(i);
    const rapor::VeriKumeleri veriler{{QStringLiteral("TABLO_GLR"), k}};
    const rapor::Rapor sablon = liste();
    const QString duz = folder.file(QStringLiteral("duz.pdf"));
    int sayfalar = 0;
    int duzSayfalar = 0;
    const Karsilastirma motor = yanYana(
        5,
        [&] {
            const rapor::HazirRapor h = rapor::diz(sablon, veriler);
            sayfalar = int(h.sayfalar.size());
            rapor::pdfYaz(h, pdf);
        },
        [&] { duzSayfalar = duzPdf(k.satirlar, duz); });
    if (sayfalar != duzSayfalar) {
        QTextStream(stderr) << "the engine made " << sayfalar << " pages, the floor " << duzSayfalar
                            << Qt::endl;
        return 1;
    }
    satir(QStringLiteral("10,000-row report laid out and written to PDF, %1 pages, median").arg(sayfalar),
          motor.program, QStringLiteral("QPainter into a QPdfWriter, the same texts at the same places"),
          motor.taban, QStringLiteral("-"));

    sablon.kaydet(folder.file(QStringLiteral("liste_bench.fr3")));
    const Karsilastirma cikti = yanYana(
        5,
        [&] {
            Fr_raport_module m;
            m.RaporTablosuHazirla(QStringLiteral("tablo_glr"), QStringLiteral("S1#/S2#/S3#/S4#/"));
            for (int i = 1; i <= SatirSayisi; ++i) {
                const QStringList s = satirMetinleri(i);
                for (int c = 0; c < 4; ++c)
                    m.RaporAlaniEkle(QStringLiteral("S%1").arg(c + 1), s.at(c), c == 0);
                m.RaporSatiriYaz(QStringLiteral("tablo_glr"));
            }
            m.RaporSablonuYukle(folder.file(QStringLiteral("liste_bench.fr3")));
            m.RaporBandinaBagla(QStringLiteral("MasterData1"), QStringLiteral("tablo_glr"));
            m.RaporuPdfYap(pdf);
        },
        [&] {
            const QVector<QStringList> okunan = dosyadan(folder.file(QStringLiteral("duz.db")), k.satirlar);
            duzSayfalar = duzPdf(okunan, duz);
        });
    ::satir(QStringLiteral("10,000-row printout through the report-output procedures to PDF, median"),
            cikti.program,
            QStringLiteral("the rows into a scratch SQLite file and back, then QPainter into a QPdfWriter"),
            cikti.taban, QStringLiteral("-"));
    return 0;
}
