/*
 * Tests the quick product-add dialog on its own, outside the till. Each test opens the dialog with
 * a barcode already typed, fills the embedded product card and presses its add button, jcbutton7.
 * It then checks the message boxes captured by the scripted platform scope, the rows in the
 * folder's URUNLER table and the picture files under UrunResim. init builds a fresh folder with
 * three product groups and a new scripted scope for each test, so no queued answer or captured box
 * carries over. The tests follow the order of the dialog's checks, then cover the add itself,
 * scanned input, weighed codes, picture file names, database and file-system failures, a declined
 * confirmation, picture choosing and the automatic barcode.
 */
#include "platform/scripted.h"
#include "products/hizliuruneklefrm.h"
#include "products/urunresmi.h"
#include "tests/support/pencereyardimi.h"
#include "tests/support/testfolder.h"
#include "ui/pencere.h"
#include "ui/tamekran.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// The quick product-add window the till opens for a code it did not find.
class TestHizliUrunEkle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void openedByTheTill();
    void tabOrder();
    void checks_data();
    void checks();
    void emptyPrices_data();
    void emptyPrices();
    void productAdded();
    void scannedIntoANumberBox_data();
    void scannedIntoANumberBox();
    void weighedCodeStoredByKey();
    void pictureFileName_data();
    void pictureFileName();
    void insertRefused();
    void noConnection();
    void duplicateBarcode();
    void pictureNotWritten();
    void declined();
    void chosenPicture();
    void automaticBarcode();
    void noGroups();

private:
    // A window as the till leaves it, shown so that the focus can be followed.
    std::unique_ptr<hizliuruneklefrm> open(const QString &code);
    // Sets the six card boxes and both combo indexes; an index of -1 leaves a combo with no
    // selection, which the group and storage-place checks refuse.
    void fill(hizliuruneklefrm &f, const QString &name, const QString &alis, const QString &satis,
              const QString &stok, const QString &kritik, int group, int place);
    // Counts every URUNLER row; a count of 0 after a refused add shows that nothing was written.
    int productCount() const
    {
        return m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER")).toInt();
    }

    std::unique_ptr<TestFolder> m_folder;
    // Captures each message box shown, and hands out queued answers and file names; its onModal
    // hook receives modal dialogs and modalCount counts them.
    std::unique_ptr<platform::ScriptedScope> m_scripted;
};

// Gives the object name of the window's focus widget, or an empty string when no widget has focus,
// so tests can compare it with box names.
static QString focused(const QWidget &window)
{
    return window.focusWidget() ? window.focusWidget()->objectName() : QString();
}

void TestHizliUrunEkle::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_scripted = std::make_unique<platform::ScriptedScope>();
    // Inserted out of alphabetical order: the combo lists them sorted, so index 0 is ÇAY KAHVE and
    // index 1 is FIRIN, as insertRefused's stored row shows.
    for (const char *group : {"TEMEL GIDA", "ÇAY KAHVE", "FIRIN"})
        m_folder->exec(QStringLiteral("INSERT INTO URUN_GRUPKODU (grupkodu) VALUES (?)"),
                       {QString::fromUtf8(group)});
}

void TestHizliUrunEkle::cleanup()
{
    m_scripted.reset();
    m_folder.reset();
}

std::unique_ptr<hizliuruneklefrm> TestHizliUrunEkle::open(const QString &code)
{
    auto f = std::make_unique<hizliuruneklefrm>();
    // The barcode is set before show, as the till does, so the dialog opens with the code already
    // in its box.
    f->barkodtxt->setText(code);
    f->show();
    // A window that never becomes active only produces a warning; each test then checks focus
    // itself.
    if (!QTest::qWaitForWindowActive(f.get()))
        qWarning("window not active");
    return f;
}

void TestHizliUrunEkle::fill(hizliuruneklefrm &f, const QString &name, const QString &alis,
                             const QString &satis, const QString &stok, const QString &kritik, int group,
                             int place)
{
    f.kart->uruntxt->setText(name);
    f.kart->alistxt->setText(alis);
    f.kart->satistxt->setText(satis);
    f.kart->stoktxt->setText(stok);
    f.kart->kritiktxt->setText(kritik);
    f.kart->grupcmb->setCurrentIndex(group);
    f.kart->depomagazacmb->setCurrentIndex(place);
}

void TestHizliUrunEkle::openedByTheTill()
{
    // Reads the dialog's state inside the hook into locals and compares it after modalAc returns,
    // because a failed QCOMPARE inside the lambda would only leave the lambda.
    Pencere till;
    QString code, selected, focus, prices, stocks, preview;
    QStringList groups;
    int group = 0, place = 0;
    (*m_scripted)->onModal = [&](QDialog *dialog) {
        auto *f = qobject_cast<hizliuruneklefrm *>(dialog);
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowActive(f));
        // Saves a screenshot of the dialog to the test output folder.
        f->grab().save(testOutputPath(QStringLiteral("hizliuruneklefrm.png")));
        code = f->barkodtxt->text();
        selected = f->barkodtxt->selectedText();
        focus = focused(*f);
        prices = f->kart->alistxt->text() + QLatin1Char('/') + f->kart->satistxt->text();
        stocks = f->kart->stoktxt->text() + QLatin1Char('/') + f->kart->kritiktxt->text();
        for (int i = 0; i < f->kart->grupcmb->count(); ++i)
            groups.append(f->kart->grupcmb->itemText(i));
        group = f->kart->grupcmb->currentIndex();
        place = f->kart->depomagazacmb->currentIndex();
        preview = f->onizleme() == yerTutucuResim() ? QStringLiteral("placeholder") : QStringLiteral("other");
        // Esc closes it without writing anything.
        f->kart->uruntxt->setText(QStringLiteral("ÇAY"));
        // Esc after typing a name rejects the dialog; productCount stays 0, which shows that
        // nothing was saved.
        QTest::keyClick(f->kart->uruntxt, Qt::Key_Escape);
    };
    {
        hizliuruneklefrm f(&till);
        f.barkodtxt->setText(QStringLiteral("8690000000012"));
        QCOMPARE(till.modalAc(&f), int(QDialog::Rejected));
        QCOMPARE(f.windowTitle(), QStringLiteral(" HIZLI ÜRÜN EKLE"));
        QCOMPARE(f.Label16->text(), QStringLiteral(" BU ÜRÜN YOK! EKLEMEK İSTER MİSİNİZ?"));
    }
    QCOMPARE(code, QStringLiteral("8690000000012"));
    // The whole code is selected, so the next scan replaces it instead of appending to it.
    QCOMPARE(selected, code);
    QCOMPARE(focus, QStringLiteral("barkodtxt"));
    QCOMPARE(prices, QStringLiteral("0,00/0,00"));
    QCOMPARE(stocks, QStringLiteral("0/0"));
    // Sorted, not in insertion order.
    QCOMPARE(groups, QStringList({"ÇAY KAHVE", "FIRIN", "TEMEL GIDA"}));
    // Neither combo has a preselected entry; the user must choose both before an add can pass.
    QCOMPARE(group, -1);
    QCOMPARE(place, -1);
    QCOMPARE(preview, QStringLiteral("placeholder"));
    QCOMPARE(productCount(), 0);
    QVERIFY((*m_scripted)->boxes.isEmpty());
}

void TestHizliUrunEkle::tabOrder()
{
    auto f = open(QStringLiteral("8690000000012"));
    QStringList order;
    QWidget *w = f->barkodtxt;
    do {
        // Only widgets reachable by Tab and visible inside the dialog are listed; hidden or
        // click-only widgets in the chain are skipped.
        if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(f.get()))
            order.append(w->objectName());
        w = w->nextInFocusChain();
    } while (w && w != f->barkodtxt && order.size() < 20);
    // The order runs from the barcode to the automatic-barcode button, then the card's fields and
    // combos, then jcbutton7, jcbutton8 and the picture button Button4.
    QCOMPARE(order,
             QStringList({"barkodtxt", "jcbutton12", "uruntxt", "alistxt", "satistxt", "stoktxt", "kritiktxt",
                          "grupcmb", "depomagazacmb", "jcbutton7", "jcbutton8", "Button4"}));
}

void TestHizliUrunEkle::checks_data()
{
    // Row names start with the number of the check they hit; the rows "comes first" and "before 3"
    // pin the order in which the checks run.
    QTest::addColumn<QStringList>("boxes"); // barcode, name, purchase, sale, stock, critical stock
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("focus");
    // Values that pass every check; each row changes a single entry of this set.
    const QStringList ok{"8690000000012", "çay", "4,00", "5,00", "10", "2"};
    auto with = [&ok](int i, const QString &v) {
        QStringList b = ok;
        b[i] = v;
        return b;
    };
    // A purchase price of 4,00 against a sale price of 3,99 is refused, and focus goes to the
    // purchase box.
    QTest::newRow("1 sale below purchase")
        << with(3, "3,99") << 0 << 0 << "ALIŞ FİYATI, SATIŞ FİYATINDAN BÜYÜK OLAMAZ!"
        << "alistxt";
    // An empty sale price counts against a purchase price of 4,00 and trips the same check.
    QTest::newRow("1 empty sale against a purchase price")
        << with(3, "") << 0 << 0 << "ALIŞ FİYATI, SATIŞ FİYATINDAN BÜYÜK OLAMAZ!"
        << "alistxt";
    // Purchase 9 against sale 1 is reported even though the barcode and name are empty, so this
    // check runs before all others.
    QTest::newRow("1 comes first") << QStringList{"", "", "9", "1", "", ""} << -1 << -1
                                   << "ALIŞ FİYATI, SATIŞ FİYATINDAN BÜYÜK OLAMAZ!"
                                   << "alistxt";
    QTest::newRow("2 no barcode") << with(0, "") << 0 << 0 << "BARKODU GİRİNİZ."
                                  << "barkodtxt";
    // Blanks alone would be stored as an empty barcode that can never be sold.
    QTest::newRow("2 blanks only") << with(0, "   ") << 0 << 0 << "BARKODU GİRİNİZ."
                                   << "barkodtxt";
    // An empty favourite slot's mark: every empty slot would sell the product.
    const QString bosYer =
        QStringLiteral("\"-\" BOŞ FAVORİ YERİNİN İŞARETİDİR, BARKOD OLAMAZ. BARKODU GİRİNİZ.");
    QTest::newRow("2 the empty slot's mark") << with(0, "-") << 0 << 0 << bosYer << "barkodtxt";
    QTest::newRow("2 the mark with blanks") << with(0, " - ") << 0 << 0 << bosYer << "barkodtxt";
    // With every box empty the barcode message wins over the name check.
    QTest::newRow("2 before 3") << QStringList{"", "", "", "", "", ""} << -1 << -1 << "BARKODU GİRİNİZ."
                                << "barkodtxt";
    QTest::newRow("3 no name") << with(1, "") << 0 << 0 << "ÜRÜN CİNSİ YAZINIZ"
                               << "uruntxt";
    QTest::newRow("4 no stock") << with(4, "") << 0 << 0 << "ÜRÜN STOK MİKTARI YAZINIZ"
                                << "stoktxt";
    QTest::newRow("5 no critical stock") << with(5, "") << 0 << 0 << "KRİTİK STOK YAZINIZ"
                                         << "kritiktxt";
    // A valid set with no group selected (index -1).
    QTest::newRow("6 no group") << ok << -1 << 0 << "BİR ÜRÜN GRUP KODU SEÇİN"
                                << "grupcmb";
    QTest::newRow("7 no storage place") << ok << 0 << -1 << "BİR KAYIT YERİ SEÇİN"
                                        << "depomagazacmb";
    // A box holding only a comma holds no number: never stored.
    QTest::newRow("lone comma as stock")
        << with(4, ",") << 0 << 0 << "STOK MİKTARI OLARAK YAZILAN \",\" GEÇERLİ BİR SAYI DEĞİL."
        << "stoktxt";
    QTest::newRow("lone comma as critical stock")
        << with(5, ",") << 0 << 0 << "KRİTİK STOK OLARAK YAZILAN \",\" GEÇERLİ BİR SAYI DEĞİL."
        << "kritiktxt";
    // A lone comma in the purchase box does not trip the purchase-over-sale check; the number
    // check after it names it.
    QTest::newRow("lone comma as purchase price passes 1, then refused")
        << with(2, ",") << 0 << 0 << "ALIŞ FİYATI OLARAK YAZILAN \",\" GEÇERLİ BİR SAYI DEĞİL."
        << "alistxt";
    // The purchase price is left empty here, so the first check cannot fire and the sale box's
    // comma is what gets reported.
    QTest::newRow("lone comma as sale price")
        << QStringList{"8690000000012", "çay", "", ",", "1", "1"} << 0 << 0
        << "SATIŞ FİYATI OLARAK YAZILAN \",\" GEÇERLİ BİR SAYI DEĞİL."
        << "satistxt";
}

void TestHizliUrunEkle::checks()
{
    QFETCH(QStringList, boxes);
    QFETCH(int, group);
    QFETCH(int, place);
    QFETCH(QString, text);
    QFETCH(QString, focus);
    auto f = open(boxes[0]);
    fill(*f, boxes[1], boxes[2], boxes[3], boxes[4], boxes[5], group, place);
    // Focus is first put on another widget, so the expected focus proves that the refusal moved
    // it.
    f->kart->jcbutton12->setFocus();

    f->kart->jcbutton7->click();

    // Exactly one box, the warning; no confirmation question follows a refusal.
    QCOMPARE((*m_scripted)->boxes.size(), 1);
    const platform::ShownBox shown = (*m_scripted)->boxes.first();
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.title, QStringLiteral("UYARI"));
    QCOMPARE(shown.icon, platform::Icon::Critical);
    QCOMPARE(focused(*f), focus);
    // Nothing written, every box as it was.
    QCOMPARE(productCount(), 0);
    // The picture folder does not even exist yet, so a refusal creates no picture file.
    QVERIFY(!QDir(m_folder->file(QStringLiteral("UrunResim"))).exists());
    // A refusal clears nothing: every box keeps the text that was typed.
    QCOMPARE(QStringList({f->barkodtxt->text(), f->kart->uruntxt->text(), f->kart->alistxt->text(),
                          f->kart->satistxt->text(), f->kart->stoktxt->text(), f->kart->kritiktxt->text()}),
             boxes);
    QCOMPARE(f->kart->grupcmb->currentIndex(), group);
    QCOMPARE(f->kart->depomagazacmb->currentIndex(), place);
}

void TestHizliUrunEkle::emptyPrices_data()
{
    QTest::addColumn<QString>("alis");
    QTest::addColumn<QString>("satis");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("storedAlis");
    QTest::addColumn<QString>("storedSatis");
    // An empty price gets an information box and is stored as 0,00; the purchase message comes
    // before the sale message.
    const QString alisMsg = QStringLiteral("ALIŞ FİYATI YAZMADIĞINIZ İÇİN 0,00 OLARAK TANIMLANACAK");
    const QString satisMsg = QStringLiteral("SATIŞ FİYATI YAZMADIĞINIZ İÇİN 0,00 OLARAK TANIMLANACAK");
    QTest::newRow("purchase empty") << ""
                                    << "5" << QStringList{alisMsg} << "0,00"
                                    << "5";
    QTest::newRow("both empty, purchase first") << ""
                                                << "" << QStringList{alisMsg, satisMsg} << "0,00"
                                                << "0,00";
    QTest::newRow("typed text kept") << "3"
                                     << "4,5" << QStringList{} << "3"
                                     << "4,5";
    // 4,50 and 4,5 are equal as numbers and pass the check, yet each is stored as typed.
    QTest::newRow("equal prices pass") << "4,50"
                                       << "4,5" << QStringList{} << "4,50"
                                       << "4,5";
}

void TestHizliUrunEkle::emptyPrices()
{
    QFETCH(QString, alis);
    QFETCH(QString, satis);
    QFETCH(QStringList, messages);
    QFETCH(QString, storedAlis);
    QFETCH(QString, storedSatis);
    auto f = open(QStringLiteral("8690000000012"));
    fill(*f, QStringLiteral("SU"), alis, satis, QStringLiteral("1"), QStringLiteral("0"), 0, 0);

    f->kart->jcbutton7->click();

    QStringList expected = messages;
    expected.append(QStringLiteral("EKLEMEK İSTİYOR MUSUNUZ?"));
    // The information boxes come first, then the confirmation question, which the scope answers so
    // that the add goes ahead.
    QCOMPARE((*m_scripted)->boxTexts(), expected);
    for (int i = 0; i < messages.size(); ++i) {
        // Information boxes carry no title, unlike the UYARI warnings.
        QCOMPARE((*m_scripted)->boxes[i].icon, platform::Icon::Information);
        QCOMPARE((*m_scripted)->boxes[i].title, QString());
    }
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT alfiyat, satfiyat FROM URUNLER")),
             QVector<QStringList>({{storedAlis, storedSatis}}));
}

void TestHizliUrunEkle::productAdded()
{
    // The code is typed with blanks around it; the stored row has them trimmed.
    auto f = open(QStringLiteral("  8690000000012 "));
    f->kart->uruntxt->setText(QStringLiteral("çay iı 1kg "));
    // The number boxes take digits and one comma only.
    for (MetinKutusu *box : {f->kart->alistxt, f->kart->satistxt, f->kart->stoktxt, f->kart->kritiktxt})
        box->clear();
    QTest::keyClicks(f->kart->alistxt, QStringLiteral("12,5"));
    // Letters, blank, minus and point are kept out of the box, which is left showing 15.
    QTest::keyClicks(f->kart->satistxt, QStringLiteral("1a5 -."));
    QTest::keyClicks(f->kart->stoktxt, QStringLiteral("2,5,0"));
    QTest::keyClicks(f->kart->kritiktxt, QStringLiteral("3"));
    QCOMPARE(f->kart->satistxt->text(), QStringLiteral("15"));
    // The second comma of "2,5,0" is dropped, leaving 2,50 in the box.
    QCOMPARE(f->kart->stoktxt->text(), QStringLiteral("2,50"));
    f->kart->grupcmb->setCurrentIndex(f->kart->grupcmb->findText(QStringLiteral("FIRIN")));
    f->kart->depomagazacmb->setCurrentIndex(f->kart->depomagazacmb->findText(QStringLiteral("DEPO")));

    // The save judges what was typed: "1a5 -." is no price, refused with the box, nothing stored.
    QTest::keyClick(f->kart->uruntxt, Qt::Key_Return);
    QCOMPARE((*m_scripted)->boxTexts(),
             QStringList{QStringLiteral("SATIŞ FİYATI OLARAK YAZILAN \"1a5 -.\" GEÇERLİ BİR SAYI DEĞİL.")});
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER")), QStringLiteral("0"));
    (*m_scripted)->boxes.clear();
    // Typed again as the boxes show them ("2,5,0" too is no stock).
    for (MetinKutusu *box : {f->kart->satistxt, f->kart->stoktxt}) {
        // Retyping the box's own text over a selection replaces what was typed before, so the save
        // now judges 15 and 2,50.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, box->text());
    }

    // Enter adds, wherever the focus is.
    QTest::keyClick(f->kart->uruntxt, Qt::Key_Return);

    // value(0) yields an empty box when none was shown, so the size comparison that follows
    // reports the failure.
    const platform::ShownBox question = (*m_scripted)->boxes.value(0);
    QCOMPARE((*m_scripted)->boxes.size(), 1);
    QCOMPARE(question.text, QStringLiteral("EKLEMEK İSTİYOR MUSUNUZ?"));
    // A yes/no question; with no answer queued the add proceeds.
    QVERIFY(question.yesNo);
    QCOMPARE(question.icon, platform::Icon::Question);
    QCOMPARE(question.title, QString());
    // Prices and stock are stored as the text in the boxes, 12,5 and 2,50. The name is upper-cased
    // with Turkish rules, "çay iı" becoming "ÇAY İI", and its trailing blank is kept.
    QCOMPARE(
        m_folder->rows(QStringLiteral("SELECT barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok, "
                                      "grupkodu, depomagaza FROM URUNLER")),
        QVector<QStringList>({{"8690000000012", "ÇAY İI 1KG ", "12,5", "15", "2,50", "3", "FIRIN", "DEPO"}}));
    // No picture chosen: the placeholder is the product's picture.
    QVERIFY(QFile::exists(m_folder->file(QStringLiteral("UrunResim/8690000000012.jpg"))));
    // Both images are brought to one pixel format, so only their pixels are compared.
    QCOMPARE(kayitliUrunResmi(QStringLiteral("8690000000012")).convertToFormat(QImage::Format_RGB32),
             yerTutucuResim().convertToFormat(QImage::Format_RGB32));

    // Ready for the next product: boxes reset, group and storage place kept.
    QCOMPARE(QStringList({f->barkodtxt->text(), f->kart->uruntxt->text(), f->kart->alistxt->text(),
                          f->kart->satistxt->text(), f->kart->stoktxt->text(), f->kart->kritiktxt->text()}),
             QStringList({"", "", "0,00", "0,00", "0", "0"}));
    // Unlike the boxes, the group and storage place survive the reset.
    QCOMPARE(f->kart->grupcmb->currentText(), QStringLiteral("FIRIN"));
    QCOMPARE(f->kart->depomagazacmb->currentText(), QStringLiteral("DEPO"));
    QCOMPARE(focused(*f), QStringLiteral("barkodtxt"));
    // The window stays open after an add.
    QVERIFY(f->isVisible());

    // A second product in the same opening keeps them.
    f->barkodtxt->setText(QStringLiteral("8690000000029"));
    // Only barcode and name are set. The reset values 0,00 and 0 pass every check, and the group
    // and storage place come from the first add.
    f->kart->uruntxt->setText(QStringLiteral("SİMİT"));
    f->kart->jcbutton7->click();
    QCOMPARE(
        m_folder->value(QStringLiteral("SELECT grupkodu || '/' || depomagaza FROM URUNLER WHERE barkod = ?"),
                        {QStringLiteral("8690000000029")}),
        QStringLiteral("FIRIN/DEPO"));
}

void TestHizliUrunEkle::scannedIntoANumberBox_data()
{
    // Keys a scanner sends into a price or stock box of the card ("\n" its Enter, which adds the
    // product): an entry past the box's seven characters, and a product's barcode ended with
    // Enter, are refused with a box and taken out of the box; nothing is asked or added.
    QTest::addColumn<QString>("hedef");
    // The keys sent, where "\n" stands for Enter.
    QTest::addColumn<QString>("tuslar");
    // The single message box expected.
    QTest::addColumn<QString>("kutu");
    QTest::newRow("sale price, an EAN-13")
        << "satistxt"
        << "8690000000029\n"
        << "SATIŞ FİYATI EN FAZLA 7 KARAKTER OLABİLİR; YAZILAN SATIŞ FİYATI "
           "SİLİNDİ VE KAYDEDİLMEDİ. (SATIŞ FİYATI KUTUSUNA BARKOD OKUTULMUŞ "
           "OLABİLİR.)";
    // 2812345 fits in seven characters but is an existing product's barcode, so the message names
    // BEYAZ PEYNİR.
    QTest::newRow("stock, the weighed key")
        << "stoktxt"
        << "2812345\n"
        << "STOK KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 2812345 (BEYAZ PEYNİR). "
           "STOK OLARAK ALINMADI VE SİLİNDİ. STOK 2812345 İSE YENİDEN YAZIP \"ÜRÜNÜ EKLE\" DÜĞMESİYLE ALIN.";
    QTest::newRow("purchase price, letters and digits")
        << "alistxt"
        << "ABC123\n"
        << "ALIŞ FİYATI KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: ABC123 (KALEM). ALIŞ FİYATI OLARAK ALINMADI VE "
           "SİLİNDİ.";
}

void TestHizliUrunEkle::scannedIntoANumberBox()
{
    QFETCH(QString, hedef);
    QFETCH(QString, tuslar);
    // Products that the scanned codes match, so that the messages can name them.
    m_folder->addProduct(QStringLiteral("2812345"), QStringLiteral("BEYAZ PEYNİR"), QStringLiteral("20,00"));
    m_folder->addProduct(QStringLiteral("ABC123"), QStringLiteral("KALEM"), QStringLiteral("5,00"));
    auto f = open(QStringLiteral("8690000000012"));
    fill(*f, QStringLiteral("ÇAY"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
         QStringLiteral("1"), 0, 0);
    auto *yazilan = f->kart->findChild<MetinKutusu *>(hedef);
    QVERIFY(yazilan);
    yazilan->setFocus();
    // tusla sends the keys, Enter included, to the focused box.
    tusla(yazilan, tuslar);
    QFETCH(QString, kutu);
    QCOMPARE((*m_scripted)->boxTexts(), QStringList{kutu});
    // The refused entry is removed from the box.
    QCOMPARE(yazilan->text(), QString());
    QVERIFY(f->isVisible());
    // Enter did not add the product.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM URUNLER WHERE barkod = '8690000000012'")),
             QStringLiteral("0"));
}

void TestHizliUrunEkle::weighedCodeStoredByKey()
{
    // The stored row and the picture file take the label's leading seven characters, 2812345.
    auto f = open(QStringLiteral("2812345012504"));
    fill(*f, QStringLiteral("PEYNİR"), QStringLiteral("150"), QStringLiteral("200"), QStringLiteral("10"),
         QStringLiteral("1"), 0, 1);
    f->kart->jcbutton7->click();
    QCOMPARE(m_folder->value(QStringLiteral("SELECT barkod FROM URUNLER")), QStringLiteral("2812345"));
    QVERIFY(QFile::exists(m_folder->file(QStringLiteral("UrunResim/2812345.jpg"))));

    // The next weighed label of the same product is the same product.
    f->barkodtxt->setText(QStringLiteral("2812345007500"));
    // A second label whose first seven characters match is found as the same product.
    fill(*f, QStringLiteral("PEYNİR"), QStringLiteral("150"), QStringLiteral("200"), QStringLiteral("10"),
         QStringLiteral("1"), 0, 1);
    (*m_scripted)->clear();
    // The scope was cleared first, so only this add's boxes are compared.
    f->kart->jcbutton7->click();
    // The duplicate message names the existing product, and no second row is stored.
    QCOMPARE((*m_scripted)->boxTexts(), QStringList({"Bu ürün kodu PEYNİR için tanımlanmıştır."}));
    QCOMPARE(productCount(), 1);
}

void TestHizliUrunEkle::pictureFileName_data()
{
    // The code typed into the barcode box.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Only the file names found in the folder are compared.
    QTest::addColumn<QStringList>("files"); // in UrunResim after the add
    QTest::newRow("blanks around: trimmed name") << "  8690000000012 "
                                                 << "8690000000012" << QStringList{"8690000000012.jpg"};
    QTest::newRow("letters and digits") << "ÇAY1"
                                        << "ÇAY1" << QStringList{"ÇAY1.jpg"};
    // Signs that cannot lead out of the folder keep the picture.
    QTest::newRow("apostrophe") << "O'NEIL"
                                << "O'NEIL" << QStringList{"O'NEIL.jpg"};
    QTest::newRow("dash") << "ABC-123"
                          << "ABC-123" << QStringList{"ABC-123.jpg"};
    QTest::newRow("point") << "12.34"
                           << "12.34" << QStringList{"12.34.jpg"};
    QTest::newRow("blank inside") << "AB 12"
                                  << "AB 12" << QStringList{"AB 12.jpg"};
    // The row is stored; only the picture is left out, so nothing lands outside the folder.
    QTest::newRow("climbing out of the folder") << "../8690"
                                                << "../8690" << QStringList{};
    // A slash inside the code would name a subfolder, so no picture is written.
    QTest::newRow("separator") << "86/90"
                               << "86/90" << QStringList{};
}

void TestHizliUrunEkle::pictureFileName()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QStringList, files);
    auto f = open(typed);
    fill(*f, QStringLiteral("KALEM"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"),
         QStringLiteral("1"), 0, 0);
    f->kart->jcbutton7->click();

    // No warning appears when the picture is left out: only the confirmation is shown.
    QCOMPARE((*m_scripted)->boxTexts(), QStringList({"EKLEMEK İSTİYOR MUSUNUZ?"}));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT barkod FROM URUNLER")), stored);
    QCOMPARE(QDir(m_folder->file(QStringLiteral("UrunResim"))).entryList(QDir::Files), files);
    // Nothing is written beside the database either.
    QCOMPARE(QDir(m_folder->path()).entryList({QStringLiteral("*.jpg")}, QDir::Files), QStringList());
    // Nor above the folder, where "../8690" would have led.
    QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("../8690.jpg"))));
}

void TestHizliUrunEkle::insertRefused()
{
    // The database refuses the row: the cashier is told, no picture is left behind, and the
    // window stays usable for the next product.
    m_folder->exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON URUNLER "
                                  "BEGIN SELECT RAISE(ABORT, 'too long'); END"));
    // The trigger aborts every insert into URUNLER.
    auto f = open(QStringLiteral("8690000000012"));
    fill(*f, QStringLiteral("SU"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"),
         QStringLiteral("1"), 0, 0);
    f->kart->jcbutton7->click();

    // The confirmation comes first, then the refusal at index 1.
    QCOMPARE((*m_scripted)->boxes.size(), 2);
    const platform::ShownBox refused = (*m_scripted)->boxes.at(1);
    QVERIFY2(refused.text.startsWith(QStringLiteral("ÜRÜN KAYDEDİLEMEDİ.")), qPrintable(refused.text));
    QCOMPARE(refused.title, QStringLiteral("UYARI"));
    QCOMPARE(refused.icon, platform::Icon::Critical);
    QCOMPARE(productCount(), 0);
    QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("UrunResim/8690000000012.jpg"))));
    QVERIFY(f->isVisible());
    // After the refusal the barcode box is cleared and focus returns to it, as after a successful
    // add.
    QCOMPARE(f->barkodtxt->text(), QString());
    QCOMPARE(focused(*f), QStringLiteral("barkodtxt"));

    // The refused row does not linger: the next add stores its own values only.
    m_folder->exec(QStringLiteral("DROP TRIGGER refuse"));
    // Group index 1 is FIRIN and storage index 1 is MAGAZA, as the stored row shows.
    f->barkodtxt->setText(QStringLiteral("8690000000029"));
    fill(*f, QStringLiteral("AYRAN"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("6"),
         QStringLiteral("2"), 1, 1);
    f->kart->jcbutton7->click();
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok, "
                                           "grupkodu, depomagaza FROM URUNLER")),
             QVector<QStringList>({{"8690000000029", "AYRAN", "3", "4", "6", "2", "FIRIN", "MAGAZA"}}));
    QVERIFY(QFile::exists(m_folder->file(QStringLiteral("UrunResim/8690000000029.jpg"))));
}

void TestHizliUrunEkle::noConnection()
{
    // Without its database the window still opens; the group list stays empty, so every add
    // stops at the group check, and no automatic code is offered that could not be checked.
    QVERIFY(QFile::remove(m_folder->file(QStringLiteral("data.pvx"))));
    // data.pvx was removed before opening, so the dialog has no connection.
    auto f = open(QStringLiteral("8690000000012"));
    QVERIFY(!f->VeriBaglanti1->bagli());
    QCOMPARE(f->kart->grupcmb->count(), 0);
    // Group -1, since the empty combo has nothing to select.
    fill(*f, QStringLiteral("SU"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"),
         QStringLiteral("1"), -1, 0);
    (*m_scripted)->clear();
    f->kart->jcbutton7->click();
    QCOMPARE((*m_scripted)->boxTexts(), QStringList({"BİR ÜRÜN GRUP KODU SEÇİN"}));
    QCOMPARE(focused(*f), QStringLiteral("grupcmb"));

    (*m_scripted)->clear();
    // Even with a source that always yields a code, the automatic barcode is refused: the typed
    // code stays, a box is shown and focus stays on the barcode box.
    f->setBarkodKaynagi([] { return qint64(27182818284); });
    f->kart->jcbutton12->click();
    QCOMPARE(f->barkodtxt->text(), QStringLiteral("8690000000012"));
    QVERIFY(!(*m_scripted)->boxes.isEmpty());
    QCOMPARE(focused(*f), QStringLiteral("barkodtxt"));
}

void TestHizliUrunEkle::duplicateBarcode()
{
    // Two rows share the barcode 111, which the add's check must report one by one.
    m_folder->addProduct(QStringLiteral("111"), QStringLiteral("SÜT"), QStringLiteral("2,00"));
    m_folder->addProduct(QStringLiteral("111"), QStringLiteral("SÜT YAĞLI"), QStringLiteral("2,50"));
    QImage old(8, 8, QImage::Format_RGB32);
    old.fill(Qt::blue);
    QVERIFY(urunResmiKaydet(QStringLiteral("111"), old));
    // Reads the existing picture's bytes, or gives empty bytes if the file cannot be opened.
    const QByteArray before = [this] {
        QFile file(m_folder->file(QStringLiteral("UrunResim/111.jpg")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    // The leading blank is trimmed before the lookup, so " 111" matches both rows.
    auto f = open(QStringLiteral(" 111"));
    fill(*f, QStringLiteral("AYRAN"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"),
         QStringLiteral("1"), 0, 0);
    f->kart->jcbutton7->click();

    // One information box per matching product, in row order.
    QCOMPARE((*m_scripted)->boxTexts(), QStringList({"Bu ürün kodu SÜT için tanımlanmıştır.",
                                                     "Bu ürün kodu SÜT YAĞLI için tanımlanmıştır."}));
    for (const platform::ShownBox &b : (*m_scripted)->boxes) {
        QCOMPARE(b.title, QStringLiteral("BİLGİ"));
        QCOMPARE(b.icon, platform::Icon::Information);
    }
    // No third row.
    QCOMPARE(productCount(), 2);
    QFile file(m_folder->file(QStringLiteral("UrunResim/111.jpg")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The existing picture is left untouched.
    QCOMPARE(file.readAll(), before);
    QCOMPARE(f->barkodtxt->text(), QString());
    QCOMPARE(f->kart->uruntxt->text(), QString());
    QCOMPARE(focused(*f), QStringLiteral("barkodtxt"));
}

void TestHizliUrunEkle::pictureNotWritten()
{
    // The product's picture file belongs to another user, who alone may write it: the product is
    // added, a box says why its picture was not written, and the file keeps the old picture.
    QImage old(8, 8, QImage::Format_RGB32);
    old.fill(Qt::blue);
    QVERIFY(urunResmiKaydet(QStringLiteral("8690000000012"), old));
    const QString yol = m_folder->file(QStringLiteral("UrunResim/8690000000012.jpg"));
    const QByteArray ad = QFile::encodeName(yol);
    // As root, mode bits alone do not stop writing, so the file is given another owner with mode
    // 0644; any other user loses write permission through mode 0444.
    if (::geteuid() == 0)
        QVERIFY(::chown(ad.constData(), 4242, 4242) == 0 && ::chmod(ad.constData(), 0644) == 0);
    else
        QVERIFY(::chmod(ad.constData(), 0444) == 0);
    QFile dosya(yol);
    QVERIFY(dosya.open(QIODevice::ReadOnly));
    const QByteArray before = dosya.readAll();
    dosya.close();

    auto f = open(QStringLiteral("8690000000012"));
    fill(*f, QStringLiteral("SU"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"),
         QStringLiteral("1"), 0, 0);
    {
        // The add runs inside this scope, whose etkin() must hold for the test to mean anything.
        YetkisizKapsami yetkisiz;
        QVERIFY(yetkisiz.etkin());
        f->kart->jcbutton7->click();
    }
    const QStringList kutular = (*m_scripted)->boxTexts();
    QCOMPARE(kutular.size(), 2);
    QCOMPARE(kutular.first(), QStringLiteral("EKLEMEK İSTİYOR MUSUNUZ?"));
    // The warning names the path and the reason after the confirmation.
    QCOMPARE(kutular.last(), QStringLiteral("ÜRÜN KAYDEDİLDİ, ANCAK RESMİ YAZILAMADI.\nDOSYA YAZILAMADI: ") +
                                 yol + QStringLiteral("\nYAZMA İZNİ YOK."));
    QCOMPARE((*m_scripted)->boxes.last().icon, platform::Icon::Warning);
    QCOMPARE(productCount(), 1);
    QVERIFY(dosya.open(QIODevice::ReadOnly));
    QCOMPARE(dosya.readAll(), before);
    // Hidden files are listed too, so no temporary file is left beside the picture.
    QCOMPARE(QDir(m_folder->file(QStringLiteral("UrunResim"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("8690000000012.jpg")});
}

void TestHizliUrunEkle::declined()
{
    (*m_scripted)->answers.enqueue(platform::Answer::No);
    // The queued No answers the confirmation question.
    auto f = open(QStringLiteral("8690000000012"));
    fill(*f, QStringLiteral("SU"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"),
         QStringLiteral("1"), 1, 0);
    f->kart->jcbutton7->click();
    QCOMPARE((*m_scripted)->boxTexts(), QStringList({"EKLEMEK İSTİYOR MUSUNUZ?"}));
    QCOMPARE(productCount(), 0);
    QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("UrunResim/8690000000012.jpg"))));
    // Declining resets the boxes as an add would, but keeps the group selection at index 1.
    QCOMPARE(f->barkodtxt->text(), QString());
    QCOMPARE(f->kart->alistxt->text(), QStringLiteral("0,00"));
    QCOMPARE(f->kart->grupcmb->currentIndex(), 1);
}

void TestHizliUrunEkle::chosenPicture()
{
    QImage chosen(40, 30, QImage::Format_RGB32);
    chosen.fill(QColor(10, 160, 40));
    const QString pictureFile = m_folder->file(QStringLiteral("elma.gif.bmp"));
    QVERIFY(chosen.save(pictureFile, "BMP"));
    const QString notAPicture = m_folder->file(QStringLiteral("not.jpg"));
    QFile text(notAPicture);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("no picture here");
    text.close();

    auto f = open(QStringLiteral("8690000000012"));
    (*m_scripted)->fileNames.enqueue(pictureFile);
    // The picker returns the queued file name; the preview shows the 40×30 image.
    f->kart->Button4->click();
    QCOMPARE(f->onizleme().size(), QSize(40, 30));
    // A file that is no picture leaves the preview as it is, silently.
    (*m_scripted)->fileNames.enqueue(notAPicture);
    // A text file with a picture extension cannot be read as an image.
    f->kart->Button4->click();
    QCOMPARE(f->onizleme().size(), QSize(40, 30));
    QVERIFY((*m_scripted)->boxes.isEmpty());

    // A click on the preview shows it full size.
    QSize shown;
    (*m_scripted)->onModal = [&shown](QDialog *dialog) {
        // The full-size window's image is read, then the window is rejected so the click returns.
        if (auto *full = qobject_cast<TamEkran *>(dialog))
            shown = full->Image1->pixmap().size();
        dialog->reject();
    };
    QTest::mouseClick(f->kart->Image3, Qt::LeftButton);
    QCOMPARE((*m_scripted)->modalCount, 1);
    QCOMPARE(shown, QSize(40, 30));

    fill(*f, QStringLiteral("ELMA"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"),
         QStringLiteral("1"), 0, 0);
    f->kart->jcbutton7->click();
    // The stored picture is the chosen one, not the placeholder.
    QCOMPARE(kayitliUrunResmi(QStringLiteral("8690000000012")).convertToFormat(QImage::Format_RGB32), chosen);
    // After the add the preview shows the placeholder again.
    QCOMPARE(f->onizleme(), yerTutucuResim());

    // Cancelling the picker puts the placeholder back.
    (*m_scripted)->fileNames.enqueue(pictureFile);
    // The second click, with no name queued, acts as a cancelled picker.
    f->kart->Button4->click();
    QCOMPARE(f->onizleme().size(), QSize(40, 30));
    f->kart->Button4->click();
    QCOMPARE(f->onizleme(), yerTutucuResim());
}

void TestHizliUrunEkle::automaticBarcode()
{
    m_folder->addProduct(QStringLiteral("8627182818289"), QStringLiteral("ÇAY"), QStringLiteral("10,00"));
    auto f = open(QStringLiteral("ABC"));
    // Draws are consumed in order; the first two are the same value, and the product added above
    // makes the code built from it taken.
    const QList<qint64> draws{27182818284, 27182818284, 1414213562};
    int drawn = 0;
    f->setBarkodKaynagi([&] { return draws.at(drawn++); });
    // The offered code comes from the third draw.
    f->kart->jcbutton12->click();
    // The till's code is replaced by a code no product has yet.
    QCOMPARE(f->barkodtxt->text(), QStringLiteral("8614142135623"));
    // With a code offered, focus moves on to the name box.
    QCOMPARE(focused(*f), QStringLiteral("uruntxt"));
    QVERIFY((*m_scripted)->boxes.isEmpty());

    // Completing a short text warns and leaves it.
    f->barkodtxt->setText(QStringLiteral("86001"));
    // A five-digit code is too short to complete.
    f->BARKODOLUSTUR();
    QCOMPARE((*m_scripted)->boxTexts(), QStringList({"BARKOD NUMARASI EN AZ 7 HANELİ OLMALIDIR!"}));
    QCOMPARE((*m_scripted)->boxes.first().icon, platform::Icon::Warning);
    // The short text is left as typed and focus stays on the barcode box.
    QCOMPARE(f->barkodtxt->text(), QStringLiteral("86001"));
    QCOMPARE(focused(*f), QStringLiteral("barkodtxt"));
}

void TestHizliUrunEkle::noGroups()
{
    // With no groups the combo stays empty.
    m_folder->exec(QStringLiteral("DELETE FROM URUN_GRUPKODU"));
    auto f = open(QStringLiteral("8690000000012"));
    QCOMPARE(f->kart->grupcmb->count(), 0);
    fill(*f, QStringLiteral("SU"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"),
         QStringLiteral("1"), -1, 0);
    // The add stops at the group check and stores nothing.
    f->kart->jcbutton7->click();
    QCOMPARE((*m_scripted)->boxTexts(), QStringList({"BİR ÜRÜN GRUP KODU SEÇİN"}));
    QCOMPARE(productCount(), 0);
}

QTEST_MAIN(TestHizliUrunEkle)
#include "tst_hizliuruneklefrm.moc"
