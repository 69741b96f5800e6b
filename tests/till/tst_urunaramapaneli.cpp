/*
 * Tests the till's product search panel inside a real shown window. Opening picks the warehouse or
 * shop place from flag files in the folder. Typing in the search box lists rows again on each
 * keystroke, and writes made through another connection while the panel is open show up on the
 * next keystroke or place button. The tests also check that the panel's rows, kept current by
 * reading changed products, equal a fresh read, that a double click emits the chosen barcode, how
 * the panel closes and what it signals, and how product pictures are found. Each test starts from
 * init's seven products and a newly shown Kasa, which cleanup destroys before the base class
 * cleans up.
 */
#include "data/semasurumu.h"
#include "platform/scripted.h"
#include "tests/support/penceretesti.h"
#include "tests/support/testfolder.h"
#include "till/urunaramapaneli.h"
#include "ui/metinkutusu.h"
#include "ui/pencere.h"
#include "ui/resimdugmesi.h"
#include "ui/tamekran.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using platform::Icon;

namespace {

// The till as far as the panel sees it: a window with a barcode box and the panel.
class Kasa : public Pencere
{
public:
    // Lays the barcode box above the panel, which starts hidden until Ac is called, as
    // ilkAcilisDepo checks.
    Kasa()
    {
        auto *layout = new QVBoxLayout(this);
        // The object name matches the member name, so the box can be reached either way.
        Text1 = new MetinKutusu(this);
        Text1->setObjectName(QStringLiteral("Text1"));
        Picture12 = new UrunAramaPaneli(this);
        layout->addWidget(Text1);
        layout->addWidget(Picture12);
        resize(700, 500);
    }
    // Receives the chosen barcode in ciftTiklamaSatar, standing in for the sale that follows.
    MetinKutusu *Text1;
    UrunAramaPaneli *Picture12;
};

// Reads a cell's display text through the view's model, so tests see what is shown rather than the
// panel's own rows; columns are barcode, name, price and place, as ilkAcilisDepo shows.
QString hucre(const QAbstractItemView *list, int row, int column)
{
    return list->model()->index(row, column).data().toString();
}

int satirSayisi(const QAbstractItemView *list)
{
    return list->model()->rowCount();
}

// Collects column 0 in view order, so comparing with an expected list checks the sort order as
// well as which rows are there.
QStringList barkodlar(const QAbstractItemView *list)
{
    QStringList out;
    for (int i = 0; i < satirSayisi(list); ++i)
        out.append(hucre(list, i, 0));
    return out;
}

// QImage equality also depends on the image format, so both sides are brought to RGB32 before
// pixels are compared.
QImage resimOf(const QPixmap &p)
{
    return p.toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// QTest runs each private slot as one test, with init before it and cleanup after it; each _data
// slot feeds its rows to the slot of the same name without the suffix.
class TestUrunAramaPaneli : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void ilkAcilisDepo();
    void yerSecimiHatirlanir();
    void metinleArama_data();
    void metinleArama();
    void tumuDugmesi();
    void veritabaniDegisinceYenidenOkunur();
    void yalnizDegisenlerOkunur_data();
    void yalnizDegisenlerOkunur();
    void hepsiIndekstenOkunur_data();
    void hepsiIndekstenOkunur();
    void yazarkenAramaTazeAramayaEsit();
    void ciftTiklamaSatar();
    void bosListedeCiftTiklama();
    void kapatma();
    void urunResmi_data();
    void urunResmi();
    void urunGorseliTamEkranda();

private:
    // Rebuilt for every test, and once more inside yerSecimiHatirlanir to stand for the program's
    // next run.
    std::unique_ptr<Kasa> m_kasa;
};

// Stops if the base setup failed, since every step below writes into its folder. The seven
// products are three in DEPO, three in MAGAZA and one with no place, with mixed case and Turkish
// letters so the searches exercise Turkish case folding.
void TestUrunAramaPaneli::init()
{
    PencereTesti::init();
    if (QTest::currentTestFailed())
        return;
    // Only barcode, name, price and place differ between products; the other fields are the same
    // for all seven.
    const auto urun = [this](const char *barkod, const char *ad, const char *fiyat, const char *yer) {
        m_folder->addProduct(QString::fromUtf8(barkod), QString::fromUtf8(ad), QString::fromUtf8(fiyat),
                             QStringLiteral("10"), QStringLiteral("1,00"), QStringLiteral("GENEL"),
                             QStringLiteral("0"), QString::fromUtf8(yer));
    };
    // The price 1234,5 is listed as 1.234,50 in the shop list, as yerSecimiHatirlanir checks.
    urun("8690001", "İNCİR KURUSU", "1234,5", "MAGAZA");
    urun("8690002", "ŞEKER TOZU", "30", "DEPO");
    // Stored in lower case, so typing IHLAMUR must still find it.
    urun("8690003", "ıhlamur çayı", "45,75", "DEPO");
    urun("5000004", "ÇİKOLATA", "12,5", "MAGAZA");
    // In the shop, yet a search for "depo" finds it by its name.
    urun("5000005", "DEPOLU SU", "7", "MAGAZA");
    // With an empty place it appears in neither place list, only in text searches and under TÜMÜ.
    urun("7770006", "O'NEIL KALEM", "3", "");
    urun("7770007", "ARMUT", "9", "DEPO");
    m_kasa = std::make_unique<Kasa>();
    m_kasa->show();
    // The focus checks in later tests need the window active before they start.
    QVERIFY(QTest::qWaitForWindowActive(m_kasa.get()));
}

// The window is destroyed first, before the base class's own cleanup runs.
void TestUrunAramaPaneli::cleanup()
{
    m_kasa.reset();
    PencereTesti::cleanup();
}

// On the first opening the panel emits acikDegisti(true) once, selects DEPO and writes an empty
// depo.oto; "30" is shown as "30,00", and column 0 carries an icon.
void TestUrunAramaPaneli::ilkAcilisDepo()
{
    UrunAramaPaneli *panel = m_kasa->Picture12;
    QVERIFY(panel->isHidden());
    QSignalSpy acik(panel, &UrunAramaPaneli::acikDegisti);
    panel->Ac();

    QVERIFY(panel->isVisible());
    QCOMPARE(acik.size(), 1);
    QCOMPARE(acik.first().first().toBool(), true);
    QVERIFY(panel->Depobtn->isChecked());
    QVERIFY(QFileInfo::exists(m_folder->file(QStringLiteral("depo.oto"))));
    QVERIFY(!QFileInfo::exists(m_folder->file(QStringLiteral("magaza.oto"))));
    QCOMPARE(QFileInfo(m_folder->file(QStringLiteral("depo.oto"))).size(), 0);
    // Warehouse products by name (Turkish order: A, I, Ş); the product without a place is not listed.
    QCOMPARE(barkodlar(panel->ListView2), (QStringList{"7770007", "8690003", "8690002"}));
    QCOMPARE(panel->urunsayisilbl->text(), QStringLiteral("3"));
    QCOMPARE(hucre(panel->ListView2, 2, 1), QStringLiteral("ŞEKER TOZU"));
    QCOMPARE(hucre(panel->ListView2, 2, 2), QStringLiteral("30,00"));
    QCOMPARE(hucre(panel->ListView2, 2, 3), QStringLiteral("DEPO"));
    QVERIFY(!panel->ListView2->model()->index(2, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(panel->ListView2->model()->headerData(2, Qt::Horizontal).toString(),
             QStringLiteral("Satış Fiyatı"));
}

// Pressing MAĞAZA swaps the flag files; shop rows sort Ç, D, İ, giving ÇİKOLATA, DEPOLU SU, İNCİR
// KURUSU.
void TestUrunAramaPaneli::yerSecimiHatirlanir()
{
    UrunAramaPaneli *panel = m_kasa->Picture12;
    panel->Ac();
    panel->Magazabtn->click();
    QVERIFY(QFileInfo::exists(m_folder->file(QStringLiteral("magaza.oto"))));
    QVERIFY(!QFileInfo::exists(m_folder->file(QStringLiteral("depo.oto"))));
    QCOMPARE(barkodlar(panel->ListView2), (QStringList{"5000004", "5000005", "8690001"}));
    QCOMPARE(hucre(panel->ListView2, 2, 2), QStringLiteral("1.234,50"));
    QCOMPARE(panel->urunsayisilbl->text(), QStringLiteral("3"));

    // The next run opens on "MAĞAZA"; only the flag's presence counts, and opening empties it.
    {
        // Writing a byte makes the flag non-empty, so the reopened panel shows that content is
        // ignored and the file is emptied.
        QFile bayrak(m_folder->file(QStringLiteral("magaza.oto")));
        QVERIFY(bayrak.open(QIODevice::Append));
        bayrak.write("x");
    }
    // The new window is built and the old one destroyed, standing for the program's next run over
    // the same folder.
    m_kasa = std::make_unique<Kasa>();
    m_kasa->show();
    m_kasa->Picture12->Ac();
    QVERIFY(m_kasa->Picture12->Magazabtn->isChecked());
    QCOMPARE(QFileInfo(m_folder->file(QStringLiteral("magaza.oto"))).size(), 0);
    QVERIFY(!QFileInfo::exists(m_folder->file(QStringLiteral("depo.oto"))));
    QCOMPARE(m_kasa->Picture12->urunsayisilbl->text(), QStringLiteral("3"));

    // "DEPO" brings the flag files back the other way.
    m_kasa->Picture12->Depobtn->click();
    QVERIFY(QFileInfo::exists(m_folder->file(QStringLiteral("depo.oto"))));
    QVERIFY(!QFileInfo::exists(m_folder->file(QStringLiteral("magaza.oto"))));
}

// Each row gives the typed text and the barcodes expected in list order; the typed search covers
// every place although DEPO stays selected.
void TestUrunAramaPaneli::metinleArama_data()
{
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QStringList>("beklenen");

    QTest::newRow("name part, lower case i is İ") << "incir" << QStringList{"8690001"};
    QTest::newRow("lower ş and ı") << "şeker" << QStringList{"8690002"};
    QTest::newRow("stored lower, typed upper") << "IHLAMUR" << QStringList{"8690003"};
    QTest::newRow("dotless ı typed") << "ıhla" << QStringList{"8690003"};
    QTest::newRow("ç in the middle") << "ÇAY" << QStringList{"8690003"};
    // Matches 8690001 to 8690003, ordered by name: ıhlamur (I) before İNCİR (İ) before ŞEKER.
    QTest::newRow("barcode part") << "869000" << QStringList{"8690003", "8690001", "8690002"};
    // Three warehouse products match by place and DEPOLU SU, in the shop, by name: ARMUT, DEPOLU
    // SU, ıhlamur, ŞEKER.
    QTest::newRow("storage place and name")
        << "depo" << QStringList{"7770007", "5000005", "8690003", "8690002"};
    // The apostrophe is matched as a plain character against O'NEIL KALEM.
    QTest::newRow("apostrophe") << "o'n" << QStringList{"7770006"};
    QTest::newRow("nothing matches") << "zzz" << QStringList{};
    // The percent sign spans any run of characters, so "şek%toz" reaches ŞEKER TOZU.
    QTest::newRow("percent keeps its LIKE meaning") << "şek%toz" << QStringList{"8690002"};
    // The underscore stands for exactly one character, so "a_mut" reaches ARMUT.
    QTest::newRow("underscore keeps its LIKE meaning") << "a_mut" << QStringList{"7770007"};
}

// Sends each character as its own key event carrying its text, so Turkish letters arrive as typed
// text whatever the key code.
void TestUrunAramaPaneli::metinleArama()
{
    QFETCH(QString, yazilan);
    QFETCH(QStringList, beklenen);

    UrunAramaPaneli *panel = m_kasa->Picture12;
    panel->Ac();
    panel->urunbul->setFocus();
    // Every keystroke lists again; the box keeps what was typed.
    for (QChar c : yazilan)
        QTest::sendKeyEvent(QTest::Click, panel->urunbul, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(panel->urunbul->text(), yazilan);
    QCOMPARE(barkodlar(panel->ListView2), beklenen);
    QCOMPARE(panel->urunsayisilbl->text(), QString::number(beklenen.size()));
    // No message box may appear during a search, even when nothing matches.
    QVERIFY((*m_platform)->boxes.isEmpty());
    // The place option stays as it was.
    QVERIFY(panel->Depobtn->isChecked());
}

// TÜMÜ lists all seven in Turkish order, ARMUT first and ŞEKER TOZU last, and puts the focus in
// the search box; typing "x" gives no rows and erasing it brings all seven back.
void TestUrunAramaPaneli::tumuDugmesi()
{
    UrunAramaPaneli *panel = m_kasa->Picture12;
    panel->Ac();
    panel->Tumubtn->click();
    QCOMPARE(panel->urunsayisilbl->text(), QStringLiteral("7"));
    QCOMPARE(m_kasa->focusWidget(), panel->urunbul);
    QCOMPARE(hucre(panel->ListView2, 0, 1), QStringLiteral("ARMUT"));
    QCOMPARE(hucre(panel->ListView2, 6, 1), QStringLiteral("ŞEKER TOZU"));
    // Deleting the last character lists again too.
    panel->urunbul->setFocus();
    QTest::keyClicks(panel->urunbul, QStringLiteral("x"));
    QCOMPARE(panel->urunsayisilbl->text(), QStringLiteral("0"));
    QTest::keyClick(panel->urunbul, Qt::Key_Backspace);
    QCOMPARE(panel->urunsayisilbl->text(), QStringLiteral("7"));
    // "TÜMÜ" leaves the flag files alone.
    QVERIFY(QFileInfo::exists(m_folder->file(QStringLiteral("depo.oto"))));
    QVERIFY(!QFileInfo::exists(m_folder->file(QStringLiteral("magaza.oto"))));
}

// "kiraz" finds nothing. A product added and a price changed through another connection must
// appear after the next keystroke: the backspace leaves "kira", which finds KİRAZ at 80,00.
// Pressing DEPO then places KİRAZ between ıhlamur and ŞEKER (I, İ, K, Ş) and shows ARMUT's new
// 95,00; after the delete, DEPO lists three again.
void TestUrunAramaPaneli::veritabaniDegisinceYenidenOkunur()
{
    UrunAramaPaneli *panel = m_kasa->Picture12;
    panel->Ac();
    panel->urunbul->setFocus();
    QTest::keyClicks(panel->urunbul, QStringLiteral("kiraz"));
    QCOMPARE(satirSayisi(panel->ListView2), 0);

    // Written by another window while the panel is open: the next keystroke lists it.
    m_folder->addProduct(QStringLiteral("9990009"), QStringLiteral("KİRAZ"), QStringLiteral("80"),
                         QStringLiteral("1"), QStringLiteral("1,00"), QStringLiteral("GENEL"),
                         QStringLiteral("0"), QStringLiteral("DEPO"));
    QVERIFY(m_folder->exec(QStringLiteral("UPDATE URUNLER SET satfiyat='95' WHERE barkod='7770007'")));
    QTest::keyClick(panel->urunbul, Qt::Key_Backspace);
    QCOMPARE(barkodlar(panel->ListView2), QStringList{"9990009"});
    QCOMPARE(hucre(panel->ListView2, 0, 2), QStringLiteral("80,00"));

    panel->Depobtn->click();
    QCOMPARE(barkodlar(panel->ListView2), (QStringList{"7770007", "8690003", "9990009", "8690002"}));
    QCOMPARE(hucre(panel->ListView2, 0, 2), QStringLiteral("95,00"));

    QVERIFY(m_folder->exec(QStringLiteral("DELETE FROM URUNLER WHERE barkod='9990009'")));
    panel->Depobtn->click();
    QCOMPARE(panel->urunsayisilbl->text(), QStringLiteral("3"));
}

// Each row runs its writes through another connection between two keystrokes, then gives the
// expected empty-search order and how many full reads the list should have made; 1 means only the
// read at opening.
void TestUrunAramaPaneli::yalnizDegisenlerOkunur_data()
{
    QTest::addColumn<QStringList>("yazmalar");
    QTest::addColumn<QStringList>("beklenen"); // barcodes of the empty search, in name order
    QTest::addColumn<int>("tamOkuma");
    // All seven by name: A, Ç, D, I, İ, O, Ş.
    const QStringList hepsi{"7770007", "5000004", "5000005", "8690003", "8690001", "7770006", "8690002"};
    QTest::newRow("a sale changes the stock only")
        << QStringList{"UPDATE URUNLER SET stok='9' WHERE barkod='8690001'"} << hepsi << 1;
    // Every row's texts written again: the block is compacted, and stays equal to a fresh read.
    QTest::newRow("every product repriced")
        << QStringList{"UPDATE URUNLER SET satfiyat = satfiyat || '5'"} << hepsi << 1;
    // A bulk change logs one entry for every product: everything is read again.
    QTest::newRow("every product repriced by a bulk change")
        << QStringList{QString::fromLatin1(semasurumu::TopluYazimBasi),
                       "UPDATE URUNLER SET satfiyat = satfiyat || '5'",
                       QString::fromLatin1(semasurumu::TopluYazimSonu[0]),
                       QString::fromLatin1(semasurumu::TopluYazimSonu[1])}
        << hepsi << 2;
    // CEVİZ sorts between ARMUT and ÇİKOLATA, since C comes before Ç.
    QTest::newRow("added")
        << QStringList{"INSERT INTO URUNLER (barkod, uruncinsi, satfiyat, depomagaza) VALUES "
                       "('1110001', 'CEVİZ', '5', 'DEPO')"}
        << QStringList{"7770007", "1110001", "5000004", "5000005", "8690003", "8690001", "7770006", "8690002"}
        << 1;
    // The renamed product moves to the end under ZEYTİN.
    QTest::newRow("renamed") << QStringList{"UPDATE URUNLER SET uruncinsi='ZEYTİN' WHERE barkod='7770007'"}
                             << QStringList{"5000004", "5000005", "8690003", "8690001",
                                            "7770006", "8690002", "7770007"}
                             << 1;
    QTest::newRow("repriced and deleted")
        << QStringList{"UPDATE URUNLER SET satfiyat='99' WHERE barkod='8690002'",
                       "DELETE FROM URUNLER WHERE barkod='5000005'"}
        << QStringList{"7770007", "5000004", "8690003", "8690001", "7770006", "8690002"} << 1;
    // ARMUT and armut count as the same name here, and ties follow the order of adding: 8690001
    // was added in init before 7770007, and 1110002 last.
    QTest::newRow("same name keeps the order of adding")
        << QStringList{"UPDATE URUNLER SET uruncinsi='ARMUT' WHERE barkod='8690001'",
                       "INSERT INTO URUNLER (barkod, uruncinsi) VALUES ('1110002', 'armut')"}
        << QStringList{"8690001", "7770007", "1110002", "5000004", "5000005", "8690003", "7770006", "8690002"}
        << 1;
    // A log behind the one applied is another file (a restored backup): everything is read again.
    QTest::newRow("log behind") << QStringList{"DELETE FROM URUNDEGISIKLIK",
                                               "DELETE FROM sqlite_sequence WHERE name='URUNDEGISIKLIK'"}
                                << hepsi << 2;
}

// Typing "a" after opening must not add a full read. Erasing it refreshes the list and shows every
// product. Each row is then compared field by field, including otokod and the arama text, with a
// fresh list read over a new connection, so the kept rows must match a full read exactly.
void TestUrunAramaPaneli::yalnizDegisenlerOkunur()
{
    QFETCH(QStringList, yazmalar);
    QFETCH(QStringList, beklenen);
    QFETCH(int, tamOkuma);
    UrunAramaPaneli *panel = m_kasa->Picture12;
    panel->Ac();
    panel->urunbul->setFocus();
    QTest::keyClicks(panel->urunbul, QStringLiteral("a"));
    QCOMPARE(panel->liste().tamOkumaSayisi(), 1);
    for (const QString &yazma : yazmalar)
        QVERIFY(m_folder->exec(yazma));
    QTest::keyClick(panel->urunbul, Qt::Key_Backspace);
    QCOMPARE(barkodlar(panel->ListView2), beklenen);
    QCOMPARE(panel->liste().tamOkumaSayisi(), tamOkuma);
    // The rows kept up to date equal a fresh read of every product.
    auto vb = m_folder->connect();
    UrunAramaListesi taze;
    QVERIFY(taze.tazele(*vb));
    QCOMPARE(taze.sayi(), panel->liste().sayi());
    for (int i = 0; i < taze.sayi(); ++i) {
        const UrunAramaListesi::Urun a = taze.urun(i);
        const UrunAramaListesi::Urun b = panel->liste().urun(i);
        QCOMPARE(b.otokod, a.otokod);
        QCOMPARE(b.barkod + b.uruncinsi + b.satfiyat + b.depomagaza + b.arama,
                 a.barkod + a.uruncinsi + a.satfiyat + a.depomagaza + a.arama);
    }
}

// Runs the index test both on a new file and on one brought up from an older version.
void TestUrunAramaPaneli::hepsiIndekstenOkunur_data()
{
    QTest::addColumn<bool>("yukseltilen");
    QTest::newRow("new file") << false;
    QTest::newRow("file brought up to date") << true;
}

// Every product is read in list order from an index that holds what the list shows, which the
// engine keeps under every write: after writes in plain SQL, as another tool would make them,
// the list is the table's rows read without any index and sorted by the database.
void TestUrunAramaPaneli::hepsiIndekstenOkunur()
{
    QFETCH(bool, yukseltilen);
    if (yukseltilen) {
        // A file of version 6, the one before the index: the program adds it when it starts.
        QVERIFY(m_folder->eskiSurumdenGuncelle(6, QStringLiteral("URUNLER_arama")));
    }
    // Covers an insert with a name, one without a name, a rename with a price change, a change of
    // barcode and place, and a delete.
    const QStringList yazilar{
        QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi, satfiyat, depomagaza) "
                       "VALUES ('1110001', 'armut', '4', 'DEPO')"),
        QStringLiteral(
            "INSERT INTO URUNLER (barkod, satfiyat, depomagaza) VALUES ('1110002', '2', 'MAGAZA')"),
        QStringLiteral("UPDATE URUNLER SET uruncinsi = 'ZEYTİN', satfiyat = '66' WHERE barkod = '8690001'"),
        QStringLiteral(
            "UPDATE URUNLER SET barkod = '1110003', depomagaza = 'MAGAZA' WHERE barkod = '7770007'"),
        QStringLiteral("DELETE FROM URUNLER WHERE barkod = '5000004'")};
    for (const QString &yazi : yazilar)
        QVERIFY2(m_folder->exec(yazi), qPrintable(yazi));
    // Takes the first row of SQLite's query plan for the list's full query, its columns joined
    // into one text.
    const QString plan =
        m_folder
            ->rows(QStringLiteral("EXPLAIN QUERY PLAN ") + QString::fromLatin1(UrunAramaListesi::TumuSorgusu))
            .value(0)
            .join(QLatin1Char(' '));
    // A covering index with no temporary B-tree means the rows come in list order from the index
    // alone, with no separate sort step.
    QVERIFY2(plan.contains(QLatin1String("COVERING INDEX URUNLER_arama")) &&
                 !plan.contains(QLatin1String("TEMP B-TREE")),
             qPrintable(plan));
    // NOT INDEXED makes SQLite read the table itself and sort it, independently of the index being
    // checked.
    const auto tablodan =
        m_folder->rows(QStringLiteral("SELECT otokod, barkod, uruncinsi, satfiyat, depomagaza FROM URUNLER "
                                      "NOT INDEXED ORDER BY uruncinsi, otokod"));
    auto vb = m_folder->connect();
    UrunAramaListesi liste;
    QVERIFY(liste.tazele(*vb));
    QCOMPARE(liste.sayi(), tablodan.size());
    for (int i = 0; i < liste.sayi(); ++i) {
        const UrunAramaListesi::Urun u = liste.urun(i);
        // otokod is turned into text so the whole row compares with the query's string columns.
        QCOMPARE((QStringList{QString::number(u.otokod), u.barkod, u.uruncinsi, u.satfiyat, u.depomagaza}),
                 tablodan[i]);
    }
    // The equal names in the order they were added in; the product without a name first.
    QCOMPARE(liste.urun(1).barkod, QStringLiteral("1110003"));
    QCOMPARE(liste.urun(2).barkod, QStringLiteral("1110001"));
}

// Each keystroke narrows the rows the text before it found, and a deletion goes back to them:
// every list equals the search of a fresh read, also right after another window wrote a product.
void TestUrunAramaPaneli::yazarkenAramaTazeAramayaEsit()
{
    // Each step compares the panel's rows with the search of a list read from scratch over a new
    // connection.
    UrunAramaPaneli *panel = m_kasa->Picture12;
    panel->Ac();
    panel->urunbul->setFocus();
    const auto tazeArama = [this](const QString &metin) {
        auto vb = m_folder->connect();
        UrunAramaListesi taze;
        taze.tazele(*vb);
        QStringList sonuc;
        for (int i : taze.ara(metin))
            sonuc.append(taze.urun(i).barkod);
        return sonuc;
    };
    const auto esit = [&] { QCOMPARE(barkodlar(panel->ListView2), tazeArama(panel->urunbul->text())); };
    // Builds up "şek" one key at a time, checking after each key.
    for (QChar c : QStringLiteral("şek")) {
        QTest::sendKeyEvent(QTest::Click, panel->urunbul, Qt::Key_unknown, QString(c), Qt::NoModifier);
        esit();
    }
    // Another window names a product so that it holds the typed text and what comes next.
    QVERIFY(m_folder->exec(
        QStringLiteral("UPDATE URUNLER SET uruncinsi='ŞEKERLİ ARMUT' WHERE barkod='7770007'")));
    // ARMUT did not match "şek", so the narrowed rows alone could not list it; only re-reading the
    // written product brings it in for "şeke".
    QTest::sendKeyEvent(QTest::Click, panel->urunbul, Qt::Key_unknown, QStringLiteral("e"), Qt::NoModifier);
    esit();
    QVERIFY(barkodlar(panel->ListView2).contains(QStringLiteral("7770007")));
    // Three backspaces empty the box, checking at each shorter text.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(panel->urunbul, Qt::Key_Backspace);
        esit();
    }
    for (QChar c : QStringLiteral("869")) {
        QTest::sendKeyEvent(QTest::Click, panel->urunbul, Qt::Key_unknown, QString(c), Qt::NoModifier);
        esit();
    }
}

// A single click makes row 1 current, and the double click emits urunSecildi with its barcode; row
// 1 of the warehouse list is 8690003, after ARMUT.
void TestUrunAramaPaneli::ciftTiklamaSatar()
{
    UrunAramaPaneli *panel = m_kasa->Picture12;
    QStringList satilan;
    connect(panel, &UrunAramaPaneli::urunSecildi, this, [&](const QString &barkod) {
        m_kasa->Text1->setText(barkod);
        satilan.append(barkod);
    });
    panel->Ac();
    const QRect rect = panel->ListView2->visualRect(panel->ListView2->model()->index(1, 0));
    QTest::mouseClick(panel->ListView2->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(panel->ListView2->viewport(), Qt::LeftButton, {}, rect.center());

    QCOMPARE(satilan, QStringList{"8690003"});
    QCOMPARE(m_kasa->Text1->text(), QStringLiteral("8690003"));
    // After a sale the panel stays open with the focus on the list, ready for the next product.
    QVERIFY(panel->isVisible());
    QCOMPARE(m_kasa->focusWidget(), panel->ListView2);

    // Another one at once.
    panel->ListView2->setCurrentIndex(panel->ListView2->model()->index(2, 0));
    // Calling the handler directly sells the current row, here row 2, 8690002.
    panel->ListView2_DblClick();
    QCOMPARE(satilan, (QStringList{"8690003", "8690002"}));
}

// setText alone relists, leaving no rows. A double click on the empty list emits nothing, shows
// one critical box asking for a product, and returns the focus to the search box.
void TestUrunAramaPaneli::bosListedeCiftTiklama()
{
    UrunAramaPaneli *panel = m_kasa->Picture12;
    QSignalSpy secilen(panel, &UrunAramaPaneli::urunSecildi);
    panel->Ac();
    panel->urunbul->setText(QStringLiteral("yok böyle"));
    QCOMPARE(satirSayisi(panel->ListView2), 0);
    panel->ListView2->setFocus();
    QTest::mouseDClick(panel->ListView2->viewport(), Qt::LeftButton, {}, QPoint(20, 20));

    QCOMPARE(secilen.size(), 0);
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QCOMPARE((*m_platform)->boxes.first().text, QStringLiteral("ÜRÜN SEÇİNİZ."));
    QCOMPARE((*m_platform)->boxes.first().title, QStringLiteral("BİLGİ"));
    QCOMPARE((*m_platform)->boxes.first().icon, Icon::Critical);
    QCOMPARE(m_kasa->focusWidget(), panel->urunbul);
}

// Clicking Image5 hides the panel, emits acikDegisti(false) and barkodKutusunaDon once each, and
// keeps the typed search.
void TestUrunAramaPaneli::kapatma()
{
    UrunAramaPaneli *panel = m_kasa->Picture12;
    QSignalSpy acik(panel, &UrunAramaPaneli::acikDegisti);
    QSignalSpy donus(panel, &UrunAramaPaneli::barkodKutusunaDon);
    panel->Ac();
    panel->urunbul->setText(QStringLiteral("şek"));
    QTest::mouseClick(panel->Image5, Qt::LeftButton);
    QVERIFY(panel->isHidden());
    QCOMPARE(acik.size(), 2);
    QCOMPARE(acik.last().first().toBool(), false);
    QCOMPARE(donus.size(), 1);
    // The search stays while the panel is hidden.
    QCOMPARE(panel->urunbul->text(), QStringLiteral("şek"));

    // The panel box itself loses the focus: closed, the focus stays where it went.
    panel->Ac();
    panel->setFocus();
    QVERIFY(panel->hasFocus());
    // Focus moving to a control inside the panel does not close it.
    panel->urunbul->setFocus(); // into its own control: stays open
    QVERIFY(panel->isVisible());
    panel->setFocus();
    // Focus leaving the panel closes it without a barkodKutusunaDon signal, which stays at one.
    m_kasa->Text1->setFocus();
    QVERIFY(panel->isHidden());
    QCOMPARE(acik.last().first().toBool(), false);
    QCOMPARE(donus.size(), 1);

    // Closed from outside (payment panel, product chooser).
    panel->Ac();
    // Kapat hides the panel and emits acikDegisti(false) as well.
    panel->Kapat();
    QVERIFY(panel->isHidden());
    QCOMPARE(acik.last().first().toBool(), false);
}

// Only the barcode with a valid picture of its own gets it; a missing or unreadable file, a path
// reaching up or into a subfolder, and an empty code all give the placeholder.
void TestUrunAramaPaneli::urunResmi_data()
{
    QTest::addColumn<QString>("barkod");
    QTest::addColumn<bool>("kendiResmi");

    QTest::newRow("own picture") << "8690001" << true;
    QTest::newRow("no file") << "8690002" << false;
    QTest::newRow("not a picture") << "8690003" << false;
    QTest::newRow("parent folder") << "../disari" << false;
    QTest::newRow("sub folder") << "alt/8690001" << false;
    QTest::newRow("empty") << "" << false;
}

void TestUrunAramaPaneli::urunResmi()
{
    QFETCH(QString, barkod);
    QFETCH(bool, kendiResmi);

    QDir folder(m_folder->path());
    folder.mkpath(QStringLiteral("UrunResim/alt"));
    // The same picture is saved where each path-like barcode would reach, so finding the
    // placeholder shows those paths are not followed.
    QImage red(32, 24, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(folder.filePath(QStringLiteral("UrunResim/8690001.jpg")), "JPG"));
    QVERIFY(red.save(folder.filePath(QStringLiteral("UrunResim/alt/8690001.jpg")), "JPG"));
    // A picture beside the folder that a code like "../disari" would reach.
    QVERIFY(red.save(folder.filePath(QStringLiteral("disari.jpg")), "JPG"));
    // A .jpg file with text inside, which cannot be read as a picture.
    QFile bozuk(folder.filePath(QStringLiteral("UrunResim/8690003.jpg")));
    QVERIFY(bozuk.open(QIODevice::WriteOnly));
    bozuk.write("no picture here");
    bozuk.close();

    const QPixmap resim = urungorseli::resim(barkod);
    if (kendiResmi) {
        // JPEG compression may change pixel values, so only the size is compared for the real
        // picture.
        QCOMPARE(resim.size(), QSize(32, 24));
    } else {
        QVERIFY(!urungorseli::yerTutucu().isNull());
        QCOMPARE(resimOf(resim), resimOf(urungorseli::yerTutucu()));
    }
}

// The scripted platform runs the modal dialog through onModal, which checks it is a TamEkran,
// copies its picture and accepts; 8690002 has no picture file, so the placeholder is shown, in one
// modal.
void TestUrunAramaPaneli::urunGorseliTamEkranda()
{
    QImage gosterilen;
    (*m_platform)->onModal = [&](QDialog *dialog) {
        auto *tam = qobject_cast<TamEkran *>(dialog);
        QVERIFY(tam);
        gosterilen = resimOf(tam->Image1->pixmap());
        dialog->accept();
    };
    urungorseli::UrunGorseliGoster(m_kasa.get(), QStringLiteral("8690002"));
    QCOMPARE((*m_platform)->modalCount, 1);
    QCOMPARE(gosterilen, resimOf(urungorseli::yerTutucu()));
}

// QTEST_MAIN provides the application object these widget tests need.
QTEST_MAIN(TestUrunAramaPaneli)
#include "tst_urunaramapaneli.moc"
