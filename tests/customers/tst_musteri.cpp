// The customer rules without a window: next code, duplicate codes, the stored form of a
// customer, the list's search, the balance state, the delete guard and the column widths.

#include "common/turkish.h"
#include "customers/hesap.h"
#include "customers/musteri.h"
#include "customers/raporlar.h"
#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "tests/customers/musterikoy.h"

#include <QTest>

using namespace musteriler;

// Qt test fixture: init gives every test function a fresh test folder, a scripted platform and a
// connection to that folder, and cleanup drops them, so no rows or platform state carry over from
// one test to the next.
class TestMusteri : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void nextCode_data();
    void nextCode();
    void duplicateCodeIsExactText();
    void failedReadGivesNoCode_data();
    void failedReadGivesNoCode();
    void storedForm();
    void search_data();
    void search();
    void searchOrderAndEveryone();
    void balanceState_data();
    void balanceState();
    void deleteGuard_data();
    void deleteGuard();
    void deleteKeepsMovementsAndNotes();
    void deleteRereadsTheBalanceUnderTheWriteLock();
    void columnWidths();

private:
    // The folder holding the database; tests write rows straight into it with musteriKoy,
    // hareketKoy and exec, and read the stored text back to check what the rules under test wrote.
    std::unique_ptr<TestFolder> m_folder;
    // The rules read the clock through the platform.
    std::unique_ptr<platform::ScriptedScope> m_platform;
    // The connection handed to the rules under test; it is opened on m_folder, so it must not
    // outlive it.
    std::unique_ptr<VeriBaglanti> m_vb;
};

// The folder comes first because the connection is opened on it. The scripted platform is in place
// before any rule runs, so the clock and message boxes the rules use are scripted;
// failedReadGivesNoCode counts those boxes. A failing QVERIFY here stops the test function before
// it runs.
void TestMusteri::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_platform = std::make_unique<platform::ScriptedScope>();
    m_vb = m_folder->connect();
    QVERIFY(m_vb->bagli());
}

// Released in reverse order of creation, so the connection is closed before the folder it was
// opened on goes away.
void TestMusteri::cleanup()
{
    m_vb.reset();
    m_platform.reset();
    m_folder.reset();
}

// Each row gives the codes already stored and the code SiradakiKod must offer next.
void TestMusteri::nextCode_data()
{
    QTest::addColumn<QStringList>("kodlar");
    QTest::addColumn<QString>("sonraki");
    QTest::newRow("none") << QStringList{} << QStringLiteral("1");
    QTest::newRow("1 to 5") << QStringList{"1", "2", "3", "4", "5"} << QStringLiteral("6");
    // As numbers, not as texts: after 9 and 10 comes 11, not 10 again.
    QTest::newRow("9 and 10") << QStringList{"9", "10"} << QStringLiteral("11");
    // "0099" counts as 99, so the next code is one above the highest number, 100, and not 8.
    QTest::newRow("leading zeros") << QStringList{"0099", "7"} << QStringLiteral("100");
    // Codes that are not whole numbers ("A12", empty, "5X") are passed over; only "3" counts, so 4
    // is offered.
    QTest::newRow("codes that are no numbers") << QStringList{"A12", "", "5X", "3"} << QStringLiteral("4");
    // 1234567890123 is far beyond a 32-bit int, so the highest code must be held wider; one more
    // gives 1234567890124.
    QTest::newRow("thirteen digits") << QStringList{"1234567890123"} << QStringLiteral("1234567890124");
}

// The result is compared wrapped in an optional, so a failed read (no value) fails the comparison
// just as a wrong code would.
void TestMusteri::nextCode()
{
    QFETCH(QStringList, kodlar);
    QFETCH(QString, sonraki);
    for (const QString &kod : kodlar)
        musteriKoy(*m_folder, kod, QStringLiteral("AD"));
    QCOMPARE(SiradakiKod(*m_vb), std::optional<QString>(sonraki));
}

// UrunKodVArmi gives the number of matching rows. With only "7" stored, "007", "70" and "7 " all
// give 0: the check compares the whole text, with no numeric match, no prefix match and no
// trimming.
void TestMusteri::duplicateCodeIsExactText()
{
    musteriKoy(*m_folder, QStringLiteral("7"), QStringLiteral("AHMET"));
    QCOMPARE(UrunKodVArmi(*m_vb, QStringLiteral("7")), 1);
    QCOMPARE(UrunKodVArmi(*m_vb, QStringLiteral("007")), 0);
    QCOMPARE(UrunKodVArmi(*m_vb, QStringLiteral("70")), 0);
    QCOMPARE(UrunKodVArmi(*m_vb, QStringLiteral("7 ")), 0);
}

// The two ways a read can fail: the connection is cut, or the connection is up but the table
// cannot be queried.
void TestMusteri::failedReadGivesNoCode_data()
{
    QTest::addColumn<bool>("bagli");
    QTest::newRow("not connected") << false;
    QTest::newRow("the customers cannot be read") << true;
}

void TestMusteri::failedReadGivesNoCode()
{
    // A read that failed is no "the code is free" and no "1": a second customer 7 or 1 would follow.
    QFETCH(bool, bagli);
    musteriKoy(*m_folder, QStringLiteral("1"), QStringLiteral("AHMET"));
    musteriKoy(*m_folder, QStringLiteral("7"), QStringLiteral("AYŞE"));
    // Renaming the table keeps the connection up while every query on MUSTERILER fails.
    if (bagli)
        QVERIFY(m_folder->exec(QStringLiteral("ALTER TABLE MUSTERILER RENAME TO MUSTERILER_ESKI")));
    else
        m_vb->BaglantiyiKes();
    // Both rules return an empty optional instead of 0 or a code, so callers can tell a failed
    // read from a free code.
    QVERIFY(!UrunKodVArmi(*m_vb, QStringLiteral("7")).has_value());
    QVERIFY(!SiradakiKod(*m_vb).has_value());
    // The user hears why, once per read.
    QCOMPARE((*m_platform)->boxes.size(), 2);
}

// MusteriEkle stores name, company, tax office and address in Turkish capitals. Code, group,
// telephones, e-mail and tax number stay as typed, and a new customer starts with balance "0".
void TestMusteri::storedForm()
{
    Musteri m;
    m.cari_kodu = QStringLiteral("12");
    m.grup_kodu = QStringLiteral("toptan");
    m.adisoyadi = QStringLiteral("kırmızı çiçek");
    m.ev_tel = QStringLiteral("0212 Ev");
    m.cep_tel = QStringLiteral("0532 x");
    m.eposta = QStringLiteral("Ali@Ornek.com");
    m.sirket = QStringLiteral("şirin ltd.");
    m.vdaire = QStringLiteral("kadıköy");
    m.vno = QStringLiteral("12a");
    m.adres = QStringLiteral("bağdat cad. 1\ngöztepe");
    // Receives the reason when a rule fails; QVERIFY2 prints it so a failure explains itself.
    QString neden;
    QVERIFY2(MusteriEkle(*m_vb, m, &neden), qPrintable(neden));
    const auto satir =
        m_folder->rows(QStringLiteral("SELECT cari_kodu, grup_kodu, adisoyadi, ev_tel, cep_tel, eposta, "
                                      "sirket, vdaire, vno, adres, sonbakiye FROM MUSTERILER"));
    QCOMPARE(satir.size(), 1);
    QCOMPARE(satir[0], (QStringList{"12", "toptan", "KIRMIZI ÇİÇEK", "0212 Ev", "0532 x", "Ali@Ornek.com",
                                    "ŞİRİN LTD.", "KADIKÖY", "12a", "BAĞDAT CAD. 1\nGÖZTEPE", "0"}));
    // Read back with its line break; an edit changes no balance.
    const qint64 anahtar = m_folder->value(QStringLiteral("SELECT otokod_cari FROM MUSTERILER")).toLongLong();
    // The balance is written straight into the table so the next steps can show that
    // MusteriDuzenle leaves it untouched.
    m_folder->exec(QStringLiteral("UPDATE MUSTERILER SET sonbakiye = '40,00'"));
    auto okunan = MusteriOku(*m_vb, anahtar);
    QVERIFY(okunan);
    QCOMPARE(okunan->adres, QStringLiteral("BAĞDAT CAD. 1\nGÖZTEPE"));
    // A lower-case name shows that an edit upper-cases again: "ilker ışık" becomes "İLKER IŞIK".
    okunan->adisoyadi = QStringLiteral("ilker ışık");
    QVERIFY(MusteriDuzenle(*m_vb, anahtar, *okunan, &neden));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT adisoyadi FROM MUSTERILER")),
             QStringLiteral("İLKER IŞIK"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT adres FROM MUSTERILER")),
             QStringLiteral("BAĞDAT CAD. 1\nGÖZTEPE"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT sonbakiye FROM MUSTERILER")), QStringLiteral("40,00"));
    // An edit of a customer that is gone says so.
    QVERIFY(!MusteriDuzenle(*m_vb, anahtar + 1, *okunan, &neden));
}

// Each row puts deger into one field of an otherwise fixed customer and searches with aranan,
// typed in other letter case, matching only part of the field.
void TestMusteri::search_data()
{
    QTest::addColumn<int>("sutun");
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QString>("aranan");
    // Columns after code, group and name: ev_tel, is_tel, cep_tel, eposta, sirket, vdaire, vno, adres.
    QTest::newRow("code") << 0 << QStringLiteral("4711") << QStringLiteral("471");
    // "iç pi" finds "İÇ PİYASA" only if the dotted i becomes İ rather than I.
    QTest::newRow("group") << 1 << QStringLiteral("İÇ PİYASA") << QStringLiteral("iç pi");
    QTest::newRow("name, dotted i") << 2 << QStringLiteral("ALİ İNCE") << QStringLiteral("ali");
    // The dotless ı must match I; a plain ASCII case fold would not give this.
    QTest::newRow("name, dotless ı") << 2 << QStringLiteral("IŞIK KILIÇ") << QStringLiteral("ışık");
    QTest::newRow("home telephone") << 3 << QStringLiteral("0216 555 12 12") << QStringLiteral("555 12");
    QTest::newRow("work telephone") << 4 << QStringLiteral("0212 444 0 444") << QStringLiteral("444 0");
    QTest::newRow("mobile") << 5 << QStringLiteral("0532 111 22 33") << QStringLiteral("111 22");
    // The stored e-mail keeps its small letters, so the match must fold the case of the column as
    // well as that of the search text.
    QTest::newRow("e-mail") << 6 << QStringLiteral("Gül@Çiçek.com.tr") << QStringLiteral("GÜL@ÇİÇEK");
    QTest::newRow("company") << 7 << QStringLiteral("ÖZGÜR ŞEKER A.Ş.") << QStringLiteral("şeker a.ş");
    QTest::newRow("tax office") << 8 << QStringLiteral("ÜSKÜDAR") << QStringLiteral("üskü");
    QTest::newRow("tax number") << 9 << QStringLiteral("9876543210") << QStringLiteral("654");
    // The search text sits on the second line of the address, so a line break in the stored text
    // must not stop the match.
    QTest::newRow("address") << 10 << QStringLiteral("ÇARŞI CAD.\nNO: 5 ĞÖLBAŞI")
                             << QStringLiteral("ğölbaşı");
    // An apostrophe in the search text must neither break the query nor be dropped: "o'neil" still
    // finds "O'NEİL".
    QTest::newRow("apostrophe") << 2 << QStringLiteral("O'NEİL") << QStringLiteral("o'neil");
}

// The searched customer gets code "1", group "GENEL" and name "ZEKİ" unless the row puts deger
// there. Customer "2" is a decoy that no search text may hit. Both the typed text and its Turkish
// upper-case form must return exactly the one key.
void TestMusteri::search()
{
    QFETCH(int, sutun);
    QFETCH(QString, deger);
    QFETCH(QString, aranan);
    // Eleven empty fields: code, group and name, then the eight columns that alanlar.mid(3) passes
    // on in order.
    QStringList alanlar(11);
    alanlar[0] = QStringLiteral("1");
    alanlar[1] = QStringLiteral("GENEL");
    alanlar[2] = QStringLiteral("ZEKİ");
    alanlar[sutun] = deger;
    const qint64 aranacak =
        musteriKoy(*m_folder, alanlar[0], alanlar[2], QStringLiteral("0"), alanlar[1], alanlar.mid(3));
    musteriKoy(*m_folder, QStringLiteral("2"), QStringLiteral("YUSUF"), QStringLiteral("0"),
               QStringLiteral("GENEL"));
    QCOMPARE(CariAnahtarlari(*m_vb, aranan), QVector<qint64>{aranacak});
    QCOMPARE(CariAnahtarlari(*m_vb, TurkceBuyukHarf(aranan)), QVector<qint64>{aranacak});
}

void TestMusteri::searchOrderAndEveryone()
{
    const qint64 zeki = musteriKoy(*m_folder, QStringLiteral("1"), QStringLiteral("ZEKİ"));
    const qint64 cem = musteriKoy(*m_folder, QStringLiteral("2"), QStringLiteral("ÇETİN"));
    const qint64 can = musteriKoy(*m_folder, QStringLiteral("3"), QStringLiteral("CAN"));
    const qint64 ilker = musteriKoy(*m_folder, QStringLiteral("4"), QStringLiteral("İLKER"));
    const qint64 irmak = musteriKoy(*m_folder, QStringLiteral("5"), QStringLiteral("IRMAK"));
    // Turkish order: C < Ç, I < İ.
    QCOMPARE(CariAnahtarlari(*m_vb, QString()), (QVector<qint64>{can, cem, irmak, ilker, zeki}));
    // "i" becomes İ, found in ÇETİN, İLKER and ZEKİ but not in IRMAK; the hits keep the name
    // order.
    QCOMPARE(CariAnahtarlari(*m_vb, QStringLiteral("i")), (QVector<qint64>{cem, ilker, zeki}));
    // "ı" becomes I, and only IRMAK has a plain I.
    QCOMPARE(CariAnahtarlari(*m_vb, QStringLiteral("ı")), (QVector<qint64>{irmak}));
    // % and _ match any run and any one character.
    QCOMPARE(CariAnahtarlari(*m_vb, QStringLiteral("Ç_T")), (QVector<qint64>{cem}));
    QCOMPARE(CariAnahtarlari(*m_vb, QStringLiteral("yok")), QVector<qint64>{});
    // The rows come back in the order of the keys asked for.
    const QVector<Musteri> satirlar = CarileriOku(*m_vb, {zeki, can, 999});
    QCOMPARE(satirlar.size(), 2);
    QCOMPARE(satirlar[0].adisoyadi, QStringLiteral("ZEKİ"));
    QCOMPARE(satirlar[1].adisoyadi, QStringLiteral("CAN"));
    // Names equal but for letter case stand in key order, listed whole or found.
    const qint64 zeki2 = musteriKoy(*m_folder, QStringLiteral("6"), QStringLiteral("Zeki"));
    const qint64 zeki3 = musteriKoy(*m_folder, QStringLiteral("7"), QStringLiteral("ZEKİ"));
    QCOMPARE(CariAnahtarlari(*m_vb, QString()),
             (QVector<qint64>{can, cem, irmak, ilker, zeki, zeki2, zeki3}));
    QCOMPARE(CariAnahtarlari(*m_vb, QStringLiteral("zek")), (QVector<qint64>{zeki, zeki2, zeki3}));
}

// bakiye is parsed with Decimal::parse, then turned into the shown text (gosterilen) and the state
// word (durumu).
void TestMusteri::balanceState_data()
{
    QTest::addColumn<QString>("bakiye"); // empty: cannot be had
    QTest::addColumn<QString>("gosterilen");
    QTest::addColumn<QString>("durumu");
    // "15,5" is shown with two decimals and a decimal comma, "15,50"; a positive balance reads
    // BORÇLU.
    QTest::newRow("debtor") << QStringLiteral("15,5") << QStringLiteral("15,50") << QStringLiteral("BORÇLU");
    QTest::newRow("creditor") << QStringLiteral("-20") << QStringLiteral("-20,00")
                              << QStringLiteral("ALACAKLI");
    QTest::newRow("settled") << QStringLiteral("0") << QStringLiteral("0,00") << QStringLiteral("TEMİZ");
    // A dot as thousands separator is accepted when parsed and is written back when shown.
    QTest::newRow("thousands") << QStringLiteral("1.234,5") << QStringLiteral("1.234,50")
                               << QStringLiteral("BORÇLU");
    // Even one kuruş below zero gives ALACAKLI; no rounding turns it into TEMİZ.
    QTest::newRow("a kuruş") << QStringLiteral("-0,01") << QStringLiteral("-0,01")
                             << QStringLiteral("ALACAKLI");
    QTest::newRow("cannot be had") << QString() << QStringLiteral("?") << QString();
}

// Both text functions take the optional, so a balance that cannot be had is shown as "?" with no
// state word instead of failing.
void TestMusteri::balanceState()
{
    QFETCH(QString, bakiye);
    QFETCH(QString, gosterilen);
    QFETCH(QString, durumu);
    const std::optional<Decimal> b = Decimal::parse(bakiye);
    QCOMPARE(bakiyeMetni(b), gosterilen);
    QCOMPARE(durumMetni(durum(b)), durumu);
}

// bakiyeVar is what BakiyesiVarmi must return: 0 when the customer may be deleted, 1 when a
// balance blocks it.
void TestMusteri::deleteGuard_data()
{
    QTest::addColumn<QString>("saklanan");
    QTest::addColumn<QStringList>("hareketler"); // kind=amount or kind=amount@dd.MM.yyyy HH:mm:ss
    QTest::addColumn<int>("bakiyeVar");
    // Today is 10.05.2024: the balance the list shows decides, never the text stored last.
    QTest::newRow("nothing") << QStringLiteral("0") << QStringList{} << 0;
    // A single kuruş of debt blocks the delete.
    QTest::newRow("owes a kuruş") << QStringLiteral("0,00") << QStringList{"BORC EKLE=0,01"} << 1;
    // A collection with no debt leaves the customer owed money; a negative balance blocks as well.
    QTest::newRow("is owed") << QStringLiteral("0,00") << QStringList{"TAHSILAT AL=5"} << 1;
    // Stored "15,00" with no movements gives 0: the guard works from the movements, not from the
    // sonbakiye text.
    QTest::newRow("stored text left over, no movements") << QStringLiteral("15,00") << QStringList{} << 0;
    // Unreadable stored text blocks nothing either, because it is not read.
    QTest::newRow("stored text no amount") << QStringLiteral("x") << QStringList{} << 0;
    // A sale of 100 less a collection of 60 leaves 40 owed.
    QTest::newRow("movements owe") << QStringLiteral("0,00")
                                   << QStringList{"SATIS ISLEMI=100", "TAHSILAT AL=60"} << 1;
    // 100 sale + 20 debt − 30,5 purchase − 89,5 collection = 0. BASKA=7 counts neither way, or the
    // result would not be 0.
    QTest::newRow("movements settle")
        << QStringLiteral("0,00")
        << QStringList{"SATIS ISLEMI=100", "BORC EKLE=20", "ALIS ISLEMI=30,5", "TAHSILAT AL=89,5", "BASKA=7"}
        << 0;
    // An amount that is no number blocks: it is not counted as zero.
    QTest::newRow("amount no number") << QStringLiteral("0") << QStringList{"SATIS ISLEMI=?"} << 1;
    // Settled today, yet owed or owing from a later day on.
    QTest::newRow("a debt due tomorrow")
        << QStringLiteral("0,00") << QStringList{"BORC EKLE=500@11.05.2024 00:00:00"} << 1;
    QTest::newRow("a collection dated next year")
        << QStringLiteral("0,00") << QStringList{"TAHSILAT AL=0,01@10.05.2025 09:00:00"} << 1;
    // Between the two, the debt would be owed by no one.
    QTest::newRow("a debt and a collection tomorrow that settle")
        << QStringLiteral("0,00")
        << QStringList{"BORC EKLE=500@11.05.2024 09:00:00", "TAHSILAT AL=500@11.05.2024 10:00:00"} << 1;
    // Everything is dated up to 23:59:59 of today, and the total is zero at the end of today, so
    // the customer may go.
    QTest::newRow("settled today, all before")
        << QStringLiteral("0,00")
        << QStringList{"BORC EKLE=500@09.05.2024 09:00:00", "TAHSILAT AL=500@10.05.2024 23:59:59"} << 0;
    // A debt at 23:59:59 today blocks even though the clock reads noon: the whole of today counts.
    QTest::newRow("a debt due today")
        << QStringLiteral("0,00") << QStringList{"BORC EKLE=500@10.05.2024 23:59:59"} << 1;
    // The stored text says 200,00, but the collection is dated tomorrow, so at the end of today
    // 200 is still owed.
    QTest::newRow("settled only tomorrow")
        << QStringLiteral("200,00")
        << QStringList{"SATIS ISLEMI=200@09.05.2024 10:00:00", "TAHSILAT AL=200@11.05.2024 10:00:00"} << 1;
}

void TestMusteri::deleteGuard()
{
    QFETCH(QString, saklanan);
    QFETCH(QStringList, hareketler);
    QFETCH(int, bakiyeVar);
    // Sets the day the rows call today: 10.05.2024 at noon.
    platform::ScriptedScope sp;
    sp->fixedNow = QDateTime(QDate(2024, 5, 10), QTime(12, 0));
    const qint64 m = musteriKoy(*m_folder, QStringLiteral("17"), QStringLiteral("AHMET"));
    m_folder->exec(QStringLiteral("UPDATE MUSTERILER SET sonbakiye = ? WHERE otokod_cari = ?"),
                   {saklanan, m});
    // Another customer with a sale of 999; the guard must count only this customer's movements.
    const qint64 baska = musteriKoy(*m_folder, QStringLiteral("18"), QStringLiteral("MEHMET"));
    hareketKoy(*m_folder, baska, QStringLiteral("SATIS ISLEMI"), QStringLiteral("999"));
    for (const QString &h : hareketler) {
        const QString tutar = h.section(QLatin1Char('='), 1).section(QLatin1Char('@'), 0, 0);
        hareketKoy(*m_folder, m, h.section(QLatin1Char('='), 0, 0), tutar, h.section(QLatin1Char('@'), 1));
    }
    QCOMPARE(BakiyesiVarmi(*m_vb, m), bakiyeVar);
    // A customer that may go is shown settled in the list.
    const std::optional<Decimal> listede = GunSonuBakiyeleri(*m_vb, {m}, sp->fixedNow.date()).value(m);
    if (bakiyeVar == 0)
        QVERIFY(listede && listede->isZero());
}

// A sale, a collection and a note go in through the rules, plus a movement and a note for another
// customer. Each table is then read as one text before and after the delete, and the texts are
// compared.
void TestMusteri::deleteKeepsMovementsAndNotes()
{
    const qint64 m = musteriKoy(*m_folder, QStringLiteral("17"), QStringLiteral("AHMET YILMAZ"));
    const qint64 baska = musteriKoy(*m_folder, QStringLiteral("18"), QStringLiteral("MEHMET"));
    // The identity passed with each movement and note; the reports later read name and code from
    // the movement rows, not from MUSTERILER.
    const auto kimlik = MusteriOku(*m_vb, m);
    QVERIFY(kimlik);
    const QString cari = QString::number(m);
    const QDate gun(2024, 3, 4);
    Hareket satis;
    satis.islemtipi = SatisIslemi;
    satis.urunkodu = QStringLiteral("8690001");
    satis.urunadi = QStringLiteral("ÇAY");
    satis.birimi = QStringLiteral("ADET");
    satis.miktar = QStringLiteral("2");
    satis.fiyat = QStringLiteral("50,25");
    satis.alisfiyati = QStringLiteral("30,00");
    satis.tutar = QStringLiteral("100,50");
    satis.islemtarihi = islemTarihiMetni(gun, QTime(10, 0));
    satis.islemid = SatisAlis;
    QVERIFY(HareketEkle(*m_vb, satis, cari, *kimlik));
    QVERIFY(HareketEkle(*m_vb,
                        tahsilatHareketi(TahsilatAl, QStringLiteral("100,50"), gun, QTime(11, 0), QString()),
                        cari, *kimlik));
    QVERIFY(NotEkle(*m_vb, QStringLiteral("ara"), QStringLiteral("yarın"), gun, QDateTime(gun, QTime(9, 0)),
                    cari, *kimlik));
    hareketKoy(*m_folder, baska, QStringLiteral("SATIS ISLEMI"), QStringLiteral("5"));
    notKoy(*m_folder, baska, QStringLiteral("UĞRA"));
    // Key, kind, amount, customer key and copied code and name of each row are joined in key
    // order, so any changed, dropped or reordered row changes the text. coalesce keeps a NULL from
    // turning the whole row's concatenation into NULL.
    const QString hareketler =
        QStringLiteral("SELECT group_concat(otokod || islemtipi || tutar || "
                       "cariotokod || coalesce(cari_kodu, '') || coalesce(adisoyadi, ''), "
                       "'|') FROM (SELECT * FROM MUSTERIDATA ORDER BY otokod)");
    const QString notlar = QStringLiteral("SELECT group_concat(otokod || konubaslik || otokodcari, '|') FROM "
                                          "(SELECT * FROM MUSTERINOTLAR ORDER BY otokod)");
    const QString onceHareketler = m_folder->value(hareketler);
    const QString onceNotlar = m_folder->value(notlar);

    // The sale of 100,50 and the collection of 100,50 settle, so the delete is allowed.
    QVERIFY(BakiyesiVarmi(*m_vb, m) == 0);
    QString neden;
    QVERIFY2(MusteriSil(*m_vb, m, &neden), qPrintable(neden));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT group_concat(adisoyadi) FROM MUSTERILER")),
             QStringLiteral("MEHMET"));
    // The movements and notes stay, row for row.
    QCOMPARE(m_folder->value(hareketler), onceHareketler);
    QCOMPARE(m_folder->value(notlar), onceNotlar);

    // The reports of that day still show the trade and the collection under the copied identity,
    // with the totals of the stored rows.
    const AlisSatisRaporu ticaret = AlisSatisRaporuOku(*m_vb, gun, gun);
    QCOMPARE(ticaret.satirlar.size(), 1);
    QCOMPARE(ticaret.satirlar.first().adisoyadi, QStringLiteral("AHMET YILMAZ"));
    QCOMPARE(ticaret.satirlar.first().cari_kodu, QStringLiteral("17"));
    // The report's sale total must equal the sum of this customer's stored sale amounts, printed
    // with two decimals and a decimal comma.
    QCOMPARE(
        ticaret.satis.toMoneyText(),
        m_folder->value(QStringLiteral("SELECT replace(printf('%.2f', sum(cdbl(tutar))), '.', ',') FROM "
                                       "MUSTERIDATA WHERE cariotokod = ? AND islemtipi = 'SATIS ISLEMI'"),
                        {cari}));
    const TahsilatBorcRaporu tahsilat = TahsilatBorcRaporuOku(*m_vb, gun, gun);
    QCOMPARE(tahsilat.satirlar.size(), 1);
    QCOMPARE(tahsilat.satirlar.first().adisoyadi, QStringLiteral("AHMET YILMAZ"));
    QCOMPARE(tahsilat.tahsilat.toMoneyText(), QStringLiteral("100,50"));

    // A customer that is gone cannot be deleted twice.
    QVERIFY(!MusteriSil(*m_vb, m, &neden));
    // A refusal always comes with a reason.
    QVERIFY(!neden.isEmpty());
}

void TestMusteri::deleteRereadsTheBalanceUnderTheWriteLock()
{
    // The list checked the balance (none) and asked; meanwhile another till sold to the customer
    // on account. The delete reads the balance again under the write lock and refuses.
    const qint64 m = musteriKoy(*m_folder, QStringLiteral("17"), QStringLiteral("AHMET"));
    QCOMPARE(BakiyesiVarmi(*m_vb, m), 0);
    // A second connection on the same folder plays the other till.
    auto oteki = m_folder->connect();
    Hareket h;
    h.islemtipi = SatisIslemi;
    h.tutar = QStringLiteral("25,00");
    h.islemtarihi = QStringLiteral("01.03.2024 10:00:00");
    h.islemid = SatisAlis;
    QString neden;
    // An empty Musteri is passed as identity; only the customer key ties the sale to the customer.
    QVERIFY2(HareketEkle(*oteki, h, QString::number(m), Musteri{}, &neden), qPrintable(neden));
    QVERIFY(!MusteriSil(*m_vb, m, &neden));
    // The refusal gives exactly the balance message, not some other failure.
    QCOMPARE(neden, BakiyeVarMetni());
    // Neither the customer nor the new sale was removed.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT COUNT(*) FROM MUSTERILER")), QStringLiteral("1"));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT COUNT(*) FROM MUSTERIDATA")), QStringLiteral("1"));
}

void TestMusteri::columnWidths()
{
    // The stored widths are texts; some are no number, zero or negative.
    m_folder->exec(
        QStringLiteral("UPDATE STUNLAR SET musterikodu = '2400', grupkodu = '1234,5', adisoyadi = 'geniş', "
                       "evtel = '0', sonbakiye = '-15'"));
    const auto okunan = SutunGenislikleriOku(*m_vb);
    // The stored value is 15 times the width: 2400 / 15 = 160, and 1234,5 / 15 ≈ 82,3 comes out as
    // 82.
    QCOMPARE(okunan[0].value_or(-1), 160);
    QCOMPARE(okunan[1].value_or(-1), 82);
    // No number, zero, negative: the column keeps its width.
    QVERIFY(!okunan[2]);
    QVERIFY(!okunan[3]);
    QVERIFY(!okunan[11]);

    // Widths 50, 51, 52 and so on give each column its own value, so a mix-up of columns shows.
    // Address is column 10, balance column 11, stored ×15 as 900 and 915.
    std::array<int, SutunSayisi> genislikler{};
    for (int i = 0; i < SutunSayisi; ++i)
        genislikler[i] = 50 + i;
    QString neden;
    QVERIFY2(SutunGenislikleriniKaydet(*m_vb, genislikler, &neden), qPrintable(neden));
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT musterikodu, adres, sonbakiye FROM STUNLAR")),
             (QVector<QStringList>{{"750", "900", "915"}}));
    const auto geri = SutunGenislikleriOku(*m_vb);
    // Reading back what was saved gives the same widths, so saving and reading undo each other for
    // whole widths.
    for (int i = 0; i < SutunSayisi; ++i)
        QCOMPARE(geri[i].value_or(-1), 50 + i);
}

// Runs without a window, so the rules are tested with no widgets at all.
QTEST_GUILESS_MAIN(TestMusteri)
#include "tst_musteri.moc"
