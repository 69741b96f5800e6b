/*
 * Drives the lookup-statistics window urunsorgufrm. The window lists ENCOKSORGULANAN rows between
 * two picked dates, grouped by barcode with their counts, and resets the log behind a super-admin
 * password panel. init fixes the clock at noon on Bugun and seeds seven rows, six with id SORGU
 * and one with BASKA, then builds and shows a fresh window. Button10 lists, and Button2 opens the
 * password panel Picture2. Button9 checks the password and asks a Yes/No question that is answered
 * from the platform's queue, and Image2 closes the panel. Tests read the list through satirlar and
 * the log through logSatiri.
 */
#include "common/settings.h"
#include "platform/scripted.h"
#include "startup/superadminkapisi.h"
#include "tests/support/ekrankurallari.h"
#include "tests/support/penceretesti.h"
#include "tests/support/testfolder.h"
#include "till/urunsorgufrm.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"
#include "ui/metinkutusu.h"
#include "ui/resimdugmesi.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QTest>

using platform::Answer;
using platform::Icon;

// Registers Answer with Qt's meta-type system so it can be a data column in sifirlama_data.
Q_DECLARE_METATYPE(platform::Answer)

namespace {

// The fixed current day. init sets the clock to noon on it, and both date pickers start on it.
const QDate Bugun(2024, 3, 15);

// Reads barcode, name and count, the first three columns, from each top-level row in display
// order, for comparison with expected lists.
QList<QStringList> satirlar(const ListeGorunumu *list)
{
    QList<QStringList> out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        out.append({item->text(0), item->text(1), item->text(2)});
    }
    return out;
}

} // namespace

class TestUrunSorgu : public PencereTesti
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void listeleme();
    void aralik_data();
    void aralik();
    void bosListeSifirlanmaz();
    void sifirlama_data();
    void sifirlama();
    void paneliKapatmaSifreyiSiler();
    void sifirlamaHerGunuSiler();
    void enterPaneleGore();
    void sabitCerceve();

private:
    // Inserts one log row with price 1,00, stock 5 and a count of 1. The id defaults to SORGU, the
    // id that the window lists and deletes.
    void sorgu(const QString &barkod, const QString &ad, const QString &tarih, const QString &id = "SORGU");
    int logSatiri() const;
    std::unique_ptr<urunsorgufrm> m_frm;
};

void TestUrunSorgu::init()
{
    PencereTesti::init();
    if (QTest::currentTestFailed())
        return;
    (*m_platform)->fixedNow = QDateTime(Bugun, QTime(12, 0));
    // Three lookups of A and one of B today, one of A yesterday late, one of C ten days ago.
    sorgu("111", "ELMA", "15.03.2024 09:00:00");
    sorgu("222", "ARMUT", "15.03.2024 09:05:00");
    sorgu("111", "ELMA", "15.03.2024 10:00:00");
    // A date without a time still falls on that day. Together with the 09:00 and 10:00 rows it
    // gives ELMA three lookups today.
    sorgu("111", "ELMA", "15.03.2024");
    // The minute before midnight counts only for yesterday.
    sorgu("111", "ELMA", "14.03.2024 23:59:00");
    sorgu("333", "KİRAZ", "05.03.2024 10:00:00");
    // Same day but another id. The listings below do not show it, and the reset leaves it in
    // place.
    sorgu("444", "BAŞKA", "15.03.2024 10:00:00", "BASKA");
    m_frm = std::make_unique<urunsorgufrm>();
    m_frm->show();
    QVERIFY(QTest::qWaitForWindowActive(m_frm.get()));
}

void TestUrunSorgu::cleanup()
{
    m_frm.reset();
    PencereTesti::cleanup();
}

void TestUrunSorgu::sorgu(const QString &barkod, const QString &ad, const QString &tarih, const QString &id)
{
    QVERIFY(m_folder->exec(
        QStringLiteral("INSERT INTO ENCOKSORGULANAN (barkod, uruncinsi, fiyat, stok, sorgusayisi, "
                       "tarih, id) VALUES (?, ?, '1,00', '5', '1', ?, ?)"),
        {barkod, ad, tarih, id}));
}

// Counts only SORGU rows, which number 6 after init, so the BASKA row does not affect the reset
// checks.
int TestUrunSorgu::logSatiri() const
{
    return m_folder->value(QStringLiteral("SELECT count(*) FROM ENCOKSORGULANAN WHERE id='SORGU'")).toInt();
}

void TestUrunSorgu::listeleme()
{
    // Before any listing both pickers show today, csayi shows 00, the list is empty and the
    // password panel is hidden.
    QCOMPARE(m_frm->tarih1->date(), Bugun);
    QCOMPARE(m_frm->tarih2->date(), Bugun);
    QCOMPARE(m_frm->csayi->text(), QStringLiteral("00"));
    QCOMPARE(m_frm->ListView3->topLevelItemCount(), 0);
    QVERIFY(m_frm->Picture2->isHidden());

    // Listing today groups rows by barcode with the highest count first: ELMA 3 (two timed rows
    // plus the date-only one), then ARMUT 1. csayi holds the number of listed rows, 2.
    m_frm->Button10->click();
    QCOMPARE(satirlar(m_frm->ListView3), (QList<QStringList>{{"111", "ELMA", "3"}, {"222", "ARMUT", "1"}}));
    QCOMPARE(m_frm->csayi->text(), QStringLiteral("2"));
}

void TestUrunSorgu::aralik_data()
{
    QTest::addColumn<QDate>("bas");
    QTest::addColumn<QDate>("son");
    QTest::addColumn<QList<QStringList>>("beklenen");

    // Expected counts per range. Yesterday holds only the 23:59 ELMA row. Yesterday and today give
    // ELMA 1+3=4 plus ARMUT. The whole month adds KİRAZ from ten days earlier. February holds
    // nothing.
    const QDate dun = Bugun.addDays(-1);
    QTest::newRow("yesterday only") << dun << dun << QList<QStringList>{{"111", "ELMA", "1"}};
    QTest::newRow("yesterday and today")
        << dun << Bugun << QList<QStringList>{{"111", "ELMA", "4"}, {"222", "ARMUT", "1"}};
    QTest::newRow("whole month") << QDate(2024, 3, 1) << Bugun
                                 << QList<QStringList>{
                                        {"111", "ELMA", "4"}, {"222", "ARMUT", "1"}, {"333", "KİRAZ", "1"}};
    QTest::newRow("no lookups") << QDate(2024, 2, 1) << QDate(2024, 2, 29) << QList<QStringList>{};
}

void TestUrunSorgu::aralik()
{
    QFETCH(QDate, bas);
    QFETCH(QDate, son);
    QFETCH(QList<QStringList>, beklenen);

    m_frm->tarih1->setDate(bas);
    m_frm->tarih2->setDate(son);
    m_frm->Button10->click();
    const QList<QStringList> gorunen = satirlar(m_frm->ListView3);
    // Equal counts come in the database's order: compare the first row and the set.
    QCOMPARE(gorunen.size(), beklenen.size());
    if (!beklenen.isEmpty())
        QCOMPARE(gorunen.first(), beklenen.first());
    for (const QStringList &row : beklenen)
        QVERIFY2(gorunen.contains(row), qPrintable(row.join(QLatin1Char('|'))));
    // After a listing, csayi shows the row count as a plain number: 0 for an empty range, not the
    // initial 00.
    QCOMPARE(m_frm->csayi->text(), QString::number(beklenen.size()));
}

void TestUrunSorgu::bosListeSifirlanmaz()
{
    // Before any listing the reset is refused, even though the log holds rows.
    m_frm->Button2->click();
    QCOMPARE((*m_platform)->boxes.size(), 1);
    QCOMPARE((*m_platform)->boxes.first().text, QStringLiteral("SIFIRLANACAK İŞLEM YOK!"));
    QCOMPARE((*m_platform)->boxes.first().title, QStringLiteral("UYARI"));
    QCOMPARE((*m_platform)->boxes.first().icon, Icon::Critical);
    QVERIFY(m_frm->Picture2->isHidden());

    // An empty range listed on purpose gives csayi 0. The reset is then refused the same way, and
    // all six SORGU rows stay.
    m_frm->tarih1->setDate(QDate(2024, 2, 1));
    m_frm->tarih2->setDate(QDate(2024, 2, 29));
    m_frm->Button10->click();
    QCOMPARE(m_frm->csayi->text(), QStringLiteral("0"));
    m_frm->Button2->click();
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("SIFIRLANACAK İŞLEM YOK!"));
    QCOMPARE(logSatiri(), 6);
}

void TestUrunSorgu::sifirlama_data()
{
    QTest::addColumn<QString>("sifre");
    QTest::addColumn<Answer>("cevap");
    QTest::addColumn<QStringList>("kutular");
    QTest::addColumn<int>("kalanLog");
    QTest::addColumn<bool>("panelAcik");

    // Only the exact default password passes. A leading zero or a trailing blank fails like a
    // wrong password, and an empty entry gets its own message. Each row gives the answer to queue,
    // the expected boxes, the SORGU rows left and whether the panel stays open.
    const QString dogru = settings::defaultSuperAdminPassword();
    const QString soru = QStringLiteral("EN ÇOK SORGULANAN ÜRÜNLER SİLİNSİN Mİ?");
    const QString yanlis = QStringLiteral("SÜPER ADMİN ŞİFRESİNİ YANLIŞ GİRDİNİZ!");
    // Yes deletes every lookup, of the listed days and of all others.
    QTest::newRow("right, Yes") << dogru << Answer::Yes << QStringList{soru} << 0 << false;
    QTest::newRow("right, No") << dogru << Answer::No << QStringList{soru} << 6 << true;
    QTest::newRow("wrong") << QStringLiteral("123456") << Answer::Yes << QStringList{yanlis} << 6 << true;
    QTest::newRow("leading zero") << QStringLiteral("0") + dogru << Answer::Yes << QStringList{yanlis} << 6
                                  << true;
    QTest::newRow("extra blank") << dogru + QStringLiteral(" ") << Answer::Yes << QStringList{yanlis} << 6
                                 << true;
    QTest::newRow("empty") << QString() << Answer::Yes
                           << QStringList{QStringLiteral("SÜPER ADMİN ŞİFRESİNİ GİRİN!")} << 6 << true;
}

void TestUrunSorgu::sifirlama()
{
    QFETCH(QString, sifre);
    QFETCH(Answer, cevap);
    QFETCH(QStringList, kutular);
    QFETCH(int, kalanLog);
    QFETCH(bool, panelAcik);

    // Listing first makes csayi 2, so Button2 opens the panel instead of refusing.
    m_frm->Button10->click();
    m_frm->Button2->click();
    QVERIFY(m_frm->Picture2->isVisible());
    QCOMPARE(m_frm->focusWidget(), m_frm->adminsifretxt);
    QCOMPARE(m_frm->defaultButton(), m_frm->Button9);

    (*m_platform)->answers.enqueue(cevap);
    m_frm->adminsifretxt->setText(sifre);
    // With a refused password no question box appears, so the queued answer is not used.
    m_frm->Button9->click();

    QCOMPARE((*m_platform)->boxTexts(), kutular);
    // askedDefaultNo checks that the delete question was shown with No as its default button.
    if (kutular.first().endsWith(QStringLiteral("SİLİNSİN Mİ?")))
        QVERIFY((*m_platform)->askedDefaultNo(kutular.first()));
    QCOMPARE(logSatiri(), kalanLog);
    QCOMPARE(m_frm->Picture2->isVisible(), panelAcik);
    if (panelAcik) {
        // The typed text stays for another try, the focus goes back to it.
        QCOMPARE(m_frm->adminsifretxt->text(), sifre);
        QCOMPARE(m_frm->focusWidget(), m_frm->adminsifretxt);
        QCOMPARE(m_frm->defaultButton(), m_frm->Button9);
        QCOMPARE(m_frm->csayi->text(), QStringLiteral("2"));
    } else {
        QCOMPARE(m_frm->ListView3->topLevelItemCount(), 0);
        QCOMPARE(m_frm->csayi->text(), QStringLiteral("0"));
        QCOMPARE(m_frm->adminsifretxt->text(), QString());
        QCOMPARE(m_frm->defaultButton(), m_frm->Button10);
        // Yesterday's and earlier lookups are gone too.
        m_frm->tarih1->setDate(QDate(2024, 3, 1));
        m_frm->Button10->click();
        QCOMPARE(satirlar(m_frm->ListView3).size(), 0);
    }
    // In every case the BASKA row survives, because the reset removes only SORGU rows.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM ENCOKSORGULANAN WHERE id='BASKA'")),
             QStringLiteral("1"));
}

void TestUrunSorgu::paneliKapatmaSifreyiSiler()
{
    m_frm->Button10->click();
    m_frm->Button2->click();
    m_frm->adminsifretxt->setText(QStringLiteral("1234"));
    // Clicking Image2 closes the panel without deleting anything. The password is cleared and the
    // default button returns to Button10.
    QTest::mouseClick(m_frm->Image2, Qt::LeftButton);
    QVERIFY(m_frm->Picture2->isHidden());
    QCOMPARE(m_frm->defaultButton(), m_frm->Button10);
    QCOMPARE(m_frm->adminsifretxt->text(), QString());
    QCOMPARE(logSatiri(), 6);
}

void TestUrunSorgu::sifirlamaHerGunuSiler()
{
    m_frm->Button10->click();
    // The pickers are moved after the listing: the whole log goes, and the list is shown again
    // for the days it showed.
    m_frm->tarih1->setDate(QDate(2024, 3, 1));
    m_frm->Button2->click();
    (*m_platform)->answers.enqueue(Answer::Yes);
    m_frm->adminsifretxt->setText(settings::defaultSuperAdminPassword());
    m_frm->Button9->click();

    QCOMPARE(logSatiri(), 0);
    QCOMPARE(m_folder->value(QStringLiteral("SELECT count(*) FROM ENCOKSORGULANAN")), QStringLiteral("1"));
    // The pickers go back to today, the range that was last listed, and do not stay at the changed
    // start.
    QCOMPARE(m_frm->tarih1->date(), Bugun);
    QCOMPARE(m_frm->tarih2->date(), Bugun);
    QCOMPARE(m_frm->ListView3->topLevelItemCount(), 0);
    QCOMPARE(m_frm->csayi->text(), QStringLiteral("0"));
}

void TestUrunSorgu::enterPaneleGore()
{
    // Enter lists while the panel is closed ...
    QTest::keyClick(m_frm->tarih1, Qt::Key_Return);
    QCOMPARE(m_frm->csayi->text(), QStringLiteral("2"));
    // ... and checks the password while it is open.
    m_frm->Button2->click();
    QTest::keyClicks(m_frm->adminsifretxt, QStringLiteral("99"));
    QTest::keyClick(m_frm->adminsifretxt, Qt::Key_Return);
    // A wrong password's box is titled UYARI! with an exclamation mark, unlike the UYARI box of a
    // refused reset.
    QCOMPARE((*m_platform)->lastBoxText(), QStringLiteral("SÜPER ADMİN ŞİFRESİNİ YANLIŞ GİRDİNİZ!"));
    QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("UYARI!"));
    (*m_platform)->answers.enqueue(Answer::Yes);
    m_frm->adminsifretxt->setText(settings::defaultSuperAdminPassword());
    // Return with the right password and a queued Yes deletes every SORGU row.
    QTest::keyClick(m_frm->adminsifretxt, Qt::Key_Return);
    QCOMPARE(logSatiri(), 0);
    // Esc closes.
    QTest::keyClick(m_frm->ListView3, Qt::Key_Escape);
    QVERIFY(!m_frm->isVisible());
}

void TestUrunSorgu::sabitCerceve()
{
    // A fixed border with a close box only, whether the password panel is open or not: the panel
    // takes its room from the list, inside the window, and the window keeps its size.
    QCOMPARE(sabitCerceveKusurlari(m_frm.get()), QStringList());
    const QSize boyut = m_frm->size();
    const int listeBoyu = m_frm->ListView3->height();
    m_frm->Button10->click();
    m_frm->Button2->click();
    QVERIFY(m_frm->Picture2->isVisible());
    // Lets pending layout and resize events run before sizes are measured.
    QCoreApplication::processEvents();
    QCOMPARE(m_frm->size(), boyut);
    QCOMPARE(sabitCerceveKusurlari(m_frm.get()), QStringList());
    // The panel fits inside the window and takes its height from the list, without overlapping the
    // list or Button10.
    QVERIFY(m_frm->rect().contains(m_frm->Picture2->geometry()));
    QVERIFY(m_frm->ListView3->height() < listeBoyu);
    QVERIFY(!m_frm->Picture2->geometry().intersects(m_frm->ListView3->geometry()));
    QVERIFY(!m_frm->Picture2->geometry().intersects(m_frm->Button10->geometry()));
    // Closing the panel gives the list its original height back, and the window keeps its size.
    QTest::mouseClick(m_frm->Image2, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(m_frm->size(), boyut);
    QCOMPARE(m_frm->ListView3->height(), listeBoyu);
}

QTEST_MAIN(TestUrunSorgu)
#include "tst_urunsorgufrm.moc"
