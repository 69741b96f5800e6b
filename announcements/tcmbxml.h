#pragma once

// tcmbxml: the central bank's exchange rates ("TCMB Kurlar Sayfası - Online"). Its load step
// fetches the day's feed in the background (the window never waits for it) and lists each
// currency with its buying and selling rate; "KAPAT -ESC-", Esc or the close box closes it.
// No network, a slow or unreachable server or a feed that cannot be read leave the list empty
// (or holding what was read up to the failure); the line durumlbl under the list says why (and
// that the rates are on their way while they are). No box is shown.
//
// KurlariAktar hands the dollar and euro selling rates, found by their currency codes, to a
// receiver, the customer list:
//     class musterilerfrm : public Pencere, public KurAlicisi { ... };
//     kurlar->KurlariAktar(*this);   // now when the feed is in, else when it arrives

#include "announcements/kurlar.h"
#include "ui/pencere.h"

#include <QDateTime>
#include <QList>

class Dugme;
class ListeGorunumu;
class QFrame;
class QLabel;
class QNetworkAccessManager;

// Receives the day's selling rates, each with a decimal comma ("1,7896"). A rate missing from
// the feed is not handed over: the receiver keeps what it shows.
class KurAlicisi
{
public:
    virtual ~KurAlicisi() = default;
    virtual void dolarKurunuYaz(const QString &kur) = 0;
    virtual void euroKurunuYaz(const QString &kur) = 0;
};

class tcmbxml : public Pencere
{
    Q_OBJECT

public:
    // Loads the window: the feed of the current moment is fetched at once.
    explicit tcmbxml(QWidget *parent = nullptr);
    ~tcmbxml() override;

    ListeGorunumu *ListView1;
    QLabel *durumlbl; // why the list is empty
    QFrame *Picture1;
    QLabel *Label1;
    Dugme *Button8; // "KAPAT -ESC-"

    // Empties the list and fetches the feed of that moment's day: today's file for today, the
    // dated archive file for another day. The list fills when the feed arrives.
    void KurlariListeyeYukle(const QDateTime &an);

    // Gives the receiver the dollar and euro selling rates of the list: at once when the feed
    // is in, otherwise once it has arrived (a later call replaces the receiver). The receiver
    // must outlive the window or the fetch.
    void KurlariAktar(KurAlicisi &alici);

    // True while a fetch runs.
    bool yukleniyor() const { return m_yukleniyor; }
    const QList<kurlar::Kur> &kurListesi() const { return m_kurlar; }

Q_SIGNALS:
    // The fetch is over (whatever it gave).
    void kurlarYuklendi();

private:
    void listeyiDoldur();
    void aktar(KurAlicisi &alici);

    QNetworkAccessManager *m_ag;
    QList<kurlar::Kur> m_kurlar;
    KurAlicisi *m_bekleyenAlici = nullptr;
    bool m_yukleniyor = false;
    int m_istek = 0;
};
