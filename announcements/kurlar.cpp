/*
 * Reads the central bank's exchange-rate feed into rows and fetches it from the network. kurYolu
 * and sunucuAdresi build the feed's address from the server setting and a date. adresNedeni
 * explains why sunucuAdresi refused a setting. getir downloads a body within a time and size limit
 * and answers exactly once through its callback. KurlariOku turns that body into Kur rows,
 * satisKuru picks a selling rate from them, and nedenMetni turns getir's or adresNedeni's reason
 * into a message.
 */
#include "announcements/kurlar.h"

#include "common/decimal.h"
#include "platform/zamanlayici.h"

#include <QDomDocument>
#include <QDomElement>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace kurlar {

namespace {

// The text of a child by position (counting from 0); empty when the element has fewer.
QString cocukMetni(const QDomNodeList &cocuklar, int sira)
{
    // Positions count every child node, not only elements. A child that is no element reads as
    // empty text, since toElement gives a null element.
    return sira < cocuklar.size() ? cocuklar.at(sira).toElement().text() : QString();
}

// A rate read the Turkish way: thousands points, a decimal comma.
std::optional<Decimal> sayi(const QString &metin)
{
    // Every point is removed before parsing, so "1.7896" is handed over as "17896". The row itself
    // keeps the feed's own text.
    return Decimal::parse(QString(metin).remove(QLatin1Char('.')));
}

} // namespace

QString kurYolu(const QDateTime &an, const QDateTime &simdi)
{
    // Only the calendar dates are compared, so any time of day on simdi's date gives the today
    // path.
    if (an.date() == simdi.date())
        return QStringLiteral("/kurlar/today.xml");
    const QDate gun = an.date();
    return QStringLiteral("/kurlar/") + gun.toString(QStringLiteral("yyyyMM")) + QLatin1Char('/') +
           gun.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".xml");
}

QUrl sunucuAdresi(const QString &sunucu, const QString &yol)
{
    QString temel = sunucu.trimmed();
    if (temel.isEmpty())
        return {};
    while (temel.endsWith(QLatin1Char('/')))
        temel.chop(1);
    if (!temel.contains(QStringLiteral("://")))
        temel.prepend(QStringLiteral("http://"));
    const QUrl adres(temel + yol, QUrl::StrictMode);
    if (!adres.isValid() || adres.host().isEmpty() ||
        (adres.scheme() != QLatin1String("http") && adres.scheme() != QLatin1String("https")))
        return {};
    return adres;
}

Neden adresNedeni(const QString &sunucu)
{
    if (sunucu.trimmed().isEmpty())
        return Neden::SunucuYok;
    // Uses the same test as sunucuAdresi, with a bare path, so the two agree on which settings
    // give an address.
    if (sunucuAdresi(sunucu, QStringLiteral("/")).isValid())
        return Neden::Yok;
    return QUrl(sunucu.trimmed()).scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0
               ? Neden::DosyaAdresi
               : Neden::WebAdresiDegil;
}

QList<Kur> KurlariOku(const QByteArray &xml)
{
    QDomDocument belge;
    if (!belge.setContent(xml))
        return {};
    QList<Kur> kurlar;
    const QDomElement kok = belge.documentElement();
    for (QDomNode cocuk = kok.firstChild(); !cocuk.isNull(); cocuk = cocuk.nextSibling()) {
        // The walk ends at the first node of any other name, so a comment or text node ends it too
        // and later currencies are not read.
        if (cocuk.nodeName() != QLatin1String("Currency"))
            break;
        const QDomElement doviz = cocuk.toElement();
        const QDomNodeList alanlar = doviz.childNodes();
        // A currency with neither attribute gets an empty code, which satisKuru matches only when
        // asked for an empty code.
        const Kur kur{doviz.hasAttribute(QStringLiteral("CurrencyCode"))
                          ? doviz.attribute(QStringLiteral("CurrencyCode"))
                          : doviz.attribute(QStringLiteral("Kod")),
                      cocukMetni(alanlar, 1), cocukMetni(alanlar, 3), cocukMetni(alanlar, 4)};
        const auto alis = sayi(kur.alis);
        const auto satis = sayi(kur.satis);
        if (!alis || !satis)
            continue;
        const Decimal eksiBir = Decimal::fromInt(-1);
        // A row is kept when either rate is above -1. Only a row with both rates at -1 or below is
        // dropped.
        if (*alis > eksiBir || *satis > eksiBir)
            kurlar.append(kur);
    }
    return kurlar;
}

std::optional<QString> satisKuru(const QList<Kur> &kurlar, const QString &kod)
{
    for (const Kur &kur : kurlar) {
        // Only the row's code is trimmed, not kod. The first matching row wins, and every point in
        // its text becomes a comma.
        if (kur.kod.trimmed().compare(kod, Qt::CaseInsensitive) == 0)
            return QString(kur.satis).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    return std::nullopt;
}

namespace {

// Why the fetch was given up by this side.
const char *const VazgecmeNedeni = "velostra_neden";

} // namespace

void getir(QNetworkAccessManager &ag, const QUrl &adres, int zamanAsimiMs, qint64 enFazlaBayt,
           QObject *baglam, std::function<void(std::optional<QByteArray>, Neden)> bitti)
{
    // Without an address nothing is requested, but the answer still waits for the event loop.
    // Because the single shot takes baglam as its context, no answer comes if baglam is gone by
    // then.
    if (!adres.isValid() || adres.isEmpty()) {
        // Still answered on the event loop, as a fetch would be.
        QTimer::singleShot(0, baglam, [bitti] { bitti(std::nullopt, Neden::SunucuYok); });
        return;
    }
    QNetworkReply *cevap = ag.get(QNetworkRequest(adres));
    const auto vazgec = [cevap](Neden neden) {
        // The reason is stored on the reply before the abort, so the finished handler reports it
        // instead of the error the abort leaves.
        cevap->setProperty(VazgecmeNedeni, int(neden));
        cevap->abort();
    };
    // One limit for the whole fetch, silence included, on the windows' timers (tests step it).
    auto *sure = new platform::Zamanlayici(cevap);
    // The timer is the reply's child, so it is freed with the reply and its timeout cannot outlive
    // it.
    sure->setSingleShot(true);
    QObject::connect(sure, &platform::Zamanlayici::timeout, cevap, [vazgec] { vazgec(Neden::ZamanAsimi); });
    sure->start(zamanAsimiMs);
    // A body announced or arriving larger than the limit is given up as soon as that shows.
    QObject::connect(cevap, &QNetworkReply::metaDataChanged, cevap, [cevap, enFazlaBayt, vazgec] {
        // A missing Content-Length reads as 0 and never trips the limit; the progress check below
        // then watches the bytes as they arrive.
        if (cevap->header(QNetworkRequest::ContentLengthHeader).toLongLong() > enFazlaBayt)
            vazgec(Neden::CokBuyuk);
    });
    QObject::connect(cevap, &QNetworkReply::downloadProgress, cevap,
                     [enFazlaBayt, vazgec](qint64 alinan, qint64) {
                         if (alinan > enFazlaBayt)
                             vazgec(Neden::CokBuyuk);
                     });
    QObject::connect(cevap, &QNetworkReply::finished, baglam, [cevap, enFazlaBayt, bitti = std::move(bitti)] {
        // The reply is freed once control is back in the event loop, whichever path is taken
        // below. Because the handler's context is baglam, it never runs after baglam is destroyed.
        cevap->deleteLater();
        const int durum = cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A reason set by this side wins over the reply's own error, which after an abort is a
        // cancellation.
        if (const QVariant neden = cevap->property(VazgecmeNedeni); neden.isValid()) {
            bitti(std::nullopt, Neden(neden.toInt()));
            return;
        }
        // An error with no HTTP status means no answer came at all.
        if (cevap->error() != QNetworkReply::NoError && durum == 0) {
            bitti(std::nullopt, Neden::Ulasilamadi);
            return;
        }
        // An answer that did come but carries an error or a status outside 200–299, such as 404,
        // counts as a missing page.
        if (cevap->error() != QNetworkReply::NoError || durum < 200 || durum > 299) {
            bitti(std::nullopt, Neden::SayfaYok);
            return;
        }
        // The limit holds on what finally arrived too: a body that came in one burst never
        // passed through a progress report.
        const QByteArray govde = cevap->read(enFazlaBayt + 1);
        // Reading one byte past the limit shows an oversized body without reading all of it. With
        // a 1024-byte limit, a 1030-byte body yields 1025 bytes here and is refused.
        if (govde.size() > enFazlaBayt) {
            bitti(std::nullopt, Neden::CokBuyuk);
            return;
        }
        bitti(govde, Neden::Yok);
    });
    // A context that goes first takes the fetch with it.
    QObject::connect(baglam, &QObject::destroyed, cevap, [cevap] {
        // Every connection of the reply is dropped first, so no later signal of the reply,
        // finished included, reaches bitti or the size checks.
        cevap->disconnect();
        cevap->abort();
        cevap->deleteLater();
    });
}

QString nedenMetni(Neden neden, const QString &sunucu)
{
    switch (neden) {
    case Neden::Yok:
        return {};
    case Neden::SunucuYok:
        return QStringLiteral("%1 ayarlı değil.").arg(sunucu);
    case Neden::DosyaAdresi:
        return QStringLiteral("%1 olarak bir dosya adresi yazılmış: sayfa yalnızca bir web sunucusundan "
                              "(http:// ya da https://) alınır.")
            .arg(sunucu);
    case Neden::WebAdresiDegil:
        return QStringLiteral("%1 olarak yazılan adres bir web adresi değil: sayfa yalnızca bir web "
                              "sunucusundan (http:// ya da https://) alınır.")
            .arg(sunucu);
    case Neden::Ulasilamadi:
        return QStringLiteral("Sunucuya ulaşılamadı: bilgisayarın ağ bağlantısını denetleyin.");
    case Neden::ZamanAsimi:
        return QStringLiteral("Sunucu zamanında yanıt vermedi: ağ bağlantısını denetleyip pencereyi yeniden "
                              "açın.");
    case Neden::SayfaYok:
        return QStringLiteral("Sunucu istenen sayfayı vermedi.");
    case Neden::CokBuyuk:
        return QStringLiteral("Sunucunun yanıtı gösterilemeyecek kadar büyük.");
    }
    // Reached only for a value outside the enum, such as an int cast back from the reply's
    // property.
    return {};
}

} // namespace kurlar
