// The real desktop platform, not the scripted double, and the two programs started as a shop
// starts them: the sounds on machines that lack what playing needs, Qt's Turkish texts, the
// set-up without a display, raporla on a report, velostra to its sign-in window and out, and
// the till's scan and safe exit with the backup on exit.

#include "platform/ceviriler.h"
#include "platform/scripted.h"
#include "report/raporcikti.h"
#include "tests/support/testfolder.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Sonuc
{
    bool normalBitti = false; // ended by itself, neither killed by a signal nor timed out
    int cikisKodu = -1;
    QString cikti;
};

Sonuc calistir(const QString &program, const QStringList &argumanlar, const QProcessEnvironment &ortam,
               int sureMs = 60000)
{
    QProcess p;
    p.setProcessEnvironment(ortam);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, argumanlar);
    Sonuc s;
    if (!p.waitForFinished(sureMs)) {
        p.kill();
        p.waitForFinished();
        return s;
    }
    s.normalBitti = p.exitStatus() == QProcess::NormalExit;
    s.cikisKodu = p.exitCode();
    s.cikti = QString::fromUtf8(p.readAllStandardOutput());
    return s;
}

// The environment of this test with the given variables set ("NAME=value") and those named
// with a trailing "=" removed.
QProcessEnvironment ortamla(const QStringList &degisiklikler)
{
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    for (const QString &d : degisiklikler) {
        const qsizetype esit = d.indexOf(QLatin1Char('='));
        if (esit == d.size() - 1)
            ortam.remove(d.left(esit));
        else
            ortam.insert(d.left(esit), d.mid(esit + 1));
    }
    return ortam;
}

QByteArray oku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool yaz(const QString &yol, const QByteArray &icerik)
{
    QFile f(yol);
    return f.open(QIODevice::WriteOnly) && f.write(icerik) == icerik.size();
}

} // namespace

class TestMasaustu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sesCalmakProgramiDusurmez_data();
    void sesCalmakProgramiDusurmez();
    void qtMetinleriTurkce();
    void kurulumEkransizCalisir();
    void raporlaRaporuAcar();
    void velostraGiristenCikar_data();
    void velostraGiristenCikar();
    void kasaOkutupYedekleyipCikar_data();
    void kasaOkutupYedekleyipCikar();

private:
    // Machines that lack something a sound could need, as variables of the environment.
    void makineler();

    QTemporaryDir m_klasor;
    QStringList m_sesler;
};

void TestMasaustu::initTestCase()
{
    QVERIFY(m_klasor.isValid());
    QVERIFY(QDir().mkpath(m_klasor.filePath(QStringLiteral("bos"))));
    const QDir kaynak(programSource());
    for (const QString &ad : kaynak.entryList({QStringLiteral("*.ses")}, QDir::Files))
        m_sesler << kaynak.filePath(ad);
    // The program folder the build laid out has every sound the till plays.
    for (const char *ses : {"true.ses", "false.ses", "tik.ses", "tus.ses", "kasa.ses", "close.ses"})
        QVERIFY2(m_sesler.contains(kaynak.filePath(QString::fromLatin1(ses))), ses);
}

void TestMasaustu::makineler()
{
    QTest::addColumn<QStringList>("ortam");
    const QString bos = m_klasor.filePath(QStringLiteral("bos"));
    QTest::newRow("bu makine") << QStringList();
    // What a bare machine lacks when only the required packages are installed: no GStreamer
    // plugins at all (a media player built on it takes the process down).
    QTest::newRow("GStreamer eklentisi yok") << QStringList{
        QStringLiteral("GST_PLUGIN_SYSTEM_PATH_1_0=") + bos, QStringLiteral("GST_PLUGIN_PATH_1_0=") + bos,
        QStringLiteral("GST_REGISTRY_1_0=") + bos + QStringLiteral("/kayit.bin")};
    QTest::newRow("Qt ortam arka ucu yok") << QStringList{QStringLiteral("QT_MEDIA_BACKEND=yok")};
    QTest::newRow("ses sunucusu yok")
        << QStringList{QStringLiteral("PULSE_SERVER=unix:") + bos + QStringLiteral("/yok")};
}

void TestMasaustu::sesCalmakProgramiDusurmez_data()
{
    makineler();
}

void TestMasaustu::sesCalmakProgramiDusurmez()
{
    // Every sound of the program folder, one of them twice in a row, and files that cannot be
    // played: the program stays up and silent, and ends normally.
    QFETCH(QStringList, ortam);
    const QString bozuk = m_klasor.filePath(QStringLiteral("bozuk.ses"));
    const QString bos = m_klasor.filePath(QStringLiteral("bos.ses"));
    const QString yarim = m_klasor.filePath(QStringLiteral("yarim.ses"));
    QVERIFY(yaz(bozuk, QByteArray(2000, '\x5a')));
    QVERIFY(yaz(bos, {}));
    QVERIFY(yaz(yarim, oku(m_sesler.first()).left(60)));
    const QStringList dosyalar = QStringList(m_sesler) << m_sesler.first() << bozuk << bos << yarim
                                                       << m_klasor.filePath(QStringLiteral("olmayan.ses"))
                                                       << m_klasor.filePath(QStringLiteral("bos"));
    const Sonuc s = calistir(QStringLiteral(SES_CAL), dosyalar, ortamla(ortam));
    QVERIFY2(s.normalBitti, "the sound road took the program down or hung");
    QCOMPARE(s.cikisKodu, 0);
    QCOMPARE(s.cikti.trimmed(), QStringLiteral("%1 ses çalındı").arg(dosyalar.size()));
}

void TestMasaustu::qtMetinleriTurkce()
{
    QVERIFY(platform::qtCevirileriniYukle());
    QDialogButtonBox kutu(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    QCOMPARE(kutu.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("İptal"));
    QCOMPARE(kutu.button(QDialogButtonBox::Open)->text(), QStringLiteral("Aç"));
    for (auto [baglam, metin] :
         {std::pair{"QFileDialog", "Look in:"}, std::pair{"QColorDialog", "Select Color"},
          std::pair{"QFontDialog", "Select Font"}, std::pair{"QPrintDialog", "Print"}})
        QVERIFY2(QCoreApplication::translate(baglam, metin) != QLatin1String(metin), metin);
}

void TestMasaustu::kurulumEkransizCalisir()
{
    // A shop prepares a program folder over ssh: no display, no platform plugin asked for.
    const QString klasor = m_klasor.filePath(QStringLiteral("kurulum"));
    QVERIFY(QDir().mkpath(klasor));
    const QProcessEnvironment ekransiz =
        ortamla({QStringLiteral("DISPLAY="), QStringLiteral("WAYLAND_DISPLAY="),
                 QStringLiteral("QT_QPA_PLATFORM="), QStringLiteral("VELOSTRA_HOME=") + klasor});
    Sonuc s = calistir(QStringLiteral(VELOSTRA_PROGRAMI),
                       {QStringLiteral("--kur"), QStringLiteral("--ornek")}, ekransiz);
    QVERIFY2(s.normalBitti, "velostra --kur did not end by itself");
    QCOMPARE(s.cikisKodu, 0);
    QVERIFY2(s.cikti.contains(QStringLiteral("Veritabanı hazır")), qPrintable(s.cikti));
    const QByteArray veri = oku(QDir(klasor).filePath(QStringLiteral("data.pvx")));
    QVERIFY(!veri.isEmpty());
    QVERIFY(QFile::exists(QDir(klasor).filePath(QStringLiteral("FRData.mdb"))));

    // Run again, it leaves the database as it is.
    s = calistir(QStringLiteral(VELOSTRA_PROGRAMI), {QStringLiteral("--kur")}, ekransiz);
    QVERIFY(s.normalBitti);
    QCOMPARE(s.cikisKodu, 0);
    QVERIFY2(s.cikti.contains(QStringLiteral("zaten var")), qPrintable(s.cikti));
    QCOMPARE(oku(QDir(klasor).filePath(QStringLiteral("data.pvx"))), veri);
}

void TestMasaustu::raporlaRaporuAcar()
{
    // A small report file saved by the report-output procedures, as the critical-stock list
    // saves it; the scripted platform only keeps raporla from being started here.
    TestFolder klasor;
    QVERIFY(klasor.isValid());
    QString rapor;
    {
        platform::ScriptedScope scripted;
        Fr_raport_module m;
        QVERIFY(m.RaporTablosuHazirla(QStringLiteral("tablo_glr"), QStringLiteral("S1#/S2#/S3#/")));
        for (int i = 1; i <= 3; ++i) {
            m.RaporAlaniEkle(QStringLiteral("S1"), QString::number(8690000000000LL + i), true);
            m.RaporAlaniEkle(QStringLiteral("S2"), QStringLiteral("ÜRÜN %1").arg(i), false);
            m.RaporAlaniEkle(QStringLiteral("S3"), QStringLiteral("%1,00").arg(i), false);
            QVERIFY(m.RaporSatiriYaz(QStringLiteral("tablo_glr")));
        }
        QVERIFY(m.RaporSablonuYukle(klasor.file(QStringLiteral("kritiks.fr3"))));
        QVERIFY(m.RaporBandinaBagla(QStringLiteral("MasterData1"), QStringLiteral("tablo_glr")));
        QVERIFY(
            m.MemoyaAlanBagla(QStringLiteral("Memo1"), QStringLiteral("tablo_glr"), QStringLiteral("S1")));
        QVERIFY(
            m.MemoyaAlanBagla(QStringLiteral("Memo2"), QStringLiteral("tablo_glr"), QStringLiteral("S2")));
        QVERIFY(m.RaporuOnizle());
        rapor = m.sonRaporDosyasi();
    }
    QVERIFY(QFile::exists(rapor));

    // Checked as an installation is (--dene): the report is loaded, laid out and shown, the
    // program says so and ends by itself; a crash would end it otherwise.
    const Sonuc s = calistir(QStringLiteral(RAPORLA_PROGRAMI), {QStringLiteral("--dene"), rapor},
                             ortamla({QStringLiteral("QT_QPA_PLATFORM=offscreen")}));
    QVERIFY2(s.normalBitti, "raporla --dene did not end by itself");
    QCOMPARE(s.cikisKodu, 0);
    QCOMPARE(s.cikti.trimmed(), QStringLiteral("Önizleme açıldı: 1 sayfa"));
    QFile::remove(rapor);
}

void TestMasaustu::velostraGiristenCikar_data()
{
    makineler();
}

void TestMasaustu::velostraGiristenCikar()
{
    // velostra --dene starts the program as always, shows the sign-in window and leaves it
    // through its safe exit, which plays close.ses on the way out.
    QFETCH(QStringList, ortam);
    QTemporaryDir klasor;
    QVERIFY(klasor.isValid());
    for (const QString &ses : std::as_const(m_sesler))
        QVERIFY(QFile::copy(ses, klasor.filePath(QFileInfo(ses).fileName())));
    ortam << QStringLiteral("QT_QPA_PLATFORM=offscreen") << QStringLiteral("VELOSTRA_HOME=") + klasor.path();
    Sonuc s = calistir(QStringLiteral(VELOSTRA_PROGRAMI), {QStringLiteral("--kur")}, ortamla(ortam));
    QCOMPARE(s.cikisKodu, 0);
    s = calistir(QStringLiteral(VELOSTRA_PROGRAMI), {QStringLiteral("--dene")}, ortamla(ortam));
    QVERIFY2(s.normalBitti, "velostra did not leave the sign-in window by itself");
    QCOMPARE(s.cikisKodu, 0);
    QCOMPARE(s.cikti.trimmed(), QStringLiteral("Giriş penceresi açıldı: OTURUM AÇ"));
}

void TestMasaustu::kasaOkutupYedekleyipCikar_data()
{
    makineler();
}

void TestMasaustu::kasaOkutupYedekleyipCikar()
{
    // The till on the real platform: a scan plays its sound or stays silent, and the safe exit
    // ends the program with code 0 after the backup on exit.
    QFETCH(QStringList, ortam);
    TestFolder klasor; // its VELOSTRA_HOME reaches the child too
    QVERIFY(klasor.isValid());
    klasor.addProduct(QStringLiteral("8690001"), QStringLiteral("ÇAY 500 G"), QStringLiteral("10,00"));
    QTemporaryDir hedef;
    QVERIFY(hedef.isValid());
    QVERIFY(klasor.exec(QStringLiteral("UPDATE Yedek_Adresi SET YedekYolu = ?"), {hedef.path()}));
    QVERIFY(yaz(klasor.file(QStringLiteral("yedek.oto")), {}));
    ortam << QStringLiteral("QT_QPA_PLATFORM=offscreen");
    const Sonuc s = calistir(QStringLiteral(KASA_DENE), {QStringLiteral("8690001")}, ortamla(ortam));
    QVERIFY2(s.normalBitti, "the till did not end by itself");
    QCOMPARE(s.cikti.trimmed().split(QLatin1Char('\n')), QStringList({"satır: 1", "satır: 0"}));
    QCOMPARE(s.cikisKodu, 0);
    QCOMPARE(QDir(hedef.path()).entryList({QStringLiteral("*.zip")}, QDir::Files).size(), 1);
}

QTEST_MAIN(TestMasaustu)
#include "tst_masaustu.moc"
