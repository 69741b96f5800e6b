/*
 * Holds the shared password gate and the password panel that guarding windows embed.
 * SuperAdminKapisi leaves the comparison to SuperAdminSifresiDogru and only handles the
 * wrong-password path. SuperAdminPaneli is built hidden; ac shows it and makes Button9 the
 * window's default button. onayla runs the window's own check, then the empty-box check, then the
 * gate. kapat empties the box and hides the panel. The connection is fetched through m_vb only
 * when a password is checked, so the panel keeps no connection of its own.
 */
#include "startup/superadminkapisi.h"

#include "platform/platform.h"
#include "startup/superadmin.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"
#include "ui/pencere.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

bool SuperAdminKapisi(QWidget *pencere, VeriBaglanti &vb, MetinKutusu *adminsifretxt)
{
    if (SuperAdminSifresiDogru(vb, adminsifretxt->text()))
        return true;
    platform::box(pencere, QStringLiteral("SÜPER ADMİN ŞİFRESİNİ YANLIŞ GİRDİNİZ!"), QStringLiteral("UYARI!"),
                  platform::Icon::Critical);
    adminsifretxt->setFocus();
    // With the text selected, the next keystroke replaces the wrong password instead of appending
    // to it.
    adminsifretxt->selectAll();
    return false;
}

SuperAdminPaneli::SuperAdminPaneli(Pencere *pencere, std::function<VeriBaglanti &()> vb)
    : QFrame(pencere), m_pencere(pencere), m_vb(std::move(vb))
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    baslik = adli(new QLabel(QStringLiteral("Süper Admin Şifresi"), this), QStringLiteral("baslik"));
    baslik->setStyleSheet(
        QStringLiteral("background: rgb(0, 84, 166); color: white; font-weight: bold; padding: 4px;"));
    kapatDugmesi = adli(new Dugme(QStringLiteral("X"), this), QStringLiteral("kapatDugmesi"));
    // Without this the close button could become the default while focused, and Enter would hide
    // the panel instead of reaching Button9.
    kapatDugmesi->setAutoDefault(false);
    kapatDugmesi->setToolTip(QStringLiteral("Menüyü Gizle"));
    kapatDugmesi->setFixedSize(24, 24);
    adminsifretxt = adli(new MetinKutusu(this), QStringLiteral("adminsifretxt"));
    adminsifretxt->setPasswordChar(QLatin1Char('*'));
    adminsifretxt->setCentered(true);
    adminsifretxt->setSelectOnFocus(true);
    adminsifretxt->setFocusColor(QColor(255, 255, 0));
    QFont yazi = adminsifretxt->font();
    yazi.setBold(true);
    yazi.setPointSize(16);
    adminsifretxt->setFont(yazi);
    Button9 = adli(new Dugme(QStringLiteral("&Onayla"), this), QStringLiteral("Button9"));
    Button9->setMinimumHeight(34);

    auto *ust = new QHBoxLayout;
    ust->addWidget(baslik, 1);
    ust->addWidget(kapatDugmesi);
    duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(adminsifretxt);
    duzen->addWidget(Button9);
    setFixedWidth(320);
    adjustSize();
    // Built hidden; ac is what shows it.
    hide();

    connect(Button9, &QAbstractButton::clicked, this, &SuperAdminPaneli::onayla);
    connect(kapatDugmesi, &QAbstractButton::clicked, this, [this] {
        // kapat runs before the signal, so a handler that picks the window's default button again
        // already finds the box empty.
        kapat();
        Q_EMIT kapatildi();
    });
}

void SuperAdminPaneli::ac()
{
    // Cleared before showing, so a password typed during an earlier opening never reappears.
    adminsifretxt->clear();
    adjustSize();
    show();
    raise();
    m_pencere->setDefaultButton(Button9);
    adminsifretxt->setFocus();
}

void SuperAdminPaneli::kapat()
{
    adminsifretxt->clear();
    hide();
}

void SuperAdminPaneli::onayla()
{
    // m_once stays empty unless onceDenetle was called, and an empty std::function tests false, so
    // the window's check is skipped then.
    if (m_once && !m_once())
        return;
    // An empty box gets its own message here and never reaches the database query.
    if (adminsifretxt->text().isEmpty()) {
        platform::box(m_pencere, QStringLiteral("SÜPER ADMİN ŞİFRESİNİ GİRİN!"), QStringLiteral("UYARI"),
                      platform::Icon::Critical);
        adminsifretxt->setFocus();
        return;
    }
    // m_vb is called at each check, so the panel always uses the connection the window holds at
    // that moment.
    if (SuperAdminKapisi(m_pencere, m_vb(), adminsifretxt))
        Q_EMIT onaylandi();
}
