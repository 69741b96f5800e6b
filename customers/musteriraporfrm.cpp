/*
 * A menu dialog of report buttons. Each button builds its report window on the stack and shows it
 * modally through modalAc, so the window is destroyed when it closes and the menu stays open. The
 * critical-stock button is enabled only with the options right.
 */
#include "customers/musteriraporfrm.h"

#include "customers/musterialissatisraporu.h"
#include "customers/musteriborclualacakli.h"
#include "customers/musteritahsilatborcraporu.h"
#include "products/kritikstoklar.h"
#include "ui/dugme.h"

#include <QGridLayout>

musteriraporfrm::musteriraporfrm(const Haklar &haklar, const QString &firmaAdi, QWidget *parent)
    : Pencere(parent), m_haklar(haklar), m_firmaAdi(firmaAdi)
{
    setObjectName(QStringLiteral("musteriraporfrm"));
    setWindowTitle(QStringLiteral("RAPORLAMALAR"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    // Each button is named, is not auto-default and is at least 220×60.
    auto dugme = [this](const char *ad, const QString &yazi) {
        auto *d = adli(new Dugme(yazi, this), QString::fromLatin1(ad));
        d->setAutoDefault(false);
        d->setMinimumSize(220, 60);
        return d;
    };
    Button7 = dugme("Button7", QStringLiteral("Borçlular  Alacaklılar"));
    Button2 = dugme("Button2", QStringLiteral("Alış / Satış Raporları"));
    Button3 = dugme("Button3", QStringLiteral("Tahsilat Raporları"));
    Button1 = dugme("Button1", QStringLiteral("Kritik Stoklar"));
    Button8 = dugme("Button8", QStringLiteral("Ka&pat -ESC-"));
    Button1->setEnabled(haklar.secenekler);
    auto *g = new QGridLayout(this);
    g->addWidget(Button7, 0, 0);
    g->addWidget(Button2, 0, 1);
    g->addWidget(Button3, 1, 0);
    g->addWidget(Button1, 1, 1);
    g->addWidget(Button8, 2, 0, 1, 2);
    // Fixed at the size the laid-out grid asks for.
    setFixedSize(sizeHint());

    setCancelButton(Button8);
    connect(Button7, &QAbstractButton::clicked, this, [this] {
        musteriborclualacakli w(m_firmaAdi, this);
        modalAc(&w);
    });
    connect(Button2, &QAbstractButton::clicked, this, [this] {
        musterialissatisraporu w(m_firmaAdi, this);
        modalAc(&w);
    });
    connect(Button3, &QAbstractButton::clicked, this, [this] {
        musteritahsilatborcraporu w(this);
        modalAc(&w);
    });
    connect(Button1, &QAbstractButton::clicked, this,
            [this] { KritikStoklar::modalAc(this, m_firmaAdi, m_haklar.secenekler); });
    connect(Button8, &QAbstractButton::clicked, this, &QDialog::reject);
}
