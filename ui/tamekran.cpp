/*
 * ResimKutusu is a label that stretches its pixmap to its own size and turns mouse events into
 * clicked and doubleClicked signals. TamEkran holds one such label at a fixed offset and resizes
 * it in resizeEvent to the window's size less the margins. urunResminiGoster looks up a product's
 * picture file, loads it and shows it in a window built on the stack.
 */
#include "ui/tamekran.h"

#include "common/settings.h"
#include "platform/platform.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QScreen>

namespace {

// The window's layout in pixels (15 twips each): picture at 240, 240 twips; the window keeps
// 600 twips of width and 900 of height around it.
constexpr int PictureLeft = 16;
constexpr int PictureTop = 16;
// The remainder after the left offset is the right margin: 40 - 16 = 24 px; likewise 60 - 16 = 44
// px at the bottom.
constexpr int WidthMargin = 40;
constexpr int HeightMargin = 60;

} // namespace

ResimKutusu::ResimKutusu(QWidget *parent) : QLabel(parent)
{
    // Scaled contents stretch the pixmap to the label without keeping its proportions.
    setScaledContents(true);
    setCursor(Qt::PointingHandCursor);
}

void ResimKutusu::setPicture(const QPixmap &picture)
{
    setPixmap(picture);
}

void ResimKutusu::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    Q_EMIT doubleClicked();
}

void ResimKutusu::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton &&
        isSignalConnected(QMetaMethod::fromSignal(&ResimKutusu::clicked)))
        event->accept();
    else
        QLabel::mousePressEvent(event);
}

void ResimKutusu::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // clicked() is emitted only when the release falls inside the picture.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

TamEkran::TamEkran(QWidget *parent) : Pencere(parent)
{
    setObjectName(QStringLiteral("TamEkran"));
    setWindowTitle(QStringLiteral("Ürün Görseli"));
    // The flags are added to the ones already set, not replacing them.
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    setEscKapatir(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    setSizeGripEnabled(true);

    Image1 = new ResimKutusu(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // This is only a starting size: the resize below makes the picture 618 - 40 by 418 - 60, which
    // is 578 by 358.
    Image1->setGeometry(PictureLeft, PictureTop, 427, 233);
    connect(Image1, &ResimKutusu::doubleClicked, this,
            [this] { setWindowState(windowState() | Qt::WindowMaximized); });

    resize(618, 418);
    // Centres the window on the primary screen; with no screen it stays where Qt puts it.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TamEkran::resizeEvent(QResizeEvent *event)
{
    Pencere::resizeEvent(event);
    const int w = width() - WidthMargin;
    const int h = height() - HeightMargin;
    // Too small a window keeps the picture's last size.
    if (w > 0 && h > 0)
        Image1->resize(w, h);
}

bool TamEkran::urunResminiGoster(Pencere *opener, const QString &barkod)
{
    const QString path = urunResmiYolu(barkod);
    // An empty path or a missing file returns false without building a window.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QPixmap picture(path);
    // A file that cannot be loaded as an image also returns false.
    if (picture.isNull())
        return false;
    // Built on the stack, so each call starts from the design size and the window is destroyed
    // when this function returns.
    TamEkran window(opener);
    window.Image1->setPicture(picture);
    if (opener)
        opener->modalAc(&window);
    else
        platform::current().execModal(&window);
    return true;
}
