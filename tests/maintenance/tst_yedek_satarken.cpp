// A backup taken while other tills sell: one or two tills, each a process of its own keeping its
// one connection open as a till does, sell every 0.2 s or every second beside the backup window
// and beside the backup on exit. The backup ends in a bounded time, the window's event loop keeps
// answering and shows how far the backup has got, and the archive's database, read by the
// sqlcipher shell, holds every sale committed before the backup began and, of each till, only
// the sales up to some moment: one snapshot. Both bounds hold on a machine whatever its load: the
// backup's cost is the processor time it takes, and the window's thread is charged only for what
// it did between two turns of its event loop (worked or waited on something), not for the time
// it stood ready while other programs had the processors.

#include "common/settings.h"
#include "data/veribaglanti.h"
#include "maintenance/yedek_al_2012.h"
#include "startup/sistemegirfrm.h"
#include "tests/app/kasaprogrami.h"
#include "tests/maintenance/yedektesti.h"
#include "tests/support/pencereyardimi.h"
#include "till/anaform.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include <memory>
#include <vector>

#include <sys/resource.h>

using namespace yedektesti;

namespace {

// A backup of the test's database alone takes at least this long, or the database is made larger.
constexpr qint64 EnAzYedekSuresiMs = 2000;
// The longest the window's thread may work, or wait on anything but a processor, between two
// turns of its event loop while the backup runs.
constexpr qint64 EnUzunBoslukMs = 500;

// The processor time the process has taken so far, all its threads together.
qint64 islemciMs()
{
    rusage r = {};
    ::getrusage(RUSAGE_SELF, &r);
    return qint64(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000 +
           (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000;
}

// How long the calling thread has stood ready to run while the processors ran other work, as the
// kernel counts it (/proc/thread-self/schedstat, its second field, in nanoseconds).
qint64 siraBeklemesiMs()
{
    QFile f(QStringLiteral("/proc/thread-self/schedstat"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> alanlar = f.readAll().simplified().split(' ');
    return alanlar.size() >= 2 ? alanlar[1].toLongLong() / 1000000 : 0;
}

using Program = KasaProgrami;

// A till selling beside the test (kasa_sureci sat-ara): the sales it has said it committed.
class SatanKasa
{
public:
    SatanKasa(const QString &klasor, const QString &ad, int aralikMs) : m_ad(ad)
    {
        SurecAyari ayar;
        ayar.ortam = QProcessEnvironment::systemEnvironment();
        ayar.ortam.insert(QStringLiteral("VELOSTRA_HOME"), klasor);
        ayar.sureMs = 30000;
        m_surec = std::make_unique<Surec>(
            QStringLiteral(KASA_SURECI),
            QStringList{QStringLiteral("sat-ara"), ad, QString::number(aralikMs)}, ayar);
    }

    bool basladi() { return m_surec->basladi() && m_surec->bekle("yazildi", 30000, &m_okunan); }
    // The sales it has said it committed so far.
    QStringList satislar()
    {
        while ((*m_surec)->waitForReadyRead(20))
            m_okunan += (*m_surec)->readAllStandardOutput();
        m_okunan += (*m_surec)->readAllStandardOutput();
        static const QRegularExpression satir(QStringLiteral("^yazildi (\\S+)$"),
                                              QRegularExpression::MultilineOption);
        QStringList adlar;
        for (auto it = satir.globalMatch(QString::fromUtf8(m_okunan)); it.hasNext();)
            adlar.append(it.next().captured(1));
        return adlar;
    }
    // Stops it; what it said at the end when it did not end well, else "".
    QString bitir()
    {
        satislar();
        (*m_surec)->write("\n");
        const SurecSonucu s = m_surec->bitir(Surec::Bitis::Bekle, 30000);
        m_okunan += s.cikti;
        return s.basarili() ? QString() : s.aciklama() + QString::fromUtf8(m_okunan);
    }
    QString ad() const { return m_ad; }

private:
    QString m_ad;
    std::unique_ptr<Surec> m_surec;
    QByteArray m_okunan;
};

} // namespace

class TestYedekSatarken : public YedekTesti
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { offscreenUyarilariniAtla(); }
    void backupWhileTillsSell_data();
    void backupWhileTillsSell();

private:
    // The backup through the window's button or the till's safe exit, the event loop watched
    // meanwhile: how long it took and the processor time the process took for it, the longest gap
    // between two turns of a 20 ms timer (as the clock saw it, and less the time the window's
    // thread stood ready for a processor), and every wait text shown (the window's Label3 or the
    // till's Label34).
    struct Gozlem
    {
        qint64 sureMs = 0;
        qint64 islemciMs = 0;
        qint64 enUzunSaatBoslukMs = 0;
        qint64 enUzunBoslukMs = 0;
        QStringList yazilar;
        QString arsiv;
    };
    Gozlem yedekAl(bool cikista)
    {
        Gozlem g;
        (*m_platform)->clear();
        QDir hedef(m_hedef->path());
        for (const QString &ad : hedef.entryList(QDir::Files))
            hedef.remove(ad);
        klasorKaydet(m_hedef->path());
        std::unique_ptr<Program> program;
        std::unique_ptr<Yedek_Al_2012> pencere;
        QLabel *yazi = nullptr;
        if (cikista) {
            if (!dosyaYaz(m_folder->file(QStringLiteral("yedek.oto")), {}))
                return g;
            program = std::make_unique<Program>();
            program->giris.Combo1->setCurrentIndex(program->giris.Combo1->findText(QStringLiteral("TEST-1")));
            QTest::keyClicks(program->giris.xpText1, QStringLiteral("908172"));
            QTest::keyClick(program->giris.xpText1, Qt::Key_Return);
            if (!program->kasa || !program->kasa->isVisible())
                return g;
            yazi = program->kasa->Label34;
        } else {
            pencere = std::make_unique<Yedek_Al_2012>();
            yazi = pencere->Label3;
        }
        QElapsedTimer saat;
        qint64 son = 0;
        qint64 sonBekleme = 0;
        const auto bosluk = [&](qint64 simdi) {
            const qint64 bekleme = siraBeklemesiMs();
            g.enUzunSaatBoslukMs = std::max(g.enUzunSaatBoslukMs, simdi - son);
            g.enUzunBoslukMs = std::max(g.enUzunBoslukMs, simdi - son - (bekleme - sonBekleme));
            son = simdi;
            sonBekleme = bekleme;
        };
        QTimer bakici;
        bakici.setInterval(20);
        QObject::connect(&bakici, &QTimer::timeout, [&] {
            bosluk(saat.elapsed());
            if (g.yazilar.isEmpty() || g.yazilar.last() != yazi->text())
                g.yazilar.append(yazi->text());
        });
        const qint64 islemci = islemciMs();
        sonBekleme = siraBeklemesiMs();
        saat.start();
        bakici.start();
        if (cikista)
            program->kasa->jcbutton9->click();
        else
            pencere->Button1->click();
        g.sureMs = saat.elapsed();
        g.islemciMs = islemciMs() - islemci;
        // The last stretch, from the last turn to the end of the backup, counts too.
        bosluk(g.sureMs);
        bakici.stop();
        if (g.yazilar.isEmpty() || g.yazilar.last() != yazi->text())
            g.yazilar.append(yazi->text());
        const QStringList arsivler = hedef.entryList({QStringLiteral("VLQ7_*.zip")}, QDir::Files);
        if ((*m_platform)->boxes.isEmpty() && (*m_platform)->exitCodes == QList<int>{0} &&
            arsivler.size() == 1)
            g.arsiv = hedef.filePath(arsivler.first());
        else
            g.arsiv = (*m_platform)->boxTexts().join(QLatin1Char('|'));
        program.reset();
        pencere.reset();
        VeriBaglanti::tumBaglantilariKapat();
        return g;
    }

    // The test's database, made once with the program's tables and rows of random bytes (which no
    // packing shrinks), copied into each test's program folder.
    static QString &saklanan()
    {
        static QTemporaryDir klasor;
        static QString yol = QDir(klasor.path()).filePath(QStringLiteral("data.pvx"));
        return yol;
    }
    bool veriTabaniniKoy()
    {
        const QString vt = m_folder->file(QStringLiteral("data.pvx"));
        VeriBaglanti::tumBaglantilariKapat();
        if (!QFile::exists(saklanan()))
            return m_folder->exec(QStringLiteral("CREATE TABLE DOLGU (veri BLOB)")) && dolguEkle();
        for (const char *ek : {"", "-wal", "-shm"})
            QFile::remove(vt + QLatin1String(ek));
        return QFile::copy(saklanan(), vt);
    }
    // About 28 MB more of it, kept for the next tests.
    bool dolguEkle()
    {
        const QString vt = m_folder->file(QStringLiteral("data.pvx"));
        if (!m_folder->exec(
                QStringLiteral("INSERT INTO DOLGU SELECT randomblob(3500) FROM (WITH RECURSIVE n(i) "
                               "AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8000) SELECT i "
                               "FROM n)")))
            return false;
        // The last connection closed merges the log into the file.
        VeriBaglanti::tumBaglantilariKapat();
        QFile::remove(saklanan());
        return !QFile::exists(vt + QStringLiteral("-wal")) && QFile::copy(vt, saklanan());
    }
};

void TestYedekSatarken::backupWhileTillsSell_data()
{
    QTest::addColumn<int>("kasalar");  // tills selling beside the backup
    QTest::addColumn<int>("aralikMs"); // each sells once in this many milliseconds
    QTest::addColumn<bool>("cikista"); // the backup on exit rather than the window's button
    QTest::newRow("one till, a sale every 0.2 s") << 1 << 200 << false;
    QTest::newRow("one till, a sale a second") << 1 << 1000 << false;
    QTest::newRow("two tills, a sale every 0.2 s") << 2 << 200 << false;
    QTest::newRow("two tills, a sale a second") << 2 << 1000 << false;
    QTest::newRow("two tills, a sale every 0.2 s, backup on exit") << 2 << 200 << true;
}

void TestYedekSatarken::backupWhileTillsSell()
{
    QFETCH(int, kasalar);
    QFETCH(int, aralikMs);
    QFETCH(bool, cikista);
    QVERIFY(veriTabaniniKoy());

    // The backup alone, of a database made larger until it takes long enough.
    Gozlem yalniz;
    for (int kez = 0; kez < 12; ++kez) {
        yalniz = yedekAl(cikista);
        QVERIFY2(yalniz.arsiv.startsWith(m_hedef->path()), qPrintable(yalniz.arsiv));
        QFile::remove(m_folder->file(QStringLiteral("yedek.oto")));
        if (yalniz.sureMs >= EnAzYedekSuresiMs)
            break;
        QVERIFY(dolguEkle());
    }
    QVERIFY2(yalniz.sureMs >= EnAzYedekSuresiMs, qPrintable(QString::number(yalniz.sureMs)));

    // The tills start selling; what they have committed before the backup begins must be in it.
    std::vector<std::unique_ptr<SatanKasa>> satanlar;
    for (int i = 1; i <= kasalar; ++i) {
        satanlar.push_back(
            std::make_unique<SatanKasa>(m_folder->path(), QStringLiteral("KASA%1").arg(i), aralikMs));
        QVERIFY(satanlar.back()->basladi());
    }
    QSet<QString> once;
    QList<int> onceSayisi;
    for (const auto &kasa : satanlar) {
        const QStringList satislar = kasa->satislar();
        once.unite(QSet<QString>(satislar.cbegin(), satislar.cend()));
        onceSayisi.append(satislar.size());
    }
    const Gozlem g = yedekAl(cikista);
    QSet<QString> satilan;
    for (int i = 0; i < kasalar; ++i) {
        const QStringList satislar = satanlar[i]->satislar();
        // The tills went on selling while the backup ran.
        if (g.sureMs >= 2 * aralikMs)
            QVERIFY2(satislar.size() > onceSayisi[i], qPrintable(satanlar[i]->ad()));
        satilan.unite(QSet<QString>(satislar.cbegin(), satislar.cend()));
        const QString son = satanlar[i]->bitir();
        QVERIFY2(son.isEmpty(), qPrintable(son));
    }

    QVERIFY2(g.arsiv.startsWith(m_hedef->path()), qPrintable(g.arsiv));
    qInfo("backup of %lld MB: %lld ms alone (%lld ms of processor time), %lld ms beside the tills (%lld "
          "ms); longest gap %lld ms, %lld ms of it the window's thread's own",
          QFileInfo(m_folder->file(QStringLiteral("data.pvx"))).size() >> 20, yalniz.sureMs, yalniz.islemciMs,
          g.sureMs, g.islemciMs, g.enUzunSaatBoslukMs, g.enUzunBoslukMs);
    // It ends, at a cost bounded by its cost alone: the tills' sales never make it start over.
    QVERIFY2(g.islemciMs < 3 * yalniz.islemciMs,
             qPrintable(QStringLiteral("%1 ms of processor time beside the tills, %2 ms alone")
                            .arg(g.islemciMs)
                            .arg(yalniz.islemciMs)));
    // The event loop kept answering, and the wait text showed the backup going on to its end.
    QVERIFY2(g.enUzunBoslukMs < EnUzunBoslukMs,
             qPrintable(QStringLiteral("%1 ms of the window's thread's own in a gap of %2 ms")
                            .arg(g.enUzunBoslukMs)
                            .arg(g.enUzunSaatBoslukMs)));
    const QString bekleyin = cikista ? QStringLiteral("Yedekleme Başladı. Lütfen Bekleyiniz... %")
                                     : QStringLiteral("YEDEKLEME BAŞLADI. BEKLEYİN.! %");
    QList<int> yuzdeler;
    for (const QString &yazi : g.yazilar)
        if (yazi.startsWith(bekleyin))
            yuzdeler.append(yazi.mid(bekleyin.size()).toInt());
    QVERIFY2(std::is_sorted(yuzdeler.cbegin(), yuzdeler.cend()),
             qPrintable(g.yazilar.join(QLatin1Char('|'))));
    QVERIFY2(std::any_of(yuzdeler.cbegin(), yuzdeler.cend(), [](int y) { return y > 0 && y < 100; }),
             qPrintable(g.yazilar.join(QLatin1Char('|'))));
    QCOMPARE(yuzdeler.last(), 100);

    // The archive's database, read by the sqlcipher shell: every sale committed before the backup
    // began, and of each till its sales up to one moment, none after a gap.
    QTemporaryDir acilan;
    const QString vt = QDir(acilan.path()).filePath(QStringLiteral("data.pvx"));
    QVERIFY(dosyaYaz(vt, girdiIcerigi(g.arsiv, QStringLiteral("data.pvx"))));
    const QString okunan =
        kabuk(vt, QStringLiteral("SELECT barkod FROM KAYITLAR WHERE barkod LIKE 'KASA%';\n"));
    QVERIFY2(!okunan.startsWith(QLatin1String("<hata")), qPrintable(okunan));
    const QStringList arsivde = okunan.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QSet<QString> arsivKumesi(arsivde.cbegin(), arsivde.cend());
    QVERIFY2(
        arsivKumesi.contains(once),
        qPrintable(QStringLiteral("%1 before, %2 in the archive").arg(once.size()).arg(arsivKumesi.size())));
    QVERIFY(satilan.contains(arsivKumesi));
    for (const auto &kasa : satanlar) {
        int enBuyuk = 0, sayi = 0;
        for (const QString &barkod : arsivde)
            if (barkod.startsWith(kasa->ad() + QLatin1Char('-'))) {
                enBuyuk = std::max(enBuyuk, barkod.section(QLatin1Char('-'), 1).toInt());
                ++sayi;
            }
        QCOMPARE(sayi, enBuyuk);
    }
}

QTEST_MAIN(TestYedekSatarken)
#include "tst_yedek_satarken.moc"
