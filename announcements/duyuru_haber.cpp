#include "announcements/duyuru_haber.h"

#include "announcements/kurlar.h"
#include "common/settings.h"

#include <QImage>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QStringDecoder>
#include <QTextFrame>
#include <QTextTable>
#include <QVBoxLayout>

namespace {

// The answer to every resource the page asks for. It must not be a null picture: the text
// engine would then read the name from the disk itself.
QVariant bosResim()
{
    static const QImage resim = [] {
        QImage r(1, 1, QImage::Format_ARGB32);
        r.fill(Qt::transparent);
        return r;
    }();
    return resim;
}

struct TabloOlcusu
{
    int derinlik = 0;
    qint64 hucre = 0;
};

// How deep the page's tables nest and how many cells their grids hold in all: nested tables
// cost the layout twice as much at every level, and spanned cells stretch a grid far beyond
// what the page's bytes spell out.
void tablolariOlc(const QTextFrame *cerceve, int derinlik, TabloOlcusu &olcu)
{
    for (const QTextFrame *cocuk : cerceve->childFrames()) {
        int altDerinlik = derinlik;
        if (const auto *tablo = qobject_cast<const QTextTable *>(cocuk)) {
            altDerinlik = derinlik + 1;
            olcu.derinlik = std::max(olcu.derinlik, altDerinlik);
            olcu.hucre += qint64(tablo->rows()) * tablo->columns();
        }
        tablolariOlc(cocuk, altDerinlik, olcu);
    }
}

} // namespace

DuyuruBelgesi::DuyuruBelgesi(QObject *parent) : QTextDocument(parent) {}

QVariant DuyuruBelgesi::loadResource(int, const QUrl &)
{
    return bosResim();
}

DuyuruGorunumu::DuyuruGorunumu(QWidget *parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setDocument(new DuyuruBelgesi(this));
}

QVariant DuyuruGorunumu::loadResource(int, const QUrl &)
{
    // Nothing but the page itself is ever read.
    return bosResim();
}

bool DuyuruGorunumu::sayfayiGoster(const QByteArray &sayfa)
{
    if (sayfa.size() > duyuru_haber::EnBuyukSayfa) {
        clear();
        return false;
    }
    QStringDecoder cozucu = QStringDecoder::decoderForHtml(sayfa);
    // Parsed into a document of its own, which nothing lays out until it is shown.
    auto *belge = new DuyuruBelgesi(this);
    belge->setHtml(cozucu.isValid() ? QString(cozucu(sayfa)) : QString::fromUtf8(sayfa));
    TabloOlcusu olcu;
    tablolariOlc(belge->rootFrame(), 0, olcu);
    if (olcu.derinlik > duyuru_haber::EnDerinTablo || olcu.hucre > duyuru_haber::EnCokHucre) {
        delete belge;
        clear();
        return false;
    }
    QTextDocument *onceki = document();
    setDocument(belge);
    if (onceki->parent() == this)
        delete onceki;
    return true;
}

duyuru_haber::duyuru_haber(QWidget *parent) : Pencere(parent), m_ag(new QNetworkAccessManager(this))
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

    const QUrl adres =
        kurlar::sunucuAdresi(settings::announcementsServer(), QStringLiteral("/duyuru/duyuru.htm"));
    m_yukleniyor = true;
    kurlar::getir(
        *m_ag, adres, settings::networkTimeoutSeconds() * 1000, EnBuyukSayfa, this,
        [this](std::optional<QByteArray> sayfa, kurlar::Neden neden) {
            m_yukleniyor = false;
            if (sayfa && WebBrowser1->sayfayiGoster(*sayfa)) {
                durumlbl->hide();
            } else {
                durumlbl->setText(
                    QStringLiteral("Duyurular alınamadı. ") +
                    (sayfa ? QStringLiteral("Duyuru sayfası gösterilemeyecek kadar büyük ya da karmaşık.")
                           : kurlar::nedenMetni(neden, settings::announcementsServerKey())));
            }
            Q_EMIT sayfaYuklendi();
        });
}

duyuru_haber::~duyuru_haber() = default;
