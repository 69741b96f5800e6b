#include "tests/support/openpyxl.h"

#include <QProcess>

OpenpyxlOkunan openpyxlOku(const QString &yol)
{
    OpenpyxlOkunan o;
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(XLSX_OKU), yol});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        o.hata = QString::fromUtf8(p.readAllStandardError());
        return o;
    }
    for (const QString &satir : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList parca = satir.split(QLatin1Char('\t'));
        if (parca.value(0) == QLatin1String("HUCRE") && parca.size() == 4)
            o.hucreler.insert(parca.at(1), {parca.at(2), parca.at(3)});
        else if (parca.value(0) == QLatin1String("ADI") && parca.size() == 2)
            o.sayfaAdi = parca.at(1);
        else if (parca.value(0) == QLatin1String("SAYFA"))
            o.sayfaDuzeni = parca.mid(1);
    }
    return o;
}
