#pragma once

// The announcements page as a document, made and measured away from the windows' thread.
//
// DuyuruBelgesi reads no resource of its own: every picture, style sheet or frame the page
// names, of any scheme (the network, file:, data:, a bare path), is an empty picture.
//
// duyuruBelgesiHazirla parses a page whose markup is within the limits of duyurusayfasi, refuses
// it when its tables nest too deep or hold too many cells, or when any of its sizes (pictures,
// margins, paddings, borders, spacing, indents, line heights, fonts, widths) is beyond what a
// page of announcements needs, and only then lays it out at the view's width, step by step,
// refusing it as soon as it grows taller or wider than the limits below. The layout made for the
// measure is dropped (it holds this thread's fonts); the view lays the page out again, the same
// size.
//
// DuyuruHazirligi runs that on a thread of the pool and hands the result back on the event loop:
//     auto *is = new DuyuruHazirligi(sayfa, yazi, genislik, this);
//     connect(is, &DuyuruHazirligi::bitti, this, [](DuyuruBelgesi *belge) { ... });  // null: refused
// Destroying it (or vazgec()) gives the work up: the thread stops at its next step and nothing is
// handed back.

#include <QFont>
#include <QObject>
#include <QString>
#include <QTextDocument>

#include <atomic>
#include <memory>

class DuyuruBelgesi : public QTextDocument
{
    Q_OBJECT

public:
    explicit DuyuruBelgesi(QObject *parent = nullptr);

    // What every resource the page names reads as: an empty picture.
    static QVariant bosKaynak();

    static constexpr int EnCokHucre = 20000;
    static constexpr qreal EnUzunSayfa = 200000; // pixels
    static constexpr qreal EnGenisSayfa = 10000; // pixels

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};

// Null when the page is refused or the work was given up. The document belongs to this thread.
std::unique_ptr<DuyuruBelgesi> duyuruBelgesiHazirla(const QString &sayfa, const QFont &yazi, int genislik,
                                                    const std::atomic<bool> &vazgecildi);

class DuyuruHazirligi : public QObject
{
    Q_OBJECT

public:
    DuyuruHazirligi(const QString &sayfa, const QFont &yazi, int genislik, QObject *parent = nullptr);
    ~DuyuruHazirligi() override;

    void vazgec();

    // Pages still being made on the pool's threads, given up ones included.
    static int arkadaSurenler();

Q_SIGNALS:
    // The page ready for the view (its owner now), or null when it was refused.
    void bitti(DuyuruBelgesi *belge);

private:
    struct Is;
    std::shared_ptr<Is> m_is;
};
