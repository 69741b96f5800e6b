// The till's background picture: a 6000 x 4000 photo (what a phone takes) left as Larkaplan.jpg
// in the program folder, the till offscreen on a 1920 x 1080 screen.
//  - a return to the till (a window opened from it closed, the till active again), CPU time of
//    the program's thread, median of 20 returns; baseline: the same return in a folder without
//    a picture;
//  - the till's first activation, which reads the picture at the screen's size; baseline: the
//    same without a picture;
//  - resident memory after the returns, and the process's peak; baseline: the same without a
//    picture;
//  - the picture read at the screen's size as the till and the appearance window read it;
//    baseline: the whole photo decoded, which is what every return to the till cost when the file
//    was loaded whole at each.
// Each till runs in a process of its own (this program started again), with and without the
// picture in turn, three times each, so that the memory of one never counts in the other's.
// Run: ./bench/bench_arkaplan

#include "bench/benchutil.h"
#include "platform/scripted.h"
#include "tests/support/testfolder.h"
#include "till/anaform.h"
#include "ui/ekranresmi.h"

#include <QApplication>
#include <QDialog>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

constexpr int Donus = 20;
constexpr int Tur = 3;
const QSize FotoBoyu(6000, 4000);

// A photo's worth of detail: a sky-to-field gradient, a few thousand patches of colour and
// grain in every pixel, so that its JPEG is as large as a camera's (several MB at quality 90).
bool fotoYaz(const QString &yol)
{
    QImage foto(FotoBoyu, QImage::Format_RGB32);
    {
        QPainter p(&foto);
        QLinearGradient g(0, 0, 0, FotoBoyu.height());
        g.setColorAt(0, QColor(120, 170, 230));
        g.setColorAt(0.55, QColor(200, 210, 190));
        g.setColorAt(1, QColor(70, 120, 40));
        p.fillRect(foto.rect(), g);
        QRandomGenerator rnd(20260614);
        for (int i = 0; i < 6000; ++i)
            p.fillRect(QRect(int(rnd.bounded(FotoBoyu.width())), int(rnd.bounded(FotoBoyu.height())),
                             20 + int(rnd.bounded(200)), 20 + int(rnd.bounded(140))),
                       QColor::fromRgb(rnd.generate() | 0xff000000u));
    }
    QRandomGenerator tane(7);
    for (int y = 0; y < foto.height(); ++y) {
        auto *satir = reinterpret_cast<QRgb *>(foto.scanLine(y));
        for (int x = 0; x < foto.width(); ++x) {
            const int d = int(tane.bounded(24)) - 12;
            const QRgb c = satir[x];
            satir[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                            std::clamp(qBlue(c) + d, 0, 255));
        }
    }
    return foto.save(yol, "JPEG", 90);
}

// One till in this process: the picture copied into its folder (or none), its first activation,
// then the returns; prints "first cpu, return cpu median, rss MB, peak MB, picture width".
int kasaCalistir(const QString &foto)
{
    TestFolder tf;
    platform::ScriptedScope sp;
    if (!tf.isValid())
        return 1;
    if (!foto.isEmpty())
        gerekli(QFile::copy(foto, tf.file(QStringLiteral("Larkaplan.jpg"))));
    anaform f;
    f.resize(1280, 760);
    const double c0 = izlekIslemciMs();
    f.show();
    QApplication::setActiveWindow(&f);
    if (!QTest::qWaitForWindowActive(&f))
        return 1;
    QApplication::processEvents();
    const double ilk = izlekIslemciMs() - c0;
    std::vector<double> donusler;
    for (int i = 0; i < Donus; ++i) {
        QDialog pencere;
        const double c = izlekIslemciMs();
        f.modalAc(&pencere);
        QApplication::processEvents();
        donusler.push_back(izlekIslemciMs() - c);
    }
    const int genislik = f.ListView1->viewport()->palette().brush(QPalette::Base).texture().width();
    QTextStream(stdout) << ilk << ' ' << yuzdelik(donusler, 50) << ' ' << bellekMB() << ' '
                        << bellekMB("VmHWM:") << ' ' << genislik << Qt::endl;
    return 0;
}

struct KasaOlcumu
{
    std::vector<double> ilk, donus, bellek, tepe;
    int genislik = -1;
};

void cocukCalistir(const QString &foto, KasaOlcumu &o)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--kasa"), foto});
    if (!p.waitForFinished(300000) || p.exitCode() != 0) {
        QTextStream(stderr) << "the till's run failed" << Qt::endl;
        std::exit(1);
    }
    const QList<QByteArray> s = p.readAllStandardOutput().trimmed().split(' ');
    gerekli(s.size() == 5);
    o.ilk.push_back(s[0].toDouble());
    o.donus.push_back(s[1].toDouble());
    o.bellek.push_back(s[2].toDouble());
    o.tepe.push_back(s[3].toDouble());
    o.genislik = s[4].toInt();
}

} // namespace

int main(int argc, char *argv[])
{
    offscreenTamEkran();
    if (qEnvironmentVariableIsEmpty("VELOSTRA_PROGRAM_SOURCE"))
        qputenv("VELOSTRA_PROGRAM_SOURCE", VELOSTRA_PROGRAM_DIR);
    QApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--kasa")
        return kasaCalistir(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());

    QTemporaryDir dizin;
    const QString foto = dizin.filePath(QStringLiteral("foto.jpg"));
    gerekli(dizin.isValid() && fotoYaz(foto));
    QTextStream(stdout) << "photo " << FotoBoyu.width() << " x " << FotoBoyu.height() << ", "
                        << QString::number(QFileInfo(foto).size() / 1048576.0, 'f', 1) << " MB" << Qt::endl;

    KasaOlcumu resimli, resimsiz;
    for (int i = 0; i < Tur; ++i) {
        yukAraligi().gor(yukOrtalamasi());
        if (i % 2) {
            cocukCalistir(QString(), resimsiz);
            cocukCalistir(foto, resimli);
        } else {
            cocukCalistir(foto, resimli);
            cocukCalistir(QString(), resimsiz);
        }
    }
    yukAraligi().gor(yukOrtalamasi());
    // The picture must have been shown at the screen's width, or the figures measure nothing.
    gerekli(resimli.genislik == 1620 && resimsiz.genislik == 0);
    const YukAraligi yuk = yukAraligi();
    const QString taban = QStringLiteral("without a picture");
    satir(QStringLiteral(
              "return to the till, 6000 x 4000 Larkaplan.jpg, CPU of the program's thread, median of %1")
              .arg(Donus),
          yuzdelik(resimli.donus, 50), taban, yuzdelik(resimsiz.donus, 50), QStringLiteral("< +1 ms"));
    yukAraligi() = yuk;
    satir(QStringLiteral("first activation of the till, the picture read at the screen's size, CPU"),
          yuzdelik(resimli.ilk, 50), taban, yuzdelik(resimsiz.ilk, 50), QStringLiteral("-"));
    yukAraligi() = yuk;
    satir(QStringLiteral("resident memory after the returns"), yuzdelik(resimli.bellek, 50), taban,
          yuzdelik(resimsiz.bellek, 50), QStringLiteral("< +20 MB"), "MB");
    yukAraligi() = yuk;
    satir(QStringLiteral("peak resident memory"), yuzdelik(resimli.tepe, 50), taban,
          yuzdelik(resimsiz.tepe, 50), QStringLiteral("< +40 MB"), "MB");

    const QSize ekran(1920, 1080);
    const Karsilastirma k = yanYana(
        5,
        [&] {
            const ekranresmi::Okunan o = ekranresmi::oku(foto, ekran);
            gerekli(o.resim.size() == QSize(1620, 1080));
        },
        [&] { gerekli(QImageReader(foto).read().size() == FotoBoyu); });
    satir(QStringLiteral("the picture read at the screen's size (ekranresmi::oku)"), k.program,
          QStringLiteral("the whole photo decoded, as each return did before"), k.taban, QStringLiteral("-"));
    return 0;
}
