#include "till/gorunumayarlari.h"

#include "access/renkkayit.h"
#include "common/secilendosya.h"
#include "common/settings.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "till/anaformkayit.h"
#include "till/kasakontrolleri.h"
#include "ui/ekranresmi.h"
#include "ui/listegorunumu.h"
#include "ui/renk.h"

#include <QFile>
#include <QPixmap>

#include <sys/stat.h>

using kasakontrol::kTwip;

GorunumAyarlari::GorunumAyarlari(VeriBaglanti &vb, ListeGorunumu *liste) : m_vb(vb), m_liste(liste) {}

void GorunumAyarlari::tasarimGenislikleri()
{
    // User, group and receipt number are hidden like payment kind and cost: the top bar and the
    // payment panel show them, and without them every other column fits beside the favourites
    // at the smallest size of the window.
    const int genislik[12] = {3528, 5292, 1411, 1411, 2540, 1411, 2540, 0, 0, 0, 0, 0};
    for (int i = 0; i < 12; ++i)
        sutunGenisligi(i, genislik[i]);
}

void GorunumAyarlari::RenkOku(const QList<QWidget *> &paneller)
{
    QColor pencere, liste;
    if (!renkleriOku(m_vb, &pencere, &liste))
        return;
    for (QWidget *p : paneller)
        pencereyiBoya(p, pencere);
    if (liste.isValid()) {
        QPalette p = m_liste->palette();
        p.setColor(QPalette::Base, liste);
        m_liste->setPalette(p);
    }
}

void GorunumAyarlari::FontOku()
{
    QFont f = m_liste->font();
    if (yaziTipiOku(m_vb, &f))
        m_liste->setFont(f);
}

void GorunumAyarlari::ArkaPlanDegistir()
{
    const QString yol = programPath(QStringLiteral("Larkaplan.jpg"));
    // Only a plain file is opened: a pipe put there would hold the till forever.
    struct stat st;
    if (::stat(QFile::encodeName(yol).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return;
    const ArkaPlanDamgasi damga{quint64(st.st_dev),
                                quint64(st.st_ino),
                                qint64(st.st_size),
                                qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                                qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec,
                                ekranresmi::ekranBoyu(m_liste)};
    if (damga == m_arkaPlanDamgasi)
        return;
    m_arkaPlanDamgasi = damga;
    // Never a database file under this name: closing a descriptor of it drops the till's locks.
    if (!secilendosya::okumaEngeli(yol).isEmpty())
        return;
    const ekranresmi::Okunan okunan = ekranresmi::oku(yol, damga.enCok);
    if (okunan.sonuc != ekranresmi::Sonuc::Okundu) {
        qWarning("Larkaplan.jpg not shown: %s (%dx%d)",
                 okunan.sonuc == ekranresmi::Sonuc::CokBuyuk    ? "over the pixel limit"
                 : okunan.sonuc == ekranresmi::Sonuc::CokBellek ? "a progressive JPEG over the memory limit"
                                                                : "not a readable picture",
                 okunan.boyut.width(), okunan.boyut.height());
        return;
    }
    QPalette p = m_liste->viewport()->palette();
    p.setBrush(QPalette::Base, QBrush(QPixmap::fromImage(okunan.resim)));
    m_liste->viewport()->setPalette(p);
}

void GorunumAyarlari::StunAnaOku()
{
    const anaformkayit::SutunGenislikleri g = anaformkayit::sutunGenislikleri(m_vb);
    for (int i = 0; i < 9; ++i) {
        if (g[i])
            sutunGenisligi(i, *g[i]);
    }
}

void GorunumAyarlari::sutunGenisligi(int sutun, qint64 twip)
{
    // A width of 0 hides the column (payment kind and cost by design); its saved width stays 0.
    m_liste->setColumnHidden(sutun, twip <= 0);
    if (twip > 0)
        m_liste->setColumnWidth(sutun, int(twip / kTwip));
}

void GorunumAyarlari::StunAnaKaydet(QWidget *sahip)
{
    std::array<qint64, 9> twip{};
    for (int i = 0; i < 9; ++i)
        twip[i] = qint64(m_liste->columnWidth(i)) * kTwip;
    // A failed write is said (the way out goes on after the box); without a connection the
    // data-access control has said so already.
    if (!anaformkayit::sutunGenislikleriniYaz(m_vb, twip) && m_vb.bagli())
        platform::box(sahip, QStringLiteral("SÜTUN GENİŞLİKLERİ KAYDEDİLEMEDİ.\n") + m_vb.sonHata(),
                      QStringLiteral("UYARI"), platform::Icon::Critical);
}
