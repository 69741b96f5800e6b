#pragma once

// duyuru_haber: the announcements page ("Duyurular..."). Its load step fetches the page of the
// announcements server ("/duyuru/duyuru.htm") in the background and shows it as rich text when
// it arrives. The view runs no script and loads nothing more: no picture, style sheet or frame
// from the network or from the disk, and its links lead nowhere. A failed fetch, or no server
// set, leaves the page empty and says nothing. No buttons: the close box closes it.

#include "common/pencere.h"

#include <QTextBrowser>

class QNetworkAccessManager;

// A page view that shows only the text it is given.
class DuyuruGorunumu : public QTextBrowser
{
    Q_OBJECT

public:
    explicit DuyuruGorunumu(QWidget *parent = nullptr);
    QVariant loadResource(int type, const QUrl &name) override;
};

class duyuru_haber : public Pencere
{
    Q_OBJECT

public:
    explicit duyuru_haber(QWidget *parent = nullptr);
    ~duyuru_haber() override;

    DuyuruGorunumu *WebBrowser1;

    // True while the page is being fetched.
    bool yukleniyor() const { return m_yukleniyor; }

Q_SIGNALS:
    // The fetch is over (whatever it gave).
    void sayfaYuklendi();

private:
    QNetworkAccessManager *m_ag;
    bool m_yukleniyor = false;
};
