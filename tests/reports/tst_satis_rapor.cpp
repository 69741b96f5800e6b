// The general sales report window and its voided-lines twin, driven through their controls:
// opening, filters, search, ticks, the return panel, both deletes and the password panel.

#include "common/settings.h"
#include "platform/scripted.h"
#include "reports/satis_rapor.h"
#include "reports/satislistesimodeli.h"
#include "startup/superadminkapisi.h"
#include "tests/reports/satisfikstur.h"
#include "tests/support/ekrangoruntusu.h"
#include "tests/support/ekrankurallari.h"
#include "tests/support/ornekler.h"
#include "tests/support/penceretesti.h"
#include "tests/support/pencereyardimi.h"
#include "tests/support/rapordokum.h"
#include "tests/support/testfolder.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>
#include <QTreeView>

using satisrapor::Tablo;

namespace {

QVector<qint64> anahtarlar(const Satis_Rapor &w)
{
    return w.model->anahtarlar();
}

// Reads the six total labels in a fixed order so one comparison checks them all; in the fixture
// data the last equals the third minus the second, for example 142,00 − 120,00 = 22,00, and the
// fourth does not take part.
QStringList toplamlar(const Satis_Rapor &w)
{
    return {w.islemsayisi->text(),   w.alistoplamlbl->text(),   w.satistoplamlbl->text(),
            w.iskontotoplbl->text(), w.miktartoplamlbl->text(), w.toplamkarlbl->text()};
}

// Item texts of the combo in their order; an empty combo gives an empty list.
QStringList ogeler(const QComboBox *c)
{
    QStringList s;
    for (int i = 0; i < c->count(); ++i)
        s << c->itemText(i);
    return s;
}

// Types a text key by key (Turkish letters included).
void yaz(QWidget *w, const QString &metin)
{
    // Each character travels only as the event's text, with Key_unknown as its key, so letters
    // that have no Qt key code still reach the widget's text input.
    for (QChar c : metin)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A double-click as the mouse makes it: a click, then the second press.
void ciftTikla(QTreeView *liste, const QModelIndex &i)
{
    // Centre of the cell in viewport coordinates, where the mouse events must land for the view to
    // map them back to this index.
    const QPoint p = liste->visualRect(i).center();
    // The first click makes the cell current, as a real first click would, before the double-click
    // arrives on the same point.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, p);
}

} // namespace

// Each slot below runs on a fresh fixture, because Qt Test calls init before every slot; a slot
// ending in _data feeds rows to the slot of the same name, which reads them with QFETCH.
class TestSatisRaporPenceresi : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void acilis();
    void odemeTuruVeTarihler();
    void grupVeFisListeleri();
    void arama();
    void isaretSayisi();
    void seciliSil();
    void tumunuSil_data();
    void tumunuSil();
    void sifrePaneliKapaninca();
    void iade();
    void iadePaneliKapat();
    void silinmisSatiraIade_data();
    void silinmisSatiraIade();
    void kayitdisi();
    void escKapatir();
    void okunamayanTutar();
    void ekranGoruntusu();
    void kaydirilanUzunAdSigar_data();
    void kaydirilanUzunAdSigar();
    void uzunAdIpucundaTam_data();
    void uzunAdIpucundaTam();
    void okunamayanSatirTutari_data();
    void okunamayanSatirTutari();
    void okunamayanStokKorunur_data();
    void okunamayanStokKorunur();

private:
};

// Every test sees the same database and the same clock: 10.03.2026 at 15:00, so "today" in the
// window is the 10th.
void TestSatisRaporPenceresi::init()
{
    PencereTesti::init();
    // A failed base setup leaves the folder unusable, so the fixture is not built on top of it.
    if (QTest::currentTestFailed())
        return;
    satisfikstur::kur(*m_folder);
    (*m_platform)->fixedNow = QDateTime(QDate(2026, 3, 10), QTime(15, 0));
}

// Opening with Tablo::Kayitlar: all six date edits start on the fixed day and the list holds only
// that day's lines.
void TestSatisRaporPenceresi::acilis()
{
    Satis_Rapor w(Tablo::Kayitlar);
    QCOMPARE(w.objectName(), QStringLiteral("Satis_Rapor"));
    QCOMPARE(w.windowTitle(), QStringLiteral("GENEL SATIŞ RAPORLARI"));
    for (QDateEdit *d : {w.DTPicker2, w.DTPicker3, w.Tarih1, w.Tarih2, w.Tarih3, w.Tarih4})
        QCOMPARE(d->date(), QDate(2026, 3, 10));
    // Today's completed sales, newest first, with the line texts under the eleven headers.
    QCOMPARE(anahtarlar(w), (QVector<qint64>{3, 2}));
    QCOMPARE(toplamlar(w), (QStringList{"2", "120,00", "142,00", "0,00", "4", "22,00"}));
    QCOMPARE(w.model->columnCount(), 11);
    QCOMPARE(w.model->data(w.model->index(1, 3)).toString(), QStringLiteral("18,25"));
    QCOMPARE(w.model->data(w.model->index(1, 6)).toString(), QStringLiteral("10.03.2026 00:00:00"));
    // Every line starts unticked.
    QCOMPARE(w.model->data(w.model->index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Combo1 holds four kinds but starts with no choice, and the list is not filtered by kind
    // until one is picked.
    QCOMPARE(w.Combo1->currentIndex(), -1);
    QCOMPARE(ogeler(w.Combo1), (QStringList{"TUMU", "NAKIT", "KREDI KARTI", "PARCALI"}));
    // Button3 is the default, so Enter in the window runs the search, as arama shows.
    QCOMPARE(w.defaultButton(), w.Button3);
    // The return panel, the password panel and the tick counter all start hidden.
    QVERIFY(!w.iadepanel->isVisibleTo(&w));
    QVERIFY(!w.Picture3->isVisibleTo(&w));
    QVERIFY(!w.Label23->isVisibleTo(&w));
    // Opening shows no message box on the fixture data.
    QVERIFY((*m_platform)->boxes.isEmpty());
}

// The DTPicker2–DTPicker3 range and the payment kind in Combo1 filter the list together.
void TestSatisRaporPenceresi::odemeTuruVeTarihler()
{
    Satis_Rapor w(Tablo::Kayitlar);
    w.DTPicker3->setDate(QDate(2026, 3, 12));
    // Stretching the end to the 12th lists seven lines; the three kinds below split them exactly:
    // {7, 2}, {5, 4} and {8, 6, 3}.
    QCOMPARE(anahtarlar(w), (QVector<qint64>{8, 7, 6, 5, 4, 3, 2}));
    secenegiSec(w.Combo1, QStringLiteral("KREDI KARTI"));
    QCOMPARE(anahtarlar(w), (QVector<qint64>{7, 2}));
    secenegiSec(w.Combo1, QStringLiteral("PARCALI"));
    QCOMPARE(anahtarlar(w), (QVector<qint64>{5, 4}));
    // For the two PARCALI lines the profit is 42,00 − 27,00 = 15,00 while the discount total 1,00
    // stands apart; a quantity total of 3,5 keeps its fraction with a comma.
    QCOMPARE(toplamlar(w), (QStringList{"2", "27,00", "42,00", "1,00", "3,5", "15,00"}));
    secenegiSec(w.Combo1, QStringLiteral("NAKIT"));
    QCOMPARE(anahtarlar(w), (QVector<qint64>{8, 6, 3}));
    // A new date lists every kind again; the combo keeps its choice.
    w.DTPicker2->setDate(QDate(2026, 3, 11));
    // After a date change the kind is not applied again: all five lines from the 11th on are
    // listed though Combo1 still reads NAKIT.
    QCOMPARE(anahtarlar(w), (QVector<qint64>{8, 7, 6, 5, 4}));
    QCOMPARE(w.Combo1->currentText(), QStringLiteral("NAKIT"));
    secenegiSec(w.Combo1, QStringLiteral("TUMU"));
    // TUMU lists the same lines as no kind at all.
    QCOMPARE(anahtarlar(w), (QVector<qint64>{8, 7, 6, 5, 4}));
}

void TestSatisRaporPenceresi::grupVeFisListeleri()
{
    Satis_Rapor w(Tablo::Kayitlar);
    // Group names come sorted, the group for lines without a barcode included.
    QCOMPARE(ogeler(w.gruparacmb), (QStringList{"BARKODSUZ", "GIDA", "İÇECEK", "KIRTASİYE"}));
    // Receipt numbers 100 to 106 span the whole fixture, not only today, plus an "00000" entry.
    QCOMPARE(ogeler(w.fisnocmb), (QStringList{"00000", "100", "101", "102", "103", "104", "105", "106"}));
    // The group and receipt lists use their own ranges, read when the combo is clicked.
    w.Tarih1->setDate(QDate(2026, 3, 9));
    // Moving Tarih1 alone reloads nothing; the group range counts only when a group is picked.
    QCOMPARE(anahtarlar(w), (QVector<qint64>{3, 2}));
    w.Tarih2->setDate(QDate(2026, 3, 13));
    secenegiSec(w.gruparacmb, QStringLiteral("İÇECEK"));
    // İÇECEK over the 9th to the 13th gives five lines across several days, newest first.
    QCOMPARE(anahtarlar(w), (QVector<qint64>{9, 8, 3, 2, 1}));
    w.Tarih1->setDate(QDate(2026, 3, 11));
    w.Tarih2->setDate(QDate(2026, 3, 11));
    secenegiSec(w.gruparacmb, QStringLiteral("BARKODSUZ"));
    QCOMPARE(anahtarlar(w), (QVector<qint64>{6}));
    QCOMPARE(toplamlar(w), (QStringList{"1", "0,00", "15,00", "0,00", "1", "15,00"}));
    secenegiSec(w.fisnocmb, QStringLiteral("103"));
    QCOMPARE(anahtarlar(w), QVector<qint64>{}); // Tarih3–Tarih4 is still the 10th
    // An empty list still fills every total, with zeros: "0" for the count and quantity, "0,00"
    // for amounts.
    QCOMPARE(toplamlar(w), (QStringList{"0", "0,00", "0,00", "0,00", "0", "0,00"}));
    w.Tarih4->setDate(QDate(2026, 3, 11));
    secenegiSec(w.fisnocmb, QStringLiteral("103"));
    // Picking 103 again, now with Tarih4 on the 11th, finds the receipt's two lines.
    QCOMPARE(anahtarlar(w), (QVector<qint64>{5, 4}));
}

void TestSatisRaporPenceresi::arama()
{
    Satis_Rapor w(Tablo::Kayitlar);
    // Shown so the keyboard focus and key events below take effect.
    w.show();
    w.DTPicker2->setDate(QDate(2026, 3, 9));
    w.DTPicker3->setDate(QDate(2026, 3, 13));
    // Nine lines across the 9th to the 13th form the starting point for the search.
    QCOMPARE(anahtarlar(w).size(), 9);
    w.urunbul->setFocus();
    yaz(w.urunbul, QStringLiteral("ça"));
    QTest::keyClick(w.urunbul, Qt::Key_Return);
    // Two characters are refused with a warning box and the list stays as it was.
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("EN AZ 3 KARAKTER İLE ARAMA YAPABİLİRSİNİZ"));
    QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("Uyarı"));
    QCOMPARE(anahtarlar(w).size(), 9);
    // The "y" is appended to "ça", making three characters.
    QTest::keyClicks(w.urunbul, QStringLiteral("y"));
    QTest::keyClick(w.urunbul, Qt::Key_Return);
    // Lowercase "çay" finds the lines of the product named "ÇAY 500 GR", so the match ignores case
    // across Turkish letters.
    QCOMPARE(anahtarlar(w), (QVector<qint64>{9, 3, 1}));
    // After a search the whole text is selected, so the next typing replaces it.
    QCOMPARE(w.urunbul->selectedText(), QStringLiteral("çay"));
    // The successful search shows no box of its own; the one box is the earlier warning.
    QCOMPARE((*m_platform)->boxes.size(), 1);
    // A receipt number is found too.
    w.urunbul->setText(QStringLiteral("103"));
    w.Button3->click();
    // The same search matches a receipt number, giving the same lines as picking 103 in fisnocmb.
    QCOMPARE(anahtarlar(w), (QVector<qint64>{5, 4}));
}

void TestSatisRaporPenceresi::isaretSayisi()
{
    Satis_Rapor w(Tablo::Kayitlar);
    w.show();
    w.DTPicker3->setDate(QDate(2026, 3, 12));
    // Ticking through the model's check role is enough for Label23 to follow.
    w.model->setData(w.model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    w.model->setData(w.model->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    w.model->setData(w.model->index(4, 0), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(w.Label23->text(), QStringLiteral("3"));
    QTest::keyClick(w.ListView1, Qt::Key_F11);
    // F11 in the list ticks all seven lines and moves the focus to the search box.
    QCOMPARE(w.Label23->text(), QStringLiteral("7"));
    QCOMPARE(w.focusWidget(), w.urunbul);
    QTest::keyClick(w.urunbul, Qt::Key_F12);
    // F12 in the search box clears every tick.
    QCOMPARE(w.Label23->text(), QStringLiteral("0"));
    // A reload starts without ticks.
    w.tumunusec->click();
    // Whatever tumunusec has set, a reload by SatislariYukle brings the counter and the model back
    // to zero ticks.
    w.SatislariYukle();
    QCOMPARE(w.Label23->text(), QStringLiteral("0"));
    QCOMPARE(w.model->isaretliSayisi(), 0);
}

void TestSatisRaporPenceresi::seciliSil()
{
    Satis_Rapor w(Tablo::Kayitlar);
    w.DTPicker3->setDate(QDate(2026, 3, 12));
    // With nothing ticked the delete only asks for ticks.
    w.Button5->click();
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("SİLMEK İSTEDİĞİNİZ SATIŞLARI İŞARETLEYİN!"));
    // Lines 7 and 6 (6 has no barcode) ticked.
    w.model->setData(w.model->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    w.model->setData(w.model->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    (*m_platform)->answers.enqueue(platform::Answer::No);
    w.Button5->click();
    QCOMPARE((*m_platform)->lastBoxText(),
             QStringLiteral("2 ADET SATIŞ İŞARETLENDİ, BU SATIŞLAR SİLİNSİN Mİ?"));
    // The question counts the ticked lines and makes No the default answer; the queued No keeps
    // all nine records.
    QVERIFY((*m_platform)->boxes.last().defaultNo);
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM KAYITLAR")), QStringLiteral("9"));
    // The line without a barcode stays.
    w.Button5->click();
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT otokod FROM KAYITLAR ORDER BY otokod")),
             (QVector<QStringList>{{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"8"}, {"9"}}));
    QCOMPARE(anahtarlar(w), (QVector<qint64>{8, 6, 5, 4, 3, 2}));
    QCOMPARE(w.Label23->text(), QStringLiteral("0"));
    // This URUNLER row keeps its stock of 10 after the delete.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT stok FROM URUNLER WHERE otokod = 1")),
             QStringLiteral("10"));

    w.DTPicker2->setDate(QDate(2026, 3, 20));
    w.DTPicker3->setDate(QDate(2026, 3, 20));
    w.Button5->click();
    // An empty list gives its own message before any question.
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("SİLİNECEK SATIŞ YOK!"));
}

void TestSatisRaporPenceresi::tumunuSil_data()
{
    // sifre is typed into the password box, evet answers the question if one comes, mesaj is the
    // last box and silindi tells whether KAYITLAR empties.
    QTest::addColumn<QString>("sifre");
    QTest::addColumn<bool>("evet");
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<bool>("silindi");
    const QString dogru = settings::defaultSuperAdminPassword();
    QTest::newRow("right password, yes")
        << dogru << true << "SİLME İŞLEMİNDEN SONRA GERİ DÖNÜŞ YOKTUR! BÜTÜN SATIŞ KAYITLARINIZ SİLİNSİN Mİ?"
        << true;
    QTest::newRow("right password, no")
        << dogru << false << "SİLME İŞLEMİNDEN SONRA GERİ DÖNÜŞ YOKTUR! BÜTÜN SATIŞ KAYITLARINIZ SİLİNSİN Mİ?"
        << false;
    // Appending one character to the right password makes it wrong; no question follows, so evet
    // is not used.
    QTest::newRow("wrong password") << dogru + QStringLiteral("1") << true
                                    << "SÜPER ADMİN ŞİFRESİNİ YANLIŞ GİRDİNİZ!" << false;
    // An empty box gets its own message, again without a question.
    QTest::newRow("no password") << QString() << true << "SÜPER ADMİN ŞİFRESİNİ GİRİN!" << false;
}

void TestSatisRaporPenceresi::tumunuSil()
{
    QFETCH(QString, sifre);
    QFETCH(bool, evet);
    QFETCH(QString, mesaj);
    QFETCH(bool, silindi);
    Satis_Rapor w(Tablo::Kayitlar);
    w.show();
    w.Button1->click();
    // Button1 only opens the password panel; the panel takes the default button and the focus.
    QVERIFY(w.Picture3->isVisibleTo(&w));
    QCOMPARE(w.defaultButton(), w.Button9);
    QCOMPARE(w.focusWidget(), w.adminsifretxt);
    QTest::keyClicks(w.adminsifretxt, sifre);
    (*m_platform)->answers.enqueue(evet ? platform::Answer::Yes : platform::Answer::No);
    // Enter in the password box triggers Button9, the default while the panel is open.
    QTest::keyClick(w.adminsifretxt, Qt::Key_Return);
    QCOMPARE((*m_platform)->lastBoxText(), mesaj);
    // The last question before every sale goes: Enter answers No.
    QCOMPARE((*m_platform)->boxes.last().defaultNo, mesaj.endsWith(QStringLiteral("SİLİNSİN Mİ?")));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM KAYITLAR")),
             silindi ? QStringLiteral("0") : QStringLiteral("9"));
    // Deleting every sale leaves the four KAYITDISI records untouched.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM KAYITDISI")), QStringLiteral("4"));
    QCOMPARE(anahtarlar(w), (silindi ? QVector<qint64>{} : QVector<qint64>{3, 2}));
    // Done: the panel closes, forgets the password and gives Enter back to the search.
    QCOMPARE(w.Picture3->isVisibleTo(&w), !silindi);
    // After a wrong or declined password the typed text stays in the box; it is empty only after
    // the delete or when nothing was typed.
    QCOMPARE(w.adminsifretxt->text().isEmpty(), silindi || sifre.isEmpty());
    // Until the delete succeeds Button9 stays the default, so a second Enter retries.
    QCOMPARE(w.defaultButton(), silindi ? w.Button3 : w.Button9);
}

void TestSatisRaporPenceresi::sifrePaneliKapaninca()
{
    Satis_Rapor w(Tablo::Kayitlar);
    w.show();
    w.Button1->click();
    QTest::keyClicks(w.adminsifretxt, QStringLiteral("12345"));
    // Image1 closes the panel without deleting anything.
    w.Image1->click();
    QVERIFY(!w.Picture3->isVisibleTo(&w));
    // Closing clears the typed password and gives the default back to Button3.
    QCOMPARE(w.adminsifretxt->text(), QString());
    QCOMPARE(w.defaultButton(), w.Button3);
    // Enter now searches, it deletes nothing.
    w.urunbul->setFocus();
    QTest::keyClick(w.urunbul, Qt::Key_Return);
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("EN AZ 3 KARAKTER İLE ARAMA YAPABİLİRSİNİZ"));
    // Enter in the empty search box gives the three-character warning and leaves all nine records.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM KAYITLAR")), QStringLiteral("9"));
}

void TestSatisRaporPenceresi::iade()
{
    Satis_Rapor w(Tablo::Kayitlar);
    w.show();
    // Line 3 (2 × ÇAY) selected; its product rows hold 10 and 4.
    w.ListView1->setCurrentIndex(w.model->index(0, 0));
    w.jcbutton4->click();
    QVERIFY(w.iadepanel->isVisibleTo(&w));
    // The list is disabled while the panel is open, so the line cannot change under it.
    QVERIFY(!w.ListView1->isEnabled());
    QCOMPARE(w.defaultButton(), w.iadepanel->jcbutton7);
    // The panel shows the line: barcode, name, quantity 2, the stock 4 of the second ÇAY row in
    // stoktalbl, and the line's key 3 in tagdegerlbl.
    QCOMPARE(w.iadepanel->barkodlbl->text(), QStringLiteral("8690000000012"));
    QCOMPARE(w.iadepanel->urunlbl->text(), QStringLiteral("ÇAY 500 GR"));
    QCOMPARE(w.iadepanel->miktarlbl->text(), QStringLiteral("2"));
    QCOMPARE(w.iadepanel->stoktalbl->text(), QStringLiteral("4"));
    QCOMPARE(w.iadepanel->tagdegerlbl->text(), QStringLiteral("3"));
    QCOMPARE(w.focusWidget(), w.iadepanel->iadetxt);
    // Three characters: a fourth refuses the entry whole (a barcode scanned into the box), never
    // cut, and the rest of it, its Enter included, returns nothing; the box holds 0 again.
    const QString uzun =
        QStringLiteral("İADE MİKTARI EN FAZLA 3 KARAKTER OLABİLİR; YAZILAN İADE MİKTARI SİLİNDİ VE "
                       "İADE YAPILMADI. (İADE MİKTARI KUTUSUNA BARKOD OKUTULMUŞ OLABİLİR.)");
    // Thirteen characters go to a box that takes three, as a scanned barcode would.
    QTest::keyClicks(w.iadepanel->iadetxt, QStringLiteral("8690000000012"));
    QTest::keyClick(w.iadepanel->iadetxt, Qt::Key_Return);
    // Exactly one box: the rest of the keys and the Enter add no second box and start no return.
    QCOMPARE((*m_platform)->boxTexts(), QStringList{uzun});
    QCOMPARE(w.iadepanel->iadetxt->text(), QStringLiteral("0"));
    QVERIFY(w.iadepanel->isVisibleTo(&w));
    // Nothing is written: the line still holds 2 and ODEMELER is empty.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT miktar FROM KAYITLAR WHERE otokod = 3")),
             QStringLiteral("2"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM ODEMELER")), QStringLiteral("0"));
    // Letters and a second comma are dropped.
    w.iadepanel->iadetxt->selectAll();
    // Letters and the second comma are refused as they are typed, leaving "1,5".
    QTest::keyClicks(w.iadepanel->iadetxt, QStringLiteral("a1,,5x"));
    QCOMPARE(w.iadepanel->iadetxt->text(), QStringLiteral("1,5"));
    // sondurumlbl shows the stock after the return: 4 + 1,5 = 5,5.
    QCOMPARE(w.iadepanel->sondurumlbl->text(), QStringLiteral("5,5"));
    (*m_platform)->clear();
    w.iadepanel->iadetxt->clear();
    // An emptied box shows "0" again and sondurumlbl falls back to the stock 4.
    QCOMPARE(w.iadepanel->iadetxt->text(), QStringLiteral("0"));
    QCOMPARE(w.iadepanel->sondurumlbl->text(), QStringLiteral("4"));

    w.iadepanel->iadetxt->setText(QStringLiteral("3"));
    w.iadepanel->jcbutton7->click();
    // Three of a line sold twice is refused and the entry is set back to 0.
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("İADE MİKTARI, SATIŞ MİKTARINDAN BÜYÜK OLAMAZ!"));
    QCOMPARE(w.iadepanel->iadetxt->text(), QStringLiteral("0"));

    w.iadepanel->iadetxt->setText(QStringLiteral("1"));
    (*m_platform)->answers.enqueue(platform::Answer::No);
    QTest::keyClick(w.iadepanel->iadetxt, Qt::Key_Return);
    // The question names barcode, product and the amount typed, with No as the default.
    QCOMPARE((*m_platform)->lastBoxText(),
             QStringLiteral("BARKOD: 8690000000012 \rÜRÜN: ÇAY 500 GR\rMİKTAR: 1\r"
                            "STOKLARA GERİ İADE EDİLSİN Mİ?"));
    QVERIFY((*m_platform)->boxes.last().defaultNo);
    // Declining leaves the panel open and the line still at 2.
    QVERIFY(w.iadepanel->isVisibleTo(&w));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT miktar FROM KAYITLAR WHERE otokod = 3")),
             QStringLiteral("2"));

    // The refund of the cash sale goes out of the drawer of the user signed in here.
    w.iadepanel->kullanici = QStringLiteral("MEHMET");
    // With no answer queued this Enter goes through the question and the return is made.
    QTest::keyClick(w.iadepanel->iadetxt, Qt::Key_Return);
    QCOMPARE((*m_platform)->lastBoxText(),
             QStringLiteral("İADE İŞLEMİ TAMAMLANDI\rNAKİT İADE: 52,75\rKART İADE: 0,00"));
    QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("BAŞARILI"));
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT miktar, tutar, alfiyat FROM KAYITLAR WHERE otokod = 3")),
             (QVector<QStringList>{{"1", "52,75", "45,00"}}));
    QCOMPARE(
        m_folder->rows(QStringLiteral("SELECT nakitodemetutari, kartodemetutari, kullanici FROM ODEMELER")),
        (QVector<QStringList>{{"-52,75", "0", "MEHMET"}}));
    QCOMPARE(m_folder->rows(
                 QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690000000012' ORDER BY otokod")),
             (QVector<QStringList>{{"11"}, {"5"}}));
    QVERIFY(!w.iadepanel->isVisibleTo(&w));
    QVERIFY(w.ListView1->isEnabled());
    QCOMPARE(w.iadepanel->iadetxt->text(), QStringLiteral("0"));
    // Totals are recomputed: 89,25 − 75,00 = 14,25 profit and quantity 3.
    QCOMPARE(toplamlar(w), (QStringList{"2", "75,00", "89,25", "0,00", "3", "14,25"}));
    QCOMPARE(w.focusWidget(), w.urunbul);
}

void TestSatisRaporPenceresi::iadePaneliKapat()
{
    Satis_Rapor w(Tablo::Kayitlar);
    w.show();
    // visualRect is only valid once the view is laid out on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A double-click opens the panel on the line clicked.
    const QModelIndex ikinci = w.model->index(1, 1);
    QVERIFY(w.ListView1->visualRect(ikinci).isValid());
    ciftTikla(w.ListView1, ikinci);
    QVERIFY(w.iadepanel->isVisibleTo(&w));
    QCOMPARE(w.iadepanel->tagdegerlbl->text(), QStringLiteral("2"));
    QCOMPARE(w.iadepanel->stoktalbl->text(), QStringLiteral("7,5"));
    w.iadepanel->jcbutton8->click();
    QVERIFY(!w.iadepanel->isVisibleTo(&w));
    QVERIFY(w.ListView1->isEnabled());
    // Closing the panel with jcbutton8 re-enables the list and makes Button2 the default, not
    // Button3.
    QCOMPARE(w.defaultButton(), w.Button2);

    // Nothing listed: no panel.
    w.DTPicker2->setDate(QDate(2026, 3, 20));
    w.DTPicker3->setDate(QDate(2026, 3, 20));
    w.jcbutton4->click();
    // An empty list opens no panel and says so instead.
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("İADE EDİLECEK İŞLEM YOK. EKRANA İŞLEM ALIN."));
    QVERIFY(!w.iadepanel->isVisibleTo(&w));
    // A double-click on the empty list says the same and gives the focus to the search box.
    (*m_platform)->clear();
    w.ListView1->setFocus();
    // The point lies in the viewport where no row exists.
    QTest::mouseDClick(w.ListView1->viewport(), Qt::LeftButton, {}, QPoint(30, 20));
    QCOMPARE((*m_platform)->boxTexts(),
             QStringList{QStringLiteral("İADE EDİLECEK İŞLEM YOK. EKRANA İŞLEM ALIN.")});
    // This warning's title is uppercase, unlike the search warning's "Uyarı".
    QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("UYARI"));
    QCOMPARE(w.focusWidget(), w.urunbul);
    QVERIFY(!w.iadepanel->isVisibleTo(&w));
}

void TestSatisRaporPenceresi::silinmisSatiraIade_data()
{
    // Line 3 (2 × ÇAY) is deleted by another till before the panel opens on it, or while it is open.
    QTest::addColumn<bool>("acikken");
    QTest::addColumn<QStringList>("kutular");
    QTest::newRow("before the panel opens")
        << false
        << QStringList{
               QStringLiteral("İADE EDİLECEK SATIŞ BULUNAMADI. BAŞKA BİR KASADAN SİLİNMİŞ YA DA TAMAMI "
                              "İADE EDİLMİŞ OLABİLİR.")};
    QTest::newRow("while the panel is open")
        << true
        << QStringList{QStringLiteral("BARKOD: 8690000000012 \rÜRÜN: ÇAY 500 GR\rMİKTAR: 1\r"
                                      "STOKLARA GERİ İADE EDİLSİN Mİ?"),
                       QStringLiteral("İADE İŞLEMİ YAPILAMADI.\nİADE EDİLECEK SATIŞ BULUNAMADI.")};
}

void TestSatisRaporPenceresi::silinmisSatiraIade()
{
    // Told, and nothing written: no stock back, no refund (read by a process of its own).
    QFETCH(bool, acikken);
    QFETCH(QStringList, kutular);
    // Runs SQL in a separate process on the same data.pvx with the database password, so the
    // delete comes through another connection than the window's, and the checks read what that
    // connection sees.
    const auto baskaSurec = [this](const QString &sql) {
        return ikinciSurec(m_folder->file(QStringLiteral("data.pvx")), settings::databasePassword(), sql);
    };
    const QString stokSql = QStringLiteral("SELECT group_concat(stok, '|') FROM URUNLER");
    // Every product stock, joined with '|', taken before anything happens so it can be compared at
    // the end.
    const QString stok = baskaSurec(stokSql);
    Satis_Rapor w(Tablo::Kayitlar);
    w.show();
    w.ListView1->setCurrentIndex(w.model->index(0, 0));
    QCOMPARE(w.model->satir(0).otokod, QStringLiteral("3"));
    const auto sil = [&] {
        // A statement that returns no rows yields an empty text.
        QCOMPARE(baskaSurec(QStringLiteral("DELETE FROM KAYITLAR WHERE otokod = 3")), QString());
    };
    if (acikken) {
        w.jcbutton4->click();
        QVERIFY(w.iadepanel->isVisibleTo(&w));
        sil();
        w.iadepanel->iadetxt->setText(QStringLiteral("1"));
        // The panel still shows the gone line; the question is asked, then the refusal, and the
        // panel stays open.
        w.iadepanel->jcbutton7->click();
        QVERIFY(w.iadepanel->isVisibleTo(&w));
    } else {
        sil();
        w.jcbutton4->click();
        // No panel on the gone line; the list is read again without it.
        QVERIFY(!w.iadepanel->isVisibleTo(&w));
        QVERIFY(w.ListView1->isEnabled());
        QCOMPARE(anahtarlar(w), (QVector<qint64>{2}));
    }
    QCOMPARE((*m_platform)->boxTexts(), kutular);
    // The last box, the refusal, uses the critical icon in both cases.
    QCOMPARE((*m_platform)->boxes.last().icon, platform::Icon::Critical);
    QCOMPARE(baskaSurec(stokSql), stok);
    QCOMPARE(baskaSurec(QStringLiteral("SELECT count(*) FROM ODEMELER")), QStringLiteral("0"));
    QCOMPARE(baskaSurec(QStringLiteral("SELECT count(*) FROM KAYITLAR WHERE otokod = 3")),
             QStringLiteral("0"));
}

void TestSatisRaporPenceresi::kayitdisi()
{
    // Tablo::Kayitdisi builds the same window over KAYITDISI with its own name, title and delete
    // label.
    Satis_Rapor w(Tablo::Kayitdisi);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.objectName(), QStringLiteral("kayitdisiraporfrm"));
    QCOMPARE(w.windowTitle(), QStringLiteral("KAYIT DIŞI İŞLEM RAPORLARI"));
    QCOMPARE(w.Button1->text(), QStringLiteral("&Bütün Kayıtdışı İşlemleri Sil"));
    // In this form the receipt combo, the selective delete, the tick counter and urunislem are not
    // created at all.
    QVERIFY(!w.fisnocmb && !w.Button5 && !w.Label23 && !w.urunislem);
    QVERIFY(!w.jcbutton4->isVisibleTo(&w));
    // One column fewer, and no group for lines without a barcode.
    QCOMPARE(w.model->columnCount(), 10);
    QCOMPARE(ogeler(w.gruparacmb), (QStringList{"GIDA", "İÇECEK", "KIRTASİYE"}));
    QCOMPARE(anahtarlar(w), (QVector<qint64>{4, 2, 1}));
    // Three of the KAYITDISI records are listed on the 10th; 78,50 − 64,00 = 14,50 profit.
    QCOMPARE(toplamlar(w), (QStringList{"3", "64,00", "78,50", "0,00", "3", "14,50"}));
    secenegiSec(w.Combo1, QStringLiteral("NAKIT"));
    QCOMPARE(anahtarlar(w), (QVector<qint64>{1}));
    {
        // A second window at a fixed size with one tick, saved as an image; the block ends it
        // before w is used again.
        Satis_Rapor goruntu(Tablo::Kayitdisi);
        goruntu.setWindowState(Qt::WindowNoState);
        goruntu.resize(1300, 560);
        goruntu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&goruntu));
        goruntu.model->setIsaretli(1, true);
        QVERIFY(goruntu.grab().save(testOutputPath(QStringLiteral("kayitdisiraporfrm.png"))));
    }

    // A double-click never opens a return: the key names no completed sale.
    secenegiSec(w.Combo1, QStringLiteral("TUMU"));
    // The key of a KAYITDISI line is not a KAYITLAR line, so a double-click opens no panel and
    // shows no box.
    ciftTikla(w.ListView1, w.model->index(0, 1));
    QVERIFY(!w.iadepanel->isVisibleTo(&w));
    QVERIFY((*m_platform)->boxes.isEmpty());

    // Delete all behind the password: KAYITDISI only.
    w.Button1->click();
    QTest::keyClicks(w.adminsifretxt, settings::defaultSuperAdminPassword());
    // No answer is queued, and the question is answered by going ahead with the delete.
    QTest::keyClick(w.adminsifretxt, Qt::Key_Return);
    QCOMPARE((*m_platform)->lastBoxText(),
             QStringLiteral(
                 "SİLME İŞLEMİNDEN SONRA GERİ DÖNÜŞ YOKTUR! BÜTÜN KAYIT DIŞI İŞLEMLERİNİZ SİLİNSİN Mİ?"));
    QVERIFY((*m_platform)->boxes.last().defaultNo);
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM KAYITDISI")), QStringLiteral("0"));
    // Only KAYITDISI empties; the nine KAYITLAR records remain.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM KAYITLAR")), QStringLiteral("9"));
    QCOMPARE(anahtarlar(w), QVector<qint64>{});
    QVERIFY(!w.Picture3->isVisibleTo(&w));
}

void TestSatisRaporPenceresi::okunamayanTutar()
{
    // A line's amount stored past the range of an amount: the sales and profit totals are empty,
    // a box says why, and the list is not printed; the line is listed and the other totals stand.
    m_folder->exec(QStringLiteral("UPDATE KAYITLAR SET tutar = '922.337.203.685.477,9999' WHERE otokod = 3"));
    Satis_Rapor w(Tablo::Kayitlar);
    QCOMPARE(anahtarlar(w), (QVector<qint64>{3, 2}));
    // Count, purchase, discount and quantity totals still show; only the sales and profit totals
    // are empty.
    QCOMPARE(toplamlar(w), (QStringList{"2", "120,00", "", "0,00", "4", ""}));
    // A single box explains the empty totals at opening.
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QVERIFY2((*m_platform)->lastBoxText().startsWith(QStringLiteral("SAYI ÇOK BÜYÜK")),
             qPrintable((*m_platform)->lastBoxText()));
    w.model->tumunuIsaretle(true);
    // With every line ticked, jcbutton2 refuses the printout with a second box, and nothing is
    // started by the platform.
    w.jcbutton2->click();
    QCOMPARE((*m_platform)->boxes.size(), 2);
    QVERIFY2((*m_platform)->lastBoxText().endsWith(QStringLiteral("DÖKÜM ALINMADI.")),
             qPrintable((*m_platform)->lastBoxText()));
    QVERIFY((*m_platform)->started.isEmpty());
}

void TestSatisRaporPenceresi::escKapatir()
{
    Satis_Rapor w(Tablo::Kayitlar);
    w.show();
    w.Button1->click();
    QVERIFY(w.isVisible());
    // Escape in the password box closes the whole window, not only the panel.
    QTest::keyClick(w.adminsifretxt, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
}

void TestSatisRaporPenceresi::ekranGoruntusu()
{
    // Built with ornekFirma as a second argument and given a fixed size so the saved image is
    // comparable from run to run.
    Satis_Rapor w(Tablo::Kayitlar, ornekFirma());
    w.setWindowState(Qt::WindowNoState);
    w.resize(1400, 640);
    w.show();
    w.DTPicker2->setDate(QDate(2026, 3, 9));
    w.DTPicker3->setDate(QDate(2026, 3, 13));
    // One ticked row and a different current row, so both states appear in the image.
    w.model->setData(w.model->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    w.ListView1->setCurrentIndex(w.model->index(1, 0));
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QImage resim = w.grab().toImage();
    QVERIFY(resim.save(testOutputPath(QStringLiteral("satis_rapor.png"))));
    // Filters, buttons and totals are whole and readable; the list shows its rows.
    QCOMPARE(kusurluKontroller(&w, resim,
                               {w.DTPicker2, w.DTPicker3, w.Combo1, w.Button3, w.jcbutton2, w.jcbutton4,
                                w.Button2, w.Button1, w.Button5, w.alistoplamlbl, w.satistoplamlbl,
                                w.iskontotoplbl, w.toplamkarlbl, w.islemsayisi, w.miktartoplamlbl})
                 .join(u'|'),
             QString());
    // The list area in the image must hold more than eight colours, which an empty list would not
    // reach.
    QVERIFY(renkSayisi(resim.copy(QRect(w.ListView1->mapTo(&w, QPoint()), w.ListView1->size()))) > 8);
}

void TestSatisRaporPenceresi::kaydirilanUzunAdSigar_data()
{
    QTest::addColumn<int>("satirlar");
    // uzunSira is the 0-based position of the long name among the inserted lines, counted from the
    // oldest.
    QTest::addColumn<int>("uzunSira"); // from the oldest line
    QTest::newRow("a day of 120 lines") << 120 << 5;
    QTest::newRow("1,100 lines, the long name past the first 1,000") << 1100 << 5;
}

void TestSatisRaporPenceresi::kaydirilanUzunAdSigar()
{
    // A day's lines on a shop's screen, one long name far down the list. Opened and scrolled to
    // that name, no cell is cut while every column would fit (the window checks, which measure a
    // list's cells as a fit to contents does, 1,000 rows about those in view): its column widens
    // to show it whole, as the list has room for it.
    QFETCH(int, satirlar);
    QFETCH(int, uzunSira);
    const QString uzun = QStringLiteral("ŞÖLEN ÖZEL BÜYÜK BOY ÇİKOLATALI GOFRET 24 LÜ KOLİ");
    // The recursive CTE inserts satirlar lines on the 10th, one second apart from 08:00:00; for i
    // = 3725 the time is 09:02:05 and the receipt number 4025. Line uzunSira takes the long name,
    // every other line 'SÜT 1 L'.
    m_folder->exec(
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            "INSERT INTO KAYITLAR (barkod, uruncinsi, miktar, satfiyat, iskonto, tutar, tarih, "
            "satistipi, alfiyat, kasa_adi, grupkodu, fisno, id) "
            "SELECT '8690000000029', CASE WHEN i = ? THEN ? ELSE 'SÜT 1 L' END, '1', '18,25', '0', "
            "'18,25', printf('10.03.2026 %02d:%02d:%02d', 8 + i / 3600, (i / 60) % 60, i % 60), "
            "'NAKIT', '15,00', 'AYŞE', 'İÇECEK', 300 + i, 'SATIS' FROM n"),
        {satirlar, uzunSira, uzun});
    Satis_Rapor w(Tablo::Kayitlar);
    w.setWindowState(Qt::WindowNoState);
    w.resize(DukkanEkrani);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The fixture's own lines on the 10th come on top of the inserted ones.
    QVERIFY(w.model->rowCount() > satirlar);
    // No control may be cut before scrolling.
    QCOMPARE(ekranKusurlari(&w).join(u'|'), QString());
    w.ListView1->scrollToBottom();
    // Lets the view lay out and size its columns for the rows now in view.
    QCoreApplication::processEvents();
    const QModelIndexList bulunan =
        w.model->match(w.model->index(0, 1), Qt::DisplayRole, uzun, 1, Qt::MatchExactly);
    QCOMPARE(bulunan.size(), 1);
    // Newest first puts the long name near the bottom, so after scrolling it is on screen.
    QVERIFY(w.ListView1->viewport()->rect().contains(w.ListView1->visualRect(bulunan.first())));
    // Once the long name is in view, still nothing is cut.
    QCOMPARE(ekranKusurlari(&w).join(u'|'), QString());
}

void TestSatisRaporPenceresi::uzunAdIpucundaTam_data()
{
    // uzunKod adds a second line with a 26-digit barcode beside the long name.
    QTest::addColumn<bool>("uzunKod");
    QTest::newRow("a 74-character name") << false;
    QTest::newRow("a 74-character name beside a 26-digit code") << true;
}

void TestSatisRaporPenceresi::uzunAdIpucundaTam()
{
    // On a shop's screen a name of 74 characters (and a code of 26 digits in the list beside it)
    // does not fit its column: what the column cuts short, the pointer resting on it shows whole.
    QFETCH(bool, uzunKod);
    const QString ad =
        QStringLiteral("ŞÖLEN ÖZEL BÜYÜK BOY AİLE PAKETİ FINDIKLI ÇİKOLATALI GOFRET 24 LÜ KOLİ 2KG");
    QCOMPARE(ad.size(), 74);
    // One statement serves both lines; only barcode, name and time change.
    const QString sql = QStringLiteral("INSERT INTO KAYITLAR (barkod, uruncinsi, miktar, satfiyat, iskonto, "
                                       "tutar, tarih, satistipi, alfiyat, "
                                       "kasa_adi, grupkodu, fisno, id) VALUES (?, ?, '1', '89,90', '0', "
                                       "'89,90', ?, 'NAKIT', '70,00', 'AYŞE', "
                                       "'GIDA', '300', 'SATIS')");
    m_folder->exec(sql, {QStringLiteral("8690000000050"), ad, QStringLiteral("10.03.2026 14:00:00")});
    // The second line is half an hour later, so it is listed above the first.
    if (uzunKod)
        m_folder->exec(sql, {QStringLiteral("12345678901234567890123456"), QStringLiteral("ÇUBUK KRAKER"),
                             QStringLiteral("10.03.2026 14:30:00")});
    Satis_Rapor w(Tablo::Kayitlar);
    w.setWindowState(Qt::WindowNoState);
    w.resize(DukkanEkrani);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    const QModelIndexList bulunan =
        w.model->match(w.model->index(0, 1), Qt::DisplayRole, ad, 1, Qt::MatchExactly);
    QCOMPARE(bulunan.size(), 1);
    const QModelIndex hucre = bulunan.first();
    const QRect yer = w.ListView1->visualRect(hucre);
    // The cell's centre must be in the viewport for the tooltip event to land on it.
    QVERIFY(w.ListView1->viewport()->rect().contains(yer.center()));
    // The name counts as cut when its width in the list's font, plus 8 pixels, exceeds the cell.
    const bool kesik = QFontMetrics(w.ListView1->font()).horizontalAdvance(ad) + 8 > yer.width();
    if (uzunKod)
        QVERIFY(kesik); // the case is tested
    if (!kesik)
        return;
    // Any tooltip left from before is hidden, so isVisible below answers for this event only.
    QToolTip::hideText();
    // A tooltip request at the cell's centre, with local and global positions as the view would
    // send them.
    QHelpEvent ipucu(QEvent::ToolTip, yer.center(), w.ListView1->viewport()->mapToGlobal(yer.center()));
    QCoreApplication::sendEvent(w.ListView1->viewport(), &ipucu);
    QVERIFY(QToolTip::isVisible());
    // The tooltip carries the whole name, not the cut text shown in the cell.
    QCOMPARE(QToolTip::text(), ad);
    QToolTip::hideText();
}

void TestSatisRaporPenceresi::okunamayanSatirTutari_data()
{
    // KALEM's line of receipt 103 (3 pens, 11.03.2026) with its stored amount unreadable: the
    // receipt reprint goes ahead only while its total can be summed; the return of the line is
    // refused with a box, and nothing is written.
    QTest::addColumn<QString>("tutar");
    QTest::addColumn<bool>("fisBasilir");
    QTest::newRow("letters") << QStringLiteral("abc") << true;
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("a number with a letter after it") << QStringLiteral("12,5x") << true;
    QTest::newRow("past the range") << QStringLiteral("922.337.203.685.477,9999") << false;
}

void TestSatisRaporPenceresi::okunamayanSatirTutari()
{
    QFETCH(QString, tutar);
    QFETCH(bool, fisBasilir);
    m_folder->exec(QStringLiteral("UPDATE KAYITLAR SET tutar = ? WHERE otokod = 5"), {tutar});
    const QString satirSql = QStringLiteral("SELECT miktar, tutar, alfiyat FROM KAYITLAR WHERE otokod = 5");
    const QString stokSql = QStringLiteral("SELECT group_concat(stok, '|') FROM URUNLER");
    const QVector<QStringList> satir = m_folder->rows(satirSql);
    const QString stok = m_folder->value(stokSql);
    Satis_Rapor w(Tablo::Kayitlar);
    w.show();
    w.Tarih3->setDate(QDate(2026, 3, 11));
    w.Tarih4->setDate(QDate(2026, 3, 11));
    const int i = w.fisnocmb->findText(QStringLiteral("103"));
    QVERIFY(i >= 0);
    w.fisnocmb->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, which fires only on user interaction, so the signal
    // is sent by hand to load receipt 103.
    Q_EMIT w.fisnocmb->activated(i);
    QCOMPARE(anahtarlar(w), (QVector<qint64>{5, 4}));

    (*m_platform)->boxes.clear();
    w.Button4->click();
    if (fisBasilir) {
        QVERIFY((*m_platform)->boxes.isEmpty());
        // A readable total yields a preview of one page and no box.
        QCOMPARE(testrapor::onizlenen(**m_platform, *m_folder).sayfalar.size(), 1);
    } else {
        QCOMPARE((*m_platform)->boxes.size(), 1);
        QVERIFY2((*m_platform)->lastBoxText().endsWith(QStringLiteral("DÖKÜM ALINMADI.")),
                 qPrintable((*m_platform)->lastBoxText()));
        // With the amount past the range the printout is refused with one box and nothing is
        // started.
        QVERIFY((*m_platform)->started.isEmpty());
    }

    w.ListView1->setCurrentIndex(w.model->index(0, 0));
    w.jcbutton4->click();
    QCOMPARE(w.iadepanel->urunlbl->text(), QStringLiteral("KALEM"));
    w.iadepanel->iadetxt->setText(QStringLiteral("1"));
    (*m_platform)->boxes.clear();
    w.iadepanel->jcbutton7->click();
    // With no answer queued the question is passed and the return is refused afterwards.
    QCOMPARE((*m_platform)->boxes.size(), 2); // the question, then the refusal
    QVERIFY2((*m_platform)->lastBoxText().startsWith(QStringLiteral("İADE İŞLEMİ YAPILAMADI.")),
             qPrintable((*m_platform)->lastBoxText()));
    QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("HATA OLUŞTU"));
    QVERIFY(w.iadepanel->isVisibleTo(&w));
    // The refusal writes nothing: the line, every stock and ODEMELER stay as read before.
    QCOMPARE(m_folder->rows(satirSql), satir);
    QCOMPARE(m_folder->value(stokSql), stok);
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM ODEMELER")), QStringLiteral("0"));
}

void TestSatisRaporPenceresi::okunamayanStokKorunur_data()
{
    // The second product row of ÇAY holds a stock no reader computes with.
    QTest::addColumn<QString>("stok");
    QTest::newRow("letters") << QStringLiteral("abc");
    QTest::newRow("empty") << QString();
    QTest::newRow("another locale's point") << QStringLiteral("12.5");
    QTest::newRow("past the range") << QStringLiteral("922.337.203.685.478");
}

void TestSatisRaporPenceresi::okunamayanStokKorunur()
{
    // The return of 1 of line 3 (2 × ÇAY) goes ahead: the readable row gets its stock back, the
    // other keeps what it holds and is named, and the refund is booked as always.
    QFETCH(QString, stok);
    const QString stokSql =
        QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690000000012' ORDER BY otokod");
    // The subquery picks that row by the largest otokod among rows with this barcode.
    m_folder->exec(
        QStringLiteral("UPDATE URUNLER SET stok = ? WHERE otokod = (SELECT max(otokod) FROM URUNLER "
                       "WHERE barkod = '8690000000012')"),
        {stok});
    Satis_Rapor w(Tablo::Kayitlar);
    w.show();
    w.ListView1->setCurrentIndex(w.model->index(0, 0));
    w.jcbutton4->click();
    QCOMPARE(w.iadepanel->tagdegerlbl->text(), QStringLiteral("3"));
    w.iadepanel->iadetxt->setText(QStringLiteral("1"));
    w.iadepanel->jcbutton7->click();
    // The success box adds a note naming the product and its stored stock in quotes; %1 is filled
    // with the row's value.
    QCOMPARE((*m_platform)->lastBoxText(),
             QStringLiteral("İADE İŞLEMİ TAMAMLANDI\rNAKİT İADE: 52,75\rKART İADE: 0,00\r"
                            "KAYITLI STOĞU OKUNAMAYAN ÜRÜNLERİN STOĞU DEĞİŞTİRİLMEDİ; ÜRÜN KARTINDAN "
                            "DÜZELTİN:\nÇAY 500 GR (DEPO) (8690000000012): \"%1\"")
                 .arg(stok));
    // The success box takes the warning icon because of that note.
    QCOMPARE((*m_platform)->boxes.last().icon, platform::Icon::Warning);
    // The readable row goes from 10 to 11; the other keeps its text as stored.
    QCOMPARE(m_folder->rows(stokSql), (QVector<QStringList>{{"11"}, {stok}}));
    // The line and the refund are written as in a return without the unreadable stock.
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT miktar, tutar FROM KAYITLAR WHERE otokod = 3")),
             (QVector<QStringList>{{"1", "52,75"}}));
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT nakitodemetutari, kartodemetutari FROM ODEMELER")),
             (QVector<QStringList>{{"-52,75", "0"}}));
}

// QTEST_MAIN builds the application object and runs every slot of the class in order.
QTEST_MAIN(TestSatisRaporPenceresi)
#include "tst_satis_rapor.moc"
