#pragma once

// duyuru_haber: the announcements page ("Duyurular..."). Its load step fetches the page of the
// announcements server ("/duyuru/duyuru.htm") in the background and shows it as rich text once
// it is ready. The view runs no script and loads nothing more: every picture, style sheet or
// frame the page names, of any scheme (the network, file:, data:, a bare path), is an empty
// picture, and its links lead nowhere.
//
// A page is made ready, laid out and drawn away from the windows' thread (DuyuruHazirligi,
// announcements/duyurubelgesi.h): the window's thread only shows the pictures of the areas in view,
// so a heavy page never holds it. One larger than EnBuyukSayfa, one whose markup or sizes would
// hold the text engine, and one whose first picture is not ready within EnUzunHazirlikMs on the
// windows' clock are refused and the page stays empty, as after a failed fetch or with no server
// set; the line durumlbl over the page then says why (no box). The window answers throughout: the
// close box or Esc closes it at any moment and gives the work up. No buttons.

#include "ui/pencere.h"

#include <QAbstractScrollArea>
#include <QImage>

class DuyuruHazirligi;
class QLabel;
class QNetworkAccessManager;

namespace platform {
class Zamanlayici;
}

// A page view that shows the pictures of a page laid out elsewhere: it knows the page's size and
// text, asks for the picture of the area in view (and a view's worth around it) and shows it when
// it comes. Scrolled by its bars, the wheel and the arrow and page keys.
class DuyuruGorunumu : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // The width the page is laid out at, inside the window.
    static constexpr int SayfaGenisligi = 900;

    explicit DuyuruGorunumu(QWidget *parent = nullptr);

    // The page to show: its size in pixels and its text. Its pictures come with resmiGoster.
    void sayfayiGoster(const QSize &boyut, const QString &metin);
    void resmiGoster(const QRect &alan, const QImage &resim);
    QString toPlainText() const { return m_metin; }
    // The area of the page in view, and whether the picture shown covers it.
    QRect gorunenAlan() const;
    bool resimTam() const { return !gorunenAlan().isEmpty() && m_resimAlani.contains(gorunenAlan()); }

Q_SIGNALS:
    void resimIstendi(const QRect &alan, qreal oran, const QPalette &renkler);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void cubuklariAyarla();
    void gerekirseIste();

    QSize m_boyut;
    QString m_metin;
    QRect m_resimAlani;
    QImage m_resim;
    QRect m_istenen;
};

class duyuru_haber : public Pencere
{
    Q_OBJECT

public:
    static constexpr qint64 EnBuyukSayfa = 128 * 1024;
    static constexpr int EnUzunHazirlikMs = 5000;

    explicit duyuru_haber(QWidget *parent = nullptr);
    ~duyuru_haber() override;

    DuyuruGorunumu *WebBrowser1;
    QLabel *durumlbl; // why the page is empty

    // True until the page is shown or refused: while it is fetched and while it is made ready.
    bool yukleniyor() const { return m_yukleniyor; }
    // True while the fetched page is being made ready (up to its first picture).
    bool hazirlaniyor() const { return m_hazirlik != nullptr && m_yukleniyor; }

Q_SIGNALS:
    // The page is shown or refused (whatever the fetch gave).
    void sayfaYuklendi();

protected:
    void done(int sonuc) override;

private:
    void sayfayiHazirla(const QByteArray &sayfa);
    void hazirlikBitti(bool kabul, const QSize &boyut, const QString &metin);
    void resimGeldi(const QRect &alan, const QImage &resim);
    void hazirliktanVazgec();
    void bos(const QString &neden);

    QNetworkAccessManager *m_ag;
    DuyuruHazirligi *m_hazirlik = nullptr;
    platform::Zamanlayici *m_sure;
    bool m_yukleniyor = false;
};
