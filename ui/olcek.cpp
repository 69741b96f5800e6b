#include "ui/olcek.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QWindow>

#include <cmath>

namespace olcek {

namespace {

// What a control had before the first scaling: each later scaling starts from it.
struct Kontrol
{
    QPointer<QWidget> w;
    QFont yazi;
    bool yaziKendi = false; // a type of its own (else it takes its parent's)
    QSize enAz{0, 0};
    QSize enCok{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    QRect yer; // a panel the window places itself: where and how large
    bool serbest = false;
    QSize simge;   // a button's or a list's picture size (invalid: none)
    QPixmap resim; // a label's picture drawn at its own size
    qint64 verilenResim = 0;
};

// A fixed gap of a layout (addSpacing): its size and how it stretches.
struct Bosluk
{
    QSpacerItem *bosluk = nullptr;
    QSize boyut;
    QSizePolicy::Policy yatay = QSizePolicy::Minimum;
    QSizePolicy::Policy dikey = QSizePolicy::Minimum;
};

struct Duzen
{
    QPointer<QLayout> l;
    QMargins kenar;
    int bosluk = -1;
    int yatay = -1;
    int dikey = -1;
    QList<int> sutunlar; // a grid's least column widths and row heights
    QList<int> satirlar;
    QList<Bosluk> bosluklar;
};

const QString TasarimAdi = QStringLiteral("qt_olcek_tasarimi");

// The design of one window, kept as a child of it.
class Tasarim : public QObject
{
public:
    explicit Tasarim(QWidget *pencere) : QObject(pencere) { setObjectName(TasarimAdi); }

    double oran = 1;
    QSize pencereEnAz; // the window's own least size where it is its own (0: its layout's)
    QSize pencereEnCok;
    QSize boyut;
    QList<Kontrol> kontroller;
    QList<Duzen> duzenler;
};

Tasarim *tasarimi(const QWidget *pencere)
{
    return dynamic_cast<Tasarim *>(pencere->findChild<QObject *>(TasarimAdi, Qt::FindDirectChildrenOnly));
}

int carp(int deger, double oran)
{
    return deger <= 0 ? deger : qMax(1, int(std::lround(deger * oran)));
}

int sinirCarp(int deger, double oran)
{
    return deger >= QWIDGETSIZE_MAX ? deger : carp(deger, oran);
}

QSize carp(QSize s, double oran)
{
    return {carp(s.width(), oran), carp(s.height(), oran)};
}

QFont yaziCarp(QFont f, double oran)
{
    if (f.pointSizeF() > 0)
        f.setPointSizeF(qMax(1.0, std::round(f.pointSizeF() * oran * 4) / 4));
    else if (f.pixelSize() > 0)
        f.setPixelSize(carp(f.pixelSize(), oran));
    return f;
}

bool duzendeMi(const QLayout *l, const QWidget *w)
{
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem *oge = l->itemAt(i);
        if (oge->widget() == w || (oge->layout() && duzendeMi(oge->layout(), w)))
            return true;
    }
    return false;
}

// Controls of the toolkit's own making (a list's scroll bars, a box's arrows) follow their owner.
bool toolkitin(const QWidget *w)
{
    return w->objectName().startsWith(QLatin1String("qt_"));
}

// The window's own controls, the windows opened from it (a menu, a dialog) left out.
QList<QWidget *> kontrolleri(QWidget *pencere)
{
    QList<QWidget *> sonuc;
    for (QWidget *w : pencere->findChildren<QWidget *>())
        if (w->window() == pencere)
            sonuc.append(w);
    return sonuc;
}

Tasarim *tasarimiKaydet(QWidget *pencere)
{
    auto *t = new Tasarim(pencere);
    t->boyut = pencere->size();
    t->pencereEnCok = pencere->maximumSize();
    // The layout sets the window's least size from its own; only what the window asked for itself
    // beyond it (or instead of it) is the window's.
    QSize enAz = pencere->minimumSize();
    if (QLayout *l = pencere->layout(); l && pencere->minimumSize() != pencere->maximumSize()) {
        const QSize duzenin = l->totalMinimumSize();
        if (enAz.width() == duzenin.width())
            enAz.setWidth(0);
        if (enAz.height() == duzenin.height())
            enAz.setHeight(0);
    }
    t->pencereEnAz = enAz;
    QList<QWidget *> hepsi = kontrolleri(pencere);
    hepsi.prepend(pencere);
    for (QWidget *w : std::as_const(hepsi)) {
        Kontrol k;
        k.w = w;
        k.yazi = w->font();
        // A control with a style sheet of its own keeps the type it had when the sheet was put on.
        k.yaziKendi = w == pencere || w->testAttribute(Qt::WA_SetFont) || !w->styleSheet().isEmpty();
        if (w != pencere && !toolkitin(w)) {
            k.enAz = w->minimumSize();
            k.enCok = w->maximumSize();
            const QWidget *ust = w->parentWidget();
            k.serbest = ust && ust->layout() && !duzendeMi(ust->layout(), w);
            k.yer = w->geometry();
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                k.simge = b->iconSize();
            else if (auto *v = qobject_cast<QAbstractItemView *>(w))
                k.simge = v->iconSize();
            if (auto *e = qobject_cast<QLabel *>(w); e && !e->hasScaledContents()) {
                k.resim = e->pixmap();
                k.verilenResim = k.resim.cacheKey();
            }
        }
        t->kontroller.append(k);
        if (QLayout *l = w->layout()) {
            QList<QLayout *> duzenler{l};
            duzenler += l->findChildren<QLayout *>();
            for (QLayout *d : std::as_const(duzenler)) {
                Duzen z;
                z.l = d;
                z.kenar = d->contentsMargins();
                if (auto *g = qobject_cast<QGridLayout *>(d)) {
                    z.yatay = g->horizontalSpacing();
                    z.dikey = g->verticalSpacing();
                    for (int i = 0; i < g->columnCount(); ++i)
                        z.sutunlar.append(g->columnMinimumWidth(i));
                    for (int i = 0; i < g->rowCount(); ++i)
                        z.satirlar.append(g->rowMinimumHeight(i));
                } else if (auto *f = qobject_cast<QFormLayout *>(d)) {
                    z.yatay = f->horizontalSpacing();
                    z.dikey = f->verticalSpacing();
                } else {
                    z.bosluk = d->spacing();
                }
                for (int i = 0; i < d->count(); ++i)
                    if (QSpacerItem *b = d->itemAt(i)->spacerItem()) {
                        const QSizePolicy p = b->sizePolicy();
                        z.bosluklar.append({b, b->sizeHint(), p.horizontalPolicy(), p.verticalPolicy()});
                    }
                t->duzenler.append(z);
            }
        }
    }
    return t;
}

QSize enAzBoyut(QWidget *pencere)
{
    QSize s = pencere->minimumSize();
    if (QLayout *l = pencere->layout()) {
        l->activate();
        s = s.expandedTo(l->totalMinimumSize());
    }
    return s;
}

} // namespace

QSize pencereAlani(const QWidget *pencere)
{
    QScreen *ekran = pencere->screen();
    if (!ekran)
        ekran = QGuiApplication::primaryScreen();
    if (!ekran)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const QRect alan = ekran->availableGeometry();
    if (pencere->windowFlags() & Qt::FramelessWindowHint)
        return alan.size();
    QMargins cerceve = pencere->windowHandle() ? pencere->windowHandle()->frameMargins() : QMargins();
    if (cerceve.isNull()) {
        // Not framed yet: a title bar as the style draws one, and thin borders.
        const int baslik = qMax(pencere->style()->pixelMetric(QStyle::PM_TitleBarHeight),
                                QFontMetrics(QApplication::font()).height() + 10);
        cerceve = QMargins(2, baslik, 2, 2);
    }
    return alan.size().shrunkBy(cerceve);
}

double gerekenOran(QSize enAz, QSize alan)
{
    double oran = 1;
    if (enAz.width() > alan.width() && alan.width() > 0)
        oran = qMin(oran, double(alan.width()) / enAz.width());
    if (enAz.height() > alan.height() && alan.height() > 0)
        oran = qMin(oran, double(alan.height()) / enAz.height());
    return oran;
}

double oran(const QWidget *pencere)
{
    const Tasarim *t = tasarimi(pencere);
    return t ? t->oran : 1.0;
}

void olcekle(QWidget *pencere, double oran)
{
    Tasarim *t = tasarimi(pencere);
    if (!t) {
        if (oran == 1)
            return;
        t = tasarimiKaydet(pencere);
    }
    t->oran = oran;
    // The type and the pictures first: the least sizes below are measured in them.
    for (Kontrol &k : t->kontroller) {
        QWidget *w = k.w;
        if (!w)
            continue;
        if (k.yaziKendi)
            w->setFont(yaziCarp(k.yazi, oran));
        if (k.simge.isValid() && !k.simge.isEmpty()) {
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                b->setIconSize(carp(k.simge, oran));
            else if (auto *v = qobject_cast<QAbstractItemView *>(w))
                v->setIconSize(carp(k.simge, oran));
        }
        if (auto *e = qobject_cast<QLabel *>(w); e && !k.resim.isNull()) {
            // A picture the window has put there since is the window's.
            if (e->pixmap().cacheKey() == k.verilenResim) {
                e->setPixmap(oran == 1 ? k.resim
                                       : k.resim.scaled(carp(k.resim.size(), oran), Qt::KeepAspectRatio,
                                                        Qt::SmoothTransformation));
                k.verilenResim = e->pixmap().cacheKey();
            }
        }
    }
    for (const Kontrol &k : std::as_const(t->kontroller)) {
        QWidget *w = k.w;
        if (!w || w == pencere ||
            (k.enAz == QSize(0, 0) && k.enCok == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)))
            continue;
        QSize enAz = carp(k.enAz, oran);
        QSize enCok(sinirCarp(k.enCok.width(), oran), sinirCarp(k.enCok.height(), oran));
        // A caption stays whole: a button or a label never below what its text takes in its new
        // type (the style's own margins do not shrink with it).
        const auto *dugme = qobject_cast<QAbstractButton *>(w);
        const auto *etiket = qobject_cast<QLabel *>(w);
        if (oran < 1 && !w->layout() &&
            ((dugme && !dugme->text().isEmpty()) || (etiket && !etiket->text().isEmpty()))) {
            const QSize ipucu = w->minimumSizeHint();
            if (enAz.width() > 0)
                enAz.setWidth(qMax(enAz.width(), ipucu.width()));
            if (enAz.height() > 0)
                enAz.setHeight(qMax(enAz.height(), ipucu.height()));
            enCok = enCok.expandedTo(enAz);
        }
        w->setMinimumSize(enAz);
        w->setMaximumSize(enCok);
    }
    for (const Duzen &z : std::as_const(t->duzenler)) {
        QLayout *l = z.l;
        if (!l)
            continue;
        l->setContentsMargins(carp(z.kenar.left(), oran), carp(z.kenar.top(), oran),
                              carp(z.kenar.right(), oran), carp(z.kenar.bottom(), oran));
        if (auto *g = qobject_cast<QGridLayout *>(l)) {
            g->setHorizontalSpacing(carp(z.yatay, oran));
            g->setVerticalSpacing(carp(z.dikey, oran));
        } else if (auto *f = qobject_cast<QFormLayout *>(l)) {
            f->setHorizontalSpacing(carp(z.yatay, oran));
            f->setVerticalSpacing(carp(z.dikey, oran));
        } else if (z.bosluk >= 0) {
            l->setSpacing(carp(z.bosluk, oran));
        }
        if (auto *g = qobject_cast<QGridLayout *>(l)) {
            for (int i = 0; i < z.sutunlar.size() && i < g->columnCount(); ++i)
                g->setColumnMinimumWidth(i, carp(z.sutunlar.at(i), oran));
            for (int i = 0; i < z.satirlar.size() && i < g->rowCount(); ++i)
                g->setRowMinimumHeight(i, carp(z.satirlar.at(i), oran));
        }
        for (const Bosluk &b : z.bosluklar)
            b.bosluk->changeSize(carp(b.boyut.width(), oran), carp(b.boyut.height(), oran), b.yatay, b.dikey);
        l->invalidate();
    }
    // The panels the window places itself, each at least as large as what it holds takes.
    for (const Kontrol &k : std::as_const(t->kontroller)) {
        QWidget *w = k.w;
        if (!w || !k.serbest)
            continue;
        QSize boyut = carp(k.yer.size(), oran);
        if (QLayout *l = w->layout(); oran < 1 && l) {
            l->activate();
            boyut = boyut.expandedTo(w->minimumSizeHint()).boundedTo(w->maximumSize());
            // A text that wraps takes its height from the width it is given.
            if (l->hasHeightForWidth())
                boyut.setHeight(qMax(boyut.height(), l->totalHeightForWidth(boyut.width())));
        }
        w->setGeometry(QRect(QPoint(carp(k.yer.x(), oran), carp(k.yer.y(), oran)), boyut));
    }
    const QSize enAz = carp(t->pencereEnAz, oran);
    pencere->setMinimumSize(enAz);
    if (t->pencereEnCok != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        pencere->setMaximumSize(sinirCarp(t->pencereEnCok.width(), oran),
                                sinirCarp(t->pencereEnCok.height(), oran));
    if (!(pencere->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        pencere->resize(carp(t->boyut, oran));
}

void ekranaSigdir(QWidget *pencere)
{
    if (!pencere->isWindow() || tasarimi(pencere))
        return;
    pencere->ensurePolished();
    const QSize alan = pencereAlani(pencere);
    double oran = gerekenOran(enAzBoyut(pencere), alan);
    // The type and the style's own margins do not shrink in step with the factor: a second look
    // takes what is still too much.
    for (int i = 0; i < 8 && oran < 1; ++i) {
        olcekle(pencere, oran);
        const double kalan = gerekenOran(enAzBoyut(pencere), alan);
        if (kalan >= 1)
            break;
        oran *= kalan * 0.99;
    }
    // Scaled, it opens no larger than the room either.
    if (oran < 1 && !(pencere->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        pencere->resize(pencere->size().boundedTo(alan).expandedTo(pencere->minimumSize()));
}

} // namespace olcek
