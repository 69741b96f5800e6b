#include "tests/support/ekrangoruntusu.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QWidget>

int renkSayisi(const QImage &resim, int enFazla)
{
    QSet<QRgb> renkler;
    const QImage r = resim.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < r.height(); y += 2) {
        for (int x = 0; x < r.width(); x += 2) {
            renkler.insert(r.pixel(x, y));
            if (renkler.size() >= enFazla)
                return enFazla;
        }
    }
    return int(renkler.size());
}

int yakinPikselSayisi(const QImage &resim, const QRect &alan, const QColor &renk, int tolerans)
{
    const QImage r = resim.convertToFormat(QImage::Format_ARGB32);
    const QRect a = alan.intersected(r.rect());
    int n = 0;
    for (int y = a.top(); y <= a.bottom(); ++y) {
        for (int x = a.left(); x <= a.right(); ++x) {
            const QColor c = r.pixelColor(x, y);
            if (qAbs(c.red() - renk.red()) + qAbs(c.green() - renk.green()) + qAbs(c.blue() - renk.blue()) <=
                tolerans)
                ++n;
        }
    }
    return n;
}

namespace {

int uzaklik(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

QColor enCokRenk(const QImage &resim, const QRect &alan)
{
    QHash<QRgb, int> sayilar;
    for (int y = alan.top(); y <= alan.bottom(); ++y)
        for (int x = alan.left(); x <= alan.right(); ++x)
            ++sayilar[resim.pixel(x, y)];
    QRgb en = 0;
    int enSayi = -1;
    for (auto it = sayilar.cbegin(); it != sayilar.cend(); ++it) {
        if (it.value() > enSayi) {
            en = it.key();
            enSayi = it.value();
        }
    }
    return QColor::fromRgb(en);
}

// Pixels nearer the text's colour than the background's, well away from the background.
int harfPikselleri(const QImage &resim, const QRect &alan, const QColor &yazi, const QColor &arka)
{
    const int esik = uzaklik(yazi, arka) / 3;
    int n = 0;
    for (int y = alan.top(); y <= alan.bottom(); ++y) {
        for (int x = alan.left(); x <= alan.right(); ++x) {
            const QColor c = resim.pixelColor(x, y);
            if (uzaklik(c, yazi) < uzaklik(c, arka) && uzaklik(c, arka) > esik)
                ++n;
        }
    }
    return n;
}

struct Yazi
{
    QString metin;
    QColor renk;
    int yer = 0; // width available to the text
};

// The text a control shows, the colour it is drawn in and the room it has; no text: empty.
Yazi yazisi(QWidget *w)
{
    Yazi y;
    if (auto *l = qobject_cast<QLabel *>(w)) {
        if (!l->pixmap().isNull() || l->wordWrap() || l->text().contains(u'<') || l->text().contains(u'\n'))
            return y;
        y.metin = l->text();
        y.yer = l->contentsRect().width() - 2 * l->margin();
    } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        y.metin = b->text().remove(u'&');
        y.yer = b->width() - (b->icon().isNull() ? 0 : b->iconSize().width());
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        y.metin = e->displayText();
        y.yer = e->width() - 6;
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        y.metin = c->currentText();
        y.yer = c->width() - 20;
    }
    // The colour the style draws the text in: the control's own text role, greyed when disabled.
    const QPalette::ColorGroup grup = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
    QPalette::ColorRole rol = w->foregroundRole();
    if (qobject_cast<QComboBox *>(w))
        rol = QPalette::ButtonText;
    else if (auto *e = qobject_cast<QLineEdit *>(w); e && e->hasSelectedText())
        rol = QPalette::HighlightedText; // a selected text is drawn on the selection's colour
    y.renk = w->palette().color(grup, rol);
    return y;
}

} // namespace

QStringList kusurluKontroller(QWidget *pencere, const QImage &goruntu, const QList<QWidget *> &kontroller)
{
    const QImage resim = goruntu.convertToFormat(QImage::Format_ARGB32);
    QStringList sonuc;
    const qreal olcek = resim.devicePixelRatio();
    for (QWidget *w : kontroller) {
        const QString ad = w->objectName();
        if (!w->isVisibleTo(pencere)) {
            sonuc << ad + QStringLiteral(": hidden");
            continue;
        }
        const QRect alan(w->mapTo(pencere, QPoint(0, 0)), w->size());
        const QRect resimde(alan.topLeft() * olcek, alan.size() * olcek);
        if (!resim.rect().contains(resimde)) {
            sonuc << ad + QStringLiteral(": outside the picture");
            continue;
        }
        const Yazi y = yazisi(w);
        if (y.metin.trimmed().isEmpty())
            continue;
        if (w->fontMetrics().horizontalAdvance(y.metin) > y.yer)
            sonuc << ad + QStringLiteral(": text cut short");
        // What lies behind the text is the rectangle's most common colour; the text's colour
        // stands out from it, and enough pixels lean to the text's colour to be letters (their
        // edges blend into the background).
        const QColor arka = enCokRenk(resim, resimde);
        if (!w->styleSheet().isEmpty()) {
            // A style sheet of its own colours the text: letters are the pixels well apart from
            // the background inside the frame.
            const QRect ic = resimde.adjusted(4, 4, -4, -4);
            int harf = 0;
            for (int yy = ic.top(); yy <= ic.bottom(); ++yy)
                for (int xx = ic.left(); xx <= ic.right(); ++xx)
                    if (uzaklik(resim.pixelColor(xx, yy), arka) > 200)
                        ++harf;
            if (harf < 4)
                sonuc << ad + QStringLiteral(": text not drawn");
            continue;
        }
        const int karsitlik = uzaklik(y.renk, arka);
        if (karsitlik < 150) {
            sonuc << ad + QStringLiteral(": text in the colour behind it");
            continue;
        }
        if (harfPikselleri(resim, resimde, y.renk, arka) < 4)
            sonuc << ad + QStringLiteral(": text not drawn");
    }
    return sonuc;
}
