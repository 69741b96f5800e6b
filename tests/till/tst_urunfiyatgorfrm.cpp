/*
 * Drives the price-check window urunfiyatgorfrm through its widgets, with a scripted platform and
 * a test data folder, and checks the labels, focus, played sounds, message boxes and the rows
 * written to ENCOKSORGULANAN. init seeds four products, fixes the clock, and builds and shows a
 * fresh window for each test. cleanup destroys that window before the base cleanup runs. Most
 * tests feed barcodes through okut, which acts like a scanner on barkodtxt. Dialogs opened modally
 * reach the platform's onModal hook, so a test can look inside them and reject them.
 */
#include "platform/scripted.h"
#include "tests/support/penceretesti.h"
#include "tests/support/testfolder.h"
#include "till/anaform.h"
#include "till/urunaramapaneli.h"
#include "till/urunfiyatgorfrm.h"
#include "till/urunsorgufrm.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"
#include "ui/tamekran.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

using platform::Icon;

namespace {

const QDateTime Saat(QDate(2024, 3, 15), QTime(9, 30, 5));

// Converts a pixmap to RGB32 so that QImage equality compares pixels only. Two pixmaps of the same
// picture can otherwise differ in pixel format, for example one loaded from JPG and one drawn in
// memory.
QImage gorunen(const QPixmap &p)
{
    return p.toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestUrunFiyatGor : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void bulunanUrunGosterilirVeKaydedilir();
    void herSorguBirKayit();
    void ikiUrunluBarkodKaydedilmez();
    void bulunmayanBarkodOncekiniBirakir();
    void kayitYazilamazsaUrunGorunur();
    void pencereRengi();
    void tusTakimi();
    void bosKutu();
    void resimVeTamEkran();
    void enCokSorgulananlarAcilir();

private:
    // Acts as a barcode scan: focus goes to barkodtxt, the code is typed key by key, and Return
    // starts the lookup.
    void okut(const QString &barkod);
    std::unique_ptr<urunfiyatgorfrm> m_frm;
};

void TestUrunFiyatGor::init()
{
    // The base setup provides m_folder and m_platform. If it already failed, setup stops here
    // instead of using them.
    PencereTesti::init();
    if (QTest::currentTestFailed())
        return;
    // The sounds are only played when their files exist.
    for (const char *ses : {"true.ses"}) {
        // Creates an empty file. Only its existence matters, and the tests check the path that the
        // platform records as played.
        QFile f(m_folder->file(QLatin1String(ses)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    (*m_platform)->fixedNow = Saat;
    // Price and stock are stored as text with a decimal comma. The price 1234,5 later shows as
    // 1.234,50, and the stock 17,5 is shown unchanged.
    m_folder->addProduct(QStringLiteral("8690001"), QStringLiteral("İNCİR KURUSU"), QStringLiteral("1234,5"),
                         QStringLiteral("17,5"));
    // 869 is a prefix of 8690001. The lookups in tusTakimi and resimVeTamEkran find each product
    // by its whole code, not by the prefix.
    m_folder->addProduct(QStringLiteral("869"), QStringLiteral("KÜÇÜK KOD"), QStringLiteral("3"),
                         QStringLiteral("2"));
    // Two products share the code 2800000, and the first one is added without a stock value.
    m_folder->addProduct(QStringLiteral("2800000"), QStringLiteral("BİRİNCİ"), QStringLiteral("1"));
    m_folder->addProduct(QStringLiteral("2800000"), QStringLiteral("İKİNCİ"), QStringLiteral("2"),
                         QStringLiteral("4"));
    // The window is built after the data is seeded so it reads the seeded tables. Waiting until it
    // is active lets the focusWidget assertions hold.
    m_frm = std::make_unique<urunfiyatgorfrm>();
    m_frm->show();
    QVERIFY(QTest::qWaitForWindowActive(m_frm.get()));
}

void TestUrunFiyatGor::cleanup()
{
    // The window goes first, before the base cleanup, because it uses the folder and platform that
    // the base class provides.
    m_frm.reset();
    PencereTesti::cleanup();
}

void TestUrunFiyatGor::okut(const QString &barkod)
{
    m_frm->barkodtxt->setFocus();
    QTest::keyClicks(m_frm->barkodtxt, barkod);
    QTest::keyClick(m_frm->barkodtxt, Qt::Key_Return);
}

void TestUrunFiyatGor::bulunanUrunGosterilirVeKaydedilir()
{
    // Initial state: placeholder texts, zero price and stock, no picture, and the cursor in
    // barkodtxt.
    QCOMPARE(m_frm->barkodlbl2->text(), QStringLiteral("BARKOD"));
    QCOMPARE(m_frm->urunlbl2->text(), QStringLiteral("ÜRÜNÜ OKUTUN"));
    QCOMPARE(m_frm->fiyatlbl2->text(), QStringLiteral("0,00"));
    QCOMPARE(m_frm->stokdurumu->text(), QStringLiteral("0"));
    QVERIFY(m_frm->gorselgor->pixmap().isNull());
    QCOMPARE(m_frm->focusWidget(), m_frm->barkodtxt);

    okut(QStringLiteral("8690001"));
    QCOMPARE(m_frm->barkodlbl2->text(), QStringLiteral("8690001"));
    QCOMPARE(m_frm->urunlbl2->text(), QStringLiteral("İNCİR KURUSU"));
    // Formatting example: the stored 1234,5 becomes 1.234,50, with a dot between thousands and two
    // decimals after the comma.
    QCOMPARE(m_frm->fiyatlbl2->text(), QStringLiteral("1.234,50"));
    QCOMPARE(m_frm->stokdurumu->text(), QStringLiteral("17,5"));
    // After a hit the entry box is emptied and keeps focus for the next scan. Exactly one sound,
    // from the true.ses file, was played, and no message box was shown.
    QCOMPARE(m_frm->barkodtxt->text(), QString());
    QCOMPARE(m_frm->focusWidget(), m_frm->barkodtxt);
    QCOMPARE((*m_platform)->sounds.size(), 1);
    QVERIFY((*m_platform)->sounds.first().endsWith(QStringLiteral("true.ses")));
    QVERIFY((*m_platform)->boxes.isEmpty());

    // A hit writes one row: the shown barcode, name, formatted price and stock, a count of 1, the
    // fixed clock as text, and id SORGU.
    const QVector<QStringList> log = m_folder->rows(
        QStringLiteral("SELECT barkod, uruncinsi, fiyat, stok, sorgusayisi, tarih, id FROM ENCOKSORGULANAN"));
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.first(), (QStringList{"8690001", "İNCİR KURUSU", "1.234,50", "17,5", "1",
                                       "15.03.2024 09:30:05", "SORGU"}));
    // Nothing else is touched.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM KAYITLAR")), QStringLiteral("0"));
}

void TestUrunFiyatGor::herSorguBirKayit()
{
    // Repeat lookups are not merged into one row. Three scans give three rows for the same barcode
    // and three sounds.
    for (int i = 0; i < 3; ++i)
        okut(QStringLiteral("8690001"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM ENCOKSORGULANAN WHERE barkod='8690001'")),
             QStringLiteral("3"));
    QCOMPARE((*m_platform)->sounds.size(), 3);
}

void TestUrunFiyatGor::ikiUrunluBarkodKaydedilmez()
{
    // With two products under one code, two sounds are played and the labels end on the second
    // product added: İKİNCİ, with price 2 shown as 2,00. No row is logged.
    okut(QStringLiteral("2800000"));
    QCOMPARE((*m_platform)->sounds.size(), 2);
    QCOMPARE(m_frm->urunlbl2->text(), QStringLiteral("İKİNCİ"));
    QCOMPARE(m_frm->fiyatlbl2->text(), QStringLiteral("2,00"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM ENCOKSORGULANAN")), QStringLiteral("0"));
}

void TestUrunFiyatGor::bulunmayanBarkodOncekiniBirakir()
{
    okut(QStringLiteral("8690001"));
    okut(QStringLiteral("1111"));
    // A weighed-product code is looked up as typed, not by the product code inside it.
    okut(QStringLiteral("2869000012345"));
    // A quote in the code is just a character of an unknown barcode.
    okut(QStringLiteral("86'90"));
    // After three misses the labels still show the first hit and the box is empty. Only the first
    // scan's sound and its single log row exist, and no box was shown for any miss.
    QCOMPARE(m_frm->urunlbl2->text(), QStringLiteral("İNCİR KURUSU"));
    QCOMPARE(m_frm->barkodtxt->text(), QString());
    QCOMPARE((*m_platform)->sounds.size(), 1);
    QVERIFY((*m_platform)->boxes.isEmpty());
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM ENCOKSORGULANAN")), QStringLiteral("1"));
}

void TestUrunFiyatGor::kayitYazilamazsaUrunGorunur()
{
    // The trigger makes every insert into the log fail inside the database.
    QVERIFY(m_folder->exec(QStringLiteral("CREATE TRIGGER logYok BEFORE INSERT ON ENCOKSORGULANAN "
                                          "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END")));
    okut(QStringLiteral("8690001"));
    // A failed log write does not undo the display: labels, sound and focus are as for a normal
    // hit, and no row exists.
    QCOMPARE(m_frm->urunlbl2->text(), QStringLiteral("İNCİR KURUSU"));
    QCOMPARE(m_frm->fiyatlbl2->text(), QStringLiteral("1.234,50"));
    QCOMPARE((*m_platform)->sounds.size(), 1);
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM ENCOKSORGULANAN")), QStringLiteral("0"));
    QCOMPARE(m_frm->focusWidget(), m_frm->barkodtxt);

    // The next lookup writes again.
    QVERIFY(m_folder->exec(QStringLiteral("DROP TRIGGER logYok")));
    okut(QStringLiteral("8690001"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM ENCOKSORGULANAN")), QStringLiteral("1"));
}

void TestUrunFiyatGor::pencereRengi()
{
    // The window takes the till's colour (a number with red in its low byte); the panels keep theirs.
    QVERIFY(m_folder->exec(QStringLiteral("UPDATE RENKLER SET anaformcolor='32768'")));
    // A second window is built after the colour change so that it reads the new value. m_frm was
    // built earlier and gives the reference colour for the panel.
    urunfiyatgorfrm frm;
    // Worked example: 32768 is 0x008000. The low byte gives red 0, the next byte gives green 0x80
    // = 128, and the top byte gives blue 0.
    QCOMPARE(frm.palette().color(QPalette::Window), QColor(0, 128, 0));
    QCOMPARE(frm.urunpanel->palette().color(QPalette::Window),
             m_frm->urunpanel->palette().color(QPalette::Window));
    QVERIFY(frm.urunpanel->palette().color(QPalette::Window) != QColor(0, 128, 0));
}

void TestUrunFiyatGor::tusTakimi()
{
    // The keys are found by their captions (the array order is "2", "1", "3", ...).
    auto tus = [this](const QString &caption) {
        // Linear search of the keypad buttons by caption, because their array order does not
        // follow the digits.
        for (Dugme *d : m_frm->letter) {
            if (d->text() == caption) {
                d->click();
                return;
            }
        }
        QFAIL("no such key");
    };
    tus(QStringLiteral("8"));
    tus(QStringLiteral("6"));
    tus(QStringLiteral("9"));
    QCOMPARE(m_frm->barkodtxt->text(), QStringLiteral("869"));
    // back removes the last character, so 869 becomes 86, and pressing 9 again gives 869.
    m_frm->back->click();
    QCOMPARE(m_frm->barkodtxt->text(), QStringLiteral("86"));
    tus(QStringLiteral("9"));
    // urunsec runs the lookup of the typed code. 869 finds KÜÇÜK KOD and the box is cleared.
    m_frm->urunsec->click();
    QCOMPARE(m_frm->urunlbl2->text(), QStringLiteral("KÜÇÜK KOD"));
    QCOMPARE(m_frm->barkodtxt->text(), QString());

    // "<- &Sil" on an empty box only brings the focus back; "&Temizle" empties the box.
    m_frm->Button1->setFocus();
    m_frm->back->click();
    QCOMPARE(m_frm->focusWidget(), m_frm->barkodtxt);
    m_frm->barkodtxt->setText(QStringLiteral("123"));
    m_frm->Button4->click();
    QCOMPARE(m_frm->barkodtxt->text(), QString());
}

void TestUrunFiyatGor::bosKutu()
{
    // Return on an empty box shows one information box. No sound is played and nothing is logged.
    QTest::keyClick(m_frm->barkodtxt, Qt::Key_Return);
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QCOMPARE((*m_platform)->boxes.first().text,
             QStringLiteral("LÜTFEN BARKOD NUMASINI OKUTUN YADA ELLE GİRİŞ YAPIN!"));
    QCOMPARE((*m_platform)->boxes.first().title, QStringLiteral("UYARI"));
    QCOMPARE((*m_platform)->boxes.first().icon, Icon::Information);
    QVERIFY((*m_platform)->sounds.isEmpty());
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM ENCOKSORGULANAN")), QStringLiteral("0"));
}

void TestUrunFiyatGor::resimVeTamEkran()
{
    // The picture for barcode 869 is a 40x30 JPG named after the barcode, placed in UrunResim
    // inside the data folder.
    QDir(m_folder->path()).mkpath(QStringLiteral("UrunResim"));
    QImage blue(40, 30, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(m_folder->file(QStringLiteral("UrunResim/869.jpg")), "JPG"));

    okut(QStringLiteral("869"));
    // The picture is shown at its own size, 40x30.
    QCOMPARE(m_frm->gorselgor->pixmap().size(), QSize(40, 30));
    okut(QStringLiteral("8690001"));
    // 8690001 has no file, so the placeholder from urungorseli::yerTutucu replaces the earlier
    // picture instead of leaving it shown.
    QCOMPARE(gorunen(m_frm->gorselgor->pixmap()), gorunen(urungorseli::yerTutucu()));
    // The placeholder is the till's own: the open box of its line-edit panel.
    {
        // The till window is built inside a block so it is destroyed right after its placeholder
        // is compared.
        anaform kasa;
        QCOMPARE(gorunen(m_frm->gorselgor->pixmap()), gorunen(kasa.Picture9->tempimage));
    }

    QImage tamdaki;
    (*m_platform)->onModal = [&](QDialog *dialog) {
        if (auto *tam = qobject_cast<TamEkran *>(dialog))
            tamdaki = gorunen(tam->Image1->pixmap());
        dialog->reject();
    };
    // Double-clicking the picture opens exactly one modal dialog, which shows the same
    // placeholder. Afterwards focus is back in barkodtxt.
    QTest::mouseDClick(m_frm->gorselgor, Qt::LeftButton);
    QCOMPARE((*m_platform)->modalCount, 1);
    QCOMPARE(tamdaki, gorunen(urungorseli::yerTutucu()));
    QCOMPARE(m_frm->focusWidget(), m_frm->barkodtxt);
}

void TestUrunFiyatGor::enCokSorgulananlarAcilir()
{
    QString acilan;
    (*m_platform)->onModal = [&](QDialog *dialog) {
        acilan = dialog->objectName();
        dialog->reject();
    };
    // Button1 opens urunsorgufrm modally. Once it closes, focus returns to barkodtxt.
    m_frm->Button1->click();
    QCOMPARE(acilan, QStringLiteral("urunsorgufrm"));
    QCOMPARE(m_frm->focusWidget(), m_frm->barkodtxt);

    // Escape in the entry box hides the window.
    QTest::keyClick(m_frm->barkodtxt, Qt::Key_Escape);
    QVERIFY(!m_frm->isVisible());
}

QTEST_MAIN(TestUrunFiyatGor)
#include "tst_urunfiyatgorfrm.moc"
