// A stock typed into every box that stores one as typed (the critical-stock list's correction, the
// product card, a workbook's cell taken by the stock import): refused with a box, or stored in a form
// that a real sale at the till then lowers by exactly one, read back by SQL in another process; and
// the same texts stored by another program, read by cdbl in the sqlcipher shell. And the product
// list and the sales list showing and counting each stored text alike.

#include "common/oturum.h"
#include "common/settings.h"
#include "platform/scripted.h"
#include "products/exceldenstokaktarfrm.h"
#include "products/kritikstoklar.h"
#include "products/urunkartiduzenleyici.h"
#include "products/urunler.h"
#include "products/urunlistesi.h"
#include "reports/satis_rapor.h"
#include "reports/satislistesimodeli.h"
#include "tests/support/penceretesti.h"
#include "tests/support/sqlcipherkabugu.h"
#include "tests/support/surec.h"
#include "till/anaform.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/metinkutusu.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTreeView>

namespace {

const QString Barkod = QStringLiteral("8690000000074");
const QString Ad = QStringLiteral("TUZ 1 KG");
// The characters the critical-stock list's box holds.
constexpr int KritikKutuHanesi = 7;

} // namespace

class TestYazilanStok : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void yazilanStok_data();
    void yazilanStok();
    void listelerAyniOkur_data();
    void listelerAyniOkur();

private:
    // The product's stock as a second process reads it ("" without the product).
    QString stok() const;
    // Types the stock into the critical-stock list's correction and applies it.
    void kritikListeye(const QString &yazilan);
    // Opens the product's card, types the stock into it and saves it.
    void urunKartina(const QString &yazilan);
    // Imports a workbook whose row holds the stock as a text cell.
    void calismaKitabina(const QString &yazilan);
    // Sells one of the product at the till, paid in cash.
    void sat();
};

void TestYazilanStok::init()
{
    PencereTesti::init();
    if (QTest::currentTestFailed())
        return;
    (*m_platform)->fixedNow = QDateTime(QDate(2026, 4, 6), QTime(10, 15, 30));
    m_folder->exec(QStringLiteral("INSERT INTO URUN_GRUPKODU (grupkodu) VALUES ('GIDA')"));
}

QString TestYazilanStok::stok() const
{
    return ikinciSurec(m_folder->file(QStringLiteral("data.pvx")), settings::databasePassword(),
                       QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = '%1'").arg(Barkod));
}

void TestYazilanStok::yazilanStok_data()
{
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("saklanan"); // empty: refused with the box
    QTest::addColumn<QString>("satistanSonra");
    QTest::addColumn<QString>("kutuMetni"); // the refusal
    // The critical-stock list's box takes any character: a point that groups no thousands is
    // refused, a grouped number kept as typed. The card's number boxes take digits and one comma:
    // a point they drop is judged as typed, so "12.5" is refused rather than stored as 125, and a
    // thousands point is kept as the number; its refusal names what was typed, not what the box kept
    // ("15" of "1a5"). A workbook's cell is read as a number of the shop's
    // form and stored in its plain form. A stock another program stored is read by cdbl in the
    // sqlcipher shell (the program's functions loaded): NULL for a text that is no number.
    const QMap<QString, QString> kutular{
        {QStringLiteral("kritik"), QStringLiteral("GEÇERLİ BİR STOK DEĞERİ GİRİN!")},
        {QStringLiteral("kitap"),
         QStringLiteral("ŞU SATIRLARDAKİ DEĞERLER OKUNAMADIĞI İÇİN BU SATIRLAR ALINMADI: 2")},
        {QStringLiteral("sql"), QStringLiteral("NULL")}};
    const auto kartta = [](const QString &yazilan) {
        return QStringLiteral("STOK MİKTARI OLARAK YAZILAN \"%1\" GEÇERLİ BİR SAYI DEĞİL.").arg(yazilan);
    };
    const QString yok;
    // What each box stores (critical-stock list, card, workbook; cdbl's reading) and the stock
    // after one is sold; a row of empty texts is refused everywhere.
    const struct
    {
        const char *yazilan;
        QStringList saklanan;
        QString satistanSonra;
    } satirlar[] = {
        {"12.5", {yok, yok, yok, yok}, yok},
        {"1.2.3", {yok, yok, yok, yok}, yok},
        // A grouped number whose first group starts with 0 is no number: half a kilo written with a
        // point is never 500.
        {"0.500", {yok, yok, yok, yok}, yok},
        {"0.005", {yok, yok, yok, yok}, yok},
        {"000.250", {yok, yok, yok, yok}, yok},
        {"00.500", {yok, yok, yok, yok}, yok},
        {"01.000", {yok, yok, yok, yok}, yok},
        {"-0.250", {yok, yok, yok, yok}, yok},
        {"0.500,25", {yok, yok, yok, yok}, yok},
        // A point is no decimal separator, after 0 as after 12.
        {"0.5", {yok, yok, yok, yok}, yok},
        {"1.000", {"1.000", "1000", "1000", "1000"}, QStringLiteral("999")},
        {"12,5", {"12,5", "12,5", "12,5", "12.5"}, QStringLiteral("11,5")},
    };
    const QStringList sira{"kritik", "kart", "kitap", "sql"};
    // The critical-stock list's box holds seven characters: a longer entry is refused whole while
    // it is typed, as a scan is.
    const QString uzun = QStringLiteral("YENİ STOK EN FAZLA 7 KARAKTER OLABİLİR");
    for (const auto &s : satirlar)
        for (int k = 0; k < sira.size(); ++k) {
            const QString yazilan = QString::fromUtf8(s.yazilan);
            const bool sigmaz = sira.at(k) == QLatin1String("kritik") && yazilan.size() > KritikKutuHanesi;
            QTest::addRow("%s, %s", qPrintable(sira.at(k)), s.yazilan)
                << sira.at(k) << yazilan << s.saklanan.at(k)
                << (sira.at(k) == QLatin1String("sql") ? yok : s.satistanSonra)
                << (sigmaz                                ? uzun
                    : sira.at(k) == QLatin1String("kart") ? kartta(yazilan)
                                                          : kutular.value(sira.at(k)));
        }
    QTest::newRow("kritik, 0.500,2") << "kritik"
                                     << "0.500,2"
                                     << ""
                                     << "" << kutular.value(QStringLiteral("kritik"));
    // The box drops the sign: a stock of -5 is not stored as 5.
    QTest::newRow("kart, -5") << "kart"
                              << "-5"
                              << ""
                              << "" << kartta(QStringLiteral("-5"));
    QTest::newRow("kart, 1a5") << "kart"
                               << "1a5"
                               << ""
                               << "" << kartta(QStringLiteral("1a5"));
}

void TestYazilanStok::yazilanStok()
{
    QFETCH(QString, kutu);
    QFETCH(QString, yazilan);
    QFETCH(QString, saklanan);
    QFETCH(QString, satistanSonra);
    QFETCH(QString, kutuMetni);
    if (kutu == QLatin1String("sql")) {
        if (!sqlcipherVar())
            QSKIP("the sqlcipher shell is not installed");
        QVERIFY(m_folder->addProduct(Barkod, Ad, QStringLiteral("2"), yazilan, QStringLiteral("1"),
                                     QStringLiteral("GIDA"), QStringLiteral("5")));
        const KabukCiktisi k = sqlcipherKabugu(
            m_folder->file(QStringLiteral("data.pvx")),
            QStringLiteral("SELECT ifnull(cdbl(stok), 'NULL') FROM URUNLER WHERE barkod = '%1';\n")
                .arg(Barkod),
            {.anahtar = settings::databasePassword(), .uzanti = true});
        QCOMPARE(k.hatalar, QString());
        QCOMPARE(k.cikti, saklanan.isEmpty() ? kutuMetni : saklanan);
        return;
    }
    // Below its critical stock of 5, so the critical-stock list shows it.
    if (kutu != QLatin1String("kitap"))
        QVERIFY(m_folder->addProduct(Barkod, Ad, QStringLiteral("2"), QStringLiteral("1"),
                                     QStringLiteral("1"), QStringLiteral("GIDA"), QStringLiteral("5")));
    const QString once = stok();
    if (kutu == QLatin1String("kritik"))
        kritikListeye(yazilan);
    else if (kutu == QLatin1String("kart"))
        urunKartina(yazilan);
    else
        calismaKitabina(yazilan);
    if (QTest::currentTestFailed())
        return;
    if (saklanan.isEmpty()) {
        const QString kutular = (*m_platform)->boxTexts().join(u'\n');
        QVERIFY2(kutular.contains(kutuMetni), qPrintable(kutular));
        QCOMPARE(stok(), once);
        return;
    }
    QCOMPARE(stok(), saklanan);
    (*m_platform)->boxes.clear();
    sat();
    if (QTest::currentTestFailed())
        return;
    // The sale read the stored stock and lowered it, with no box about a stock it could not read.
    QVERIFY2((*m_platform)->boxes.isEmpty(), qPrintable((*m_platform)->boxTexts().join(u'|')));
    QCOMPARE(stok(), satistanSonra);
}

void TestYazilanStok::kritikListeye(const QString &yazilan)
{
    KritikStoklar w;
    w.setStokDuzeltebilir(true);
    w.show();
    QTreeWidgetItem *satir = nullptr;
    for (QTreeWidgetItem *oge : w.ListView1->rows())
        if (oge->text(0) == Barkod)
            satir = oge;
    QVERIFY(satir);
    w.ListView1->setCurrentItem(satir);
    w.Button1->click();
    QVERIFY(w.Picture2->isVisibleTo(&w));
    w.stoktxt->setFocus();
    w.stoktxt->selectAll();
    QTest::keyClicks(w.stoktxt, yazilan);
    if (yazilan.size() > KritikKutuHanesi) {
        QCOMPARE(w.stoktxt->text(), QString());
        return;
    }
    QCOMPARE(w.stoktxt->text(), yazilan);
    w.jcbutton7->click();
}

void TestYazilanStok::urunKartina(const QString &yazilan)
{
    urunler w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.ListView1->setCurrentIndex(w.ListView1->model()->index(0, urunkarti::Barkod));
    QTest::keyClick(w.urunbul, Qt::Key_F3);
    QCOMPARE(w.kart->barkodtxt->text(), Barkod);
    w.kart->stoktxt->setFocus();
    w.kart->stoktxt->selectAll();
    QTest::keyClicks(w.kart->stoktxt, yazilan);
    w.kart->jcbutton7->click();
    // Either the refusal alone, or the question of the update that was answered.
    const QStringList kutular = (*m_platform)->boxTexts();
    QCOMPARE(kutular.size(), 1);
    if (kutular.first() != QStringLiteral("ÜRÜN BİLGİLERİ GÜNCELLENSİN Mİ?"))
        QVERIFY2(w.kart->stoktxt->hasFocus(), qPrintable(kutular.first()));
}

void TestYazilanStok::calismaKitabina(const QString &yazilan)
{
    // The columns' names in the first row, as a shop keeps its list; the stock a text cell.
    const QString yol = m_folder->file(QStringLiteral("stok.xlsx"));
    const QStringList baslik{"Barkod", "Ürün", "Alış", "Satış", "Stok", "Kritik", "Grup"};
    const QStringList satir{Barkod,
                            Ad,
                            QStringLiteral("#1"),
                            QStringLiteral("#2"),
                            yazilan,
                            QStringLiteral("#5"),
                            QStringLiteral("GIDA")};
    const SurecSonucu yazan =
        programiCalistir(QStringLiteral(STOK_XLSX_YAZ), {yol, baslik.join(u'\t'), satir.join(u'\t')});
    QVERIFY2(yazan.basarili(), qPrintable(yazan.aciklama()));
    exceldenstokaktarfrm w;
    w.show();
    (*m_platform)->fileNames.enqueue(yol);
    w.Button4->click();
    if (w.Button3->isEnabled())
        w.Button3->click();
}

void TestYazilanStok::sat()
{
    anaform kasa;
    kasa.HaklariUygula(Haklar::tumu());
    kasa.kasamizlbl->setText(QStringLiteral("AYŞE"));
    kasa.show();
    QApplication::setActiveWindow(&kasa);
    QVERIFY(QTest::qWaitForWindowActive(&kasa));
    kasa.Text1->setFocus();
    QTest::keyClicks(kasa.Text1, Barkod);
    QTest::keyClick(kasa.Text1, Qt::Key_Return);
    QTest::keyClick(kasa.Text1, Qt::Key_F12);
    QTest::keyClick(kasa.Text1, Qt::Key_F5);
    QTest::keyClick(kasa.Text1, Qt::Key_F4);
    QVERIFY(kasa.sepet().bos());
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM KAYITLAR WHERE barkod = ?"), {Barkod}),
             QStringLiteral("1"));
}

void TestYazilanStok::listelerAyniOkur_data()
{
    // Stored by another program or an older version as a product's sale price and a sale line's
    // amount, beside a product and a line of 10.
    QTest::addColumn<QString>("kayitli");
    QTest::addColumn<QString>("hucre");  // as both lists show it
    QTest::addColumn<QString>("toplam"); // the sales total; the product list's, or none when empty
    QTest::newRow("decimal point, two places") << "12.50"
                                               << "12.50"
                                               << "";
    QTest::newRow("decimal point") << "12.5"
                                   << "12.5"
                                   << "";
    QTest::newRow("points that group nothing") << "1.2.3"
                                               << "1.2.3"
                                               << "";
    QTest::newRow("a group of four") << "1.2500"
                                     << "1.2500"
                                     << "";
    QTest::newRow("thousands") << "1.000"
                               << "1.000,00"
                               << "1.010,00";
    QTest::newRow("thousands with a comma") << "1.234,50"
                                            << "1.234,50"
                                            << "1.244,50";
    QTest::newRow("decimal comma") << "12,5"
                                   << "12,50"
                                   << "22,50";
    QTest::newRow("letters") << "abc"
                             << "abc"
                             << "";
}

void TestYazilanStok::listelerAyniOkur()
{
    QFETCH(QString, kayitli);
    QFETCH(QString, hucre);
    QFETCH(QString, toplam);
    m_folder->addProduct(QStringLiteral("3001"), QStringLiteral("A"), QStringLiteral("10"),
                         QStringLiteral("1"));
    m_folder->addProduct(QStringLiteral("3002"), QStringLiteral("B"), kayitli, QStringLiteral("1"));
    for (const auto &[barkod, tutar] : {std::pair{QStringLiteral("3001"), QStringLiteral("10")},
                                        std::pair{QStringLiteral("3002"), kayitli}})
        m_folder->exec(
            QStringLiteral("INSERT INTO KAYITLAR (barkod, uruncinsi, miktar, satfiyat, iskonto, tutar, "
                           "tarih, satistipi, alfiyat, kasa_adi, grupkodu, fisno, id) VALUES (?, "
                           "'X', '1', ?, '0', ?, '06.04.2026 09:00:00', 'NAKIT', '0', 'AYŞE', "
                           "'GIDA', '7', 'SATIS')"),
            {barkod, tutar, tutar});

    urunler u;
    u.show();
    const QAbstractItemModel *um = u.ListView1->model();
    QString urunHucresi;
    for (int r = 0; r < um->rowCount(); ++r)
        if (um->index(r, urunkarti::Barkod).data().toString() == QLatin1String("3002"))
            urunHucresi = um->index(r, urunkarti::SatisFiyati).data().toString();
    QCOMPARE(urunHucresi, hucre);
    // A number is counted in the totals; a text that is no number leaves them empty and is named.
    QCOMPARE(u.sft->text(), toplam);
    QCOMPARE((*m_platform)->boxTexts().isEmpty(), !toplam.isEmpty());

    Satis_Rapor s(satisrapor::Tablo::Kayitlar);
    s.show();
    QString satisHucresi;
    for (int r = 0; r < s.model->rowCount(); ++r)
        if (s.model->index(r, int(satisrapor::Sutun::Barkod)).data().toString() == QLatin1String("3002"))
            satisHucresi = s.model->index(r, int(satisrapor::Sutun::Tutar)).data().toString();
    QCOMPARE(satisHucresi, hucre);
    // The sales list counts the same number; a text that is no number it leaves out of its sums.
    QCOMPARE(s.satistoplamlbl->text(), toplam.isEmpty() ? QStringLiteral("10,00") : toplam);
}

QTEST_MAIN(TestYazilanStok)
#include "tst_yazilan_stok.moc"
