// Amounts typed into the program's boxes, across its windows, read back by SQL from another
// connection: each box keeps what it stores as typed, or refuses it with the cash entry's words.
// And the payment of a sale that names no receipt, corrected and returned in either order, with
// the day's cash and card summed by a second process over plain SQLite. And an amount refused,
// clicked into and typed again: the new entry replaces the refused one.

#include "cash/kasaraporu.h"
#include "cash/kasayaparagircik.h"
#include "cash/nakitraporfrm.h"
#include "common/settings.h"
#include "customers/hesap.h"
#include "customers/musteri.h"
#include "customers/musterikarti.h"
#include "customers/musteritahsilatfrm.h"
#include "platform/scripted.h"
#include "products/stokaktarim.h"
#include "products/urunkartiduzenleyici.h"
#include "products/urunler.h"
#include "reports/iadepaneli.h"
#include "reports/satis_rapor.h"
#include "reports/satislistesimodeli.h"
#include "tests/customers/musterikoy.h"
#include "tests/support/penceretesti.h"
#include "tests/support/surec.h"
#include "till/anaform.h"
#include "till/odemepaneli.h"
#include "till/stoksuzsatisfrm.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/metinkutusu.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeView>

#include <functional>

namespace {

const QDateTime Simdi(QDate(2026, 4, 6), QTime(10, 15, 30));
const QString Barkod = QStringLiteral("8690000000074");

// The refusals, in the words of the cash entry.
const QString KurusUstu = QStringLiteral("VİRGÜLDEN SONRA EN ÇOK 2 HANE YAZILABİLİR. KAYIT YAPILMADI.");
const QString DortHaneUstu = QStringLiteral("VİRGÜLDEN SONRA EN ÇOK 4 HANE YAZILABİLİR. KAYIT YAPILMADI.");

// What a box stored: the column read back before and after the entry ("" without a row).
struct Okunan
{
    QString once;
    QString sonra;
};

} // namespace

class TestParaKutulari : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void kutular_data();
    void kutular();
    void fissizOdeme_data();
    void fissizOdeme();
    void reddedilenYenidenYazilir_data();
    void reddedilenYenidenYazilir();

private:
    // Types the value into the named box of its window, confirms, and reads the box's column.
    Okunan yaz(const QString &kutu, const QString &deger);
    Okunan kasaya(const QString &deger);
    Okunan odemeye(int kutu, const QString &deger);
    Okunan tahsilata(const QString &deger);
    Okunan hesapKartina(bool fiyat, const QString &deger);
    Okunan urunKartina(int kutu, const QString &deger);
    Okunan aktarima(int sutun, const QString &deger);
};

void TestParaKutulari::init()
{
    PencereTesti::init();
    if (QTest::currentTestFailed())
        return;
    (*m_platform)->fixedNow = Simdi;
}

void TestParaKutulari::kutular_data()
{
    // Every box, with the part of a unit it keeps: money to the kuruş (the drawer, the payments,
    // a customer's collections) and the four decimals of an amount (prices, quantities, stock,
    // as the product card and the stock import keep them alike).
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QString>("mesaj"); // empty: stored as typed
    const char *kuruslu[] = {"cash entry", "payment card", "payment cash", "payment total", "collection"};
    const char *dortHaneli[] = {"account line price",    "account line quantity", "product purchase price",
                                "product sale price",    "product stock",         "product critical stock",
                                "import purchase price", "import sale price",     "import stock",
                                "import critical stock"};
    for (const char *k : kuruslu) {
        // A payment's boxes hold six characters: the smallest part they can take is 0,0001.
        const QString kucuk = QLatin1String(k).startsWith(QLatin1String("payment"))
                                  ? QStringLiteral("0,0001")
                                  : QStringLiteral("0,00005");
        QTest::addRow("%s, 0,005", k) << QString::fromLatin1(k) << QStringLiteral("0,005") << KurusUstu;
        QTest::addRow("%s, %s", k, qPrintable(kucuk)) << QString::fromLatin1(k) << kucuk << KurusUstu;
    }
    for (const char *k : dortHaneli) {
        QTest::addRow("%s, 0,005", k) << QString::fromLatin1(k) << QStringLiteral("0,005") << QString();
        QTest::addRow("%s, 0,00005", k)
            << QString::fromLatin1(k) << QStringLiteral("0,00005") << DortHaneUstu;
    }
}

void TestParaKutulari::kutular()
{
    QFETCH(QString, kutu);
    QFETCH(QString, deger);
    QFETCH(QString, mesaj);
    const Okunan o = yaz(kutu, deger);
    if (QTest::currentTestFailed())
        return;
    if (mesaj.isEmpty()) {
        QCOMPARE(o.sonra, deger);
        return;
    }
    QCOMPARE(o.sonra, o.once);
    // The stock import names the rows it leaves out in its notice, the boxes in a box of their own.
    if (kutu.startsWith(QLatin1String("import")))
        return;
    QVERIFY2((*m_platform)->boxTexts().contains(mesaj), qPrintable((*m_platform)->boxTexts().join(u'|')));
}

Okunan TestParaKutulari::yaz(const QString &kutu, const QString &deger)
{
    const QStringList odeme{"payment card", "payment cash", "payment total"};
    const QStringList urun{"product purchase price", "product sale price", "product stock",
                           "product critical stock"};
    const QStringList aktarim{"import purchase price", "import sale price", "import stock",
                              "import critical stock"};
    if (kutu == QLatin1String("cash entry"))
        return kasaya(deger);
    if (odeme.contains(kutu))
        return odemeye(int(odeme.indexOf(kutu)), deger);
    if (kutu == QLatin1String("collection"))
        return tahsilata(deger);
    if (kutu.startsWith(QLatin1String("account line")))
        return hesapKartina(kutu.endsWith(QLatin1String("price")), deger);
    if (urun.contains(kutu))
        return urunKartina(int(urun.indexOf(kutu)), deger);
    if (aktarim.contains(kutu))
        return aktarima(int(aktarim.indexOf(kutu)), deger);
    qWarning("no such box: %s", qPrintable(kutu));
    return {QStringLiteral("?"), QStringLiteral("?")};
}

Okunan TestParaKutulari::kasaya(const QString &deger)
{
    const QString sql = QStringLiteral("SELECT tutar FROM KASA");
    Okunan o{m_folder->value(sql), {}};
    kasayaparagircik w(QStringLiteral("KASİYER"));
    w.paraGirisiHazirla();
    w.show();
    w.aciklamatxt->setPlainText(QStringLiteral("AÇILIŞ"));
    w.tutartxt->setFocus();
    w.tutartxt->selectAll();
    QTest::keyClicks(w.tutartxt, deger);
    w.Button1->click();
    o.sonra = m_folder->value(sql);
    return o;
}

Okunan TestParaKutulari::odemeye(int kutu, const QString &deger)
{
    // A cash sale of 100 with its receipt.
    m_folder->exec(QStringLiteral("INSERT INTO ODEMELER (toplamtutar, islemtarihi, nakitodemetutari, "
                                  "kartodemetutari, iskontotutari, nakitodeme, kartodeme, iskontoodeme, "
                                  "kullanici, fisno) VALUES ('100', '06.04.2026 09:00:00', '100', '0', '0', "
                                  "'NAKIT', 'KREDI KARTI', 'ISKONTO', 'KASİYER', '41')"));
    const QString sutun = QStringList{"kartodemetutari", "nakitodemetutari", "toplamtutar"}.at(kutu);
    const QString sql = QStringLiteral("SELECT %1 FROM ODEMELER").arg(sutun);
    Okunan o{m_folder->value(sql), {}};
    nakitraporfrm w(QStringLiteral("FİRMA"));
    w.show();
    w.Button1->click();
    w.Button2->click();
    if (!w.Picture4->isVisibleTo(&w)) {
        qWarning("the correction panel did not open");
        return {o.once, QStringLiteral("?")};
    }
    MetinKutusu *kutular[] = {w.karttxt, w.nakittxt, w.tutartxt};
    MetinKutusu *m = kutular[kutu];
    m->setFocus();
    m->selectAll();
    QTest::keyClicks(m, deger);
    w.jcbutton7->click();
    o.sonra = m_folder->value(sql);
    return o;
}

Okunan TestParaKutulari::tahsilata(const QString &deger)
{
    const qint64 cari = musteriKoy(*m_folder, QStringLiteral("12"), QStringLiteral("ALİ"));
    const QString sql = QStringLiteral("SELECT tutar FROM MUSTERIDATA");
    Okunan o{m_folder->value(sql), {}};
    auto vb = m_folder->connect();
    musterikarti k;
    k.musteriyiYaz(*musteriler::MusteriOku(*vb, cari));
    k.show();
    (*m_platform)->onModal = [&](QDialog *d) {
        auto *t = qobject_cast<musteritahsilatfrm *>(d);
        if (!t)
            return;
        t->tutartxt->setFocus();
        t->tutartxt->selectAll();
        QTest::keyClicks(t->tutartxt, deger);
        t->jcbutton1->click();
        t->close();
    };
    k.Button3->click();
    (*m_platform)->onModal = {};
    o.sonra = m_folder->value(sql);
    return o;
}

Okunan TestParaKutulari::hesapKartina(bool fiyat, const QString &deger)
{
    const qint64 cari = musteriKoy(*m_folder, QStringLiteral("12"), QStringLiteral("ALİ"));
    const QString sql = QStringLiteral("SELECT %1 FROM MUSTERIDATA").arg(fiyat ? "fiyat" : "miktar");
    Okunan o{m_folder->value(sql), {}};
    auto vb = m_folder->connect();
    musterikarti k;
    k.musteriyiYaz(*musteriler::MusteriOku(*vb, cari));
    k.show();
    k.urunkodutxt->setText(QStringLiteral("X"));
    k.urunaditxt->setText(QStringLiteral("ELDEN ÜRÜN"));
    k.miktartxt->setText(QStringLiteral("2"));
    k.fiyattxt->setText(QStringLiteral("5"));
    MetinKutusu *m = fiyat ? k.fiyattxt : k.miktartxt;
    m->setFocus();
    m->selectAll();
    QTest::keyClicks(m, deger);
    k.Button1->click();
    o.sonra = m_folder->value(sql);
    return o;
}

Okunan TestParaKutulari::urunKartina(int kutu, const QString &deger)
{
    m_folder->exec(QStringLiteral("INSERT INTO URUN_GRUPKODU (grupkodu) VALUES ('GIDA')"));
    const QString sutun = QStringList{"alfiyat", "satfiyat", "stok", "kritikstok"}.at(kutu);
    const QString sql = QStringLiteral("SELECT %1 FROM URUNLER WHERE barkod = ?").arg(sutun);
    Okunan o{m_folder->value(sql, {Barkod}), {}};
    urunler w;
    w.show();
    QTest::keyClick(w.urunbul, Qt::Key_F2);
    UrunKartiDuzenleyici *kart = w.kart;
    kart->barkodtxt->setText(Barkod);
    kart->uruntxt->setText(QStringLiteral("TUZ 1 KG"));
    kart->alistxt->setText(QStringLiteral("0"));
    kart->satistxt->setText(QStringLiteral("2"));
    kart->stoktxt->setText(QStringLiteral("1"));
    kart->kritiktxt->setText(QStringLiteral("0"));
    kart->grupcmb->setCurrentIndex(kart->grupcmb->findText(QStringLiteral("GIDA")));
    kart->depomagazacmb->setCurrentIndex(0);
    MetinKutusu *kutular[] = {kart->alistxt, kart->satistxt, kart->stoktxt, kart->kritiktxt};
    MetinKutusu *m = kutular[kutu];
    m->setFocus();
    m->selectAll();
    QTest::keyClicks(m, deger);
    kart->jcbutton7->click();
    o.sonra = m_folder->value(sql, {Barkod});
    return o;
}

Okunan TestParaKutulari::aktarima(int sutun, const QString &deger)
{
    // The value as a number cell, as a spreadsheet program keeps a typed number.
    QStringList satir{Barkod,
                      QStringLiteral("TUZ 1 KG"),
                      QStringLiteral("#0"),
                      QStringLiteral("#2"),
                      QStringLiteral("#1"),
                      QStringLiteral("#0"),
                      QStringLiteral("GIDA")};
    satir[2 + sutun] = QLatin1Char('#') + QString(deger).replace(u',', u'.');
    const QString yol = m_folder->file(QStringLiteral("stok.xlsx"));
    const SurecSonucu yazan = programiCalistir(QStringLiteral(STOK_XLSX_YAZ), {yol, satir.join(u'\t')});
    if (!yazan.basarili()) {
        qWarning("the workbook was not written: %s", qPrintable(yazan.aciklama()));
        return {QString(), QStringLiteral("?")};
    }
    const QString sql = QStringLiteral("SELECT %1 FROM URUNLER WHERE barkod = ?")
                            .arg(QStringList{"alfiyat", "satfiyat", "stok", "kritikstok"}.at(sutun));
    Okunan o{m_folder->value(sql, {Barkod}), {}};
    const stokaktarim::Okunan okunan = stokaktarim::calismaKitabiOku(yol);
    auto vb = m_folder->connect();
    if (!okunan.satirlar.isEmpty() &&
        !stokaktarim::stoklaraAktar(*vb, okunan.satirlar, QStringLiteral("MAGAZA")).tamam)
        qWarning("the import wrote nothing");
    const QString bildirim = stokaktarim::okumaBildirimi(okunan);
    o.sonra = m_folder->value(sql, {Barkod});
    if (o.sonra.isEmpty() && !bildirim.contains(QLatin1String("HANEDEN FAZLASI")))
        o.sonra = QStringLiteral("<no notice: %1>").arg(bildirim);
    return o;
}

void TestParaKutulari::fissizOdeme_data()
{
    QTest::addColumn<bool>("iadedenOnce");
    QTest::newRow("corrected, then returned") << true;
    QTest::newRow("returned, then corrected") << false;
}

void TestParaKutulari::fissizOdeme()
{
    // A sale without a barcode: 10,00 in cash, its payment naming no receipt. The cashier then
    // moves it to the card in the payments report, before or after the line is returned from the
    // sales report. Whatever the order, the drawer pays back what it took.
    QFETCH(bool, iadedenOnce);
    {
        stoksuzsatisfrm satis(QStringLiteral("KASİYER"));
        satis.show();
        satis.fiyattxt->setFocus();
        satis.fiyattxt->selectAll();
        QTest::keyClicks(satis.fiyattxt, QStringLiteral("10"));
        satis.nakit->click();
        satis.jcbutton7->click();
    }
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT toplamtutar, nakitodemetutari, kartodemetutari, "
                                           "coalesce(fisno, '') FROM ODEMELER")),
             (QVector<QStringList>{{"10", "10", "0", ""}}));

    QStringList duzeltmeKutulari;
    const auto duzelt = [&] {
        nakitraporfrm w(QStringLiteral("FİRMA"));
        w.show();
        w.Button1->click();
        w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
        const int once = int((*m_platform)->boxes.size());
        w.Button2->click();
        if (w.Picture4->isVisibleTo(&w)) {
            w.karttxt->setText(QStringLiteral("10"));
            w.nakittxt->setText(QStringLiteral("0"));
            w.jcbutton7->click();
        }
        duzeltmeKutulari = (*m_platform)->boxTexts().mid(once);
    };
    const auto iadeEt = [&] {
        (*m_platform)->fixedNow = Simdi.addSecs(600);
        Satis_Rapor w(satisrapor::Tablo::Kayitlar);
        w.show();
        QCOMPARE(w.model->rowCount(), 1);
        w.ListView1->setCurrentIndex(w.model->index(0, 0));
        w.jcbutton4->click();
        w.iadepanel->iadetxt->setText(QStringLiteral("1"));
        w.iadepanel->jcbutton7->click();
        QVERIFY2((*m_platform)->lastBoxText().startsWith(QStringLiteral("İADE İŞLEMİ TAMAMLANDI")),
                 qPrintable((*m_platform)->lastBoxText()));
    };
    if (iadedenOnce) {
        duzelt();
        iadeEt();
    } else {
        iadeEt();
        duzelt();
    }
    // The correction says why it is not made.
    QCOMPARE(duzeltmeKutulari.size(), 1);
    QVERIFY2(duzeltmeKutulari.first().contains(QStringLiteral("FİŞ NUMARASINA BAĞLI DEĞİL")),
             qPrintable(duzeltmeKutulari.first()));

    // The day's payments summed by another process over plain SQLite, in kuruş: the sale and its
    // refund cancel out, in cash as in card.
    const QString kurus =
        QStringLiteral("CAST(round(CAST(replace(replace(%1, '.', ''), ',', '.') AS REAL) * 100) AS INTEGER)");
    const QString toplam =
        QStringLiteral("SELECT CAST(total(%1) AS INTEGER) || '/' || CAST(total(%2) AS INTEGER) "
                       "|| '/' || count(*) FROM ODEMELER WHERE islemtarihi LIKE '06.04.2026%'")
            .arg(kurus.arg(QLatin1String("nakitodemetutari")), kurus.arg(QLatin1String("kartodemetutari")));
    QCOMPARE(ikinciSurec(m_folder->file(QStringLiteral("data.pvx")), settings::databasePassword(), toplam),
             QStringLiteral("0/0/2"));
    // And the register status of the day: nothing sold, nothing in the drawer.
    kasaraporu durum(QStringLiteral("KASİYER"), QStringLiteral("FİRMA"));
    durum.Listele();
    QCOMPARE(
        (QStringList{durum.toplamsatislbl->text(), durum.nakitsatislbl->text(), durum.sondurumlbl->text()}),
        (QStringList{"0,00", "0,00", "0,00"}));
}

void TestParaKutulari::reddedilenYenidenYazilir_data()
{
    QTest::addColumn<QString>("kutu");
    for (const char *kutu : {"split payment card", "cash entry", "payment correction"})
        QTest::newRow(kutu) << QString::fromLatin1(kutu);
}

void TestParaKutulari::reddedilenYenidenYazilir()
{
    // 20,005 typed and confirmed is refused with a box. The cashier clicks into the box, which puts
    // the cursor into the refused text, and types 200: that replaces it (never 20,005200, past the
    // box's length or its kuruş), the confirmation takes it without a refusal, and 200 is stored.
    QFETCH(QString, kutu);
    QString sql;
    MetinKutusu *m = nullptr;
    std::function<void()> onayla;
    std::unique_ptr<anaform> kasa;
    std::unique_ptr<kasayaparagircik> giris;
    std::unique_ptr<nakitraporfrm> duzeltme;
    if (kutu == QLatin1String("split payment card")) {
        // A sale of 500, split: 300 in cash, the card what is typed.
        m_folder->addProduct(QStringLiteral("8690001"), QStringLiteral("ÇAY 500 G"), QStringLiteral("500"));
        kasa = std::make_unique<anaform>();
        kasa->HaklariUygula(Haklar::tumu());
        kasa->kasamizlbl->setText(QStringLiteral("TEST-1"));
        kasa->show();
        QApplication::setActiveWindow(kasa.get());
        QVERIFY(QTest::qWaitForWindowActive(kasa.get()));
        kasa->Text1->setFocus();
        QTest::keyClicks(kasa->Text1, QStringLiteral("8690001"));
        QTest::keyClick(kasa->Text1, Qt::Key_Return);
        QTest::keyClick(kasa->Text1, Qt::Key_F5);
        QVERIFY(kasa->odemePaneliAcik());
        kasa->odemepanel->parcali->click();
        kasa->odemepanel->nakittxt->setText(QStringLiteral("300"));
        m = kasa->odemepanel->karttxt;
        onayla = [&] { QTest::keyClick(m, Qt::Key_F4); };
        sql = QStringLiteral("SELECT kartodemetutari FROM ODEMELER");
    } else if (kutu == QLatin1String("cash entry")) {
        giris = std::make_unique<kasayaparagircik>(QStringLiteral("KASİYER"));
        giris->paraGirisiHazirla();
        giris->show();
        giris->aciklamatxt->setPlainText(QStringLiteral("AÇILIŞ"));
        m = giris->tutartxt;
        onayla = [&] { giris->Button1->click(); };
        sql = QStringLiteral("SELECT tutar FROM KASA");
    } else {
        // A cash sale of 500 with its receipt, moved to the card.
        m_folder->exec(QStringLiteral("INSERT INTO ODEMELER (toplamtutar, islemtarihi, nakitodemetutari, "
                                      "kartodemetutari, iskontotutari, nakitodeme, kartodeme, iskontoodeme, "
                                      "kullanici, fisno) VALUES ('500', '06.04.2026 09:00:00', '500', '0', "
                                      "'0', 'NAKIT', 'KREDI KARTI', 'ISKONTO', 'KASİYER', '41')"));
        duzeltme = std::make_unique<nakitraporfrm>(QStringLiteral("FİRMA"));
        duzeltme->show();
        duzeltme->Button1->click();
        duzeltme->Button2->click();
        QVERIFY(duzeltme->Picture4->isVisibleTo(duzeltme.get()));
        duzeltme->nakittxt->setText(QStringLiteral("300"));
        m = duzeltme->karttxt;
        onayla = [&] { duzeltme->jcbutton7->click(); };
        sql = QStringLiteral("SELECT kartodemetutari FROM ODEMELER");
    }
    QWidget *pencere = m->window();
    QApplication::setActiveWindow(pencere);
    QVERIFY(QTest::qWaitForWindowActive(pencere));
    m->setFocus();
    m->selectAll();
    QTest::keyClicks(m, QStringLiteral("20,005"));
    onayla();
    const QStringList ret = (*m_platform)->boxTexts();
    QCOMPARE(ret.size(), 1);
    QVERIFY2(ret.first().startsWith(QStringLiteral("VİRGÜLDEN SONRA EN ÇOK 2 HANE YAZILABİLİR.")),
             qPrintable(ret.first()));
    QCOMPARE(m->text(), QStringLiteral("20,005"));
    QVERIFY(m->hasFocus());
    (*m_platform)->boxes.clear();

    QTest::mouseClick(m, Qt::LeftButton);
    QVERIFY(!m->hasSelectedText());
    QTest::keyClicks(m, QStringLiteral("200"));
    QCOMPARE(m->text(), QStringLiteral("200"));
    onayla();
    QStringList reddedilen;
    for (const platform::ShownBox &b : std::as_const((*m_platform)->boxes))
        if (b.icon == platform::Icon::Critical || b.icon == platform::Icon::Warning)
            reddedilen << b.text;
    QVERIFY2(reddedilen.isEmpty(), qPrintable(reddedilen.join(u'|')));
    QCOMPARE(m_folder->value(sql), QStringLiteral("200"));
}

QTEST_MAIN(TestParaKutulari)
#include "tst_para_kutulari.moc"
