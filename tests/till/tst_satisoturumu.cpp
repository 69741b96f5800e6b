// The till's steps without a window: hold and take back, the basket on the way out, opening the
// line edits, deleting a line and clearing, the payment and the completed sale, the function keys. What the
// steps store is read back by SQL.

#include "common/settings.h"
#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "tests/support/testfolder.h"
#include "till/satisoturumu.h"

#include <QTest>
#include <QThread>

#include <sqlcipher/sqlite3.h>

#include <atomic>
#include <thread>

using namespace satis;

// Registered so these enums and types can be columns of the data-driven cases below.
Q_DECLARE_METATYPE(satis::Adim::Sonuc)
Q_DECLARE_METATYPE(satis::CikisKarari::Sonuc)
Q_DECLARE_METATYPE(satis::BekleyenDurumu::Sonuc)
Q_DECLARE_METATYPE(satis::OdemeTuru)
Q_DECLARE_METATYPE(satis::OdemeKutusu)
Q_DECLARE_METATYPE(satis::TusIsi)
Q_DECLARE_METATYPE(satis::SatisOturumu::SayiKutusu)

namespace {

// The thirteen columns a sale line is stored with in BEKLET, KAYITDISI and KAYITLAR, id last.
// satis() overwrites index 7 (satistipi) and 11 (fisno) by position, so this order must stay.
const QString kSatirSutunlari = QStringLiteral("barkod, uruncinsi, miktar, satfiyat, iskonto, tutar, tarih, "
                                               "satistipi, alfiyat, kasa_adi, grupkodu, fisno, id");
// The box a step gives when its write fails; the rows expect the basket untouched alongside it.
const QString kYazilamadi = QStringLiteral("İŞLEM KAYDEDİLEMEDİ. LİSTE OLDUĞU GİBİ DURUYOR.");

// The entry every scan uses: card payment type, cashier AYŞE, a fixed date text, and receipt 41,
// matching the counter Kasa sets.
GirisBilgisi giris()
{
    GirisBilgisi g;
    g.odemeTipi = odemetipi::kart;
    g.kasaAdi = QStringLiteral("AYŞE");
    g.tarih = QStringLiteral("01.03.2024 10:00:00");
    g.fisno = QStringLiteral("41");
    return g;
}

// A program folder with three products (A 10,00, B 2,50, C 0,20), a session on it with every
// right, and a second session standing for the same till's earlier run.
struct Kasa
{
    Kasa()
    {
        // A has stock 10, cost 6,00 and group GIDA; B and C get only a price.
        tf.addProduct(QStringLiteral("A"), QStringLiteral("ÇAY 500 G"), QStringLiteral("10,00"),
                      QStringLiteral("10"), QStringLiteral("6,00"), QStringLiteral("GIDA"));
        tf.addProduct(QStringLiteral("B"), QStringLiteral("ŞEKER 1 KG"), QStringLiteral("2,50"));
        tf.addProduct(QStringLiteral("C"), QStringLiteral("TUZ"), QStringLiteral("0,20"));
        // The counter is set to 41 so it agrees with the fisno in giris() and with the receipts
        // the satis rows expect.
        tf.exec(QStringLiteral("UPDATE FISNO SET fis_no = '41'"));
        vb = tf.connect();
        // The session is built on this process's connection with every right, so each test narrows
        // only the right it checks.
        oturum = std::make_unique<SatisOturumu>(*vb);
        oturum->setHaklar(Haklar::tumu());
    }

    // Scans the codes into the basket.
    void okut(SatisOturumu &o, const QStringList &kodlar)
    {
        // Each scan must come back without a warning. A failing QVERIFY here returns from this
        // helper only, and the test carries on.
        for (const QString &kod : kodlar)
            QVERIFY(o.DUZSATIS(kod, giris()).uyari.bos());
    }
    void okut(const QStringList &kodlar) { okut(*oturum, kodlar); }

    // An earlier run held these codes.
    void bekletilmis(const QStringList &kodlar)
    {
        // An empty list means nothing held; holding an empty basket would be refused.
        if (kodlar.isEmpty())
            return;
        // A second session on the same connection stands for the earlier run. It scans and holds,
        // then goes away, leaving its basket in BEKLET.
        SatisOturumu once(*vb);
        okut(once, kodlar);
        QVERIFY(once.Satisi_Beklet().yapildi());
    }

    // Makes every insert into the table fail.
    void bozuk(const QString &tablo)
    {
        // A trigger raising ABORT before each insert makes writes to the table fail while reads
        // still work, driving a step to its write error. The name carries the table, so triggers
        // on several tables can coexist.
        QVERIFY(tf.exec(QStringLiteral("CREATE TRIGGER dur_%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, "
                                       "'test'); END")
                            .arg(tablo)));
    }

    // The table's barcodes in the order they were written.
    QStringList barkodlar(const QString &tablo) const
    {
        QStringList b;
        for (const QStringList &r :
             tf.rows(QStringLiteral("SELECT barkod FROM %1 ORDER BY otokod").arg(tablo)))
            b.append(r.value(0));
        return b;
    }
    // Every line with all thirteen columns, in the order written.
    QVector<QStringList> satirlar(const QString &tablo) const
    {
        return tf.rows(QStringLiteral("SELECT %1 FROM %2 ORDER BY otokod").arg(kSatirSutunlari, tablo));
    }
    // Barcodes of the session's basket, in basket order.
    QStringList sepettekiler() const
    {
        QStringList b;
        for (const SatisSatiri &s : oturum->sepet().satirlar())
            b.append(s.barkod);
        return b;
    }
    // The basket's lines as a table stores them under the id.
    QVector<QStringList> sepetSatirlari(const QString &id) const
    {
        QVector<QStringList> r;
        // metinler() gives the twelve texts before id. Appending the id gives the shape satirlar()
        // reads back, so basket and table compare row for row.
        for (const SatisSatiri &s : oturum->sepet().satirlar())
            r.append(s.metinler() << id);
        return r;
    }

    // Declared in this order so destruction runs session, then connection, then folder. The
    // session never outlives its connection, nor the connection its folder.
    TestFolder tf;
    std::unique_ptr<VeriBaglanti> vb;
    std::unique_ptr<SatisOturumu> oturum;
};

} // namespace

// Each case builds its own Kasa, so every slot starts from a fresh database.
class TestSatisOturumu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bekletVeGeriAl_data();
    void bekletVeGeriAl();
    void bekleyenDurumu_data();
    void bekleyenDurumu();
    void cikistaSepet_data();
    void cikistaSepet();
    void bekleyenSayilamazsa();
    void ikiKasaAyniAndaBekletir_data();
    void ikiKasaAyniAndaBekletir();
    void acilislar_data();
    void acilislar();
    void silVeTemizle_data();
    void silVeTemizle();
    void satis_data();
    void satis();
    void okunamayanStok_data();
    void okunamayanStok();
    void fisNumarasi_data();
    void fisNumarasi();
    void tuslar_data();
    void tuslar();
    void miktarDuzeltmesi_data();
    void miktarDuzeltmesi();
    void sinirdakiSayilar_data();
    void sinirdakiSayilar();
    void duzenlemeVeSatis_data();
    void duzenlemeVeSatis();
    void sayiKutusundaBarkod_data();
    void sayiKutusundaBarkod();
};

void TestSatisOturumu::bekletVeGeriAl_data()
{
    QTest::addColumn<bool>("geriAl"); // take back, else hold
    QTest::addColumn<QStringList>("sepette");
    QTest::addColumn<QStringList>("bekleyen");
    QTest::addColumn<bool>("bozuk"); // writes to BEKLET fail
    QTest::addColumn<Adim::Sonuc>("sonuc");
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<bool>("barkodaDon");
    QTest::addColumn<QStringList>("bekletSonra");
    QTest::addColumn<QStringList>("sepetSonra");

    using S = Adim::Sonuc;
    const QStringList ab{"A", "B"};
    // Holding moves A and B into BEKLET and empties the screen.
    QTest::newRow("hold") << false << ab << QStringList{} << false << S::Yapildi << "" << false << ab
                          << QStringList{};
    // Nothing to hold: refused, and barkodaDon sends focus back to the barcode box.
    QTest::newRow("hold an empty basket")
        << false << QStringList{} << QStringList{} << false << S::Reddedildi << "BEKLETİLECEK İŞLEM YOK"
        << true << QStringList{} << QStringList{};
    // Only one basket may be held. With B held, holding A is refused and both stay where they
    // were.
    QTest::newRow("hold over a held basket")
        << false << QStringList{"A"} << QStringList{"B"} << false << S::Reddedildi
        << "BEKLEYEN BİR SATIŞ ZATEN VAR. ÖNCE ONU GERİ ALIN." << false << QStringList{"B"}
        << QStringList{"A"};
    // The write fails: nothing reaches BEKLET and A and B stay on the screen.
    QTest::newRow("hold fails") << false << ab << QStringList{} << true << S::KayitHatasi << kYazilamadi
                                << false << QStringList{} << ab;
    // Taking back moves the held A and B onto the empty screen and clears BEKLET.
    QTest::newRow("take back") << true << QStringList{} << ab << false << S::Yapildi << "" << false
                               << QStringList{} << ab;
    // A basket on the screen blocks taking back; both stay.
    QTest::newRow("take back over a basket")
        << true << QStringList{"A"} << QStringList{"B"} << false << S::Reddedildi
        << "EKRANDA SATIŞ VAR. BEKLEYEN SATIŞ İÇİN ÖNCE SATIŞI BİTİRİN YADA LİSTEYİ TEMİZLEYİN." << false
        << QStringList{"B"} << QStringList{"A"};
    // Nothing to take back (another till took the held basket a moment earlier): said, and done
    // with an empty basket.
    const QString yok = QStringLiteral("BEKLEYEN SATIŞ YOK: BAŞKA BİR KASADAN GERİ ALINMIŞ OLABİLİR.");
    QTest::newRow("take back with nothing held")
        << true << QStringList{} << QStringList{} << false << S::Yapildi << yok << true << QStringList{}
        << QStringList{};
    // The leading marker makes the test delete the held rows from a second process just before
    // taking back.
    QTest::newRow("take back what another till took")
        << true << QStringList{} << QStringList{"baska kasa", "A", "B"} << false << S::Yapildi << yok << true
        << QStringList{} << QStringList{};
}

void TestSatisOturumu::bekletVeGeriAl()
{
    QFETCH(bool, geriAl);
    QFETCH(QStringList, sepette);
    QFETCH(QStringList, bekleyen);
    QFETCH(bool, bozuk);
    Kasa k;
    // "baska kasa": the basket held is taken back by another till, in a process of its own.
    const bool baskaKasa = bekleyen.value(0) == QLatin1String("baska kasa");
    // The marker is dropped so the rest of the list is what the earlier run holds.
    if (baskaKasa)
        bekleyen.removeFirst();
    k.bekletilmis(bekleyen);
    if (baskaKasa) {
        // The held rows are confirmed, then deleted by the other process, whose output for a
        // DELETE is empty.
        QCOMPARE(k.barkodlar(QStringLiteral("BEKLET")), bekleyen);
        QCOMPARE(ikinciSurec(k.tf.file(QStringLiteral("data.pvx")), settings::databasePassword(),
                             QStringLiteral("DELETE FROM BEKLET")),
                 QString());
        // Nothing is held any more, which the later checks of BEKLET expect.
        bekleyen.clear();
    }
    // Snapshots taken before the step: the held rows, and the screen basket in BEKLET's row form,
    // for the comparisons after it.
    const QVector<QStringList> bekletilen = k.satirlar(QStringLiteral("BEKLET"));
    k.okut(sepette);
    const QVector<QStringList> ekrandaki = k.sepetSatirlari(QStringLiteral("BEKLET"));
    // The trigger is added after the setup has held its basket, so only the step under test fails.
    if (bozuk)
        k.bozuk(QStringLiteral("BEKLET"));

    // geriAl picks taking back, otherwise holding.
    const Adim a = geriAl ? k.oturum->BekletiYukle() : k.oturum->Satisi_Beklet();
    QTEST(a.sonuc, "sonuc");
    QFETCH(QString, kutu);
    // Box texts are compared by their start, since some go on with more text.
    QVERIFY2(kutu.isEmpty() ? a.kutu.bos() : a.kutu.mesaj.startsWith(kutu), qPrintable(a.kutu.mesaj));
    QTEST(a.barkodaDon, "barkodaDon");
    QTEST(k.barkodlar(QStringLiteral("BEKLET")), "bekletSonra");
    QTEST(k.sepettekiler(), "sepetSonra");
    if (a.yapildi() && !geriAl) // every text of the lines as they were on the screen
        QCOMPARE(k.satirlar(QStringLiteral("BEKLET")), ekrandaki);
    if (a.yapildi() && geriAl) // every text as it was held
        QCOMPARE(k.sepetSatirlari(QStringLiteral("BEKLET")), bekletilen);
}

void TestSatisOturumu::bekleyenDurumu_data()
{
    QTest::addColumn<QStringList>("sepette");
    QTest::addColumn<QStringList>("bekleyen");
    QTest::addColumn<BekleyenDurumu::Sonuc>("sonuc");
    QTest::addColumn<QString>("kutu");

    using S = BekleyenDurumu::Sonuc;
    // Nothing held gives Yok and no box, whatever is on the screen.
    QTest::newRow("nothing held") << QStringList{"A"} << QStringList{} << S::Yok << "";
    // A held basket while another is on the screen is only reported as waiting, without a box.
    QTest::newRow("held, basket on the screen") << QStringList{"A"} << QStringList{"B"} << S::Bekliyor << "";
    // A held basket and an empty screen give Yukle with a box telling of it.
    QTest::newRow("held, empty screen")
        << QStringList{} << QStringList{"B"} << S::Yukle << "BEKLEYEN SATIŞLARINIZ VAR";
}

void TestSatisOturumu::bekleyenDurumu()
{
    QFETCH(QStringList, sepette);
    QFETCH(QStringList, bekleyen);
    Kasa k;
    k.bekletilmis(bekleyen);
    k.okut(sepette);
    // This only asks; the checks below show neither the table nor the basket changed.
    const BekleyenDurumu d = k.oturum->BekletismisSatisVarmi();
    QTEST(d.sonuc, "sonuc");
    QTEST(d.kutu.mesaj, "kutu");
    // Asking takes nothing back.
    QCOMPARE(k.barkodlar(QStringLiteral("BEKLET")), bekleyen);
    QCOMPARE(k.sepettekiler(), sepette);
}

void TestSatisOturumu::cikistaSepet_data()
{
    QTest::addColumn<QStringList>("sepette");
    QTest::addColumn<QStringList>("bekleyen");
    QTest::addColumn<bool>("reddet"); // a restore: the database is about to be replaced
    QTest::addColumn<bool>("bozuk");  // writes to BEKLET fail
    QTest::addColumn<bool>("evet");   // the answer to the question
    QTest::addColumn<CikisKarari::Sonuc>("sonuc");
    QTest::addColumn<QString>("metin"); // the box, or the question
    QTest::addColumn<QStringList>("bekletSonra");
    QTest::addColumn<QStringList>("kayitdisiSonra");
    QTest::addColumn<bool>("bitebilir");

    using S = CikisKarari::Sonuc;
    // The restore column's usual value: not a restore.
    const bool tut = false;
    // The question's ending, shared by the rows that ask.
    const QString soru =
        QStringLiteral("\nSATIŞTAKİ ÜRÜNLER SİLİNSİN (KAYIT DIŞI İŞLEMLERE YAZILIR) VE PROGRAM "
                       "KAPATILSIN MI?");
    // With a basket held already, the question opens by saying so.
    const QString zatenVar =
        QStringLiteral("KASADA BİTMEMİŞ BİR SATIŞ VAR VE BEKLEYEN BİR SATIŞ ZATEN KAYITLI.") + soru;
    const QStringList ab{"A", "B"};
    // An empty screen never blocks leaving, and the held B stays.
    QTest::newRow("empty basket") << QStringList{} << QStringList{"B"} << tut << false << false
                                  << S::Bitebilir << "" << QStringList{"B"} << QStringList{} << true;
    QTest::newRow("empty basket, restore") << QStringList{} << QStringList{} << true << false << false
                                           << S::Bitebilir << "" << QStringList{} << QStringList{} << true;
    // A restore that is about to replace the database refuses to go with a basket on the screen,
    // and writes nothing.
    QTest::newRow("restore refuses a basket")
        << ab << QStringList{} << true << false << false << S::Kalmali
        << "SATIŞI BİTİRİN YADA LİSTEYİ TEMİZLEYİN." << QStringList{} << QStringList{} << false;
    // A basket on the way out is held for the next run, and the program may end.
    QTest::newRow("held")
        << ab << QStringList{} << tut << false << false << S::Bitebilir
        << "KASADAKİ SATIŞ BEKLETİLDİ. PROGRAM YENİDEN AÇILDIĞINDA KALDIĞINIZ YERDEN DEVAM EDEBİLİRSİNİZ."
        << ab << QStringList{} << true;
    // One basket is held already, so it asks. Answering yes voids A into KAYITDISI and the program
    // may end.
    QTest::newRow("held already, yes") << QStringList{"A"} << QStringList{"B"} << tut << false << true
                                       << S::Sor << zatenVar << QStringList{"B"} << QStringList{"A"} << true;
    // Answering no keeps A on the screen and the program stays.
    QTest::newRow("held already, no") << QStringList{"A"} << QStringList{"B"} << tut << false << false
                                      << S::Sor << zatenVar << QStringList{"B"} << QStringList{} << false;
    // Holding fails, so it asks with the failure first. Answering yes voids A and B.
    QTest::newRow("hold fails, yes") << ab << QStringList{} << tut << true << true << S::Sor
                                     << "KASADAKİ SATIŞ BEKLETİLEMEDİ.\n"
                                     << QStringList{} << ab << true;
}

void TestSatisOturumu::cikistaSepet()
{
    QFETCH(QStringList, sepette);
    QFETCH(QStringList, bekleyen);
    QFETCH(bool, reddet);
    QFETCH(bool, bozuk);
    QFETCH(bool, evet);
    QFETCH(QString, metin);
    Kasa k;
    k.bekletilmis(bekleyen);
    // A user without the clearing right leaves all the same.
    Haklar haklar = Haklar::tumu();
    haklar.temizle = false;
    // The clearing right is taken away, yet the rows expect voiding on the way out to work the
    // same.
    k.oturum->setHaklar(haklar);
    k.okut(sepette);
    // The screen basket in void-row form, id KAYITDISISATIS, to compare with the voided lines
    // below.
    const QVector<QStringList> ekrandaki = k.sepetSatirlari(QStringLiteral("KAYITDISISATIS"));
    if (bozuk)
        k.bozuk(QStringLiteral("BEKLET"));

    // The argument marks a restore.
    const CikisKarari c = k.oturum->CikistaSepet(reddet);
    QTEST(c.sonuc, "sonuc");
    // A Sor result carries a question and the others a box; whichever was shown is compared.
    const QString gosterilen = c.sonuc == CikisKarari::Sonuc::Sor ? c.soru.mesaj : c.kutu.mesaj;
    QVERIFY2(metin.isEmpty() ? gosterilen.isEmpty() : gosterilen.startsWith(metin), qPrintable(gosterilen));
    if (c.sonuc == CikisKarari::Sonuc::Sor)
        QVERIFY2(c.soru.mesaj.endsWith(QStringLiteral("VE PROGRAM KAPATILSIN MI?")),
                 qPrintable(c.soru.mesaj));
    bool bitebilir = c.sonuc == CikisKarari::Sonuc::Bitebilir;
    // Yes to the question runs cikistaSil, which voids the basket. Its success decides whether the
    // program may end.
    if (c.sonuc == CikisKarari::Sonuc::Sor && evet)
        bitebilir = k.oturum->cikistaSil().yapildi();
    QTEST(bitebilir, "bitebilir");
    QTEST(k.barkodlar(QStringLiteral("BEKLET")), "bekletSonra");
    QTEST(k.barkodlar(QStringLiteral("KAYITDISI")), "kayitdisiSonra");
    // Voided lines must keep every text they had on the screen.
    if (!k.barkodlar(QStringLiteral("KAYITDISI")).isEmpty())
        QCOMPARE(k.satirlar(QStringLiteral("KAYITDISI")), ekrandaki);
    // Once the program may end, the basket is empty (held or voided); else it stays.
    QCOMPARE(k.oturum->sepet().bos(), bitebilir);
}

void TestSatisOturumu::bekleyenSayilamazsa()
{
    // The held lines cannot be counted while they can still be written (the table has lost its key
    // column): a count that failed is no "nothing held", so no basket is held over one that may be
    // there, and leaving asks instead.
    platform::ScriptedScope sp;
    Kasa k;
    k.okut({QStringLiteral("A")});
    // BEKLET is rebuilt from the listed columns only. The copy lacks otokod, while inserts of
    // those columns would still succeed.
    QVERIFY(k.tf.exec(QStringLiteral("ALTER TABLE BEKLET RENAME TO BEKLET_ESKI")));
    QVERIFY(
        k.tf.exec(QStringLiteral("CREATE TABLE BEKLET AS SELECT %1 FROM BEKLET_ESKI").arg(kSatirSutunlari)));
    const auto bekletilen = [&k] { return k.tf.value(QStringLiteral("SELECT count(*) FROM BEKLET")); };

    // Holding is refused and the connection shows one box with the reason. Nothing is written and
    // A stays.
    const Adim a = k.oturum->Satisi_Beklet();
    QCOMPARE(a.sonuc, Adim::Sonuc::Reddedildi);
    QCOMPARE(sp->boxes.size(), 1); // the connection's, saying why
    QCOMPARE(bekletilen(), QStringLiteral("0"));
    QCOMPARE(k.sepettekiler(), QStringList{QStringLiteral("A")});

    // Asking for held baskets reports Yok here even though the count failed.
    QCOMPARE(k.oturum->BekletismisSatisVarmi().sonuc, BekleyenDurumu::Sonuc::Yok);

    // On the way out it asks instead of holding. The question opens with the failure and names the
    // missing otokod.
    const CikisKarari c = k.oturum->CikistaSepet(false);
    QCOMPARE(c.sonuc, CikisKarari::Sonuc::Sor);
    QVERIFY2(c.soru.mesaj.startsWith(QStringLiteral("KASADAKİ SATIŞ BEKLETİLEMEDİ.\n")) &&
                 c.soru.mesaj.contains(QStringLiteral("otokod")),
             qPrintable(c.soru.mesaj));
    QCOMPARE(bekletilen(), QStringLiteral("0"));
    QCOMPARE(k.sepettekiler(), QStringList{QStringLiteral("A")});
}

namespace {

// A till holds its basket by the button or on the way out of the program: whether it was held,
// and the box or question it gives.
struct Bekletis
{
    // Whether the basket ended up held.
    bool bekletildi = false;
    // The text of the box or question the step gave.
    QString metin;
};

// The button path holds with Satisi_Beklet. The way out calls CikistaSepet, where a held basket
// shows as Bitebilir and a refusal comes as a question.
Bekletis beklet(SatisOturumu &o, bool cikista)
{
    if (!cikista) {
        const Adim a = o.Satisi_Beklet();
        return {a.yapildi(), a.kutu.mesaj};
    }
    const CikisKarari c = o.CikistaSepet(false);
    return {c.sonuc == CikisKarari::Sonuc::Bitebilir,
            c.sonuc == CikisKarari::Sonuc::Sor ? c.soru.mesaj : c.kutu.mesaj};
}

// Stops a till's connection once its count of held lines has given its row, and runs the other
// till's hold meanwhile: until that hold is done, or until it waits for the first till's lock.
struct SayimdaDurdur
{
    // The first till's connection, whose result rows are traced.
    sqlite3 *db;
    // The other till's hold, run on its own thread while the first is stopped.
    std::function<void()> arada;
    // Set by that thread once arada has returned.
    std::atomic<bool> bitti{false};
    // Set by the second connection's busy handler once it waits for the file's lock.
    std::atomic<bool> bekliyor{false};
    // Ensures the stop happens once; read and written only on the first connection's thread.
    bool durdu = false;
    // The thread running arada.
    std::thread is;

    SayimdaDurdur(sqlite3 *db, std::function<void()> arada) : db(db), arada(std::move(arada))
    {
        // SQLITE_TRACE_ROW calls satir for each result row any statement on db produces.
        sqlite3_trace_v2(db, SQLITE_TRACE_ROW, &SayimdaDurdur::satir, this);
    }
    ~SayimdaDurdur()
    {
        // The trace is removed before the join so no callback runs during teardown. The join also
        // covers a thread bekle() did not wait for.
        sqlite3_trace_v2(db, 0, nullptr, nullptr);
        if (is.joinable())
            is.join();
    }
    // Waits for the other till's hold to finish before its result is read.
    void bekle()
    {
        if (is.joinable())
            is.join();
    }
    // On the first row of a statement whose SQL contains BeklemeSayisi, starts the other till's
    // hold. It then blocks the first connection inside that statement until the hold is done, the
    // other connection waits for the lock, or the poll runs out. Every other row passes straight
    // through.
    static int satir(unsigned, void *p, void *deyim, void *)
    {
        auto *d = static_cast<SayimdaDurdur *>(p);
        const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(deyim)));
        // durdu keeps a later row or a second count from starting another thread.
        if (d->durdu || !sql.contains(QLatin1String("BeklemeSayisi")))
            return 0;
        d->durdu = true;
        d->is = std::thread([d] {
            d->arada();
            d->bitti = true;
        });
        // Polls every millisecond, at most 20000 times, so a hold that neither finishes nor waits
        // cannot block the test for long.
        for (int ms = 0; ms < 20000 && !d->bitti && !d->bekliyor; ++ms)
            QThread::msleep(1);
        return 0;
    }
};

} // namespace

void TestSatisOturumu::ikiKasaAyniAndaBekletir_data()
{
    QTest::addColumn<bool>("birinciCikista"); // the till stopped between its count and its write
    QTest::addColumn<bool>("ikinciCikista");  // the till that holds meanwhile

    // Every pairing of the button and the way out for the two tills.
    QTest::newRow("button, button") << false << false;
    QTest::newRow("button, way out") << false << true;
    QTest::newRow("way out, button") << true << false;
    QTest::newRow("way out, way out") << true << true;
}

void TestSatisOturumu::ikiKasaAyniAndaBekletir()
{
    // Two tills on one folder, each on its own connection, hold at the same moment. The first has
    // counted no held line and is about to write when the second holds: one basket is held, the
    // second till is told as when a basket was held before, and its basket stays on its screen.
    QFETCH(bool, birinciCikista);
    QFETCH(bool, ikinciCikista);
    Kasa k;
    k.okut({QStringLiteral("A"), QStringLiteral("B")});
    // A second connection on the same file, so the two tills contend for the file's lock as two
    // programs would.
    const std::unique_ptr<VeriBaglanti> vb2 = k.tf.connect();
    SatisOturumu ikinci(*vb2);
    ikinci.setHaklar(Haklar::tumu());
    // The second till's basket is C alone.
    k.okut(ikinci, {QStringLiteral("C")});

    Bekletis ikinciSonuc;
    {
        // The first till is stopped inside its count of held lines, and the second till holds
        // meanwhile.
        SayimdaDurdur durdur(k.vb->handle(), [&] { ikinciSonuc = beklet(ikinci, ikinciCikista); });
        // The second till's waits for the file's lock are seen, and kept up as its timeout would.
        sqlite3_busy_handler(
            vb2->handle(),
            [](void *p, int n) {
                // Marks that the second connection is waiting, so the first stops blocking and
                // goes on to its write.
                static_cast<std::atomic<bool> *>(p)->store(true);
                QThread::msleep(2);
                // Retries every 2 ms for up to 2500 tries, about five seconds, and then gives up
                // with the busy result.
                return n < 2500 ? 1 : 0;
            },
            &durdur.bekliyor);
        // The first till holds; its count triggers the stop and the second till's hold inside it.
        const Bekletis birinciSonuc = beklet(*k.oturum, birinciCikista);
        // Joins the second till's thread before its result is read.
        durdur.bekle();
        // The count's row was seen, so the interleaving really took place.
        QVERIFY(durdur.durdu);
        QVERIFY2(birinciSonuc.bekletildi, qPrintable(birinciSonuc.metin));
    }
    // After the block the trace is gone and the thread joined. The second till must not have held,
    // and must be told a basket is already held, in the wording of its own path.
    QVERIFY2(!ikinciSonuc.bekletildi, qPrintable(ikinciSonuc.metin));
    QVERIFY2(ikinciSonuc.metin.startsWith(
                 ikinciCikista ? QStringLiteral("KASADA BİTMEMİŞ BİR SATIŞ VAR VE BEKLEYEN BİR "
                                                "SATIŞ ZATEN KAYITLI.")
                               : QStringLiteral("BEKLEYEN BİR SATIŞ ZATEN VAR.")),
             qPrintable(ikinciSonuc.metin));
    // A third process reads what the file holds: the first till's basket alone.
    QCOMPARE(ikinciSurec(k.tf.file(QStringLiteral("data.pvx")), settings::databasePassword(),
                         QStringLiteral("SELECT group_concat(barkod, ',') FROM (SELECT barkod FROM BEKLET "
                                        "ORDER BY otokod)")),
             QStringLiteral("A,B"));
    // The first till's basket left its screen, while the second keeps its one line, C.
    QVERIFY(k.oturum->sepet().bos());
    QCOMPARE(ikinci.sepet().sayi(), 1);
    QCOMPARE(ikinci.sepet().satir(0).barkod, QStringLiteral("C"));
}

void TestSatisOturumu::acilislar_data()
{
    QTest::addColumn<QString>("adim"); // the line-edit panel by its button or a double-click; a code's entry
    QTest::addColumn<QStringList>("sepette");
    QTest::addColumn<bool>("hak");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<Adim::Sonuc>("sonuc");
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<bool>("barkodaDon");

    using S = Adim::Sonuc;
    const QStringList a{"A"};
    // With the right and a basket, the line-edit panel opens.
    QTest::newRow("edit") << "degistir" << a << true << "" << S::Yapildi << "" << false;
    // An empty basket is refused with a box, and focus goes back to the barcode box.
    QTest::newRow("edit an empty basket")
        << "degistir" << QStringList{} << true << "" << S::Reddedildi << "LİSTEDE İŞLEM YOK." << true;
    // By the button without the right: unauthorised, with no box.
    QTest::newRow("edit without the right") << "degistir" << a << false << "" << S::Yetkisiz << "" << false;
    QTest::newRow("double-click") << "cift" << a << true << "" << S::Yapildi << "" << false;
    QTest::newRow("double-click on an empty basket")
        << "cift" << QStringList{} << true << "" << S::Reddedildi << "LİSTEDE İŞLEM YOK." << true;
    // By double-click without the right: unauthorised, with a box.
    QTest::newRow("double-click without the right")
        << "cift" << a << false << "" << S::Yetkisiz << "BU İŞLEM İÇİN YETKİNİZ YOK." << false;
    // Entering a code needs no edit right: it succeeds with hak false.
    QTest::newRow("a code") << "kod" << QStringList{} << false << "A" << S::Yapildi << "" << false;
    // An empty code is refused with a prompt to scan.
    QTest::newRow("no code") << "kod" << QStringList{} << true << "" << S::Reddedildi
                             << "LÜTFEN BARKODU OKUTUN YADA ELLE GİRİP AKTARA BASIN" << true;
}

void TestSatisOturumu::acilislar()
{
    QFETCH(QString, adim);
    QFETCH(QStringList, sepette);
    QFETCH(bool, hak);
    QFETCH(QString, kod);
    Kasa k;
    Haklar haklar = Haklar::tumu();
    // Only the edit right follows the row; every other right stays granted.
    haklar.degistir = hak;
    k.oturum->setHaklar(haklar);
    k.okut(sepette);
    // "kod" enters a code. Otherwise FiyatDegistir opens the panel, its argument telling a
    // double-click from the button.
    const Adim a = adim == QLatin1String("kod") ? k.oturum->kodGirildi(kod)
                                                : k.oturum->FiyatDegistir(adim == QLatin1String("cift"));
    QTEST(a.sonuc, "sonuc");
    QTEST(a.kutu.mesaj, "kutu");
    QTEST(a.barkodaDon, "barkodaDon");
    // The basket stays as it was.
    QCOMPARE(k.sepettekiler(), sepette);
}

void TestSatisOturumu::silVeTemizle_data()
{
    QTest::addColumn<bool>("temizle"); // clear, else delete the selected line
    QTest::addColumn<QStringList>("sepette");
    QTest::addColumn<int>("secili");
    QTest::addColumn<bool>("hak");
    QTest::addColumn<bool>("bozuk"); // writes to KAYITDISI fail
    QTest::addColumn<Adim::Sonuc>("sonuc");
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<bool>("barkodaDon");
    QTest::addColumn<QStringList>("kayitdisiSonra");
    QTest::addColumn<QStringList>("sepetSonra");

    using S = Adim::Sonuc;
    const QStringList abc{"A", "B", "C"};
    // Deleting index 1 voids B into KAYITDISI and keeps A and C.
    QTest::newRow("delete the second") << false << abc << 1 << true << false << S::Yapildi << "" << false
                                       << QStringList{"B"} << QStringList{"A", "C"};
    // -1 stands for no line selected.
    QTest::newRow("delete, nothing selected")
        << false << abc << -1 << true << false << S::Reddedildi << "LÜTFEN LİSTEDEN BİR SATIR SEÇİN." << false
        << QStringList{} << abc;
    // An empty basket is refused, and focus goes back to the barcode box.
    QTest::newRow("delete from an empty basket")
        << false << QStringList{} << -1 << true << false << S::Reddedildi << "SİLİNECEK ÜRÜN İŞLEM YOK!"
        << true << QStringList{} << QStringList{};
    // Without the right: unauthorised, and nothing is voided.
    QTest::newRow("delete without the right")
        << false << abc << 0 << false << false << S::Yetkisiz << "" << false << QStringList{} << abc;
    // The void write fails: KayitHatasi, and the basket is left whole.
    QTest::newRow("delete fails") << false << abc << 0 << true << true << S::KayitHatasi << kYazilamadi
                                  << false << QStringList{} << abc;
    // Clearing voids all three lines.
    QTest::newRow("clear") << true << abc << -1 << true << false << S::Yapildi << "" << false << abc
                           << QStringList{};
    // Clearing an empty basket succeeds with nothing written.
    QTest::newRow("clear an empty basket") << true << QStringList{} << -1 << true << false << S::Yapildi << ""
                                           << false << QStringList{} << QStringList{};
    QTest::newRow("clear without the right")
        << true << abc << -1 << false << false << S::Yetkisiz << "" << false << QStringList{} << abc;
    QTest::newRow("clear fails") << true << abc << -1 << true << true << S::KayitHatasi << kYazilamadi
                                 << false << QStringList{} << abc;
}

void TestSatisOturumu::silVeTemizle()
{
    QFETCH(bool, temizle);
    QFETCH(QStringList, sepette);
    QFETCH(int, secili);
    QFETCH(bool, hak);
    QFETCH(bool, bozuk);
    QFETCH(QString, kutu);
    Kasa k;
    Haklar haklar = Haklar::tumu();
    // Only the right of the step under test follows hak. Deleting checks satirsil with temizle
    // kept; clearing checks temizle with satirsil kept.
    haklar.satirsil = hak || temizle;
    haklar.temizle = hak || !temizle;
    k.oturum->setHaklar(haklar);
    k.okut(sepette);
    // Expected void rows: the whole basket for a clear, only the selected line for a delete.
    QVector<QStringList> beklenen = k.sepetSatirlari(QStringLiteral("KAYITDISISATIS"));
    if (!temizle && secili >= 0)
        beklenen = {beklenen.value(secili)};
    if (bozuk)
        k.bozuk(QStringLiteral("KAYITDISI"));

    // ListeyiTemizle clears; SatirSil deletes the given index.
    const Adim a = temizle ? k.oturum->ListeyiTemizle() : k.oturum->SatirSil(secili);
    QTEST(a.sonuc, "sonuc");
    QVERIFY2(kutu.isEmpty() ? a.kutu.bos() : a.kutu.mesaj.startsWith(kutu), qPrintable(a.kutu.mesaj));
    QTEST(a.barkodaDon, "barkodaDon");
    QTEST(k.barkodlar(QStringLiteral("KAYITDISI")), "kayitdisiSonra");
    // Voided rows keep every text of the basket line, under id KAYITDISISATIS.
    if (a.yapildi() && !sepette.isEmpty())
        QCOMPARE(k.satirlar(QStringLiteral("KAYITDISI")), beklenen);
    QTEST(k.sepettekiler(), "sepetSonra");
}

void TestSatisOturumu::satis_data()
{
    QTest::addColumn<OdemeTuru>("tur");
    QTest::addColumn<QString>("nakit");
    QTest::addColumn<QString>("kart");
    QTest::addColumn<QString>("iskonto");
    QTest::addColumn<QString>("fisno");     // the receipt-number box
    QTest::addColumn<QString>("baskaKasa"); // another till moved the counter to this meanwhile
    QTest::addColumn<bool>("bozuk");        // writes to KAYITLAR fail
    QTest::addColumn<Adim::Sonuc>("sonuc");
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<OdemeKutusu>("odak");
    QTest::addColumn<QStringList>("odeme");    // ODEMELER: total, cash, card, discount
    QTest::addColumn<QString>("satistipi");    // of every KAYITLAR line
    QTest::addColumn<QString>("satisFisNo");   // of every KAYITLAR line
    QTest::addColumn<QString>("sonrakiFisNo"); // FISNO afterwards

    using S = Adim::Sonuc;
    using K = OdemeKutusu;
    const QString no = QStringLiteral("41");
    // The basket: A and B, 12,50 in all; the box amounts are read for a split only.
    QTest::newRow("card") << OdemeTuru::Kart << "9"
                          << "9"
                          << "9" << no << "" << false << S::Yapildi << "" << K::Yok
                          << QStringList{"12,5", "0", "12,5", "0"} << "KREDI KARTI"
                          << "41"
                          << "42";
    // Cash: 12,5 stored as the cash part with type NAKIT; receipt 41 is taken and the counter
    // moves to 42.
    QTest::newRow("cash") << OdemeTuru::Nakit << ""
                          << ""
                          << "" << no << "" << false << S::Yapildi << "" << K::Yok
                          << QStringList{"12,5", "12,5", "0", "0"} << "NAKIT"
                          << "41"
                          << "42";
    // Split 5 + 7,50 = 12,50, stored as 5 and 7,5.
    QTest::newRow("split") << OdemeTuru::Parcali << "5"
                           << "7,50"
                           << "0" << no << "" << false << S::Yapildi << "" << K::Yok
                           << QStringList{"12,5", "5", "7,5", "0"} << "PARCALI"
                           << "41"
                           << "42";
    // Split 5 + 5 plus a discount of 2,50 = 12,50.
    QTest::newRow("split with a discount") << OdemeTuru::Parcali << "5"
                                           << "5"
                                           << "2,50" << no << "" << false << S::Yapildi << "" << K::Yok
                                           << QStringList{"12,5", "5", "5", "2,5"} << "PARCALI"
                                           << "41"
                                           << "42";
    // 5 + 5 = 10 is 2,50 short of 12,50: refused, with the shortfall named. Nothing is stored and
    // the counter stays 41.
    QTest::newRow("split short") << OdemeTuru::Parcali << "5"
                                 << "5"
                                 << "0" << no << "" << false << S::Reddedildi
                                 << "PARÇALI TUTARLAR, TOPLAM TUTARDAN AZ OLAMAZ. EKSİK TUTAR: 2,50" << K::Yok
                                 << QStringList{} << ""
                                 << ""
                                 << "41";
    // 5 + 8 = 13 goes past 12,50: refused.
    QTest::newRow("split over") << OdemeTuru::Parcali << "5"
                                << "8"
                                << "0" << no << "" << false << S::Reddedildi
                                << "PARÇALI TUTARLAR, TOPLAM TUTARDAN FAZLA OLAMAZ" << K::Yok << QStringList{}
                                << ""
                                << ""
                                << "41";
    // A card text that is no number is refused, with focus on the card box.
    QTest::newRow("split, card not a number")
        << OdemeTuru::Parcali << "5"
        << "yedi"
        << "0" << no << "" << false << S::Reddedildi << "PARÇALI ÖDEME TUTARLARINI KONTROL EDİN" << K::Kart
        << QStringList{} << ""
        << ""
        << "41";
    // A blank receipt box is refused, with focus on that box.
    QTest::newRow("no receipt number")
        << OdemeTuru::Kart << ""
        << ""
        << ""
        << " "
        << "" << false << S::Reddedildi << "FİŞ NO BOŞ OLAMAZ" << K::FisNo << QStringList{} << ""
        << ""
        << "41";
    // 4,5 is not a whole number.
    QTest::newRow("receipt number not whole")
        << OdemeTuru::Kart << ""
        << ""
        << ""
        << "4,5"
        << "" << false << S::Reddedildi << "FİŞ NO TAM SAYI OLMALIDIR." << K::FisNo << QStringList{} << ""
        << ""
        << "41";
    // Another till moved the counter to 42 after confirmation. The sale takes 42 instead of the
    // typed 41, and the counter goes to 43.
    QTest::newRow("another till took the number") << OdemeTuru::Nakit << ""
                                                  << ""
                                                  << "" << no << "42" << false << S::Yapildi << "" << K::Yok
                                                  << QStringList{"12,5", "12,5", "0", "0"} << "NAKIT"
                                                  << "42"
                                                  << "43";
    // The lines' insert fails, no payment row is left either, and the counter stays.
    QTest::newRow("write fails") << OdemeTuru::Kart << ""
                                 << ""
                                 << "" << no << "" << true << S::KayitHatasi << kYazilamadi << K::Yok
                                 << QStringList{} << ""
                                 << ""
                                 << "41";
}

void TestSatisOturumu::satis()
{
    QFETCH(OdemeTuru, tur);
    QFETCH(QString, fisno);
    QFETCH(QString, baskaKasa);
    QFETCH(bool, bozuk);
    QFETCH(QString, kutu);
    QFETCH(QString, satistipi);
    QFETCH(QString, satisFisNo);
    Kasa k;
    k.okut({QStringLiteral("A"), QStringLiteral("B")});
    // The lines before payment, to compare with what gets stored.
    const QVector<SatisSatiri> once = k.oturum->sepet().satirlar();
    // SatisiOnayla must succeed before satisiKaydet is called.
    QVERIFY(k.oturum->SatisiOnayla().yapildi());
    // Moving the counter after that stands for another till taking the number meanwhile.
    if (!baskaKasa.isEmpty())
        QVERIFY(k.tf.exec(QStringLiteral("UPDATE FISNO SET fis_no = ?"), {baskaKasa}));
    if (bozuk)
        k.bozuk(QStringLiteral("KAYITLAR"));

    OdemeGirisi g;
    g.tur = tur;
    QFETCH(QString, nakit);
    QFETCH(QString, kart);
    QFETCH(QString, iskonto);
    g.nakit = nakit;
    g.kart = kart;
    g.iskonto = iskonto;
    g.fisno = fisno;
    // A fixed moment, stored as "01.03.2024 10:05:00".
    const QDateTime an(QDate(2024, 3, 1), QTime(10, 5, 0));
    const SatisSonucu s = k.oturum->satisiKaydet(g, QStringLiteral("AYŞE"), an);
    QTEST(s.sonuc, "sonuc");
    QVERIFY2(kutu.isEmpty() ? s.kutu.bos() : s.kutu.mesaj.startsWith(kutu), qPrintable(s.kutu.mesaj));
    QTEST(s.odak, "odak");
    QTEST(k.tf.value(QStringLiteral("SELECT fis_no FROM FISNO")), "sonrakiFisNo");

    const QVector<QStringList> odemeler = k.tf.rows(
        QStringLiteral("SELECT toplamtutar, nakitodemetutari, kartodemetutari, iskontotutari, kullanici, "
                       "islemtarihi FROM ODEMELER"));
    const QVector<QStringList> kayitlar = k.satirlar(QStringLiteral("KAYITLAR"));
    if (!s.yapildi()) {
        // Nothing is stored and the basket stays on the screen.
        QVERIFY(odemeler.isEmpty());
        QVERIFY(kayitlar.isEmpty());
        QCOMPARE(k.sepettekiler(), (QStringList{"A", "B"}));
        QVERIFY(s.satirlar.isEmpty());
        return;
    }
    QFETCH(QStringList, odeme);
    // Exactly one payment row: the row's amounts, then the cashier and the moment.
    QCOMPARE(odemeler, (QVector<QStringList>{odeme + QStringList{"AYŞE", "01.03.2024 10:05:00"}}));
    // Every line as it was scanned, with the payment kind and the number the sale took.
    QCOMPARE(kayitlar.size(), once.size());
    for (int i = 0; i < once.size(); ++i) {
        // A stored line is its basket texts plus id SATIS. The sale sets the payment type at index
        // 7 and the receipt number at 11.
        QStringList beklenen = once[i].metinler() << QStringLiteral("SATIS");
        beklenen[7] = satistipi;
        beklenen[11] = satisFisNo;
        QCOMPARE(kayitlar[i], beklenen);
        // The receipt's lines carry the same.
        QCOMPARE(s.satirlar.value(i).metinler(), beklenen.mid(0, 12));
    }
    // alinanFisNo stays empty when the sale took the typed number, and names the number taken
    // otherwise, as with 42.
    QCOMPARE(s.alinanFisNo, satisFisNo == fisno ? QString() : satisFisNo);
    QVERIFY(k.oturum->sepet().bos());
}

void TestSatisOturumu::okunamayanStok_data()
{
    QTest::addColumn<QString>("stok");  // of ÇAY 500 G (A), as stored
    QTest::addColumn<QString>("sonra"); // as stored after one is sold
    QTest::addColumn<bool>("adlandirilir");

    // Stored texts that read as no number: left as they were, the product named.
    QTest::newRow("letters") << "abc"
                             << "abc" << true;
    QTest::newRow("empty") << ""
                           << "" << true;
    QTest::newRow("blanks") << "  "
                            << "  " << true;
    // Too large to read as a stock, so it is kept as text.
    QTest::newRow("past the range") << "922337203685478"
                                    << "922337203685478" << true;
    // A point used as the decimal sign is not one of the stored forms.
    QTest::newRow("decimal point") << "12.5"
                                   << "12.5" << true;
    QTest::newRow("two decimals after a point") << "12.50"
                                                << "12.50" << true;
    QTest::newRow("number and letters") << "12,5x"
                                        << "12,5x" << true;
    // Numbers in the stored forms are lowered.
    QTest::newRow("whole") << "10"
                           << "9" << false;
    QTest::newRow("decimal comma") << "12,5"
                                   << "11,5" << false;
    // The point groups thousands: 1234,5 − 1 = 1233,5.
    QTest::newRow("thousands point") << "1.234,5"
                                     << "1233,5" << false;
    // A negative stock is still lowered, from −3 to −4.
    QTest::newRow("negative") << "-3"
                              << "-4" << false;
}

void TestSatisOturumu::okunamayanStok()
{
    // A sale of A and B: the stock of A as stored decides; B (10) is lowered either way, and the
    // sale is stored.
    QFETCH(QString, stok);
    QFETCH(bool, adlandirilir);
    Kasa k;
    // The stock is bound as a parameter, so empty and blank texts are stored exactly as given.
    QVERIFY(k.tf.exec(QStringLiteral("UPDATE URUNLER SET stok = ? WHERE barkod = 'A'"), {stok}));
    k.okut({QStringLiteral("A"), QStringLiteral("B")});
    OdemeGirisi g;
    g.tur = OdemeTuru::Nakit;
    g.fisno = QStringLiteral("41");
    const SatisSonucu s =
        k.oturum->satisiKaydet(g, QStringLiteral("AYŞE"), QDateTime(QDate(2024, 3, 1), QTime(10, 5, 0)));
    // The sale is stored whatever A's stock holds.
    QCOMPARE(s.sonuc, Adim::Sonuc::Yapildi);
    QTEST(k.tf.value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = 'A'")), "sonra");
    QCOMPARE(k.tf.value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = 'B'")), QStringLiteral("9"));
    QCOMPARE(k.barkodlar(QStringLiteral("KAYITLAR")), (QStringList{"A", "B"}));
    QCOMPARE(k.tf.value(QStringLiteral("SELECT count(*) FROM ODEMELER")), QStringLiteral("1"));
    // An unreadable stock gives a warning box ending with the product's name, its barcode and the
    // stored text in quotes.
    if (adlandirilir) {
        QVERIFY2(s.kutu.mesaj.startsWith(QStringLiteral("SATIŞ KAYDEDİLDİ. KAYITLI STOĞU OKUNAMAYAN")) &&
                     s.kutu.mesaj.endsWith(QStringLiteral("\nÇAY 500 G (A): \"") + stok + QLatin1Char('"')),
                 qPrintable(s.kutu.mesaj));
        QCOMPARE(s.kutu.ikon, platform::Icon::Warning);
    } else {
        QVERIFY2(s.kutu.bos(), qPrintable(s.kutu.mesaj));
    }
}

void TestSatisOturumu::fisNumarasi_data()
{
    QTest::addColumn<QString>("sayac");            // FISNO as stored; "<yok>": no row
    QTest::addColumn<QStringList>("satisFisleri"); // receipts of earlier sale lines
    QTest::addColumn<QStringList>("odemeFisleri"); // receipts of earlier payments
    QTest::addColumn<QString>("yazilan");          // the receipt box
    QTest::addColumn<QString>("kutu");             // a refusal
    QTest::addColumn<QString>("alinan");           // the number of the sale
    QTest::addColumn<QString>("sonrakiSayac");

    const QString yok = QStringLiteral("<yok>");
    // Receipts 5 and 6 already appear on stored lines.
    const QStringList besAlti{"5", "6"};
    // The refusal for a number past what the receipt box takes.
    const QString sinir = QStringLiteral("FİŞ NO EN FAZLA 999999999999998 OLABİLİR.");
    // A counter that cannot be read: past every receipt stored, whatever was typed.
    QTest::newRow("letters, typed 5 after 5 and 6") << "abc" << besAlti << QStringList{} << "5"
                                                    << ""
                                                    << "7"
                                                    << "8";
    // An empty counter is as unreadable as letters.
    QTest::newRow("empty, typed 5 after 5 and 6") << "" << besAlti << QStringList{} << "5"
                                                  << ""
                                                  << "7"
                                                  << "8";
    // With no counter row the sale still takes 7, and no row is written back, so the counter reads
    // empty.
    QTest::newRow("no row, typed 5 after 5 and 6") << yok << besAlti << QStringList{} << "5"
                                                   << ""
                                                   << "7"
                                                   << "";
    // A zero counter counts as unreadable too.
    QTest::newRow("zero, typed 5 after 5 and 6") << "0" << besAlti << QStringList{} << "5"
                                                 << ""
                                                 << "7"
                                                 << "8";
    // A counter past the box's limit counts as unreadable.
    QTest::newRow("past the range, typed 5") << "1000000000000000" << besAlti << QStringList{} << "5"
                                             << ""
                                             << "7"
                                             << "8";
    // Read as the receipt box reads a number: a fraction, a sign or another notation is none.
    for (const char *sayac : {"12,5", "-5", "1e20", "0x10"})
        QTest::addRow("%s, typed 5 after 5 and 6", sayac)
            << QString::fromLatin1(sayac) << besAlti << QStringList{} << "5"
            << ""
            << "7"
            << "8";
    // A typed number past every stored one is taken: 40, and the counter goes to 41.
    QTest::newRow("typed past the stored") << "abc" << besAlti << QStringList{} << "40"
                                           << ""
                                           << "40"
                                           << "41";
    QTest::newRow("a payment's receipt counts")
        << "abc" << QStringList{"00000", "5"} << QStringList{"9"} << "5"
        << ""
        << "10"
        << "11";
    // A counter that reads, behind the receipts stored (another program wrote it): past them too.
    QStringList birdenElliAltiya;
    // Receipts 1 to 56 on stored lines.
    for (int no = 1; no <= 56; ++no)
        birdenElliAltiya.append(QString::number(no));
    // A counter of 5 or 50 reads, but trails 56, so the sale takes 57.
    for (const char *sayac : {"5", "50"})
        QTest::addRow("%s, typed it, after 1 to 56", sayac)
            << QString::fromLatin1(sayac) << birdenElliAltiya << QStringList{} << QString::fromLatin1(sayac)
            << ""
            << "57"
            << "58";
    // A payment's 56 outranks the lines' 5.
    QTest::newRow("5, a payment's receipt 56 counts")
        << "5" << QStringList{"00000", "5"} << QStringList{"56"} << "5"
        << ""
        << "57"
        << "58";
    // A counter ahead of every stored receipt is used as it is.
    QTest::newRow("a counter ahead stays") << "60" << birdenElliAltiya << QStringList{} << "60"
                                           << ""
                                           << "60"
                                           << "61";
    // With nothing stored, the typed 5 is taken.
    QTest::newRow("nothing stored") << "abc" << QStringList{} << QStringList{} << "5"
                                    << ""
                                    << "5"
                                    << "6";
    // The counter stays a number the receipt box takes.
    QTest::newRow("typed 15 nines") << "41" << besAlti << QStringList{} << "999999999999999" << sinir << ""
                                    << "41";
    // The largest number accepted. The counter then holds 999999999999999, which the next row
    // shows cannot be used.
    QTest::newRow("typed the largest") << "41" << besAlti << QStringList{} << "999999999999998"
                                       << ""
                                       << "999999999999998"
                                       << "999999999999999";
    // Counter at 15 nines and the same typed: refused, and the counter is unchanged.
    QTest::newRow("counter at the end")
        << "999999999999999" << besAlti << QStringList{} << "999999999999999" << sinir << ""
        << "999999999999999";
}

void TestSatisOturumu::fisNumarasi()
{
    QFETCH(QString, sayac);
    QFETCH(QString, kutu);
    QFETCH(QString, alinan);
    Kasa k;
    // "<yok>" deletes the counter row; anything else is stored as given.
    if (sayac == QStringLiteral("<yok>"))
        QVERIFY(k.tf.exec(QStringLiteral("DELETE FROM FISNO")));
    else
        QVERIFY(k.tf.exec(QStringLiteral("UPDATE FISNO SET fis_no = ?"), {sayac}));
    QFETCH(QStringList, satisFisleri);
    // Earlier lines inserted directly, with just the columns the receipt number depends on.
    for (const QString &no : satisFisleri)
        QVERIFY(
            k.tf.exec(QStringLiteral("INSERT INTO KAYITLAR (barkod, tutar, tarih, fisno, id) VALUES ('C', "
                                     "'0,20', '29.02.2024 10:00:00', ?, 'SATIS')"),
                      {no}));
    QFETCH(QStringList, odemeFisleri);
    for (const QString &no : odemeFisleri)
        QVERIFY(
            k.tf.exec(QStringLiteral("INSERT INTO ODEMELER (toplamtutar, islemtarihi, fisno) VALUES ('0,2', "
                                     "'29.02.2024 10:00:00', ?)"),
                      {no}));
    // The line count before the sale, so a refusal can be shown to add none.
    const int once = k.tf.value(QStringLiteral("SELECT count(*) FROM KAYITLAR")).toInt();
    k.okut({QStringLiteral("A")});
    OdemeGirisi g;
    g.tur = OdemeTuru::Kart;
    QFETCH(QString, yazilan);
    g.fisno = yazilan;
    const SatisSonucu s =
        k.oturum->satisiKaydet(g, QStringLiteral("AYŞE"), QDateTime(QDate(2024, 3, 1), QTime(10, 5, 0)));
    // The counter is checked whether or not the sale went through.
    QTEST(k.tf.value(QStringLiteral("SELECT fis_no FROM FISNO")), "sonrakiSayac");
    if (!kutu.isEmpty()) {
        QCOMPARE(s.kutu.mesaj, kutu);
        QVERIFY(!s.yapildi());
        QCOMPARE(k.tf.value(QStringLiteral("SELECT count(*) FROM KAYITLAR")), QString::number(once));
        QCOMPARE(k.sepettekiler(), QStringList{QStringLiteral("A")});
        return;
    }
    QVERIFY2(s.yapildi(), qPrintable(s.kutu.mesaj));
    QCOMPARE(k.tf.rows(QStringLiteral("SELECT fisno FROM KAYITLAR WHERE barkod = 'A'")),
             QVector<QStringList>{{alinan}});
    QCOMPARE(k.tf.rows(QStringLiteral("SELECT fisno FROM ODEMELER WHERE kullanici = 'AYŞE'")),
             QVector<QStringList>{{alinan}});
    // The receipt shows the number taken; no receipt number is stored twice.
    QCOMPARE(s.satirlar.value(0).fisno, alinan);
    // The number taken appears on exactly one line, the sale's own.
    QCOMPARE(k.tf.value(QStringLiteral("SELECT count(*) FROM KAYITLAR WHERE fisno = ?"), {alinan}),
             QStringLiteral("1"));
}

void TestSatisOturumu::tuslar_data()
{
    QTest::addColumn<int>("tus");
    QTest::addColumn<Qt::KeyboardModifiers>("degistirici");
    QTest::addColumn<bool>("hakTam"); // every right the function keys need
    QTest::addColumn<bool>("miktarKutusunda");
    QTest::addColumn<bool>("barkodKutusundaKod");
    QTest::addColumn<TusIsi>("is");
    QTest::addColumn<bool>("aktar");
    QTest::addColumn<bool>("miktariDuzelt");
    QTest::addColumn<bool>("tuket");

    // No modifier.
    const Qt::KeyboardModifiers yok;
    // F2 to F12 and the job each one maps to.
    const std::pair<int, TusIsi> fTuslari[] = {
        {Qt::Key_F2, TusIsi::MiktarAzalt},   {Qt::Key_F3, TusIsi::MiktarArttir},
        {Qt::Key_F4, TusIsi::SatisiOnayla},  {Qt::Key_F5, TusIsi::OdemePaneliniAc},
        {Qt::Key_F6, TusIsi::SatirSil},      {Qt::Key_F7, TusIsi::ListeyiTemizle},
        {Qt::Key_F8, TusIsi::FiyatDegistir}, {Qt::Key_F9, TusIsi::Secenekler},
        {Qt::Key_F10, TusIsi::StoksuzSatis}, {Qt::Key_F11, TusIsi::KartSec},
        {Qt::Key_F12, TusIsi::NakitSec}};
    for (const auto &[tus, is] : fTuslari) {
        // A function key keeps the quantity right even while the cashier types into its box.
        QTest::addRow("F%d", tus - Qt::Key_F1 + 1)
            << tus << yok << true << true << false << is << false << true << true;
    }
    // F1 has no job and is not consumed, but the quantity is still corrected.
    QTest::newRow("F1") << int(Qt::Key_F1) << yok << true << false << false << TusIsi::Yok << false << true
                        << false;
    // Ctrl with F4 has no job and is not consumed; the quantity is corrected.
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << Qt::KeyboardModifiers(Qt::ControlModifier) << true << false
                             << false << TusIsi::Yok << false << true << false;
    // Alt+F7 in the quantity box does nothing and leaves the quantity alone.
    QTest::newRow("Alt+F7") << int(Qt::Key_F7) << Qt::KeyboardModifiers(Qt::AltModifier) << true << true
                            << false << TusIsi::Yok << false << false << false;
    // Shift does not stop F6 from deleting a line.
    QTest::newRow("Shift+F6") << int(Qt::Key_F6) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true << false
                              << false << TusIsi::SatirSil << false << true << true;
    // F4 with the edit right missing does nothing and leaves the quantity.
    QTest::newRow("F4, a right missing")
        << int(Qt::Key_F4) << yok << false << false << false << TusIsi::Yok << false << false << false;
    // A digit typed in the quantity box is left alone.
    QTest::newRow("digit in the quantity box")
        << int(Qt::Key_5) << yok << true << true << false << TusIsi::Yok << false << false << false;
    // The same digit typed elsewhere triggers the quantity correction.
    QTest::newRow("digit elsewhere") << int(Qt::Key_5) << yok << true << false << false << TusIsi::Yok
                                     << false << true << false;
    // Enter on a typed code transfers it and is consumed.
    QTest::newRow("Enter on a code") << int(Qt::Key_Return) << yok << true << false << true << TusIsi::Yok
                                     << true << true << true;
    // Keypad Enter also transfers, even without the right, but skips the correction.
    QTest::newRow("keypad Enter on a code, a right missing")
        << int(Qt::Key_Enter) << yok << false << false << true << TusIsi::Yok << true << false << true;
    // Enter with no code neither transfers nor is consumed.
    QTest::newRow("Enter on an empty box")
        << int(Qt::Key_Return) << yok << true << false << false << TusIsi::Yok << false << true << false;
}

void TestSatisOturumu::tuslar()
{
    QFETCH(int, tus);
    QFETCH(Qt::KeyboardModifiers, degistirici);
    QFETCH(bool, hakTam);
    QFETCH(bool, miktarKutusunda);
    QFETCH(bool, barkodKutusundaKod);
    // The keys read nothing: a connection that never opens does.
    VeriBaglanti vb;
    SatisOturumu oturum(vb);
    Haklar haklar = Haklar::tumu();
    // hakTam changes only the edit right; everything else stays granted.
    haklar.degistir = hakTam;
    oturum.setHaklar(haklar);
    // The function keys are open exactly when that right is.
    QCOMPARE(oturum.fonksiyonTuslariAcik(), hakTam);
    // Decided from the key, its modifiers, whether the quantity box has focus, and whether the
    // barcode box holds a code.
    const TusKarari karar = oturum.tusKarari(tus, degistirici, miktarKutusunda, barkodKutusundaKod);
    QTEST(karar.is, "is");
    QTEST(karar.aktar, "aktar");
    QTEST(karar.miktariDuzelt, "miktariDuzelt");
    QTEST(karar.tuket, "tuket");
}

void TestSatisOturumu::miktarDuzeltmesi_data()
{
    QTest::addColumn<QString>("miktar");
    QTest::addColumn<QString>("duzeltilmis"); // empty: stays
    // Empty, zero, a fraction below one and text all become 1.
    QTest::newRow("empty") << ""
                           << "1";
    QTest::newRow("zero") << "0"
                          << "1";
    QTest::newRow("half") << "0,5"
                          << "1";
    QTest::newRow("text") << "iki"
                          << "1";
    // Values of one or more, weighed ones included, get no correction.
    QTest::newRow("one") << "1"
                         << "";
    QTest::newRow("weighed") << "1,250"
                             << "";
    QTest::newRow("twelve") << "12"
                            << "";
}

void TestSatisOturumu::miktarDuzeltmesi()
{
    QFETCH(QString, miktar);
    // An empty optional means no correction and compares as an empty text.
    QTEST(SatisOturumu::miktarDuzeltmesi(miktar).value_or(QString()), "duzeltilmis");
}

void TestSatisOturumu::sinirdakiSayilar_data()
{
    // Scans with the quantity box ("code|quantity"), then a card payment. A scan whose numbers do
    // not fit is refused with the box and changes nothing; what is stored is exact, read by SQL.
    // A price the card keeps past the kuruş is sold at the kuruş the line shows, the amount
    // worked out of that; one that would sell for 0,00 is refused.
    QTest::addColumn<QString>("fiyat"); // of product P (Q costs 1,00)
    QTest::addColumn<QString>("stok");  // of product P
    QTest::addColumn<QStringList>("okutmalar");
    QTest::addColumn<QList<int>>("reddedilen"); // the scans refused
    QTest::addColumn<QString>("ret");           // how their box starts
    QTest::addColumn<bool>("satildi");
    QTest::addColumn<QVector<QStringList>>("kayitlar"); // miktar, satfiyat, tutar of the stored lines
    QTest::addColumn<QString>("odeme");                 // toplamtutar
    QTest::addColumn<QString>("kalanStok");             // of P

    // The start of every too-large refusal.
    const QString buyuk = QStringLiteral("SAYI ÇOK BÜYÜK");
    // 99999999999999 × 179,90 does not fit and is refused. The following 1 sells, stock 50 → 49,
    // payment 179,9.
    QTest::newRow("14 nines × 179,90")
        << "179,90"
        << "50" << QStringList{"P|99999999999999", "P|1"} << QList<int>{0} << buyuk << true
        << QVector<QStringList>{{"1", "179,90", "179,90"}} << "179,9"
        << "49";
    // A barcode in the quantity box × 106,99 is too large. Then 2 × 106,99 = 213,98, and stock
    // falls to 48.
    QTest::newRow("a barcode in the quantity box × 106,99")
        << "106,99"
        << "50" << QStringList{"P|8690000000012", "P|2"} << QList<int>{0} << buyuk << true
        << QVector<QStringList>{{"2", "106,99", "213,98"}} << "213,98"
        << "48";
    // The same barcode × 100,00 fits and is stored exactly, 869.000.000.001.200,00. Stock becomes
    // 50 − 8690000000012 = −8689999999962.
    QTest::newRow("a barcode in the quantity box × 100,00, exact")
        << "100,00"
        << "50" << QStringList{"P|8690000000012"} << QList<int>{} << buyuk << true
        << QVector<QStringList>{{"8690000000012", "100,00", "869.000.000.001.200,00"}} << "869000000001200"
        << "-8689999999962";
    // 461168601842739 and 1 merge into one line of 461168601842740 at 1,00.
    QTest::newRow("past 461 trillion, merged with a second scan")
        << "1,00"
        << "0" << QStringList{"P|461168601842739", "P|1"} << QList<int>{} << buyuk << true
        << QVector<QStringList>{{"461168601842740", "1,00", "461.168.601.842.740,00"}} << "461168601842740"
        << "-461168601842740";
    // A quantity too large to read is refused. Then 3 sells, and stock goes 0 → −3.
    QTest::newRow("a quantity beyond the range")
        << "1,00"
        << "0" << QStringList{"P|922337203685478", "P|3"} << QList<int>{0} << buyuk << true
        << QVector<QStringList>{{"3", "1,00", "3,00"}} << "3"
        << "-3";
    // The second 500000000000000 would double the line past the range and is refused, so the first
    // line stays alone.
    QTest::newRow("a merge past the range")
        << "1,00"
        << "0" << QStringList{"P|500000000000000", "P|500000000000000"} << QList<int>{1} << buyuk << true
        << QVector<QStringList>{{"500000000000000", "1,00", "500.000.000.000.000,00"}} << "500000000000000"
        << "-500000000000000";
    // Q's 500000000000000 fits as a line but would take the basket total past the range. Q|1 then
    // makes the total 500000000000001.
    QTest::newRow("a basket total past the range")
        << "1,00"
        << "0" << QStringList{"P|500000000000000", "Q|500000000000000", "Q|1"} << QList<int>{1} << buyuk
        << true
        << QVector<QStringList>{{"500000000000000", "1,00", "500.000.000.000.000,00"}, {"1", "1,00", "1,00"}}
        << "500000000000001"
        << "-500000000000000";
    // Selling one more would take −922337203685477 past the range. The sale is refused, nothing is
    // stored and the stock is kept.
    QTest::newRow("a stock that would leave the range")
        << "1,00"
        << "-922337203685477" << QStringList{"P|1"} << QList<int>{} << buyuk << false
        << QVector<QStringList>{} << ""
        << "-922337203685477";
    // 1,555 sells at the 1,56 the line shows: 3 × 1,56 = 4,68, not 4,665 rounded to 4,67.
    QTest::newRow("1,555 × 3") << "1,555"
                               << "10" << QStringList{"P|3"} << QList<int>{} << buyuk << true
                               << QVector<QStringList>{{"3", "1,56", "4,68"}} << "4,68"
                               << "7";
    // Two scans merge into quantity 3 with the same 4,68.
    QTest::newRow("1,555 × 1, then × 2") << "1,555"
                                         << "10" << QStringList{"P|1", "P|2"} << QList<int>{} << buyuk << true
                                         << QVector<QStringList>{{"3", "1,56", "4,68"}} << "4,68"
                                         << "7";
    // 0,0001 would show as 0,00 and is refused, naming the price. Q alone sells, and P's stock
    // stays 10.
    QTest::newRow("0,0001 × 3") << "0,0001"
                                << "10" << QStringList{"P|3", "Q|1"} << QList<int>{0}
                                << "ÜRÜNÜN SATIŞ FİYATI (0,0001)" << true
                                << QVector<QStringList>{{"1", "1,00", "1,00"}} << "1"
                                << "10";
    QTest::newRow("0,0049 × 3") << "0,0049"
                                << "10" << QStringList{"P|3", "Q|1"} << QList<int>{0}
                                << "ÜRÜNÜN SATIŞ FİYATI (0,0049)" << true
                                << QVector<QStringList>{{"1", "1,00", "1,00"}} << "1"
                                << "10";
    // 0,005 shows as 0,01, so 3 × 0,01 = 0,03.
    QTest::newRow("0,005 × 3") << "0,005"
                               << "10" << QStringList{"P|3"} << QList<int>{} << buyuk << true
                               << QVector<QStringList>{{"3", "0,01", "0,03"}} << "0,03"
                               << "7";
}

void TestSatisOturumu::sinirdakiSayilar()
{
    QFETCH(QString, fiyat);
    QFETCH(QString, stok);
    QFETCH(QStringList, okutmalar);
    QFETCH(QList<int>, reddedilen);
    QFETCH(QString, ret);
    QFETCH(QVector<QStringList>, kayitlar);
    Kasa k;
    k.tf.addProduct(QStringLiteral("P"), QStringLiteral("PEYNİR"), fiyat, stok);
    k.tf.addProduct(QStringLiteral("Q"), QStringLiteral("KİBRİT"), QStringLiteral("1,00"));
    for (int i = 0; i < okutmalar.size(); ++i) {
        // Each scan is "code|quantity"; a missing quantity part gives an empty quantity.
        const QStringList parca = okutmalar[i].split(QLatin1Char('|'));
        GirisBilgisi g = giris();
        g.miktar = parca.value(1);
        const QVector<SatisSatiri> once = k.oturum->sepet().satirlar();
        const GirisSonucu sonuc = k.oturum->DUZSATIS(parca.value(0), g);
        if (reddedilen.contains(i)) {
            QVERIFY2(sonuc.uyari.mesaj.startsWith(ret), qPrintable(okutmalar[i] + u' ' + sonuc.uyari.mesaj));
            // A refused scan leaves the basket exactly as before.
            QCOMPARE(k.oturum->sepet().satirlar(), once);
        } else {
            QVERIFY2(sonuc.uyari.bos(), qPrintable(sonuc.uyari.mesaj));
        }
    }
    OdemeGirisi odeme;
    odeme.fisno = QStringLiteral("41");
    const SatisSonucu s =
        k.oturum->satisiKaydet(odeme, QStringLiteral("AYŞE"), QDateTime(QDate(2024, 3, 1), QTime(10, 5, 0)));
    QTEST(s.yapildi(), "satildi");
    // A refused sale names the too-large number.
    if (!s.yapildi())
        QVERIFY2(s.kutu.mesaj.contains(QStringLiteral("SAYI ÇOK BÜYÜK")), qPrintable(s.kutu.mesaj));
    QCOMPARE(k.tf.rows(QStringLiteral("SELECT miktar, satfiyat, tutar FROM KAYITLAR ORDER BY otokod")),
             kayitlar);
    QTEST(k.tf.value(QStringLiteral("SELECT toplamtutar FROM ODEMELER")), "odeme");
    // P's stock after the sale, or as set when the sale was refused.
    QTEST(k.tf.value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = 'P'")), "kalanStok");
    // The payment is the sum of the stored lines, summed exactly by SQL.
    if (s.yapildi())
        QCOMPARE(k.tf.value(QStringLiteral("SELECT sum(tutar) = cdbl(toplamtutar) FROM KAYITLAR, ODEMELER")),
                 QStringLiteral("1"));
    // The same lines as another process reads them.
    QStringList beklenen;
    // The same lines as miktar/satfiyat/tutar, joined by ';'.
    for (const QStringList &r : kayitlar)
        beklenen.append(r.join(u'/'));
    QCOMPARE(ikinciSurec(k.tf.file(QStringLiteral("data.pvx")), settings::databasePassword(),
                         QStringLiteral("SELECT group_concat(miktar || '/' || satfiyat || '/' || tutar, ';') "
                                        "FROM (SELECT * FROM KAYITLAR ORDER BY otokod)")),
             beklenen.join(u';'));
}

void TestSatisOturumu::duzenlemeVeSatis_data()
{
    // A (10,00) scanned with a discount, a line edit on it, then the sale paid in cash. A value
    // the line would store as 0,00 is refused as 0 is; a price or quantity that would take the line
    // below its discount is refused and leaves it as it was; a basket whose total is below zero is
    // not sold. What is stored is read by SQL.
    QTest::addColumn<QString>("iskonto");
    QTest::addColumn<QString>("degisiklik"); // "fiyat", "tutar", "miktar", "iskonto" or "dus"
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QString>("kutu");                  // of the edit; empty: done
    QTest::addColumn<QString>("satisKutusu");           // of the sale; empty: sold
    QTest::addColumn<QVector<QStringList>>("kayitlar"); // miktar, satfiyat, iskonto, tutar
    QTest::addColumn<QString>("odeme");                 // toplamtutar
    QTest::addColumn<QString>("stok");

    // The refusal when a line would fall below its discount.
    const QString buyuk = QStringLiteral("İSKONTO TUTARI MİKTAR FİYAT ÇARPIMINDAN BÜYÜK OLAMAZ.");
    // A with discount 2 as scanned: quantity 1, 8,00, amount 8,00. on is A with no discount.
    const QVector<QStringList> sekiz{{"1", "8,00", "2", "8,00"}};
    const QVector<QStringList> on{{"1", "10,00", "0", "10,00"}};
    // Refused as 0 is; the line stays, the sale goes on, and stock falls to 9.
    QTest::newRow("quantity 0,001") << "2"
                                    << "miktar"
                                    << "0,001"
                                    << "YENİ MİKTARI KONTROL EDİNİZ."
                                    << "" << sekiz << "8"
                                    << "9";
    QTest::newRow("quantity 0,004") << "0"
                                    << "miktar"
                                    << "0,004"
                                    << "YENİ MİKTARI KONTROL EDİNİZ."
                                    << "" << on << "10"
                                    << "9";
    QTest::newRow("price 0,001") << "2"
                                 << "fiyat"
                                 << "0,001"
                                 << "YENİ FİYATI KONTROL EDİNİZ."
                                 << "" << sekiz << "8"
                                 << "9";
    QTest::newRow("price 0,001 without a discount") << "0"
                                                    << "fiyat"
                                                    << "0,001"
                                                    << "YENİ FİYATI KONTROL EDİNİZ."
                                                    << "" << on << "10"
                                                    << "9";
    QTest::newRow("amount 0,001") << "0"
                                  << "tutar"
                                  << "0,001"
                                  << "YENİ TUTARI KONTROL EDİNİZ."
                                  << "" << on << "10"
                                  << "9";
    QTest::newRow("discount 0,001") << "0"
                                    << "iskonto"
                                    << "0,001"
                                    << "İSKONTO TUTARI YAZINIZ."
                                    << "" << on << "10"
                                    << "9";
    // 0,24 × 8,00 = 1,92 is below the discount of 2: refused.
    QTest::newRow("quantity under the discount") << "2"
                                                 << "miktar"
                                                 << "0,24" << buyuk << "" << sekiz << "8"
                                                 << "9";
    // 1,99 × 1 is below 2: refused.
    QTest::newRow("price under the discount") << "2"
                                              << "fiyat"
                                              << "1,99" << buyuk << "" << sekiz << "8"
                                              << "9";
    // 0,25 × 8,00 = 2,00 equals the discount: the amount is 0,00 and stock becomes 10 − 0,25 =
    // 9,75.
    QTest::newRow("quantity to the discount")
        << "2"
        << "miktar"
        << "0,25"
        << ""
        << "" << QVector<QStringList>{{"0,25", "8,00", "2", "0,00"}} << "0"
        << "9,75";
    // A value with more decimals than the line keeps (to the kuruş) is refused, never rounded.
    const QString ondalik =
        QStringLiteral("VİRGÜLDEN SONRA EN ÇOK 2 HANE YAZILABİLİR. SATIR DEĞİŞTİRİLMEDİ.");
    // 0,005 has three decimals: refused.
    QTest::newRow("price 0,005") << "0"
                                 << "fiyat"
                                 << "0,005" << ondalik << "" << on << "10"
                                 << "9";
    QTest::newRow("price 1,23456") << "0"
                                   << "fiyat"
                                   << "1,23456" << ondalik << "" << on << "10"
                                   << "9";
    QTest::newRow("quantity 0,005") << "0"
                                    << "miktar"
                                    << "0,005" << ondalik << "" << on << "10"
                                    << "9";
    QTest::newRow("amount 9,995") << "0"
                                  << "tutar"
                                  << "9,995" << ondalik << "" << on << "10"
                                  << "9";
    QTest::newRow("discount 0,015") << "0"
                                    << "iskonto"
                                    << "0,015" << ondalik << "" << on << "10"
                                    << "9";
    QTest::newRow("a deduction of 1,005") << "0"
                                          << "dus"
                                          << "1,005" << ondalik << "" << on << "10"
                                          << "9";
    // 8,00 − 8,01 = −0,01: the sale is refused, nothing is stored, and stock and counter stay put.
    QTest::newRow("a deduction past the total")
        << "2"
        << "dus"
        << "8,01"
        << ""
        << "TOPLAM TUTAR SIFIRDAN KÜÇÜK OLAMAZ (-0,01). SATIŞ KAYDEDİLMEDİ." << QVector<QStringList>{} << ""
        << "10";
    // Deducting exactly 8 leaves 0,00, which sells.
    QTest::newRow("a deduction to zero") << "2"
                                         << "dus"
                                         << "8"
                                         << ""
                                         << "" << QVector<QStringList>{{"1", "0,00", "0", "0,00"}} << "0"
                                         << "9";
}

void TestSatisOturumu::duzenlemeVeSatis()
{
    QFETCH(QString, iskonto);
    QFETCH(QString, degisiklik);
    QFETCH(QString, deger);
    QFETCH(QString, satisKutusu);
    Kasa k;
    GirisBilgisi g = giris();
    g.iskonto = iskonto;
    // Scans A with the row's discount.
    QVERIFY(k.oturum->DUZSATIS(QStringLiteral("A"), g).uyari.bos());
    Sepet &sepet = k.oturum->sepet();
    const SatisSatiri once = sepet.satir(0);
    // The row names the edit; "iskonto" falls through to iskontoUygula.
    const Uyari u = degisiklik == QLatin1String("fiyat")    ? sepet.FiyatiDegistir(0, deger)
                    : degisiklik == QLatin1String("tutar")  ? sepet.TutariDegistir(0, deger)
                    : degisiklik == QLatin1String("miktar") ? sepet.MiktariDegistir(0, deger)
                    : degisiklik == QLatin1String("dus")    ? sepet.ToplamTutardanDus(deger)
                                                            : sepet.iskontoUygula(0, deger);
    QTEST(u.mesaj, "kutu");
    // A refused edit leaves the line equal to what it was.
    if (!u.bos())
        QCOMPARE(sepet.satir(0), once);
    OdemeGirisi odeme;
    odeme.tur = OdemeTuru::Nakit;
    odeme.fisno = QStringLiteral("41");
    const SatisSonucu s =
        k.oturum->satisiKaydet(odeme, QStringLiteral("AYŞE"), QDateTime(QDate(2024, 3, 1), QTime(10, 5, 0)));
    QCOMPARE(s.kutu.mesaj, satisKutusu);
    // Sold exactly when no box came, and only then is the basket empty.
    QCOMPARE(s.yapildi(), satisKutusu.isEmpty());
    QCOMPARE(k.oturum->sepet().bos(), satisKutusu.isEmpty());
    QFETCH(QVector<QStringList>, kayitlar);
    QCOMPARE(k.tf.rows(QStringLiteral("SELECT miktar, satfiyat, iskonto, tutar FROM KAYITLAR")), kayitlar);
    QTEST(k.tf.value(QStringLiteral("SELECT toplamtutar FROM ODEMELER")), "odeme");
    // What another process reads: the line as it was shown.
    QCOMPARE(ikinciSurec(
                 k.tf.file(QStringLiteral("data.pvx")), settings::databasePassword(),
                 QStringLiteral("SELECT group_concat(miktar || '/' || satfiyat || '/' || iskonto || '/' || "
                                "tutar, ';') FROM KAYITLAR")),
             kayitlar.isEmpty() ? QString() : kayitlar.first().join(u'/'));
    QTEST(k.tf.value(QStringLiteral("SELECT stok FROM URUNLER WHERE barkod = 'A'")), "stok");
    // The counter moves from 41 to 42 only when the sale was stored.
    QCOMPARE(k.tf.value(QStringLiteral("SELECT fis_no FROM FISNO")),
             satisKutusu.isEmpty() ? QStringLiteral("42") : QStringLiteral("41"));
}

void TestSatisOturumu::sayiKutusundaBarkod_data()
{
    // What Enter in one of the till's number boxes holds, as typed before the box dropped what it
    // does not take: an entry that is the barcode of a product (four characters or more, letter
    // case aside as the database compares) is refused with a box naming the box, the code and the
    // product, and, for a code that is a number the cashier may have meant, how such a number is
    // taken (the discount has no such way); anything else goes on. The bar's quantity and
    // discount, the payment panel's boxes (its Enter confirms the sale) and the line edit's new
    // value (its Enter applies it). A receipt number or an amount with its comma is no barcode.
    QTest::addColumn<SatisOturumu::SayiKutusu>("kutu");
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("mesaj"); // the refusal's text; empty: not refused
    using K = SatisOturumu::SayiKutusu;
    // A numeric barcode in the quantity box is refused, with how to type such a quantity on the
    // on-screen keyboard.
    QTest::newRow("quantity, the weighed key")
        << K::Miktar << QStringLiteral("2812345")
        << QStringLiteral(
               "MİKTAR KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 2812345 (BEYAZ PEYNİR). MİKTAR OLARAK ALINMADI "
               "VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN. MİKTAR 2812345 İSE EKRAN KLAVYESİYLE YAZIN.");
    QTest::newRow("quantity, four characters")
        << K::Miktar << QStringLiteral("1000")
        << QStringLiteral(
               "MİKTAR KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 1000 (KİBRİT). MİKTAR OLARAK ALINMADI VE "
               "SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN. MİKTAR 1000 İSE EKRAN KLAVYESİYLE YAZIN.");
    // A code with letters gets no such hint.
    QTest::newRow("quantity, letters and digits")
        << K::Miktar << QStringLiteral("ABC123")
        << QStringLiteral("MİKTAR KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: ABC123 (KURŞUN KALEM). MİKTAR OLARAK "
                          "ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN.");
    // No product 1234, so it goes on.
    QTest::newRow("quantity, no such product") << K::Miktar << QStringLiteral("1234") << QString();
    QTest::newRow("quantity, an EAN-13")
        << K::Miktar << QStringLiteral("8690000000012")
        << QStringLiteral(
               "MİKTAR KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 8690000000012 (KAHVE). MİKTAR OLARAK ALINMADI "
               "VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN. MİKTAR 8690000000012 İSE EKRAN KLAVYESİYLE YAZIN.");
    // abcd matches product ABCD case aside, and is named as typed.
    QTest::newRow("quantity, lower case")
        << K::Miktar << QStringLiteral("abcd")
        << QStringLiteral("MİKTAR KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: abcd (KALEM). MİKTAR OLARAK ALINMADI "
                          "VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN.");
    // 999 is a product (SAKIZ), but has fewer than four characters, so it is not refused.
    QTest::newRow("quantity, three characters") << K::Miktar << QStringLiteral("999") << QString();
    // A prefix of a barcode is no match.
    QTest::newRow("quantity, a part of a barcode") << K::Miktar << QStringLiteral("869000") << QString();
    QTest::newRow("quantity, empty") << K::Miktar << QStringLiteral("") << QString();
    // The discount box never adds the hint for numeric codes.
    QTest::newRow("discount, the weighed key")
        << K::Iskonto << QStringLiteral("2812345")
        << QStringLiteral("İSKONTO KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 2812345 (BEYAZ PEYNİR). İSKONTO "
                          "OLARAK ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN.");
    QTest::newRow("discount, four characters")
        << K::Iskonto << QStringLiteral("1000")
        << QStringLiteral("İSKONTO KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 1000 (KİBRİT). İSKONTO OLARAK "
                          "ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN.");
    QTest::newRow("discount, letters and digits")
        << K::Iskonto << QStringLiteral("ABC123")
        << QStringLiteral("İSKONTO KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: ABC123 (KURŞUN KALEM). İSKONTO "
                          "OLARAK ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN.");
    QTest::newRow("discount, no such product") << K::Iskonto << QStringLiteral("1234") << QString();
    QTest::newRow("discount, an EAN-13")
        << K::Iskonto << QStringLiteral("8690000000012")
        << QStringLiteral("İSKONTO KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 8690000000012 (KAHVE). İSKONTO "
                          "OLARAK ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN.");
    QTest::newRow("discount, lower case")
        << K::Iskonto << QStringLiteral("abcd")
        << QStringLiteral("İSKONTO KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: abcd (KALEM). İSKONTO OLARAK "
                          "ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN.");
    QTest::newRow("discount, three characters") << K::Iskonto << QStringLiteral("999") << QString();
    QTest::newRow("discount, a part of a barcode") << K::Iskonto << QStringLiteral("869000") << QString();
    QTest::newRow("discount, empty") << K::Iskonto << QStringLiteral("") << QString();
    // The payment panel's boxes tell the cashier to retype and confirm with F4 or the button.
    QTest::newRow("card amount, the weighed key")
        << K::Kart << QStringLiteral("2812345")
        << QStringLiteral("KART TUTARI KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 2812345 (BEYAZ PEYNİR). KART "
                          "TUTARI OLARAK ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN. KART TUTARI "
                          "2812345 İSE YENİDEN YAZIP F4 YA DA \"SATIŞI ONAYLA -F4-\" DÜĞMESİYLE ALIN.");
    QTest::newRow("card amount, four characters")
        << K::Kart << QStringLiteral("1000")
        << QStringLiteral("KART TUTARI KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 1000 (KİBRİT). KART TUTARI "
                          "OLARAK ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN. KART TUTARI 1000 İSE "
                          "YENİDEN YAZIP F4 YA DA \"SATIŞI ONAYLA -F4-\" DÜĞMESİYLE ALIN.");
    QTest::newRow("card amount, letters and digits")
        << K::Kart << QStringLiteral("ABC123")
        << QStringLiteral("KART TUTARI KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: ABC123 (KURŞUN KALEM). KART "
                          "TUTARI OLARAK ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN.");
    QTest::newRow("card amount, no such product") << K::Kart << QStringLiteral("1234") << QString();
    QTest::newRow("cash amount, the weighed key")
        << K::Nakit << QStringLiteral("2812345")
        << QStringLiteral("NAKİT TUTARI KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 2812345 (BEYAZ PEYNİR). NAKİT "
                          "TUTARI OLARAK ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN. NAKİT TUTARI "
                          "2812345 İSE YENİDEN YAZIP F4 YA DA \"SATIŞI ONAYLA -F4-\" DÜĞMESİYLE ALIN.");
    QTest::newRow("cash amount, four characters")
        << K::Nakit << QStringLiteral("1000")
        << QStringLiteral("NAKİT TUTARI KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 1000 (KİBRİT). NAKİT TUTARI "
                          "OLARAK ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN. NAKİT TUTARI 1000 İSE "
                          "YENİDEN YAZIP F4 YA DA \"SATIŞI ONAYLA -F4-\" DÜĞMESİYLE ALIN.");
    QTest::newRow("cash amount, letters and digits")
        << K::Nakit << QStringLiteral("ABC123")
        << QStringLiteral("NAKİT TUTARI KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: ABC123 (KURŞUN KALEM). NAKİT "
                          "TUTARI OLARAK ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN.");
    QTest::newRow("cash amount, no such product") << K::Nakit << QStringLiteral("1234") << QString();
    QTest::newRow("payment discount, the weighed key")
        << K::OdemeIskontosu << QStringLiteral("2812345")
        << QStringLiteral(
               "İSKONTO TUTARI KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 2812345 (BEYAZ PEYNİR). İSKONTO TUTARI "
               "OLARAK ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN. İSKONTO TUTARI 2812345 İSE YENİDEN "
               "YAZIP F4 YA DA \"SATIŞI ONAYLA -F4-\" DÜĞMESİYLE ALIN.");
    QTest::newRow("payment discount, four characters")
        << K::OdemeIskontosu << QStringLiteral("1000")
        << QStringLiteral("İSKONTO TUTARI KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 1000 (KİBRİT). İSKONTO "
                          "TUTARI OLARAK ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN. İSKONTO TUTARI "
                          "1000 İSE YENİDEN YAZIP F4 YA DA \"SATIŞI ONAYLA -F4-\" DÜĞMESİYLE ALIN.");
    QTest::newRow("payment discount, letters and digits")
        << K::OdemeIskontosu << QStringLiteral("ABC123")
        << QStringLiteral("İSKONTO TUTARI KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: ABC123 (KURŞUN KALEM). "
                          "İSKONTO TUTARI OLARAK ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN.");
    QTest::newRow("payment discount, no such product")
        << K::OdemeIskontosu << QStringLiteral("1234") << QString();
    QTest::newRow("receipt number, the weighed key")
        << K::FisNo << QStringLiteral("2812345")
        << QStringLiteral("FİŞ NO KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 2812345 (BEYAZ PEYNİR). FİŞ NO "
                          "OLARAK ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN. FİŞ NO 2812345 İSE "
                          "YENİDEN YAZIP F4 YA DA \"SATIŞI ONAYLA -F4-\" DÜĞMESİYLE ALIN.");
    QTest::newRow("receipt number, four characters")
        << K::FisNo << QStringLiteral("1000")
        << QStringLiteral("FİŞ NO KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 1000 (KİBRİT). FİŞ NO OLARAK "
                          "ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN. FİŞ NO 1000 İSE YENİDEN YAZIP "
                          "F4 YA DA \"SATIŞI ONAYLA -F4-\" DÜĞMESİYLE ALIN.");
    QTest::newRow("receipt number, letters and digits")
        << K::FisNo << QStringLiteral("ABC123")
        << QStringLiteral("FİŞ NO KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: ABC123 (KURŞUN KALEM). FİŞ NO OLARAK "
                          "ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN.");
    QTest::newRow("receipt number, no such product") << K::FisNo << QStringLiteral("1234") << QString();
    // A number with a comma is not looked up as a barcode.
    QTest::newRow("receipt number, 12,5") << K::FisNo << QStringLiteral("12,5") << QString();
    QTest::newRow("money handed over, the weighed key")
        << K::Alinan << QStringLiteral("2812345")
        << QStringLiteral("ALINAN PARA KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 2812345 (BEYAZ PEYNİR). ALINAN "
                          "PARA OLARAK ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN. ALINAN PARA "
                          "2812345 İSE YENİDEN YAZIP F4 YA DA \"SATIŞI ONAYLA -F4-\" DÜĞMESİYLE ALIN.");
    QTest::newRow("money handed over, four characters")
        << K::Alinan << QStringLiteral("1000")
        << QStringLiteral("ALINAN PARA KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 1000 (KİBRİT). ALINAN PARA "
                          "OLARAK ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN. ALINAN PARA 1000 İSE "
                          "YENİDEN YAZIP F4 YA DA \"SATIŞI ONAYLA -F4-\" DÜĞMESİYLE ALIN.");
    QTest::newRow("money handed over, letters and digits")
        << K::Alinan << QStringLiteral("ABC123")
        << QStringLiteral("ALINAN PARA KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: ABC123 (KURŞUN KALEM). ALINAN "
                          "PARA OLARAK ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN.");
    QTest::newRow("money handed over, no such product") << K::Alinan << QStringLiteral("1234") << QString();
    QTest::newRow("money handed over, 100,5") << K::Alinan << QStringLiteral("100,5") << QString();
    // The line edit's box tells the cashier to retype and use the UYGULA button.
    QTest::newRow("line edit, the weighed key")
        << K::YeniDeger << QStringLiteral("2812345")
        << QStringLiteral("YENİ DEĞER KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 2812345 (BEYAZ PEYNİR). YENİ "
                          "DEĞER OLARAK ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN. YENİ DEĞER "
                          "2812345 İSE YENİDEN YAZIP \"UYGULA\" DÜĞMESİYLE ALIN.");
    QTest::newRow("line edit, four characters")
        << K::YeniDeger << QStringLiteral("1000")
        << QStringLiteral("YENİ DEĞER KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: 1000 (KİBRİT). YENİ DEĞER OLARAK "
                          "ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN. YENİ DEĞER 1000 İSE YENİDEN "
                          "YAZIP \"UYGULA\" DÜĞMESİYLE ALIN.");
    QTest::newRow("line edit, letters and digits")
        << K::YeniDeger << QStringLiteral("ABC123")
        << QStringLiteral("YENİ DEĞER KUTUSUNA BİR ÜRÜNÜN BARKODU OKUTULDU: ABC123 (KURŞUN KALEM). YENİ "
                          "DEĞER OLARAK ALINMADI VE SİLİNDİ; ÜRÜNÜ BARKOD KUTUSUNA OKUTUN.");
    QTest::newRow("line edit, no such product") << K::YeniDeger << QStringLiteral("1234") << QString();
}

void TestSatisOturumu::sayiKutusundaBarkod()
{
    QFETCH(SatisOturumu::SayiKutusu, kutu);
    QFETCH(QString, yazilan);
    QFETCH(QString, mesaj);
    Kasa k;
    // Products include the three-character 999, so the length rule is what lets it through.
    for (const auto &[kod, ad] : {std::pair{"2812345", "BEYAZ PEYNİR"}, std::pair{"8690000000012", "KAHVE"},
                                  std::pair{"1000", "KİBRİT"}, std::pair{"ABCD", "KALEM"},
                                  std::pair{"999", "SAKIZ"}, std::pair{"ABC123", "KURŞUN KALEM"}})
        k.tf.addProduct(QString::fromUtf8(kod), QString::fromUtf8(ad), QStringLiteral("1,00"));
    // Called with the text as typed.
    const Adim a = k.oturum->sayiKutusunaGirildi(kutu, yazilan);
    QCOMPARE(a.yapildi(), mesaj.isEmpty());
    if (mesaj.isEmpty()) {
        QVERIFY(a.kutu.bos());
        return;
    }
    QCOMPARE(a.sonuc, Adim::Sonuc::Reddedildi);
    QCOMPARE(a.kutu.mesaj, mesaj);
    // A refusal is a critical box titled UYARI.
    QCOMPARE(a.kutu.baslik, QStringLiteral("UYARI"));
    QCOMPARE(a.kutu.ikon, platform::Icon::Critical);
    // Nothing was scanned, so the basket stays empty.
    QVERIFY(k.oturum->sepet().bos());
}

// QTEST_GUILESS_MAIN, since these cases open no window.
QTEST_GUILESS_MAIN(TestSatisOturumu)
#include "tst_satisoturumu.moc"
