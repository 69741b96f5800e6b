#include "common/renk.h"

#include "data/veribaglanti.h"

#include <QPalette>
#include <QWidget>

QColor vbRengi(qint64 number)
{
    if (number < 0 || number > 0xFFFFFF)
        return {};
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

QColor vbRengi(const QString &number)
{
    bool ok = false;
    const qint64 value = number.trimmed().toLongLong(&ok);
    return ok ? vbRengi(value) : QColor();
}

qint64 vbRengiSayisi(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return qint64(rgb.red()) | (qint64(rgb.green()) << 8) | (qint64(rgb.blue()) << 16);
}

QString vbRengiMetni(const QColor &color)
{
    return QString::number(vbRengiSayisi(color));
}

void pencereyiBoya(QWidget *widget, const QColor &color)
{
    if (!widget || !color.isValid())
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

bool renkleriOku(VeriBaglanti &vb, QColor *arayuz, QColor *liste)
{
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT * from RENKLER")) != 0)
        return false;
    const bool var = vb.Kayit_Sayisi() > 0;
    if (var) {
        if (arayuz)
            *arayuz = vbRengi(vb.VeriOku(QStringLiteral("anaformcolor")));
        if (liste)
            *liste = vbRengi(vb.VeriOku(QStringLiteral("listviewcolor")));
    }
    vb.KayitDizisiKAPAT();
    return var;
}

void arayuzRenginiUygula(VeriBaglanti &vb, std::initializer_list<QWidget *> boyanacaklar)
{
    QColor renk;
    if (!renkleriOku(vb, &renk))
        return;
    for (QWidget *w : boyanacaklar)
        pencereyiBoya(w, renk);
}
