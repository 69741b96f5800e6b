#pragma once

// What the two dated customer reports share: a list of ticked rows over the range of two date
// pickers (01.01.2000 to today when the window opens), "&Listele", "Döküm &Al", tick all / untick
// all and "Ka&pat -ESC-" in a bar under the list, and a bar of coloured figures below.

#include "ui/pencere.h"

#include <memory>

class Dugme;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QTreeView;
class SatirModeli;
class VeriBaglanti;

class MusteriRaporPenceresi : public Pencere
{
    Q_OBJECT

public:
    QTreeView *ListView1;
    SatirModeli *model;
    QDateEdit *DTPicker2;
    QDateEdit *DTPicker3;
    Dugme *Button6; // "&Listele"
    Dugme *Button2; // "Döküm &Al"
    Dugme *tumunusec;
    Dugme *tumunubirak;
    Dugme *Button8; // "Ka&pat -ESC-"
    QLabel *csayi;
    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

protected:
    MusteriRaporPenceresi(const QString &ad, const QString &baslik, const QStringList &sutunlar,
                          const QString &firmaAdi, QWidget *parent);
    ~MusteriRaporPenceresi() override;

    // A figure of the lowest bar: a red title over the value on the colour.
    void rakamEkle(const QString &baslik, QLabel *deger, const QColor &zemin, double punto);
    // The range as the pickers show it ("01.05.2024 - 15.05.2024").
    QString aralikMetni() const;

    QString m_firmaAdi;

private:
    QHBoxLayout *m_rakamlar;
};
