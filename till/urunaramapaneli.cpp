/*
 * Builds the till's product search panel: a framed box, hidden until opened, with a place choice,
 * a search box and a flat list whose model reads rows on demand from either the kept in-memory
 * product list or the result of a database LIKE query. Every search or place change first detaches
 * the model, then refreshes the kept rows through a connection opened on first use, and hands the
 * model the indices of the matching rows. Double-clicking a row emits its barcode, and hiding the
 * panel is reported through acikDegisti. The file also draws the placeholder product picture,
 * shows a picture full screen, and paints the magnifier and close icons on a 16 x 16 grid.
 */
#include "till/urunaramapaneli.h"

#include "common/decimal.h"
#include "common/settings.h"
#include "common/turkish.h"
#include "common/yerbayraklari.h"
#include "data/sqlfunctions.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "products/urunresmi.h"
#include "ui/duzliste.h"
#include "ui/metinkutusu.h"
#include "ui/pencere.h"
#include "ui/resimdugmesi.h"
#include "ui/tamekran.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace {

// Picture 1 of the panel's image list: a magnifier.
QIcon aramaSimgesi()
{
    // Built once, at the first call; the decoration of every first-column cell comes from here.
    static const QIcon icon(kasaresimleri::buyutec(16));
    return icon;
}

} // namespace

// The rows of ListView2: a selection of the panel's product rows, shown as they are.
class UrunListesiModeli : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Both sources null detaches the model from every row. Otherwise the indices point into
    // whichever source is set, and the kept list wins when both are. The reset makes views drop
    // every index they held into the previous rows.
    void ayarla(const UrunAramaListesi *liste, const QVector<UrunAramaPaneli::Urun> *sqlSonuc,
                QVector<int> satirlar)
    {
        beginResetModel();
        m_liste = liste;
        m_sqlSonuc = sqlSonuc;
        m_satirlar = std::move(satirlar);
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // With no source the model is empty, whatever indices it still holds.
        return parent.isValid() || (!m_liste && !m_sqlSonuc) ? 0 : int(m_satirlar.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 4; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // The row bound guards against a view asking for a row that is past the current selection.
        if (!index.isValid() || (!m_liste && !m_sqlSonuc) || index.row() >= m_satirlar.size())
            return {};
        if (role == Qt::DecorationRole && index.column() == 0)
            return aramaSimgesi();
        if (role != Qt::DisplayRole)
            return {};
        // The kept rows hand a row over as texts only when it is shown.
        const int r = m_satirlar[index.row()];
        // Every cell request builds the whole product row again, so only the rows actually painted
        // cost any text.
        const UrunAramaPaneli::Urun u = m_liste ? m_liste->urun(r) : (*m_sqlSonuc)[r];
        switch (index.column()) {
        case 0:
            return u.barkod;
        case 1:
            return u.uruncinsi;
        case 2: {
            // "#,##0.00"; a stored text that is no number shows as it is.
            const std::optional<Decimal> fiyat = Decimal::parse(u.satfiyat);
            return fiyat ? fiyat->toMoneyText() : u.satfiyat;
        }
        case 3:
            return u.depomagaza;
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const QStringList basliklar{QStringLiteral("Barkod"), QStringLiteral("Ürün Cinsi"),
                                           QStringLiteral("Satış Fiyatı"), QStringLiteral("Stok Yeri")};
        // Only the four horizontal captions exist; vertical headers and other roles get nothing.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
            return basliklar[section];
        return {};
    }

private:
    const UrunAramaListesi *m_liste = nullptr;
    const QVector<UrunAramaPaneli::Urun> *m_sqlSonuc = nullptr;
    QVector<int> m_satirlar;
};

UrunAramaPaneli::UrunAramaPaneli(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Picture12"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    // The panel box itself takes the focus when its background is clicked; losing it closes the panel.
    setFocusPolicy(Qt::ClickFocus);

    Tumubtn = new QRadioButton(QStringLiteral("TÜMÜ"), this);
    Tumubtn->setObjectName(QStringLiteral("Tumubtn"));
    Depobtn = new QRadioButton(QStringLiteral("DEPO"), this);
    Depobtn->setObjectName(QStringLiteral("Depobtn"));
    Magazabtn = new QRadioButton(QStringLiteral("MAĞAZA"), this);
    Magazabtn->setObjectName(QStringLiteral("Magazabtn"));

    urunbul = new MetinKutusu(this);
    urunbul->setObjectName(QStringLiteral("urunbul"));
    urunbul->setFocusColor(QColor(255, 255, 192));

    // The panel owns the model; the view only ever sees row positions.
    m_model = new UrunListesiModeli(this);
    // A flat list: the shop's products run to hundreds of thousands of rows, and nothing is kept
    // per row but their place in the panel's rows.
    ListView2 = duzListe(QStringLiteral("ListView2"), m_model, this);
    ListView2->setIconSize(QSize(16, 16));
    ListView2->header()->setSectionsClickable(false);
    ListView2->setColumnWidth(0, 130);
    ListView2->setColumnWidth(1, 260);
    ListView2->setColumnWidth(2, 90);
    // Double-clicks on the viewport reach eventFilter before the view handles them.
    ListView2->viewport()->installEventFilter(this);

    Label11 = new QLabel(QStringLiteral("Ürün Sayısı:"), this);
    Label11->setObjectName(QStringLiteral("Label11"));
    urunsayisilbl = new QLabel(QStringLiteral("0"), this);
    urunsayisilbl->setObjectName(QStringLiteral("urunsayisilbl"));

    Image5 = new ResimDugmesi(this);
    Image5->setObjectName(QStringLiteral("Image5"));
    Image5->setPicture(kasaresimleri::kapat(24));
    Image5->setHoverEffect(30);
    Image5->setFixedSize(24, 24);
    Image6 = new ResimDugmesi(this);
    Image6->setObjectName(QStringLiteral("Image6"));
    Image6->setPicture(kasaresimleri::buyutec(24));
    Image6->setFixedSize(24, 24);

    auto *ust = new QHBoxLayout;
    ust->addWidget(Image6);
    ust->addWidget(Tumubtn);
    ust->addWidget(Depobtn);
    ust->addWidget(Magazabtn);
    ust->addStretch();
    ust->addWidget(Image5);
    auto *alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(Label11);
    alt->addWidget(urunsayisilbl);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(ust);
    layout->addWidget(urunbul);
    layout->addWidget(ListView2, 1);
    layout->addLayout(alt);

    // TÜMÜ runs the current search text again, so an empty box lists every product that has a
    // barcode, a name or a place.
    connect(Tumubtn, &QAbstractButton::clicked, this, [this] {
        UrunleriYukle();
        urunbul->setFocus();
    });
    connect(Depobtn, &QAbstractButton::clicked, this, [this] { yerSecildi(false); });
    connect(Magazabtn, &QAbstractButton::clicked, this, [this] { yerSecildi(true); });
    // Each keystroke filters again; the list narrows from its earlier searches, so typing one more
    // letter only looks at the previous matches.
    connect(urunbul, &QLineEdit::textChanged, this, &UrunAramaPaneli::UrunleriYukle);
    // The close picture hides the panel first and then sends the cashier back to the barcode box.
    connect(Image5, &ResimDugmesi::clicked, this, [this] {
        Kapat();
        Q_EMIT barkodKutusunaDon();
    });

    // The panel starts hidden; only Ac shows it.
    hide();
}

UrunAramaPaneli::~UrunAramaPaneli() = default;

VeriBaglanti *UrunAramaPaneli::baglanti()
{
    // The connection is opened once and kept in m_vb for the panel's life; every later search
    // reuses it.
    if (!m_vb) {
        m_vb = VeriBaglanti::programVeritabani(window());
        m_vb->VeriTabaninaBaglan();
    }
    return m_vb.get();
}

bool UrunAramaPaneli::urunleriTazele()
{
    // The model points into the kept rows: it lets go of them before they move.
    goster(nullptr, nullptr, {});
    return m_liste.tazele(*baglanti());
}

void UrunAramaPaneli::Ac()
{
    show();
    raise();
    Q_EMIT acikDegisti(true);
    // The shop flag file decides the starting place: MAĞAZA when it exists, DEPO otherwise.
    const bool magaza = QFileInfo::exists(programPath(MagazaBayragi));
    (magaza ? Magazabtn : Depobtn)->setChecked(true);
    // Selecting the option works as a click on it: the flag files follow, the place list loads.
    yerSecildi(magaza);
    // The cashier types the search at once.
    urunbul->setFocus();
}

void UrunAramaPaneli::Kapat()
{
    // acikDegisti(false) goes out only on a real change from shown to hidden, so a focus loss
    // after the close picture does not report it twice.
    const bool wasOpen = !isHidden();
    hide();
    if (wasOpen)
        Q_EMIT acikDegisti(false);
}

void UrunAramaPaneli::yerSecildi(bool magaza)
{
    QRadioButton *option = magaza ? Magazabtn : Depobtn;
    // The flags are rewritten only for a checked option: the chosen file is written and the other
    // removed, so at most one of the two remains.
    if (option->isChecked()) {
        bayrakYaz(programPath(magaza ? MagazaBayragi : DepoBayragi));
        QFile::remove(programPath(magaza ? DepoBayragi : MagazaBayragi));
    }
    DepoMagazaUrunleriYukle();
}

void UrunAramaPaneli::DepoMagazaUrunleriYukle()
{
    goster(nullptr, nullptr, {});
    // With TÜMÜ chosen, or when the database cannot be read, the list stays empty and the count
    // shows 0.
    if ((!Magazabtn->isChecked() && !Depobtn->isChecked()) || !urunleriTazele())
        return;
    // The stored word has no "Ğ".
    goster(&m_liste, nullptr,
           m_liste.yerdekiler(Magazabtn->isChecked() ? QStringLiteral("MAGAZA") : QStringLiteral("DEPO")));
}

void UrunAramaPaneli::UrunleriYukle()
{
    // The model lets go first: sqlIleAra replaces m_sqlSonuc and a refresh can move the kept rows,
    // and neither may happen while the model points into them.
    goster(nullptr, nullptr, {});
    // The upper-casing here is only for the LIKE text; the kept list folds its search text again
    // itself.
    const QString metin = TurkceBuyukHarf(urunbul->text());
    // "%" and "_" keep their meaning of the database's LIKE: such a text goes to the database.
    if (metin.contains(QLatin1Char('%')) || metin.contains(QLatin1Char('_'))) {
        // This path skips the refresh of the kept rows; the database applies the pattern itself.
        sqlIleAra(metin);
        return;
    }
    if (!urunleriTazele())
        return;
    goster(&m_liste, nullptr, m_liste.ara(metin));
}

void UrunAramaPaneli::sqlIleAra(const QString &metin)
{
    m_sqlSonuc = UrunAramaListesi::likeIleAra(*baglanti(), metin);
    // The indices 0 to n-1 show every result in the order the query returned them, which is name
    // order.
    QVector<int> satirlar(m_sqlSonuc.size());
    std::iota(satirlar.begin(), satirlar.end(), 0);
    goster(nullptr, &m_sqlSonuc, std::move(satirlar));
}

void UrunAramaPaneli::goster(const UrunAramaListesi *liste, const QVector<Urun> *sqlSonuc,
                             QVector<int> satirlar)
{
    // A detached model counts as zero rows, whatever indices were passed.
    const int sayi = liste || sqlSonuc ? int(satirlar.size()) : 0;
    m_model->ayarla(liste, sqlSonuc, std::move(satirlar));
    urunsayisilbl->setText(QString::number(sayi));
}

void UrunAramaPaneli::ListView2_DblClick()
{
    // With an empty list, an error box asks the cashier to pick a product, and the focus goes back
    // to the search box.
    if (m_model->rowCount() == 0) {
        platform::box(window(), QStringLiteral("ÜRÜN SEÇİNİZ."), QStringLiteral("BİLGİ"),
                      platform::Icon::Critical);
        urunbul->setFocus();
        return;
    }
    // Without a current row the first row is taken; for example, a double-click on the blank area
    // under a one-row result picks that row.
    QModelIndex current = ListView2->currentIndex();
    if (!current.isValid())
        current = m_model->index(0, 0);
    ListView2->setCurrentIndex(current);
    // The emitted barcode is the displayed text of column 0 of the chosen row.
    Q_EMIT urunSecildi(m_model->index(current.row(), 0).data().toString());
    ListView2->setFocus();
}

bool UrunAramaPaneli::eventFilter(QObject *watched, QEvent *event)
{
    // Left double-clicks are consumed here, so the view never acts on them itself; every other
    // event passes on to the frame.
    if (watched == ListView2->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QModelIndex at = ListView2->indexAt(mouse->position().toPoint());
            if (at.isValid())
                ListView2->setCurrentIndex(at);
            ListView2_DblClick();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void UrunAramaPaneli::focusOutEvent(QFocusEvent *event)
{
    // The base handler runs first, whatever the outcome.
    QFrame::focusOutEvent(event);
    // Only a move of the focus elsewhere closes the panel, not a box or another window in front.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    // Nor a click from the panel's background into one of its own controls.
    if (isAncestorOf(QApplication::focusWidget()))
        return;
    // Kapat reports the closing only if the panel was still shown.
    Kapat();
}

namespace urungorseli {

// Shown for a product that has no saved picture.
QPixmap yerTutucu()
{
    // An open cardboard box, 240 x 190.
    QPixmap pm(240, 190);
    // All coordinates below are pixels on this fixed 240 x 190 canvas.
    pm.fill(QColor(245, 240, 230));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor kenar(120, 85, 45);
    p.setPen(QPen(kenar, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The inside, seen over the front edge, then the two open flaps and the front.
    p.setBrush(QColor(150, 110, 60));
    p.drawPolygon(QPolygon({QPoint(60, 85), QPoint(90, 60), QPoint(170, 60), QPoint(180, 85)}));
    p.setBrush(QColor(225, 185, 125));
    p.drawPolygon(QPolygon({QPoint(60, 85), QPoint(90, 60), QPoint(62, 30), QPoint(28, 58)}));
    p.drawPolygon(QPolygon({QPoint(180, 85), QPoint(170, 60), QPoint(200, 32), QPoint(214, 62)}));
    p.setBrush(QColor(210, 170, 110));
    p.drawRect(60, 85, 120, 80);
    p.setPen(QPen(kenar, 2));
    p.drawLine(QPoint(120, 85), QPoint(120, 112));
    return pm;
}

QPixmap resim(const QString &barkod)
{
    const QImage kayitli = kayitliUrunResmi(barkod);
    // A null image, meaning nothing is stored for the barcode, gives the placeholder.
    return kayitli.isNull() ? yerTutucu() : QPixmap::fromImage(kayitli);
}

void TamEkrandaGoster(Pencere *opener, const QPixmap &resim)
{
    // The window lives on the stack and is shown modally, through the opener when there is one, so
    // it is gone once it closes.
    TamEkran tam(opener);
    tam.Image1->setPicture(resim);
    if (opener)
        opener->modalAc(&tam);
    else
        platform::current().execModal(&tam);
}

void UrunGorseliGoster(Pencere *opener, const QString &barkod)
{
    TamEkrandaGoster(opener, resim(barkod));
}

} // namespace urungorseli

namespace kasaresimleri {
namespace {

// A pixmap of boyut x boyut pixels whose painter draws on a 16 x 16 grid.
template <typename Ciz> QPixmap ciz(int boyut, Ciz &&cizim)
{
    QPixmap pixmap(boyut, boyut);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling maps the 16-unit grid onto boyut pixels; for example, at 24 the factor is 1.5, so
    // the lens circle from 2 to 10 covers pixels 3 to 15.
    painter.scale(boyut / 16.0, boyut / 16.0);
    cizim(painter);
    return pixmap;
}

} // namespace

QPixmap buyutec(int boyut)
{
    return ciz(boyut, [](QPainter &p) {
        p.setPen(QPen(QColor(30, 60, 140), 2));
        p.setBrush(QColor(200, 225, 255));
        // The lens ends at 10, where the round-capped handle starts and runs to 14.
        p.drawEllipse(QRectF(2, 2, 8, 8));
        p.setPen(QPen(QColor(30, 60, 140), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 10), QPointF(14, 14));
    });
}

QPixmap kapat(int boyut)
{
    return ciz(boyut, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 30));
        // The half-unit margin keeps the disc inside the grid; the cross spans 5.5 to 10.5,
        // centred on 8.
        p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
        p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
    });
}

} // namespace kasaresimleri
