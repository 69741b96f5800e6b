#pragma once

// duyuru_haber: the announcements page ("Duyurular..."). Its load step fetches the page of the
// announcements server ("/duyuru/duyuru.htm") in the background and shows it as rich text once
// it is ready. The view runs no script and loads nothing more: every picture, style sheet or
// frame the page names, of any scheme (the network, file:, data:, a bare path), is an empty
// picture, and its links lead nowhere.
//
// A page is made ready away from the windows' thread (DuyuruHazirligi, announcements/duyurubelgesi.h):
// one larger than EnBuyukSayfa, one whose markup or sizes would hold the text engine, and one that
// is not ready within EnUzunHazirlikMs on the windows' clock are refused and the page stays empty,
// as after a failed fetch or with no server set; the line durumlbl over the page then says why
// (no box). The window answers throughout: the close box or Esc closes it at any moment and gives
// the work up. No buttons.

#include "ui/pencere.h"

#include <QTextBrowser>

class DuyuruBelgesi;
class DuyuruHazirligi;
class QLabel;
class QNetworkAccessManager;

namespace platform {
class Zamanlayici;
}

// A page view that shows only the document it is given, at a fixed width.
class DuyuruGorunumu : public QTextBrowser
{
    Q_OBJECT

public:
    // The width the page is laid out at, inside the window.
    static constexpr int SayfaGenisligi = 900;

    explicit DuyuruGorunumu(QWidget *parent = nullptr);
    QVariant loadResource(int type, const QUrl &name) override;

    // Shows a page made by DuyuruHazirligi and takes it over.
    void belgeyiGoster(DuyuruBelgesi *belge);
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
    // True while the fetched page is being made ready.
    bool hazirlaniyor() const { return m_hazirlik != nullptr; }

Q_SIGNALS:
    // The page is shown or refused (whatever the fetch gave).
    void sayfaYuklendi();

protected:
    void done(int sonuc) override;

private:
    void sayfayiHazirla(const QByteArray &sayfa);
    void hazirlikBitti(DuyuruBelgesi *belge);
    void hazirliktanVazgec();
    void bos(const QString &neden);

    QNetworkAccessManager *m_ag;
    DuyuruHazirligi *m_hazirlik = nullptr;
    platform::Zamanlayici *m_sure;
    bool m_yukleniyor = false;
};
