/*
 * Checks a drawn window against layout and readability rules and returns one line of text per
 * fault found. Contrast is measured from pixels: yaziRengi takes a rectangle's most common colour
 * as the background and, as the text, the colour at which the most contrasting pixels first add up
 * to a small count. Both are compared with the luminance ratio of isik and oran. ekranKusurlari
 * grabs the window once and walks every shown, uncovered child, passing buttons, lists, group
 * boxes and captioned controls to their own checks. Some of those checks change a button's state
 * with its signals blocked, grab just its rectangle again and then put the state back.
 * ekranaSigmaKusurlari, sabitCerceveKusurlari and menuKusurlari check screen fit, the frame and
 * menus on their own.
 */
#include "tests/support/ekrankurallari.h"

#include "ui/renk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>
#include <QTreeView>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Relative luminance and contrast ratio as the web's accessibility rules define them, written
// here again so that the check does not lean on the program's own formula.
double isik(QRgb renk)
{
    // Scales a 0..255 channel to 0..1 and linearises it: straight division below 0.03928, the
    // 2.4-power curve above, so 0 gives 0 and 255 gives 1.
    const auto kanal = [](int deger) {
        const double c = deger / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights sum to 1, so white has luminance 1.0 and black 0.
    return 0.2126 * kanal(qRed(renk)) + 0.7152 * kanal(qGreen(renk)) + 0.0722 * kanal(qBlue(renk));
}

double oran(QRgb a, QRgb b)
{
    const double la = isik(a);
    const double lb = isik(b);
    // Brighter over darker keeps the ratio at 1 or more: white on black gives 1.05/0.05 = 21, and
    // a colour against itself gives 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The label used in fault lines is the object name when set, else the class name with a button's
// caption or a label's first 30 characters, else the bare class name.
QString ad(const QWidget *w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" \"") + b->text() + u'"';
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return QStringLiteral("QLabel \"") + l->text().left(30) + u'"';
    return QString::fromLatin1(w->metaObject()->className());
}

// Qt's own parts of a compound control (a spin box's buttons, a scroll bar's arrows).
bool qtParcasi(const QWidget *w)
{
    return w->objectName().startsWith(QLatin1String("qt_"));
}

// A control that another control of the window lies over: what is seen there is not it.
bool ortulu(QWidget *pencere, QWidget *w)
{
    // Probes the middle row at the centre and 2 px in from each side edge. A widget found there
    // that is neither w nor one of its ancestors or descendants counts as covering it, so w's own
    // children never do.
    const QRect alan(w->mapTo(pencere, QPoint(0, 0)), w->size());
    for (const QPoint &nokta : {alan.center(), QPoint(alan.left() + 2, alan.center().y()),
                                QPoint(alan.right() - 2, alan.center().y())}) {
        QWidget *orada = pencere->childAt(nokta);
        if (orada && orada != w && !w->isAncestorOf(orada) && !orada->isAncestorOf(w))
            return true;
    }
    return false;
}

// The part of the control inside everything that clips it, in the window's coordinates.
QRect gorunenAlan(QWidget *pencere, QWidget *w, const QRect &yerel)
{
    // r is kept in w's coordinates between passes. Each pass maps it to the window, clips it to
    // ancestor u's rectangle and maps it back; the loop stops before pencere, so the window itself
    // does not clip. An ancestor that misses r leaves it empty.
    QRect r = yerel.intersected(w->rect());
    for (QWidget *u = w; u && u != pencere; u = u->parentWidget()) {
        const QRect ustte(u->mapTo(pencere, QPoint(0, 0)), u->size());
        r = QRect(w->mapTo(pencere, r.topLeft()), r.size()).intersected(ustte);
        r.translate(-w->mapTo(pencere, QPoint(0, 0)));
    }
    return QRect(w->mapTo(pencere, r.topLeft()), r.size());
}

// Where a control draws its text, in its own coordinates.
QRect yaziAlani(QWidget *w)
{
    // Labels give their contents less the margin, check boxes and radio buttons the style's
    // contents rectangle beside the indicator, and other buttons an inset of 4 px moved past the
    // icon. Combo boxes give their edit field and everything else a 3 px inset.
    QStyle *stil = w->style();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
        auto *b = static_cast<QAbstractButton *>(w);
        QStyleOptionButton secenek;
        secenek.initFrom(b);
        secenek.text = b->text();
        secenek.icon = b->icon();
        secenek.iconSize = b->iconSize();
        const bool kutu = qobject_cast<QCheckBox *>(w);
        return stil->subElementRect(kutu ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                    &secenek, w);
    }
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        QRect r = b->rect().adjusted(4, 4, -4, -4);
        if (!b->icon().isNull())
            r.setLeft(r.left() + b->iconSize().width());
        return r;
    }
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        QStyleOptionComboBox secenek;
        secenek.initFrom(c);
        secenek.editable = c->isEditable();
        return stil->subControlRect(QStyle::CC_ComboBox, &secenek, QStyle::SC_ComboBoxEditField, c);
    }
    return w->rect().adjusted(3, 3, -3, -3);
}

QString yazisi(QWidget *w)
{
    // A label showing a pixmap has no caption here, even if its text is set.
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->pixmap().isNull() ? l->text() : QString();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->displayText();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    return {};
}

QString oranMetni(double deger)
{
    // One decimal and ":1", so 4.54 prints as "4.5:1".
    return QString::number(deger, 'f', 1) + QStringLiteral(":1");
}

// The keys of one keypad (the buttons of a grid whose captions are a key's: a digit, a letter or
// two) are of about one width: a column squeezed beside wider ones (to less than 3/5 of the
// widest key) makes its keys narrow strips.
void tusTakimi(QWidget *pencere, QStringList &kusurlar)
{
    for (QGridLayout *izgara : pencere->findChildren<QGridLayout *>()) {
        QList<QAbstractButton *> tuslar;
        for (int i = 0; i < izgara->count(); ++i) {
            // A key over two cells (a wide "0") is wide by design.
            int satir = 0, sutun = 0, satirlar = 0, sutunlar = 0;
            izgara->getItemPosition(i, &satir, &sutun, &satirlar, &sutunlar);
            // Only items spanning one column count. A cell holding a layout has no widget, and the
            // cast then yields null.
            auto *b = sutunlar == 1 ? qobject_cast<QAbstractButton *>(izgara->itemAt(i)->widget()) : nullptr;
            // The ampersand is stripped before the length test, so "&7" counts as a one-character
            // key.
            if (b && b->isVisibleTo(pencere) && QString(b->text()).remove(u'&').trimmed().size() <= 2)
                tuslar << b;
        }
        // Fewer than four short-captioned buttons in a grid are not taken as a keypad.
        if (tuslar.size() < 4)
            continue;
        const auto [dar, genis] = std::minmax_element(
            tuslar.cbegin(), tuslar.cend(), [](auto *a, auto *b) { return a->width() < b->width(); });
        // This is narrow < 3/5 of wide in integers: 35*5 = 175 < 60*3 = 180 is a fault, while 36*5
        // = 180 is not.
        if ((*dar)->width() * 5 < (*genis)->width() * 3)
            kusurlar << QStringLiteral("%1: %2 px wide beside %3 (%4 px) in one keypad")
                            .arg(ad(*dar))
                            .arg((*dar)->width())
                            .arg(ad(*genis))
                            .arg((*genis)->width());
    }
}

void dugmeBoyutu(QAbstractButton *b, QStringList &kusurlar)
{
    const QSize ipucu = b->sizeHint();
    // Either side under the hint is enough for a fault, even if the other side is larger.
    if (b->width() < ipucu.width() || b->height() < ipucu.height())
        kusurlar << QStringLiteral("%1: %2x%3 below its size hint %4x%5")
                        .arg(ad(b))
                        .arg(b->width())
                        .arg(b->height())
                        .arg(ipucu.width())
                        .arg(ipucu.height());
}

// The contrast a text must reach: 4.5:1, or the 3:1 of a title band for a label whose colours the
// window's design fixes (a white title on a red band).
double gerekenKarsitlik(const QWidget *w)
{
    // The lower 3:1 applies only to a QLabel whose SabitRenkOzelligi property is true; any other
    // widget carrying it still needs 4.5:1.
    return qobject_cast<const QLabel *>(w) && w->property(SabitRenkOzelligi).toBool() ? 3.0 : 4.5;
}

// Where a control's caption shows in the window, or an empty rectangle when it has no caption or
// too little of it shows to be read.
QRect okunacakAlan(QWidget *pencere, QWidget *w)
{
    // Mnemonic ampersands are not drawn, so a caption of only "&" counts as none.
    if (yazisi(w).remove(u'&').trimmed().isEmpty())
        return {};
    const QRect alan = gorunenAlan(pencere, w, yaziAlani(w));
    // Less than 4 px visible in either direction is treated as nothing to read.
    return alan.width() < 4 || alan.height() < 4 ? QRect() : alan;
}

void yaziKarsitligi(QWidget *pencere, const QImage &resim, QWidget *w, QStringList &kusurlar)
{
    const QRect alan = okunacakAlan(pencere, w);
    if (alan.isEmpty())
        return;
    const QString metin = yazisi(w).remove(u'&').trimmed();
    // Captions of up to three characters have few strokes, so their text colour may rest on 2
    // pixels instead of 4.
    const double k = yaziKontrasti(resim, alan, metin.size() <= 3 ? 2 : 4);
    // Disabled controls are held to the same threshold; the message only notes that the control
    // was disabled.
    if (k < gerekenKarsitlik(w))
        kusurlar << QStringLiteral("%1: text at %2 against what is behind it%3")
                        .arg(ad(w), oranMetni(k),
                             w->isEnabled() ? QString() : QStringLiteral(" while disabled"));
}

// A button's caption read in the states the user sees it in besides the one it is drawn in now:
// held down, and, for a button that stays pressed (a choice, a toggle), in its other state.
void basiliYaziKarsitligi(QWidget *pencere, QAbstractButton *b, QStringList &kusurlar)
{
    const QRect alan = okunacakAlan(pencere, b);
    if (alan.isEmpty())
        return;
    const QString metin = yazisi(b).remove(u'&').trimmed();
    // Each state is set, the caption rectangle alone is grabbed from the window and the state is
    // undone, all with the button's signals blocked. The grabbed image starts at 0,0, so its whole
    // rectangle is measured, always against 4.5:1.
    const auto olc = [&](const QString &hal, const std::function<void()> &degistir,
                         const std::function<void()> &geriAl) {
        QImage resim;
        {
            const QSignalBlocker susturucu(b);
            degistir();
            resim = pencere->grab(alan).toImage().convertToFormat(QImage::Format_RGB32);
            geriAl();
        }
        const double k = yaziKontrasti(resim, resim.rect(), metin.size() <= 3 ? 2 : 4);
        if (k < 4.5)
            kusurlar << QStringLiteral("%1: text at %2 against what is behind it while %3")
                            .arg(ad(b), oranMetni(k), hal);
    };
    // The first measurement is taken in the button's current checked state, held down.
    olc(
        QStringLiteral("pressed"), [b] { b->setDown(true); }, [b] { b->setDown(false); });
    if (!b->isCheckable())
        return;
    const bool onceki = b->isChecked();
    QButtonGroup *grup = b->group();
    const bool grupTekli = grup && grup->exclusive();
    const bool kendiTekli = b->autoExclusive();
    olc(
        onceki ? QStringLiteral("unchecked") : QStringLiteral("checked"),
        [&] {
            if (grup)
                grup->setExclusive(false);
            b->setAutoExclusive(false);
            b->setChecked(!onceki);
        },
        [&] {
            b->setChecked(onceki);
            b->setAutoExclusive(kendiTekli);
            if (grup)
                grup->setExclusive(grupTekli);
        });
    // A button that starts checked was already measured checked and pressed by the first call, so
    // only one that starts unchecked needs this extra state.
    if (!onceki)
        olc(
            QStringLiteral("checked and pressed"),
            [&] {
                if (grup)
                    grup->setExclusive(false);
                b->setAutoExclusive(false);
                b->setChecked(true);
                b->setDown(true);
            },
            [&] {
                b->setDown(false);
                b->setChecked(false);
                b->setAutoExclusive(kendiTekli);
                if (grup)
                    grup->setExclusive(grupTekli);
            });
}

// Only reached for a disabled button. ciz draws it enabled or disabled and always leaves it
// disabled again, the state it came in.
void kapaliDugme(QWidget *pencere, QAbstractButton *b, QStringList &kusurlar)
{
    const QRect alan = okunacakAlan(pencere, b);
    if (alan.isEmpty())
        return;
    const auto ciz = [&](bool acik) {
        const QSignalBlocker susturucu(b);
        b->setEnabled(acik);
        QImage resim = pencere->grab(alan).toImage().convertToFormat(QImage::Format_RGB32);
        b->setEnabled(false);
        return resim;
    };
    // The grab holds just the caption rectangle, so the comparison uses that size at the origin.
    if (!kapaliAyri(ciz, QRect(QPoint(0, 0), alan.size())))
        kusurlar << QStringLiteral("%1: drawn alike enabled and disabled").arg(ad(b));
}

void grupBasligi(QWidget *pencere, const QImage &resim, QGroupBox *g, QStringList &kusurlar)
{
    if (g->title().trimmed().isEmpty())
        return;
    // The option is filled as the group box would paint itself so the style reports where it puts
    // the title. A check box is added to the subcontrols so the label rectangle moves past it.
    QStyleOptionGroupBox secenek;
    secenek.initFrom(g);
    secenek.text = g->title();
    secenek.subControls = QStyle::SC_GroupBoxLabel;
    secenek.lineWidth = 1;
    secenek.textAlignment = g->alignment();
    if (g->isCheckable())
        secenek.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect yerel =
        g->style()->subControlRect(QStyle::CC_GroupBox, &secenek, QStyle::SC_GroupBoxLabel, g);
    const QRect alan = gorunenAlan(pencere, g, yerel);
    if (alan.width() < 4 || alan.height() < 4)
        return;
    // No pixel floor is passed here, so the one from the declaration applies.
    const double k = yaziKontrasti(resim, alan);
    if (k < 4.5)
        kusurlar << QStringLiteral("%1: title at %2 against what is behind it").arg(ad(g), oranMetni(k));
}

// The texts of a list: its headings and the cells of the rows in view, the row heights and the
// column widths.
void listeKurallari(QWidget *pencere, const QImage &resim, QAbstractItemView *v, QStringList &kusurlar)
{
    QAbstractItemModel *m = v->model();
    if (!m)
        return;
    QWidget *alan = v->viewport();
    const QRect gorunen(QPoint(0, 0), alan->size());
    const QModelIndex kok = v->rootIndex();
    auto *agac = qobject_cast<QTreeView *>(v);
    auto *tablo = qobject_cast<QTableView *>(v);
    // Only trees and tables have a horizontal header. Other views are treated as one column:
    // column 0 is the only one not hidden.
    QHeaderView *baslik = agac ? agac->header() : tablo ? tablo->horizontalHeader() : nullptr;
    const auto sutunGizli = [&](int c) {
        return agac    ? agac->isColumnHidden(c) || baslik->sectionSize(c) == 0
               : tablo ? tablo->isColumnHidden(c) || baslik->sectionSize(c) == 0
                       : c > 0;
    };
    const int sutunlar = baslik ? m->columnCount(kok) : 1;

    int satirDenetlenen = 0;
    // Up to 30 rows that meet the viewport are checked; rows scrolled out of sight are skipped
    // without counting towards that limit.
    for (int r = 0; r < m->rowCount(kok) && satirDenetlenen < 30; ++r) {
        const QModelIndex ilk = m->index(r, 0, kok);
        const QRect satir = v->visualRect(ilk);
        if (!satir.isValid() || !satir.intersects(gorunen))
            continue;
        ++satirDenetlenen;
        for (int c = 0; c < sutunlar; ++c) {
            if (sutunGizli(c))
                continue;
            const QModelIndex i = m->index(r, c, kok);
            const QVariant yazi = i.data(Qt::FontRole);
            const QFont f = yazi.canConvert<QFont>() ? yazi.value<QFont>() : v->font();
            const QRect hucre = v->visualRect(i);
            // The row holds the ink of the font's tallest letters (the dots of İ, Ü, Ö stand above
            // the font's ascent) and of its descenders, with a pixel to spare on each side.
            const QFontMetrics fm(f);
            // Example: height 17 with sample ink 18 high needs max(17, 20) = 20 px.
            const int gereken =
                std::max(fm.height(), fm.tightBoundingRect(QStringLiteral("ÜİÖĞŞÇgjpy")).height() + 2);
            // Row height is checked once per row, on its first column.
            if (c == 0 && hucre.height() < gereken)
                kusurlar << QStringLiteral("%1: row %2 is %3 px high, the line of its font needs %4")
                                .arg(ad(v))
                                .arg(r + 1)
                                .arg(hucre.height())
                                .arg(gereken);
            const QString metin = i.data(Qt::DisplayRole).toString();
            // A list shut while a panel is open is greyed on purpose.
            if (metin.trimmed().isEmpty() || !v->isEnabled())
                continue;
            // The cell is clipped to the viewport and inset 2 px across and 1 px down. About 20 px
            // for a check indicator and the icon width plus 4 are then dropped so the rectangle
            // holds text only.
            QRect yerel = hucre.intersected(gorunen).adjusted(2, 1, -2, -1);
            if (i.data(Qt::CheckStateRole).isValid())
                yerel.setLeft(yerel.left() + 20);
            if (i.data(Qt::DecorationRole).isValid())
                yerel.setLeft(yerel.left() + v->iconSize().width() + 4);
            const QRect pencerede(alan->mapTo(pencere, yerel.topLeft()), yerel.size());
            if (pencerede.width() < 4 || pencerede.height() < 4)
                continue;
            const double k = yaziKontrasti(resim, pencerede, 2); // a cell holds its text and nothing else
            if (k < 4.5)
                kusurlar << QStringLiteral("%1: row %2 column %3 \"%4\" at %5 against what is behind it")
                                .arg(ad(v))
                                .arg(r + 1)
                                .arg(c + 1)
                                .arg(metin.left(20), oranMetni(k));
        }
    }

    if (!baslik)
        return;
    const int genislik = alan->width();
    // What each column needs to show its heading and its cells whole.
    QList<int> sutunListesi;
    // Each shown column needs the larger of its heading's hint and its contents' hint; toplam sums
    // these.
    QHash<int, int> gerekli;
    int toplam = 0;
    for (int c = 0; c < sutunlar; ++c) {
        if (sutunGizli(c))
            continue;
        sutunListesi << c;
        gerekli[c] = std::max(baslik->sectionSizeHint(c), v->sizeHintForColumn(c));
        toplam += gerekli[c];
    }
    // Columns are judged against the viewport width. A cut is reported only with 2 px of slack: at
    // 98 px a column needing 100 passes, while at 97 px it is reported.
    for (int c : sutunListesi) {
        const QString baslikYazisi = m->headerData(c, Qt::Horizontal).toString();
        const int boy = baslik->sectionSize(c);
        if (boy > genislik)
            kusurlar << QStringLiteral("%1: column \"%2\" %3 px wide in a list %4 px wide")
                            .arg(ad(v), baslikYazisi)
                            .arg(boy)
                            .arg(genislik);
        // Where every column fits whole, none is cut and none lies beyond the list's edge.
        if (toplam <= genislik && boy + 2 < gerekli[c])
            kusurlar << QStringLiteral(
                            "%1: column \"%2\" %3 px wide cuts what needs %4 px, though every column "
                            "would fit")
                            .arg(ad(v), baslikYazisi)
                            .arg(boy)
                            .arg(gerekli[c]);
        // The delivered widths leave no column out of sight: each starts inside the list.
        if (baslik->sectionPosition(c) >= genislik)
            kusurlar << QStringLiteral("%1: column \"%2\" starts at %3 px, beyond the list's %4 px")
                            .arg(ad(v), baslikYazisi)
                            .arg(baslik->sectionPosition(c))
                            .arg(genislik);
        else if (toplam <= genislik && baslik->sectionPosition(c) + std::min(boy, gerekli[c]) > genislik)
            kusurlar << QStringLiteral("%1: column \"%2\" ends beyond the list though every column would fit")
                            .arg(ad(v), baslikYazisi);
        if (baslik->isVisible() && v->isEnabled() && !baslikYazisi.trimmed().isEmpty()) {
            // The heading's text area is the section inset 3 px at the sides and 2 px top and
            // bottom. It is then clipped to the header's viewport so a partly scrolled section is
            // measured only where it shows.
            const QRect yerel(baslik->sectionViewportPosition(c) + 3, 2, boy - 6, baslik->height() - 4);
            const QRect pencerede(baslik->viewport()->mapTo(pencere, yerel.topLeft()), yerel.size());
            const QRect kirpik = pencerede.intersected(
                QRect(baslik->viewport()->mapTo(pencere, QPoint(0, 0)), baslik->viewport()->size()));
            if (kirpik.width() >= 4 && kirpik.height() >= 4) {
                const double k = yaziKontrasti(resim, kirpik);
                if (k < 4.5)
                    kusurlar << QStringLiteral("%1: heading \"%2\" at %3 against what is behind it")
                                    .arg(ad(v), baslikYazisi, oranMetni(k));
            }
        }
    }
}

} // namespace

YaziRengi yaziRengi(const QImage &goruntu, const QRect &alan, int enAzPiksel)
{
    // 32-bit images are read as they are so each scanline can be taken as QRgb values; anything
    // else is converted first.
    const QImage resim = goruntu.format() == QImage::Format_ARGB32 || goruntu.format() == QImage::Format_RGB32
                             ? goruntu
                             : goruntu.convertToFormat(QImage::Format_RGB32);
    const QRect a = alan.intersected(resim.rect());
    // A rectangle wholly outside the picture gives a default-constructed result.
    if (a.isEmpty())
        return {};
    QHash<QRgb, int> sayilar;
    for (int y = a.top(); y <= a.bottom(); ++y) {
        const QRgb *satir = reinterpret_cast<const QRgb *>(resim.constScanLine(y));
        for (int x = a.left(); x <= a.right(); ++x)
            ++sayilar[satir[x] | 0xff000000u];
    }
    QRgb arka = 0;
    int enCok = -1;
    // The most frequent colour is taken as the background; on a tie, whichever the hash yields
    // first wins.
    for (auto it = sayilar.cbegin(); it != sayilar.cend(); ++it) {
        if (it.value() > enCok) {
            arka = it.key();
            enCok = it.value();
        }
    }
    // Each colour's contrast against the background once, with the number of its pixels.
    struct Renk
    {
        double oran;
        int adet;
        QRgb renk;
    };
    QList<Renk> oranlar;
    oranlar.reserve(sayilar.size());
    for (auto it = sayilar.cbegin(); it != sayilar.cend(); ++it)
        oranlar.append({oran(it.key(), arka), it.value(), it.key()});
    // The text's own colour is reached in the middle of its strokes; a handful of pixels (an
    // edge, a stray dot) is not yet text: the colour of the kac-th best pixel.
    const qsizetype piksel = qsizetype(a.width()) * a.height();
    // One pixel in 500, but never fewer than enAzPiksel: 200x30 = 6000 pixels needs 12, while
    // 40x10 = 400 falls back to enAzPiksel.
    const int kac = std::max<int>(enAzPiksel, int(piksel / 500));
    // A region with fewer pixels than that reports the background as the text, at ratio 1.
    if (piksel < kac)
        return {arka, arka, 1};
    // Colours are taken from the highest ratio down, adding up their counts. With a floor of 4, 3
    // pixels at 12:1 followed by 5 at 8:1 reach 8 at the second colour, so the result is 8:1.
    std::sort(oranlar.begin(), oranlar.end(), [](const Renk &x, const Renk &y) { return x.oran > y.oran; });
    qsizetype sayilan = 0;
    for (const Renk &r : std::as_const(oranlar)) {
        sayilan += r.adet;
        if (sayilan >= kac)
            return {arka, r.renk, r.oran};
    }
    return {arka, arka, 1};
}

double yaziKontrasti(const QImage &resim, const QRect &alan, int enAzPiksel)
{
    return yaziRengi(resim, alan, enAzPiksel).kontrast;
}

double renkOrani(QRgb a, QRgb b)
{
    return oran(a, b);
}

bool kapaliAyri(const std::function<QImage(bool acik)> &ciz, const QRect &alan)
{
    // Both states are measured with a floor of 2 pixels; the callback decides what is drawn for
    // each.
    const YaziRengi acik = yaziRengi(ciz(true), alan, 2);
    const YaziRengi kapali = yaziRengi(ciz(false), alan, 2);
    // Nothing to read in either state: nothing to tell apart.
    if (acik.kontrast < 1.5 && kapali.kontrast < 1.5)
        return true;
    // The two text colours are compared with each other, not with the background, against the
    // threshold KapaliAyrimi.
    return oran(acik.yazi, kapali.yazi) >= KapaliAyrimi;
}

QStringList menuKusurlari(QMenu *menu)
{
    QStringList kusurlar;
    QAction *oge = nullptr;
    for (QAction *a : menu->actions()) {
        // The entry tested is the first visible one that is not a separator or a submenu and has
        // text.
        if (a->isVisible() && !a->isSeparator() && !a->menu() && !a->text().trimmed().isEmpty()) {
            oge = a;
            break;
        }
    }
    if (!oge)
        return kusurlar;
    const bool onceki = oge->isEnabled();
    menu->ensurePolished();
    // Sizing the menu to its hint lets actionGeometry and grab work on a menu that is not shown.
    menu->resize(menu->sizeHint());
    const QRect alan = menu->actionGeometry(oge).adjusted(2, 2, -2, -2);
    const auto ciz = [&](bool acik) {
        // Unlike the button checks, signals are not blocked here. The entry's earlier enabled
        // state is put back after both grabs.
        oge->setEnabled(acik);
        return menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const bool ayri = kapaliAyri(ciz, alan);
    oge->setEnabled(onceki);
    if (!ayri)
        kusurlar << QStringLiteral("%1: the entry \"%2\" is drawn alike enabled and disabled")
                        .arg(ad(menu), QString(oge->text()).remove(u'&'));
    return kusurlar;
}

bool isaretGorunur(QWidget *pencere, QAbstractButton *dugme)
{
    // Only the button's own rectangle is grabbed, once unchecked and once checked, with
    // exclusivity lifted so unchecking is allowed.
    const QRect alan(dugme->mapTo(pencere, QPoint(0, 0)), dugme->size());
    const bool onceki = dugme->isChecked();
    QButtonGroup *grup = dugme->group();
    const bool grupTekli = grup && grup->exclusive();
    const bool kendiTekli = dugme->autoExclusive();
    QImage bos;
    QImage isaretli;
    {
        const QSignalBlocker susturucu(dugme);
        if (grup)
            grup->setExclusive(false);
        dugme->setAutoExclusive(false);
        dugme->setChecked(false);
        bos = pencere->grab(alan).toImage().convertToFormat(QImage::Format_RGB32);
        dugme->setChecked(true);
        isaretli = pencere->grab(alan).toImage().convertToFormat(QImage::Format_RGB32);
        dugme->setChecked(onceki);
        dugme->setAutoExclusive(kendiTekli);
        if (grup)
            grup->setExclusive(grupTekli);
    }
    int belirgin = 0;
    // Compared over the size the two grabs share; a pixel counts when its two versions differ by a
    // ratio of 3 or more, and 12 such pixels make the mark visible.
    for (int y = 0; y < std::min(bos.height(), isaretli.height()); ++y)
        for (int x = 0; x < std::min(bos.width(), isaretli.width()); ++x)
            if (oran(bos.pixel(x, y), isaretli.pixel(x, y)) >= 3.0)
                ++belirgin;
    return belirgin >= 12;
}

QStringList sabitCerceveKusurlari(QWidget *pencere, bool kapatmaKutusu)
{
    QStringList kusurlar;
    const QWindow *pw = pencere->windowHandle();
    // A window not yet shown has no native handle, and this one line is then the only fault
    // returned.
    if (!pw)
        return {QStringLiteral("%1: not shown").arg(ad(pencere))};
    // What the window system is given for the title bar.
    const Qt::WindowFlags bayrak = pw->flags();
    if (bayrak & Qt::WindowMinimizeButtonHint)
        kusurlar << QStringLiteral("%1: a minimise box").arg(ad(pencere));
    if (bayrak & Qt::WindowMaximizeButtonHint)
        kusurlar << QStringLiteral("%1: a maximise box").arg(ad(pencere));
    // Without CustomizeWindowHint the platform picks the title bar's buttons itself.
    if (!(bayrak & Qt::CustomizeWindowHint))
        kusurlar << QStringLiteral("%1: the title bar's default boxes").arg(ad(pencere));
    if (!(bayrak & Qt::WindowCloseButtonHint) && kapatmaKutusu)
        kusurlar << QStringLiteral("%1: no close box").arg(ad(pencere));
    if (bayrak & Qt::WindowCloseButtonHint && !kapatmaKutusu)
        kusurlar << QStringLiteral("%1: a close box").arg(ad(pencere));
    // A fixed size means minimum equals maximum and the current size equals both.
    if (pencere->minimumSize() != pencere->maximumSize() || pencere->size() != pencere->minimumSize())
        kusurlar << QStringLiteral("%1: %2x%3 between %4x%5 and %6x%7, not a fixed size")
                        .arg(ad(pencere))
                        .arg(pencere->width())
                        .arg(pencere->height())
                        .arg(pencere->minimumWidth())
                        .arg(pencere->minimumHeight())
                        .arg(pencere->maximumWidth())
                        .arg(pencere->maximumHeight());
    return kusurlar;
}

QStringList ekranaSigmaKusurlari(QWidget *pencere, double enAzPunto)
{
    QStringList kusurlar;
    const QScreen *ekran = pencere->screen();
    const QRect alan = ekran->availableGeometry();
    // Frame margins exist only once the window has a native handle; before that the size is
    // compared without a frame.
    const QMargins cerceve = pencere->windowHandle() ? pencere->windowHandle()->frameMargins() : QMargins();
    const QSize enAz = pencere->minimumSize().grownBy(cerceve);
    const QSize boyut = pencere->size().grownBy(cerceve);
    if (enAz.width() > alan.width() || enAz.height() > alan.height())
        kusurlar << QStringLiteral("%1: at least %2x%3 with its frame, on a screen of %4x%5")
                        .arg(ad(pencere))
                        .arg(enAz.width())
                        .arg(enAz.height())
                        .arg(alan.width())
                        .arg(alan.height());
    if (boyut.width() > alan.width() || boyut.height() > alan.height())
        kusurlar << QStringLiteral("%1: %2x%3 with its frame, on a screen of %4x%5")
                        .arg(ad(pencere))
                        .arg(boyut.width())
                        .arg(boyut.height())
                        .arg(alan.width())
                        .arg(alan.height());
    for (QWidget *w : pencere->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(pencere) || w->window() != pencere || qtParcasi(w))
            continue;
        // Inside a list or a scrolled area a control scrolls into view.
        bool kaydirilir = false;
        // Any scroll area between the control and the window, however far up, exempts it from the
        // clipping test.
        for (QWidget *u = w->parentWidget(); u && u != pencere; u = u->parentWidget())
            if (qobject_cast<QAbstractScrollArea *>(u))
                kaydirilir = true;
        if (kaydirilir)
            continue;
        const QRect tum(w->mapTo(pencere, QPoint(0, 0)), w->size());
        // A visible rectangle different from the full one means some ancestor cuts the control;
        // empty-sized controls are not tested.
        if (!w->size().isEmpty() && gorunenAlan(pencere, w, w->rect()) != tum)
            kusurlar << QStringLiteral("%1: %2x%3 at %4,%5, cut by the window or its panel")
                            .arg(ad(w))
                            .arg(w->width())
                            .arg(w->height())
                            .arg(tum.x())
                            .arg(tum.y());
        // A caption whole: no button below its size hint.
        if (auto *b = qobject_cast<QAbstractButton *>(w);
            b && !ortulu(pencere, w) && !qobject_cast<QTabBar *>(w->parentWidget()))
            dugmeBoyutu(b, kusurlar);
        const bool yazili =
            (qobject_cast<QLabel *>(w) && !static_cast<QLabel *>(w)->text().isEmpty()) ||
            (qobject_cast<QAbstractButton *>(w) && !static_cast<QAbstractButton *>(w)->text().isEmpty());
        const QFont yazi = w->font();
        // A font set in pixels is converted by the widget's logical DPI: 12 px at 96 dpi is 9 pt.
        const double punto =
            yazi.pointSizeF() > 0 ? yazi.pointSizeF() : yazi.pixelSize() * 72.0 / w->logicalDpiY();
        if (yazili && punto < enAzPunto)
            kusurlar << QStringLiteral("%1: its text in %2 pt").arg(ad(w)).arg(punto, 0, 'f', 1);
    }
    return kusurlar;
}

QString baslikKusuru(const QWidget *pencere)
{
    // As a window manager writes it: the program's display name after the title.
    QString baslik = pencere->windowTitle();
    const QString program = QGuiApplication::applicationDisplayName();
    if (!program.isEmpty() && program != baslik)
        baslik += QStringLiteral(" \u2014 ") + program;
    if (baslik.isEmpty())
        return {};
    QFont yazi = QApplication::font();
    yazi.setBold(true);
    // The bar's icon and its three buttons, and a margin at either end.
    const int gereken = QFontMetrics(yazi).horizontalAdvance(baslik) + 4 * 28 + 2 * 8;
    if (pencere->width() >= gereken)
        return {};
    return QStringLiteral("%1: %2 px wide, its title \"%3\" needs %4 px in the title bar")
        .arg(ad(pencere))
        .arg(pencere->width())
        .arg(baslik)
        .arg(gereken);
}

QStringList ekranKusurlari(QWidget *pencere)
{
    QStringList kusurlar;
    if (const QString baslik = baslikKusuru(pencere); !baslik.isEmpty())
        kusurlar << baslik;
    tusTakimi(pencere, kusurlar);
    // DukkanEkrani is the size the window must fit in.
    if (pencere->width() > DukkanEkrani.width() || pencere->height() > DukkanEkrani.height())
        kusurlar << QStringLiteral("%1: %2x%3, larger than a %4x%5 screen")
                        .arg(ad(pencere))
                        .arg(pencere->width())
                        .arg(pencere->height())
                        .arg(DukkanEkrani.width())
                        .arg(DukkanEkrani.height());
    // One grab serves every static contrast check; the state-changing checks grab their own
    // rectangles.
    const QImage resim = pencere->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QList<QWidget *> hepsi = pencere->findChildren<QWidget *>();
    for (QWidget *w : hepsi) {
        // Hidden children, separate windows and controls covered by another are skipped before any
        // check.
        if (!w->isVisibleTo(pencere) || w->isWindow() || ortulu(pencere, w))
            continue;
        if (gorunenAlan(pencere, w, w->rect()).isEmpty())
            continue;
        // Everything inside a list's viewport is the list's business (editors of a cell).
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            if (!qtParcasi(w) && !qobject_cast<QTabBar *>(w->parentWidget()))
                dugmeBoyutu(b, kusurlar);
            // Only enabled checkable buttons are tested for a visible tick, and Qt's own parts are
            // left out.
            if (b->isCheckable() && b->isEnabled() && !qtParcasi(w) && !isaretGorunur(pencere, b))
                kusurlar << QStringLiteral("%1: ticked and unticked look nearly the same").arg(ad(w));
            if (b->isEnabled() && !qtParcasi(w))
                basiliYaziKarsitligi(pencere, b, kusurlar);
        }
        // A view's texts and columns are checked by listeKurallari instead of the generic caption
        // check below.
        if (auto *v = qobject_cast<QAbstractItemView *>(w)) {
            listeKurallari(pencere, resim, v, kusurlar);
            continue;
        }
        if (auto *g = qobject_cast<QGroupBox *>(w); g && g->isEnabled())
            grupBasligi(pencere, resim, g, kusurlar);
        // A shut button is seen to be shut: its caption is drawn apart from the one it has open.
        if (auto *b = qobject_cast<QAbstractButton *>(w);
            b && !b->isEnabled() && !qtParcasi(w) && b->parentWidget() && b->parentWidget()->isEnabled())
            kapaliDugme(pencere, b, kusurlar);
        // Disabled controls too: a box that is shut still shows its figure (an amount, a number).
        if (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) ||
            qobject_cast<QComboBox *>(w))
            yaziKarsitligi(pencere, resim, w, kusurlar);
    }
    // Each menu owned by the window is checked once, whether or not it is shown.
    for (QMenu *m : pencere->findChildren<QMenu *>())
        kusurlar << menuKusurlari(m);
    return kusurlar;
}
