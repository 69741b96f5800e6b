#pragma once

// The best-seller panel ("En Çok Satılan Ürünlerin Listesi") of the per-user report (KasaRapor)
// and the per-product report (UrunBazliRapor): the completed sales of its own range of days,
// one row per group, the group with the most sale lines first, four totals, a printout and,
// where the window wants it, the workbook. What the two windows do differently is in Ayarlar;
// each window adds its own further buttons to the panel's button row and wires them.
//     Frame2 = new EnCokSatanPaneli(ayarlar, [this]() -> VeriBaglanti & { return *VeriBaglanti1; }, this);
//     Frame2->dugmeEkle(kapat);
//     Frame2->ac(QPoint(20, 20));        // both days today, shown over the window
// Hiding the panel clears nothing; "Listele" (Button10) lists the range afresh.

#include "ui/rakamdenetimi.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QVector>

#include <functional>

class Dugme;
class ListeGorunumu;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class VeriBaglanti;

class EnCokSatanPaneli : public QFrame
{
    Q_OBJECT

public:
    // The four totals.
    enum class Rakam { Sayi, Miktar, Fiyat, Tutar };
    struct Toplam
    {
        Rakam rakam;
        QString ad;   // the label's name
        QString yazi; // its caption
        QString memo; // the printout's memo that takes it
    };
    struct Ayarlar
    {
        QColor bantRengi;
        bool italikBant;
        QStringList basliklar; // the five columns
        // Per column, how a header click sorts it: 0 as text, 1 as a number, -1 not at all.
        QVector<int> siralama;
        // true: a row per price, its stored unit price and quantity × price; false: a row per
        // product, its average price and the sum of its lines.
        bool birimFiyatla;
        // Tick boxes on the rows: the printout takes the ticked rows, else every row.
        bool isaretli;
        QList<Toplam> toplamlar;                      // as they are shown and printed
        QString sablon;                               // the printout's template
        QList<QPair<QString, QString>> sutunMemolari; // memo ← field S1..S5
    };
    using Baglanti = std::function<VeriBaglanti &()>;

    EnCokSatanPaneli(const Ayarlar &ayarlar, Baglanti baglanti, QWidget *parent);

    QLabel *Label8; // the title band
    Dugme *Image20; // "Menüyü Gizle"
    ListeGorunumu *ListView3;
    QDateEdit *tarih1;
    QDateEdit *tarih2;
    Dugme *Button10; // "Listele"

    QLabel *toplamEtiketi(Rakam rakam) const;
    // A button of the window in the row under the list, after those already there.
    void dugmeEkle(Dugme *dugme);

    // Both days today; the panel shows at the place, over the window.
    void ac(const QPoint &yer);
    // Lists the range afresh with its totals.
    void EnCokSatanUrunler();
    // The printout of the list's rows (the ticked ones where the rows have ticks) with the
    // totals; `ekMemolar` (memo, text) are the window's own.
    void dokumAl(const QString &firmaAdi, const QList<QPair<QString, QString>> &ekMemolar = {});
    // The list as a workbook in a folder the user picks.
    void ExceleAktar();

private:
    Ayarlar m_ayarlar;
    Baglanti m_baglanti;
    QList<QLabel *> m_toplamlar;
    RakamDenetimi m_rakamlar; // whether the figures of the last listing could all be had
    QHBoxLayout *m_dugmeler = nullptr;
};
