// The cash report windows through their controls: the per-user report with its best-seller
// panel, workbook and return; the per-product report with its product panel and best sellers;
// the payments report with its correction; each printout with its bound memos.

#include "cash/encoksatanpaneli.h"
#include "cash/kasaaciklama.h"
#include "cash/kasakayit.h"
#include "cash/kasarapor.h"
#include "cash/kasaraporkayit.h"
#include "cash/nakitraporfrm.h"
#include "cash/urunbazlirapor.h"
#include "platform/scripted.h"
#include "report/cizim.h"
#include "report/raporcikti.h"
#include "tests/cash/kasafikstur.h"
#include "tests/cash/raporfikstur.h"
#include "tests/support/kucukdisk.h"
#include "tests/support/openpyxl.h"
#include "tests/support/penceretesti.h"
#include "tests/support/pencereyardimi.h"
#include "tests/support/rapordokum.h"
#include "tests/support/testfolder.h"
#include "tests/support/yazmahedefleri.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/metinkutusu.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using platform::Answer;
using testrapor::memolar;

namespace {

// Where a label draws its text, in the coordinates of the window.
QRect yaziYeri(const QLabel *etiket)
{
    // The label's contents area, inside its frame and margins.
    const QRect ic = etiket->contentsRect();
    // Width of the whole text and height of one line, so a single-line label is assumed.
    const QSize boy(etiket->fontMetrics().horizontalAdvance(etiket->text()), etiket->fontMetrics().height());
    // Places that size inside the contents area by the label's own alignment and direction.
    const QRect yer = QStyle::alignedRect(etiket->layoutDirection(), etiket->alignment(), boy, ic);
    // Moved into window coordinates so labels in different parents can be compared.
    return QRect(etiket->mapTo(etiket->window(), yer.topLeft()), yer.size());
}

// The text of a figure label of the panel, found by its name.
QString etiket(const QWidget &panel, const char *ad)
{
    // Found by object name anywhere under the panel.
    const auto *e = panel.findChild<QLabel *>(QString::fromLatin1(ad));
    // A missing label yields a marker text with its name, so a comparison fails and names it
    // instead of crashing.
    return e ? e->text() : QStringLiteral("<%1 yok>").arg(QString::fromLatin1(ad));
}

// Texts of column k of every row, in the order rows() returns them.
QStringList sutun(const ListeGorunumu *liste, int k)
{
    QStringList t;
    for (QTreeWidgetItem *oge : liste->rows())
        t << oge->text(k);
    return t;
}

} // namespace

// Drives the report windows through their buttons, keys and signals and checks what they show,
// what the scripted platform recorded (boxes, questions, file choices, started programs) and what
// the folder holds afterwards.
class TestKasaRaporlari : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void kullaniciAcilis();
    void kullaniciSecimi();
    void kullaniciDokumuKasaSecilmeden();
    void enCokSatanPaneli();
    void enCokSatanDokumuTumSatirlar();
    void enCokSatanTutariBirKezYuvarlanir();
    void excelAktarimi();
    void excelIptal();
    void excelYeriReddedilir_data();
    void excelYeriReddedilir();
    void excelYazilamayincaNedeni_data();
    void excelYazilamayincaNedeni();
    void iadeSeciliSatir_data();
    void iadeSeciliSatir();
    void iadeHayir();
    void iadeBosListe();

    void urunArama_data();
    void urunArama();
    void urunRaporu();
    void bosUrunListesi();
    void enCokSatanlarDonemi();

    void odemeListesi();
    void odemeDuzeltme();
    void odemeDuzeltmeReddi();
    void odemeDuzeltmesineOkutma_data();
    void odemeDuzeltmesineOkutma();
    void odemeIadesiDuzeltilmez_data();
    void odemeIadesiDuzeltilmez();
    void odemeIadedenOnceAcildi();
    void odemeDuzeltmeBosListe();
    // both totals bars
    void dokumler_data();
    void dokumler();
    void kullaniciDokumuRakamlariTam();
    void toplamlarBasliklarininAltinda_data();
    void toplamlarBasliklarininAltinda();
    // every list with totals
    void okunamayanTutar_data();
    void okunamayanTutar();

private:
    // The report the last printout sent to preview, gathered from the platform and the folder.
    rapor::HazirRapor onizlenenRapor();
    // Replaces the users table with three known names for the user combo.
    void kullanicilar();
};

// Runs the base setup, then fixes the clock at 20:00 of the fixture day.
void TestKasaRaporlari::init()
{
    PencereTesti::init();
    // Nothing more to set up when the base setup already failed.
    if (QTest::currentTestFailed())
        return;
    (*m_platform)->fixedNow = QDateTime(raporfikstur::Gun, QTime(20, 0));
}

void TestKasaRaporlari::kullanicilar()
{
    // Cleared first so only these three names appear.
    m_folder->exec(QStringLiteral("DELETE FROM KULLANICILAR"));
    for (const char *ad : {"MÜDÜR", "KASİYER", "ALİ"})
        m_folder->exec(QStringLiteral("INSERT INTO KULLANICILAR (kullaniciadi) VALUES (?)"),
                       {QString::fromUtf8(ad)});
}

rapor::HazirRapor TestKasaRaporlari::onizlenenRapor()
{
    // Read back from the platform's preview record and the folder.
    return testrapor::onizlenen(**m_platform, *m_folder);
}

// --- per user -------------------------------------------------------------------------------

void TestKasaRaporlari::kullaniciAcilis()
{
    raporfikstur::satislar(*m_folder);
    kullanicilar();
    // Opened with a firm name; the constructor lists the day's lines without a chosen user.
    KasaRapor w(QStringLiteral("FİRMA"));
    QCOMPARE(w.windowTitle(), QStringLiteral("KULLANICI BAZLI RAPORLAR"));
    QStringList secenekler;
    for (int i = 0; i < w.kasacmb->count(); ++i)
        secenekler << w.kasacmb->itemText(i);
    // "TUMU" first, then the three users in alphabetical order.
    QCOMPARE(secenekler, (QStringList{"TUMU", "ALİ", "KASİYER", "MÜDÜR"}));
    // The combo starts with no text even though the list shows every user.
    QCOMPARE(w.kasacmb->currentText(), QString());
    // Opens on every user's lines of today, newest first.
    QCOMPARE(w.ListView1->topLevelItemCount(), 7);
    // Columns: barcode, name, quantity, price, discount, amount, time, user, group.
    QCOMPARE(testrapor::satirMetinleri(w.ListView1->topLevelItem(4)),
             (QStringList{"8690000000012", "ÇAY 500 GR", "2", "3,00", "1,00", "6,00", "15.03.2026 10:00:00",
                          "MÜDÜR", "İÇECEK"}));
    // Each row carries its stored otokod, which the return uses.
    QCOMPARE(
        ListeGorunumu::tag(w.ListView1->topLevelItem(4)).toString(),
        m_folder->value(QStringLiteral("SELECT otokod FROM KAYITLAR WHERE tarih = '15.03.2026 10:00:00'")));
    // Same figures as the "all users" row of the non-window test.
    QCOMPARE((QStringList{w.rakamlar.alistoplamlbl->text(), w.rakamlar.satistoplamlbl->text(),
                          w.rakamlar.iskontotoplbl->text(), w.rakamlar.toplamkarlbl->text(),
                          w.rakamlar.miktartoplamlbl->text(), w.rakamlar.islemsayisi->text()}),
             (QStringList{"37,00", "49,50", "1,00", "12,50", "17,5", "7"}));
    // The panel button, the return button and the best-seller panel all start hidden.
    QVERIFY(!w.Button1->isVisibleTo(&w));
    QVERIFY(!w.jcbutton4->isVisibleTo(&w));
    QVERIFY(!w.Frame2->isVisibleTo(&w));
    // A date change while no user is chosen lists nothing.
    w.DTPicker2->setDate(raporfikstur::Gun.addDays(-1));
    // With no user chosen a date change clears the list and zeroes the figures.
    QCOMPARE(w.ListView1->topLevelItemCount(), 0);
    QCOMPARE(w.rakamlar.satistoplamlbl->text(), QStringLiteral("0,00"));
    QCOMPARE(w.rakamlar.islemsayisi->text(), QStringLiteral("0"));
}

// Choosing a user filters the list, and later date changes keep that filter.
void TestKasaRaporlari::kullaniciSecimi()
{
    raporfikstur::satislar(*m_folder);
    kullanicilar();
    KasaRapor w(QStringLiteral("FİRMA"));
    w.kasacmb->setCurrentText(QStringLiteral("KASİYER"));
    // Setting the text emits no activated signal, so the test emits it as a user's choice would.
    Q_EMIT w.kasacmb->activated(w.kasacmb->currentIndex());
    QCOMPARE(sutun(w.ListView1, 6), (QStringList{"15.03.2026 23:59:59", "15.03.2026 11:00:00",
                                                 "15.03.2026 09:00:00", "15.03.2026 08:00:00"}));
    QCOMPARE(w.rakamlar.miktartoplamlbl->text(), QStringLiteral("14,5"));
    QCOMPARE(w.rakamlar.toplamkarlbl->text(), QStringLiteral("9,50"));
    // The range follows the pickers for the chosen user.
    w.DTPicker3->setDate(raporfikstur::Gun.addDays(1));
    // The range now reaches the 16th: one more KASİYER line.
    QCOMPARE(w.ListView1->topLevelItemCount(), 5);
    w.kasacmb->setCurrentText(QStringLiteral("TUMU"));
    Q_EMIT w.kasacmb->activated(w.kasacmb->currentIndex());
    // "TUMU" lists every user over both days.
    QCOMPARE(w.ListView1->topLevelItemCount(), 8);
}

// The printout needs a chosen user: a warning and no started program.
void TestKasaRaporlari::kullaniciDokumuKasaSecilmeden()
{
    raporfikstur::satislar(*m_folder);
    KasaRapor w(QStringLiteral("FİRMA"));
    w.jcbutton2->click();
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("KASA SEÇİN.")});
    QCOMPARE((*m_platform)->boxes.at(0).title, QStringLiteral("UYARI"));
    QVERIFY((*m_platform)->started.isEmpty());
}

// Opens the best-seller panel, lists the day by price, checks totals, sorting by header click and
// closing.
void TestKasaRaporlari::enCokSatanPaneli()
{
    raporfikstur::satislar(*m_folder);
    KasaRapor w(QStringLiteral("FİRMA"));
    // Opens the panel, which starts on the report's day.
    w.Button1->click();
    QVERIFY(w.Frame2->isVisibleTo(&w));
    QCOMPARE(w.Frame2->tarih1->date(), raporfikstur::Gun);
    // Lists the panel's groups for its range.
    w.Frame2->Button10->click();
    // Every group of the day is one line: by barcode, name and price, whatever the quantity.
    QCOMPARE(sutun(w.Frame2->ListView3, 1), (QStringList{"ÇAY 500 GR", "ÇAY 500 GR", "ÇAY ESKİ", "ŞEKER 1 KG",
                                                         "CİPS", "CİPS", "BEDAVA NUMUNE"}));
    QCOMPARE(testrapor::satirMetinleri(w.Frame2->ListView3->topLevelItem(5)),
             (QStringList{"8690000000036", "CİPS", "2,5", "3,00", "7,50"}));
    // This panel's rows have no tick boxes.
    QVERIFY(w.Frame2->ListView3->topLevelItem(5)->data(0, Qt::CheckStateRole).isNull());
    // Count 7; quantity 17,5; sum of the listed prices 3 + 4 + 4 + 2,5 + 3 + 3 + 0 = 19,50; sum of
    // the amounts 6 + 4 + 4 + 25 + 3 + 7,5 + 0 = 49,50.
    QCOMPARE((QStringList{etiket(*w.Frame2, "countlbl"), etiket(*w.Frame2, "toplamlbl"),
                          etiket(*w.Frame2, "topfiyatlbl"), etiket(*w.Frame2, "toptutarlbl")}),
             (QStringList{"7", "17,5", "19,50", "49,50"}));
    // Header clicks: the quantity as a number (the first click descending), the code not at all.
    w.Frame2->ListView3->header()->sectionClicked(2);
    QStringList miktarlar = sutun(w.Frame2->ListView3, 2);
    QCOMPARE(miktarlar.first(), QStringLiteral("10"));
    QCOMPARE(miktarlar.last(), QStringLiteral("0"));
    w.Frame2->ListView3->header()->sectionClicked(2);
    miktarlar = sutun(w.Frame2->ListView3, 2);
    QCOMPARE(miktarlar.first(), QStringLiteral("0"));
    QCOMPARE(miktarlar.last(), QStringLiteral("10"));
    const QStringList once = sutun(w.Frame2->ListView3, 1);
    // A click on the code header leaves the order of names unchanged.
    w.Frame2->ListView3->header()->sectionClicked(0);
    QCOMPARE(sutun(w.Frame2->ListView3, 1), once);
    // Closes the panel.
    w.Frame2->Image20->click();
    QVERIFY(!w.Frame2->isVisibleTo(&w));
}

// Prints the best-seller panel over two days for a chosen user and checks the bound memos.
void TestKasaRaporlari::enCokSatanDokumuTumSatirlar()
{
    raporfikstur::satislar(*m_folder);
    kullanicilar();
    KasaRapor w(QStringLiteral("FİRMA"));
    w.kasacmb->setCurrentText(QStringLiteral("MÜDÜR"));
    Q_EMIT w.kasacmb->activated(w.kasacmb->currentIndex());
    w.Button1->click();
    // Starting a day earlier takes in the 14th, giving eight rows.
    w.Frame2->tarih1->setDate(raporfikstur::Gun.addDays(-1));
    w.Frame2->Button10->click();
    // Prints with no row ticked: every listed row goes to the report.
    w.Button2->click();
    const QMap<QString, QStringList> m = memolar(onizlenenRapor());
    // Every listed row, in the list's order.
    QCOMPARE(m.value("Memo2"), (QStringList{"ÇAY 500 GR", "ÇAY 500 GR", "ÇAY ESKİ", "ŞEKER 1 KG",
                                            "ŞEKER 1 KG", "CİPS", "CİPS", "BEDAVA NUMUNE"}));
    // The first row's bound amount.
    QCOMPARE(m.value("Memo19").first(), QStringLiteral("6,00"));
    // The two range memos carry the panel's start and end dates.
    QCOMPARE(m.value("Memo18"), QStringList{"14.03.2026"});
    QCOMPARE(m.value("Memo20"), QStringList{"15.03.2026"});
    // Count 8, quantity 18,5, sum of prices 22,00 and sum of amounts 52,00 of all listed rows.
    QCOMPARE(m.value("Memo40"), QStringList{"8"});
    QCOMPARE(m.value("Memo44"), QStringList{"18,5"});
    QCOMPARE(m.value("Memo42"), QStringList{"22,00"});
    QCOMPARE(m.value("Memo17"), QStringList{"52,00"});
    // Names the user chosen in the combo.
    QCOMPARE(m.value("Memo14"), QStringList{"MÜDÜR"});
}

void TestKasaRaporlari::enCokSatanTutariBirKezYuvarlanir()
{
    // A row per unit price shows quantity × price rounded once to the kuruş, the amount the till
    // stored for the line: 1,001 kg at 4,95 (4,95495) is 4,95, never 4,9550 and then 4,96.
    const char *satirlar[][4] = {{"2810010", "1,001", "4,95", "4,95"},
                                 {"2810020", "1,999", "5,01", "10,01"},
                                 {"2810030", "2,001", "4,95", "9,90"},
                                 {"2810040", "1,501", "4,96", "7,44"}};
    // One line per row at 09:00 with the stored amount the till rounded.
    for (const auto &s : satirlar)
        raporfikstur::satir(*m_folder, QString::fromLatin1(s[0]),
                            QStringLiteral("PEYNİR ") + QLatin1String(s[0]), QString::fromLatin1(s[1]),
                            QString::fromLatin1(s[2]), QStringLiteral("0"), QString::fromLatin1(s[3]),
                            QStringLiteral("15.03.2026 09:00:00"), QStringLiteral("1"),
                            QStringLiteral("KASİYER"));
    KasaRapor w(QStringLiteral("FİRMA"));
    w.Button1->click();
    // Lists the panel of the day by price.
    w.Frame2->Button10->click();
    QMap<QString, QString> listede;
    for (QTreeWidgetItem *oge : w.Frame2->ListView3->rows())
        listede.insert(oge->text(0), oge->text(4));
    QMap<QString, QString> saklanan;
    for (const QStringList &r : m_folder->rows(QStringLiteral("SELECT barkod, tutar FROM KAYITLAR")))
        saklanan.insert(r.at(0), r.at(1));
    // Worked: 1,999 × 5,01 = 10,01499 shows 10,01; 2,001 × 4,95 = 9,90495 shows 9,90; 1,501 × 4,96
    // = 7,44496 shows 7,44.
    QCOMPARE(listede, saklanan);
    // Sum of the four stored amounts: 4,95 + 10,01 + 9,90 + 7,44 = 32,30.
    QCOMPARE(etiket(*w.Frame2, "toptutarlbl"), QStringLiteral("32,30"));
}

// Exports the panel to a workbook in a chosen folder over an older file and reads it back.
void TestKasaRaporlari::excelAktarimi()
{
    raporfikstur::satislar(*m_folder);
    QTemporaryDir klasor;
    // The export always writes this fixed name inside the chosen folder.
    const QString hedef = QDir(klasor.path()).filePath(QStringLiteral("EncokSatanUrunlerDetayli.xlsx"));
    QFile eski(hedef);
    QVERIFY(eski.open(QIODevice::WriteOnly));
    eski.write("eski");
    eski.close();
    KasaRapor w(QStringLiteral("FİRMA"));
    w.Button1->click();
    w.Frame2->Button10->click();
    (*m_platform)->fileNames.enqueue(klasor.path());
    w.Button11->click();
    QCOMPARE((*m_platform)->dialogCaptions, QStringList{QStringLiteral("AKTARIM İÇİN HEDEF SEÇİN")});
    // The completion box names the target after a carriage return.
    QCOMPARE((*m_platform)->boxTexts(),
             QStringList{QStringLiteral("AKTARIM İŞLEMİ TAMAMLANDI\rHEDEF:") + hedef});
    // The old file replaced by a workbook openpyxl reads: the list's header and its rows.
    const OpenpyxlOkunan okunan = openpyxlOku(hedef);
    QVERIFY2(okunan.hata.isEmpty(), qPrintable(okunan.hata));
    // Header cell A1 is the list's first column heading; B2 the first row's name.
    QCOMPARE(okunan.hucreler.value(QStringLiteral("A1")).second, w.Frame2->ListView3->headerItem()->text(0));
    QCOMPARE(okunan.hucreler.value(QStringLiteral("B2")).second,
             w.Frame2->ListView3->topLevelItem(0)->text(1));
}

// With no folder queued for the dialog, the export ends as cancelled with an information box.
void TestKasaRaporlari::excelIptal()
{
    KasaRapor w(QStringLiteral("FİRMA"));
    w.Button11->click();
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("İŞLEM İPTAL EDİLDİ")});
    QCOMPARE((*m_platform)->boxes.at(0).icon, platform::Icon::Information);
}

void TestKasaRaporlari::excelYeriReddedilir_data()
{
    // The workbook's folder chosen so that its fixed name is one of the files no export may
    // write: the program folder itself, or a folder where the name is a link to one of them.
    QTest::addColumn<int>("hedef"); // the row of YazmaHedefi::hepsi(); -1: the program folder
    // The program folder itself, whose expected box text is set in the test body.
    QTest::newRow("the program folder") << -1;
    // Rows of the ProgramKlasorunde kind get no row of their own here.
    for (qsizetype i = 0; i < YazmaHedefi::hepsi().size(); ++i)
        if (YazmaHedefi::hepsi().at(i).tur != YazmaHedefi::ProgramKlasorunde)
            QTest::addRow("%s", YazmaHedefi::hepsi().at(i).ad) << int(i);
}

void TestKasaRaporlari::excelYeriReddedilir()
{
    // An index into YazmaHedefi::hepsi(), or -1.
    QFETCH(int, hedef);
    raporfikstur::satislar(*m_folder);
    YazmaHedefi yer(*m_folder);
    QVERIFY(yer.isValid());
    auto vb = m_folder->connect(); // a till's connection: the logs stand beside data.pvx
    QVERIFY(vb->bagli());
    QString klasor = m_folder->path();
    // The box expected when the program folder is chosen.
    QString kutu = QStringLiteral("PROGRAM KLASÖRÜNE DIŞA AKTARIM YAPILAMAZ");
    if (hedef >= 0) {
        const YazmaHedefi::Satir &satir = YazmaHedefi::hepsi().at(hedef);
        // The folder that holds the workbook's name for that target, and the box that target
        // expects.
        klasor = QFileInfo(yer.yol(satir, kasarapor::CalismaKitabiAdi)).absolutePath();
        kutu = satir.kutu;
    }
    KasaRapor w(QStringLiteral("FİRMA"));
    w.Button1->click();
    w.Frame2->Button10->click();
    QVERIFY(w.Frame2->ListView3->topLevelItemCount() > 0);
    // State of the watched files before the export, compared after it.
    const QString once = yer.izler();
    (*m_platform)->fileNames.enqueue(klasor);
    w.Button11->click();
    // The dialog was asked and took the queued folder.
    QVERIFY((*m_platform)->fileNames.isEmpty());
    // No watched file changed, and exactly one critical box names the refusal.
    QCOMPARE(yer.izler(), once);
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QCOMPARE((*m_platform)->boxes.first().icon, platform::Icon::Critical);
    QVERIFY2((*m_platform)->lastBoxText().contains(kutu), qPrintable((*m_platform)->lastBoxText()));
}

void TestKasaRaporlari::excelYazilamayincaNedeni_data()
{
    // A workbook that cannot be written is told with its reason, and the file of that name (with
    // its inode) and every file of the program folder stay as they were.
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("neden");
    // Each row gives a case key and the reason the box must contain.
    QTest::newRow("a nearly full disk, over the file there") << "dolu"
                                                             << "DİSK DOLU";
    QTest::newRow("a folder it may not write, over the file there") << "izinsiz"
                                                                    << "YAZMA İZNİ YOK";
    QTest::newRow("a folder of that name") << "klasor"
                                           << "BU ADDA BİR KLASÖR VAR";
}

// Makes the workbook unwritable in three ways and checks the box and that nothing changed.
void TestKasaRaporlari::excelYazilamayincaNedeni()
{
    QFETCH(QString, durum);
    QFETCH(QString, neden);
    // The disk-full row runs its checks only where kucukdisk::icinde() holds; elsewhere it calls
    // kucukdisk::calistir() and returns.
    if (durum == u"dolu" && !kucukdisk::icinde()) {
        kucukdisk::calistir();
        return;
    }
    raporfikstur::satislar(*m_folder);
    YazmaHedefi yer(*m_folder);
    QVERIFY(yer.isValid());
    // The fixed workbook name inside the other folder the helper provides.
    const QString hedef = QDir(yer.digerKlasor()).filePath(kasarapor::CalismaKitabiAdi);
    if (durum == u"klasor") {
        // A directory already at the workbook's path.
        QVERIFY(QDir().mkdir(hedef));
    } else {
        QFile eski(hedef);
        // An older file at the workbook's path, which must survive.
        QVERIFY(eski.open(QIODevice::WriteOnly) && eski.write("eski dosya") > 0);
    }
    KasaRapor w(QStringLiteral("FİRMA"));
    w.Button1->click();
    w.Frame2->Button10->click();
    QVERIFY(w.Frame2->ListView3->topLevelItemCount() > 0);
    // Taken after listing so only the export's effect is compared.
    const QString once = yer.izler();

    // A filler file in the temporary folder, used only by the disk-full case.
    const QString dolgu = QDir::temp().filePath(QStringLiteral("dolgu"));
    if (durum == u"dolu")
        QVERIFY(kucukdisk::doldur(dolgu, 4096));
    // Read and enter only, so no file can be made there.
    if (durum == u"izinsiz")
        QVERIFY(QFile::setPermissions(yer.digerKlasor(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    {
        // Only the permission case runs the export inside this scope.
        std::optional<YetkisizKapsami> yetkisiz;
        if (durum == u"izinsiz") {
            yetkisiz.emplace();
            QVERIFY(yetkisiz->etkin());
        }
        (*m_platform)->fileNames.enqueue(yer.digerKlasor());
        w.Button11->click();
    }
    // Permissions and the filler are restored before any check so a failure leaves nothing behind.
    QFile::setPermissions(yer.digerKlasor(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::remove(dolgu);

    // The dialog was answered with the queued folder.
    QVERIFY((*m_platform)->fileNames.isEmpty());
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QCOMPARE((*m_platform)->boxes.first().icon, platform::Icon::Critical);
    const QString kutu = (*m_platform)->lastBoxText();
    // The box starts with the path and the reason and ends with advice to try another device.
    QVERIFY2(kutu.startsWith(QStringLiteral("DOSYA YAZILAMADI: ") + hedef + u'\n' + neden) &&
                 kutu.endsWith(QStringLiteral("\nBAŞKA BİR KAYIT AYGITI DENEYİN.")),
             qPrintable(kutu));
    QCOMPARE(yer.izler(), once);
}

void TestKasaRaporlari::iadeSeciliSatir_data()
{
    // The stock of ŞEKER 1 KG before and after its line of 10 comes back; the boxes after the
    // question. A stock no reader computes with is left as it is and named; the return goes ahead.
    QTest::addColumn<QString>("stok");
    QTest::addColumn<QString>("sonra");
    QTest::addColumn<QStringList>("kutular");
    const QString soru = QStringLiteral("8690000000029 ŞEKER 1 KG İADE EDİLSİN Mİ?");
    // A readable stock of 5 becomes 5 + 10 = 15.
    QTest::newRow("a stock it reads") << "5"
                                      << "15" << QStringList{soru};
    // An unreadable stock stays "abc" and a warning box names the product and its stored text.
    QTest::newRow("a stock it cannot read")
        << "abc"
        << "abc"
        << QStringList{soru,
                       QStringLiteral("İADE İŞLEMİ TAMAMLANDI. KAYITLI STOĞU OKUNAMAYAN ÜRÜNLERİN STOĞU "
                                      "DEĞİŞTİRİLMEDİ; ÜRÜN KARTINDAN DÜZELTİN:\nŞEKER 1 KG "
                                      "(8690000000029): \"abc\"")};
}

// Returns KASİYER's sugar line as MÜDÜR and checks stock, rows, the refund payment and the
// reloaded list.
void TestKasaRaporlari::iadeSeciliSatir()
{
    QFETCH(QString, stok);
    QFETCH(QString, sonra);
    QFETCH(QStringList, kutular);
    raporfikstur::satislar(*m_folder);
    kullanicilar();
    // A product row for the sugar with the row's stock text.
    m_folder->addProduct(QStringLiteral("8690000000029"), QStringLiteral("ŞEKER 1 KG"),
                         QStringLiteral("2,50"), stok);
    KasaRapor w(QStringLiteral("FİRMA"));
    // The signed-in user, who differs from the user chosen in the combo.
    w.kullanici = QStringLiteral("MÜDÜR");
    w.kasacmb->setCurrentText(QStringLiteral("KASİYER"));
    Q_EMIT w.kasacmb->activated(w.kasacmb->currentIndex());
    // Second row of KASİYER's newest-first list, the 11:00 sugar line.
    QTreeWidgetItem *seker = w.ListView1->topLevelItem(1);
    QCOMPARE(seker->text(1), QStringLiteral("ŞEKER 1 KG"));
    // Kept to show the sale row is gone afterwards.
    const QString otokod = ListeGorunumu::tag(seker).toString();
    w.ListView1->setCurrentItem(seker);
    // With no answer queued the return goes ahead after the question.
    w.jcbutton4->click();
    QCOMPARE((*m_platform)->boxTexts(), kutular);
    // The question defaults to No.
    QVERIFY((*m_platform)->askedDefaultNo(kutular.first()));
    if (kutular.size() > 1)
        QCOMPARE((*m_platform)->boxes.last().icon, platform::Icon::Warning);
    QCOMPARE(m_folder->value(QStringLiteral("SELECT stok FROM URUNLER")), sonra);
    // The returned sale row is deleted.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM KAYITLAR WHERE otokod = ?"), {otokod}),
             QStringLiteral("0"));
    // The refund goes out of the drawer as a payment row of the user signed in here.
    QCOMPARE(
        m_folder->rows(QStringLiteral("SELECT toplamtutar, nakitodemetutari, kartodemetutari, kullanici, "
                                      "islemtarihi FROM ODEMELER")),
        (QVector<QStringList>{{"-25", "-25", "0", "MÜDÜR", "15.03.2026 20:00:00"}}));
    // Reloaded with every user's lines; the combo keeps its text.
    QCOMPARE(w.kasacmb->currentText(), QStringLiteral("KASİYER"));
    // Six rows, one fewer than the day's seven; sales 49,50 − 25,00 = 24,50.
    QCOMPARE(w.ListView1->topLevelItemCount(), 6);
    QCOMPARE(w.rakamlar.satistoplamlbl->text(), QStringLiteral("24,50"));
}

// Answering No to the return's question deletes nothing and leaves the list as it was.
void TestKasaRaporlari::iadeHayir()
{
    raporfikstur::satislar(*m_folder);
    KasaRapor w(QStringLiteral("FİRMA"));
    (*m_platform)->answers.enqueue(Answer::No);
    w.jcbutton4->click();
    // All twelve stored lines of the fixture remain.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM KAYITLAR")), QStringLiteral("12"));
    QCOMPARE(w.ListView1->topLevelItemCount(), 7);
}

void TestKasaRaporlari::iadeBosListe()
{
    // With no sales the return reports nothing to cancel.
    KasaRapor w(QStringLiteral("FİRMA"));
    w.jcbutton4->click();
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("İPTAL EDİLECEK İŞLEM YOK!")});
}

// --- per product ----------------------------------------------------------------------------

void TestKasaRaporlari::urunArama_data()
{
    // Search text and the product names expected, in list order.
    QTest::addColumn<QString>("aranan");
    QTest::addColumn<QStringList>("bulunan");
    QTest::newRow("everything, by name")
        << "" << QStringList{"100% MEYVE", "CİPS", "ÇAY 500 GR", "İNCİR", "ŞEKER 1 KG"};
    // A lowercase "inc" finds "İNCİR".
    QTest::newRow("lower case, dotted i") << "inc" << QStringList{"İNCİR"};
    QTest::newRow("part of a barcode") << "0029" << QStringList{"ŞEKER 1 KG"};
    // An apostrophe finds nothing and raises no error box.
    QTest::newRow("apostrophe") << "o'" << QStringList{};
    // "%" is matched as a character: as a wildcard, "0%" would match every barcode.
    QTest::newRow("percent is a letter") << "0%" << QStringList{"100% MEYVE"};
}

// Searches the product picker and compares the names found; no box appears and the search text
// stays.
void TestKasaRaporlari::urunArama()
{
    QFETCH(QString, aranan);
    m_folder->addProduct(QStringLiteral("8690000000029"), QStringLiteral("ŞEKER 1 KG"),
                         QStringLiteral("2,50"));
    m_folder->addProduct(QStringLiteral("8690000000012"), QStringLiteral("ÇAY 500 GR"), QStringLiteral("4"));
    m_folder->addProduct(QStringLiteral("8690000000036"), QStringLiteral("CİPS"), QStringLiteral("3"));
    m_folder->addProduct(QStringLiteral("8690000000050"), QStringLiteral("İNCİR"), QStringLiteral("3"));
    m_folder->addProduct(QStringLiteral("8690000000067"), QStringLiteral("100% MEYVE"), QStringLiteral("3"));
    UrunBazliRapor w(QStringLiteral("FİRMA"));
    w.show();
    // Opens the product picker.
    w.jcbutton2->click();
    QVERIFY(w.Picture2->isVisibleTo(&w));
    w.urunarabul->setText(aranan);
    // Runs the search with the typed text.
    w.jcbutton1->click();
    QTEST(sutun(w.ListView2, 1), "bulunan");
    QVERIFY((*m_platform)->boxes.isEmpty());
    QCOMPARE(w.urunarabul->text(), aranan);
}

// Picks a product from the picker and lists its lines over the range; a second pick replaces the
// list.
void TestKasaRaporlari::urunRaporu()
{
    raporfikstur::satislar(*m_folder);
    m_folder->addProduct(QStringLiteral("8690000000036"), QStringLiteral("CİPS"), QStringLiteral("3"));
    m_folder->addProduct(QStringLiteral("8690000000029"), QStringLiteral("ŞEKER 1 KG"),
                         QStringLiteral("2,50"));
    UrunBazliRapor w(QStringLiteral("FİRMA"));
    QCOMPARE(w.windowTitle(), QStringLiteral("ÜRÜN BAZLI RAPOR"));
    // Nothing is listed until a product is picked.
    QCOMPARE(w.ListView1->topLevelItemCount(), 0);
    w.jcbutton2->click();
    // The range now ends on the 16th.
    w.DTPicker3->setDate(raporfikstur::Gun.addDays(1));
    w.ListView2->setCurrentItem(w.ListView2->topLevelItem(0));
    // Picking CİPS, first by name, lists its three lines of the three days.
    Q_EMIT w.ListView2->rowDoubleClicked(w.ListView2->topLevelItem(0));
    QCOMPARE(sutun(w.ListView1, 6),
             (QStringList{"16.03.2026 00:00:00", "15.03.2026 23:59:59", "15.03.2026 12:00:00"}));
    QCOMPARE(testrapor::satirMetinleri(w.ListView1->topLevelItem(1)),
             (QStringList{"8690000000036", "CİPS", "2,5", "3,00", "0", "7,50", "15.03.2026 23:59:59",
                          "KASİYER", "GIDA"}));
    // Same figures as the "one product, three days" row of the non-window test.
    QCOMPARE((QStringList{w.rakamlar.alistoplamlbl->text(), w.rakamlar.satistoplamlbl->text(),
                          w.rakamlar.iskontotoplbl->text(), w.rakamlar.toplamkarlbl->text(),
                          w.rakamlar.miktartoplamlbl->text(), w.rakamlar.islemsayisi->text()}),
             (QStringList{"9,00", "13,50", "0,00", "4,50", "4,5", "3"}));
    // The next product replaces the list.
    w.ListView2->setCurrentItem(w.ListView2->topLevelItem(1));
    Q_EMIT w.ListView2->rowDoubleClicked(w.ListView2->topLevelItem(1));
    // Sugar's single line replaces the chips' three.
    QCOMPARE(sutun(w.ListView1, 1), QStringList{"ŞEKER 1 KG"});
    // The picker stays open for the next choice.
    QVERIFY(w.Picture2->isVisibleTo(&w));
}

// A double-click on an empty product list gives a box and keeps the picker.
void TestKasaRaporlari::bosUrunListesi()
{
    UrunBazliRapor w(QStringLiteral("FİRMA"));
    w.show();
    w.jcbutton2->click();
    // Waits for the window to be on screen so the click lands on a laid-out viewport.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.ListView2->topLevelItemCount(), 0);
    QTest::mouseDClick(w.ListView2->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("LİSTEDE ÜRÜN YOK.")});
    QCOMPARE((*m_platform)->boxes.at(0).title, QStringLiteral("BİLGİ"));
    // Titled "BİLGİ" but with the critical icon.
    QCOMPARE((*m_platform)->boxes.at(0).icon, platform::Icon::Critical);
    QVERIFY(w.Picture2->isVisibleTo(&w));
}

// The product report's best-seller panel: product grouping, tick boxes, totals and closing with
// Esc.
void TestKasaRaporlari::enCokSatanlarDonemi()
{
    raporfikstur::satislar(*m_folder);
    UrunBazliRapor w(QStringLiteral("FİRMA"));
    w.show();
    w.jcbutton3->click();
    QVERIFY(w.Frame2->isVisibleTo(&w));
    w.Frame2->Button10->click();
    // Five product groups, as in the non-window product-based test.
    QCOMPARE(w.Frame2->ListView3->topLevelItemCount(), 5);
    QCOMPARE(testrapor::satirMetinleri(w.Frame2->ListView3->topLevelItem(0)),
             (QStringList{"8690000000012", "ÇAY 500 GR", "3", "3,33", "10,00"}));
    // Here every row has a tick box, not ticked, and the window adds no workbook button.
    QCOMPARE(w.Frame2->ListView3->topLevelItem(0)->checkState(0), Qt::Unchecked);
    // The panel's Button11 here is not an Excel export.
    QVERIFY(!w.Frame2->findChild<QPushButton *>(QStringLiteral("Button11"))
                 ->text()
                 .contains(QStringLiteral("Excel")));
    QCOMPARE(testrapor::satirMetinleri(w.Frame2->ListView3->topLevelItem(4)),
             (QStringList{"8690000000043", "BEDAVA NUMUNE", "0", "0,00", "0,00"}));
    // Two lines of three units in all rank above one line of ten.
    QCOMPARE(sutun(w.Frame2->ListView3, 1),
             (QStringList{"ÇAY 500 GR", "CİPS", "ÇAY ESKİ", "ŞEKER 1 KG", "BEDAVA NUMUNE"}));
    // Quantity 17,5; sum of averages 3,33 + 3,00 + 4,00 + 2,50 + 0,00 = 12,83; amount 49,50; five
    // rows.
    QCOMPARE((QStringList{etiket(*w.Frame2, "toplamlbl"), etiket(*w.Frame2, "ortfiyatlbl"),
                          etiket(*w.Frame2, "toplamtutarlbl"), etiket(*w.Frame2, "countlbl")}),
             (QStringList{"17,5", "12,83", "49,50", "5"}));
    // Esc closes the panel, not the window; the list stays.
    QTest::keyClick(w.Frame2->ListView3, Qt::Key_Escape);
    QVERIFY(!w.Frame2->isVisibleTo(&w));
    QVERIFY(w.isVisible());
    // Reopened, the panel still holds its five rows without relisting.
    w.jcbutton3->click();
    QCOMPARE(w.Frame2->ListView3->topLevelItemCount(), 5);
}

// --- payments -------------------------------------------------------------------------------

void TestKasaRaporlari::odemeListesi()
{
    raporfikstur::odemeler(*m_folder);
    nakitraporfrm w(QStringLiteral("FİRMA"));
    QCOMPARE(w.windowTitle(), QStringLiteral("SATIŞ NAKİT RAPORLARI"));
    // Nothing is listed until Button1.
    QCOMPARE(w.ListView1->topLevelItemCount(), 0);
    w.Button1->click();
    QCOMPARE(w.ListView1->topLevelItemCount(), 3);
    // Amounts formatted as money here ("1.234,50"), unlike the stored text "1234,5".
    QCOMPARE(testrapor::satirMetinleri(w.ListView1->topLevelItem(1)),
             (QStringList{"15.03.2026 12:00:00", "1.234,50", "0,00", "1.234,50", "KASİYER"}));
    QCOMPARE((QStringList{w.kartlbl->text(), w.nakitlbl->text(), w.toplamtutarlbl->text()}),
             (QStringList{"1.294,50", "85,00", "1.384,50"}));
    // Moves DTPicker1 to the next day, after which the listing is empty and the total zero.
    w.DTPicker1->setDate(raporfikstur::Gun.addDays(1));
    w.Button1->click();
    QCOMPARE(w.ListView1->topLevelItemCount(), 0);
    QCOMPARE(w.toplamtutarlbl->text(), QStringLiteral("0,00"));
}

// Corrects the 09:00 payment through the panel and checks the stored row and the new totals.
void TestKasaRaporlari::odemeDuzeltme()
{
    raporfikstur::odemeler(*m_folder);
    nakitraporfrm w(QStringLiteral("FİRMA"));
    w.show();
    w.Button1->click();
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    // A double-click on a row opens the correction panel filled with its stored parts.
    Q_EMIT w.ListView1->rowDoubleClicked(w.ListView1->topLevelItem(0));
    QVERIFY(w.Picture4->isVisibleTo(&w));
    QCOMPARE((QStringList{w.karttxt->text(), w.nakittxt->text(), w.tutartxt->text()}),
             (QStringList{"60", "40", "100"}));
    w.karttxt->clear();
    // The box keeps "30,5" only: the second comma, the dot, the minus and the letter are refused.
    QTest::keyClicks(w.karttxt, QStringLiteral("30,5,.-x"));
    QCOMPARE(w.karttxt->text(), QStringLiteral("30,5"));
    w.nakittxt->setText(QStringLiteral("69,5"));
    w.jcbutton7->click();
    // The confirmation question, answered with the platform's default.
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("İSLEMİ ONAYLAMAK İSTİYOR MUSUNUZ?")});
    QCOMPARE(
        m_folder->rows(QStringLiteral("SELECT kartodemetutari, nakitodemetutari, toplamtutar FROM ODEMELER "
                                      "WHERE islemtarihi = '15.03.2026 09:00:00'")),
        (QVector<QStringList>{{"30,5", "69,5", "100"}}));
    QVERIFY(!w.Picture4->isVisibleTo(&w));
    // Card 1.294,50 − 60 + 30,5 = 1.265,00; cash 85 − 40 + 69,5 = 114,50.
    QCOMPARE(w.kartlbl->text(), QStringLiteral("1.265,00"));
    QCOMPARE(w.nakitlbl->text(), QStringLiteral("114,50"));
}

// Refusals keep the panel open, and a No to the confirmation writes nothing.
void TestKasaRaporlari::odemeDuzeltmeReddi()
{
    raporfikstur::odemeler(*m_folder);
    nakitraporfrm w(QStringLiteral("FİRMA"));
    w.show();
    // Made active so the focus check below can see the box that got the focus.
    QApplication::setActiveWindow(&w);
    w.Button1->click();
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(2)); // 50 = 45 cash + 5 discount
    w.Button2->click();
    // The stored discount is shown in the panel.
    QCOMPARE(w.iskontolbl->text(), QStringLiteral("5"));
    // 0 card + 50 cash + 5 discount exceeds the total of 50.
    w.nakittxt->setText(QStringLiteral("50"));
    w.jcbutton7->click();
    QCOMPARE((*m_platform)->boxTexts(),
             QStringList{QStringLiteral("PARÇALI TUTARLAR, TOPLAM TUTARDAN FAZLA OLAMAZ")});
    QVERIFY(w.Picture4->isVisibleTo(&w));
    w.nakittxt->clear();
    w.jcbutton7->click();
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("PARÇALI ÖDEME TUTARLARINI KONTROL EDİN"));
    // The refusal moves the focus to the empty cash box.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.nakittxt));
    // Answering No writes nothing and keeps the panel.
    w.nakittxt->setText(QStringLiteral("45"));
    (*m_platform)->answers.enqueue(Answer::No);
    w.karttxt->setText(QStringLiteral("0"));
    w.jcbutton7->click();
    QVERIFY(w.Picture4->isVisibleTo(&w));
    // MÜDÜR's payment keeps its 45 cash.
    QCOMPARE(
        m_folder->value(QStringLiteral("SELECT nakitodemetutari FROM ODEMELER WHERE kullanici = 'MÜDÜR'")),
        QStringLiteral("45"));
    // Closes the panel without applying.
    w.jcbutton8->click();
    QVERIFY(!w.Picture4->isVisibleTo(&w));
}

void TestKasaRaporlari::odemeDuzeltmesineOkutma_data()
{
    // Keys a scanner sends into a box of the correction panel ("\n" its Enter): an entry past the
    // box's six characters, and a product's barcode ended with Enter, are refused with a box and
    // taken out of the box; "&Uygula" then finds the box empty and nothing is written.
    QTest::addColumn<QString>("hedef");
    QTest::addColumn<QString>("tuslar");
    QTest::addColumn<QString>("kutu");
    // A 13-digit barcode is longer than the six characters the card box allows.
    QTest::newRow("card, an EAN-13")
        << "karttxt"
        << "8690000000043\n"
        << "KART TUTARI EN FAZLA 6 KARAKTER OLABİLİR; YAZILAN KART TUTARI SİLİNDİ VE "
           "ÖDEME GÜNCELLENMEDİ. (KART TUTARI KUTUSUNA BARKOD OKUTULMUŞ OLABİLİR.)";
    QTest::newRow("cash, the weighed key")
        << "nakittxt"
        << "2812345\n"
        << "NAKİT TUTARI EN FAZLA 6 KARAKTER OLABİLİR; YAZILAN NAKİT TUTARI SİLİNDİ "
           "VE ÖDEME GÜNCELLENMEDİ. (NAKİT TUTARI KUTUSUNA BARKOD OKUTULMUŞ "
           "OLABİLİR.)";
    // "1000" fits the box but is the barcode of a stored product, named in the box.
    QTest::newRow("total, four digits")
        << "tutartxt"
        << "1000\n"
        << "TOPLAM TUTAR KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 1000 (KİBRİT). TOPLAM "
           "TUTAR OLARAK ALINMADI VE SİLİNDİ. TOPLAM TUTAR 1000 İSE YENİDEN YAZIP \"UYGULA\" DÜĞMESİYLE "
           "ALIN.";
}

// Types scanner keys into one correction box and checks the box, the cleared text and that nothing
// is written.
void TestKasaRaporlari::odemeDuzeltmesineOkutma()
{
    QFETCH(QString, hedef);
    QFETCH(QString, tuslar);
    raporfikstur::odemeler(*m_folder);
    // Makes "1000" a product barcode for the total-box row.
    m_folder->addProduct(QStringLiteral("1000"), QStringLiteral("KİBRİT"), QStringLiteral("0,50"));
    const QString oncesi =
        QStringLiteral("SELECT toplamtutar, nakitodemetutari, kartodemetutari FROM ODEMELER");
    // Payments as stored before the typing, compared at the end.
    const QVector<QStringList> kayitlar = m_folder->rows(oncesi);
    nakitraporfrm w(QStringLiteral("FİRMA"));
    w.show();
    w.Button1->click();
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    // Opens the correction for the first row.
    w.Button2->click();
    QVERIFY(w.Picture4->isVisibleTo(&w));
    auto *yazilan = w.findChild<MetinKutusu *>(hedef);
    QVERIFY(yazilan);
    yazilan->setFocus();
    // Selected so the typed keys replace the stored text.
    yazilan->selectAll();
    tusla(yazilan, tuslar);
    QFETCH(QString, kutu);
    QCOMPARE((*m_platform)->boxTexts(), QStringList{kutu});
    QCOMPARE(yazilan->text(), QString());
    QVERIFY(w.Picture4->isVisibleTo(&w));
    // Applying with the box emptied is refused as unreadable input.
    w.jcbutton7->click();
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("PARÇALI ÖDEME TUTARLARINI KONTROL EDİN"));
    QCOMPARE(m_folder->rows(oncesi), kayitlar);
}

void TestKasaRaporlari::odemeIadesiDuzeltilmez_data()
{
    // The payments of receipt 41, a sale of 100 (40 cash, 60 card), and the refund of a return of it,
    // as the return writes it: below zero, out of the drawer and off the card. Neither is
    // corrected by hand, nor the payment of a sale that names no receipt (its lines are refunded
    // by their own payment kind); that of another receipt without a return is.
    QTest::addColumn<int>("satir");
    QTest::addColumn<QString>("mesaj");
    const QString iade =
        QStringLiteral("BU KAYIT BİR SATIŞ İADESİNİN ÖDEMESİDİR; TUTARLARI İADEDEN GELİR VE DÜZELTİLEMEZ.");
    // List rows are in time order: 0 the sale, 1 the refund, 2 a zero payment, 3 a sale without a
    // receipt, 4 a sale of receipt 42.
    QTest::newRow("the refund") << 1 << iade;
    QTest::newRow("the sale of a receipt with a return")
        << 0
        << QStringLiteral("BU SATIŞIN FİŞİNDEN (41) İADE YAPILMIŞ; ÖDEMESİ DÜZELTİLEMEZ.\n"
                          "İADELER NAKİT VE KARTA BU ÖDEMEYE GÖRE GERİ ÖDENDİ.");
    QTest::newRow("a refund of nothing") << 2 << iade;
    QTest::newRow("a sale without a receipt")
        << 3
        << QStringLiteral("BU ÖDEME BİR FİŞ NUMARASINA BAĞLI DEĞİL (BARKODSUZ SATIŞ YA DA ESKİ BİR KAYIT); "
                          "SATIRLARI İADE EDİLİRSE PARA SATIŞ TÜRÜNE GÖRE NAKİT YA DA KARTA GERİ ÖDENİR.\n"
                          "ÖDEMESİ DÜZELTİLEMEZ; YANLIŞ GİRİLEN SATIŞI İADE EDİP YENİDEN YAPIN.");
    QTest::newRow("a sale of another receipt") << 4 << QString();
}

// Opens the correction on one payment and checks that refunds and receipts with returns give a
// warning instead.
void TestKasaRaporlari::odemeIadesiDuzeltilmez()
{
    QFETCH(int, satir);
    QFETCH(QString, mesaj);
    raporfikstur::odeme(*m_folder, "100", "40", "60", "0", "15.03.2026 19:00:00", "KASİYER");
    raporfikstur::odeme(*m_folder, "-25", "-10", "-15", "0", "15.03.2026 20:00:00", "KASİYER");
    raporfikstur::odeme(*m_folder, "0", "0", "0", "0", "15.03.2026 20:30:00", "KASİYER");
    raporfikstur::odeme(*m_folder, "30", "30", "0", "0", "15.03.2026 21:00:00", "KASİYER");
    // The first three rows written get receipt 41; the 30 sale is left with none.
    QVERIFY(m_folder->exec(QStringLiteral("UPDATE ODEMELER SET fisno = '41' WHERE otokod < 4")));
    // The extra argument stores receipt 42 on this payment.
    raporfikstur::odeme(*m_folder, "45", "45", "0", "0", "15.03.2026 22:00:00", "KASİYER", "42");
    const QString oncesi =
        QStringLiteral("SELECT toplamtutar, nakitodemetutari, kartodemetutari FROM ODEMELER");
    const QVector<QStringList> kayitlar = m_folder->rows(oncesi);
    nakitraporfrm w(QStringLiteral("FİRMA"));
    w.show();
    w.Button1->click();
    QCOMPARE(w.ListView1->topLevelItemCount(), 5);
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(satir));
    w.Button2->click();
    // An accepted row opens the panel with no box.
    if (mesaj.isEmpty()) {
        QVERIFY((*m_platform)->boxes.isEmpty());
        QVERIFY(w.Picture4->isVisibleTo(&w));
        return;
    }
    // It says why, and opens no correction that could only be refused.
    QCOMPARE((*m_platform)->boxTexts(), QStringList{mesaj});
    QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("UYARI"));
    QVERIFY(!w.Picture4->isVisibleTo(&w));
    // The stored payments are unchanged.
    QCOMPARE(m_folder->rows(oncesi), kayitlar);
}

void TestKasaRaporlari::odemeIadedenOnceAcildi()
{
    // The panel opened on a sale's payment; meanwhile another till returns a line of its receipt.
    // The correction is refused when it is applied, and nothing is written.
    raporfikstur::odeme(*m_folder, "100", "40", "60", "0", "15.03.2026 19:00:00", "KASİYER");
    // The sale gets receipt 41.
    QVERIFY(m_folder->exec(QStringLiteral("UPDATE ODEMELER SET fisno = '41'")));
    nakitraporfrm w(QStringLiteral("FİRMA"));
    w.show();
    w.Button1->click();
    // Opens the correction panel on the listed sale.
    w.Button2->click();
    QVERIFY(w.Picture4->isVisibleTo(&w));
    // Another user's refund of 25, written while the panel is open.
    raporfikstur::odeme(*m_folder, "-25", "-10", "-15", "0", "15.03.2026 20:00:00", "MEHMET");
    // Both rows now carry receipt 41, so the sale has a return.
    QVERIFY(m_folder->exec(QStringLiteral("UPDATE ODEMELER SET fisno = '41'")));
    w.karttxt->setText(QStringLiteral("100"));
    w.nakittxt->setText(QStringLiteral("0"));
    w.jcbutton7->click();
    // Two boxes, the last naming the return found at apply time.
    QCOMPARE((*m_platform)->boxTexts().size(), 2);
    QVERIFY2((*m_platform)->lastBoxText().contains(QStringLiteral("İADE YAPILMIŞ")),
             qPrintable((*m_platform)->lastBoxText()));
    // Neither row's parts changed.
    QCOMPARE(m_folder->rows(
                 QStringLiteral("SELECT nakitodemetutari, kartodemetutari FROM ODEMELER ORDER BY otokod")),
             (QVector<QStringList>{{"40", "60"}, {"-10", "-15"}}));
}

// Both ways of opening a correction on an empty list give the same warning and no panel.
void TestKasaRaporlari::odemeDuzeltmeBosListe()
{
    nakitraporfrm w(QStringLiteral("FİRMA"));
    w.show();
    // Waits until shown so the double-click reaches the viewport.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.Button2->click();
    // A double-click on the empty list is "&Düzenle".
    QTest::mouseDClick(w.ListView1->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE((*m_platform)->boxTexts(),
             QStringList(2, QStringLiteral("DÜZELTİLECEK İŞLEM YOK. ÖNCE ÖDEMELERİ LİSTELEYİN!")));
    QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("UYARI"));
    QVERIFY(!w.Picture4->isVisibleTo(&w));
}

// --- printouts -----------------------------------------------------------------------------

// Each report's printout: the memos bound to the list's rows and the literal memos, then the
// page as a PDF read back by pdftotext.
void TestKasaRaporlari::dokumler_data()
{
    using Memolar = QMap<QString, QStringList>;
    // Which window's printout the row drives, 0 to 3.
    QTest::addColumn<int>("pencere");
    // Memo name mapped to its expected texts, one per printed row or one for a literal memo.
    QTest::addColumn<Memolar>("beklenen");
    QTest::addColumn<QStringList>("pdfdeOlan");
    QTest::addColumn<QStringList>("pdfdeOlmayan");
    QTest::addColumn<QString>("resim"); // the page saved as a picture under test-output

    // Rows 4 and 0 ticked: the printout holds only those two lines, top of the list first, while
    // the totals memos keep the whole list's figures.
    QTest::newRow("per-user, ticked lines (F10)")
        << 0
        << Memolar{{"Memo1", {"8690000000036", "8690000000012"}},
                   {"Memo2", {"CİPS", "ÇAY 500 GR"}},
                   {"Memo3", {"2,5", "2"}},
                   {"Memo21", {"3,00", "3,00"}},
                   {"Memo19", {"0,00", "1,00"}},
                   {"Memo12", {"7,50", "6,00"}},
                   {"Memo13", {"15.03.2026 23:59:59", "15.03.2026 10:00:00"}},
                   {"Memo18", {"15.03.2026"}},
                   {"Memo20", {"15.03.2026"}},
                   {"Memo40", {"37,00"}},
                   {"Memo44", {"49,50"}},
                   {"Memo42", {"12,50"}},
                   {"Memo17", {"1,00"}},
                   {"Memo47", {"7"}},
                   {"Memo14", {"TUMU"}},
                   {"Memo8", {"KÖŞE BAKKAL"}}}
        << QStringList{"KÖŞE BAKKAL", "KULLANICI BAZLI SATIŞ RAPORU", "CİPS", "ÇAY 500 GR", "49,50", "TUMU"}
        << QStringList{"ŞEKER"} << "kasa_rapor.png";
    // F11 then F10: both of the day's chip lines are printed; purchases 7,00, sales 10,50, profit
    // 10,50 − 7,00 = 3,50, quantity 3,5.
    QTest::newRow("per-product, every line (F11, F10)")
        << 1
        << Memolar{{"Memo1", {"8690000000036", "8690000000036"}},
                   {"Memo3", {"2,5", "1"}},
                   {"Memo22", {"0", "0"}},
                   {"Memo13", {"15.03.2026 23:59:59", "15.03.2026 12:00:00"}},
                   {"Memo18", {"15.03.2026"}},
                   {"Memo20", {"15.03.2026"}},
                   {"Memo40", {"7,00"}},
                   {"Memo44", {"10,50"}},
                   {"Memo19", {"0,00"}},
                   {"Memo42", {"3,50"}},
                   {"Memo47", {"2"}},
                   {"Memo16", {"3,5"}},
                   {"Memo8", {"KÖŞE BAKKAL"}}}
        << QStringList{"KÖŞE BAKKAL", "ÜRÜN BAZLI SATIŞ RAPORU", "CİPS", "10,50", "3,5"} << QStringList{}
        << QString();
    // Rows 3 and 0 ticked, printed in list order; the totals are the whole panel's (17,5, 12,83,
    // 49,50, 5).
    QTest::newRow("best sellers, ticked rows")
        << 2
        << Memolar{{"Memo2", {"ÇAY 500 GR", "ŞEKER 1 KG"}},
                   {"Memo4", {"3,33", "2,50"}},
                   {"Memo5", {"10,00", "25,00"}},
                   {"Memo18", {"15.03.2026"}},
                   {"Memo20", {"15.03.2026"}},
                   {"miktarfr", {"17,5"}},
                   {"ortfiyatfr", {"12,83"}},
                   {"toptutarfr", {"49,50"}},
                   {"urunsayifr", {"5"}},
                   {"Memo8", {"KÖŞE BAKKAL"}}}
        << QStringList{"EN ÇOK SATILAN ÜRÜNLER", "ŞEKER 1 KG", "ÇAY 500 GR", "12,83", "49,50"}
        << QStringList{} << QString();
    // One payment ticked; its amounts formatted as money, the totals those of all three payments.
    QTest::newRow("payments, ticked row")
        << 3
        << Memolar{{"Memo1", {"15.03.2026 23:59:59"}},
                   {"Memo2", {"0,00"}},
                   {"Memo3", {"45,00"}},
                   {"Memo4", {"50,00"}},
                   {"Memo5", {"MÜDÜR"}},
                   {"Memo18", {"15.03.2026"}},
                   {"Memo20", {"15.03.2026"}},
                   {"Memo100", {"1.294,50"}},
                   {"Memo101", {"85,00"}},
                   {"Memo103", {"1.384,50"}},
                   {"Memo8", {"KÖŞE BAKKAL"}}}
        << QStringList{"SATIŞ NAKİT RAPORU", "MÜDÜR", "45,00", "1.384,50", "KÖŞE BAKKAL"} << QStringList{}
        << QString();
}

// Drives one window to a printout, then checks the previewed memos, the PDF text and optionally
// saves a page picture.
void TestKasaRaporlari::dokumler()
{
    QFETCH(int, pencere);
    QFETCH(QStringList, pdfdeOlan);
    QFETCH(QStringList, pdfdeOlmayan);
    QFETCH(QString, resim);
    using Memolar = QMap<QString, QStringList>;
    QFETCH(Memolar, beklenen);

    // Keeps the window alive until the report is read back.
    std::unique_ptr<QWidget> w;
    if (pencere == 0) {
        raporfikstur::satislar(*m_folder);
        kullanicilar();
        auto k = std::make_unique<KasaRapor>(QStringLiteral("KÖŞE BAKKAL"));
        k->kasacmb->setCurrentText(QStringLiteral("TUMU"));
        Q_EMIT k->kasacmb->activated(k->kasacmb->currentIndex());
        // The ticks come from the data row's expectations.
        k->ListView1->topLevelItem(4)->setCheckState(0, Qt::Checked);
        k->ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
        k->show();
        // F10 prints; no box may be raised.
        QTest::keyClick(k->ListView1, Qt::Key_F10);
        QVERIFY((*m_platform)->boxes.isEmpty());
        w = std::move(k);
    } else if (pencere == 1) {
        raporfikstur::satislar(*m_folder);
        m_folder->addProduct(QStringLiteral("8690000000036"), QStringLiteral("CİPS"), QStringLiteral("3"));
        auto u = std::make_unique<UrunBazliRapor>(QStringLiteral("KÖŞE BAKKAL"));
        u->show();
        u->jcbutton2->click();
        // Opens CİPS's lines from the picker.
        Q_EMIT u->ListView2->rowDoubleClicked(u->ListView2->topLevelItem(0));
        QTest::keyClick(u->ListView1, Qt::Key_F11);
        QTest::keyClick(u->ListView1, Qt::Key_F10);
        w = std::move(u);
    } else if (pencere == 2) {
        raporfikstur::satislar(*m_folder);
        auto u = std::make_unique<UrunBazliRapor>(QStringLiteral("KÖŞE BAKKAL"));
        u->jcbutton3->click();
        u->Frame2->Button10->click();
        u->Frame2->ListView3->topLevelItem(3)->setCheckState(0, Qt::Checked);
        u->Frame2->ListView3->topLevelItem(0)->setCheckState(0, Qt::Checked);
        // In this window the panel's Button11 prints the ticked rows.
        u->Button11->click();
        w = std::move(u);
    } else {
        raporfikstur::odemeler(*m_folder);
        auto n = std::make_unique<nakitraporfrm>(QStringLiteral("KÖŞE BAKKAL"));
        // The print button is hidden until payments are listed.
        QVERIFY(!n->Button3->isVisibleTo(n.get()));
        n->Button1->click();
        // Ticks MÜDÜR's payment, the third row.
        n->ListView1->topLevelItem(2)->setCheckState(0, Qt::Checked);
        n->Button3->click();
        w = std::move(n);
    }

    // Every case must fit on one page.
    const rapor::HazirRapor hazir = onizlenenRapor();
    QCOMPARE(hazir.sayfalar.size(), 1);
    const Memolar m = memolar(hazir);
    // Only the memos named in the row are checked; others may hold anything.
    for (auto it = beklenen.cbegin(); it != beklenen.cend(); ++it)
        QCOMPARE(m.value(it.key()), it.value());
    const QString pdf = m_folder->file(QStringLiteral("dokum.pdf"));
    // The report written as a PDF and read back as text.
    QVERIFY(rapor::pdfYaz(hazir, pdf));
    const QString metin = pdfText(pdf);
    for (const QString &parca : pdfdeOlan)
        QVERIFY2(metin.contains(parca), qPrintable(parca + "\n" + metin));
    for (const QString &parca : pdfdeOlmayan)
        QVERIFY2(!metin.contains(parca), qPrintable(parca + "\n" + metin));
    // A picture is saved only for the row that names a file.
    if (!resim.isEmpty())
        QVERIFY(rapor::sayfaResmi(hazir.sayfalar.at(0), 60).save(testOutputPath(resim)));
}

void TestKasaRaporlari::kullaniciDokumuRakamlariTam()
{
    // Eleven lines of 909 trillion: each line's price and amount, and the totals past the range
    // of an amount (summed exactly), printed whole as pdftotext reads the PDF, never cut to their
    // columns.
    for (int i = 0; i < 11; ++i)
        raporfikstur::satir(
            *m_folder, QStringLiteral("86900000000000000017"), QStringLiteral("ÇAMAŞIR MAKİNESİ"),
            QStringLiteral("1"), QStringLiteral("909090909090909,00"), QStringLiteral("0"),
            QStringLiteral("909090909090909,00"), QStringLiteral("15.03.2026 %1:00:00").arg(10 + i),
            QStringLiteral("0,00"), QStringLiteral("MÜDÜR"));
    // Eleven lines over different hours, each 909.090.909.090.909,00 with a purchase price of
    // 0,00.
    kullanicilar();
    KasaRapor k(QStringLiteral("KÖŞE BAKKAL"));
    k.kasacmb->setCurrentText(QStringLiteral("TUMU"));
    Q_EMIT k.kasacmb->activated(k.kasacmb->currentIndex());
    // 11 × 909.090.909.090.909,00 = 9.999.999.999.999.999,00.
    QCOMPARE(k.rakamlar.satistoplamlbl->text(), QStringLiteral("9.999.999.999.999.999,00"));
    k.show();
    // F11 then F10 prints every line without a box.
    QTest::keyClick(k.ListView1, Qt::Key_F11);
    QTest::keyClick(k.ListView1, Qt::Key_F10);
    QVERIFY2((*m_platform)->boxes.isEmpty(), qPrintable((*m_platform)->boxTexts().join(u'|')));
    const rapor::HazirRapor hazir = onizlenenRapor();
    const QString pdf = m_folder->file(QStringLiteral("dokum.pdf"));
    QVERIFY(rapor::pdfYaz(hazir, pdf));
    const QString metin = pdfText(pdf);
    // Price and amount of each of the eleven lines: 22 occurrences.
    QCOMPARE(metin.count(QStringLiteral("909.090.909.090.909,00")), 22);
    // The 20-digit barcode printed whole on each line.
    QCOMPARE(metin.count(QStringLiteral("86900000000000000017")), 11);
    // The sales total and the profit.
    QCOMPARE(metin.count(QStringLiteral("9.999.999.999.999.999,00")), 2);
}

void TestKasaRaporlari::toplamlarBasliklarininAltinda_data()
{
    QTest::addColumn<bool>("urunBazli");
    QTest::newRow("per-product report") << true;
    QTest::newRow("per-user report") << false;
}

void TestKasaRaporlari::toplamlarBasliklarininAltinda()
{
    // Each total is read under its own heading, as a shop's screen shows the window, short
    // figures (a few lira) and long ones alike.
    QFETCH(bool, urunBazli);
    std::unique_ptr<QWidget> pencere;
    QList<QLabel *> rakamlar;
    if (urunBazli) {
        // Built raw to reach its members, then owned by the smart pointer.
        auto *w = new UrunBazliRapor(QStringLiteral("FİRMA"));
        rakamlar = {w->rakamlar.alistoplamlbl, w->rakamlar.satistoplamlbl,  w->rakamlar.iskontotoplbl,
                    w->rakamlar.toplamkarlbl,  w->rakamlar.miktartoplamlbl, w->rakamlar.islemsayisi};
        pencere.reset(w);
    } else {
        auto *w = new KasaRapor(QStringLiteral("FİRMA"));
        rakamlar = {w->rakamlar.alistoplamlbl, w->rakamlar.satistoplamlbl,  w->rakamlar.iskontotoplbl,
                    w->rakamlar.toplamkarlbl,  w->rakamlar.miktartoplamlbl, w->rakamlar.islemsayisi};
        pencere.reset(w);
    }
    // Heading texts in the same order as the figure labels.
    const QStringList basliklar{"Alış Toplam", "Satış Toplam",  "İskonto Top",
                                "Toplam Kar",  "Miktar Toplam", "İşlem Sayısı"};
    // Even indexes get a short figure, odd ones a long one.
    for (int i = 0; i < rakamlar.size(); ++i)
        rakamlar[i]->setText(i % 2 ? QStringLiteral("12.345,67") : QStringLiteral("9,75"));
    // A normal window at a common shop-screen size.
    pencere->setWindowState(Qt::WindowNoState);
    pencere->resize(1366, 768);
    pencere->show();
    // Lets the layout settle before positions are measured.
    QCoreApplication::processEvents();
    QList<QLabel *> baslikEtiketleri;
    for (const QString &b : basliklar) {
        QLabel *bulunan = nullptr;
        // Finds the label carrying that heading text.
        for (QLabel *l : pencere->findChildren<QLabel *>())
            if (l->text() == b)
                bulunan = l;
        QVERIFY2(bulunan, qPrintable(b));
        baslikEtiketleri << bulunan;
    }
    for (int i = 0; i < rakamlar.size(); ++i) {
        // The figure's text centre, matched to the heading whose text centre is horizontally
        // nearest.
        const int orta = yaziYeri(rakamlar[i]).center().x();
        int enYakin = 0;
        for (int j = 1; j < baslikEtiketleri.size(); ++j)
            if (qAbs(yaziYeri(baslikEtiketleri[j]).center().x() - orta) <
                qAbs(yaziYeri(baslikEtiketleri[enYakin]).center().x() - orta))
                enYakin = j;
        // The nearest heading must be the figure's own.
        QCOMPARE(basliklar.at(enYakin), basliklar.at(i));
    }
}

// --- a stored amount past the range ----------------------------------------------------------

void TestKasaRaporlari::okunamayanTutar_data()
{
    // One amount another program stored past the range of an amount (it read as a large negative
    // number once): in a sale line, a payment's cash part and a movement. Each list that sums it
    // shows the figure empty, says so in a box and refuses its printout (and export), as the
    // register status does; never a 0 or a total without that row.
    QTest::addColumn<int>("liste");
    QTest::newRow("per-user list") << 0;
    QTest::newRow("per-product list") << 1;
    QTest::newRow("best sellers by price, printed") << 2;
    QTest::newRow("best sellers by price, exported") << 3;
    QTest::newRow("best sellers by product") << 4;
    QTest::newRow("payments") << 5;
    QTest::newRow("cash movements") << 6;
}

void TestKasaRaporlari::okunamayanTutar()
{
    QFETCH(int, liste);
    // An amount text past the range of an amount.
    const QString tasan = QStringLiteral("922.337.203.685.477,9999");
    raporfikstur::satislar(*m_folder);
    // A chip line with that price and amount and a purchase price of 2,00.
    raporfikstur::satir(*m_folder, QStringLiteral("8690000000036"), QStringLiteral("CİPS"),
                        QStringLiteral("1"), tasan, QStringLiteral("0"), tasan,
                        QStringLiteral("15.03.2026 16:00:00"), QStringLiteral("2,00"),
                        QStringLiteral("KASİYER"));
    raporfikstur::odemeler(*m_folder);
    // A payment whose cash part is that text, with no card part.
    raporfikstur::odeme(*m_folder, QStringLiteral("10"), tasan, QStringLiteral("0"), QStringLiteral("0"),
                        QStringLiteral("15.03.2026 16:00:00"), QStringLiteral("KASİYER"));
    // A movement of 100 and one of the out-of-range amount, both incoming.
    kasafikstur::hareketEkle(*m_folder, kasakayit::ParaGiris, QStringLiteral("100"),
                             QStringLiteral("15.03.2026"));
    kasafikstur::hareketEkle(*m_folder, kasakayit::ParaGiris, tasan, QStringLiteral("15.03.2026"));
    m_folder->addProduct(QStringLiteral("8690000000036"), QStringLiteral("CİPS"), QStringLiteral("3"));
    kullanicilar();

    std::unique_ptr<QWidget> pencere;
    QList<QLabel *> bos;    // the figures that cannot be had
    QLabel *dolu = nullptr; // one that can
    QString doluMetin;
    QAbstractButton *dokum = nullptr;
    // The usual ending of the refusal box; the export case changes it.
    QString neYapilmadi = QStringLiteral("DÖKÜM ALINMADI.");
    if (liste <= 1) {
        kasapencere::SatisRakamlari *r = nullptr;
        if (liste == 0) {
            auto *w = new KasaRapor(QStringLiteral("FİRMA"));
            pencere.reset(w);
            w->kasacmb->setCurrentText(QStringLiteral("TUMU"));
            Q_EMIT w->kasacmb->activated(w->kasacmb->currentIndex());
            r = &w->rakamlar;
            dokum = w->jcbutton2;
            // Purchases still sum: the fixture's 37,00 plus the new line's 2,00 = 39,00.
            doluMetin = QStringLiteral("39,00");
        } else {
            auto *w = new UrunBazliRapor(QStringLiteral("FİRMA"));
            pencere.reset(w);
            w->jcbutton2->click();
            w->ListView2->setCurrentItem(w->ListView2->topLevelItem(0));
            Q_EMIT w->ListView2->rowDoubleClicked(w->ListView2->topLevelItem(0));
            r = &w->rakamlar;
            // The per-product window's print button.
            dokum = w->jcbutton5;
            // Chips' purchases: the day's 7,00 plus 2,00 = 9,00.
            doluMetin = QStringLiteral("9,00");
        }
        // The line is listed, its amount as stored.
        QVERIFY(sutun(pencere->findChild<ListeGorunumu *>(QStringLiteral("ListView1")), 5).contains(tasan));
        // Sales and profit cannot be summed; purchases can.
        bos = {r->satistoplamlbl, r->toplamkarlbl};
        dolu = r->alistoplamlbl;
    } else if (liste <= 4) {
        EnCokSatanPaneli *panel = nullptr;
        if (liste <= 3) {
            auto *w = new KasaRapor(QStringLiteral("FİRMA"));
            pencere.reset(w);
            w->Button1->click();
            panel = w->Frame2;
            // Printout for row 2, workbook export for row 3.
            dokum = liste == 2 ? w->Button2 : w->Button11;
            if (liste == 3)
                neYapilmadi = QStringLiteral("AKTARIM YAPILMADI.");
        } else {
            auto *w = new UrunBazliRapor(QStringLiteral("FİRMA"));
            pencere.reset(w);
            w->jcbutton3->click();
            panel = w->Frame2;
            // The product window panel's printout button.
            dokum = w->Button11;
        }
        (*m_platform)->boxes.clear();
        panel->Button10->click();
        bos = {panel->findChild<QLabel *>(liste <= 3 ? QStringLiteral("toptutarlbl")
                                                     : QStringLiteral("toplamtutarlbl"))};
        dolu = panel->findChild<QLabel *>(QStringLiteral("countlbl"));
        // By price the new chip line forms an eighth row; by product it joins the existing chips,
        // leaving five.
        doluMetin = liste <= 3 ? QStringLiteral("8") : QStringLiteral("5");
        // The row of the amount shows its figure empty; the others keep theirs.
        QStringList tutarlar = sutun(panel->ListView3, 4);
        QCOMPARE(tutarlar.count(QString()), 1);
        // Other rows keep their amounts.
        QVERIFY(tutarlar.contains(QStringLiteral("4,00")));
    } else if (liste == 5) {
        auto *w = new nakitraporfrm(QStringLiteral("FİRMA"));
        pencere.reset(w);
        w->Button1->click();
        bos = {w->nakitlbl};
        dolu = w->kartlbl;
        // The card total is unaffected: the new payment has no card part.
        doluMetin = QStringLiteral("1.294,50");
        dokum = w->Button3;
    } else {
        auto *w = new kasaaciklama(QStringLiteral("FİRMA"));
        pencere.reset(w);
        // Selects every movement so both amounts are summed.
        w->tumunusec->click();
        bos = {w->toplamgirislbl};
        dolu = w->toplamcikislbl;
        // No outgoing movement: zero.
        doluMetin = QStringLiteral("0,00");
        dokum = w->Button2;
    }
    for (QLabel *e : bos)
        QCOMPARE(e->text(), QString());
    QCOMPARE(dolu->text(), doluMetin);
    // The listing warned that the number is too large.
    QVERIFY(!(*m_platform)->boxes.isEmpty());
    QVERIFY2((*m_platform)->lastBoxText().startsWith(QStringLiteral("SAYI ÇOK BÜYÜK")),
             qPrintable((*m_platform)->lastBoxText()));
    (*m_platform)->boxes.clear();
    // The refused printout or export raises a single box.
    dokum->click();
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QVERIFY2((*m_platform)->lastBoxText().endsWith(neYapilmadi), qPrintable((*m_platform)->lastBoxText()));
    // No program started and no dialog opened.
    QVERIFY((*m_platform)->started.isEmpty());
    QVERIFY((*m_platform)->dialogCaptions.isEmpty());
}

QTEST_MAIN(TestKasaRaporlari)
#include "tst_kasaraporlari.moc"
