#pragma once

// duyuru_haber: the announcements page ("Duyurular..."). Its load step fetches the page of the
// announcements server ("/duyuru/duyuru.htm") in the background and shows it as rich text when
// it arrives. The view runs no script and loads nothing more: every picture, style sheet or
// frame the page names, of any scheme (the network, file:, data:, a bare path), is an empty
// picture, and its links lead nowhere. A page larger than EnBuyukSayfa, or built so that laying
// it out would hold the program (tables nested deeper than EnDerinTablo, more table cells than
// EnCokHucre), is refused before it is laid out and the page stays empty, as after a failed
// fetch or with no server set; the line durumlbl over the page then says why (no box). No
// buttons: the close box or Esc closes it.

#include "common/pencere.h"

#include <QTextBrowser>
#include <QTextDocument>

class QLabel;
class QNetworkAccessManager;

// A document that reads no resource of its own: whatever it asks for is an empty picture.
class DuyuruBelgesi : public QTextDocument
{
    Q_OBJECT

public:
    explicit DuyuruBelgesi(QObject *parent = nullptr);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};

// A page view that shows only the text it is given.
class DuyuruGorunumu : public QTextBrowser
{
    Q_OBJECT

public:
    explicit DuyuruGorunumu(QWidget *parent = nullptr);
    QVariant loadResource(int type, const QUrl &name) override;

    // Shows the page when it is within the limits above and gives true; otherwise leaves the
    // view empty and gives false. The page is parsed apart and laid out only once accepted.
    bool sayfayiGoster(const QByteArray &sayfa);
};

class duyuru_haber : public Pencere
{
    Q_OBJECT

public:
    static constexpr qint64 EnBuyukSayfa = 128 * 1024;
    static constexpr int EnDerinTablo = 4;
    static constexpr int EnCokHucre = 20000;

    explicit duyuru_haber(QWidget *parent = nullptr);
    ~duyuru_haber() override;

    DuyuruGorunumu *WebBrowser1;
    QLabel *durumlbl; // why the page is empty

    // True while the page is being fetched.
    bool yukleniyor() const { return m_yukleniyor; }

Q_SIGNALS:
    // The fetch is over (whatever it gave).
    void sayfaYuklendi();

private:
    QNetworkAccessManager *m_ag;
    bool m_yukleniyor = false;
};
