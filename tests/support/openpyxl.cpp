#include "tests/support/openpyxl.h"

#include "tests/support/surec.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>

namespace {

// One reader for every workbook of the test program, started at the first; it ends with the
// application (a reader that died is started again at the next workbook).
std::unique_ptr<Surec> &okuyucu()
{
    static std::unique_ptr<Surec> p;
    return p;
}

void okuyucuyuKapat()
{
    std::unique_ptr<Surec> &p = okuyucu();
    if (!p)
        return;
    p->bitir(Surec::Bitis::GirdiyiKapat, 10000);
    p.reset();
}

} // namespace

OpenpyxlOkunan openpyxlOku(const QString &yol)
{
    OpenpyxlOkunan o;
    std::unique_ptr<Surec> &p = okuyucu();
    if (!p || !p->calisiyor()) {
        if (!p)
            qAddPostRoutine(okuyucuyuKapat);
        p = std::make_unique<Surec>(QStringLiteral("/usr/bin/python3"),
                                    QStringList{QStringLiteral(XLSX_OKU)});
    }
    (*p)->write(QFile::encodeName(yol) + '\n');
    // The answer ends with a line that holds SON alone (a cell's text may end in "SON").
    QByteArray cikti = "\n";
    while (!cikti.endsWith("\nSON\n")) {
        if (!(*p)->waitForReadyRead(60000)) {
            o.hata = QStringLiteral("xlsx_oku.py: ") + QString::fromUtf8((*p)->readAllStandardError());
            okuyucuyuKapat();
            return o;
        }
        cikti += (*p)->readAllStandardOutput();
    }
    cikti = cikti.mid(1).chopped(4);
    for (const QString &satir : QString::fromUtf8(cikti).split(QLatin1Char('\n'))) {
        const QStringList parca = satir.split(QLatin1Char('\t'));
        if (parca.value(0) == QLatin1String("HUCRE") && parca.size() == 4)
            o.hucreler.insert(parca.at(1), {parca.at(2), parca.at(3)});
        else if (parca.value(0) == QLatin1String("ADI") && parca.size() == 2)
            o.sayfaAdi = parca.at(1);
        else if (parca.value(0) == QLatin1String("SAYFA"))
            o.sayfaDuzeni = parca.mid(1);
        else if (parca.value(0) == QLatin1String("KESMELER"))
            o.satirKesmeleri = parca.mid(1);
        else if (parca.value(0) == QLatin1String("HATA"))
            o.hata = parca.mid(1).join(QLatin1Char('\t'));
    }
    return o;
}
