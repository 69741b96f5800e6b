#include "announcements/duyuru_haber.h"

#include "announcements/duyurubelgesi.h"
#include "announcements/duyurusayfasi.h"
#include "announcements/kurlar.h"
#include "common/settings.h"
#include "platform/zamanlayici.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QVBoxLayout>

DuyuruGorunumu::DuyuruGorunumu(QWidget *parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // The page is measured at this width before it is shown: the view lays it out alike.
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(SayfaGenisligi);
    setDocument(new DuyuruBelgesi(this));
}

QVariant DuyuruGorunumu::loadResource(int, const QUrl &)
{
    // Nothing but the page itself is ever read.
    return DuyuruBelgesi::bosKaynak();
}

void DuyuruGorunumu::belgeyiGoster(DuyuruBelgesi *belge)
{
    belge->setParent(this);
    QTextDocument *onceki = document();
    setDocument(belge);
    if (onceki->parent() == this)
        delete onceki;
}

duyuru_haber::duyuru_haber(QWidget *parent)
    : Pencere(parent), m_ag(new QNetworkAccessManager(this)), m_sure(new platform::Zamanlayici(this))
{
    setObjectName(QStringLiteral("duyuru_haber"));
    setWindowTitle(QStringLiteral("Duyurular..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setEscKapatir(true);

    WebBrowser1 = adli(new DuyuruGorunumu(this), QStringLiteral("WebBrowser1"));
    durumlbl = adli(new QLabel(QStringLiteral("Duyurular alınıyor..."), this), QStringLiteral("durumlbl"));
    durumlbl->setWordWrap(true);
    durumlbl->setMargin(6);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(durumlbl);
    duzen->addWidget(WebBrowser1);

    // 14160 x 6390 twips.
    resize(944, 426);
    setFixedSize(size());

    m_sure->setSingleShot(true);
    connect(m_sure, &platform::Zamanlayici::timeout, this, [this] {
        hazirliktanVazgec();
        bos(QStringLiteral("Duyuru sayfası zamanında hazırlanamadı: pencereyi yeniden açın."));
    });

    const QUrl adres =
        kurlar::sunucuAdresi(settings::announcementsServer(), QStringLiteral("/duyuru/duyuru.htm"));
    m_yukleniyor = true;
    kurlar::getir(*m_ag, adres, settings::networkTimeoutSeconds() * 1000, EnBuyukSayfa, this,
                  [this](std::optional<QByteArray> sayfa, kurlar::Neden neden) {
                      if (sayfa)
                          sayfayiHazirla(*sayfa);
                      else
                          bos(kurlar::nedenMetni(neden, settings::announcementsServerKey()));
                  });
}

duyuru_haber::~duyuru_haber()
{
    hazirliktanVazgec();
}

void duyuru_haber::done(int sonuc)
{
    // Closed: the page is of no use any more.
    hazirliktanVazgec();
    Pencere::done(sonuc);
}

void duyuru_haber::sayfayiHazirla(const QByteArray &sayfa)
{
    m_hazirlik = new DuyuruHazirligi(duyurusayfasi::metneCevir(sayfa), WebBrowser1->font(),
                                     DuyuruGorunumu::SayfaGenisligi, this);
    connect(m_hazirlik, &DuyuruHazirligi::bitti, this, &duyuru_haber::hazirlikBitti);
    m_sure->start(EnUzunHazirlikMs);
}

void duyuru_haber::hazirlikBitti(DuyuruBelgesi *belge)
{
    m_sure->stop();
    m_hazirlik->deleteLater();
    m_hazirlik = nullptr;
    if (!belge) {
        bos(QStringLiteral("Duyuru sayfası gösterilemeyecek kadar büyük ya da karmaşık."));
        return;
    }
    WebBrowser1->belgeyiGoster(belge);
    durumlbl->hide();
    m_yukleniyor = false;
    Q_EMIT sayfaYuklendi();
}

void duyuru_haber::hazirliktanVazgec()
{
    m_sure->stop();
    if (m_hazirlik) {
        m_hazirlik->vazgec();
        m_hazirlik->deleteLater();
        m_hazirlik = nullptr;
    }
}

void duyuru_haber::bos(const QString &neden)
{
    m_yukleniyor = false;
    durumlbl->setText(QStringLiteral("Duyurular alınamadı. ") + neden);
    Q_EMIT sayfaYuklendi();
}
