// The till with 100,000 products, driven through the real window offscreen:
//  - Enter in Text1 until the line is shown and the totals refreshed;
//  - F4 on a 50-line basket (receipt to PDF) until the basket is empty.
// Run: QT_QPA_PLATFORM=offscreen ./bench/bench_till

#include "bench/benchutil.h"
#include "data/veribaglanti.h"
#include "platform/scripted.h"
#include "tests/support/testfolder.h"
#include "till/anaform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

constexpr int kUrunSayisi = 100000;

QString barkod(int i)
{
    return QStringLiteral("869%1").arg(i, 10, 10, QLatin1Char('0'));
}

bool urunleriEkle(TestFolder &tf)
{
    auto vb = tf.connect();
    VeriIslemi islem(*vb);
    for (int i = 0; i < kUrunSayisi; ++i) {
        if (!vb->SQL_KOMUT_ISLE(
                QStringLiteral("INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, "
                               "kritikstok, grupkodu, depomagaza) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {barkod(i), QStringLiteral("ÜRÜN %1").arg(i), QStringLiteral("1,00"),
                 QStringLiteral("%1,%2").arg(1 + i % 200).arg(i % 100, 2, 10, QLatin1Char('0')),
                 QStringLiteral("1000"), QStringLiteral("0"), QStringLiteral("GENEL"),
                 QStringLiteral("MAGAZA")}))
            return false;
    }
    return islem.commit();
}

double medyan(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("VELOSTRA_PROGRAM_SOURCE"))
        qputenv("VELOSTRA_PROGRAM_SOURCE", VELOSTRA_PROGRAM_DIR);
    QApplication app(argc, argv);
    TestFolder tf;
    if (!tf.isValid() || !urunleriEkle(tf)) {
        QTextStream(stderr) << "setup failed" << Qt::endl;
        return 1;
    }
    QTemporaryDir yazdirma;
    platform::ScriptedScope sp;
    sp->printFolder = yazdirma.path();

    anaform f;
    f.HaklariUygula(Haklar::tumu());
    f.kasamizlbl->setText(QStringLiteral("KASİYER"));
    f.resize(1280, 760);
    f.show();
    QApplication::setActiveWindow(&f);
    if (!QTest::qWaitForWindowActive(&f))
        return 1;
    f.Text1->setFocus();

    // Enter -> line shown and totals refreshed, basket kept under 20 lines.
    std::vector<double> giris;
    auto *rnd = QRandomGenerator::global();
    for (int i = 0; i < 400; ++i) {
        if (f.sepet().sayi() >= 20)
            QTest::keyClick(f.Text1, Qt::Key_F7);
        f.Text1->setText(barkod(int(rnd->bounded(kUrunSayisi))));
        QElapsedTimer t;
        t.start();
        QTest::keyClick(f.Text1, Qt::Key_Return);
        giris.push_back(t.nsecsElapsed() / 1e6);
    }
    report(QStringLiteral("Enter in Text1 -> line and totals (100,000 products)"), medyan(giris));

    // A 50-line sale: F4 -> empty basket, receipt printed to PDF.
    QTest::keyClick(f.Text1, Qt::Key_F7);
    f.odemepanel->DokumAl->setChecked(true);
    std::vector<double> satis;
    for (int r = 0; r < 25; ++r) {
        for (int i = 0; i < 50; ++i) {
            f.Text1->setText(barkod(int(rnd->bounded(kUrunSayisi))));
            QTest::keyClick(f.Text1, Qt::Key_Return);
        }
        QTest::keyClick(f.Text1, Qt::Key_F5);
        if (!f.odemePaneliAcik())
            return 1;
        QElapsedTimer t;
        t.start();
        QTest::keyClick(f.Text1, Qt::Key_F4);
        const double ms = t.nsecsElapsed() / 1e6;
        if (!f.sepet().bos()) {
            QTextStream(stderr) << "sale not completed: " << sp->lastBoxText() << Qt::endl;
            return 1;
        }
        satis.push_back(ms);
        QTest::qWait(20); // the panel slides out
    }
    report(QStringLiteral("F4 on a 50-line sale -> empty basket, receipt to PDF (100,000 products)"),
           medyan(satis));
    return 0;
}
