// The till window's keys, mouse and ways out: the function keys through the session's decision,
// the double-click below the lines, the safe exit and the basket on the way out.

#include "till/anaform.h"

#include "common/settings.h"
#include "platform/platform.h"
#include "ui/yardimcilar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>

// ---------------------------------------------------------------------------------------------
// Keys, mouse, closing

bool anaform::keyPreview(QKeyEvent *event)
{
    const satis::TusKarari k =
        m_oturum->tusKarari(event->key(), event->modifiers(), focusWidget() == miktartxt,
                            focusWidget() == Text1 && !Text1->text().isEmpty());
    const auto miktarDuzeltmesi = [this, &k] {
        if (!k.miktariDuzelt)
            return;
        if (const std::optional<QString> m = satis::SatisOturumu::miktarDuzeltmesi(miktartxt->text()))
            miktartxt->setText(*m);
    };
    if (k.miktariDuzelt && miktartxt->text().isEmpty())
        miktartxt->setText(QStringLiteral("1"));
    if (k.aktar) {
        miktarDuzeltmesi();
        aktar_Click();
        return true;
    }
    if (!k.tuket) {
        miktarDuzeltmesi();
        return false;
    }
    using satis::TusIsi;
    switch (k.is) {
    case TusIsi::MiktarAzalt:
        miktarAdim(-1, false);
        break;
    case TusIsi::MiktarArttir:
        miktarAdim(1, false);
        break;
    case TusIsi::SatisiOnayla:
        SatisiOnayla();
        break;
    case TusIsi::OdemePaneliniAc:
        OdemePaneliniAc();
        break;
    case TusIsi::SatirSil:
        SatirSil();
        break;
    case TusIsi::ListeyiTemizle:
        ListeyiTemizle();
        break;
    case TusIsi::FiyatDegistir:
        fiyatdegistir_Click();
        break;
    case TusIsi::Secenekler:
        SecenekleriAc();
        break;
    case TusIsi::StoksuzSatis:
        StoksuzSatisAc();
        break;
    case TusIsi::KartSec:
        odemepanel->kkart->setChecked(true);
        OdemeTipiSecildi(odemepanel->kkart);
        break;
    case TusIsi::NakitSec:
        odemepanel->nakit->setChecked(true);
        OdemeTipiSecildi(odemepanel->nakit);
        break;
    case TusIsi::Yok:
        break;
    }
    miktarDuzeltmesi();
    return true;
}

void anaform::listeyeCiftTiklandi()
{
    duzenlemeyiAc(m_oturum->FiyatDegistir(true));
}

bool anaform::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    if (watched == m_listeAlani && t == QEvent::MouseButtonDblClick) {
        auto *fare = static_cast<QMouseEvent *>(event);
        if (fare->button() == Qt::LeftButton && !ListView1->itemAt(fare->position().toPoint())) {
            listeyeCiftTiklandi();
            return true;
        }
        return Pencere::eventFilter(watched, event);
    }
    if (watched == Picture2 && t == QEvent::MouseMove) {
        favoriler->Label3Sifirla();
    }
    return Pencere::eventFilter(watched, event);
}

void anaform::mouseMoveEvent(QMouseEvent *event)
{
    favoriler->Label3Sifirla();
    Pencere::mouseMoveEvent(event);
}

void anaform::closeEvent(QCloseEvent *event)
{
    event->ignore();
    // The safe exit is already under way: its wait text stands, and the program ends with the
    // backup. A box here would keep the program, and the folder, waiting for its answer.
    if (m_cikistaYedekleniyor)
        return;
    platform::box(this, QStringLiteral("LÜTFEN GÜVENLİ ÇIKIŞI KULLANIN!"), QStringLiteral("UYARI"),
                  platform::Icon::Information);
}

void anaform::reject()
{
    // The till is left only through the safe exit.
}

void anaform::GuvenliCikis()
{
    Picture9->hide();
    if (!adimiGoster(m_oturum->GuvenliCikis()))
        return;
    SesCal(QStringLiteral("close.ses"));
    StunAnaKaydet();
    if (QFile::exists(programPath(QStringLiteral("yedek.oto"))) && m_yedekIslemi) {
        Picture4->show();
        Picture4->raise();
        const QString bekleyin = QStringLiteral("Yedekleme Başladı. Lütfen Bekleyiniz...");
        Label34->setText(bekleyin);
        setEnabled(false);
        // The wait text and the disabled till are drawn at once; the backup then runs beside the
        // event loop, which keeps the till answering, and ends the program itself.
        repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_cikistaYedekleniyor = true;
        m_yedekIslemi([this, bekleyin](int yuzde) {
            Label34->setText(bekleyin + QStringLiteral(" %") + QString::number(yuzde));
        });
        m_cikistaYedekleniyor = false;
        return;
    }
    platform::current().exitProgram(0);
}

bool anaform::CikistaSepet(QWidget *soran, SepetCikisi nasil)
{
    QWidget *ust = soran ? soran : this;
    const satis::CikisKarari k = m_oturum->CikistaSepet(nasil == SepetCikisi::Reddet);
    switch (k.sonuc) {
    case satis::CikisKarari::Sonuc::Bitebilir:
        if (!k.kutu.bos()) {
            listeyiYenile();
            yeniSatisIcinSifirla();
            adimiGoster({satis::Adim::Sonuc::Yapildi, k.kutu, false}, ust);
        }
        return true;
    case satis::CikisKarari::Sonuc::Kalmali:
        adimiGoster({satis::Adim::Sonuc::Reddedildi, k.kutu, false}, ust);
        return false;
    case satis::CikisKarari::Sonuc::Sor:
        break;
    }
    if (!platform::askDefaultNo(ust, k.soru.mesaj, k.soru.baslik) || !adimiGoster(m_oturum->cikistaSil()))
        return false;
    listeyiYenile();
    yeniSatisIcinSifirla();
    return true;
}
