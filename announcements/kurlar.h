#pragma once

// The central bank's daily exchange-rate feed without a window: its addresses, reading it into
// rows, finding a currency's selling rate, and fetching a page from the network in the
// background with a time limit.
//
// The feed is a document whose element children are "Currency" elements; of each the texts of
// its children 1 (the currency's Turkish name), 3 and 4 (forex buying and selling rate, with a
// decimal point) are read, and its code from the attribute CurrencyCode (or Kod).

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QObject;

namespace kurlar {

struct Kur
{
    QString kod;   // "USD"; empty when the feed gives none
    QString ad;    // the list's first column
    QString alis;  // as the feed writes it
    QString satis; // as the feed writes it
    bool operator==(const Kur &) const = default;
};

// The feed's path for a moment: "/kurlar/today.xml" when it falls on today's date, otherwise the
// dated archive path "/kurlar/yyyyMM/ddMMyyyy.xml".
QString kurYolu(const QDateTime &an, const QDateTime &simdi);
// The server followed by the path; invalid when no server is set. A server written without a
// scheme is taken as a web address.
QUrl sunucuAdresi(const QString &sunucu, const QString &yol);

// Walks the children of the document element in order and stops at the first one not named
// "Currency". A currency whose buying or selling rate is not a number (read the Turkish way, so
// the feed's decimal point counts as a thousands point), or whose two rates are both -1 or
// less, is passed over. A document that cannot be read gives no rows.
QList<Kur> KurlariOku(const QByteArray &xml);

// The selling rate of the currency with that code, with a decimal comma ("1.7896" -> "1,7896");
// nullopt when no row has the code.
std::optional<QString> satisKuru(const QList<Kur> &kurlar, const QString &kod);

// Why a fetch gave nothing.
enum class Neden { Yok, SunucuYok, DosyaAdresi, WebAdresiDegil, Ulasilamadi, ZamanAsimi, SayfaYok, CokBuyuk };

// Why sunucuAdresi gives no address for the server as set: SunucuYok when none is set,
// DosyaAdresi for a file's address (file:///…, which is no server the pages are fetched from),
// WebAdresiDegil for anything else that is no web (http or https) address; Yok when it gives one.
Neden adresNedeni(const QString &sunucu);

// Fetches the address in the background. bitti runs once, on the event loop, with the body of
// a successful answer, or nullopt when there is no server, the answer is an error, it takes
// longer than zamanAsimiMs in all, or its body (announced or received) is larger than
// enFazlaBayt, with the reason. Nothing runs when baglam is destroyed first.
void getir(QNetworkAccessManager &ag, const QUrl &adres, int zamanAsimiMs, qint64 enFazlaBayt,
           QObject *baglam, std::function<void(std::optional<QByteArray>, Neden)> bitti);

// The reason in a shop owner's words; `sunucu` names the server as the shop knows it ("Duyuru
// sunucusu"): "Duyuru sunucusu ayarlı değil."
QString nedenMetni(Neden neden, const QString &sunucu);

} // namespace kurlar
