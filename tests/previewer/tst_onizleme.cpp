// The previewer raporla: its start, and its window on a report made by the report-output
// procedures (paging, zoom, find, page setup, print and every export).

#include "platform/scripted.h"
#include "previewer/disaaktarmapenceresi.h"
#include "previewer/onizleme.h"
#include "previewer/sayfaayarlaripenceresi.h"
#include "previewer/sayfagorunumu.h"
#include "report/raporcikti.h"
#include "tests/support/ekrangoruntusu.h"
#include "tests/support/ekrankurallari.h"
#include "tests/support/kucukdisk.h"
#include "tests/support/openpyxl.h"
#include "tests/support/penceretesti.h"
#include "tests/support/raporsablonu.h"
#include "tests/support/surec.h"
#include "tests/support/testfolder.h"
#include "tests/support/yazmahedefleri.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <optional>

namespace {

// An A4 product list: title, page header, one band per row, footer with the page number, summary.
void listeSablonuYaz(const QString &yol)
{
    using namespace rapor;
    Rapor r;
    r.ad = QStringLiteral("urunler");
    Sayfa s;
    using raporsablonu::memo;
    Band baslik{BandTuru::RaporBasligi, QStringLiteral("ReportTitle1"), 15, {}, {}};
    baslik.nesneler << memo(QStringLiteral("Memo10"), {0, 0, 190, 10}, QStringLiteral("ÜRÜN LİSTESİ"));
    Band ust{BandTuru::SayfaBasligi, QStringLiteral("PageHeader1"), 7, {}, {}};
    ust.nesneler << memo(QStringLiteral("Baslik1"), {0, 0, 40, 7}, QStringLiteral("BARKOD"))
                 << memo(QStringLiteral("Baslik2"), {40, 0, 110, 7}, QStringLiteral("ÜRÜN ADI"))
                 << memo(QStringLiteral("Baslik3"), {150, 0, 40, 7}, QStringLiteral("FİYAT"));
    Band veri{BandTuru::AnaVeri, QStringLiteral("MasterData1"), 6, {}, {}};
    veri.nesneler << memo(QStringLiteral("Memo1"), {0, 0, 40, 6}, {})
                  << memo(QStringLiteral("Memo2"), {40, 0, 110, 6}, {})
                  << memo(QStringLiteral("Memo3"), {150, 0, 40, 6}, {});
    veri.nesneler[2].bicim.hizalama = Qt::AlignRight | Qt::AlignTop;
    Band alt{BandTuru::SayfaAltligi, QStringLiteral("PageFooter1"), 7, {}, {}};
    Nesne no = memo(QStringLiteral("SayfaNo"), {130, 0, 60, 7}, QStringLiteral("Sayfa "));
    no.sistem = QStringLiteral("sayfaToplam");
    alt.nesneler << no;
    Band ozet{BandTuru::Ozet, QStringLiteral("ReportSummary1"), 10, {}, {}};
    ozet.nesneler << memo(QStringLiteral("Memo11"), {0, 0, 190, 8}, {});
    s.bandlar << baslik << ust << veri << alt << ozet;
    r.sayfalar << s;
    QVERIFY(r.kaydet(yol));
}

// The list printout of a caller: rows in, template wired, handed to the previewer.
QString listeRaporu(const TestFolder &folder, int satirSayisi, const QString &onEk = QStringLiteral("ÜRÜN"))
{
    Fr_raport_module m;
    m.RaporTablosuHazirla(QStringLiteral("tablo_glr"), QStringLiteral("S1#/S2#/S3#/"));
    for (int i = 1; i <= satirSayisi; ++i) {
        m.RaporAlaniEkle(QStringLiteral("S1"), QString::number(8690000000000LL + i), true);
        m.RaporAlaniEkle(QStringLiteral("S2"), QStringLiteral("%1 %2").arg(onEk).arg(i), false);
        m.RaporAlaniEkle(QStringLiteral("S3"), QStringLiteral("%1,50").arg(i), false);
        m.RaporSatiriYaz(QStringLiteral("tablo_glr"));
    }
    m.RaporSablonuYukle(folder.file(QStringLiteral("liste_deneme.fr3")));
    m.RaporBandinaBagla(QStringLiteral("MasterData1"), QStringLiteral("tablo_glr"));
    m.MemoyaAlanBagla(QStringLiteral("Memo1"), QStringLiteral("tablo_glr"), QStringLiteral("s1"));
    m.MemoyaAlanBagla(QStringLiteral("Memo2"), QStringLiteral("tablo_glr"), QStringLiteral("s2"));
    m.MemoyaAlanBagla(QStringLiteral("Memo3"), QStringLiteral("tablo_glr"), QStringLiteral("s3"));
    m.MemoyaYaz(QStringLiteral("Memo11"), QStringLiteral("TOPLAM %1 ÜRÜN").arg(satirSayisi));
    if (!m.RaporuOnizle())
        return {};
    return m.sonRaporDosyasi();
}

// Dates the file back, as a file left from an earlier hour.
bool eskit(const QString &yol, int saniye)
{
    QFile f(yol);
    return f.open(QIODevice::ReadWrite) &&
           f.setFileTime(QDateTime::currentDateTime().addSecs(-saniye), QFileDevice::FileModificationTime);
}

} // namespace

class TestOnizleme : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void argumansizHemenBiter_data();
    void argumansizHemenBiter();
    void sayfalarVeGezinme();
    void yakinlik();
    void metinBulma();
    void disaAktarma_data();
    void disaAktarma();
    void disaAktarmaIptal();
    void hizliPdf();
    void kayitYeriReddedilir_data();
    void kayitYeriReddedilir();
    void yazilamayanDisaAktarma_data();
    void yazilamayanDisaAktarma();
    void kayitKlasoru_data();
    void kayitKlasoru();
    void yazdirma();
    void sayfaAyarlari_data();
    void sayfaAyarlari();
    void olmayanDosyaBosOnizleme();
    void bozukDosyaSoylenir();
    void ikiOnizlemeBirbiriniBozmaz();
    void ekranGoruntusu();
    void escKapatir();
    void kendiBoyutuVar();
    void tamEkran();
    void gorunumHatirlanir();
    void programlarAyniAnda();
    void kapaninOnizlemeDosyasiGider_data();
    void kapaninOnizlemeDosyasiGider();
    void olduruleninDosyasiBaslangictaGider();

private:
    // A file of the folder exports go to, outside the program folder.
    QString cikti(const QString &ad) const { return QDir(m_cikti->path()).filePath(ad); }

    // What stands in an export's way (yazilamayanDisaAktarma).
    enum Durum { DoluDisk = 1, Eskisi = 2, Klasor = 4, Izinsiz = 8 };

    QString m_rapor; // a three-page list
    std::unique_ptr<QTemporaryDir> m_cikti;
};

void TestOnizleme::initTestCase()
{
    // Settings the window remembers go to a test location, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    // As raporla names itself: a window manager writes it after every title.
    QApplication::setApplicationDisplayName(QStringLiteral("ÖNİZLEME"));
}

void TestOnizleme::init()
{
    PencereTesti::init();
    if (QTest::currentTestFailed())
        return;
    // Every case starts from the built-in export settings.
    QSettings(QStringLiteral("Velostra"), QStringLiteral("raporla")).clear();
    (*m_platform)->printFolder = m_folder->path();
    (*m_platform)->onModal = [](QDialog *d) { d->accept(); };
    listeSablonuYaz(m_folder->file(QStringLiteral("liste_deneme.fr3")));
    m_rapor = listeRaporu(*m_folder, 100);
    QVERIFY(QFileInfo::exists(m_rapor));
    m_cikti = std::make_unique<QTemporaryDir>();
    QVERIFY(m_cikti->isValid());
}

void TestOnizleme::cleanup()
{
    QFile::remove(m_rapor);
    PencereTesti::cleanup();
}

void TestOnizleme::argumansizHemenBiter_data()
{
    QTest::addColumn<QStringList>("argumanlar");
    QTest::newRow("argümansız") << QStringList();
    QTest::newRow("boş argüman") << QStringList{QString()};
    QTest::newRow("yalnız Qt seçeneği")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")};
}

void TestOnizleme::argumansizHemenBiter()
{
    QFETCH(QStringList, argumanlar);
    const QString program = QStringLiteral(RAPORLA_PROGRAMI);
    QVERIFY(QFileInfo::exists(program));
    QCOMPARE(programinCiktisi(program, argumanlar).cikisKodu, 0);
}

void TestOnizleme::sayfalarVeGezinme()
{
    Onizleme w;
    w.raporuAc(m_rapor);
    // 100 rows of 6 mm: 41 on the first page (under the title), 43 on the next, 16 on the last.
    QCOMPARE(w.sayfaSayisi(), 3);
    QCOMPARE(w.gecerliSayfa(), 0);
    QCOMPARE(w.sayfaNoKutusu->text(), QStringLiteral("1"));
    QCOMPARE(w.sayfaSayisiEtiketi->text().trimmed(), QStringLiteral("/ 3"));
    QVERIFY(!w.oncekiSayfaEylemi->isEnabled());
    QVERIFY(w.hazirRapor().sayfaMetinleri(0).contains(QStringLiteral("ÜRÜN 1")));
    QVERIFY(w.hazirRapor().sayfaMetinleri(2).contains(QStringLiteral("TOPLAM 100 ÜRÜN")));
    QVERIFY(w.hazirRapor().sayfaMetinleri(1).contains(QStringLiteral("Sayfa 2 / 3")));

    w.sonrakiSayfaEylemi->trigger();
    QCOMPARE(w.gecerliSayfa(), 1);
    QCOMPARE(w.sayfaNoKutusu->text(), QStringLiteral("2"));
    w.sonSayfaEylemi->trigger();
    QCOMPARE(w.gecerliSayfa(), 2);
    QVERIFY(!w.sonrakiSayfaEylemi->isEnabled());
    w.sonrakiSayfaEylemi->trigger(); // disabled: stays
    QCOMPARE(w.gecerliSayfa(), 2);
    w.oncekiSayfaEylemi->trigger();
    QCOMPARE(w.gecerliSayfa(), 1);
    w.ilkSayfaEylemi->trigger();
    QCOMPARE(w.gecerliSayfa(), 0);
    w.sayfaNoKutusu->setText(QStringLiteral("3"));
    QTest::keyClick(w.sayfaNoKutusu, Qt::Key_Return);
    QCOMPARE(w.gecerliSayfa(), 2);
    w.sayfaNoKutusu->setText(QStringLiteral("99"));
    QTest::keyClick(w.sayfaNoKutusu, Qt::Key_Return);
    QCOMPARE(w.gecerliSayfa(), 2);

    // The outline lists the pages and goes to the one clicked.
    w.anahatEylemi->setChecked(true);
    QTreeWidgetItem *kok = w.anahatAgaci->topLevelItem(0);
    QVERIFY(kok);
    QCOMPARE(kok->childCount(), 3);
    Q_EMIT w.anahatAgaci->itemClicked(kok->child(1), 0);
    QCOMPARE(w.gecerliSayfa(), 1);
    w.kucukResimlerEylemi->setChecked(true);
    QVERIFY(!w.anahatEylemi->isChecked());
    QCOMPARE(w.kucukResimListesi->count(), 3);
    w.kucukResimListesi->setCurrentRow(2);
    QCOMPARE(w.gecerliSayfa(), 2);
}

void TestOnizleme::yakinlik()
{
    Onizleme w;
    w.raporuAc(m_rapor);
    QCOMPARE(w.yakinlik(), 1.0);
    QCOMPARE(w.yakinlikKutusu->currentText(), QStringLiteral("%100"));
    const int genislik = w.sayfaGorunumu->width();
    w.yakinlastirEylemi->trigger();
    QCOMPARE(w.yakinlik(), 1.25);
    QCOMPARE(w.yakinlikKutusu->currentText(), QStringLiteral("%125"));
    QVERIFY(w.sayfaGorunumu->width() > genislik * 1.2);
    w.uzaklastirEylemi->trigger();
    w.uzaklastirEylemi->trigger();
    QCOMPARE(w.yakinlik(), 0.75);
    QVERIFY(w.sayfaGorunumu->width() < genislik);
    w.yakinlikKutusu->lineEdit()->setText(QStringLiteral("%200"));
    QTest::keyClick(w.yakinlikKutusu->lineEdit(), Qt::Key_Return);
    QCOMPARE(w.yakinlik(), 2.0);
    // "Page width" and "whole page" fit the page to the shown area.
    w.resize(900, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QSize alan = w.kaydirmaAlani->viewport()->size();
    Q_EMIT w.yakinlikKutusu->activated(w.yakinlikKutusu->findText(QStringLiteral("Sayfa genişliği")));
    QVERIFY2(w.sayfaGorunumu->width() <= alan.width() && w.sayfaGorunumu->width() > alan.width() - 60,
             qPrintable(QString::number(w.sayfaGorunumu->width())));
    Q_EMIT w.yakinlikKutusu->activated(w.yakinlikKutusu->findText(QStringLiteral("Tüm sayfa")));
    QVERIFY(w.sayfaGorunumu->height() <= alan.height());
    QVERIFY(w.yakinlik() < 1.0);
}

void TestOnizleme::metinBulma()
{
    Onizleme w;
    w.raporuAc(m_rapor);
    w.bulEylemi->trigger();
    QVERIFY(!w.bulmaCubugu->isHidden());
    w.bulunacakMetin->setText(QStringLiteral("ürün 95")); // typed: keyClicks takes only ASCII
    QTest::keyClick(w.bulunacakMetin, Qt::Key_Return);
    QCOMPARE(w.gecerliSayfa(), 2);
    QVERIFY((*m_platform)->boxes.isEmpty());
    // The next find goes on from there (ÜRÜN 100), then round to the start.
    QVERIFY(w.bul(QStringLiteral("ÜRÜN 1")));
    QCOMPARE(w.gecerliSayfa(), 2);
    QVERIFY(w.bul(QStringLiteral("ÜRÜN 1")));
    QCOMPARE(w.gecerliSayfa(), 0);
    QVERIFY(w.bul(QStringLiteral("ÜRÜN 5")));
    QCOMPARE(w.gecerliSayfa(), 0);
    QVERIFY(w.bul(QStringLiteral("ÜRÜN 5"))); // ÜRÜN 50
    QCOMPARE(w.gecerliSayfa(), 1);
    QVERIFY(!w.bul(QStringLiteral("ürün 1"), true));
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("ARANAN METİN BULUNAMADI."));
    QVERIFY(!w.bul(QStringLiteral("YOK BÖYLE BİR ŞEY")));
}

void TestOnizleme::disaAktarma_data()
{
    QTest::addColumn<int>("tur");
    QTest::addColumn<QString>("uzanti");
    QTest::newRow("PDF") << int(Onizleme::DisaAktarma::Pdf) << "pdf";
    QTest::newRow("HTML") << int(Onizleme::DisaAktarma::Html) << "html";
    QTest::newRow("Excel") << int(Onizleme::DisaAktarma::Excel) << "xlsx";
    QTest::newRow("RTF") << int(Onizleme::DisaAktarma::Rtf) << "rtf";
    QTest::newRow("JPEG") << int(Onizleme::DisaAktarma::Jpeg) << "jpg";
    QTest::newRow("Metin") << int(Onizleme::DisaAktarma::Metin) << "txt";
}

void TestOnizleme::disaAktarma()
{
    QFETCH(int, tur);
    QFETCH(QString, uzanti);
    Onizleme w;
    w.raporuAc(m_rapor);
    // The menu lists the six formats in order.
    QCOMPARE(w.disaAktarmaEylemleri.size(), 6);
    const QString yol = cikti(QStringLiteral("cikti.") + uzanti);
    QFile eski(yol);
    QVERIFY(eski.open(QIODevice::WriteOnly) && eski.write("eski") == 4);
    eski.close();
    (*m_platform)->fileNames.enqueue(yol);
    // The options dialog shows its whole title with the program's name ("PDF OLARAK DIŞA AKTAR —
    // ÖNİZLEME", as the window manager writes it).
    QString baslik = QStringLiteral("no dialog");
    (*m_platform)->onModal = [&baslik](QDialog *d) {
        baslik = baslikKusuru(d);
        d->accept();
    };
    w.disaAktarmaEylemleri.at(tur)->trigger();
    QCOMPARE(baslik, QString());
    QVERIFY2((*m_platform)->boxes.isEmpty(), qPrintable((*m_platform)->lastBoxText()));
    QCOMPARE((*m_platform)->modalCount, 1); // its options dialog came first

    QFile dosya(yol);
    QVERIFY(dosya.open(QIODevice::ReadOnly));
    const QByteArray icerik = dosya.readAll();
    const QStringList beklenen{QStringLiteral("ÜRÜN 1"), QStringLiteral("8690000000042"),
                               QStringLiteral("ÜRÜN 100"), QStringLiteral("TOPLAM 100 ÜRÜN")};
    switch (Onizleme::DisaAktarma(tur)) {
    case Onizleme::DisaAktarma::Pdf: {
        const QString metin = programinCiktisi(QStringLiteral("pdftotext"), {yol, QStringLiteral("-")}).cikti;
        for (const QString &b : beklenen)
            QVERIFY2(metin.contains(b), qPrintable(b));
        QCOMPARE(programinCiktisi(QStringLiteral("pdfinfo"), {yol})
                     .cikti.contains(QRegularExpression(QStringLiteral("Pages:\\s+3"))),
                 true);
        break;
    }
    case Onizleme::DisaAktarma::Html: {
        const QString metin = QString::fromUtf8(icerik);
        QVERIFY(metin.startsWith(QStringLiteral("<!DOCTYPE html>")));
        for (const QString &b : beklenen)
            QVERIFY2(metin.contains(b), qPrintable(b));
        QCOMPARE(metin.count(QStringLiteral("class=\"sayfa\"")), 3);
        break;
    }
    case Onizleme::DisaAktarma::Excel: {
        QVERIFY(icerik.startsWith("PK"));
        // The workbook that took the old file's place, as a reader of our own making never saw it.
        const OpenpyxlOkunan kitap = openpyxlOku(yol);
        QVERIFY2(kitap.hata.isEmpty(), qPrintable(kitap.hata));
        QStringList hucreler;
        for (const auto &[tur, deger] : std::as_const(kitap.hucreler))
            hucreler << deger;
        const QString okunan = hucreler.join(QLatin1Char('\n'));
        for (const QString &b : beklenen)
            QVERIFY2(okunan.contains(b), qPrintable(b));
        const ProgramCiktisi paylasilan = programinCiktisi(
            QStringLiteral("unzip"), {QStringLiteral("-p"), yol, QStringLiteral("xl/sharedStrings.xml")});
        QCOMPARE(paylasilan.cikisKodu, 0);
        for (const QString &b :
             {QStringLiteral("ÜRÜN 1"), QStringLiteral("ÜRÜN 100"), QStringLiteral("TOPLAM 100 ÜRÜN")})
            QVERIFY2(paylasilan.cikti.contains(b), qPrintable(b));
        // Prices are numbers, barcodes too long to be one stay text or exact numbers.
        const QString sayfa =
            programinCiktisi(QStringLiteral("unzip"),
                             {QStringLiteral("-p"), yol, QStringLiteral("xl/worksheets/sheet1.xml")})
                .cikti;
        QVERIFY(sayfa.contains(QStringLiteral("<v>42.5</v>")));
        // The sheet's pages fill up as the spreadsheet prints them, without a break at each
        // report page's end.
        QVERIFY(!sayfa.contains(QStringLiteral("rowBreaks")));
        break;
    }
    case Onizleme::DisaAktarma::Rtf: {
        QVERIFY(icerik.startsWith("{\\rtf1"));
        QVERIFY(icerik.contains("8690000000042"));
        QVERIFY(icerik.contains("\\u220\\'dcR\\u220\\'dcN 100")); // ÜRÜN 100
        QCOMPARE(icerik.count("\\page"), 2);
        break;
    }
    case Onizleme::DisaAktarma::Jpeg: {
        QVERIFY(icerik.startsWith("\xFF\xD8"));
        const QStringList dosyalar =
            QDir(m_cikti->path()).entryList({QStringLiteral("cikti*.jpg")}, QDir::Files, QDir::Name);
        QCOMPARE(dosyalar, (QStringList{"cikti.jpg", "cikti_2.jpg", "cikti_3.jpg"}));
        for (const QString &d : dosyalar) {
            const QImage resim(cikti(d));
            QVERIFY(!resim.isNull());
            QCOMPARE(resim.width(), qRound(210 * 96 / 25.4));
        }
        break;
    }
    case Onizleme::DisaAktarma::Metin: {
        const QString metin = QString::fromUtf8(icerik);
        for (const QString &b : beklenen)
            QVERIFY2(metin.contains(b), qPrintable(b));
        QCOMPARE(metin.count(QLatin1Char('\f')), 2);
        QVERIFY(!metin.contains(QStringLiteral("\n\n"))); // empty lines left out
        break;
    }
    }
}

void TestOnizleme::disaAktarmaIptal()
{
    Onizleme w;
    w.raporuAc(m_rapor);
    // Cancelled options: no save dialog, no file.
    (*m_platform)->onModal = [](QDialog *d) { d->reject(); };
    (*m_platform)->fileNames.enqueue(cikti(QStringLiteral("iptal.pdf")));
    QVERIFY(!w.disaAktar(Onizleme::DisaAktarma::Pdf));
    QVERIFY(!QFile::exists(cikti(QStringLiteral("iptal.pdf"))));
    QCOMPARE((*m_platform)->fileNames.size(), 1); // the save dialog was never asked
    (*m_platform)->fileNames.clear();
    // Only the current page, with a setting remembered for the next export.
    (*m_platform)->onModal = [](QDialog *d) {
        auto *p = qobject_cast<DisaAktarmaPenceresi *>(d);
        QVERIFY(p);
        p->gecerliSayfa->setChecked(true);
        p->bosSatirlar->setChecked(true);
        d->accept();
    };
    w.sayfayaGit(1);
    const QString yol = cikti(QStringLiteral("sayfa2.txt"));
    (*m_platform)->fileNames.enqueue(yol);
    QVERIFY(w.disaAktar(Onizleme::DisaAktarma::Metin));
    QFile f(yol);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString metin = QString::fromUtf8(f.readAll());
    QVERIFY(metin.contains(QStringLiteral("ÜRÜN 50")));
    QVERIFY(!metin.contains(QStringLiteral("ÜRÜN 1 ")));
    QVERIFY(!metin.contains(QLatin1Char('\f')));
    DisaAktarmaPenceresi sonraki(QStringLiteral("Metin"), 3, 0);
    QCOMPARE(sonraki.windowTitle(), QStringLiteral("METİN OLARAK DIŞA AKTAR"));
    QVERIFY(sonraki.bosSatirlar->isChecked());
    // A range that is not in the report is refused with a box.
    (*m_platform)->onModal = [](QDialog *d) {
        auto *p = qobject_cast<DisaAktarmaPenceresi *>(d);
        p->sayfalar->setText(QStringLiteral("2-9"));
        p->sayfaAraligi->setChecked(true);
        d->accept();
    };
    QVERIFY(!w.disaAktar(Onizleme::DisaAktarma::Html));
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("SAYFA ARALIĞI GEÇERSİZ."));
}

void TestOnizleme::hizliPdf()
{
    Onizleme w;
    w.raporuAc(m_rapor);
    const QString yol = cikti(QStringLiteral("hizli"));
    (*m_platform)->fileNames.enqueue(yol);
    w.hizliPdfEylemi->trigger();
    QCOMPARE((*m_platform)->modalCount, 0); // no options dialog
    QVERIFY(programinCiktisi(QStringLiteral("pdftotext"), {yol + QStringLiteral(".pdf"), QStringLiteral("-")})
                .cikti.contains(QStringLiteral("ÜRÜN 77")));
}

void TestOnizleme::kayitYeriReddedilir_data()
{
    // Each name no export may write, given to every save dialog of the previewer as a user gives it
    // after answering Qt's "replace?" question (the dialog returns the name).
    QTest::addColumn<int>("hedef"); // the row of YazmaHedefi::hepsi(); below 0: JPEG's second page
    for (qsizetype i = 0; i < YazmaHedefi::hepsi().size(); ++i)
        QTest::addRow("%s", YazmaHedefi::hepsi().at(i).ad) << int(i);
    QTest::newRow("a new JPEG name whose second page is a hard link to data.pvx") << -1;
    QTest::newRow("a new JPEG name whose second page is a hard link to velostra.ini") << -2;
}

void TestOnizleme::kayitYeriReddedilir()
{
    QFETCH(int, hedef);
    YazmaHedefi yer(*m_folder);
    QVERIFY(yer.isValid());
    // A till's connection open: the database's logs stand beside it.
    auto vb = m_folder->connect();
    QVERIFY(vb->bagli());
    QVERIFY(QFile::exists(m_folder->file(QStringLiteral("data.pvx-wal"))));
    Onizleme w;
    w.raporuAc(m_rapor);
    QCOMPARE(w.sayfaSayisi(), 3);
    QString yol, kutu;
    if (hedef >= 0) {
        const YazmaHedefi::Satir &satir = YazmaHedefi::hepsi().at(hedef);
        yol = yer.yol(satir, QStringLiteral("kopya.dosya"));
        kutu = satir.kutu;
    } else {
        // The chosen name is new; the file the export names for page 2 is the database, or the
        // settings.
        const QString dosya = hedef == -1 ? QStringLiteral("data.pvx") : QStringLiteral("velostra.ini");
        yer.yol({"", YazmaHedefi::SabitBaglanti, dosya, {}}, QStringLiteral("sayfa_2.jpg"));
        yol = QDir(yer.digerKlasor()).filePath(QStringLiteral("sayfa.jpg"));
        kutu = hedef == -1 ? QStringLiteral("VERİ TABANI DOSYASIDIR, ÜZERİNE YAZILAMAZ")
                           : QStringLiteral("PROGRAM KLASÖRÜNDEKİ velostra.ini DOSYASININ BAŞKA BİR ADIDIR");
    }
    const QString once = yer.izler();
    // The six exports, then the quick PDF (-1).
    for (const int tur : {0, 1, 2, 3, 4, 5, -1}) {
        if (hedef < 0 && tur != int(Onizleme::DisaAktarma::Jpeg))
            continue;
        const QString diyalog =
            tur < 0 ? QStringLiteral("quick PDF") : w.disaAktarmaEylemleri.at(tur)->text();
        QSettings(QStringLiteral("Velostra"), QStringLiteral("raporla"))
            .setValue(QStringLiteral("DisaAktarma/klasor"), m_cikti->path());
        (*m_platform)->boxes.clear();
        (*m_platform)->fileNames.enqueue(yol);
        QVERIFY2(tur < 0 ? !w.hizliPdf() : !w.disaAktar(Onizleme::DisaAktarma(tur)), qPrintable(diyalog));
        QVERIFY2((*m_platform)->fileNames.isEmpty(), qPrintable(diyalog)); // the save dialog was asked
        // Nothing written, replaced or made: every file keeps its inode and its digest.
        QCOMPARE(yer.izler(), once);
        QCOMPARE((*m_platform)->boxes.size(), 1);
        QCOMPARE((*m_platform)->boxes.first().icon, platform::Icon::Critical);
        QVERIFY2((*m_platform)->lastBoxText().contains(kutu),
                 qPrintable(diyalog + QStringLiteral(": ") + (*m_platform)->lastBoxText()));
        // The refused folder is not the one the next save dialog opens in.
        QCOMPARE(QSettings(QStringLiteral("Velostra"), QStringLiteral("raporla"))
                     .value(QStringLiteral("DisaAktarma/klasor"))
                     .toString(),
                 m_cikti->path());
    }
}

void TestOnizleme::yazilamayanDisaAktarma_data()
{
    // Every export that cannot be written says why, gives false, and leaves the file that was
    // there (every page's, for the JPEG export) and every file of the program folder as they were:
    // nothing written over, nothing left beside them.
    QTest::addColumn<int>("tur"); // the export; -1: the quick PDF
    QTest::addColumn<int>("durum");
    QTest::addColumn<QString>("neden");
    const struct
    {
        const char *ad;
        int tur;
    } disaAktarmalar[] = {
        {"PDF", int(Onizleme::DisaAktarma::Pdf)},   {"quick PDF", -1},
        {"HTML", int(Onizleme::DisaAktarma::Html)}, {"xlsx", int(Onizleme::DisaAktarma::Excel)},
        {"RTF", int(Onizleme::DisaAktarma::Rtf)},   {"JPEG", int(Onizleme::DisaAktarma::Jpeg)},
        {"text", int(Onizleme::DisaAktarma::Metin)}};
    const struct
    {
        const char *ad;
        int durum;
        const char *neden;
    } durumlar[] = {{"a nearly full disk", DoluDisk, "DİSK DOLU"},
                    {"a nearly full disk, over the file there", DoluDisk | Eskisi, "DİSK DOLU"},
                    {"a folder of that name", Klasor, "BU ADDA BİR KLASÖR VAR"},
                    {"a folder it may not write, over the file there", Izinsiz | Eskisi, "YAZMA İZNİ YOK"}};
    for (const auto &d : disaAktarmalar)
        for (const auto &k : durumlar)
            QTest::addRow("%s, %s", d.ad, k.ad) << d.tur << k.durum << QString::fromUtf8(k.neden);
}

void TestOnizleme::yazilamayanDisaAktarma()
{
    QFETCH(int, tur);
    QFETCH(int, durum);
    QFETCH(QString, neden);
    if ((durum & DoluDisk) && !kucukdisk::icinde()) {
        kucukdisk::calistir();
        return;
    }
    YazmaHedefi yer(*m_folder);
    QVERIFY(yer.isValid());
    Onizleme w;
    w.raporuAc(m_rapor);
    QCOMPARE(w.sayfaSayisi(), 3);
    static const char *const uzantilar[] = {"pdf", "html", "xlsx", "rtf", "jpg", "txt"};
    const QString uzanti = QLatin1String(uzantilar[qMax(0, tur)]);
    const QString yol = QDir(yer.digerKlasor()).filePath(QStringLiteral("cikti.") + uzanti);
    const QStringList adlar =
        tur == int(Onizleme::DisaAktarma::Jpeg) ? rapor::jpegDosyaAdlari(yol, 3) : QStringList{yol};
    if (durum & Eskisi) {
        for (const QString &ad : adlar) {
            QFile eski(ad);
            QVERIFY(eski.open(QIODevice::WriteOnly) && eski.write("eski dosya: " + ad.toUtf8()) > 0);
        }
    }
    if (durum & Klasor)
        QVERIFY(QDir().mkdir(yol));
    const QString once = yer.izler();

    // A disk left with a block free, or a folder that takes no new file.
    const QString dolgu = QDir::temp().filePath(QStringLiteral("dolgu"));
    if (durum & DoluDisk)
        QVERIFY(kucukdisk::doldur(dolgu, 4096));
    if (durum & Izinsiz)
        QVERIFY(QFile::setPermissions(yer.digerKlasor(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    bool yazildi = true;
    {
        std::optional<YetkisizKapsami> yetkisiz;
        if (durum & Izinsiz) {
            yetkisiz.emplace();
            QVERIFY(yetkisiz->etkin());
        }
        (*m_platform)->fileNames.enqueue(yol);
        yazildi = tur < 0 ? w.hizliPdf() : w.disaAktar(Onizleme::DisaAktarma(tur));
    }
    QFile::setPermissions(yer.digerKlasor(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::remove(dolgu);

    QVERIFY(!yazildi);
    QVERIFY((*m_platform)->fileNames.isEmpty());
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QCOMPARE((*m_platform)->boxes.first().icon, platform::Icon::Critical);
    const QString kutu = (*m_platform)->lastBoxText();
    QVERIFY2(kutu.startsWith(QStringLiteral("DOSYA YAZILAMADI: ")) && kutu.contains(neden), qPrintable(kutu));
    // Every file keeps its inode and its digest: the one that was there, the program's.
    QCOMPARE(yer.izler(), once);
}

void TestOnizleme::kayitKlasoru_data()
{
    // The folder a save dialog opens in: the last export's, else the user's documents, else his
    // home; never one that is not there, where the dialog would start at the root.
    QTest::addColumn<bool>("sonKlasorVar");
    QTest::addColumn<bool>("belgelerVar");
    QTest::addColumn<QString>("beklenen"); // under the home folder
    QTest::newRow("the last export's folder") << true << true << "son";
    QTest::newRow("the last export's folder gone: documents") << false << true << "Documents";
    QTest::newRow("no documents folder: home") << false << false << "";
}

void TestOnizleme::kayitKlasoru()
{
    QFETCH(bool, sonKlasorVar);
    QFETCH(bool, belgelerVar);
    QFETCH(QString, beklenen);
    const QTemporaryDir ev;
    QVERIFY(ev.isValid());
    const QDir evKlasoru(ev.path());
    QVERIFY(!belgelerVar || evKlasoru.mkdir(QStringLiteral("Documents")));
    QVERIFY(!sonKlasorVar || evKlasoru.mkdir(QStringLiteral("son")));
    // The user's home is the test's folder (the previewer's settings live under it too).
    const QByteArray eskiEv = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(ev.path()));
    const auto evGeri = qScopeGuard([&eskiEv] { qputenv("HOME", eskiEv); });
    QSettings(QStringLiteral("Velostra"), QStringLiteral("raporla"))
        .setValue(QStringLiteral("DisaAktarma/klasor"), evKlasoru.filePath(QStringLiteral("son")));
    Onizleme w;
    w.raporuAc(m_rapor);
    QVERIFY(!w.hizliPdf()); // cancelled in the dialog
    const QDir klasor(beklenen.isEmpty() ? ev.path() : evKlasoru.filePath(beklenen));
    QCOMPARE((*m_platform)->saveSuggestions, QStringList{klasor.filePath(QStringLiteral("urunler.pdf"))});
}

void TestOnizleme::yazdirma()
{
    Onizleme w;
    w.raporuAc(m_rapor);
    w.yazdirEylemi->trigger();
    QCOMPARE((*m_platform)->printed.size(), 1);
    QVERIFY(programinCiktisi(QStringLiteral("pdftotext"), {(*m_platform)->printed.at(0), QStringLiteral("-")})
                .cikti.contains(QStringLiteral("ÜRÜN 100")));
    (*m_platform)->printDialogAccepts = false;
    QVERIFY(!w.yazdir());
    // Without a default printer the dialog still opens and a printer can be chosen there.
    (*m_platform)->printDialogAccepts = true;
    (*m_platform)->hasPrinter = false;
    (*m_platform)->printed.clear();
    const int diyaloglar = (*m_platform)->printDialogs;
    QVERIFY(w.yazdir());
    QCOMPARE((*m_platform)->printDialogs, diyaloglar + 1);
    QVERIFY((*m_platform)->boxes.isEmpty());
    QCOMPARE((*m_platform)->printed.size(), 1);
    QVERIFY(programinCiktisi(QStringLiteral("pdftotext"), {(*m_platform)->printed.at(0), QStringLiteral("-")})
                .cikti.contains(QStringLiteral("ÜRÜN 100")));
}

void TestOnizleme::sayfaAyarlari_data()
{
    QTest::addColumn<QString>("kagit");
    QTest::addColumn<bool>("yatay");
    QTest::addColumn<double>("sol");
    QTest::addColumn<QSizeF>("boyut");
    QTest::newRow("yatay A4") << "A4" << true << 10.0 << QSizeF(297, 210);
    QTest::newRow("A5") << "A5" << false << 10.0 << QSizeF(148, 210);
    QTest::newRow("geniş sol kenar") << "A4" << false << 40.0 << QSizeF(210, 297);
}

void TestOnizleme::sayfaAyarlari()
{
    QFETCH(QString, kagit);
    QFETCH(bool, yatay);
    QFETCH(double, sol);
    QFETCH(QSizeF, boyut);
    Onizleme w;
    w.raporuAc(m_rapor);
    QCOMPARE(w.sayfaSayisi(), 3);
    (*m_platform)->onModal = [&](QDialog *d) {
        auto *p = qobject_cast<SayfaAyarlariPenceresi *>(d);
        QVERIFY(p);
        // Its whole title shows ("SAYFA AYARLARI — ÖNİZLEME").
        QCOMPARE(baslikKusuru(d), QString());
        // It opens on the report's own settings.
        QCOMPARE(p->kagit->currentText(), QStringLiteral("A4"));
        QVERIFY(p->dikey->isChecked());
        QCOMPARE(p->sol->value(), 10.0);
        p->kagit->setCurrentText(kagit);
        (yatay ? p->yatay : p->dikey)->setChecked(true);
        p->sol->setValue(sol);
        d->accept();
    };
    w.sayfaAyarlariEylemi->trigger();
    QCOMPARE((*m_platform)->modalCount, 1);
    QCOMPARE(w.hazirRapor().sayfalar.at(0).boyut, boyut);
    const auto ilkBarkod = std::find_if(
        w.hazirRapor().sayfalar.at(0).ogeler.cbegin(), w.hazirRapor().sayfalar.at(0).ogeler.cend(),
        [](const rapor::HazirOge &o) { return o.ad == QLatin1String("Memo1"); });
    QVERIFY(ilkBarkod != w.hazirRapor().sayfalar.at(0).ogeler.cend());
    QCOMPARE(ilkBarkod->alan.left(), sol);
    // Shorter pages hold fewer rows; every row is still there, the summary on the last page.
    if (boyut.height() < 297)
        QVERIFY(w.sayfaSayisi() > 3);
    QVERIFY(w.hazirRapor().sayfaMetinleri(w.sayfaSayisi() - 1).contains(QStringLiteral("TOPLAM 100 ÜRÜN")));
    QVERIFY(w.hazirRapor().sayfaMetinleri(w.sayfaSayisi() - 1).contains(QStringLiteral("ÜRÜN 100")));
}

void TestOnizleme::olmayanDosyaBosOnizleme()
{
    Onizleme w;
    w.raporuAc(m_folder->file(QStringLiteral("yok.fr3")));
    QCOMPARE(w.sayfaSayisi(), 0);
    QVERIFY((*m_platform)->boxes.isEmpty());
    QVERIFY(!w.yazdirEylemi->isEnabled());
    w.sonrakiSayfaEylemi->trigger();
    QVERIFY(!w.bul(QStringLiteral("x")));
    QVERIFY(!w.disaAktar(Onizleme::DisaAktarma::Pdf));
}

void TestOnizleme::bozukDosyaSoylenir()
{
    QFile f(m_rapor);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<rapor><sayfa>");
    f.close();
    Onizleme w;
    w.raporuAc(m_rapor);
    QCOMPARE(w.sayfaSayisi(), 0);
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QVERIFY((*m_platform)->boxes.at(0).text.startsWith(QStringLiteral("RAPOR DOSYASI OKUNAMADI")));
}

void TestOnizleme::ikiOnizlemeBirbiriniBozmaz()
{
    const QString ikinci = listeRaporu(*m_folder, 5, QStringLiteral("MEYVE"));
    // The first previewer opens after the second printout refilled the report table.
    Onizleme bir, iki;
    bir.raporuAc(m_rapor);
    iki.raporuAc(ikinci);
    QCOMPARE(bir.sayfaSayisi(), 3);
    QCOMPARE(iki.sayfaSayisi(), 1);
    QVERIFY(bir.hazirRapor().sayfaMetinleri(0).contains(QStringLiteral("ÜRÜN 1")));
    QVERIFY(!bir.hazirRapor().sayfaMetinleri(0).contains(QStringLiteral("MEYVE 1")));
    QVERIFY(iki.hazirRapor().sayfaMetinleri(0).contains(QStringLiteral("MEYVE 5")));
    QVERIFY(!iki.hazirRapor().sayfaMetinleri(0).contains(QStringLiteral("ÜRÜN 1")));
    QFile::remove(ikinci);
}

void TestOnizleme::ekranGoruntusu()
{
    const QString ikiSayfa = listeRaporu(*m_folder, 60);
    Onizleme w;
    w.raporuAc(ikiSayfa);
    QCOMPARE(w.sayfaSayisi(), 2);
    w.resize(1100, 900);
    w.anahatEylemi->setChecked(true);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.yakinlikVer(0.75);
    const QImage resim = w.grab().toImage();
    QVERIFY(resim.save(testOutputPath(QStringLiteral("onizleme_iki_sayfa.png"))));
    // The pages are drawn: the view holds a white page with the report's dark text on it.
    const QRect sayfaAlani(w.centralWidget()->mapTo(&w, QPoint()), w.centralWidget()->size());
    QVERIFY(yakinPikselSayisi(resim, sayfaAlani, Qt::white, 0) >
            sayfaAlani.width() * sayfaAlani.height() / 10);
    QVERIFY(yakinPikselSayisi(resim, sayfaAlani, Qt::black, 120) > 200);
    QCOMPARE(w.windowTitle(), QStringLiteral("ÖNİZLEME"));
    QFile::remove(ikiSayfa);
}

void TestOnizleme::kendiBoyutuVar()
{
    // Shown without a window manager that maximises it, the preview still takes most of the
    // screen, inside it.
    Onizleme w;
    w.raporuAc(m_rapor);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect alan = w.screen()->availableGeometry();
    QVERIFY2(w.width() >= alan.width() * 8 / 10 && w.height() >= alan.height() * 8 / 10,
             qPrintable(QStringLiteral("%1x%2").arg(w.width()).arg(w.height())));
    QVERIFY(alan.contains(w.geometry()));
}

void TestOnizleme::escKapatir()
{
    Onizleme w;
    w.raporuAc(m_rapor);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    // Also while the page-number box or the zoom box has the focus.
    for (QWidget *kutu :
         {static_cast<QWidget *>(w.sayfaNoKutusu), static_cast<QWidget *>(w.yakinlikKutusu)}) {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        kutu->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY2(!w.isVisible(), qPrintable(kutu->objectName()));
    }
    // The find bar open with the focus in it: Esc closes the bar first.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.bulEylemi->trigger();
    QTest::keyClick(w.bulunacakMetin, Qt::Key_Escape);
    QVERIFY(w.isVisible());
    QVERIFY(w.bulmaCubugu->isHidden());
}

void TestOnizleme::tamEkran()
{
    Onizleme w;
    w.raporuAc(m_rapor);
    w.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.tamEkranEylemi->shortcut(), QKeySequence(Qt::Key_F11));
    QTest::keyClick(&w, Qt::Key_F11);
    QTRY_VERIFY(w.isFullScreen());
    QTest::keyClick(&w, Qt::Key_F11);
    QTRY_VERIFY(!w.isFullScreen());
    QVERIFY(w.isMaximized());
}

void TestOnizleme::gorunumHatirlanir()
{
    {
        Onizleme w;
        QVERIFY(!w.anahatEylemi->isChecked());
        w.raporuAc(m_rapor);
        w.anahatEylemi->setChecked(true);
    }
    // The next run opens with the outline shown.
    Onizleme sonraki;
    QVERIFY(sonraki.anahatEylemi->isChecked());
    sonraki.raporuAc(m_rapor);
    sonraki.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sonraki));
    QVERIFY(sonraki.anahatAgaci->isVisible());
    sonraki.anahatEylemi->setChecked(false);
    QVERIFY(!Onizleme().anahatEylemi->isChecked());
}

void TestOnizleme::programlarAyniAnda()
{
    // Two previewers started as Velostra starts them, each on its own report file: both come
    // up, and each takes its own file away when it ends.
    const QString ikinci = listeRaporu(*m_folder, 5, QStringLiteral("MEYVE"));
    QVERIFY(!ikinci.isEmpty());
    // Checked as an installation is (--dene): each loads, lays out and shows its report, says
    // so and ends by itself; a crash would end it otherwise.
    SurecAyari ayar;
    ayar.sureMs = 60000;
    ayar.kanallar = QProcess::ForwardedErrorChannel;
    Surec bir(QStringLiteral(RAPORLA_PROGRAMI), {QStringLiteral("--dene"), m_rapor}, ayar);
    Surec iki(QStringLiteral(RAPORLA_PROGRAMI), {QStringLiteral("--dene"), ikinci}, ayar);
    QVERIFY(bir.basladi() && iki.basladi());
    for (Surec *p : {&bir, &iki}) {
        const SurecSonucu s = p->bitir();
        QVERIFY2(s.basarili(), qPrintable(s.aciklama()));
        const QString cikti = QString::fromUtf8(s.cikti);
        QVERIFY2(QRegularExpression(QStringLiteral("^Önizleme açıldı: [1-9]\\d* sayfa$"))
                     .match(cikti.trimmed())
                     .hasMatch(),
                 qPrintable(cikti));
    }
    // Each took its own file away when it closed, the other's stayed until then.
    QVERIFY(!QFileInfo::exists(m_rapor));
    QVERIFY(!QFileInfo::exists(ikinci));
}

void TestOnizleme::kapaninOnizlemeDosyasiGider_data()
{
    QTest::addColumn<QString>("tur");
    QTest::addColumn<bool>("gider");
    QTest::newRow("bir önizlemenin dosyası") << QStringLiteral("onizleme") << true;
    QTest::newRow("program klasörünün şablonu") << QStringLiteral("sablon") << false;
    QTest::newRow("rapor klasörü dışında önizleme adlı dosya") << QStringLiteral("disarida") << false;
}

void TestOnizleme::kapaninOnizlemeDosyasiGider()
{
    // The previewer takes a preview's file (product names, prices, the shop's figures) away when
    // it closes; a file it was started on by hand is never removed.
    QFETCH(QString, tur);
    QFETCH(bool, gider);
    QString dosya = m_rapor;
    if (tur == QLatin1String("sablon")) {
        dosya = m_folder->file(QStringLiteral("liste_deneme.fr3"));
    } else if (tur == QLatin1String("disarida")) {
        dosya = m_folder->file(QStringLiteral("rapor-abc123.fr3"));
        QVERIFY(QFile::copy(m_rapor, dosya));
    }
    const ProgramCiktisi s =
        programinCiktisi(QStringLiteral(RAPORLA_PROGRAMI), {QStringLiteral("--dene"), dosya});
    QCOMPARE(s.cikisKodu, 0);
    QVERIFY2(s.cikti.startsWith(QStringLiteral("Önizleme açıldı")), qPrintable(s.cikti));
    QCOMPARE(QFileInfo::exists(dosya), !gider);
}

void TestOnizleme::olduruleninDosyasiBaslangictaGider()
{
    // Four preview files of an hour ago: one a previewer still shows, one of a previewer that was
    // killed, one a previewer shows that is killed now; and one written a moment ago whose
    // previewer may still be starting.
    const QString acik = m_rapor;
    const QString olduruldu = listeRaporu(*m_folder, 3, QStringLiteral("ELMA"));
    const QString simdiOldurulen = listeRaporu(*m_folder, 3, QStringLiteral("ARMUT"));
    const QString yeni = listeRaporu(*m_folder, 3, QStringLiteral("KİRAZ"));
    for (const QString &f : {acik, olduruldu, simdiOldurulen})
        QVERIFY(eskit(f, 3600));
    SurecAyari ayar;
    ayar.kanallar = QProcess::ForwardedErrorChannel;
    Surec gosteren(QStringLiteral(RAPORLA_PROGRAMI), {acik}, ayar);
    Surec oldurulen(QStringLiteral(RAPORLA_PROGRAMI), {simdiOldurulen}, ayar);
    QVERIFY(gosteren.basladi() && oldurulen.basladi());
    QTRY_VERIFY_WITH_TIMEOUT(kilitTutuluyor(acik, "FLOCK") && kilitTutuluyor(simdiOldurulen, "FLOCK"), 30000);
    QVERIFY(!oldurulen.bitir(Surec::Bitis::Oldur, 10000).zamanAsti);
    QVERIFY(QFileInfo::exists(simdiOldurulen));

    // The next start.
    Fr_raport_module::eskiOnizlemeleriSil();
    QVERIFY(QFileInfo::exists(acik));
    QVERIFY(!QFileInfo::exists(olduruldu));
    QVERIFY(!QFileInfo::exists(simdiOldurulen));
    QVERIFY(QFileInfo::exists(yeni));

    QVERIFY(!gosteren.bitir(Surec::Bitis::Oldur).zamanAsti);
    QFile::remove(yeni);
}

QTEST_MAIN(TestOnizleme)
#include "tst_onizleme.moc"
