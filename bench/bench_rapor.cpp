// Report speed: a 10,000-row list laid out and written to PDF by the engine, and the same
// list through the whole printout (rows into FRData.mdb, template wired, PDF).

#include "bench/benchutil.h"
#include "platform/scripted.h"
#include "report/cizim.h"
#include "report/raporcikti.h"
#include "tests/support/testfolder.h"

#include <QGuiApplication>

namespace {

constexpr int SatirSayisi = 10000;

rapor::Rapor liste()
{
    using namespace rapor;
    Rapor r;
    r.ad = QStringLiteral("urunler");
    const auto memo = [](const QString &ad, const QRectF &alan, const QString &metin) {
        Nesne n;
        n.ad = ad;
        n.alan = alan;
        n.metin = metin;
        return n;
    };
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

QStringList satir(int i)
{
    return {QString::number(8690000000000LL + i), QStringLiteral("ÜRÜN ADI %1").arg(i),
            QString::number(i % 17 + 1), QStringLiteral("%1,50").arg(i % 1000)};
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
        k.satirlar << satir(i);
    const rapor::VeriKumeleri veriler{{QStringLiteral("TABLO_GLR"), k}};
    const rapor::Rapor sablon = liste();
    int sayfalar = 0;
    report(QStringLiteral("10,000-row report laid out and written to PDF"), medianMilliseconds(5, [&] {
               const rapor::HazirRapor h = rapor::diz(sablon, veriler);
               sayfalar = int(h.sayfalar.size());
               rapor::pdfYaz(h, pdf);
           }));
    QTextStream(stdout) << "  (" << sayfalar << " pages)" << Qt::endl;

    sablon.kaydet(folder.file(QStringLiteral("liste_bench.fr3")));
    report(QStringLiteral("10,000-row printout through the report-output procedures to PDF"),
           medianMilliseconds(3, [&] {
               Fr_raport_module m;
               m.RaporTablosuHazirla(QStringLiteral("tablo_glr"), QStringLiteral("S1#/S2#/S3#/S4#/"));
               for (int i = 1; i <= SatirSayisi; ++i) {
                   const QStringList s = satir(i);
                   for (int c = 0; c < 4; ++c)
                       m.RaporAlaniEkle(QStringLiteral("S%1").arg(c + 1), s.at(c), c == 0);
                   m.RaporSatiriYaz(QStringLiteral("tablo_glr"));
               }
               m.RaporSablonuYukle(folder.file(QStringLiteral("liste_bench.fr3")));
               m.RaporBandinaBagla(QStringLiteral("MasterData1"), QStringLiteral("tablo_glr"));
               m.RaporuPdfYap(pdf);
           }));
    return 0;
}
