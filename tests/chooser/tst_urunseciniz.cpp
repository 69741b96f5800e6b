// The product chooser and the till's favourite panels: search and filters, the hand-over to the
// till's barcode box, assigning products to favourite slots, selling through a favourite and
// resetting all favourites.

#include "chooser/favoriler.h"
#include "chooser/urunseciniz.h"
#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "products/hizliuruneklefrm.h"
#include "products/urunkartiduzenleyici.h"
#include "products/urunresmi.h"
#include "tests/support/ekrangoruntusu.h"
#include "tests/support/testfolder.h"
#include "till/anaform.h"
#include "ui/tamekran.h"

#include <QApplication>
#include <QComboBox>
#define Q_TEST_QPIXMAPCACHE // QPixmapCache::totalUsed()
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QTest>

#include <algorithm>

#include <sqlcipher/sqlite3.h>

using platform::ScriptedScope;

Q_DECLARE_METATYPE(FavoriGrubu)

class TestUrunSeciniz : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void listeler_data();
    void listeler();
    void uzunListe();
    void uzunFiltre_data();
    void uzunFiltre();
    void aktarma_data();
    void aktarma();
    void bosListe();
    void ciftTiklama_data();
    void ciftTiklama();
    void grupSirasi();
    void urunDegisikligi_data();
    void urunDegisikligi();
    void silinenUrunAtlanir_data();
    void silinenUrunAtlanir();
    void resimOnizleme();
    void etiketleAcma_data();
    void etiketleAcma();
    void favoriAtama_data();
    void favoriAtama();
    void favoriBasisi_data();
    void favoriBasisi();
    void bosYerIsaretiBarkodOlmaz_data();
    void bosYerIsaretiBarkodOlmaz();
    void resimliFavoriler();
    void sifirlama_data();
    void sifirlama();
    void ekranGoruntusu();
    void aramaKutusuHarfleriTam_data();
    void aramaKutusuHarfleriTam();
    void acilislarBirikmez();
    void kasaninBaglantisinda();

private:
    void baslat();
    QStringList barkodlar(const UrunSeciniz &s) const;
    QStringList kirmizilar(const UrunSeciniz &s) const;
    void sagTikla(UrunSeciniz &s, int satir);
    // Presses slot n of the set's favourite buttons on the till.
    void favoriyeBas(FavoriGrubu grup, int n);
    QString slot(FavoriGrubu grup, const QString &sutun, int n) const;

    std::unique_ptr<TestFolder> tf;
    std::unique_ptr<ScriptedScope> sp;
    std::unique_ptr<anaform> f;
};

void TestUrunSeciniz::init()
{
    tf = std::make_unique<TestFolder>();
    QVERIFY(tf->isValid());
    sp = std::make_unique<ScriptedScope>();
    (*sp)->fixedNow = QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0));
    for (const char *ses : {"true.ses", "false.ses", "tik.ses", "tus.ses", "kasa.ses", "close.ses"}) {
        QFile dosya(tf->file(QString::fromLatin1(ses)));
        QVERIFY(dosya.open(QIODevice::WriteOnly));
    }
    tf->exec(QStringLiteral("DELETE FROM URUN_GRUPKODU"));
    for (const char *grup : {"TEMIZLIK", "GIDA", "KİŞİSEL'BAKIM"})
        tf->exec(QStringLiteral("INSERT INTO URUN_GRUPKODU (grupkodu) VALUES (?)"),
                 {QString::fromUtf8(grup)});
    // barkod, name, sale price, stock, cost, group, critical stock, place
    tf->addProduct(QStringLiteral("8690001"), QStringLiteral("ÇAY 500 G"), QStringLiteral("1234,5"),
                   QStringLiteral("10"), QStringLiteral("6,00"), QStringLiteral("GIDA"), QStringLiteral("0"),
                   QStringLiteral("MAGAZA"));
    tf->addProduct(QStringLiteral("8690002"), QStringLiteral("KAŞAR PEYNİR"), QStringLiteral("45,00"),
                   QStringLiteral("9"), QStringLiteral("30,00"), QStringLiteral("GIDA"), QStringLiteral("10"),
                   QStringLiteral("DEPO"));
    tf->addProduct(QStringLiteral("8690003"), QStringLiteral("TUZ"), QStringLiteral("yok"),
                   QStringLiteral("10"), QStringLiteral("0,10"), QStringLiteral("TEMIZLIK"),
                   QStringLiteral("9,5"), QStringLiteral("MAGAZA"));
    tf->addProduct(QStringLiteral("5550001"), QStringLiteral("SABUN"), QStringLiteral("7,00"),
                   QStringLiteral("3"), QStringLiteral("4,00"), QStringLiteral("KİŞİSEL'BAKIM"),
                   QStringLiteral("3"), QStringLiteral("DEPO"));
}

void TestUrunSeciniz::cleanup()
{
    f.reset();
    sp.reset();
    tf.reset();
}

void TestUrunSeciniz::baslat()
{
    f = std::make_unique<anaform>();
    f->HaklariUygula(Haklar::tumu());
    f->resize(1280, 800);
    f->show();
    QApplication::setActiveWindow(f.get());
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
}

QStringList TestUrunSeciniz::barkodlar(const UrunSeciniz &s) const
{
    QStringList l;
    const QAbstractItemModel *m = s.ListView1->model();
    for (int r = 0; r < m->rowCount(); ++r)
        l << m->index(r, 0).data().toString();
    return l;
}

QStringList TestUrunSeciniz::kirmizilar(const UrunSeciniz &s) const
{
    QStringList l;
    const QAbstractItemModel *m = s.ListView1->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        const QModelIndex i = m->index(r, 0);
        // The red that reads on the list (6.5:1).
        if (i.data(Qt::ForegroundRole).value<QColor>() == QColor(192, 0, 0))
            l << i.data().toString();
    }
    return l;
}

void TestUrunSeciniz::favoriyeBas(FavoriGrubu grup, int n)
{
    if (grup == FavoriGrubu::Birinci) {
        f->favoriler->h[n - 1]->click();
    } else if (grup == FavoriGrubu::Ikinci) {
        f->favoriler->grup2->click();
        f->favoriler->gh[n - 1]->click();
    } else {
        f->favoriler->Option2->click();
        QTest::mouseClick(f->favoriler->ares[n - 1], Qt::LeftButton);
    }
}

void TestUrunSeciniz::sagTikla(UrunSeciniz &s, int satir)
{
    const QModelIndex item = s.ListView1->model()->index(satir, 0);
    QVERIFY(item.isValid());
    const QPoint yer = s.ListView1->visualRect(item).center();
    QContextMenuEvent olay(QContextMenuEvent::Mouse, yer, s.ListView1->viewport()->mapToGlobal(yer));
    QApplication::sendEvent(s.ListView1->viewport(), &olay);
}

QString TestUrunSeciniz::slot(FavoriGrubu grup, const QString &sutun, int n) const
{
    return tf->value(QStringLiteral("SELECT %1%2 FROM %3").arg(sutun).arg(n).arg(favori::tablo(grup)));
}

// ---------------------------------------------------------------------------------------------

void TestUrunSeciniz::listeler_data()
{
    QTest::addColumn<QString>("nasil"); // "" opening, "ara", "grup", "yer"
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QStringList>("beklenen");
    QTest::addColumn<QStringList>("kirmizi");

    const QStringList hepsi{"8690001", "8690002", "5550001", "8690003"};
    QTest::newRow("açılışta hepsi, işaretsiz") << ""
                                               << "" << hepsi << QStringList{};
    QTest::newRow("boş arama hepsi, işaretli") << "ara"
                                               << "" << hepsi << QStringList{"8690002"};
    QTest::newRow("küçük harfle kaşar") << "ara"
                                        << "kaşar" << QStringList{"8690002"} << QStringList{"8690002"};
    QTest::newRow("barkod parçası") << "ara"
                                    << "9000" << QStringList{"8690001", "8690002", "8690003"}
                                    << QStringList{"8690002"};
    QTest::newRow("bulunmayan") << "ara"
                                << "zzz" << QStringList{} << QStringList{};
    QTest::newRow("kesme işaretli arama") << "ara"
                                          << "l'b" << QStringList{} << QStringList{};
    QTest::newRow("grup") << "grup"
                          << "GIDA" << QStringList{"8690001", "8690002"} << QStringList{"8690002"};
    QTest::newRow("kesme işaretli grup") << "grup"
                                         << "KİŞİSEL'BAKIM" << QStringList{"5550001"} << QStringList{};
    QTest::newRow("kayıt yeri") << "yer"
                                << "MAGAZA" << QStringList{"8690001", "8690003"} << QStringList{};
}

void TestUrunSeciniz::listeler()
{
    QFETCH(QString, nasil);
    QFETCH(QString, deger);
    QFETCH(QStringList, beklenen);
    QFETCH(QStringList, kirmizi);

    QLineEdit kasa;
    UrunSeciniz s(&kasa);
    s.show();
    QCOMPARE(s.gruparacmb->count(), 3);
    QCOMPARE(s.gruparacmb->itemText(0), QStringLiteral("GIDA"));
    QCOMPARE(s.gruparacmb->currentIndex(), -1);
    if (nasil == QLatin1String("ara")) {
        s.gruparacmb->setCurrentIndex(0); // a filter choice does not narrow a search
        s.urunbul->setFocus();
        s.urunbul->insert(deger);
        QTest::keyClick(s.urunbul, Qt::Key_Return);
        QCOMPARE(s.urunbul->text(), deger);
        QCOMPARE(s.urunbul->selectedText(), deger);
    } else if (nasil == QLatin1String("grup")) {
        const int i = s.gruparacmb->findText(deger);
        QVERIFY(i >= 0);
        s.gruparacmb->setCurrentIndex(i);
        Q_EMIT s.gruparacmb->activated(i);
    } else if (nasil == QLatin1String("yer")) {
        const int i = s.depomagazacmb->findText(deger);
        s.depomagazacmb->setCurrentIndex(i);
        Q_EMIT s.depomagazacmb->activated(i);
    }
    QCOMPARE(barkodlar(s), beklenen);
    QCOMPARE(kirmizilar(s), kirmizi);
    QCOMPARE(s.csayi->text(), QString::number(beklenen.size()));
    QVERIFY((*sp)->boxes.isEmpty()); // an apostrophe is searched for, not an error
    const QAbstractItemModel *m = s.ListView1->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        auto metin = [&](int sutun) { return m->index(r, sutun).data().toString(); };
        QVERIFY(metin(3).isEmpty()); // "Alış Fiyatı" stays empty
        if (metin(0) == QLatin1String("8690001"))
            QCOMPARE(metin(2), QStringLiteral("1.234,50"));
        if (metin(0) == QLatin1String("8690003"))
            QCOMPARE(metin(2), QStringLiteral("yok"));
    }
    QVERIFY(s.ListView1->isColumnHidden(3));
}

// More products than a block of keys read at a time, and than a page of rows: every row in the
// Turkish order of names (the database's collation, letter case aside; equal names in the order
// they were added), across the blocks' edges, the barcode of a row deep in the list handed over.
void TestUrunSeciniz::uzunListe()
{
    QStringList beklenen{"8690001", "8690009", "8690002", "5550001", "8690003"};
    {
        auto vb = tf->connect();
        VeriIslemi islem(*vb);
        for (int k = 2499; k >= 0; --k) {
            QVERIFY(vb->SQL_KOMUT_ISLE(
                QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi, satfiyat) VALUES (?, ?, '1')"),
                {QStringLiteral("77%1").arg(k, 5, 10, QLatin1Char('0')),
                 QStringLiteral("ÜRÜN %1").arg(k, 4, 10, QLatin1Char('0'))}));
        }
        QVERIFY(vb->SQL_KOMUT_ISLE(
            QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi) VALUES ('8690009', 'çay 500 g')")));
        QVERIFY(islem.commit());
    }
    for (int k = 0; k < 2500; ++k)
        beklenen << QStringLiteral("77%1").arg(k, 5, 10, QLatin1Char('0'));

    QLineEdit kasa;
    UrunSeciniz s(&kasa);
    s.kodnereye->setText(QStringLiteral("VELOSTRA"));
    s.show();
    QCOMPARE(s.csayi->text(), QStringLiteral("2505"));
    const QAbstractItemModel *m = s.ListView1->model();
    QCOMPARE(m->index(0, 0).data().toString(), beklenen.first());
    // Another till adds products named before every listed one and deletes a listed one: every row
    // stays the product it was at the load (the deleted one's row empty), however far down.
    for (const char *barkod : {"1110001", "1110002", "1110003"})
        QVERIFY(tf->exec(
            QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi, satfiyat) VALUES (?, 'AAA', '1')"),
            {QString::fromLatin1(barkod)}));
    QVERIFY(tf->exec(QStringLiteral("DELETE FROM URUNLER WHERE barkod = '7700500'")));
    beklenen[beklenen.indexOf(QStringLiteral("7700500"))].clear();
    // A row past the first pages first, then every row from the top.
    QCOMPARE(m->index(2105, 1).data().toString(), QStringLiteral("ÜRÜN 2100"));
    QCOMPARE(barkodlar(s), beklenen);
    QCOMPARE(s.csayi->text(), QStringLiteral("2505"));
    QCOMPARE(m->index(1, 1).data().toString(), QStringLiteral("çay 500 g"));
    s.ListView1->setCurrentIndex(m->index(1705, 0));
    s.aktarbtn_Click();
    QCOMPARE(kasa.text(), QStringLiteral("7701700"));
}

void TestUrunSeciniz::uzunFiltre_data()
{
    QTest::addColumn<bool>("grup"); // the group filter, else the place filter
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QStringList>("ilkler");  // the fixture's products, listed first
    QTest::addColumn<int>("adim");            // every adim-th of the added products matches
    QTest::addColumn<QStringList>("kirmizi"); // the fixture's products shown red
    QTest::newRow("grup") << true << "GIDA" << QStringList{"8690001", "8690002"} << 2
                          << QStringList{"8690002"};
    QTest::newRow("kayıt yeri") << false << "DEPO" << QStringList{"8690002", "5550001"} << 3
                                << QStringList{"8690002"};
}

// A filtered list longer than a block of keys read at a time: every product of the group (the
// place) in the Turkish order of names, equal names by key, across the blocks' edges, those below
// their critical stock red deep in the list too, and the barcode of a row deep in the list handed
// over.
void TestUrunSeciniz::uzunFiltre()
{
    QFETCH(bool, grup);
    QFETCH(QString, deger);
    QFETCH(QStringList, ilkler);
    QFETCH(int, adim);
    QFETCH(QStringList, kirmizi);
    constexpr int Sayi = 3300;
    {
        auto vb = tf->connect();
        VeriIslemi islem(*vb);
        // Written in the reverse order of their names; six products share each name.
        for (int k = Sayi - 1; k >= 0; --k) {
            QVERIFY(vb->SQL_KOMUT_ISLE(
                QStringLiteral(
                    "INSERT INTO URUNLER (barkod, uruncinsi, satfiyat, stok, kritikstok, grupkodu, "
                    "depomagaza) VALUES (?, ?, '1', '10', ?, ?, ?)"),
                {QStringLiteral("77%1").arg(k, 5, 10, QLatin1Char('0')),
                 QStringLiteral("ÜRÜN %1").arg(k / 6, 4, 10, QLatin1Char('0')),
                 k % 100 ? QStringLiteral("0") : QStringLiteral("10,5"),
                 k % 2 ? QStringLiteral("TEMIZLIK") : QStringLiteral("GIDA"),
                 k % 3 ? QStringLiteral("MAGAZA") : QStringLiteral("DEPO")}));
        }
        QVERIFY(islem.commit());
    }
    // Equal names by key: the last written first. Every hundredth product is below its critical
    // stock.
    QStringList beklenen = ilkler;
    for (int ad = 0; ad < Sayi / 6; ++ad) {
        for (int k = ad * 6 + 5; k >= ad * 6; --k) {
            if (k % adim == 0) {
                beklenen << QStringLiteral("77%1").arg(k, 5, 10, QLatin1Char('0'));
                if (k % 100 == 0)
                    kirmizi << beklenen.last();
            }
        }
    }
    QVERIFY(beklenen.size() > 1000);

    QLineEdit kasa;
    UrunSeciniz s(&kasa);
    s.kodnereye->setText(QStringLiteral("VELOSTRA"));
    s.show();
    QComboBox *kutu = grup ? s.gruparacmb : s.depomagazacmb;
    const int i = kutu->findText(deger);
    QVERIFY(i >= 0);
    kutu->setCurrentIndex(i);
    Q_EMIT kutu->activated(i);
    QCOMPARE(s.csayi->text(), QString::number(beklenen.size()));
    QCOMPARE(barkodlar(s), beklenen);
    QCOMPARE(kirmizilar(s), kirmizi);
    const QAbstractItemModel *m = s.ListView1->model();
    const int derin = int(beklenen.size()) - 5;
    QCOMPARE(m->index(derin, 2).data().toString(), QStringLiteral("1,00"));
    QCOMPARE(m->index(derin, grup ? 4 : 5).data().toString(), deger);
    s.ListView1->setCurrentIndex(m->index(derin, 0));
    s.aktarbtn_Click();
    QCOMPARE(kasa.text(), beklenen[derin]);
}

void TestUrunSeciniz::aktarma_data()
{
    QTest::addColumn<QString>("yol");
    QTest::addColumn<QString>("nasil");
    QTest::addColumn<QString>("kutuda");

    QTest::newRow("aktar düğmesi") << "VELOSTRA"
                                   << "aktarbtn"
                                   << "8690002";
    QTest::newRow("Esc") << "VELOSTRA"
                         << "esc"
                         << "8690002";
    QTest::newRow("çift tık") << "VELOSTRA"
                              << "cift"
                              << "8690002";
    QTest::newRow("kapat") << "VELOSTRA"
                           << "kapat"
                           << "yarım";
    QTest::newRow("müşteri kartı") << "MUSTERIKARTI"
                                   << "aktarbtn"
                                   << "yarım";
    QTest::newRow("bilinmeyen alıcı") << "BAŞKA"
                                      << "esc"
                                      << "yarım";
}

void TestUrunSeciniz::aktarma()
{
    QFETCH(QString, yol);
    QFETCH(QString, nasil);
    QFETCH(QString, kutuda);

    baslat();
    f->Text1->setText(QStringLiteral("yarım"));
    bool acikKaldi = false;
    QString ilkYol;
    (*sp)->onModal = [&](QDialog *d) {
        auto *s = qobject_cast<UrunSeciniz *>(d);
        QVERIFY(s);
        ilkYol = s->kodnereye->text();
        s->kodnereye->setText(yol);
        const QModelIndex satir = s->ListView1->model()->index(1, 0);
        QCOMPARE(satir.data().toString(), QStringLiteral("8690002"));
        QTest::mouseClick(s->ListView1->viewport(), Qt::LeftButton, {},
                          s->ListView1->visualRect(satir).center());
        QCOMPARE(s->ListView1->currentIndex().row(), 1);
        if (nasil == QLatin1String("aktarbtn"))
            s->aktarbtn->click();
        else if (nasil == QLatin1String("esc"))
            QTest::keyClick(s->urunbul, Qt::Key_Escape);
        else if (nasil == QLatin1String("cift"))
            QTest::mouseDClick(s->ListView1->viewport(), Qt::LeftButton, {},
                               s->ListView1->visualRect(satir).center());
        else
            s->jcbutton1->click();
        acikKaldi = s->isVisible();
    };
    f->urunsec->click();
    QCOMPARE((*sp)->modalCount, 1);
    QCOMPARE(ilkYol, QStringLiteral("VELOSTRA"));
    QVERIFY(!acikKaldi);
    QCOMPARE(f->Text1->text(), kutuda);
    // Handing over fills the box only: the cashier confirms the sale.
    QCOMPARE(f->sepet().sayi(), 0);
    QVERIFY(!(*sp)->sounds.join(u' ').contains(QLatin1String("true.ses")));
}

void TestUrunSeciniz::bosListe()
{
    baslat();
    f->Text1->setText(QStringLiteral("yarım"));
    bool acikKaldi = false;
    (*sp)->onModal = [&](QDialog *d) {
        auto *s = qobject_cast<UrunSeciniz *>(d);
        s->urunbul->setText(QStringLiteral("zzz"));
        s->urunaratxt->click();
        QCOMPARE(s->csayi->text(), QStringLiteral("0"));
        QTest::keyClick(s->urunbul, Qt::Key_Escape);
        acikKaldi = s->isVisible() && s->result() == QDialog::Rejected;
        s->jcbutton1->click();
    };
    f->jcbutton12->click();
    QCOMPARE((*sp)->boxes.size(), 2);
    QCOMPARE((*sp)->boxes[0].title, QStringLiteral("BİLGİ"));
    QCOMPARE((*sp)->boxes[1].text, QStringLiteral("LİSTEDE ÜRÜN YOK."));
    QCOMPARE((*sp)->boxes[1].title, QStringLiteral("UYARI"));
    QCOMPARE((*sp)->boxes[1].icon, platform::Icon::Critical);
    QVERIFY(acikKaldi);
    QCOMPARE(f->Text1->text(), QStringLiteral("yarım"));
}

void TestUrunSeciniz::ciftTiklama_data()
{
    QTest::addColumn<QString>("arama");
    QTest::addColumn<QString>("kutuda");
    QTest::addColumn<bool>("uyari");
    // An empty list: the box, and the window stays open.
    QTest::newRow("boş liste") << "zzz"
                               << "yarım" << true;
    // Below the last row of a list with rows: the selected row (the first after a load) goes over.
    QTest::newRow("son satırın altı") << "8690"
                                      << "8690001" << false;
}

void TestUrunSeciniz::ciftTiklama()
{
    QFETCH(QString, arama);
    QFETCH(QString, kutuda);
    QFETCH(bool, uyari);
    QLineEdit kasa;
    kasa.setText(QStringLiteral("yarım"));
    UrunSeciniz s(&kasa);
    s.showNormal();
    s.resize(900, 600);
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    s.urunbul->setText(arama);
    s.urunaratxt->click();
    const int satirSayisi = s.ListView1->model()->rowCount();
    QCOMPARE(s.csayi->text(), QString::number(satirSayisi));
    const QPoint bosYer(5, s.ListView1->viewport()->height() - 3);
    QVERIFY(!s.ListView1->indexAt(bosYer).isValid());
    QTest::mouseDClick(s.ListView1->viewport(), Qt::LeftButton, {}, bosYer);
    if (uyari) {
        QCOMPARE((*sp)->boxes.size(), 1);
        QCOMPARE((*sp)->boxes[0].text, QStringLiteral("LİSTEDE ÜRÜN YOK."));
        QCOMPARE((*sp)->boxes[0].title, QStringLiteral("UYARI"));
        QCOMPARE((*sp)->boxes[0].icon, platform::Icon::Critical);
        QVERIFY(s.isVisible());
    } else {
        QVERIFY((*sp)->boxes.isEmpty());
        QCOMPARE(s.result(), int(QDialog::Accepted));
    }
    QCOMPARE(kasa.text(), kutuda);
}

void TestUrunSeciniz::grupSirasi()
{
    tf->exec(QStringLiteral(
        "INSERT INTO URUN_GRUPKODU (grupkodu) VALUES ('ÇAY KAHVE'), ('İÇECEK'), ('ıslak mendil')"));
    QLineEdit kasa;
    UrunSeciniz s(&kasa);
    QStringList gruplar;
    for (int i = 0; i < s.gruparacmb->count(); ++i)
        gruplar << s.gruparacmb->itemText(i);
    // Turkish alphabet: C < Ç < D, H < I < İ < J, whatever the letter case.
    QCOMPARE(gruplar, (QStringList{QStringLiteral("ÇAY KAHVE"), QStringLiteral("GIDA"),
                                   QStringLiteral("ıslak mendil"), QStringLiteral("İÇECEK"),
                                   QStringLiteral("KİŞİSEL'BAKIM"), QStringLiteral("TEMIZLIK")}));
    QCOMPARE(s.gruparacmb->currentIndex(), -1);
}

void TestUrunSeciniz::urunDegisikligi_data()
{
    QTest::addColumn<QString>("yazma");
    QTest::addColumn<QStringList>("satirlar");
    QTest::newRow("eklendi")
        << "INSERT INTO URUNLER (barkod, uruncinsi, satfiyat) VALUES ('8690009', 'ÇAKMAK', '5')"
        << QStringList{QStringLiteral("8690009 ÇAKMAK 5,00"), QStringLiteral("8690001 ÇAY 500 G 1.234,50"),
                       QStringLiteral("8690002 KAŞAR PEYNİR 45,00"), QStringLiteral("8690003 TUZ yok")};
    QTest::newRow("adı değişti") << "UPDATE URUNLER SET uruncinsi = 'ZEYTİN' WHERE barkod = '8690001'"
                                 << QStringList{QStringLiteral("8690002 KAŞAR PEYNİR 45,00"),
                                                QStringLiteral("8690003 TUZ yok"),
                                                QStringLiteral("8690001 ZEYTİN 1.234,50")};
    QTest::newRow("fiyatı değişti") << "UPDATE URUNLER SET satfiyat = '2,5' WHERE barkod = '8690003'"
                                    << QStringList{QStringLiteral("8690001 ÇAY 500 G 1.234,50"),
                                                   QStringLiteral("8690002 KAŞAR PEYNİR 45,00"),
                                                   QStringLiteral("8690003 TUZ 2,50")};
    QTest::newRow("silindi") << "DELETE FROM URUNLER WHERE barkod = '8690002'"
                             << QStringList{QStringLiteral("8690001 ÇAY 500 G 1.234,50"),
                                            QStringLiteral("8690003 TUZ yok")};
}

void TestUrunSeciniz::urunDegisikligi()
{
    QFETCH(QString, yazma);
    QFETCH(QStringList, satirlar);
    QLineEdit kasa;
    UrunSeciniz s(&kasa);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    s.urunbul->setText(QStringLiteral("869"));
    QTest::keyClick(s.urunbul, Qt::Key_Return);
    QCOMPARE(s.ListView1->model()->rowCount(), 3);
    // Another window writes while the chooser is open; the next search shows it.
    QVERIFY(tf->exec(yazma));
    QTest::keyClick(s.urunbul, Qt::Key_Return);
    QStringList gorunen;
    const QAbstractItemModel *m = s.ListView1->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        gorunen << m->index(r, 0).data().toString() + u' ' + m->index(r, 1).data().toString() + u' ' +
                       m->index(r, 2).data().toString();
    }
    QCOMPARE(gorunen, satirlar);
    QCOMPARE(s.csayi->text(), QString::number(satirlar.size()));
}

// The hand-over and a favourite act on the selected row's product as stored when the user acts:
// one another till deleted since the list was read (the whole file, a search, a group) is named in
// a box and neither handed over nor put on a button, the chooser stays open, and the next row
// goes as usual. The till's box and the favourite slot are read back, the slot by SQL.
void TestUrunSeciniz::silinenUrunAtlanir_data()
{
    QTest::addColumn<QString>("komut");
    QTest::addColumn<QString>("liste");
    for (const char *komut : {"aktar", "favori"}) {
        for (const char *liste : {"açılış", "arama", "grup"})
            QTest::newRow(QByteArray(QByteArray(komut) + ", " + liste).constData()) << komut << liste;
    }
}

void TestUrunSeciniz::silinenUrunAtlanir()
{
    QFETCH(QString, komut);
    QFETCH(QString, liste);
    QLineEdit kasa;
    kasa.setText(QStringLiteral("yarım"));
    UrunSeciniz s(&kasa);
    s.setFavoriTanimlayabilir(true);
    s.show();
    if (liste == QLatin1String("arama")) {
        s.urunbul->setText(QStringLiteral("869"));
        QTest::keyClick(s.urunbul, Qt::Key_Return);
    } else if (liste == QLatin1String("grup")) {
        const int i = s.gruparacmb->findText(QStringLiteral("GIDA"));
        s.gruparacmb->setCurrentIndex(i);
        Q_EMIT s.gruparacmb->activated(i);
    }
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    // The rows as the list shows them.
    const QStringList gosterilen = barkodlar(s);
    // The user picks a row (a right click opens the menu on it), then acts.
    const auto sec = [&](const QString &barkod) {
        const int satir = int(gosterilen.indexOf(barkod));
        QVERIFY(satir >= 0);
        if (komut == QLatin1String("aktar"))
            s.ListView1->setCurrentIndex(s.ListView1->model()->index(satir, 0));
        else
            sagTikla(s, satir);
    };
    const auto uygula = [&] {
        if (komut == QLatin1String("aktar")) {
            s.aktarbtn->click();
        } else {
            s.menuOgesi(FavoriGrubu::Ikinci, 7)->trigger();
            s.menu->hide();
        }
    };
    sec(QStringLiteral("8690002"));
    // Another till deletes the product meanwhile.
    QVERIFY(tf->exec(QStringLiteral("DELETE FROM URUNLER WHERE barkod = '8690002'")));
    uygula();
    QCOMPARE((*sp)->boxTexts(), QStringList{QStringLiteral(
                                    "SEÇİLEN ÜRÜN BU ARADA BAŞKA BİR YERDEN SİLİNMİŞ: 8690002 KAŞAR PEYNİR. "
                                    "LİSTEYİ YENİLEYİN.")});
    QVERIFY(s.isVisible());
    QCOMPARE(s.result(), int(QDialog::Rejected));
    QCOMPARE(kasa.text(), QStringLiteral("yarım"));
    QCOMPARE(slot(FavoriGrubu::Ikinci, QStringLiteral("hizliurun"), 7), QStringLiteral("ÜRÜN YOK"));
    QCOMPARE(slot(FavoriGrubu::Ikinci, QStringLiteral("hizliurunkodu"), 7), QStringLiteral("-"));

    // A product still there goes as usual.
    (*sp)->clear();
    sec(QStringLiteral("8690001"));
    uygula();
    QVERIFY((*sp)->boxes.isEmpty());
    if (komut == QLatin1String("aktar")) {
        QCOMPARE(kasa.text(), QStringLiteral("8690001"));
        QCOMPARE(s.result(), int(QDialog::Accepted));
    } else {
        QCOMPARE(slot(FavoriGrubu::Ikinci, QStringLiteral("hizliurun"), 7), QStringLiteral("ÇAY 500 G"));
        QCOMPARE(slot(FavoriGrubu::Ikinci, QStringLiteral("hizliurunkodu"), 7), QStringLiteral("8690001"));
    }
}

void TestUrunSeciniz::resimOnizleme()
{
    QImage yesil(40, 40, QImage::Format_RGB32);
    yesil.fill(Qt::green);
    QVERIFY(urunResmiKaydet(QStringLiteral("8690002"), yesil));
    tf->exec(QStringLiteral("UPDATE RENKLER SET anaformcolor = '255'"));
    QLineEdit kasa;
    UrunSeciniz s(&kasa);
    s.showNormal();
    s.resize(900, 600);
    QApplication::setActiveWindow(&s);
    QVERIFY(QTest::qWaitForWindowActive(&s));
    QTRY_VERIFY(s.urunbul->hasFocus());
    QCOMPARE(s.palette().color(QPalette::Window), QColor(255, 0, 0));
    QCOMPARE(s.Picture2->pos(), QPoint((900 * 15 - 4600) / 15, (600 * 15 - 5500) / 15));
    const QImage yerTutucu = s.gorsel->pixmap().toImage();
    auto tikla = [&](int satir) {
        QTest::mouseClick(s.ListView1->viewport(), Qt::LeftButton, {},
                          s.ListView1->visualRect(s.ListView1->model()->index(satir, 0)).center());
    };
    tikla(1); // 8690002 has a picture
    QCOMPARE(s.gorsel->pixmap().toImage().pixelColor(5, 5), QColor(Qt::green));
    tikla(0); // 8690001 has none
    QCOMPARE(s.gorsel->pixmap().toImage(), yerTutucu);

    // Full size, and on return the placeholder again with the focus in the search box.
    tikla(1);
    QImage tamBoy;
    (*sp)->onModal = [&](QDialog *d) {
        if (auto *t = qobject_cast<TamEkran *>(d))
            tamBoy = t->Image1->pixmap().toImage();
        d->reject();
    };
    QTest::mouseDClick(s.gorsel, Qt::LeftButton);
    QCOMPARE((*sp)->modalCount, 1);
    QCOMPARE(tamBoy.pixelColor(5, 5), QColor(Qt::green));
    QCOMPARE(s.gorsel->pixmap().toImage(), yerTutucu);

    // The close mark hides the picture panel for good.
    QTest::mouseClick(s.Image2, Qt::LeftButton);
    QVERIFY(!s.Picture2->isVisible());
    tikla(1);
    QVERIFY(!s.Picture2->isVisible());
}

void TestUrunSeciniz::etiketleAcma_data()
{
    // Every way from the till into the chooser, with and without the right to define favourites.
    QTest::addColumn<bool>("tanimlamaHakki");
    QTest::addColumn<QString>("yol");
    for (const bool hak : {true, false}) {
        const QString ad = hak ? QStringLiteral("hakkı var, ") : QStringLiteral("hakkı yok, ");
        for (const char *yol : {"etiket", "uc nokta", "dugme"})
            QTest::newRow(qPrintable(ad + QString::fromLatin1(yol))) << hak << QString::fromLatin1(yol);
    }
}

void TestUrunSeciniz::etiketleAcma()
{
    QFETCH(bool, tanimlamaHakki);
    QFETCH(QString, yol);
    Haklar haklar = Haklar::tumu();
    haklar.favoritanimla = tanimlamaHakki;
    f = std::make_unique<anaform>();
    f->HaklariUygula(haklar);
    f->resize(1280, 800);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QCOMPARE(f->jcbutton12->isEnabled(), tanimlamaHakki);
    bool menuAcildi = false;
    QStringList secicidekiKutular;
    (*sp)->onModal = [&](QDialog *d) {
        auto *s = qobject_cast<UrunSeciniz *>(d);
        QVERIFY(s);
        const qsizetype once = (*sp)->boxes.size();
        // A right click on a row: the menu, or the refusal.
        sagTikla(*s, 2);
        menuAcildi = s->menu->isVisible();
        s->menu->hide();
        // The writer itself, however it is reached, writes only with the right.
        s->menuOgesi(FavoriGrubu::Birinci, 4)->trigger();
        secicidekiKutular = (*sp)->boxTexts().mid(once);
        s->jcbutton1->click();
    };
    if (yol == QLatin1String("etiket")) {
        // The label opens the chooser for every user, without the hint box.
        QTest::mouseMove(f->favoriler->Label3);
        QTest::mouseClick(f->favoriler->Label3, Qt::LeftButton);
    } else if (yol == QLatin1String("uc nokta")) {
        f->urunsec->click();
    } else {
        f->jcbutton12->click();
    }
    const bool acildi = yol != QLatin1String("dugme") || tanimlamaHakki;
    QCOMPARE((*sp)->modalCount, acildi ? 1 : 0);
    QCOMPARE(menuAcildi, acildi && tanimlamaHakki);
    const QString yetkiYok = QStringLiteral("BU İŞLEM İÇİN YETKİNİZ YOK.");
    QCOMPARE(secicidekiKutular,
             acildi && !tanimlamaHakki ? (QStringList{yetkiYok, yetkiYok}) : QStringList{});
    // Closing the chooser reloads the first grid at once.
    QCOMPARE(f->favoriler->h[3]->text(),
             tanimlamaHakki ? QStringLiteral("SABUN") : QStringLiteral("ÜRÜN YOK"));
    QCOMPARE(slot(FavoriGrubu::Birinci, QStringLiteral("hizliurunkodu"), 4),
             tanimlamaHakki ? QStringLiteral("5550001") : QStringLiteral("-"));
}

void TestUrunSeciniz::favoriAtama_data()
{
    QTest::addColumn<FavoriGrubu>("grup");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("menuAdi");

    QTest::newRow("1.Grup 1") << FavoriGrubu::Birinci << 1 << "bir";
    QTest::newRow("1.Grup 30") << FavoriGrubu::Birinci << 30 << "otuz";
    QTest::newRow("2.Grup 7") << FavoriGrubu::Ikinci << 7 << "gyedi";
    QTest::newRow("2.Grup 30") << FavoriGrubu::Ikinci << 30 << "gotuz";
    QTest::newRow("Resimli 1") << FavoriGrubu::Resimli << 1 << "res1";
    QTest::newRow("Resimli 18") << FavoriGrubu::Resimli << 18 << "res18";
}

void TestUrunSeciniz::favoriAtama()
{
    QFETCH(FavoriGrubu, grup);
    QFETCH(int, n);
    QFETCH(QString, menuAdi);

    baslat();
    bool acikKaldi = false;
    (*sp)->onModal = [&](QDialog *d) {
        auto *s = qobject_cast<UrunSeciniz *>(d);
        QAction *oge = s->menu->findChild<QAction *>(menuAdi);
        QVERIFY(oge);
        QCOMPARE(oge, s->menuOgesi(grup, n));
        QCOMPARE(oge->text(), QStringLiteral("%1.Butona Ekle").arg(n));
        // A right click below the last row opens no menu.
        s->ListView1->setCurrentIndex(s->ListView1->model()->index(0, 0));
        QContextMenuEvent bosYer(QContextMenuEvent::Mouse, QPoint(5, s->ListView1->viewport()->height() - 3),
                                 QPoint());
        QApplication::sendEvent(s->ListView1->viewport(), &bosYer);
        QVERIFY(!s->menu->isVisible());
        // The right-clicked row becomes the selected one and the menu writes it.
        sagTikla(*s, 1);
        QVERIFY(s->menu->isVisible());
        QCOMPARE(s->ListView1->currentIndex().siblingAtColumn(0).data().toString(),
                 QStringLiteral("8690002"));
        oge->trigger();
        s->menu->hide();
        acikKaldi = s->isVisible();
        s->jcbutton1->click();
    };
    f->jcbutton12->click();
    QVERIFY(acikKaldi);
    QVERIFY((*sp)->boxes.size() == 1); // the till's own hint, nothing from the writer

    QCOMPARE(slot(grup, QStringLiteral("hizliurun"), n), QStringLiteral("KAŞAR PEYNİR"));
    QCOMPARE(slot(grup, QStringLiteral("hizliurunkodu"), n), QStringLiteral("8690002"));
    // The other slots of the set and the same slot of the other sets are untouched.
    const int komsu = n == 1 ? 2 : n - 1;
    QCOMPARE(slot(grup, QStringLiteral("hizliurun"), komsu), QStringLiteral("ÜRÜN YOK"));
    QCOMPARE(slot(grup, QStringLiteral("hizliurunkodu"), komsu), QStringLiteral("-"));
    for (FavoriGrubu diger : {FavoriGrubu::Birinci, FavoriGrubu::Ikinci, FavoriGrubu::Resimli}) {
        if (diger != grup)
            QCOMPARE(slot(diger, QStringLiteral("hizliurunkodu"), qMin(n, 18)), QStringLiteral("-"));
    }

    // The till shows it: group 1 at once, the others when chosen; a press sells the product.
    QAbstractButton *dugme = nullptr;
    if (grup == FavoriGrubu::Birinci) {
        dugme = f->favoriler->h[n - 1];
        QCOMPARE(dugme->text(), QStringLiteral("KAŞAR PEYNİR"));
    } else if (grup == FavoriGrubu::Ikinci) {
        QCOMPARE(f->favoriler->gh[n - 1]->text(), QStringLiteral("H1"));
        f->favoriler->grup2->click();
        QVERIFY(f->favoriler->Picture6->isVisible() && !f->favoriler->Picture3->isVisible() &&
                !f->favoriler->Picture10->isVisible());
        dugme = f->favoriler->gh[n - 1];
        QCOMPARE(dugme->text(), QStringLiteral("KAŞAR PEYNİR"));
    } else {
        f->favoriler->Option2->click();
        QVERIFY(f->favoriler->Picture10->isVisible() && !f->favoriler->Picture3->isVisible() &&
                !f->favoriler->Picture6->isVisible());
        QCOMPARE(f->favoriler->ares[n - 1]->toolTip(), QStringLiteral("KAŞAR PEYNİR"));
        QTest::mouseClick(f->favoriler->ares[n - 1], Qt::LeftButton);
    }
    if (dugme)
        dugme->click();
    QCOMPARE(f->sepet().sayi(), 1);
    QCOMPARE(f->sepet().satir(0).barkod, QStringLiteral("8690002"));
    QVERIFY(f->Text1->text().isEmpty());
}

void TestUrunSeciniz::favoriBasisi_data()
{
    QTest::addColumn<FavoriGrubu>("grup");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<int>("satir");
    QTest::addColumn<int>("pencere");

    for (FavoriGrubu g : {FavoriGrubu::Birinci, FavoriGrubu::Ikinci, FavoriGrubu::Resimli}) {
        const QString ad = favori::tablo(g);
        QTest::newRow(qPrintable(ad + " ürün")) << g << "8690001" << 1 << 0;
        // An empty slot ("ÜRÜN YOK"): "-" is no product's code, so the quick add offers it.
        QTest::newRow(qPrintable(ad + " boş")) << g << "-" << 0 << 1;
        // A product deleted after its assignment: the till's path for an unknown code.
        QTest::newRow(qPrintable(ad + " silinmiş")) << g << "7770001" << 0 << 1;
    }
}

void TestUrunSeciniz::favoriBasisi()
{
    QFETCH(FavoriGrubu, grup);
    QFETCH(QString, kod);
    QFETCH(int, satir);
    QFETCH(int, pencere);

    const int n = 5;
    tf->exec(
        QStringLiteral("UPDATE %1 SET hizliurun5 = 'ESKİ AD', hizliurunkodu5 = ?").arg(favori::tablo(grup)),
        {kod});
    baslat();
    QString hizliEkleKodu;
    (*sp)->onModal = [&](QDialog *d) {
        if (auto *kutu = d->findChild<QLineEdit *>(QStringLiteral("barkodtxt")))
            hizliEkleKodu = kutu->text();
        d->reject();
    };
    f->Text1->setText(QStringLiteral("yarım"));
    favoriyeBas(grup, n);
    QCOMPARE(f->sepet().sayi(), satir);
    QCOMPARE((*sp)->modalCount, pencere);
    if (satir > 0)
        QCOMPARE(f->sepet().satir(0).barkod, kod);
    if (pencere > 0) {
        QCOMPARE(hizliEkleKodu, kod);
        QVERIFY((*sp)->sounds.last().endsWith(QLatin1String("false.ses")));
    }
    if (satir == 0 && pencere == 0)
        QCOMPARE(f->Text1->text(), QStringLiteral("yarım"));
}

void TestUrunSeciniz::bosYerIsaretiBarkodOlmaz_data()
{
    QTest::addColumn<FavoriGrubu>("grup");
    for (FavoriGrubu g : {FavoriGrubu::Birinci, FavoriGrubu::Ikinci, FavoriGrubu::Resimli})
        QTest::newRow(qPrintable(favori::tablo(g))) << g;
}

void TestUrunSeciniz::bosYerIsaretiBarkodOlmaz()
{
    // An empty slot opens the quick add with its mark "-" as the code. A product saved under it
    // would be what every empty slot sells: the add is refused, and the next empty slot still
    // sells nothing.
    QFETCH(FavoriGrubu, grup);
    baslat();
    QStringList hizliEkleKodlari;
    (*sp)->onModal = [&](QDialog *d) {
        auto *h = qobject_cast<hizliuruneklefrm *>(d);
        QVERIFY(h);
        hizliEkleKodlari << h->barkodtxt->text();
        h->kart->uruntxt->setText(QStringLiteral("Simit"));
        h->kart->alistxt->setText(QStringLiteral("2,00"));
        h->kart->satistxt->setText(QStringLiteral("5,00"));
        h->kart->stoktxt->setText(QStringLiteral("20"));
        h->kart->kritiktxt->setText(QStringLiteral("2"));
        h->kart->grupcmb->setCurrentIndex(0);
        h->kart->depomagazacmb->setCurrentIndex(0);
        h->kart->jcbutton7->click();
        d->reject();
    };
    favoriyeBas(grup, 3);
    QCOMPARE(hizliEkleKodlari, QStringList{favori::bosKod});
    QVERIFY2((*sp)->boxTexts().contains(QStringLiteral("\"-\" BOŞ FAVORİ YERİNİN İŞARETİDİR, BARKOD OLAMAZ. "
                                                       "BARKODU GİRİNİZ.")),
             qPrintable((*sp)->boxTexts().join(QLatin1Char('|'))));
    QCOMPARE(tf->value(QStringLiteral("SELECT count(*) FROM URUNLER WHERE trim(barkod) = '-'")),
             QStringLiteral("0"));
    // Another empty slot: nothing is sold; the quick add is offered again.
    favoriyeBas(grup, 4);
    QCOMPARE(f->sepet().sayi(), 0);
    QCOMPARE(hizliEkleKodlari, (QStringList{favori::bosKod, favori::bosKod}));
    QCOMPARE(tf->value(QStringLiteral("SELECT count(*) FROM URUNLER")), QStringLiteral("4"));
}

void TestUrunSeciniz::resimliFavoriler()
{
    QImage kirmizi(40, 40, QImage::Format_RGB32);
    kirmizi.fill(Qt::red);
    QVERIFY(urunResmiKaydet(QStringLiteral("8690001"), kirmizi));
    tf->exec(QStringLiteral("UPDATE RESFAVORILER SET hizliurun5 = 'ÇAY 500 G', hizliurunkodu5 = '8690001'"));
    baslat();
    const QImage karo = f->favoriler->ares[4]->picture().toImage();
    QVERIFY(!f->favoriler->Picture10->isVisible());
    f->favoriler->Option2->click();
    QVERIFY(f->Text1->hasFocus());
    QCOMPARE(f->favoriler->ares[4]->toolTip(), QStringLiteral("ÇAY 500 G"));
    QCOMPARE(f->favoriler->ares[4]->picture().toImage().pixelColor(20, 20), QColor(Qt::red));
    QCOMPARE(f->favoriler->ares[3]->toolTip(), QStringLiteral("ÜRÜN YOK"));

    // Reassigned to a product without a picture: the numbered tile again, not the old picture.
    tf->exec(QStringLiteral("UPDATE RESFAVORILER SET hizliurun5 = 'TUZ', hizliurunkodu5 = '8690003'"));
    f->favoriler->grup1->click();
    QVERIFY(f->favoriler->Picture3->isVisible() && !f->favoriler->Picture10->isVisible());
    f->favoriler->Option2->click();
    QCOMPARE(f->favoriler->ares[4]->toolTip(), QStringLiteral("TUZ"));
    QCOMPARE(f->favoriler->ares[4]->picture().toImage(), karo);

    // Hover and press effects on one button only.
    QCOMPARE(f->favoriler->ares[4]->hoverEffect(), 20);
    QCOMPARE(f->favoriler->ares[4]->pressOffset(), 2);
}

void TestUrunSeciniz::sifirlama_data()
{
    QTest::addColumn<bool>("evet");
    QTest::addColumn<bool>("tabloEksik");

    QTest::newRow("Evet") << true << false;
    QTest::newRow("Hayır") << false << false;
    QTest::newRow("Evet, biri yazılamıyor") << true << true;
}

void TestUrunSeciniz::sifirlama()
{
    QFETCH(bool, evet);
    QFETCH(bool, tabloEksik);

    for (FavoriGrubu g : {FavoriGrubu::Birinci, FavoriGrubu::Ikinci, FavoriGrubu::Resimli})
        tf->exec(QStringLiteral("UPDATE %1 SET hizliurun1 = 'ÇAY 500 G', hizliurunkodu1 = '8690001', "
                                "hizliurun18 = 'TUZ', hizliurunkodu18 = '8690003'")
                     .arg(favori::tablo(g)));
    if (tabloEksik)
        tf->exec(QStringLiteral("ALTER TABLE RESFAVORILER RENAME TO ESKIRESFAVORILER"));
    const QVector<QStringList> urunler = tf->rows(QStringLiteral("SELECT * FROM URUNLER ORDER BY otokod"));
    baslat();
    f->favoriler->grup2->click();
    QCOMPARE(f->favoriler->gh[0]->text(), QStringLiteral("ÇAY 500 G"));
    (*sp)->answers.enqueue(evet ? platform::Answer::Yes : platform::Answer::No);
    f->favoriler->Button3->click();

    QCOMPARE((*sp)->boxes[0].text, QStringLiteral("FAVORİ ÜRÜNLER SIFIRLANSIN MI?"));
    QVERIFY((*sp)->boxes[0].yesNo);
    QVERIFY((*sp)->boxes[0].defaultNo);
    QCOMPARE((*sp)->boxes[0].icon, platform::Icon::Question);
    const bool sifirlandi = evet && !tabloEksik;
    for (FavoriGrubu g : {FavoriGrubu::Birinci, FavoriGrubu::Ikinci}) {
        for (int n = 1; n <= 30; ++n) {
            QString ad = QStringLiteral("ÜRÜN YOK");
            QString kod = QStringLiteral("-");
            if (!sifirlandi && n == 1) {
                ad = QStringLiteral("ÇAY 500 G");
                kod = QStringLiteral("8690001");
            } else if (!sifirlandi && n == 18) {
                ad = QStringLiteral("TUZ");
                kod = QStringLiteral("8690003");
            }
            QCOMPARE(slot(g, QStringLiteral("hizliurun"), n), ad);
            QCOMPARE(slot(g, QStringLiteral("hizliurunkodu"), n), kod);
        }
    }
    QCOMPARE(tf->rows(QStringLiteral("SELECT * FROM URUNLER ORDER BY otokod")), urunler);
    if (sifirlandi) {
        QCOMPARE((*sp)->boxes.size(), 2);
        QCOMPARE((*sp)->boxes[1].text,
                 QStringLiteral("FAVORİ ÜRÜNLER SIFIRLANDI. AYARLARIN ETKİN OLMASI İÇİN "
                                "PROGRAMI YENİDEN BAŞLATIN."));
        QCOMPARE((*sp)->boxes[1].title, QStringLiteral("BİLGİ"));
        QCOMPARE((*sp)->exitCodes, QList<int>{0});
        QCOMPARE(f->favoriler->h[0]->text(), QStringLiteral("ÜRÜN YOK"));
        QCOMPARE(f->favoriler->gh[0]->text(), QStringLiteral("ÜRÜN YOK"));
        QCOMPARE(f->favoriler->ares[17]->toolTip(), QStringLiteral("ÜRÜN YOK"));
        for (int n = 1; n <= 18; ++n)
            QCOMPARE(slot(FavoriGrubu::Resimli, QStringLiteral("hizliurunkodu"), n), QStringLiteral("-"));
    } else {
        QVERIFY((*sp)->exitCodes.isEmpty());
        QCOMPARE(f->favoriler->h[0]->text(), QStringLiteral("ÇAY 500 G"));
        QCOMPARE(f->favoriler->gh[0]->text(), QStringLiteral("ÇAY 500 G"));
        // A failed reset says so and changes nothing.
        QCOMPARE((*sp)->boxes.size(), tabloEksik ? 2 : 1);
        if (tabloEksik)
            QVERIFY((*sp)->boxes[1].text.startsWith(QStringLiteral("FAVORİ ÜRÜNLER SIFIRLANAMADI.")));
    }
}

namespace {

// The rows of a picture that hold ink darker than its background (its commonest colour), top and
// bottom; an empty range when there is none.
std::pair<int, int> murekkepSatirlari(const QImage &resim, const QRect &alan)
{
    QHash<QRgb, int> sayilar;
    for (int y = alan.top(); y <= alan.bottom(); ++y)
        for (int x = alan.left(); x <= alan.right(); ++x)
            ++sayilar[resim.pixel(x, y)];
    const QRgb zemin = std::max_element(sayilar.cbegin(), sayilar.cend()).key();
    int ust = -1;
    int alt = -1;
    for (int y = alan.top(); y <= alan.bottom(); ++y)
        for (int x = alan.left(); x <= alan.right(); ++x)
            if (qGray(zemin) - qGray(resim.pixel(x, y)) > 80) {
                if (ust < 0)
                    ust = y;
                alt = y;
            }
    return {ust, alt};
}

} // namespace

void TestUrunSeciniz::aramaKutusuHarfleriTam_data()
{
    // Letters that stand above the capitals' height and the ones that go below the line.
    QTest::addColumn<QString>("yazi");
    QTest::newRow("dotted İ and breve Ğ") << QStringLiteral("İĞ");
    QTest::newRow("circumflex and descender") << QStringLiteral("ÂŞÇ");
    QTest::newRow("small letters") << QStringLiteral("ğüşiöçjy");
}

void TestUrunSeciniz::aramaKutusuHarfleriTam()
{
    // Typed into the search box, every letter is drawn whole: the ink of the text in the box is as
    // tall as the ink of the same text drawn in the box's font on an open page.
    QFETCH(QString, yazi);
    QLineEdit kasa;
    UrunSeciniz s(&kasa);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    s.urunbul->setFocus();
    for (const QChar harf : yazi)
        QTest::sendKeyEvent(QTest::Click, s.urunbul, Qt::Key_unknown, QString(harf), Qt::NoModifier);
    QCOMPARE(s.urunbul->text(), yazi);
    // Drawn as it stands when the user looks at it: no text cursor or selection over the letters.
    s.urunbul->clearFocus();
    s.urunbul->deselect();
    const QImage kutu = s.urunbul->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Inside the box's frame.
    const auto [kutuUst, kutuAlt] = murekkepSatirlari(kutu, kutu.rect().adjusted(3, 3, -3, -3));
    QVERIFY(kutuUst >= 0);

    const QFontMetrics fm(s.urunbul->font());
    QImage acik(fm.horizontalAdvance(yazi) + 40, 3 * fm.height(), QImage::Format_RGB32);
    acik.fill(Qt::white);
    {
        QPainter boya(&acik);
        boya.setFont(s.urunbul->font());
        boya.setPen(Qt::black);
        boya.drawText(20, fm.height() + fm.ascent(), yazi);
    }
    const auto [acikUst, acikAlt] = murekkepSatirlari(acik, acik.rect());
    QVERIFY2(kutuAlt - kutuUst >= acikAlt - acikUst - 1,
             qPrintable(QStringLiteral("%1 px of ink in a box %2 px high, %3 px on an open page")
                            .arg(kutuAlt - kutuUst + 1)
                            .arg(s.urunbul->height())
                            .arg(acikAlt - acikUst + 1)));
}

void TestUrunSeciniz::ekranGoruntusu()
{
    tf->exec(QStringLiteral("UPDATE FAVORILER SET hizliurun1 = 'ÇAY 500 G', hizliurunkodu1 = '8690001', "
                            "hizliurun2 = 'KAŞAR PEYNİR', hizliurunkodu2 = '8690002', hizliurun5 = 'SABUN', "
                            "hizliurunkodu5 = '5550001'"));
    QImage mavi(40, 40, QImage::Format_RGB32);
    mavi.fill(QColor(40, 120, 200));
    QVERIFY(urunResmiKaydet(QStringLiteral("8690002"), mavi));
    tf->exec(
        QStringLiteral("UPDATE RESFAVORILER SET hizliurun2 = 'KAŞAR PEYNİR', hizliurunkodu2 = '8690002'"));
    baslat();
    f->favoriler->h[0]->click();
    f->favoriler->h[1]->click();
    QCOMPARE(f->sepet().sayi(), 2);
    QCoreApplication::processEvents();
    QImage resim = f->grab().toImage();
    QVERIFY(resim.save(testOutputPath(QStringLiteral("till_favourites.png"))));
    // The favourite captions read whole on their buttons, the strip's choices too.
    QCOMPARE(kusurluKontroller(f.get(), resim,
                               {f->favoriler->h[0], f->favoriler->h[1], f->favoriler->h[4],
                                f->favoriler->h[29], f->favoriler->grup1, f->favoriler->grup2,
                                f->favoriler->Option2, f->favoriler->Button3, f->favoriler->Label3})
                 .join(u'|'),
             QString());
    f->favoriler->Option2->click();
    QCoreApplication::processEvents();
    resim = f->grab().toImage();
    QVERIFY(resim.save(testOutputPath(QStringLiteral("till_picture_favourites.png"))));
    // The picture favourites instead of the text grid, the second one showing the product's own
    // blue picture.
    QCOMPARE(kusurluKontroller(f.get(), resim,
                               {f->favoriler->ares[0], f->favoriler->ares[1], f->favoriler->ares[17]})
                 .join(u'|'),
             QString());
    QVERIFY(!f->favoriler->h[0]->isVisible());
    const QRect ikinci(f->favoriler->ares[1]->mapTo(f.get(), QPoint()), f->favoriler->ares[1]->size());
    QVERIFY(yakinPikselSayisi(resim, ikinci, QColor(40, 120, 200), 10) >
            ikinci.width() * ikinci.height() / 4);
    const QRect ilk(f->favoriler->ares[0]->mapTo(f.get(), QPoint()), f->favoriler->ares[0]->size());
    QCOMPARE(yakinPikselSayisi(resim, ilk, QColor(40, 120, 200), 10), 0);

    QLineEdit kasa;
    UrunSeciniz s(&kasa);
    s.resize(1100, 650);
    s.show();
    resim = s.grab().toImage();
    QVERIFY(resim.save(testOutputPath(QStringLiteral("product_chooser.png"))));
    QCOMPARE(kusurluKontroller(&s, resim,
                               {s.gruparacmb, s.depomagazacmb, s.urunbul, s.urunaratxt, s.aktarbtn,
                                s.jcbutton1, s.Label12, s.csayi})
                 .join(u'|'),
             QString());
}

// A till runs all day: an opening of the chooser leaves none of its drawings behind once it has
// closed. The style keeps what it draws of the controls under the palette it drew them with, and
// every opening has palettes of its own: after the twentieth opening, the process's pixmap cache
// holds no more than after the first (the till's own drawings).
void TestUrunSeciniz::acilislarBirikmez()
{
    baslat();
    int acikken = 0; // the cache while the chooser is drawn, the most of any opening
    (*sp)->onModal = [&acikken](QDialog *d) {
        auto *s = qobject_cast<UrunSeciniz *>(d);
        QVERIFY(s);
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s));
        s->repaint(); // the list, its header, the boxes and the buttons
        acikken = std::max(acikken, QPixmapCache::totalUsed());
        s->jcbutton1->click();
    };
    const auto acKapat = [&] {
        f->urunsec->click();
        QCoreApplication::processEvents(); // the turn after the window went
        f->repaint();
        return QPixmapCache::totalUsed();
    };
    // The first opening leaves the till in the state every later one finds it in (the focus back
    // on its button); the figures are counted from the next.
    acKapat();
    const int ilk = acKapat();
    // The chooser's drawings do go through the cache, so a cache that kept them would grow.
    QVERIFY2(acikken > 0, "the style cached nothing while the chooser was drawn");
    int son = ilk;
    for (int i = 2; i <= 20; ++i)
        son = acKapat();
    QCOMPARE((*sp)->modalCount, 21);
    // In KB, as the cache counts.
    QVERIFY2(son <= ilk,
             qPrintable(QStringLiteral("%1 KB in the pixmap cache after the first opening, %2 KB after the "
                                       "twentieth")
                            .arg(ilk)
                            .arg(son)));
}

// The chooser opened at the till reads and writes on the till's own connection. Its reads hold nothing there:
// another till writes while the chooser reads its list (without waiting: that connection has no busy wait),
// and the sale the till has going when the chooser opens is stored with the product it hands over, after a
// favourite assigned in it and the other till's write, whose stock the sale goes on from.
void TestUrunSeciniz::kasaninBaglantisinda()
{
    baslat();
    f->Text1->setFocus();
    QTest::keyClicks(f->Text1, QStringLiteral("8690001"));
    QTest::keyClick(f->Text1, Qt::Key_Return);
    QCOMPARE(f->sepet().sayi(), 1);

    auto baska = tf->connect();
    sqlite3_busy_timeout(baska->handle(), 0);
    struct Izleme
    {
        VeriBaglanti *baska = nullptr;
        int listeOkumasi = 0; // the chooser's statements of every key run on the till's connection
        bool okurken = false;
        int yazimlar = 0;
        QString hata;
    } iz;
    iz.baska = baska.get();
    sqlite3 *kasa = f->veriBaglanti().handle();
    QVERIFY(kasa);
    sqlite3_trace_v2(
        kasa, SQLITE_TRACE_STMT,
        [](unsigned, void *baglam, void *, void *metin) {
            auto *iz = static_cast<Izleme *>(baglam);
            if (QByteArray(static_cast<const char *>(metin)) == urunsecimi::TumSorgu) {
                ++iz->listeOkumasi;
                iz->okurken = true;
            }
            return 0;
        },
        &iz);
    // Inside the chooser's read of its keys: another till's write.
    sqlite3_progress_handler(
        kasa, 1,
        [](void *baglam) {
            auto *iz = static_cast<Izleme *>(baglam);
            if (!iz->okurken)
                return 0;
            iz->okurken = false;
            if (iz->baska->SQL_KOMUT_ISLE(
                    QStringLiteral("UPDATE URUNLER SET stok = '7' WHERE barkod = '8690002'")))
                ++iz->yazimlar;
            else
                iz->hata = iz->baska->sonHata();
            return 0;
        },
        &iz);
    (*sp)->onModal = [&](QDialog *d) {
        auto *s = qobject_cast<UrunSeciniz *>(d);
        QVERIFY(s);
        s->show();
        QCOMPARE(barkodlar(*s), (QStringList{"8690001", "8690002", "5550001", "8690003"}));
        s->ListView1->setCurrentIndex(s->ListView1->model()->index(1, 0));
        s->menuOgesi(FavoriGrubu::Birinci, 3)->trigger();
        s->aktarbtn->click();
    };
    f->urunsec->click();
    sqlite3_progress_handler(kasa, 0, nullptr, nullptr);
    sqlite3_trace_v2(kasa, 0, nullptr, nullptr);
    QCOMPARE((*sp)->modalCount, 1);
    QVERIFY((*sp)->boxes.isEmpty());
    QCOMPARE(iz.listeOkumasi, 1);
    QCOMPARE(iz.hata, QString());
    QCOMPARE(iz.yazimlar, 1);
    QCOMPARE(slot(FavoriGrubu::Birinci, QStringLiteral("hizliurunkodu"), 3), QStringLiteral("8690002"));

    // The till takes the handed-over code and sells both lines in cash.
    QCOMPARE(f->Text1->text(), QStringLiteral("8690002"));
    QTest::keyClick(f->Text1, Qt::Key_Return);
    QCOMPARE(f->sepet().sayi(), 2);
    QTest::keyClick(f->Text1, Qt::Key_F5);
    QTest::keyClick(f->Text1, Qt::Key_F12);
    QTest::keyClick(f->Text1, Qt::Key_F4);
    QCOMPARE((*sp)->boxTexts(), QStringList());
    QVERIFY(f->sepet().bos());
    QCOMPARE(tf->rows(QStringLiteral("SELECT barkod, miktar FROM KAYITLAR ORDER BY otokod")),
             (QVector<QStringList>{{"8690001", "1"}, {"8690002", "1"}}));
    QCOMPARE(tf->value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690001'")),
             QStringLiteral("9"));
    QCOMPARE(tf->value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '8690002'")),
             QStringLiteral("6"));
}

QTEST_MAIN(TestUrunSeciniz)
#include "tst_urunseciniz.moc"
