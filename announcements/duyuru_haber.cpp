#include "announcements/duyuru_haber.h"

#include "announcements/kurlar.h"
#include "common/settings.h"

#include <QNetworkAccessManager>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace {

constexpr qint64 EnBuyukSayfa = 4 * 1024 * 1024;

} // namespace

DuyuruGorunumu::DuyuruGorunumu(QWidget *parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant DuyuruGorunumu::loadResource(int, const QUrl &)
{
    // Nothing but the page itself is ever read.
    return {};
}

duyuru_haber::duyuru_haber(QWidget *parent) : Pencere(parent), m_ag(new QNetworkAccessManager(this))
{
    setObjectName(QStringLiteral("duyuru_haber"));
    setWindowTitle(QStringLiteral("Duyurular..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    WebBrowser1 = adli(new DuyuruGorunumu(this), QStringLiteral("WebBrowser1"));
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(WebBrowser1);

    // 14160 x 6390 twips.
    resize(944, 426);
    setFixedSize(size());

    const QUrl adres =
        kurlar::sunucuAdresi(settings::announcementsServer(), QStringLiteral("/duyuru/duyuru.htm"));
    m_yukleniyor = true;
    kurlar::getir(*m_ag, adres, settings::networkTimeoutSeconds() * 1000, EnBuyukSayfa, this,
                  [this](std::optional<QByteArray> sayfa) {
                      m_yukleniyor = false;
                      if (sayfa) {
                          QStringDecoder cozucu = QStringDecoder::decoderForHtml(*sayfa);
                          WebBrowser1->setHtml(cozucu.isValid() ? QString(cozucu(*sayfa))
                                                                : QString::fromUtf8(*sayfa));
                      }
                      Q_EMIT sayfaYuklendi();
                  });
}

duyuru_haber::~duyuru_haber() = default;
