#pragma once

// The announcements page as a document, made, laid out and drawn away from the windows' thread.
//
// DuyuruBelgesi reads no resource of its own: every picture, style sheet or frame the page
// names, of any scheme (the network, file:, data:, a bare path), is an empty picture.
//
// duyuruBelgesiHazirla parses a page whose markup is within the limits of duyurusayfasi, refuses
// it when its tables nest too deep or hold too many cells, or when any of its sizes (pictures,
// margins, paddings, borders, spacing, indents, line heights, fonts, widths) is beyond what a
// page of announcements needs, and only then lays it out at the view's width, step by step,
// refusing it as soon as it grows taller or wider than the limits below. The document keeps that
// layout and stays on the thread that made it: a layout holds that thread's fonts, and laying
// a heavy page out again where it is shown would hold the window as long as it took here.
// duyuruResmi draws an area of the laid-out page into a picture, on the same thread.
//
// DuyuruHazirligi runs both on a thread of the pool: it makes the page ready, says so on the event
// loop, and then keeps the page, drawing each area the view asks for, until it is given up:
//     auto *is = new DuyuruHazirligi(sayfa, yazi, genislik, this);
//     connect(is, &DuyuruHazirligi::bitti, this, [](bool kabul, QSize boyut, QString metin) { ... });
//     connect(is, &DuyuruHazirligi::resimHazir, view, [](QRect alan, QImage resim) { ... });
//     is->resimIste(alan, oran, renkler);   // the latest asked area is drawn next
// Destroying it (or vazgec()) gives the work up: the thread stops at its next step, frees the
// page there and hands nothing more back.

#include <QFont>
#include <QImage>
#include <QObject>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTextDocument>

#include <atomic>
#include <memory>

class DuyuruBelgesi : public QTextDocument
{
    Q_OBJECT

public:
    explicit DuyuruBelgesi(QObject *parent = nullptr);

    static constexpr int EnCokHucre = 20000;
    static constexpr qreal EnUzunSayfa = 200000; // pixels
    static constexpr qreal EnGenisSayfa = 10000; // pixels

protected:
    // What every resource the page names reads as: an empty picture.
    QVariant loadResource(int type, const QUrl &name) override;
};

// Null when the page is refused or the work was given up. The document, laid out, belongs to this
// thread.
std::unique_ptr<DuyuruBelgesi> duyuruBelgesiHazirla(const QString &sayfa, const QFont &yazi, int genislik,
                                                    const std::atomic<bool> &vazgecildi);

// The area of the page (page pixels) as a picture of oran device pixels per pixel: the page's
// text in the colours given, clear where the page shows nothing.
QImage duyuruResmi(QTextDocument &belge, const QRect &alan, qreal oran, const QPalette &renkler);

class DuyuruHazirligi : public QObject
{
    Q_OBJECT

public:
    DuyuruHazirligi(const QString &sayfa, const QFont &yazi, int genislik, QObject *parent = nullptr);
    ~DuyuruHazirligi() override;

    void vazgec();
    // Asks for a picture of the area of the ready page; an earlier request not yet drawn is
    // dropped.
    void resimIste(const QRect &alan, qreal oran, const QPalette &renkler);

    // Pages still made or kept on the pool's threads, given up ones included.
    static int arkadaSurenler();

Q_SIGNALS:
    // The page is ready (kabul, with its size in pixels and its text), or it was refused.
    void bitti(bool kabul, QSize boyut, QString metin);
    // A picture asked for with resimIste.
    void resimHazir(QRect alan, QImage resim);

private:
    struct Is;
    std::shared_ptr<Is> m_is;
};
