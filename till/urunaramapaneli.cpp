#include "till/urunaramapaneli.h"

#include "common/decimal.h"
#include "common/listegorunumu.h"
#include "common/metinkutusu.h"
#include "common/pencere.h"
#include "common/resimdugmesi.h"
#include "common/settings.h"
#include "common/tamekran.h"
#include "common/turkish.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString MagazaDosyasi = QStringLiteral("magaza.oto");
const QString DepoDosyasi = QStringLiteral("depo.oto");

// Picture 1 of the panel's image list: a magnifier.
QIcon aramaSimgesi()
{
    static const QIcon icon = [] {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(30, 60, 140), 2));
        painter.setBrush(QColor(200, 225, 255));
        painter.drawEllipse(QRectF(2, 2, 8, 8));
        painter.setPen(QPen(QColor(30, 60, 140), 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(10, 10), QPointF(14, 14));
        return QIcon(pixmap);
    }();
    return icon;
}

QPixmap kapatResmi()
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 30, 30));
    painter.drawEllipse(1, 1, 22, 22);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(8, 8, 16, 16);
    painter.drawLine(16, 8, 8, 16);
    return pixmap;
}

QPixmap aramaResmi()
{
    return aramaSimgesi().pixmap(24, 24);
}

// An empty flag file: created (or emptied) by opening it for writing; every error is ignored.
void bayrakYaz(const QString &name)
{
    QFile file(programPath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.close();
}

} // namespace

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

    ListView2 = new ListeGorunumu(this);
    ListView2->setObjectName(QStringLiteral("ListView2"));
    ListView2->setHeaderLabels({QStringLiteral("Barkod"), QStringLiteral("Ürün Cinsi"),
                                QStringLiteral("Satış Fiyatı"), QStringLiteral("Stok Yeri")});
    ListView2->setColumnKinds({});
    ListView2->header()->setSectionsClickable(false);
    ListView2->setColumnWidth(0, 130);
    ListView2->setColumnWidth(1, 260);
    ListView2->setColumnWidth(2, 90);
    ListView2->viewport()->installEventFilter(this);

    Label11 = new QLabel(QStringLiteral("Ürün Sayısı:"), this);
    Label11->setObjectName(QStringLiteral("Label11"));
    urunsayisilbl = new QLabel(QStringLiteral("0"), this);
    urunsayisilbl->setObjectName(QStringLiteral("urunsayisilbl"));

    Image5 = new ResimDugmesi(this);
    Image5->setObjectName(QStringLiteral("Image5"));
    Image5->setPicture(kapatResmi());
    Image5->setHoverEffect(30);
    Image5->setFixedSize(24, 24);
    Image6 = new ResimDugmesi(this);
    Image6->setObjectName(QStringLiteral("Image6"));
    Image6->setPicture(aramaResmi());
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

    connect(Tumubtn, &QAbstractButton::clicked, this, [this] {
        UrunleriYukle();
        urunbul->setFocus();
    });
    connect(Depobtn, &QAbstractButton::clicked, this, [this] { yerSecildi(false); });
    connect(Magazabtn, &QAbstractButton::clicked, this, [this] { yerSecildi(true); });
    connect(urunbul, &QLineEdit::textChanged, this, &UrunAramaPaneli::UrunleriYukle);
    connect(Image5, &ResimDugmesi::clicked, this, [this] {
        Kapat();
        Q_EMIT barkodKutusunaDon();
    });

    hide();
}

UrunAramaPaneli::~UrunAramaPaneli() = default;

void UrunAramaPaneli::setVeriBaglanti(VeriBaglanti *vb)
{
    m_vb = vb;
}

VeriBaglanti *UrunAramaPaneli::baglanti()
{
    if (m_vb)
        return m_vb;
    if (!m_kendi) {
        m_kendi = VeriBaglanti::programVeritabani(window());
        m_kendi->VeriTabaninaBaglan();
    }
    return m_kendi.get();
}

void UrunAramaPaneli::Ac()
{
    show();
    raise();
    Q_EMIT acikDegisti(true);
    const bool magaza = QFileInfo::exists(programPath(MagazaDosyasi));
    (magaza ? Magazabtn : Depobtn)->setChecked(true);
    // Selecting the option works as a click on it: the flag files follow, the place list loads.
    yerSecildi(magaza);
}

void UrunAramaPaneli::Kapat()
{
    const bool wasOpen = !isHidden();
    hide();
    if (wasOpen)
        Q_EMIT acikDegisti(false);
}

void UrunAramaPaneli::yerSecildi(bool magaza)
{
    QRadioButton *option = magaza ? Magazabtn : Depobtn;
    if (option->isChecked()) {
        bayrakYaz(magaza ? MagazaDosyasi : DepoDosyasi);
        QFile::remove(programPath(magaza ? DepoDosyasi : MagazaDosyasi));
    }
    DepoMagazaUrunleriYukle();
}

void UrunAramaPaneli::DepoMagazaUrunleriYukle()
{
    if (!Magazabtn->isChecked() && !Depobtn->isChecked()) {
        urunsayisilbl->setText(QStringLiteral("0"));
        ListView2->clear();
        return;
    }
    const QString yer = Magazabtn->isChecked() ? QStringLiteral("MAGAZA") : QStringLiteral("DEPO");
    listeyiDoldur(
        QStringLiteral("SELECT barkod,uruncinsi,satfiyat,depomagaza FROM URUNLER where depomagaza=? "
                       "order by uruncinsi ASC"),
        {yer});
}

void UrunAramaPaneli::UrunleriYukle()
{
    const QString desen = QLatin1Char('%') + TurkceBuyukHarf(urunbul->text()) + QLatin1Char('%');
    listeyiDoldur(
        QStringLiteral("SELECT barkod,uruncinsi,satfiyat,depomagaza FROM URUNLER where barkod like ? "
                       "or uruncinsi like ? or depomagaza like ? order by uruncinsi ASC"),
        {desen, desen, desen});
}

void UrunAramaPaneli::listeyiDoldur(const QString &sql, const QVariantList &params)
{
    urunsayisilbl->setText(QStringLiteral("0"));
    ListView2->clear();
    VeriBaglanti *vb = baglanti();
    if (vb->KayitDizisiOLUSTUR(sql, params) != 0)
        return;
    const QVector<QStringList> satirlar = vb->tumSatirlar();
    vb->KayitDizisiKAPAT();

    const QIcon icon = aramaSimgesi();
    QList<QTreeWidgetItem *> items;
    items.reserve(satirlar.size());
    for (const QStringList &satir : satirlar) {
        if (satir.size() < 4)
            continue;
        const std::optional<Decimal> fiyat = Decimal::parse(satir[2]);
        auto *item = new QTreeWidgetItem(
            QStringList{satir[0], satir[1], fiyat ? fiyat->toMoneyText() : satir[2], satir[3]});
        item->setIcon(0, icon);
        items.append(item);
    }
    ListView2->addTopLevelItems(items);
    urunsayisilbl->setText(QString::number(items.size()));
}

void UrunAramaPaneli::ListView2_DblClick()
{
    if (ListView2->topLevelItemCount() == 0) {
        platform::box(window(), QStringLiteral("ÜRÜN SEÇİNİZ."), QStringLiteral("BİLGİ"),
                      platform::Icon::Critical);
        urunbul->setFocus();
        return;
    }
    QTreeWidgetItem *item = ListView2->currentItem();
    if (!item)
        item = ListView2->topLevelItem(0);
    ListView2->setCurrentItem(item);
    Q_EMIT urunSecildi(item->text(0));
    ListView2->setFocus();
}

bool UrunAramaPaneli::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ListView2->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            if (QTreeWidgetItem *item = ListView2->itemAt(mouse->position().toPoint()))
                ListView2->setCurrentItem(item);
            ListView2_DblClick();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void UrunAramaPaneli::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    // Only a move of the focus elsewhere closes the panel, not a box or another window in front.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    // Nor a click from the panel's background into one of its own controls.
    if (isAncestorOf(QApplication::focusWidget()))
        return;
    Kapat();
}

namespace urungorseli {

QPixmap yerTutucu()
{
    static const QPixmap picture = [] {
        QPixmap pixmap(240, 190);
        pixmap.fill(Qt::white);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor kenar(110, 70, 30);
        p.setPen(QPen(kenar, 2));
        // Inside of the box, seen through the open top.
        p.setBrush(QColor(150, 100, 50));
        p.drawPolygon(QPolygonF({QPointF(50, 70), QPointF(170, 70), QPointF(200, 50), QPointF(80, 50)}));
        // Front and side.
        p.setBrush(QColor(205, 150, 90));
        p.drawRect(QRectF(50, 70, 120, 95));
        p.setBrush(QColor(180, 125, 70));
        p.drawPolygon(QPolygonF({QPointF(170, 70), QPointF(200, 50), QPointF(200, 140), QPointF(170, 165)}));
        // The open flaps.
        p.setBrush(QColor(220, 170, 110));
        p.drawPolygon(QPolygonF({QPointF(50, 70), QPointF(170, 70), QPointF(150, 100), QPointF(25, 100)}));
        p.drawPolygon(QPolygonF({QPointF(80, 50), QPointF(200, 50), QPointF(215, 25), QPointF(95, 25)}));
        p.drawPolygon(QPolygonF({QPointF(170, 70), QPointF(200, 50), QPointF(230, 80), QPointF(200, 100)}));
        p.drawPolygon(QPolygonF({QPointF(50, 70), QPointF(80, 50), QPointF(45, 30), QPointF(15, 50)}));
        // Tape across the front.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 215, 160));
        p.drawRect(QRectF(100, 70, 20, 95));
        return pixmap;
    }();
    return picture;
}

QPixmap resim(const QString &barkod)
{
    const QString path = urunResmiYolu(barkod);
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        QPixmap picture(path);
        if (!picture.isNull())
            return picture;
    }
    return yerTutucu();
}

void UrunGorseliGoster(Pencere *opener, const QString &barkod)
{
    TamEkran tam(opener);
    tam.Image1->setPicture(resim(barkod));
    if (opener)
        opener->modalAc(&tam);
    else
        platform::current().execModal(&tam);
}

} // namespace urungorseli
