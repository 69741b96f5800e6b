// The till window driven through its controls and keys: entry, totals, rights, the held
// basket, voiding, the payment panel, the completed sale and its receipt.

#include "app/satisekrani.h"
#include "common/settings.h"
#include "platform/scripted.h"
#include "products/kritikstoklar.h"
#include "report/raporcikti.h"
#include "tests/support/ekrangoruntusu.h"
#include "tests/support/ekrankurallari.h"
#include "tests/support/ornekler.h"
#include "tests/support/pencereyardimi.h"
#include "tests/support/testfolder.h"
#include "till/anaform.h"
#include "till/satisoturumu.h"
#include "till/stoksuzsatisfrm.h"
#include "till/urunaramapaneli.h"
#include "ui/dugme.h"
#include "ui/renk.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QTreeView>
#include <QWindow>

using platform::ScriptedScope;

class TestAnaform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void girisVeToplamlar_data();
    void girisVeToplamlar();
    void sepetEkrandaTamBoyanir_data();
    void sepetEkrandaTamBoyanir();
    void bilinmeyenKodHizliEkleme();
    void miktarTuslari();
    void klavyeFavorileriOrtmez_data();
    void klavyeFavorileriOrtmez();
    void miktarHerTustaDuzelir_data();
    void miktarHerTustaDuzelir();
    void bilgiKutulari_data();
    void bilgiKutulari();
    void gorunumAyarlari();
    void favoriSonSatirKazanir();
    void gorunumHemenUygulanir();
    void kritikStok_data();
    void kritikStok();
    void dolulukZamanlayici();
    void fonksiyonTuslariHaklar_data();
    void fonksiyonTuslariHaklar();
    void ciftTiklamaDegistirHakki();
    void bosListeyeCiftTiklama();
    void duzenlemePaneli();
    void duzenlemeSifiraVeEksiyeInmez_data();
    void duzenlemeSifiraVeEksiyeInmez();
    void secimYokKutu();
    void secimYeniSatiraGecer_data();
    void secimYeniSatiraGecer();
    void satirSilVeTemizle();
    void bekletVeGeriAl();
    void bekleyenSepetEkraniEzmez();
    void kapatmaVeGuvenliCikis();
    void guvenliCikisYedek();
    void genislikYazilamazsaSoylenir();
    void satis_data();
    void satis();
    void satisReddi_data();
    void satisReddi();
    void kurusunAltiReddedilir_data();
    void kurusunAltiReddedilir();
    void miktarKutusuSiniri_data();
    void miktarKutusuSiniri();
    void miktarKutusundaBarkod_data();
    void miktarKutusundaBarkod();
    void odemeKutusundaBarkod_data();
    void odemeKutusundaBarkod();
    void buyukToplamUstCubugaSigar_data();
    void buyukToplamUstCubugaSigar();
    void panelAcikkenOkutma();
    void paraUstuToplamiIzler_data();
    void paraUstuToplamiIzler();
    void odemePaneli();
    void odemeTurleriBasiliKalir();
    void yazmaHatasiSepetiKorur();
    void fisPdf();
    void fisToplamlariSatistan_data();
    void fisToplamlariSatistan();
    void baskaKasaninAldigiFisNo();
    void okunamayanFisSayaci_data();
    void okunamayanFisSayaci();
    void aramaPanelindenSatis();
    void ekranGoruntusu();
    void sutunlarEkranaSigar_data();
    void sutunlarEkranaSigar();
    void sepetRakamlariTamGorunur_data();
    void sepetRakamlariTamGorunur();

private:
    void okut(const QString &kod);
    // The receipts' basket: three lines, one weighed, 2,00 off the first, 33,20 in all.
    void fisSepeti();
    void baslat(const Haklar &haklar = Haklar::tumu());
    QStringList satirMetinleri(int i) const { return f->sepet().satir(i).metinler(); }

    std::unique_ptr<TestFolder> tf;
    std::unique_ptr<ScriptedScope> sp;
    std::unique_ptr<anaform> f;
    QTemporaryDir yazdirma;
};

void TestAnaform::init()
{
    tf = std::make_unique<TestFolder>();
    QVERIFY(tf->isValid());
    sp = std::make_unique<ScriptedScope>();
    (*sp)->fixedNow = QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0));
    (*sp)->printFolder = yazdirma.path();
    // The sounds the till plays, so that each one is heard (and recorded).
    for (const char *ses : {"true.ses", "false.ses", "tik.ses", "tus.ses", "kasa.ses", "close.ses"}) {
        QFile dosya(tf->file(QString::fromLatin1(ses)));
        QVERIFY(dosya.open(QIODevice::WriteOnly));
    }
    tf->addProduct(QStringLiteral("8690001"), QStringLiteral("ÇAY 500 G"), QStringLiteral("10,00"),
                   QStringLiteral("10"), QStringLiteral("6,00"), QStringLiteral("GIDA"));
    tf->addProduct(QStringLiteral("8690002"), QStringLiteral("ŞEKER 1 KG"), QStringLiteral("0,10"),
                   QStringLiteral("5"), QStringLiteral("0,05"));
    tf->addProduct(QStringLiteral("8690003"), QStringLiteral("TUZ"), QStringLiteral("0,20"),
                   QStringLiteral("5"));
    tf->addProduct(QStringLiteral("ABC123"), QStringLiteral("KALEM"), QStringLiteral("5,00"));
    tf->addProduct(QStringLiteral("2812345"), QStringLiteral("BEYAZ PEYNİR"), QStringLiteral("20,00"),
                   QStringLiteral("10"), QStringLiteral("12,00"));
    tf->addProduct(QStringLiteral("9928123450"), QStringLiteral("İÇİNDE ANAHTAR"), QStringLiteral("3,00"));
}

void TestAnaform::cleanup()
{
    f.reset();
    sp.reset();
    tf.reset();
}

void TestAnaform::baslat(const Haklar &haklar)
{
    f = std::make_unique<anaform>();
    f->HaklariUygula(haklar);
    f->kasamizlbl->setText(QStringLiteral("TEST-1"));
    f->setFirma(ornekFirma());
    f->resize(1280, 760);
    f->show();
    QApplication::setActiveWindow(f.get());
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    f->Text1->setFocus();
}

void TestAnaform::okut(const QString &kod)
{
    f->Text1->setFocus();
    QTest::keyClicks(f->Text1, kod);
    QTest::keyClick(f->Text1, Qt::Key_Return);
}

void TestAnaform::fisSepeti()
{
    f->iskontotxt->setText(QStringLiteral("2"));
    okut(QStringLiteral("8690001"));
    okut(QStringLiteral("8690003"));
    okut(QStringLiteral("2812345012504"));
    QCOMPARE(f->toptutar->text(), QStringLiteral("33,20"));
}

void TestAnaform::girisVeToplamlar_data()
{
    QTest::addColumn<QStringList>("kodlar");
    QTest::addColumn<QString>("miktarKutusu");
    QTest::addColumn<QString>("iskontoKutusu");
    QTest::addColumn<QStringList>("miktarlar");
    QTest::addColumn<QString>("toplam");
    QTest::addColumn<QString>("iskontoToplami");
    QTest::addColumn<QStringList>("sesler");
    QTest::addColumn<QStringList>("kutular");

    const QString dogru = QStringLiteral("true.ses");
    QTest::newRow("plain") << QStringList{"8690001"} << "1"
                           << "0" << QStringList{"1"} << "10,00"
                           << "0,00" << QStringList{dogru, dogru} << QStringList{};
    QTest::newRow("merge") << QStringList{"8690001", "8690001"} << "1"
                           << "0" << QStringList{"2"} << "20,00"
                           << "0,00" << QStringList{dogru, dogru, dogru, dogru} << QStringList{};
    QTest::newRow("quantity 3 discount 2") << QStringList{"8690001"} << "3"
                                           << "2" << QStringList{"3"} << "24,00"
                                           << "2,00" << QStringList{dogru, dogru} << QStringList{};
    QTest::newRow("discount refused")
        << QStringList{"8690001"} << "1"
        << "12" << QStringList{} << "0,00"
        << "0,00" << QStringList{dogru} << QStringList{"İSKONTO TUTARI, SATIŞ FİYATINDAN BÜYÜK OLAMAZ."};
    QTest::newRow("weighed") << QStringList{"2812345012504"} << "1"
                             << "0" << QStringList{"1,25"} << "25,00"
                             << "0,00" << QStringList{dogru} << QStringList{};
    QTest::newRow("weighed twice") << QStringList{"2812345012504", "2812345012504"} << "1"
                                   << "0" << QStringList{"1,25", "1,25"} << "50,00"
                                   << "0,00" << QStringList{dogru, dogru} << QStringList{};
    QTest::newRow("weighed short") << QStringList{"28123450"} << "1"
                                   << "0" << QStringList{} << "0,00"
                                   << "0" << QStringList{}
                                   << QStringList{"TERAZİ BARKODUNDAN AĞIRLIK OKUNAMADI."};
    QTest::newRow("lower case") << QStringList{"abc123"} << "1"
                                << "0" << QStringList{"1"} << "5,00"
                                << "0,00" << QStringList{dogru, dogru} << QStringList{};
    QTest::newRow("0,10 + 0,20") << QStringList{"8690002", "8690003"} << "1"
                                 << "0" << QStringList{"1", "1"} << "0,30"
                                 << "0,00" << QStringList{dogru, dogru, dogru, dogru} << QStringList{};
    QTest::newRow("empty box") << QStringList{""} << "1"
                               << "0" << QStringList{} << "0,00"
                               << "0" << QStringList{}
                               << QStringList{"LÜTFEN BARKODU OKUTUN YADA ELLE GİRİP AKTARA BASIN"};
}

void TestAnaform::girisVeToplamlar()
{
    QFETCH(QStringList, kodlar);
    QFETCH(QString, miktarKutusu);
    QFETCH(QString, iskontoKutusu);
    QFETCH(QStringList, miktarlar);
    baslat();
    for (const QString &kod : kodlar) {
        f->miktartxt->setText(miktarKutusu);
        f->iskontotxt->setText(iskontoKutusu);
        if (kod.isEmpty()) {
            f->Text1->setFocus();
            QTest::keyClick(f->Text1, Qt::Key_Return);
        } else {
            okut(kod);
        }
    }
    QStringList gorulen;
    for (const satis::SatisSatiri &s : f->sepet().satirlar())
        gorulen.append(s.miktar);
    QCOMPARE(gorulen, miktarlar);
    QCOMPARE(f->ListView1->topLevelItemCount(), miktarlar.size());
    QTEST(f->toptutar->text(), "toplam");
    QCOMPARE(f->odemepanel->Label2->text(), f->toptutar->text());
    QCOMPARE(f->sayi->text(), QString::number(miktarlar.size()));
    QTEST(f->isktoplbl->text(), "iskontoToplami");
    QTEST((*sp)->sounds.replaceInStrings(QRegularExpression(QStringLiteral("^.*/")), QString()), "sesler");
    QTEST((*sp)->boxTexts(), "kutular");
    QCOMPARE((*sp)->modalCount, 0);
    // The boxes are ready for the next code.
    QCOMPARE(f->Text1->text(), QString());
    QCOMPARE(f->miktartxt->text(), QStringLiteral("1"));
    QCOMPARE(f->iskontotxt->text(), QStringLiteral("0"));
    // Every line carries the receipt number and the user; the total is the sum of the shown amounts.
    DecimalSum toplam;
    for (int i = 0; i < f->ListView1->topLevelItemCount(); ++i) {
        QCOMPARE(f->satirOgesi(i)->text(9), QStringLiteral("TEST-1"));
        QCOMPARE(f->satirOgesi(i)->text(11), QStringLiteral("1"));
        QCOMPARE(f->satirOgesi(i)->text(6), QStringLiteral("01.03.2024 10:00:00"));
        toplam.add(Decimal::parseOrZero(f->satirOgesi(i)->text(5)));
    }
    QCOMPARE(toplam.toMoneyText(), f->toptutar->text());
}

void TestAnaform::sepetEkrandaTamBoyanir_data()
{
    // Scans of new codes, of a code already in the basket, past the visible rows (a scroll bar
    // appears), after the rows were sorted by a column; each step painted before the next.
    QTest::addColumn<int>("yeniKod");
    QTest::addColumn<bool>("tekrar");
    QTest::addColumn<bool>("sirala");
    QTest::newRow("new lines") << 6 << false << false;
    QTest::newRow("a line scanned again") << 6 << true << false;
    QTest::newRow("past the visible rows") << 60 << false << false;
    QTest::newRow("after a sort") << 6 << false << true;
}

void TestAnaform::sepetEkrandaTamBoyanir()
{
    // A scan repaints only what it changed: what stands on the screen is what a whole repaint of
    // the basket list and its header draws.
    QFETCH(int, yeniKod);
    QFETCH(bool, tekrar);
    QFETCH(bool, sirala);
    for (int i = 0; i < yeniKod; ++i)
        tf->addProduct(QStringLiteral("86911%1").arg(i, 3, 10, QLatin1Char('0')),
                       QStringLiteral("ÜRÜN %1 ĞIŞÇÖ").arg(i), QStringLiteral("%1,25").arg(i + 1));
    baslat();
    // What the window's backing store holds of the list against the list drawn anew.
    const auto ekrandakiCizilenle = [this] {
        QApplication::processEvents();
        const QPoint yer = f->ListView1->mapTo(f.get(), QPoint(0, 0));
        const QImage ekran =
            f->windowHandle()
                ->screen()
                ->grabWindow(f->winId(), yer.x(), yer.y(), f->ListView1->width(), f->ListView1->height())
                .toImage();
        return !ekran.isNull() && ekran == f->ListView1->grab().toImage().convertToFormat(ekran.format());
    };
    for (int i = 0; i < yeniKod; ++i) {
        if (sirala && i == yeniKod / 2) {
            QHeaderView *baslik = f->ListView1->header();
            QTest::mouseClick(baslik->viewport(), Qt::LeftButton, {},
                              QPoint(baslik->sectionViewportPosition(1) + 5, baslik->height() / 2));
            QVERIFY2(ekrandakiCizilenle(), "sorted");
        }
        okut(QStringLiteral("86911%1").arg(i, 3, 10, QLatin1Char('0')));
        QVERIFY2(ekrandakiCizilenle(), qPrintable(QStringLiteral("line %1").arg(i)));
        if (tekrar) {
            okut(QStringLiteral("86911%1").arg(i / 2, 3, 10, QLatin1Char('0')));
            QVERIFY2(ekrandakiCizilenle(), qPrintable(QStringLiteral("line %1 again").arg(i / 2)));
        }
    }
    QCOMPARE(f->ListView1->topLevelItemCount(), yeniKod);
    if (yeniKod > 40)
        QVERIFY(f->ListView1->verticalScrollBar()->isVisible());
}

void TestAnaform::bilinmeyenKodHizliEkleme()
{
    baslat();
    QString yazilan;
    (*sp)->onModal = [&yazilan](QDialog *d) {
        QCOMPARE(QString::fromLatin1(d->metaObject()->className()), QStringLiteral("hizliuruneklefrm"));
        yazilan = d->findChild<QLineEdit *>(QStringLiteral("barkodtxt"))->text();
        d->reject();
    };
    okut(QStringLiteral("X-404"));
    QCOMPARE((*sp)->modalCount, 1);
    QCOMPARE(yazilan, QStringLiteral("X-404"));
    QVERIFY((*sp)->sounds.last().endsWith(QLatin1String("false.ses")));
    QVERIFY(f->sepet().bos());
    // A stored code that only contains the weighed key is not sold under it: unknown code.
    okut(QStringLiteral("2912345012504"));
    QCOMPARE((*sp)->modalCount, 2);
    QVERIFY(f->sepet().bos());
}

void TestAnaform::klavyeFavorileriOrtmez_data()
{
    QTest::addColumn<QSize>("boyut");
    QTest::newRow("a shop's screen") << QSize(1366, 768);
    QTest::newRow("the smallest till") << QSize(1200, 706);
    QTest::newRow("a wide screen") << QSize(1920, 1080);
}

void TestAnaform::klavyeFavorileriOrtmez()
{
    // The quantity keypad opens clear of every favourite button and of the total: a press on the
    // first favourite sells it with the keypad open.
    QFETCH(QSize, boyut);
    tf->exec(QStringLiteral("UPDATE FAVORILER SET hizliurun1 = 'ÇAY 500 G', hizliurunkodu1 = '8690001'"));
    baslat();
    f->resize(boyut);
    QCoreApplication::processEvents();
    QTest::mouseClick(f->miktartxt, Qt::LeftButton);
    QVERIFY(f->sanalklavye->isVisible());
    const QRect klavye = f->sanalklavye->geometry();
    const auto yeri = [this](const QWidget *w) { return QRect(w->mapTo(f.get(), QPoint(0, 0)), w->size()); };
    QVERIFY(f->rect().contains(klavye));
    QVERIFY(!klavye.intersects(yeri(f->Picture8)));
    for (const Dugme *d : f->favoriler->h) {
        QVERIFY(d->isVisible());
        QVERIFY2(!klavye.intersects(yeri(d)), qPrintable(d->objectName()));
    }
    // What lies under the first favourite's middle is the favourite.
    const QPoint orta = yeri(f->favoriler->h[0]).center();
    QWidget *orada = f->childAt(orta);
    QVERIFY(orada == f->favoriler->h[0] || f->favoriler->h[0]->isAncestorOf(orada));
    QTest::mouseClick(orada, Qt::LeftButton, {}, orada->mapFrom(f.get(), orta));
    QCOMPARE(f->sepet().sayi(), 1);
    QCOMPARE(f->sepet().satir(0).barkod, QStringLiteral("8690001"));
}

void TestAnaform::miktarTuslari()
{
    baslat();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(f->Text1, Qt::Key_F3);
    QCOMPARE(f->miktartxt->text(), QStringLiteral("4"));
    f->miktartxt->setText(QStringLiteral("1"));
    QTest::keyClick(f->Text1, Qt::Key_F2);
    QCOMPARE(f->miktartxt->text(), QStringLiteral("1"));
    QVERIFY((*sp)->sounds.isEmpty());
    f->up->click();
    QCOMPARE(f->miktartxt->text(), QStringLiteral("2"));
    QVERIFY((*sp)->sounds.last().endsWith(QLatin1String("tik.ses")));
    f->down->click();
    f->down->click();
    QCOMPARE(f->miktartxt->text(), QStringLiteral("1"));

    // The keypad: a click into the box shows it and empties the box; digits append.
    QTest::mouseClick(f->miktartxt, Qt::LeftButton);
    QVERIFY(f->sanalklavye->isVisible());
    // Its keys are of one width, and it leaves the total in view.
    for (const Dugme *d : f->sanalklavye->findChildren<Dugme *>())
        QCOMPARE(d->width(), f->sanalklavye->jcbutton7->width());
    const QRect toplam(f->Picture8->mapTo(f.get(), QPoint(0, 0)), f->Picture8->size());
    QVERIFY2(!f->sanalklavye->geometry().intersects(toplam), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                            .arg(f->sanalklavye->x())
                                                                            .arg(f->sanalklavye->y())
                                                                            .arg(f->sanalklavye->width())
                                                                            .arg(f->sanalklavye->height())));
    QCOMPARE(f->miktartxt->text(), QString());
    f->sanalklavye->letter[0]->click(); // "2"
    QCOMPARE(f->miktartxt->text(), QStringLiteral("2"));
    QVERIFY((*sp)->sounds.last().endsWith(QLatin1String("tus.ses")));
    QCOMPARE(QApplication::focusWidget(), f->Text1);
    f->miktartxt->setText(QStringLiteral("1"));
    f->sanalklavye->letter[0]->click();
    QCOMPARE(f->miktartxt->text(), QStringLiteral("12"));
    f->sanalklavye->jcbutton7->click();
    QCOMPARE(f->miktartxt->text(), QString());
    f->sanalklavye->jcbutton6->click();
    QCOMPARE(f->miktartxt->text(), QStringLiteral("1"));
    QVERIFY(!f->sanalklavye->isVisible());

    // Quantity and discount take digits only, seven of them; either refuses an entry past them
    // whole (miktarKutusuSiniri, miktarKutusundaBarkod).
    for (MetinKutusu *kutu : {f->miktartxt, f->iskontotxt}) {
        kutu->clear();
        kutu->setFocus();
        QTest::keyClicks(kutu, QStringLiteral("1,5a-"));
        QCOMPARE(kutu->text(), QStringLiteral("15"));
        QCOMPARE(kutu->typedText(), QStringLiteral("1,5a-"));
    }
    (*sp)->clear();
    QTest::keyClicks(f->iskontotxt, QStringLiteral("8690000000012"));
    QCOMPARE((*sp)->boxTexts(),
             QStringList{satis::SatisOturumu::cokUzun(satis::SatisOturumu::SayiKutusu::Iskonto)});
    QCOMPARE(f->iskontotxt->text(), QString());
}

void TestAnaform::miktarHerTustaDuzelir_data()
{
    QTest::addColumn<QString>("miktar");
    QTest::addColumn<QString>("odak"); // where the cashier types
    QTest::addColumn<QString>("tuslar");
    QTest::addColumn<QString>("sonra");
    // A key anywhere else mends an empty or zero quantity, as the function keys do.
    QTest::newRow("empty, barcode box") << ""
                                        << "Text1"
                                        << "86"
                                        << "1";
    QTest::newRow("zero, barcode box") << "0"
                                       << "Text1"
                                       << "8"
                                       << "1";
    QTest::newRow("zero, discount box") << "00"
                                        << "iskontotxt"
                                        << "5"
                                        << "1";
    QTest::newRow("kept, barcode box") << "3"
                                       << "Text1"
                                       << "86"
                                       << "3";
    // Typing into the quantity box itself is left as typed.
    QTest::newRow("typing the quantity") << ""
                                         << "miktartxt"
                                         << "05"
                                         << "05";
}

void TestAnaform::miktarHerTustaDuzelir()
{
    QFETCH(QString, miktar);
    QFETCH(QString, odak);
    QFETCH(QString, tuslar);
    baslat();
    f->miktartxt->setText(miktar);
    auto *kutu = f->findChild<QLineEdit *>(odak);
    QVERIFY(kutu);
    kutu->setFocus();
    QTest::keyClicks(kutu, tuslar);
    QTEST(f->miktartxt->text(), "sonra");
}

void TestAnaform::bilgiKutulari_data()
{
    QTest::addColumn<QString>("kontrol");
    QTest::addColumn<QString>("mesaj");
    QTest::newRow("line count") << "sayi"
                                << "EKRANDAKİ İŞLEM SAYISIDIR.";
    QTest::newRow("discount total") << "isktoplbl"
                                    << "İSKONTO TOPLAMIDIR.";
    QTest::newRow("money box help") << "jcbutton8"
                                    << "PARA ÜSTÜ HESAPLAMASINDA KULLANABİLİRSİNİZ. ZORUNLULUĞU YOKTUR.";
}

void TestAnaform::bilgiKutulari()
{
    QFETCH(QString, kontrol);
    baslat();
    okut(QStringLiteral("8690001"));
    QTest::keyClick(f->Text1, Qt::Key_F5);
    if (auto *dugme = f->findChild<QPushButton *>(kontrol))
        dugme->click();
    else
        QTest::mouseClick(f->findChild<QLabel *>(kontrol), Qt::LeftButton);
    QCOMPARE((*sp)->boxes.size(), 1);
    QTEST((*sp)->lastBoxText(), "mesaj");
    QCOMPARE((*sp)->boxes.first().title, QStringLiteral("BİLGİ"));
    QCOMPARE((*sp)->boxes.first().icon, platform::Icon::Information);
    // Enter still confirms through the open payment panel.
    QCOMPARE(f->defaultButton(), f->odemepanel->satisonayla);
}

void TestAnaform::gorunumAyarlari()
{
    tf->exec(QStringLiteral("UPDATE RENKLER SET anaformcolor = '8454016', listviewcolor = '16777088'"));
    tf->exec(QStringLiteral("UPDATE FONTS SET FontName = 'DejaVu Serif', FontSize = '14', FontBold = 'True', "
                            "FontItalic = 'False', FontUnderline = 'True', FontStrikethru = 'False'"));
    tf->exec(QStringLiteral("UPDATE FAVORILER SET hizliurun1 = 'ÇAY 500 G', hizliurun30 = 'TUZ'"));
    tf->exec(QStringLiteral("UPDATE STUNANA SET st1 = '1500', st3 = '3000', st8 = '0'"));
    QImage resim(32, 32, QImage::Format_RGB32);
    resim.fill(Qt::red);
    QVERIFY(resim.save(tf->file(QStringLiteral("Larkaplan.jpg"))));
    baslat();

    for (QWidget *w :
         std::initializer_list<QWidget *>{f.get(), f->Picture1, f->Picture2, f->favoriler->Picture3,
                                          f->Picture9, f->odemepanel, f->sanalklavye})
        QCOMPARE(w->palette().color(QPalette::Window), QColor(128, 255, 128));
    QCOMPARE(f->ListView1->palette().color(QPalette::Base), QColor(128, 255, 255));
    const QFont yazi = f->ListView1->font();
    QCOMPARE(yazi.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(yazi.pointSize(), 14);
    QVERIFY(yazi.bold());
    QVERIFY(yazi.underline());
    QVERIFY(!yazi.italic());
    QVERIFY(!yazi.strikeOut());
    QCOMPARE(f->favoriler->h[0]->text(), QStringLiteral("ÇAY 500 G"));
    QCOMPARE(f->favoriler->h[29]->text(), QStringLiteral("TUZ"));
    QCOMPARE(f->favoriler->h[1]->text(), QStringLiteral("ÜRÜN YOK"));
    const QBrush arka = f->ListView1->viewport()->palette().brush(QPalette::Base);
    QVERIFY(!arka.texture().isNull());
    QCOMPARE(arka.texture().toImage().pixelColor(5, 5).red() > 200, true);
    // Widths of columns 1 to 9 come from STUNANA; column 10 on keeps its own.
    QCOMPARE(f->ListView1->columnWidth(0), 100);
    QCOMPARE(f->ListView1->columnWidth(2), 200);
    // Payment kind and cost are hidden (width 0).
    QCOMPARE(f->ListView1->columnWidth(7), 0);
    QVERIFY(f->ListView1->isColumnHidden(7));
    QVERIFY(f->ListView1->isColumnHidden(8));
    // User, group and receipt number are hidden too, whatever is stored.
    for (int sutun : {9, 10, 11})
        QVERIFY(f->ListView1->isColumnHidden(sutun));

    // Settings changed while another window is open apply when the till is active again.
    tf->exec(QStringLiteral("UPDATE RENKLER SET anaformcolor = '255'"));
    tf->exec(QStringLiteral("UPDATE FAVORILER SET hizliurun1 = 'ŞEKER 1 KG'"));
    okut(QStringLiteral("NOPE")); // the quick-add window opens and closes
    QCOMPARE((*sp)->modalCount, 1);
    QCOMPARE(f->palette().color(QPalette::Window), QColor(255, 0, 0));
    QCOMPARE(f->Picture12->palette().color(QPalette::Window), QColor(255, 0, 0));
    QCOMPARE(f->favoriler->h[0]->text(), QStringLiteral("ŞEKER 1 KG"));
}

void TestAnaform::favoriSonSatirKazanir()
{
    // With two favourite rows the button shows and sells the product of the same (last) row.
    tf->exec(QStringLiteral("UPDATE FAVORILER SET hizliurun1 = 'ÇAY 500 G', hizliurunkodu1 = '8690001'"));
    tf->exec(QStringLiteral("INSERT INTO FAVORILER (favori_id, hizliurun1, hizliurunkodu1) "
                            "VALUES ('FAVORI', 'TUZ', '8690003')"));
    baslat();
    QCOMPARE(f->favoriler->h[0]->text(), QStringLiteral("TUZ"));
    f->favoriler->h[0]->click();
    QCOMPARE(f->sepet().sayi(), 1);
    QCOMPARE(f->sepet().satir(0).uruncinsi, QStringLiteral("TUZ"));
}

void TestAnaform::gorunumHemenUygulanir()
{
    // A new interface colour and a new background picture show on the till while the
    // appearance window and the hub are still open; a list colour waits for the return.
    seceneklerBagla(); // F9 opens the hub as the program wires it
    baslat();
    QImage resim(32, 32, QImage::Format_RGB32);
    resim.fill(QColor(0, 0, 200));
    const QString kaynak = tf->file(QStringLiteral("mavi.bmp"));
    QVERIFY(resim.save(kaynak));
    (*sp)->colors.enqueue(QColor(10, 20, 30));
    (*sp)->colors.enqueue(QColor(40, 50, 60));
    (*sp)->fileNames.enqueue(kaynak);
    QColor kasaRengi, listeRengi;
    QImage arkaPlan;
    int acilan = 0;
    (*sp)->onModal = [&](QDialog *d) {
        ++acilan;
        if (d->objectName() == QLatin1String("secenekler")) {
            d->findChild<QPushButton *>(QStringLiteral("jcbutton4"))->click();
        } else if (d->objectName() == QLatin1String("secenek_satis_ekran")) {
            d->findChild<QPushButton *>(QStringLiteral("jcbutton3"))->click();
            d->findChild<QPushButton *>(QStringLiteral("jcbutton1"))->click();
            d->findChild<QPushButton *>(QStringLiteral("jcbutton4"))->click();
            kasaRengi = f->Picture1->palette().color(QPalette::Window);
            listeRengi = f->ListView1->palette().color(QPalette::Base);
            arkaPlan = f->ListView1->viewport()->palette().brush(QPalette::Base).texture().toImage();
        }
        d->reject();
    };
    const QColor ilkListeRengi = f->ListView1->palette().color(QPalette::Base);
    QTest::keyClick(f->Text1, Qt::Key_F9);
    QCOMPARE(acilan, 2);
    QCOMPARE((*sp)->boxTexts(), QStringList());
    QCOMPARE(kasaRengi, QColor(10, 20, 30));
    QCOMPARE(listeRengi, ilkListeRengi);
    QVERIFY(!arkaPlan.isNull());
    QVERIFY(arkaPlan.pixelColor(5, 5).blue() > 150);
    // Back on the till, the list colour is applied too.
    QCOMPARE(f->ListView1->palette().color(QPalette::Base), QColor(40, 50, 60));
}

void TestAnaform::kritikStok_data()
{
    QTest::addColumn<QString>("stok");
    QTest::addColumn<QString>("kritik");
    QTest::addColumn<bool>("yanip");
    QTest::newRow("below") << "2"
                           << "5" << true;
    QTest::newRow("equal") << "5"
                           << "5" << false;
    QTest::newRow("decimal below") << "4,5"
                                   << "5" << true;
    QTest::newRow("above") << "9"
                           << "5" << false;
}

void TestAnaform::kritikStok()
{
    QFETCH(QString, stok);
    QFETCH(QString, kritik);
    QFETCH(bool, yanip);
    tf->addProduct(QStringLiteral("KRT1"), QStringLiteral("AZALAN"), QStringLiteral("1,00"), stok,
                   QStringLiteral("1,00"), QStringLiteral("GENEL"), kritik);
    baslat();
    QCOMPARE(f->Timer3->interval(), 1500);
    QCOMPARE(f->Timer3->isActive(), yanip);
    QVERIFY(f->kir_gri->isVisible());
    QVERIFY(!f->kirmizi->isVisible());
    QCOMPARE(f->kir_gri->toolTip(), QStringLiteral("STOKLARINIZ AZALDIĞINDA SİZİ BİLGİLENDİRİR."));
    if (yanip) {
        // The red picture blinks at the grey one's place every 1,5 s, also after the product is
        // restocked.
        tf->exec(QStringLiteral("UPDATE URUNLER SET stok = '50' WHERE barkod = 'KRT1'"));
        (*sp)->saat.ilerlet(1499);
        QVERIFY(!f->kirmizi->isVisible());
        (*sp)->saat.ilerlet(1);
        QVERIFY(f->kirmizi->isVisible());
        QVERIFY(f->kir_gri->isVisible());
        (*sp)->saat.ilerlet(1500);
        QVERIFY(!f->kirmizi->isVisible());
        (*sp)->saat.ilerlet(1500);
        QVERIFY(f->kirmizi->isVisible());
        QVERIFY(f->Timer3->isActive());
    } else {
        (*sp)->saat.ilerlet(4500);
        QVERIFY(!f->kirmizi->isVisible());
    }
    // A click on the indicator shows the critical-stock list beside the till, once.
    QTest::mouseClick(f->kir_gri, Qt::LeftButton);
    QTest::mouseClick(f->kir_gri, Qt::LeftButton);
    const QList<KritikStoklar *> listeler = f->findChildren<KritikStoklar *>();
    QCOMPARE(listeler.size(), 1);
    QVERIFY(listeler.first()->isVisible());
    QVERIFY(!listeler.first()->isModal());
    QCOMPARE((*sp)->modalCount, 0);
}

void TestAnaform::dolulukZamanlayici()
{
    for (int i = 0; i < 19; ++i)
        tf->addProduct(QStringLiteral("77%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("DOLU"),
                       QStringLiteral("1,00"));
    baslat();
    QCOMPARE(f->Timer4->interval(), 1000);
    for (int i = 0; i < 18; ++i)
        okut(QStringLiteral("77%1").arg(i, 2, 10, QLatin1Char('0')));
    QVERIFY(!f->Timer4->isActive());
    QCOMPARE(f->Shape1->palette().color(QPalette::Window), QColor(192, 0, 0));
    okut(QStringLiteral("7718"));
    QVERIFY(f->Timer4->isActive());
    // The random colour, once a second, goes on until fewer than four lines are left; Shape4
    // repeats Shape1.
    (*sp)->saat.ilerlet(999);
    QCOMPARE(f->Shape1->palette().color(QPalette::Window), QColor(192, 0, 0));
    (*sp)->saat.ilerlet(1);
    QVERIFY(f->Shape1->palette().color(QPalette::Window) != QColor(192, 0, 0));
    QCOMPARE(f->odemepanel->Shape4->palette().color(QPalette::Window),
             f->Shape1->palette().color(QPalette::Window));
    f->ListView1->setCurrentItem(f->satirOgesi(0));
    QTest::keyClick(f->Text1, Qt::Key_F6);
    QCOMPARE(f->sepet().sayi(), 18);
    QVERIFY(f->Timer4->isActive());
    QTest::keyClick(f->Text1, Qt::Key_F7);
    QVERIFY(!f->Timer4->isActive());
    QCOMPARE(f->Shape1->palette().color(QPalette::Window), QColor(0, 192, 0));
    QCOMPARE(f->odemepanel->Shape4->palette().color(QPalette::Window), QColor(0, 192, 0));
}

void TestAnaform::fonksiyonTuslariHaklar_data()
{
    QTest::addColumn<QString>("eksik");
    QTest::addColumn<QStringList>("kapali");
    QTest::addColumn<bool>("tuslar");
    QTest::newRow("all rights") << "" << QStringList{} << true;
    QTest::newRow("satisibitir") << "satisibitir" << QStringList{"jcbutton1", "satisibitir"} << false;
    QTest::newRow("satirsil") << "satirsil" << QStringList{"jcbutton2", "satirsil"} << false;
    QTest::newRow("temizle") << "temizle" << QStringList{"jcbutton3", "temizle"} << false;
    QTest::newRow("degistir") << "degistir" << QStringList{"jcbutton4", "fiyatdegistir"} << false;
    QTest::newRow("secenekler") << "secenekler" << QStringList{"jcbutton5"} << false;
    QTest::newRow("favoritanimla") << "favoritanimla" << QStringList{"jcbutton12"} << true;
    QTest::newRow("favorisil") << "favorisil" << QStringList{"Button3"} << true;
}

void TestAnaform::fonksiyonTuslariHaklar()
{
    QFETCH(QString, eksik);
    QFETCH(QStringList, kapali);
    QFETCH(bool, tuslar);
    Haklar h = Haklar::tumu();
    if (eksik == QLatin1String("satisibitir"))
        h.satisibitir = false;
    else if (eksik == QLatin1String("satirsil"))
        h.satirsil = false;
    else if (eksik == QLatin1String("temizle"))
        h.temizle = false;
    else if (eksik == QLatin1String("degistir"))
        h.degistir = false;
    else if (eksik == QLatin1String("secenekler"))
        h.secenekler = false;
    else if (eksik == QLatin1String("favoritanimla"))
        h.favoritanimla = false;
    else if (eksik == QLatin1String("favorisil"))
        h.favorisil = false;
    baslat(h);
    const QStringList hepsi{"jcbutton1", "jcbutton2",  "jcbutton3", "jcbutton4",
                            "jcbutton5", "jcbutton12", "Button3"};
    for (const QString &ad : hepsi)
        QCOMPARE(f->findChild<QPushButton *>(ad)->isEnabled(), !kapali.contains(ad));
    for (QAction *a : f->kayitislem->actions()) {
        if (a->objectName() == QLatin1String("satisibitir") || a->objectName() == QLatin1String("satirsil") ||
            a->objectName() == QLatin1String("temizle") || a->objectName() == QLatin1String("fiyatdegistir"))
            QCOMPARE(a->isEnabled(), !kapali.contains(a->objectName()));
    }
    // An entry the user has no right to is drawn shut: its text apart from an open entry's.
    f->kayitislem->resize(f->kayitislem->sizeHint());
    const QImage menu = f->kayitislem->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto yazisi = [&](QAction *a) {
        return yaziRengi(menu, f->kayitislem->actionGeometry(a).adjusted(2, 2, -2, -2), 2).yazi;
    };
    const QRgb acik = yazisi(f->fisbastir);
    for (QAction *a : f->kayitislem->actions())
        QVERIFY2(a->isEnabled() == (renkOrani(yazisi(a), acik) < KapaliAyrimi), qPrintable(a->text()));
    QCOMPARE(f->fonksiyonTuslariAcik(), tuslar);

    okut(QStringLiteral("8690001"));
    okut(QStringLiteral("8690002"));
    // F3 steps the quantity, F8 opens the edit panel, F6 voids, F5 opens the payment panel, F7 clears.
    QTest::keyClick(f->Text1, Qt::Key_F3);
    QCOMPARE(f->miktartxt->text(), tuslar ? QStringLiteral("2") : QStringLiteral("1"));
    f->miktartxt->setText(QStringLiteral("3"));
    QTest::keyClick(f->Text1, Qt::Key_F2);
    QCOMPARE(f->miktartxt->text(), tuslar ? QStringLiteral("2") : QStringLiteral("3"));
    f->miktartxt->setText(QStringLiteral("1"));
    // F12 and F11 choose cash and card and rewrite the lines' payment kind.
    QTest::keyClick(f->Text1, Qt::Key_F12);
    QCOMPARE(f->odemepanel->nakit->isChecked(), tuslar);
    QCOMPARE(f->sepet().satir(0).satistipi, tuslar ? QStringLiteral("NAKIT") : QStringLiteral("KREDI KARTI"));
    QTest::keyClick(f->Text1, Qt::Key_F11);
    QVERIFY(f->odemepanel->kkart->isChecked());
    QCOMPARE(f->sepet().satir(0).satistipi, QStringLiteral("KREDI KARTI"));
    // F10 opens the stockless sale.
    QStringList acilan;
    (*sp)->onModal = [&acilan](QDialog *d) {
        acilan.append(QString::fromLatin1(d->metaObject()->className()));
        d->reject();
    };
    QTest::keyClick(f->Text1, Qt::Key_F10);
    QCOMPARE(acilan, tuslar ? QStringList{QStringLiteral("stoksuzsatisfrm")} : QStringList{});
    // F4 with the panel closed opens it; it confirms nothing.
    QTest::keyClick(f->Text1, Qt::Key_F4);
    QCOMPARE(f->odemePaneliAcik(), tuslar);
    QCOMPARE(tf->value(QStringLiteral("SELECT count(*) FROM KAYITLAR")), QStringLiteral("0"));
    QTest::keyClick(f->Text1, Qt::Key_Escape);
    QVERIFY(!f->odemePaneliAcik());
    QTest::keyClick(f->Text1, Qt::Key_F8);
    QCOMPARE(f->Picture9->isVisible(), tuslar);
    f->Picture9->hide();
    f->Text1->setFocus();
    f->ListView1->setCurrentItem(f->satirOgesi(0));
    QTest::keyClick(f->Text1, Qt::Key_F6);
    QCOMPARE(f->sepet().sayi(), tuslar ? 1 : 2);
    QTest::keyClick(f->Text1, Qt::Key_F5);
    QCOMPARE(f->odemePaneliAcik(), tuslar);
    QTest::keyClick(f->Text1, Qt::Key_Escape);
    QVERIFY(!f->odemePaneliAcik());
    QTest::keyClick(f->Text1, Qt::Key_F7);
    QCOMPARE(f->sepet().bos(), tuslar);
    // The buttons of a missing right stay off after a cancelled payment.
    for (const QString &ad : hepsi)
        QCOMPARE(f->findChild<QPushButton *>(ad)->isEnabled(), !kapali.contains(ad));
    // Every handler checks the right itself, whatever calls it.
    if (!eksik.isEmpty() && eksik != QLatin1String("favoritanimla") && eksik != QLatin1String("favorisil")) {
        const int once = f->sepet().sayi();
        if (once == 0)
            okut(QStringLiteral("8690001"));
        const int n = f->sepet().sayi();
        if (eksik == QLatin1String("satirsil")) {
            f->ListView1->setCurrentItem(f->satirOgesi(0));
            f->SatirSil();
            QCOMPARE(f->sepet().sayi(), n);
        } else if (eksik == QLatin1String("temizle")) {
            f->ListeyiTemizle();
            QCOMPARE(f->sepet().sayi(), n);
        } else if (eksik == QLatin1String("satisibitir")) {
            f->OdemePaneliniAc();
            QVERIFY(!f->odemePaneliAcik());
        } else if (eksik == QLatin1String("degistir")) {
            f->fiyatdegistir_Click();
            QVERIFY(!f->Picture9->isVisible());
        }
    }
}

void TestAnaform::bosListeyeCiftTiklama()
{
    // A double-click in the empty basket says there is nothing to change, as F8 does.
    baslat();
    QTest::mouseDClick(f->ListView1->viewport(), Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE((*sp)->boxTexts(), QStringList{QStringLiteral("LİSTEDE İŞLEM YOK.")});
    QCOMPARE((*sp)->boxes.first().title, QStringLiteral("İşlem Yok"));
    QVERIFY(!f->Picture9->isVisible());
    QCOMPARE(QApplication::focusWidget(), f->Text1);
    QCOMPARE(f->defaultButton(), f->aktar);

    // Below the last line of a basket: the line-edit panel of the selected line, as on the line.
    okut(QStringLiteral("8690001"));
    (*sp)->clear();
    const QRect satir = f->ListView1->visualItemRect(f->satirOgesi(0));
    QTest::mouseDClick(f->ListView1->viewport(), Qt::LeftButton, {}, QPoint(40, satir.bottom() + 60));
    QVERIFY((*sp)->boxes.isEmpty());
    QVERIFY(f->Picture9->isVisible());
}

void TestAnaform::ciftTiklamaDegistirHakki()
{
    Haklar h = Haklar::tumu();
    h.degistir = false;
    baslat(h);
    okut(QStringLiteral("8690001"));
    QTreeWidgetItem *it = f->satirOgesi(0);
    const QRect r = f->ListView1->visualItemRect(it);
    QTest::mouseDClick(f->ListView1->viewport(), Qt::LeftButton, {}, r.center());
    QVERIFY(!f->Picture9->isVisible());
    QCOMPARE((*sp)->lastBoxText(), QStringLiteral("BU İŞLEM İÇİN YETKİNİZ YOK."));

    f.reset();
    baslat();
    okut(QStringLiteral("8690001"));
    const QRect r2 = f->ListView1->visualItemRect(f->satirOgesi(0));
    QTest::mouseDClick(f->ListView1->viewport(), Qt::LeftButton, {}, r2.center());
    QVERIFY(f->Picture9->isVisible());
}

void TestAnaform::duzenlemePaneli()
{
    baslat();
    f->miktartxt->setText(QStringLiteral("2"));
    okut(QStringLiteral("8690001"));
    QTest::keyClick(f->Text1, Qt::Key_F8);
    QVERIFY(f->Picture9->isVisible());
    f->Picture9->Option5->click();
    // The typed value: digits and one comma.
    QTest::keyClicks(f->Picture9->yenitutar, QStringLiteral("5a,-,"));
    QCOMPARE(f->Picture9->yenitutar->text(), QStringLiteral("5,"));
    f->Picture9->virgul->click();
    QCOMPARE(f->Picture9->yenitutar->text(), QStringLiteral("5,"));
    f->Picture9->Button72->click();
    QCOMPARE(satirMetinleri(0).mid(2, 4), (QStringList{"2", "10,00", "5,00", "15,00"}));
    QCOMPARE(f->toptutar->text(), QStringLiteral("15,00"));
    QCOMPARE(f->isktoplbl->text(), QStringLiteral("5,00"));
    QVERIFY(!f->Picture9->isVisible());

    // A lone comma is refused with the option's box; the panel stays open.
    QTest::keyClick(f->Text1, Qt::Key_F8);
    f->Picture9->Option3->click();
    f->Picture9->virgul->click();
    f->Picture9->Button72->click();
    QCOMPARE((*sp)->lastBoxText(), QStringLiteral("YENİ MİKTARI KONTROL EDİNİZ."));
    QVERIFY(f->Picture9->isVisible());

    // Spread deduction asks first; No changes nothing.
    f->Picture9->ToplamdanDus->click();
    f->Picture9->Button1->click();
    f->Picture9->numpad[1]->click(); // "1"
    f->Picture9->numpad[9]->click(); // "0"
    (*sp)->answers.enqueue(platform::Answer::No);
    f->Picture9->Button72->click();
    QCOMPARE(f->toptutar->text(), QStringLiteral("15,00"));
    f->Picture9->Button72->click();
    QCOMPARE(f->toptutar->text(), QStringLiteral("5,00"));
    QCOMPARE(f->isktoplbl->text(), QStringLiteral("0,00"));
}

void TestAnaform::duzenlemeSifiraVeEksiyeInmez_data()
{
    // ÇAY 500 G (10,00) scanned with the discount box at "iskonto", the line edited through F8 with
    // the option and the value, then sold in cash (F5, F12, F4). A value the line would store as
    // 0,00 is refused as 0 is; a price or quantity under the line's discount is refused as a
    // discount over quantity × price is, and the line stays as it was; a basket below zero is no
    // sale. What was stored is read by SQL.
    QTest::addColumn<QString>("secenek");
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QString>("iskonto");
    QTest::addColumn<QStringList>("kutular");
    QTest::addColumn<QStringList>("satir");             // miktar, satfiyat, iskonto, tutar after the edit
    QTest::addColumn<QVector<QStringList>>("kayitlar"); // miktar, tutar, toplamtutar, nakitodemetutari
    QTest::addColumn<QString>("stok");

    const QString buyuk = QStringLiteral("İSKONTO TUTARI MİKTAR FİYAT ÇARPIMINDAN BÜYÜK OLAMAZ.");
    const QStringList iskontolu{"1", "8,00", "2", "8,00"};
    const QStringList iskontosuz{"1", "10,00", "0", "10,00"};
    const QVector<QStringList> sekiz{{"1", "8,00", "8", "8"}};
    const QVector<QStringList> on{{"1", "10,00", "10", "10"}};
    QTest::newRow("quantity 0,001 over a discount")
        << "Option3"
        << "0,001"
        << "2" << QStringList{"YENİ MİKTARI KONTROL EDİNİZ."} << iskontolu << sekiz << "9";
    QTest::newRow("price 0,001 over a discount")
        << "Option1"
        << "0,001"
        << "2" << QStringList{"YENİ FİYATI KONTROL EDİNİZ."} << iskontolu << sekiz << "9";
    QTest::newRow("price 0,001") << "Option1"
                                 << "0,001"
                                 << "0" << QStringList{"YENİ FİYATI KONTROL EDİNİZ."} << iskontosuz << on
                                 << "9";
    QTest::newRow("amount 0,004") << "Option4"
                                  << "0,004"
                                  << "0" << QStringList{"YENİ TUTARI KONTROL EDİNİZ."} << iskontosuz << on
                                  << "9";
    QTest::newRow("discount 0,001") << "Option5"
                                    << "0,001"
                                    << "0" << QStringList{"İSKONTO TUTARI YAZINIZ."} << iskontosuz << on
                                    << "9";
    QTest::newRow("quantity under the discount") << "Option3"
                                                 << "0,1"
                                                 << "2" << QStringList{buyuk} << iskontolu << sekiz << "9";
    QTest::newRow("price under the discount") << "Option1"
                                              << "1,99"
                                              << "2" << QStringList{buyuk} << iskontolu << sekiz << "9";
    QTest::newRow("price equal to the discount")
        << "Option1"
        << "2"
        << "2" << QStringList{} << QStringList{"1", "2,00", "2", "0,00"}
        << QVector<QStringList>{{"1", "0,00", "0", "0"}} << "9";
    // A value with more decimals than the line keeps is refused, never rounded.
    QTest::newRow("quantity 0,005")
        << "Option3"
        << "0,005"
        << "0" << QStringList{"VİRGÜLDEN SONRA EN ÇOK 2 HANE YAZILABİLİR. SATIR DEĞİŞTİRİLMEDİ."}
        << iskontosuz << on << "9";
    QTest::newRow("price 1,23456") << "Option1"
                                   << "1,23456"
                                   << "0"
                                   << QStringList{"VİRGÜLDEN SONRA EN ÇOK 2 HANE YAZILABİLİR. SATIR "
                                                  "DEĞİŞTİRİLMEDİ."}
                                   << iskontosuz << on << "9";
    QTest::newRow("deduction past the total")
        << "ToplamdanDus"
        << "20"
        << "2"
        << QStringList{"YAZILAN TUTAR TOPLAM TUTARDAN DÜŞÜLECEK\rONAYLIYOR MUSUNUZ?",
                       "TOPLAM TUTAR SIFIRDAN KÜÇÜK OLAMAZ (-12,00). SATIŞ KAYDEDİLMEDİ."}
        << QStringList{"1", "-12,00", "0", "-12,00"} << QVector<QStringList>{} << "10";
}

void TestAnaform::duzenlemeSifiraVeEksiyeInmez()
{
    QFETCH(QString, secenek);
    QFETCH(QString, deger);
    QFETCH(QString, iskonto);
    QFETCH(QStringList, kutular);
    baslat();
    f->iskontotxt->setText(iskonto);
    okut(QStringLiteral("8690001"));
    QTest::keyClick(f->Text1, Qt::Key_F8);
    auto *secim = f->Picture9->findChild<QRadioButton *>(secenek);
    QVERIFY(secim);
    secim->click();
    f->Picture9->yenitutar->clear();
    QTest::keyClicks(f->Picture9->yenitutar, deger);
    QCOMPARE(f->Picture9->yenitutar->text(), deger);
    f->Picture9->Button72->click();
    QTEST(satirMetinleri(0).mid(2, 4), "satir");
    QCOMPARE(f->toptutar->text(), satirMetinleri(0).at(5));
    QTest::keyClick(f->Text1, Qt::Key_F5);
    QTest::keyClick(f->Text1, Qt::Key_F12);
    QTest::keyClick(f->Text1, Qt::Key_F4);
    QCOMPARE((*sp)->boxTexts(), kutular);
    QFETCH(QVector<QStringList>, kayitlar);
    QCOMPARE(tf->rows(QStringLiteral("SELECT k.miktar, k.tutar, o.toplamtutar, o.nakitodemetutari FROM "
                                     "KAYITLAR k, ODEMELER o")),
             kayitlar);
    QTEST(tf->value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690001'")), "stok");
    // A refused sale leaves the basket and the panel as they were.
    QCOMPARE(f->sepet().bos(), !kayitlar.isEmpty());
    QCOMPARE(f->odemePaneliAcik(), kayitlar.isEmpty());
}

void TestAnaform::secimYokKutu()
{
    baslat();
    okut(QStringLiteral("8690001"));
    f->ListView1->clearSelection();
    f->ListView1->setCurrentItem(nullptr);
    QTest::keyClick(f->Text1, Qt::Key_F6);
    QCOMPARE((*sp)->lastBoxText(), QStringLiteral("LÜTFEN LİSTEDEN BİR SATIR SEÇİN."));
    QCOMPARE(f->sepet().sayi(), 1);
    QTest::keyClick(f->Text1, Qt::Key_F8);
    f->Picture9->Option1->click();
    // The value is checked first, then the line.
    f->Picture9->Button72->click();
    QCOMPARE((*sp)->lastBoxText(), QStringLiteral("YENİ FİYATI KONTROL EDİNİZ."));
    QCOMPARE(QApplication::focusWidget(), f->Picture9->yenitutar);
    f->Picture9->numpad[0]->click();
    f->Picture9->Button72->click();
    QCOMPARE((*sp)->lastBoxText(), QStringLiteral("LÜTFEN LİSTEDEN BİR SATIR SEÇİN."));
    QCOMPARE(f->sepet().satir(0).satfiyat, QStringLiteral("10,00"));
    QCOMPARE(tf->value(QStringLiteral("SELECT count(*) FROM KAYITDISI")), QStringLiteral("0"));
}

void TestAnaform::secimYeniSatiraGecer_data()
{
    QTest::addColumn<QStringList>("kodlar");
    QTest::addColumn<QString>("seciliBarkod");
    QTest::addColumn<int>("seciliSira");
    QTest::newRow("plain after plain") << QStringList{"8690001", "8690002"} << "8690002" << 1;
    QTest::newRow("weighed after plain") << QStringList{"8690001", "2812345012504"} << "2812345" << 1;
    QTest::newRow("weighed after weighed") << QStringList{"2812345012504", "2812345005231"} << "2812345" << 1;
    QTest::newRow("plain after weighed") << QStringList{"2812345012504", "8690001"} << "8690001" << 1;
    // A merge adds no line: the highlight stays where it was.
    QTest::newRow("merge") << QStringList{"8690001", "8690002", "8690001"} << "8690002" << 1;
}

void TestAnaform::secimYeniSatiraGecer()
{
    // The highlight follows the line a scan added, weighed or not, so that F6 voids that line.
    QFETCH(QStringList, kodlar);
    QFETCH(int, seciliSira);
    baslat();
    for (const QString &kod : kodlar)
        okut(kod);
    QTreeWidgetItem *secili = f->ListView1->currentItem();
    QVERIFY(secili);
    QCOMPARE(f->ListView1->selectedItems(), QList<QTreeWidgetItem *>{secili});
    QCOMPARE(f->ListView1->indexOfTopLevelItem(secili), seciliSira);
    QTEST(secili->text(0), "seciliBarkod");
    const QStringList silinen = satirMetinleri(seciliSira);
    const int once = f->sepet().sayi();
    QTest::keyClick(f->Text1, Qt::Key_F6);
    QCOMPARE(f->sepet().sayi(), once - 1);
    QCOMPARE(tf->rows(QStringLiteral("SELECT barkod, miktar FROM KAYITDISI")),
             (QVector<QStringList>{{silinen.at(0), silinen.at(2)}}));
}

void TestAnaform::satirSilVeTemizle()
{
    baslat();
    for (const char *k : {"8690001", "8690002", "8690003"})
        okut(QString::fromLatin1(k));
    const QStringList ikinci = satirMetinleri(1);
    f->ListView1->setCurrentItem(f->satirOgesi(1));
    QTest::keyClick(f->Text1, Qt::Key_F6);
    QCOMPARE(f->sepet().sayi(), 2);
    const QString sql = QStringLiteral("SELECT barkod, uruncinsi, miktar, satfiyat, iskonto, tutar, tarih, "
                                       "satistipi, alfiyat, kasa_adi, grupkodu, "
                                       "fisno, id FROM KAYITDISI ORDER BY otokod");
    QCOMPARE(tf->rows(sql), (QVector<QStringList>{ikinci + QStringList{"KAYITDISISATIS"}}));
    QCOMPARE(f->toptutar->text(), QStringLiteral("10,20"));

    const QStringList a = satirMetinleri(0), b = satirMetinleri(1);
    QTest::keyClick(f->Text1, Qt::Key_F7);
    QVERIFY(f->sepet().bos());
    QCOMPARE(tf->rows(sql),
             (QVector<QStringList>{ikinci + QStringList{"KAYITDISISATIS"}, a + QStringList{"KAYITDISISATIS"},
                                   b + QStringList{"KAYITDISISATIS"}}));
    QCOMPARE(f->urunlbl->text(), QStringLiteral("BARKOD OKUTUN"));
    QCOMPARE(f->fiyatlbl->text(), QStringLiteral("0,00"));
    QCOMPARE(f->isktoplbl->text(), QStringLiteral("0"));
    QCOMPARE(f->toptutar->text(), QStringLiteral("0,00"));
    // Clearing an empty basket writes and says nothing.
    const int kutular = (*sp)->boxes.size();
    QTest::keyClick(f->Text1, Qt::Key_F7);
    QCOMPARE((*sp)->boxes.size(), kutular);
    QCOMPARE(tf->rows(sql).size(), 3);
    // Deleting from an empty basket says so.
    QTest::keyClick(f->Text1, Qt::Key_F6);
    QCOMPARE((*sp)->lastBoxText(), QStringLiteral("SİLİNECEK ÜRÜN İŞLEM YOK!"));
}

void TestAnaform::bekletVeGeriAl()
{
    baslat();
    f->Button5->click();
    QCOMPARE((*sp)->lastBoxText(), QStringLiteral("BEKLETİLECEK İŞLEM YOK"));
    QCOMPARE(tf->value(QStringLiteral("SELECT count(*) FROM BEKLET")), QStringLiteral("0"));

    okut(QStringLiteral("8690001"));
    (*sp)->fixedNow = (*sp)->fixedNow.addSecs(5);
    okut(QStringLiteral("2912345005231")); // unknown weighed code: no line
    okut(QStringLiteral("2812345005231"));
    (*sp)->fixedNow = (*sp)->fixedNow.addSecs(5);
    okut(QStringLiteral("8690002"));
    QCOMPARE(f->sepet().sayi(), 3);
    QVector<QStringList> once;
    for (int i = 0; i < 3; ++i)
        once.append(satirMetinleri(i));
    f->Button5->click();
    QVERIFY(f->sepet().bos());
    QVERIFY(!f->Button5->isVisible());
    QVERIFY(f->Button6->isVisible());
    QVERIFY(f->Timer5->isActive());
    QCOMPARE(f->Timer5->interval(), 400);
    // Its colour changes every 0,4 s.
    (*sp)->saat.ilerlet(399);
    QCOMPARE(f->Button6->backColor(), vbRengi(16777215));
    (*sp)->saat.ilerlet(1);
    QVERIFY(f->Button6->backColor() != vbRengi(16777215));
    QCOMPARE(tf->rows(QStringLiteral("SELECT barkod, miktar, tarih, id FROM BEKLET ORDER BY otokod")),
             (QVector<QStringList>{{"8690001", "1", "01.03.2024 10:00:00", "BEKLET"},
                                   {"2812345", "0,523", "01.03.2024 10:00:05", "BEKLET"},
                                   {"8690002", "1", "01.03.2024 10:00:10", "BEKLET"}}));

    f->Button6->click();
    QCOMPARE(f->sepet().sayi(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(satirMetinleri(i), once[i]);
    QCOMPARE(f->sepet().satir(1).miktar, QStringLiteral("0,523"));
    QCOMPARE(tf->value(QStringLiteral("SELECT count(*) FROM BEKLET")), QStringLiteral("0"));
    QVERIFY(f->Button5->isVisible());
    QVERIFY(!f->Button6->isVisible());
    QVERIFY(!f->Timer5->isActive());
    QCOMPARE(f->Button6->backColor(), vbRengi(16777215));
    QCOMPARE(f->toptutar->text(), QStringLiteral("20,56"));
}

void TestAnaform::bekleyenSepetEkraniEzmez()
{
    baslat();
    okut(QStringLiteral("8690001"));
    f->Button5->click();
    // A new basket on the screen; a modal window opens and closes: the held basket waits.
    okut(QStringLiteral("8690003"));
    okut(QStringLiteral("NOPE")); // the quick-add window opens and closes
    QCOMPARE((*sp)->modalCount, 1);
    QCOMPARE(f->sepet().sayi(), 1);
    QCOMPARE(f->sepet().satir(0).barkod, QStringLiteral("8690003"));
    QVERIFY(!(*sp)->boxTexts().contains(QStringLiteral("BEKLEYEN SATIŞLARINIZ VAR")));
    QVERIFY(f->Button6->isVisible());
    f->Button6->click();
    QCOMPARE(f->sepet().satir(0).barkod, QStringLiteral("8690003"));
    QCOMPARE(tf->value(QStringLiteral("SELECT count(*) FROM BEKLET")), QStringLiteral("1"));
    QCOMPARE(tf->value(QStringLiteral("SELECT count(*) FROM KAYITDISI")), QStringLiteral("0"));

    // Once the screen is empty, the next activation announces and brings it back.
    QTest::keyClick(f->Text1, Qt::Key_F7);
    okut(QStringLiteral("NOPE"));
    QVERIFY((*sp)->boxTexts().contains(QStringLiteral("BEKLEYEN SATIŞLARINIZ VAR")));
    QCOMPARE(f->sepet().sayi(), 1);
    QCOMPARE(f->sepet().satir(0).barkod, QStringLiteral("8690001"));

    // A new start finds the basket an earlier run held.
    f->Button5->click();
    f.reset();
    (*sp)->boxes.clear();
    baslat();
    QCOMPARE((*sp)->boxTexts(), QStringList{QStringLiteral("BEKLEYEN SATIŞLARINIZ VAR")});
    QCOMPARE(f->sepet().sayi(), 1);
}

void TestAnaform::kapatmaVeGuvenliCikis()
{
    baslat();
    f->close();
    QVERIFY(f->isVisible());
    QCOMPARE((*sp)->lastBoxText(), QStringLiteral("LÜTFEN GÜVENLİ ÇIKIŞI KULLANIN!"));
    okut(QStringLiteral("8690001"));
    okut(QStringLiteral("8690002"));
    f->jcbutton9->click();
    QCOMPARE((*sp)->lastBoxText(), QStringLiteral("SATIŞI BİTİRİN YADA LİSTEYİ TEMİZLEYİN."));
    QVERIFY((*sp)->exitCodes.isEmpty());
    QTest::keyClick(f->Text1, Qt::Key_F7);
    f->ListView1->setColumnWidth(1, 400);
    f->jcbutton9->click();
    QCOMPARE((*sp)->exitCodes, QList<int>{0});
    QVERIFY((*sp)->sounds.last().endsWith(QLatin1String("close.ses")));
    QCOMPARE(tf->value(QStringLiteral("SELECT st2 FROM STUNANA WHERE id = 'STUN'")), QStringLiteral("6000"));
    // The next start reads the width back.
    f.reset();
    baslat();
    QCOMPARE(f->ListView1->columnWidth(1), 400);
}

void TestAnaform::guvenliCikisYedek()
{
    QFile bayrak(tf->file(QStringLiteral("yedek.oto")));
    QVERIFY(bayrak.open(QIODevice::WriteOnly));
    bayrak.close();
    baslat();
    // The wait panel is drawn before the backup holds the program, with the till disabled.
    struct BoyamaSayaci : QObject
    {
        int sayi = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++sayi;
            return false;
        }
    } boyama;
    f->Label34->installEventFilter(&boyama);
    int yedekler = 0;
    int yedekSirasindaBoyama = -1;
    bool yedekSirasindaKapali = false;
    QString yedekSirasindaYazi;
    f->setYedekIslemi([&](const std::function<void(int)> &) {
        ++yedekler;
        yedekSirasindaBoyama = boyama.sayi;
        yedekSirasindaKapali = !f->isEnabled();
        yedekSirasindaYazi = f->Label34->text();
    });
    f->ListView1->setColumnWidth(0, 300);
    f->jcbutton9->click();
    QVERIFY(yedekSirasindaBoyama > 0);
    QVERIFY(yedekSirasindaKapali);
    QCOMPARE(yedekSirasindaYazi, QStringLiteral("Yedekleme Başladı. Lütfen Bekleyiniz..."));
    // The backup ends the program itself: the wait panel shows and the window is disabled.
    QCOMPARE(yedekler, 1);
    QVERIFY((*sp)->exitCodes.isEmpty());
    QVERIFY(f->Picture4->isVisible());
    QCOMPARE(f->Label34->text(), QStringLiteral("Yedekleme Başladı. Lütfen Bekleyiniz..."));
    QVERIFY(!f->isEnabled());
    QVERIFY((*sp)->sounds.last().endsWith(QLatin1String("close.ses")));
    QCOMPARE(tf->rows(QStringLiteral("SELECT st1, st8, st9 FROM STUNANA WHERE id = 'STUN'")),
             (QVector<QStringList>{{"4500", "0", "0"}}));
}

void TestAnaform::genislikYazilamazsaSoylenir()
{
    // The safe exit with a column-width write the database refuses: said, and the program ends.
    baslat();
    QVERIFY(tf->exec(QStringLiteral("CREATE TRIGGER kilit BEFORE UPDATE ON STUNANA "
                                    "BEGIN SELECT RAISE(ABORT, 'kilitli'); END")));
    f->jcbutton9->click();
    QCOMPARE((*sp)->boxes.size(), 1);
    QVERIFY2((*sp)->lastBoxText().startsWith(QStringLiteral("SÜTUN GENİŞLİKLERİ KAYDEDİLEMEDİ.")),
             qPrintable((*sp)->lastBoxText()));
    QVERIFY((*sp)->lastBoxText().contains(QStringLiteral("kilitli")));
    QCOMPARE((*sp)->exitCodes, QList<int>{0});
}

void TestAnaform::satis_data()
{
    QTest::addColumn<QString>("tur");          // kart, nakit, parcali
    QTest::addColumn<QStringList>("parcalar"); // card, cash, discount typed for split
    QTest::addColumn<QStringList>("odeme");    // toplamtutar, nakit, kart, iskonto
    QTest::newRow("card") << "kart" << QStringList{} << QStringList{"45,9", "0", "45,9", "0"};
    QTest::newRow("cash") << "nakit" << QStringList{} << QStringList{"45,9", "45,9", "0", "0"};
    QTest::newRow("split") << "parcali" << QStringList{"20", "20,9", "5"}
                           << QStringList{"45,9", "20,9", "20", "5"};
}

void TestAnaform::satis()
{
    QFETCH(QString, tur);
    QFETCH(QStringList, parcalar);
    QFETCH(QStringList, odeme);
    tf->exec(QStringLiteral("UPDATE FISNO SET fis_no = '41'"));
    baslat();
    okut(QStringLiteral("8690001"));
    okut(QStringLiteral("8690001"));
    f->iskontotxt->setText(QStringLiteral("0"));
    okut(QStringLiteral("2812345012504"));
    okut(QStringLiteral("8690002"));
    QCOMPARE(f->toptutar->text(), QStringLiteral("45,10"));
    f->miktartxt->setText(QStringLiteral("8"));
    okut(QStringLiteral("8690002")); // 9 x 0,10
    QCOMPARE(f->toptutar->text(), QStringLiteral("45,90"));

    QTest::keyClick(f->Text1, Qt::Key_F5);
    QVERIFY(f->odemePaneliAcik());
    QCOMPARE(f->odemepanel->fisnotxt->text(), QStringLiteral("41"));
    if (tur == QLatin1String("nakit")) {
        QTest::keyClick(f->Text1, Qt::Key_F12);
        QCOMPARE(f->odemepanel->nakittxt->text(), QStringLiteral("45,90"));
        QCOMPARE(f->odemepanel->karttxt->text(), QStringLiteral("0"));
    } else if (tur == QLatin1String("parcali")) {
        f->odemepanel->parcali->click();
        QVERIFY(f->odemepanel->karttxt->isEnabled());
        f->odemepanel->karttxt->setText(parcalar[0]);
        f->odemepanel->nakittxt->setText(parcalar[1]);
        f->odemepanel->iskontotxtt->setText(parcalar[2]);
    } else {
        QTest::keyClick(f->Text1, Qt::Key_F11);
        QCOMPARE(f->odemepanel->karttxt->text(), QStringLiteral("45,90"));
    }
    const QVector<satis::SatisSatiri> satirlar = f->sepet().satirlar();
    QVERIFY(!(*sp)->sounds.last().endsWith(QLatin1String("kasa.ses")));
    QTest::keyClick(f->Text1, Qt::Key_F4);
    QVERIFY2((*sp)->boxes.isEmpty(), qPrintable((*sp)->boxTexts().join(u'|')));

    const QString kelime = tur == QLatin1String("kart")    ? QStringLiteral("KREDI KARTI")
                           : tur == QLatin1String("nakit") ? QStringLiteral("NAKIT")
                                                           : QStringLiteral("PARCALI");
    const QVector<QStringList> kayitlar =
        tf->rows(QStringLiteral("SELECT barkod, uruncinsi, miktar, satfiyat, iskonto, tutar, tarih, "
                                "satistipi, alfiyat, kasa_adi, grupkodu, "
                                "fisno, id FROM KAYITLAR ORDER BY otokod"));
    QCOMPARE(kayitlar.size(), satirlar.size());
    for (int i = 0; i < satirlar.size(); ++i) {
        QStringList beklenen = satirlar[i].metinler();
        beklenen[7] = kelime;
        beklenen[11] = QStringLiteral("41");
        QCOMPARE(kayitlar[i], beklenen << QStringLiteral("SATIS"));
    }
    QCOMPARE(
        tf->rows(QStringLiteral("SELECT toplamtutar, nakitodemetutari, kartodemetutari, iskontotutari, "
                                "islemtarihi, nakitodeme, kartodeme, iskontoodeme, kullanici FROM ODEMELER")),
        (QVector<QStringList>{
            odeme + QStringList{"01.03.2024 10:00:00", "NAKIT", "KREDI KARTI", "ISKONTO", "TEST-1"}}));
    QCOMPARE(tf->value(QStringLiteral("SELECT fis_no FROM FISNO")), QStringLiteral("42"));
    QCOMPARE(
        tf->rows(QStringLiteral("SELECT barkod, stok FROM URUNLER WHERE barkod IN ('8690001', '8690002', "
                                "'2812345') ORDER BY otokod")),
        (QVector<QStringList>{{"8690001", "8"}, {"8690002", "-4"}, {"2812345", "8,75"}}));
    // Ready for the next basket.
    QVERIFY(f->sepet().bos());
    QCOMPARE(f->toptutar->text(), QStringLiteral("0,00"));
    QCOMPARE(f->odemepanel->Label2->text(), QStringLiteral("0,00"));
    for (MetinKutusu *m : {f->odemepanel->paratxt, f->odemepanel->karttxt, f->odemepanel->nakittxt,
                           f->odemepanel->iskontotxtt})
        QCOMPARE(m->text(), QStringLiteral("0"));
    QCOMPARE(f->odemepanel->Label6->text(), QStringLiteral("0,00"));
    QVERIFY(!f->odemePaneliAcik());
    // The panel slides out, 500 twips a millisecond, and is hidden.
    (*sp)->saat.ilerlet(100);
    QVERIFY(!f->odemepanel->isVisible());
    QVERIFY((*sp)->sounds.last().endsWith(QLatin1String("kasa.ses")));
    QVERIFY((*sp)->printed.isEmpty());
}

void TestAnaform::satisReddi_data()
{
    QTest::addColumn<QString>("kart");
    QTest::addColumn<QString>("nakit");
    QTest::addColumn<QString>("iskonto");
    QTest::addColumn<bool>("fis");
    QTest::addColumn<QString>("fisno");
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<QString>("odak");
    QTest::newRow("cash empty") << "60"
                                << ""
                                << "0" << false << "41"
                                << "PARÇALI ÖDEME TUTARLARINI KONTROL EDİN"
                                << "nakittxt";
    QTest::newRow("card empty") << ""
                                << "40"
                                << "0" << false << "41"
                                << "PARÇALI ÖDEME TUTARLARINI KONTROL EDİN"
                                << "karttxt";
    QTest::newRow("discount empty") << "60"
                                    << "40"
                                    << "" << false << "41"
                                    << "PARÇALI ÖDEME TUTARLARINI KONTROL EDİN"
                                    << "iskontotxtt";
    QTest::newRow("lone comma") << "60"
                                << ","
                                << "0" << false << "41"
                                << "PARÇALI ÖDEME TUTARLARINI KONTROL EDİN"
                                << "nakittxt";
    QTest::newRow("more than total") << "60"
                                     << "50"
                                     << "0" << false << "41"
                                     << "PARÇALI TUTARLAR, TOPLAM TUTARDAN FAZLA OLAMAZ"
                                     << "";
    QTest::newRow("less than total") << "60"
                                     << "30"
                                     << "0" << false << "41"
                                     << "PARÇALI TUTARLAR, TOPLAM TUTARDAN AZ OLAMAZ. EKSİK TUTAR: 10,00"
                                     << "";
    QTest::newRow("less than total, with discount") << "60"
                                                    << "30"
                                                    << "9,5" << false << "41"
                                                    << "PARÇALI TUTARLAR, TOPLAM TUTARDAN AZ OLAMAZ. "
                                                       "EKSİK TUTAR: 0,50"
                                                    << "";
    QTest::newRow("receipt number empty") << "60"
                                          << "40"
                                          << "0" << true << ""
                                          << "FİŞ NO BOŞ OLAMAZ"
                                          << "fisnotxt";
    QTest::newRow("receipt number fraction") << "60"
                                             << "40"
                                             << "0" << true << "12,5"
                                             << "FİŞ NO TAM SAYI OLMALIDIR."
                                             << "fisnotxt";
}

void TestAnaform::satisReddi()
{
    QFETCH(QString, kart);
    QFETCH(QString, nakit);
    QFETCH(QString, iskonto);
    QFETCH(bool, fis);
    QFETCH(QString, fisno);
    QFETCH(QString, odak);
    tf->exec(QStringLiteral("UPDATE FISNO SET fis_no = '41'"));
    baslat();
    f->miktartxt->setText(QStringLiteral("10"));
    okut(QStringLiteral("8690001")); // 100,00
    // F4 with the panel closed opens it and confirms nothing.
    QTest::keyClick(f->Text1, Qt::Key_F4);
    QVERIFY(f->odemePaneliAcik());
    QVERIFY((*sp)->boxes.isEmpty());
    f->odemepanel->parcali->click();
    f->odemepanel->DokumAl->setChecked(fis);
    f->odemepanel->karttxt->setText(kart);
    f->odemepanel->nakittxt->setText(nakit);
    f->odemepanel->iskontotxtt->setText(iskonto);
    f->odemepanel->fisnotxt->setText(fisno);
    f->odemepanel->satisonayla->click();
    QCOMPARE((*sp)->boxes.size(), 1);
    QTEST((*sp)->lastBoxText(), "mesaj");
    QCOMPARE((*sp)->boxes.first().icon, platform::Icon::Critical);
    if (!odak.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(), odak);
    // Nothing written, the basket and the panel as they were.
    QVERIFY(f->odemePaneliAcik());
    QCOMPARE(f->sepet().sayi(), 1);
    QCOMPARE(tf->value(QStringLiteral("SELECT fis_no FROM FISNO")), QStringLiteral("41"));
    QCOMPARE(tf->value(QStringLiteral("SELECT count(*) FROM KAYITLAR")), QStringLiteral("0"));
    QCOMPARE(tf->value(QStringLiteral("SELECT count(*) FROM ODEMELER")), QStringLiteral("0"));
    QCOMPARE(tf->value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690001'")),
             QStringLiteral("10"));
}

void TestAnaform::kurusunAltiReddedilir_data()
{
    // A digit past the kuruş typed into a box whose amount reaches a payment or a sale line: the
    // split payment's three boxes of a 40,00 sale (the rest of the 40,00 in a box checked after
    // it, so that the parts add up), and the stockless sale's price, opened with F10. Each is
    // refused with the box of a digit past the kuruş, the focus in the box, and nothing stored;
    // the same sale with the amounts to the kuruş then goes through. A second process reads the
    // rows.
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<QStringList>("yazilan"); // card, cash, discount typed; the stockless price
    QTest::addColumn<QString>("sonra");       // what the second process finds once sold
    const QString satis = QStringLiteral("1|0|1|42");
    const QString stoksuz = QStringLiteral("1|0|1|41");
    for (const char *deger : {"0,005", "20,005", "10,555"}) {
        const QString d = QString::fromLatin1(deger);
        const QString kalan = (Decimal::fromInt(40).minus(*Decimal::parse(d)))->toPlainText();
        // The discount box is checked last: a sum of 40,00 cannot be made up behind it, the rest
        // is short of it by the fraction.
        const QString eksik = Decimal::fromInt(40).minus(Decimal::parse(d)->rounded(2))->toPlainText();
        QTest::addRow("K.Kart %s", deger) << "karttxt" << QStringList{d, "0", kalan} << satis;
        QTest::addRow("Nakit %s", deger) << "nakittxt" << QStringList{kalan, d, "0"} << satis;
        QTest::addRow("İsk. %s", deger) << "iskontotxtt" << QStringList{eksik, "0", d} << satis;
        QTest::addRow("stockless price %s", deger) << "fiyattxt" << QStringList{d} << stoksuz;
    }
}

void TestAnaform::kurusunAltiReddedilir()
{
    QFETCH(QString, kutu);
    QFETCH(QStringList, yazilan);
    tf->exec(QStringLiteral("UPDATE FISNO SET fis_no = '41'"));
    const QString vt = tf->file(QStringLiteral("data.pvx"));
    // Rows of payments, cash movements and sale lines, and the receipt counter.
    const auto saklanan = [&vt] {
        return ikinciSurec(vt, settings::databasePassword(),
                           QStringLiteral("SELECT (SELECT count(*) FROM ODEMELER) || '|' || (SELECT count(*) "
                                          "FROM KASA) || '|' || (SELECT count(*) FROM KAYITLAR) || '|' || "
                                          "(SELECT fis_no FROM FISNO)"));
    };
    const QString ret = QStringLiteral("VİRGÜLDEN SONRA EN ÇOK 2 HANE YAZILABİLİR. SATIŞ KAYDEDİLMEDİ.");
    const auto yaz = [](MetinKutusu *m, const QString &metin) {
        m->setFocus();
        m->clear();
        QTest::keyClicks(m, metin);
        QCOMPARE(m->text(), metin);
    };
    baslat();

    if (kutu == QLatin1String("fiyattxt")) {
        QString odak;
        QStringList kutular;
        (*sp)->onModal = [&](QDialog *d) {
            auto *frm = qobject_cast<stoksuzsatisfrm *>(d);
            QVERIFY(frm);
            frm->nakit->click();
            yaz(frm->fiyattxt, yazilan.first());
            frm->jcbutton7->click();
            odak = frm->focusWidget() ? frm->focusWidget()->objectName() : QString();
            kutular = (*sp)->boxTexts();
            QCOMPARE(saklanan(), QStringLiteral("0|0|0|41"));
            // The price to the kuruş is sold.
            yaz(frm->fiyattxt, Decimal::parse(yazilan.first())->rounded(2).toMoneyText());
            frm->jcbutton7->click();
            d->reject();
        };
        QTest::keyClick(f->Text1, Qt::Key_F10);
        QCOMPARE((*sp)->modalCount, 1);
        QCOMPARE(kutular, QStringList{ret});
        QCOMPARE(odak, kutu);
        QCOMPARE((*sp)->boxTexts(), (QStringList{ret, QStringLiteral("İŞLEM TAMAMLANDI.")}));
    } else {
        f->miktartxt->setText(QStringLiteral("4"));
        okut(QStringLiteral("8690001")); // 40,00
        QTest::keyClick(f->Text1, Qt::Key_F5);
        f->odemepanel->parcali->click();
        yaz(f->odemepanel->karttxt, yazilan[0]);
        yaz(f->odemepanel->nakittxt, yazilan[1]);
        yaz(f->odemepanel->iskontotxtt, yazilan[2]);
        QTest::keyClick(f->Text1, Qt::Key_F4);
        QCOMPARE((*sp)->boxTexts(), QStringList{ret});
        QCOMPARE(QApplication::focusWidget()->objectName(), kutu);
        QVERIFY(f->odemePaneliAcik());
        QCOMPARE(f->sepet().sayi(), 1);
        QCOMPARE(saklanan(), QStringLiteral("0|0|0|41"));
        // The same sale in cash.
        QTest::keyClick(f->Text1, Qt::Key_F12);
        QTest::keyClick(f->Text1, Qt::Key_F4);
        QCOMPARE((*sp)->boxTexts(), QStringList{ret});
        QVERIFY(f->sepet().bos());
    }
    QTEST(saklanan(), "sonra");
    // What was sold is to the kuruş.
    QCOMPARE(
        ikinciSurec(vt, settings::databasePassword(),
                    QStringLiteral("SELECT group_concat(toplamtutar || '/' || nakitodemetutari || '/' || "
                                   "kartodemetutari || '/' || iskontotutari, ';') FROM ODEMELER")),
        kutu == QLatin1String("fiyattxt")
            ? Decimal::parse(yazilan.first())->rounded(2).toPlainText() + QStringLiteral("/") +
                  Decimal::parse(yazilan.first())->rounded(2).toPlainText() + QStringLiteral("/0/0")
            : QStringLiteral("40/40/0/0"));
}

void TestAnaform::miktarKutusuSiniri_data()
{
    // A quantity put into the quantity box one way or another (a barcode scanned there by mistake
    // among them), then the product scanned and sold in cash. A quantity past the box's seven
    // digits is refused whole with a box, and what was typed of it taken out of the box (a paste
    // is refused before it goes in): nothing of it reaches the basket or the tables, and the
    // product scanned next sells one. The stored line is read by SQL.
    QTest::addColumn<QString>("yol");
    QTest::addColumn<QString>("girdi");
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<QString>("kalan");     // what the quantity box holds after a refusal
    QTest::addColumn<QStringList>("satir"); // miktar, tutar, nakitodemetutari
    const QString reddi = satis::SatisOturumu::cokUzun(satis::SatisOturumu::SayiKutusu::Miktar);
    const QString yapistirma = QStringLiteral("YAPIŞTIRILAN METİN ÇOK UZUN (13 KARAKTER). BU ALANA EN FAZLA "
                                              "7 KARAKTER YAZILABİLİR; METİN YAPIŞTIRILMADI.");
    const QStringList bir{"1", "179,90", "179,9"};
    QTest::newRow("typed, eight digits") << "yazilan"
                                         << "12345678" << reddi << "" << bir;
    QTest::newRow("typed, twenty nines") << "yazilan"
                                         << "99999999999999999999" << reddi << "" << bir;
    QTest::newRow("scanned, 13 digits and Enter") << "okutulan"
                                                  << "8690000000012" << reddi << "" << bir;
    QTest::newRow("pasted barcode") << "yapistirilan"
                                    << "8690000000012" << yapistirma << "1" << bir;
    QTest::newRow("keypad, eight presses") << "klavye"
                                           << "12345678" << reddi << "" << bir;
    // Within the length the quantity sells as entered.
    QTest::newRow("typed, seven digits")
        << "yazilan"
        << "9999999" << QString() << QString() << QStringList{"9999999", "1.798.999.820,10", "1798999820,1"};
    QTest::newRow("keypad, seven presses")
        << "klavye"
        << "1234567" << QString() << QString() << QStringList{"1234567", "222.098.603,30", "222098603,3"};
    QTest::newRow("pasted, three") << "yapistirilan"
                                   << "3" << QString() << QString() << QStringList{"3", "539,70", "539,7"};
}

void TestAnaform::miktarKutusuSiniri()
{
    QFETCH(QString, yol);
    QFETCH(QString, girdi);
    QFETCH(QString, kutu);
    QFETCH(QString, kalan);
    tf->addProduct(QStringLiteral("8690009"), QStringLiteral("KAHVE MAKİNESİ"), QStringLiteral("179,90"),
                   QStringLiteral("50"));
    baslat();
    if (yol == QLatin1String("klavye")) {
        QTest::mouseClick(f->miktartxt, Qt::LeftButton);
        QVERIFY(f->sanalklavye->isVisible());
        const QString tuslar = QStringLiteral("2134567890"); // the caption of letter[i]
        for (const QChar c : girdi)
            f->sanalklavye->letter[tuslar.indexOf(c)]->click();
    } else {
        f->miktartxt->setFocus();
        f->miktartxt->selectAll();
        if (yol == QLatin1String("yapistirilan")) {
            QApplication::clipboard()->setText(girdi);
            QTest::keyClick(f->miktartxt, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(f->miktartxt, girdi);
            if (yol == QLatin1String("okutulan"))
                QTest::keyClick(f->miktartxt, Qt::Key_Return);
        }
    }
    if (!kutu.isEmpty()) {
        // One box, nothing of the entry left in the box, nothing in the basket or the tables.
        QCOMPARE((*sp)->boxTexts(), QStringList{kutu});
        QCOMPARE(f->miktartxt->text(), kalan);
        QCOMPARE(f->sepet().sayi(), 0);
        QCOMPARE(f->ListView1->topLevelItemCount(), 0);
        QCOMPARE(tf->value(QStringLiteral("SELECT count(*) FROM KAYITLAR")), QStringLiteral("0"));
        QCOMPARE(tf->value(QStringLiteral("SELECT count(*) FROM KAYITDISI")), QStringLiteral("0"));
        QCOMPARE(tf->value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690009'")),
                 QStringLiteral("50"));
    }
    okut(QStringLiteral("8690009"));
    QTest::keyClick(f->Text1, Qt::Key_F5);
    QTest::keyClick(f->Text1, Qt::Key_F12);
    QTest::keyClick(f->Text1, Qt::Key_F4);
    QCOMPARE((*sp)->boxTexts(), kutu.isEmpty() ? QStringList() : QStringList{kutu});
    const QVector<QStringList> kayit =
        tf->rows(QStringLiteral("SELECT miktar, tutar, nakitodemetutari FROM KAYITLAR, ODEMELER"));
    QTEST(kayit.value(0), "satir");
    QCOMPARE(kayit.size(), 1);
}

void TestAnaform::miktarKutusundaBarkod_data()
{
    // Keys typed into the quantity or the discount box and ended with Enter (a scanner's), or by a
    // click into the barcode box; then ÇAY 500 G (here at 5.000.000,00) scanned into the barcode box and sold
    // in cash. An entry of four characters or more that is a product's barcode, as typed (the letters the box
    // keeps out included), is a scan into the wrong box: refused with a box and taken out of the box, ÇAY
    // sells one without a discount; so is an entry past the box's seven digits. Any other entry stays and
    // sells. Read back by SQL.
    QTest::addColumn<QString>("hedef");
    QTest::addColumn<QString>("girdi");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QString>("kutu");  // empty: Enter goes on as it does with an empty barcode box
    QTest::addColumn<QString>("kalan"); // what the box holds afterwards
    QTest::addColumn<QString>("miktar");
    QTest::addColumn<QString>("iskonto");
    QTest::addColumn<QString>("stok");
    const QString okutun = QStringLiteral("LÜTFEN BARKODU OKUTUN YADA ELLE GİRİP AKTARA BASIN");
    // A quantity that is a number is taken by the on-screen keypad, and the box says so.
    const auto ret = [](const QString &kutu, const QString &kod, const QString &ad) {
        QString metin =
            QStringLiteral("%1 KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: %2 (%3). %1 OLARAK ALINMADI VE "
                           "SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN.")
                .arg(kutu, kod, ad);
        if (kutu == QStringLiteral("MİKTAR") && kod.front().isDigit())
            metin += QStringLiteral(" %1 %2 İSE EKRAN KLAVYESİYLE YAZIN.").arg(kutu, kod);
        return metin;
    };
    const QString m = QStringLiteral("miktartxt");
    const QString i = QStringLiteral("iskontotxt");
    const QString miktar = QStringLiteral("MİKTAR");
    const QString iskonto = QStringLiteral("İSKONTO");
    QTest::newRow("the weighed key 2812345")
        << m << "2812345" << true << ret(miktar, "2812345", "BEYAZ PEYNİR") << ""
        << "1"
        << "0"
        << "9";
    QTest::newRow("a plain barcode") << m << "8690003" << true << ret(miktar, "8690003", "TUZ") << ""
                                     << "1"
                                     << "0"
                                     << "9";
    QTest::newRow("four digits, a barcode") << m << "1000" << true << ret(miktar, "1000", "KİBRİT") << ""
                                            << "1"
                                            << "0"
                                            << "9";
    QTest::newRow("a barcode with letters") << m << "ABC123" << true << ret(miktar, "ABC123", "KALEM") << ""
                                            << "1"
                                            << "0"
                                            << "9";
    QTest::newRow("three digits, a barcode too") << m << "999" << true << okutun << "999"
                                                 << "999"
                                                 << "0"
                                                 << "-989";
    QTest::newRow("four digits, no product") << m << "1234" << true << okutun << "1234"
                                             << "1234"
                                             << "0"
                                             << "-1224";
    // Left by a click into the barcode box: judged as its Enter would have it.
    QTest::newRow("a barcode left by a click")
        << m << "8690003" << false << ret(miktar, "8690003", "TUZ") << ""
        << "1"
        << "0"
        << "9";
    QTest::newRow("discount, a barcode left by a click")
        << i << "ABC123" << false << ret(iskonto, "ABC123", "KALEM") << ""
        << "1"
        << "0"
        << "9";
    QTest::newRow("discount, the weighed key")
        << i << "2812345" << true << ret(iskonto, "2812345", "BEYAZ PEYNİR") << ""
        << "1"
        << "0"
        << "9";
    QTest::newRow("discount, four digits, a barcode")
        << i << "1000" << true << ret(iskonto, "1000", "KİBRİT") << ""
        << "1"
        << "0"
        << "9";
    QTest::newRow("discount, a barcode with letters")
        << i << "ABC123" << true << ret(iskonto, "ABC123", "KALEM") << ""
        << "1"
        << "0"
        << "9";
    QTest::newRow("discount, 13 digits")
        << i << "8690000000012" << true
        << satis::SatisOturumu::cokUzun(satis::SatisOturumu::SayiKutusu::Iskonto) << ""
        << "1"
        << "0"
        << "9";
    QTest::newRow("discount, three digits") << i << "999" << true << okutun << "999"
                                            << "1"
                                            << "999"
                                            << "9";
    QTest::newRow("discount, four digits, no product") << i << "1234" << true << okutun << "1234"
                                                       << "1"
                                                       << "1234"
                                                       << "9";
}

void TestAnaform::miktarKutusundaBarkod()
{
    QFETCH(QString, hedef);
    QFETCH(QString, girdi);
    QFETCH(bool, enter);
    QFETCH(QString, kutu);
    QFETCH(QString, kalan);
    tf->addProduct(QStringLiteral("1000"), QStringLiteral("KİBRİT"), QStringLiteral("0,50"));
    tf->addProduct(QStringLiteral("999"), QStringLiteral("SAKIZ"), QStringLiteral("1,00"));
    QVERIFY(tf->exec(QStringLiteral("UPDATE URUNLER SET satfiyat = '5000000' WHERE barkod = '8690001'")));
    baslat();
    auto *yazilan = f->findChild<MetinKutusu *>(hedef);
    QVERIFY(yazilan);
    yazilan->setFocus();
    QTest::keyClicks(yazilan, girdi);
    if (enter)
        QTest::keyClick(yazilan, Qt::Key_Return);
    else
        QTest::mouseClick(f->Text1, Qt::LeftButton);
    QCOMPARE((*sp)->boxTexts(), kutu.isEmpty() ? QStringList() : QStringList{kutu});
    QCOMPARE(yazilan->text(), kalan);
    QCOMPARE(f->sepet().sayi(), 0);
    okut(QStringLiteral("8690001"));
    QTest::keyClick(f->Text1, Qt::Key_F5);
    QTest::keyClick(f->Text1, Qt::Key_F12);
    QTest::keyClick(f->Text1, Qt::Key_F4);
    QCOMPARE((*sp)->boxes.size(), kutu.isEmpty() ? 0 : 1);
    QFETCH(QString, miktar);
    QFETCH(QString, iskonto);
    QCOMPARE(tf->rows(QStringLiteral("SELECT barkod, miktar, iskonto FROM KAYITLAR")),
             (QVector<QStringList>{{QStringLiteral("8690001"), miktar, iskonto}}));
    QTEST(tf->value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690001'")), "stok");
}

void TestAnaform::odemeKutusundaBarkod_data()
{
    // ÇAY 500 G (10,00) in the basket, then keys put into a box of the payment panel (opened with
    // F5; split chosen for the card, cash and discount boxes, "Fiş Bastır" ticked for the receipt
    // number) or into the line edit's new value ("Miktar Değiştir"), whose Enter confirms the sale
    // or applies the value. A product's barcode as typed (letters included) ended with Enter, and
    // an entry past the box's length, are refused with a box and taken out of the box: nothing is
    // paid, stored or changed. The sale is then finished in cash (F12, F4, "Fiş Bastır" unticked)
    // and read back by SQL: one line, one payment, the offered receipt number. Other entries go on
    // as Enter does.
    QTest::addColumn<QString>("hedef");
    QTest::addColumn<QString>("yol"); // typed keys ("\n" Enter), the panel's keypad, or a paste
    QTest::addColumn<QString>("girdi");
    QTest::addColumn<QString>("kutu");      // the box shown; empty: none
    QTest::addColumn<QStringList>("satis"); // miktar, tutar, fisno ("N": the offered one), nakit, kart
    // A code that is a number may be the cashier's own amount: the box names the button that takes
    // it.
    const auto ret = [](const char *kutu, const char *kod, const char *urun) {
        const QString k = QString::fromUtf8(kutu);
        QString metin =
            QStringLiteral("%1 KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: %2 (%3). %1 OLARAK ALINMADI VE "
                           "SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN.")
                .arg(k, QString::fromUtf8(kod), QString::fromUtf8(urun));
        if (QChar::fromLatin1(kod[0]).isDigit())
            metin += QStringLiteral(" %1 %2 İSE YENİDEN YAZIP %3 DÜĞMESİYLE ALIN.")
                         .arg(k, QString::fromUtf8(kod),
                              k == QStringLiteral("YENİ DEĞER")
                                  ? QStringLiteral("\"UYGULA\"")
                                  : QStringLiteral("F4 YA DA \"SATIŞI ONAYLA -F4-\""));
        return metin;
    };
    const auto uzun = [](const char *kutu, int hane, const char *yapilmadi) {
        return QStringLiteral(
                   "%1 EN FAZLA %2 KARAKTER OLABİLİR; YAZILAN %1 SİLİNDİ VE %3. (%1 KUTUSUNA BARKOD "
                   "OKUTULMUŞ OLABİLİR.)")
            .arg(QString::fromUtf8(kutu))
            .arg(hane)
            .arg(QString::fromUtf8(yapilmadi));
    };
    const QStringList nakitle{"1", "10,00", "N", "10", "0"};
    const struct
    {
        const char *hedef;
        const char *ad;
    } odeme[] = {{"karttxt", "KART TUTARI"},
                 {"nakittxt", "NAKİT TUTARI"},
                 {"iskontotxtt", "İSKONTO TUTARI"},
                 {"paratxt", "ALINAN PARA"},
                 {"fisnotxt", "FİŞ NO"}};
    for (const auto &k : odeme) {
        const QString hedef = QString::fromLatin1(k.hedef);
        QTest::addRow("%s, letters and digits", k.hedef) << hedef << "yazilan"
                                                         << "ABC123\n"
                                                         << ret(k.ad, "ABC123", "KALEM") << nakitle;
        QTest::addRow("%s, four digits", k.hedef) << hedef << "yazilan"
                                                  << "1000\n"
                                                  << ret(k.ad, "1000", "KİBRİT") << nakitle;
        QTest::addRow("%s, seven digits", k.hedef) << hedef << "yazilan"
                                                   << "2812345\n"
                                                   << uzun(k.ad, 6, "SATIŞ ONAYLANMADI") << nakitle;
    }
    QTest::newRow("karttxt, 13 digits") << "karttxt"
                                        << "yazilan"
                                        << "8690000000012\n"
                                        << uzun("KART TUTARI", 6, "SATIŞ ONAYLANMADI") << nakitle;
    // The payment boxes take no paste at all: a code pasted puts nothing in.
    QTest::newRow("paratxt, a barcode pasted") << "paratxt"
                                               << "yapistirilan"
                                               << "8690000000012" << QString() << nakitle;
    // What is no barcode confirms the sale as Enter does: split with 10,00 on the card, a receipt
    // number of the cashier's.
    QTest::newRow("karttxt, an amount") << "karttxt"
                                        << "yazilan"
                                        << "10\n"
                                        << QString() << QStringList{"1", "10,00", "N", "0", "10"};
    QTest::newRow("fisnotxt, a number") << "fisnotxt"
                                        << "yazilan"
                                        << "77\n"
                                        << QString() << QStringList{"1", "10,00", "77", "0", "10"};

    // The line edit's new value takes seven characters.
    QTest::newRow("yenitutar, letters and digits") << "yenitutar"
                                                   << "yazilan"
                                                   << "ABC123\n"
                                                   << ret("YENİ DEĞER", "ABC123", "KALEM") << nakitle;
    QTest::newRow("yenitutar, four digits") << "yenitutar"
                                            << "yazilan"
                                            << "1000\n"
                                            << ret("YENİ DEĞER", "1000", "KİBRİT") << nakitle;
    QTest::newRow("yenitutar, seven digits") << "yenitutar"
                                             << "yazilan"
                                             << "2812345\n"
                                             << ret("YENİ DEĞER", "2812345", "BEYAZ PEYNİR") << nakitle;
    QTest::newRow("yenitutar, 13 digits") << "yenitutar"
                                          << "yazilan"
                                          << "8690000000012\n"
                                          << uzun("YENİ DEĞER", 7, "SATIR DEĞİŞMEDİ") << nakitle;
    QTest::newRow("yenitutar, eight keypad presses")
        << "yenitutar"
        << "klavye"
        << "12345678" << uzun("YENİ DEĞER", 7, "SATIR DEĞİŞMEDİ") << nakitle;
    QTest::newRow("yenitutar, a quantity") << "yenitutar"
                                           << "yazilan"
                                           << "3\n"
                                           << QString() << QStringList{"3,00", "30,00", "N", "30", "0"};
}

void TestAnaform::odemeKutusundaBarkod()
{
    QFETCH(QString, hedef);
    QFETCH(QString, yol);
    QFETCH(QString, girdi);
    QFETCH(QString, kutu);
    tf->addProduct(QStringLiteral("1000"), QStringLiteral("KİBRİT"), QStringLiteral("0,50"));
    baslat();
    okut(QStringLiteral("8690001"));
    auto *yazilan = f->findChild<MetinKutusu *>(hedef);
    QVERIFY(yazilan);
    if (hedef == QLatin1String("yenitutar")) {
        QTest::keyClick(f->Text1, Qt::Key_F8);
        f->Picture9->Option3->click();
    } else {
        QTest::keyClick(f->Text1, Qt::Key_F5);
        if (hedef == QLatin1String("fisnotxt"))
            f->odemepanel->DokumAl->setChecked(true);
        else if (hedef != QLatin1String("paratxt"))
            f->odemepanel->parcali->click();
    }
    // Payments, sale lines and the receipt counter, read by another process.
    const QString vt = tf->file(QStringLiteral("data.pvx"));
    const auto saklanan = [&vt] {
        return ikinciSurec(vt, settings::databasePassword(),
                           QStringLiteral("SELECT (SELECT count(*) FROM ODEMELER) || '|' || (SELECT count(*) "
                                          "FROM KAYITLAR) || '|' || (SELECT fis_no FROM FISNO)"));
    };
    const QString fisno = tf->value(QStringLiteral("SELECT fis_no FROM FISNO"));
    QCOMPARE(f->odemepanel->fisnotxt->text(), fisno);
    QVERIFY(yazilan->isEnabled() && yazilan->isVisible());
    yazilan->setFocus();
    if (yol == QLatin1String("klavye")) {
        const QString tuslar = QStringLiteral("2134567890"); // the caption of numpad[i]
        for (const QChar c : girdi)
            f->Picture9->numpad[tuslar.indexOf(c)]->click();
    } else if (yol == QLatin1String("yapistirilan")) {
        QApplication::clipboard()->setText(girdi);
        QTest::keyClick(yazilan, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(!yazilan->text().contains(girdi));
    } else {
        tusla(yazilan, girdi);
    }
    QCOMPARE((*sp)->boxTexts(), kutu.isEmpty() ? QStringList() : QStringList{kutu});
    if (!kutu.isEmpty()) {
        // Taken out of the box; nothing paid, sold or changed, the panel still open.
        QCOMPARE(yazilan->text(), QString());
        QCOMPARE(saklanan(), QStringLiteral("0|0|") + fisno);
        QCOMPARE(satirMetinleri(0).mid(2, 4), (QStringList{"1", "10,00", "0", "10,00"}));
        QVERIFY(hedef == QLatin1String("yenitutar") ? f->Picture9->isVisible() : f->odemePaneliAcik());
    }
    if (f->sepet().sayi() > 0) {
        QTest::keyClick(f->Text1, Qt::Key_F5);
        f->odemepanel->DokumAl->setChecked(false);
        QTest::keyClick(f->Text1, Qt::Key_F12);
        QTest::keyClick(f->Text1, Qt::Key_F4);
    }
    QCOMPARE((*sp)->boxes.size(), kutu.isEmpty() ? 0 : 1);
    QFETCH(QStringList, satis);
    if (satis.at(2) == QLatin1String("N"))
        satis[2] = fisno;
    QCOMPARE(ikinciSurec(
                 vt, settings::databasePassword(),
                 QStringLiteral("SELECT group_concat(k.miktar || '/' || k.tutar || '/' || k.fisno || '/' || "
                                "o.nakitodemetutari || '/' || o.kartodemetutari, ';') FROM KAYITLAR k, "
                                "ODEMELER o")),
             satis.join(u'/'));
    QCOMPARE(saklanan(), QStringLiteral("1|1|%1").arg(satis.at(2).toInt() + 1));
    QCOMPARE(f->sepet().sayi(), 0);
}

void TestAnaform::buyukToplamUstCubugaSigar_data()
{
    // Lines of the largest quantity the box takes at the largest price a card takes, on the shop's
    // screen and a narrower one: the whole total, and the bar's buttons and light in view.
    QTest::addColumn<int>("satirlar");
    QTest::addColumn<int>("genislik");
    QTest::addColumn<QString>("toplam");
    QTest::newRow("one line, 1366") << 1 << 1366 << "99.999.980.000.001,00";
    QTest::newRow("nine lines, 1366") << 9 << 1366 << "899.999.820.000.009,00";
    QTest::newRow("nine lines, 1280") << 9 << 1280 << "899.999.820.000.009,00";
}

void TestAnaform::buyukToplamUstCubugaSigar()
{
    QFETCH(int, satirlar);
    QFETCH(int, genislik);
    for (int i = 0; i < satirlar; ++i)
        tf->addProduct(QStringLiteral("869120%1").arg(i), QStringLiteral("ÇAMAŞIR MAKİNESİ %1").arg(i),
                       QStringLiteral("9999999"), QStringLiteral("5"));
    baslat();
    f->resize(genislik, 760);
    for (int i = 0; i < satirlar; ++i) {
        f->miktartxt->setText(QStringLiteral("9999999"));
        okut(QStringLiteral("869120%1").arg(i));
    }
    QVERIFY2((*sp)->boxes.isEmpty(), qPrintable((*sp)->boxTexts().join(u'|')));
    QTEST(f->toptutar->text(), "toplam");
    QApplication::processEvents();
    QCOMPARE(f->width(), genislik);
    // As drawn: every control inside the window and wide enough for its text.
    QStringList kusurlar =
        kusurluKontroller(f.get(), f->grab().toImage(),
                          {f->toptutar, f->fiyatgor, f->Button7, f->kir_gri, f->Text1, f->aktar, f->Button4,
                           f->miktartxt, f->iskontotxt, f->kasamizlbl, f->urunlbl, f->fiyatlbl});
    // And none of the bar's right-hand controls over another.
    const QList<QWidget *> sag{f->fiyatgor, f->Button7, f->kir_gri->parentWidget(), f->Picture8};
    for (int i = 0; i < sag.size(); ++i)
        for (int j = i + 1; j < sag.size(); ++j)
            if (QRect(sag[i]->mapTo(f.get(), QPoint()), sag[i]->size())
                    .intersects(QRect(sag[j]->mapTo(f.get(), QPoint()), sag[j]->size())))
                kusurlar << sag[i]->objectName() + QStringLiteral(" over ") + sag[j]->objectName();
    QVERIFY2(kusurlar.isEmpty(), qPrintable(kusurlar.join(u'|')));
}

void TestAnaform::panelAcikkenOkutma()
{
    baslat();
    // F4 and F5 on an empty basket.
    QTest::keyClick(f->Text1, Qt::Key_F4);
    QTest::keyClick(f->Text1, Qt::Key_F5);
    QCOMPARE((*sp)->boxTexts(),
             (QStringList{QStringLiteral("SATIŞ EKRANI BOŞ"), QStringLiteral("SATIŞ EKRANINDA ÜRÜN YOK.")}));
    QVERIFY(!f->odemePaneliAcik());
    okut(QStringLiteral("8690001"));
    QTest::keyClick(f->Text1, Qt::Key_F5);
    QVERIFY(f->odemePaneliAcik());
    QCOMPARE(f->odemepanel->Label2->text(), QStringLiteral("10,00"));
    // A scan's Enter adds the line and the card box follows the total; it confirms nothing.
    okut(QStringLiteral("8690003"));
    QCOMPARE(f->sepet().sayi(), 2);
    QCOMPARE(f->odemepanel->Label2->text(), QStringLiteral("10,20"));
    QCOMPARE(f->odemepanel->karttxt->text(), QStringLiteral("10,20"));
    QCOMPARE(tf->value(QStringLiteral("SELECT count(*) FROM KAYITLAR")), QStringLiteral("0"));
    // Banknotes and change.
    f->odemepanel->paratxt->clear();
    f->odemepanel->aicAlphaImage[3]->clicked();
    f->odemepanel->aicAlphaImage[2]->clicked();
    QCOMPARE(f->odemepanel->paratxt->text(), QStringLiteral("70"));
    QCOMPARE(f->odemepanel->Label6->text(), QStringLiteral("59,80"));
    f->odemepanel->paratxt->setText(QStringLiteral(","));
    QCOMPARE(f->odemepanel->Label6->text(), QStringLiteral("59,80"));
    f->odemepanel->paratxt->clear();
    QCOMPARE(f->odemepanel->Label6->text(), QStringLiteral("0,00"));
    // Every banknote adds its value: 5 + 10 + 20 + 50 + 100 + 200.
    for (ResimDugmesi *para : f->odemepanel->aicAlphaImage)
        para->clicked();
    QCOMPARE(f->odemepanel->paratxt->text(), QStringLiteral("385"));
    QCOMPARE(f->odemepanel->Label6->text(), QStringLiteral("374,80"));
    f->odemepanel->paratxt->clear();
    // The basket emptied under the open panel: F4 refuses.
    QTest::keyClick(f->Text1, Qt::Key_F7);
    QTest::keyClick(f->Text1, Qt::Key_F4);
    QCOMPARE((*sp)->lastBoxText(), QStringLiteral("SATIŞ EKRANI BOŞ"));
    // Enter with an empty barcode box confirms through the panel.
    okut(QStringLiteral("8690003"));
    f->Text1->setFocus();
    QTest::keyClick(f->Text1, Qt::Key_Return);
    QCOMPARE(tf->value(QStringLiteral("SELECT count(*) FROM KAYITLAR")), QStringLiteral("1"));
    QCOMPARE(tf->value(QStringLiteral("SELECT kartodemetutari FROM ODEMELER")), QStringLiteral("0,2"));
    // Cancel keeps the basket and shows the negative total as change.
    okut(QStringLiteral("8690001"));
    QTest::keyClick(f->Text1, Qt::Key_F5);
    QTest::keyClick(f->Text1, Qt::Key_Escape);
    QVERIFY(!f->odemePaneliAcik());
    QCOMPARE(f->sepet().sayi(), 1);
    QCOMPARE(f->odemepanel->Label6->text(), QStringLiteral("-10,00"));
}

void TestAnaform::paraUstuToplamiIzler_data()
{
    // The basket on the screen, the payment panel opened (F5), cash chosen (F12) and 50 handed over
    // with the banknote; then a step changes the total under the open panel and the sale is
    // confirmed (F4). The change follows the total each time; the stored payment is read by SQL.
    QTest::addColumn<QStringList>("sepet");
    QTest::addColumn<QString>("adim");
    QTest::addColumn<QString>("ilkParaUstu");
    QTest::addColumn<QString>("toplam");
    QTest::addColumn<QString>("paraUstu");
    QTest::newRow("a scan") << QStringList{"8690030"} << "okut"
                            << "41,86"
                            << "21,70"
                            << "28,30";
    QTest::newRow("a quantity changed") << QStringList{"8690030"} << "miktar"
                                        << "41,86"
                                        << "24,42"
                                        << "25,58";
    QTest::newRow("a line voided") << QStringList{"8690030", "8690031"} << "sil"
                                   << "28,30"
                                   << "8,14"
                                   << "41,86";
    QTest::newRow("a deduction spread") << QStringList{"8690030", "8690031"} << "dus"
                                        << "28,30"
                                        << "20,00"
                                        << "30,00";
}

void TestAnaform::paraUstuToplamiIzler()
{
    QFETCH(QStringList, sepet);
    QFETCH(QString, adim);
    QFETCH(QString, toplam);
    QFETCH(QString, paraUstu);
    tf->addProduct(QStringLiteral("8690030"), QStringLiteral("EKMEK"), QStringLiteral("8,14"));
    tf->addProduct(QStringLiteral("8690031"), QStringLiteral("SÜT"), QStringLiteral("13,56"));
    baslat();
    for (const QString &kod : sepet)
        okut(kod);
    QTest::keyClick(f->Text1, Qt::Key_F5);
    QTest::keyClick(f->Text1, Qt::Key_F12);
    f->odemepanel->aicAlphaImage[3]->clicked(); // 50
    QCOMPARE(f->odemepanel->paratxt->text(), QStringLiteral("50"));
    QTEST(f->odemepanel->Label6->text(), "ilkParaUstu");
    if (adim == QLatin1String("okut")) {
        okut(QStringLiteral("8690031"));
    } else if (adim == QLatin1String("sil")) {
        QTest::keyClick(f->Text1, Qt::Key_F6); // the line scanned last is the selected one
    } else {
        QTest::keyClick(f->Text1, Qt::Key_F8);
        (adim == QLatin1String("miktar") ? f->Picture9->Option3 : f->Picture9->ToplamdanDus)->click();
        f->Picture9->yenitutar->clear();
        QTest::keyClicks(f->Picture9->yenitutar, adim == QLatin1String("miktar") ? "3" : "1,7");
        f->Picture9->Button72->click();
    }
    QVERIFY(f->odemePaneliAcik());
    QCOMPARE(f->odemepanel->Label2->text(), toplam);
    QCOMPARE(f->odemepanel->nakittxt->text(), toplam);
    QCOMPARE(f->odemepanel->Label6->text(), paraUstu);
    QTest::keyClick(f->Text1, Qt::Key_F4);
    // The sale stored is the total shown, and the change shown is what is left of 50 after it.
    const QVector<QStringList> odeme =
        tf->rows(QStringLiteral("SELECT toplamtutar, nakitodemetutari FROM ODEMELER"));
    QCOMPARE(odeme.size(), 1);
    const std::optional<Decimal> kayitli = Decimal::parse(odeme[0][0]);
    QVERIFY(kayitli);
    QCOMPARE(kayitli->toMoneyText(), toplam);
    QCOMPARE(odeme[0][1], odeme[0][0]);
    QCOMPARE((Decimal::fromInt(50) - *kayitli)->toMoneyText(), paraUstu);
}

void TestAnaform::odemePaneli()
{
    baslat();
    f->miktartxt->setText(QStringLiteral("123"));
    okut(QStringLiteral("8690001")); // 1.230,00
    f->miktartxt->setText(QStringLiteral("45"));
    okut(QStringLiteral("8690002")); // 4,50
    QTest::keyClick(f->Text1, Qt::Key_F5);
    QCOMPARE(f->odemepanel->Timer1->interval(), 1);
    QCOMPARE(f->odemepanel->Timer2->interval(), 1);
    QCOMPARE(f->odemepanel->Label2->text(), QStringLiteral("1.234,50"));
    QCOMPARE(f->odemepanel->karttxt->text(), QStringLiteral("1.234,50"));
    QCOMPARE(f->odemepanel->nakittxt->text(), QStringLiteral("0"));
    QCOMPARE(f->odemepanel->iskontotxtt->text(), QStringLiteral("0"));
    QCOMPARE(f->defaultButton(), f->odemepanel->satisonayla);
    // A second F5 while the panel is open changes nothing.
    f->odemepanel->karttxt->setText(QStringLiteral("7"));
    QTest::keyClick(f->Text1, Qt::Key_F5);
    QCOMPARE(f->odemepanel->karttxt->text(), QStringLiteral("7"));

    // Cash: its box takes the total, the others "0", every line "NAKIT".
    f->odemepanel->nakit->click();
    QCOMPARE(f->odemepanel->nakittxt->text(), QStringLiteral("1.234,50"));
    QCOMPARE(f->odemepanel->karttxt->text(), QStringLiteral("0"));
    QCOMPARE(f->odemepanel->iskontotxtt->text(), QStringLiteral("0"));
    for (const satis::SatisSatiri &s : f->sepet().satirlar())
        QCOMPARE(s.satistipi, QStringLiteral("NAKIT"));
    QCOMPARE(f->satirOgesi(1)->text(7), QStringLiteral("NAKIT"));
    QVERIFY(!f->odemepanel->nakittxt->isEnabled());

    // Split after card keeps the card box at the total, opens the three boxes, focus in the card box.
    f->odemepanel->kkart->click();
    f->odemepanel->parcali->click();
    QCOMPARE(f->odemepanel->karttxt->text(), QStringLiteral("1.234,50"));
    QCOMPARE(f->odemepanel->nakittxt->text(), QStringLiteral("0"));
    QCOMPARE(f->odemepanel->iskontotxtt->text(), QStringLiteral("0"));
    for (MetinKutusu *m : {f->odemepanel->karttxt, f->odemepanel->nakittxt, f->odemepanel->iskontotxtt})
        QVERIFY(m->isEnabled());
    QCOMPARE(QApplication::focusWidget(), f->odemepanel->karttxt);
    for (const satis::SatisSatiri &s : f->sepet().satirlar())
        QCOMPARE(s.satistipi, QStringLiteral("PARCALI"));

    // The five boxes: digits, one comma, six typed characters; a seventh refuses the entry whole
    // (odemeKutusundaBarkod).
    f->odemepanel->DokumAl->setChecked(true);
    for (MetinKutusu *m : {f->odemepanel->karttxt, f->odemepanel->nakittxt, f->odemepanel->iskontotxtt,
                           f->odemepanel->paratxt, f->odemepanel->fisnotxt}) {
        m->clear();
        QTest::keyClicks(m, QStringLiteral("1a2,3,-45"));
        QCOMPARE(m->text(), QStringLiteral("12,345"));
        (*sp)->clear();
        QTest::keyClicks(m, QStringLiteral("6"));
        QCOMPARE((*sp)->boxes.size(), 1);
        QCOMPARE(m->text(), QString());
    }
    (*sp)->clear();

    // "Fiş Bastır" opens the receipt-number box; either way the box shows the stored number again.
    f->odemepanel->fisnotxt->setText(QStringLiteral("99"));
    QCOMPARE(f->satirOgesi(0)->text(11), QStringLiteral("99"));
    QCOMPARE(f->sepet().satir(1).fisno, QStringLiteral("99"));
    f->odemepanel->DokumAl->setChecked(false);
    QVERIFY(!f->odemepanel->fisnotxt->isEnabled());
    QCOMPARE(f->odemepanel->fisnotxt->text(), QStringLiteral("1"));
    QCOMPARE(f->sepet().satir(1).fisno, QStringLiteral("1"));

    // Cancel unticks the receipt, zeroes the boxes and shows the negative total as change.
    f->odemepanel->DokumAl->setChecked(true);
    QTest::keyClick(f->Text1, Qt::Key_Escape);
    QVERIFY(!f->odemepanel->DokumAl->isChecked());
    for (MetinKutusu *m : {f->odemepanel->paratxt, f->odemepanel->karttxt, f->odemepanel->nakittxt,
                           f->odemepanel->iskontotxtt})
        QCOMPARE(m->text(), QStringLiteral("0"));
    QCOMPARE(f->odemepanel->Label6->text(), QStringLiteral("-1.234,50"));
    QCOMPARE(f->defaultButton(), f->aktar);
    QCOMPARE(f->sepet().sayi(), 2);
    QVERIFY(f->odemepanel->parcali->isChecked());
    (*sp)->saat.ilerlet(100);
    QVERIFY(!f->odemepanel->isVisible());
    QCOMPARE(f->odemepanel->x(), -6000 / 15);

    // Opening again with split still chosen: the card box holds the total for the cashier to split.
    QTest::keyClick(f->Text1, Qt::Key_F5);
    QCOMPARE(f->odemepanel->karttxt->text(), QStringLiteral("1.234,50"));
    QCOMPARE(f->odemepanel->nakittxt->text(), QStringLiteral("0"));
    f->odemepanel->satisonayla->click();
    QVERIFY2((*sp)->boxes.isEmpty(), qPrintable((*sp)->boxTexts().join(u'|')));
    QCOMPARE(tf->rows(QStringLiteral("SELECT toplamtutar, nakitodemetutari, kartodemetutari, iskontotutari "
                                     "FROM ODEMELER")),
             (QVector<QStringList>{{"1234,5", "0", "1234,5", "0"}}));
}

void TestAnaform::odemeTurleriBasiliKalir()
{
    // The payment kinds and "Fiş Bastır" look like push buttons that stay pressed while chosen:
    // the whole face changes, not only a small mark.
    baslat();
    okut(QStringLiteral("8690001"));
    QTest::keyClick(f->Text1, Qt::Key_F5);
    const auto yuz = [](QWidget *w) {
        const QImage resim = w->grab().toImage();
        return resim.pixelColor(resim.width() - 8, resim.height() / 2);
    };
    const auto fark = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
    };
    QVERIFY(f->odemepanel->kkart->isChecked());
    const QColor kartSecili = yuz(f->odemepanel->kkart);
    const QColor nakitSecilmemis = yuz(f->odemepanel->nakit);
    f->odemepanel->nakit->click();
    QVERIFY(fark(yuz(f->odemepanel->kkart), kartSecili) > 150);
    QVERIFY(fark(yuz(f->odemepanel->nakit), nakitSecilmemis) > 150);
    QCOMPARE(yuz(f->odemepanel->kkart), nakitSecilmemis);
    const QColor fisYok = yuz(f->odemepanel->DokumAl);
    f->odemepanel->DokumAl->setChecked(true);
    QVERIFY(fark(yuz(f->odemepanel->DokumAl), fisYok) > 150);
}

void TestAnaform::yazmaHatasiSepetiKorur()
{
    baslat();
    okut(QStringLiteral("8690001"));
    okut(QStringLiteral("8690002"));
    tf->exec(QStringLiteral(
        "CREATE TRIGGER dur BEFORE INSERT ON KAYITLAR WHEN NEW.barkod = '8690002' BEGIN SELECT "
        "RAISE(ABORT, 'test'); END"));
    tf->exec(
        QStringLiteral("CREATE TRIGGER dur2 BEFORE INSERT ON BEKLET BEGIN SELECT RAISE(ABORT, 'test'); END"));
    tf->exec(QStringLiteral(
        "CREATE TRIGGER dur3 BEFORE INSERT ON KAYITDISI BEGIN SELECT RAISE(ABORT, 'test'); END"));
    const QVector<QStringList> urunler = tf->rows(QStringLiteral("SELECT * FROM URUNLER ORDER BY otokod"));
    const QString fisno = tf->value(QStringLiteral("SELECT fis_no FROM FISNO"));

    QTest::keyClick(f->Text1, Qt::Key_F5);
    f->odemepanel->DokumAl->setChecked(true);
    QTest::keyClick(f->Text1, Qt::Key_F4);
    QVERIFY2((*sp)->lastBoxText().startsWith(QStringLiteral("İŞLEM KAYDEDİLEMEDİ.")),
             qPrintable((*sp)->boxTexts().join(u'|')));
    QCOMPARE(f->sepet().sayi(), 2);
    QVERIFY(f->odemePaneliAcik());
    QVERIFY((*sp)->printed.isEmpty());
    QVERIFY(!(*sp)->sounds.last().endsWith(QLatin1String("kasa.ses")));
    QCOMPARE(tf->rows(QStringLiteral("SELECT * FROM URUNLER ORDER BY otokod")), urunler);
    QCOMPARE(tf->value(QStringLiteral("SELECT fis_no FROM FISNO")), fisno);
    QCOMPARE(tf->value(QStringLiteral("SELECT count(*) FROM KAYITLAR")), QStringLiteral("0"));
    QCOMPARE(tf->value(QStringLiteral("SELECT count(*) FROM ODEMELER")), QStringLiteral("0"));
    QTest::keyClick(f->Text1, Qt::Key_Escape);

    // Hold, void and clear keep the basket when their write fails.
    f->Button5->click();
    QCOMPARE(f->sepet().sayi(), 2);
    QVERIFY(f->Button5->isVisible());
    f->ListView1->setCurrentItem(f->satirOgesi(0));
    QTest::keyClick(f->Text1, Qt::Key_F6);
    QCOMPARE(f->sepet().sayi(), 2);
    QTest::keyClick(f->Text1, Qt::Key_F7);
    QCOMPARE(f->sepet().sayi(), 2);
    QCOMPARE((*sp)->boxTexts().filter(QStringLiteral("İŞLEM KAYDEDİLEMEDİ.")).size(), 4);
}

void TestAnaform::baskaKasaninAldigiFisNo()
{
    tf->exec(QStringLiteral("UPDATE FISNO SET fis_no = '77'"));
    baslat();
    okut(QStringLiteral("8690001"));
    QTest::keyClick(f->Text1, Qt::Key_F5);
    f->odemepanel->DokumAl->setChecked(true);
    QCOMPARE(f->odemepanel->fisnotxt->text(), QStringLiteral("77"));
    QTest::keyClick(f->Text1, Qt::Key_F12);
    // Another till on the same folder completes its sale with 77 meanwhile.
    auto baskaKasa = tf->connect();
    QVERIFY(baskaKasa->SQL_KOMUT_ISLE(QStringLiteral("UPDATE FISNO SET fis_no = '78'")));
    QTest::keyClick(f->Text1, Qt::Key_F4);
    QVERIFY(f->sepet().bos());
    QCOMPARE(tf->value(QStringLiteral("SELECT group_concat(fisno) FROM KAYITLAR")), QStringLiteral("78"));
    QCOMPARE(tf->value(QStringLiteral("SELECT fis_no FROM FISNO")), QStringLiteral("79"));
    QCOMPARE((*sp)->printed.size(), 1);
    const QString metin = pdfText((*sp)->printed.first());
    QVERIFY2(QRegularExpression(QStringLiteral("FİŞ NO:\\s*78\\b")).match(metin).hasMatch(),
             qPrintable(metin));
}

void TestAnaform::fisToplamlariSatistan_data()
{
    QTest::addColumn<bool>("satis");
    QTest::newRow("the completed sale") << true;
    QTest::newRow("the basket, from the menu") << false;
}

void TestAnaform::fisToplamlariSatistan()
{
    // The receipt's line count, discount and total are the figures of the lines it prints, whatever
    // the labels of the till show at that moment; so is the payment the sale stores.
    QFETCH(bool, satis);
    baslat();
    fisSepeti();
    f->sayi->setText(QStringLiteral("97"));
    f->isktoplbl->setText(QStringLiteral("0"));
    f->toptutar->setText(QStringLiteral("8.888,88"));
    if (satis) {
        QTest::keyClick(f->Text1, Qt::Key_F5);
        f->odemepanel->DokumAl->setChecked(true);
        QTest::keyClick(f->Text1, Qt::Key_F12);
        QTest::keyClick(f->Text1, Qt::Key_F4);
        QVERIFY(f->sepet().bos());
        QCOMPARE(
            tf->rows(QStringLiteral("SELECT toplamtutar, nakitodemetutari, kartodemetutari FROM ODEMELER")),
            QVector<QStringList>({{"33,2", "33,2", "0"}}));
    } else {
        f->fisbastir->trigger();
    }
    QCOMPARE((*sp)->printed.size(), 1);
    const QString metin = pdfText((*sp)->printed.first());
    for (const char *beklenen : {"SATIR SAYISI:\\s*3\\b", "İNDİRİM:\\s*2,00\\b", "TOPLAM\\s*33,20\\b"})
        QVERIFY2(QRegularExpression(QString::fromUtf8(beklenen)).match(metin).hasMatch(), qPrintable(metin));
    QVERIFY2(!metin.contains(QStringLiteral("8.888,88")) && !metin.contains(QStringLiteral("97")),
             qPrintable(metin));
}

void TestAnaform::fisPdf()
{
    tf->exec(QStringLiteral("UPDATE FISNO SET fis_no = '77'"));
    baslat();
    fisSepeti();
    QTest::keyClick(f->Text1, Qt::Key_F5);
    f->odemepanel->DokumAl->setChecked(true);
    QTest::keyClick(f->Text1, Qt::Key_F12);
    QTest::keyClick(f->Text1, Qt::Key_F4);
    QCOMPARE((*sp)->printed.size(), 1);
    QVERIFY(f->sepet().bos());
    const QString metin = pdfText((*sp)->printed.first());
    for (const char *beklenen : {"KÖŞE BAKKAL",
                                 "ÇARŞI CAD. 5",
                                 "0555 111 22 33",
                                 "0212 444 55 66",
                                 "0212 444 55 67",
                                 "www.kosebakkal.example",
                                 "bilgi@kosebakkal.example",
                                 "TS-98765",
                                 "MERKEZ",
                                 "1234567890",
                                 "77",
                                 "TEST-1",
                                 "ÇAY 500 G",
                                 "8690001",
                                 "8,00",
                                 "TUZ",
                                 "BEYAZ PEYNİR",
                                 "1,25",
                                 "25,00",
                                 "33,20",
                                 "2,00"})
        QVERIFY2(metin.contains(QString::fromUtf8(beklenen)), beklenen);
    QFile::copy((*sp)->printed.first(), testOutputPath(QStringLiteral("till_receipt.pdf")));
    QCOMPARE(tf->value(QStringLiteral("SELECT fis_no FROM FISNO")), QStringLiteral("78"));
    QVERIFY(metin.contains(QStringLiteral("01.03.2024")) && metin.contains(QStringLiteral("10:00")));
    // The receipt's file opened later, on another day, still shows the sale's moment.
    (*sp)->fixedNow = QDateTime(QDate(2024, 3, 9), QTime(18, 30));
    const QStringList sonra =
        raporDosyasiniHazirla(Fr_raport_module::program().sonRaporDosyasi()).sayfaMetinleri(0);
    QVERIFY2(sonra.filter(QStringLiteral("01.03.2024")).size() == 1 &&
                 sonra.filter(QStringLiteral("10:00")).size() == 1,
             qPrintable(sonra.join(u'|')));
    QVERIFY(sonra.filter(QStringLiteral("09.03.2024")).isEmpty());

    // The menu item prints the basket and changes nothing stored.
    okut(QStringLiteral("8690001"));
    f->fisbastir->trigger();
    QCOMPARE((*sp)->printed.size(), 2);
    QCOMPARE(tf->value(QStringLiteral("SELECT fis_no FROM FISNO")), QStringLiteral("78"));
    QCOMPARE(f->sepet().sayi(), 1);

    // No printer: the sale stays recorded and the cashier hears, in one box, that the receipt did
    // not print and why.
    (*sp)->hasPrinter = false;
    (*sp)->clear();
    QTest::keyClick(f->Text1, Qt::Key_F5);
    QTest::keyClick(f->Text1, Qt::Key_F4);
    QVERIFY(f->sepet().bos());
    QCOMPARE((*sp)->boxTexts(),
             QStringList{QStringLiteral("SATIŞ KAYDEDİLDİ, ANCAK FİŞ YAZDIRILAMADI.\nYAZICI BULUNAMADI.")});
    QCOMPARE(tf->value(QStringLiteral("SELECT count(*) FROM ODEMELER")), QStringLiteral("2"));
}

void TestAnaform::okunamayanFisSayaci_data()
{
    // The receipt counter as another program left it, with receipts 5 and 6 stored: the payment
    // panel offers the number the sale takes (past every receipt stored when the counter is no
    // receipt number), and the sale goes through with it.
    QTest::addColumn<QString>("sayac");
    QTest::addColumn<QString>("fisno");
    for (const char *sayac : {"abc", "-5", "1e20", "12,5", "0x10", "", "0"})
        QTest::addRow("'%s'", sayac) << QString::fromLatin1(sayac) << "7";
    QTest::newRow("a number") << "41"
                              << "41";
}

void TestAnaform::okunamayanFisSayaci()
{
    QFETCH(QString, sayac);
    QFETCH(QString, fisno);
    const QString vt = tf->file(QStringLiteral("data.pvx"));
    const auto baskaSurec = [&vt](const QString &sql) {
        return ikinciSurec(vt, settings::databasePassword(), sql);
    };
    for (const char *no : {"5", "6"})
        QVERIFY(tf->exec(QStringLiteral("INSERT INTO KAYITLAR (barkod, tutar, tarih, fisno, id) VALUES ('C', "
                                        "'0,20', '29.02.2024 10:00:00', ?, 'SATIS')"),
                         {QString::fromLatin1(no)}));
    QCOMPARE(baskaSurec(QStringLiteral("UPDATE FISNO SET fis_no = '%1'").arg(sayac)), QString());
    baslat();
    okut(QStringLiteral("8690001"));
    QTest::keyClick(f->Text1, Qt::Key_F5);
    QCOMPARE(f->odemepanel->fisnotxt->text(), fisno);
    QTest::keyClick(f->Text1, Qt::Key_F12);
    QTest::keyClick(f->Text1, Qt::Key_F4);
    QVERIFY2((*sp)->boxes.isEmpty(), qPrintable((*sp)->boxTexts().join(u'|')));
    QVERIFY(f->sepet().bos());
    QCOMPARE(
        baskaSurec(QStringLiteral("SELECT group_concat(fisno, '|') FROM KAYITLAR WHERE barkod = '8690001'")),
        fisno);
    QCOMPARE(baskaSurec(QStringLiteral("SELECT fisno FROM ODEMELER")), fisno);
    QCOMPARE(baskaSurec(QStringLiteral("SELECT fis_no FROM FISNO")), QString::number(fisno.toLongLong() + 1));
}

void TestAnaform::aramaPanelindenSatis()
{
    baslat();
    QVERIFY(f->Picture12->isHidden());
    f->Button4->click();
    QVERIFY(f->Picture12->acik());
    QVERIFY(!f->Button4->isEnabled());
    // The search box has the focus: the cashier types at once.
    QCOMPARE(QApplication::focusWidget(), f->Picture12->urunbul);
    // A part of the name in small letters finds the product; each double-click sells it once.
    QTest::keyClicks(f->Picture12->urunbul, QStringLiteral("eker"));
    QAbstractItemView *liste = f->Picture12->ListView2;
    QCOMPARE(liste->model()->rowCount(), 1);
    liste->setCurrentIndex(liste->model()->index(0, 0));
    f->Picture12->ListView2_DblClick();
    f->Picture12->ListView2_DblClick();
    QCOMPARE(f->sepet().sayi(), 1);
    QCOMPARE(satirMetinleri(0).at(0), QStringLiteral("8690002"));
    QCOMPARE(satirMetinleri(0).at(2), QStringLiteral("2"));
    QVERIFY(f->Picture12->acik());
    // Opening the payment panel closes the search panel and frees its button.
    QTest::keyClick(f.get(), Qt::Key_F5);
    QVERIFY(f->odemePaneliAcik());
    QVERIFY(f->Picture12->isHidden());
    QVERIFY(f->Button4->isEnabled());
}

void TestAnaform::ekranGoruntusu()
{
    // The till as a shop's 1366 x 768 screen shows it (maximised, the offscreen screen would be
    // smaller than the till's own smallest size).
    baslat();
    f->setWindowState(Qt::WindowNoState);
    f->resize(1366, 768);
    QTRY_COMPARE(f->size(), QSize(1366, 768));
    okut(QStringLiteral("8690001"));
    f->miktartxt->setText(QStringLiteral("3"));
    okut(QStringLiteral("8690002"));
    okut(QStringLiteral("2812345012504"));
    f->iskontotxt->setText(QStringLiteral("1"));
    okut(QStringLiteral("ABC123"));
    okut(QStringLiteral("8690003"));
    QCOMPARE(f->sepet().sayi(), 5);
    QCOMPARE(f->sayi->text(), QStringLiteral("5"));
    QCOMPARE(f->Shape1->palette().color(QPalette::Window), QColor(192, 192, 0));
    f->ListView1->setColumnWidth(1, 180);
    QCoreApplication::processEvents(); // the layout takes the new texts, as on the screen
    const QImage bes = f->grab().toImage();
    QVERIFY(bes.save(testOutputPath(QStringLiteral("till_five_lines.png"))));
    // The entry, the labels of the last product, the totals and the button strip are whole and
    // readable beside five lines.
    QCOMPARE(kusurluKontroller(f.get(), bes,
                               {f->Text1,     f->aktar,    f->miktartxt,  f->iskontotxt, f->kasamizlbl,
                                f->urunlbl,   f->fiyatlbl, f->toptutar,   f->sayi,       f->isktoplbl,
                                f->fiyatgor,  f->Button7,  f->jcbutton1,  f->jcbutton2,  f->jcbutton3,
                                f->jcbutton4, f->Button5,  f->jcbutton12, f->jcbutton5,  f->jcbutton9})
                 .join(u'|'),
             QString());
    QCOMPARE(f->toptutar->text(), f->sepet().toplam()->toMoneyText());
    QTest::keyClick(f->Text1, Qt::Key_F5);
    // The panel slides in from the left, 500 twips a millisecond, and stops at 500 twips.
    QCOMPARE(f->odemepanel->x(), -6000 / 15);
    (*sp)->saat.ilerlet(12);
    QVERIFY(f->odemepanel->Timer1->isActive());
    QCOMPARE(f->odemepanel->x(), 0);
    (*sp)->saat.ilerlet(1);
    QVERIFY(!f->odemepanel->Timer1->isActive());
    QCOMPARE(f->odemepanel->x(), 500 / 15);
    (*sp)->saat.ilerlet(100);
    QCOMPARE(f->odemepanel->x(), 500 / 15);
    QCoreApplication::processEvents();
    const QImage odeme = f->grab().toImage();
    QVERIFY(odeme.save(testOutputPath(QStringLiteral("till_payment_panel.png"))));
    // The slid-in panel lies inside the window with its choices, total and buttons readable (the
    // amount boxes are shut while one kind takes the whole total).
    QCOMPARE(kusurluKontroller(f.get(), odeme,
                               {f->odemepanel, f->odemepanel->kkart, f->odemepanel->nakit,
                                f->odemepanel->parcali, f->odemepanel->Label2, f->odemepanel->DokumAl,
                                f->odemepanel->satisonayla, f->odemepanel->vazgec})
                 .join(u'|'),
             QString());
}

void TestAnaform::sutunlarEkranaSigar_data()
{
    QTest::addColumn<QSize>("boyut");
    QTest::newRow("1366 x 768") << QSize(1366, 768);
    // The till's smallest size; on a 1024 x 768 screen its list lies inside the screen.
    QTest::newRow("smallest, 1024 x 768 screen") << QSize(1200, 706);
}

void TestAnaform::sutunlarEkranaSigar()
{
    // With the delivered widths every column that is not hidden lies inside the list, line
    // amounts included, also with more lines than the list shows at once.
    QFETCH(QSize, boyut);
    baslat();
    f->setWindowState(Qt::WindowNoState);
    f->resize(boyut);
    QTRY_COMPARE(f->size(), boyut);
    // Weighed lines are never merged: forty lines.
    okut(QStringLiteral("8690001"));
    for (int i = 0; i < 40; ++i)
        okut(QStringLiteral("2812345012504"));
    QVERIFY(f->ListView1->verticalScrollBar()->isVisible());
    // The list itself ends inside a 1024 pixels wide screen.
    QVERIFY(f->ListView1->mapTo(f.get(), QPoint(f->ListView1->width(), 0)).x() <= 1024);
    QHeaderView *baslik = f->ListView1->header();
    const int genislik = f->ListView1->viewport()->width();
    QStringList gorunen;
    for (int sutun = 0; sutun < f->ListView1->columnCount(); ++sutun) {
        if (baslik->isSectionHidden(sutun))
            continue;
        gorunen << f->ListView1->headerItem()->text(sutun);
        QVERIFY2(baslik->sectionViewportPosition(sutun) + baslik->sectionSize(sutun) <= genislik,
                 qPrintable(f->ListView1->headerItem()->text(sutun)));
    }
    QCOMPARE(gorunen, (QStringList{"Barkod", "Ürün Cinsi", "Miktar", "Fiyat", "İskonto", "Tutar", "Tarih"}));
    QVERIFY(f->grab().save(
        testOutputPath(QStringLiteral("till_%1x%2.png").arg(boyut.width()).arg(boyut.height()))));
}

void TestAnaform::sepetRakamlariTamGorunur_data()
{
    // Lines with the largest quantity the box takes and prices up to the largest a card takes, on
    // the shop's screen and at the till's smallest size. Where the list has room (the date column
    // takes what is left) every figure is shown whole; any cell still too narrow gives its whole
    // text in its tooltip.
    QTest::addColumn<QSize>("boyut");
    QTest::addColumn<bool>("rakamlarSigar");
    QTest::newRow("1366 x 768") << QSize(1366, 768) << true;
    QTest::newRow("smallest") << QSize(1200, 706) << false;
}

namespace {

// The tooltip a list's cell gives when the pointer rests on it; empty when none shows.
QString hucreIpucu(QAbstractItemView *liste, const QModelIndex &hucre)
{
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
        return QStringLiteral("<the tooltip before stayed up>");
    const QPoint yer = liste->visualRect(hucre).center();
    QHelpEvent olay(QEvent::ToolTip, yer, liste->viewport()->mapToGlobal(yer));
    QApplication::sendEvent(liste->viewport(), &olay);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

void TestAnaform::sepetRakamlariTamGorunur()
{
    QFETCH(QSize, boyut);
    QFETCH(bool, rakamlarSigar);
    tf->addProduct(QStringLiteral("8690009"), QStringLiteral("KAHVE MAKİNESİ"), QStringLiteral("179,90"),
                   QStringLiteral("50"));
    tf->addProduct(QStringLiteral("8691200"),
                   QStringLiteral("ÇAMAŞIR MAKİNESİ 9 KG A+++ BEYAZ BÜYÜK BOY AİLE TİPİ KURUTMALI"),
                   QStringLiteral("9999999"), QStringLiteral("5"));
    baslat();
    f->setWindowState(Qt::WindowNoState);
    f->resize(boyut);
    QTRY_COMPARE(f->size(), boyut);
    f->miktartxt->setText(QStringLiteral("9999999"));
    okut(QStringLiteral("8690009"));
    f->miktartxt->setText(QStringLiteral("9999999"));
    f->iskontotxt->setText(QStringLiteral("1234567"));
    okut(QStringLiteral("8691200"));
    okut(QStringLiteral("8690001"));
    QVERIFY2((*sp)->boxes.isEmpty(), qPrintable((*sp)->boxTexts().join(u'|')));
    QCOMPARE(f->ListView1->topLevelItem(0)->text(5), QStringLiteral("1.798.999.820,10"));
    QCOMPARE(f->ListView1->topLevelItem(1)->text(5), QStringLiteral("87.654.311.234.568,00"));
    QApplication::processEvents();

    QTreeWidget *liste = f->ListView1;
    QHeaderView *baslik = liste->header();
    for (int satir = 0; satir < liste->topLevelItemCount(); ++satir) {
        for (int sutun = 0; sutun < liste->columnCount(); ++sutun) {
            if (baslik->isSectionHidden(sutun))
                continue;
            const QModelIndex hucre = liste->model()->index(satir, sutun);
            const QString metin = hucre.data().toString();
            // Whole when its text with the cell's margins fits the cell as laid out.
            QStyleOptionViewItem secenek;
            secenek.initFrom(liste->viewport());
            secenek.font = liste->font();
            const bool tam = liste->itemDelegateForIndex(hucre)->sizeHint(secenek, hucre).width() <=
                             liste->visualRect(hucre).width();
            if (rakamlarSigar && sutun >= 2 && sutun <= 5)
                QVERIFY2(tam, qPrintable(QStringLiteral("figure cut where the list has room: ") + metin));
            // A cut cell gives its whole text in its tooltip; a whole one gives none.
            QCOMPARE(hucreIpucu(liste, hucre), tam ? QString() : metin);
        }
    }
    // The figures take the room the date column had: no column runs past the list.
    for (int sutun = 0; sutun < liste->columnCount(); ++sutun) {
        if (!baslik->isSectionHidden(sutun) && rakamlarSigar)
            QVERIFY(baslik->sectionViewportPosition(sutun) + baslik->sectionSize(sutun) <=
                    liste->viewport()->width());
    }
    QVERIFY(f->grab().save(
        testOutputPath(QStringLiteral("till_figures_%1x%2.png").arg(boyut.width()).arg(boyut.height()))));
}

QTEST_MAIN(TestAnaform)
#include "tst_anaform.moc"
