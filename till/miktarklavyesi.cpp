#include "till/miktarklavyesi.h"

#include "common/decimal.h"
#include "till/kasakontrolleri.h"
#include "till/satisoturumu.h"
#include "ui/metinkutusu.h"
#include "ui/yardimcilar.h"

#include <QGridLayout>

MiktarKlavyesi::MiktarKlavyesi(MetinKutusu *miktar, QWidget *barkodKutusu, QList<QWidget *> acikKalanlar,
                               QWidget *parent)
    : QFrame(parent), m_miktar(miktar), m_barkodKutusu(barkodKutusu), m_acikKalanlar(std::move(acikKalanlar))
{
    setObjectName(QStringLiteral("sanalklavye"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto *g = new QGridLayout(this);
    const QString yazilar[10] = {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3"),
                                 QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                 QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                                 QStringLiteral("0")};
    const int yer[10][2] = {{0, 1}, {0, 0}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 1}};
    for (int i = 0; i < 10; ++i) {
        Dugme *d = kasakontrol::dugme(this, QStringLiteral("letter%1").arg(i), yazilar[i]);
        letter[i] = d;
        g->addWidget(d, yer[i][0], yer[i][1]);
        connect(d, &QPushButton::clicked, this, [this, d] {
            SesCal(QStringLiteral("tus.ses"));
            // Typed after what the box holds, within its length: a digit past it refuses the
            // quantity as typing it would.
            m_miktar->setCursorPosition(int(m_miktar->text().size()));
            m_miktar->typeText(d->text());
            m_barkodKutusu->setFocus();
        });
    }
    jcbutton7 = kasakontrol::dugme(this, QStringLiteral("jcbutton7"), QStringLiteral("Temizle"));
    jcbutton6 = kasakontrol::dugme(this, QStringLiteral("jcbutton6"), QStringLiteral("Kapat"));
    g->addWidget(jcbutton7, 3, 0);
    g->addWidget(jcbutton6, 3, 2);
    // Every key as wide as the widest ("Temizle"): a column of digits alone would be squeezed to
    // its digit's width beside the two wider columns.
    int genislik = 0;
    for (Dugme *d : findChildren<Dugme *>())
        genislik = qMax(genislik, d->sizeHint().width());
    for (Dugme *d : findChildren<Dugme *>())
        d->setMinimumWidth(genislik);
    resize(sizeHint().expandedTo(QSize(0, 200)));
    hide();

    connect(jcbutton7, &QPushButton::clicked, m_miktar, &QLineEdit::clear);
    connect(jcbutton6, &QPushButton::clicked, this, &MiktarKlavyesi::kapat);
}

void MiktarKlavyesi::yerlestir()
{
    // Under the bar that holds the quantity box, not just under the box: the bar's second row (the
    // critical-stock light, "Fiyat Gör") stays in view and to hand.
    const QWidget *cubuk = m_miktar;
    while (cubuk->parentWidget() && cubuk->parentWidget() != parentWidget())
        cubuk = cubuk->parentWidget();
    QPoint yer(m_miktar->mapTo(parentWidget(), QPoint(0, 0)).x(), cubuk->geometry().bottom() + 1);
    // Moved left as far as it takes to leave each of them in view; a move past one may reach
    // another further left.
    for (bool kaydi = true; kaydi;) {
        kaydi = false;
        for (const QWidget *w : std::as_const(m_acikKalanlar)) {
            const QRect kalan(w->mapTo(parentWidget(), QPoint(0, 0)), w->size());
            if (w->isVisible() && QRect(yer, size()).intersects(kalan) && yer.x() > 0) {
                yer.setX(qMax(0, kalan.left() - width()));
                kaydi = true;
            }
        }
    }
    move(yer);
}

void MiktarKlavyesi::goster()
{
    yerlestir();
    show();
    raise();
}

void MiktarKlavyesi::kapat()
{
    if (const std::optional<QString> m = satis::SatisOturumu::miktarDuzeltmesi(m_miktar->text()))
        m_miktar->setText(*m);
    hide();
    m_barkodKutusu->setFocus();
}
