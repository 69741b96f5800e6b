#pragma once

// The figures of a list that cannot all be had: a stored amount past the range of an amount
// (DecimalSum::overflowed), or a sum past what a figure holds. Such a figure is shown empty, never
// as 0 and never without the row that could not be read; after the listing one box says so, and
// the list's printout (or export) is refused until a listing has every figure again. Every window
// with totals over stored amounts keeps one.
//     m_rakamlar.listelendi(this, hepsiSigdi({t.alis, t.satis}));
//     if (!m_rakamlar.dokumAlinabilir(this)) return;

#include "common/decimal.h"

#include <QString>

#include <initializer_list>

class QWidget;

// Whether every sum has a value.
bool hepsiSigdi(std::initializer_list<DecimalSum> toplamlar);

class RakamDenetimi
{
public:
    // After a listing: whether every figure had a value; when one had none, the box says so
    // ("SAYI ÇOK BÜYÜK: … <ne>").
    void listelendi(QWidget *pencere, bool sigdi,
                    const QString &ne = QStringLiteral("TOPLAMLAR HESAPLANAMIYOR."));
    // Before a printout or export of the list: true when it may go ahead; otherwise a box and
    // false.
    bool dokumAlinabilir(QWidget *pencere, const QString &ne = QStringLiteral("DÖKÜM ALINMADI.")) const;
    bool sigdi() const { return m_sigdi; }

private:
    bool m_sigdi = true;
};
