#pragma once

// The figures of a list that cannot all be had: a stored amount past the range of an amount
// (DecimalSum::overflowed), a sum past what a figure holds, or a stored text that is no number. Such a figure
// is shown empty, never as 0 and never without the row that could not be read; after the listing one box says
// so, and the list's printout (or export) is refused until a listing has every figure again. Every window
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
    // After a listing whose figures could not all be had for another reason, which the box gives
    // first (and the printout's refusal after it): "<neden><ne>".
    void okunamadi(QWidget *pencere, const QString &neden,
                   const QString &ne = QStringLiteral("TOPLAMLAR HESAPLANAMIYOR."));
    // Before a printout or export of the list: true when it may go ahead; otherwise a box and
    // false.
    bool dokumAlinabilir(QWidget *pencere, const QString &ne = QStringLiteral("DÖKÜM ALINMADI.")) const;
    bool sigdi() const { return m_sigdi; }

private:
    QString metin(const QString &ne) const;

    bool m_sigdi = true;
    QString m_neden; // empty: a number past the range
};
