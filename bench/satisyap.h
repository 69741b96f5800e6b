#pragma once

// A sale through the till's own session, as a cashier makes it: each code sold in turn, then paid
// by card. The benches stop when a code finds no product.

#include "bench/benchutil.h"
#include "till/satisoturumu.h"

#include <QStringList>

// The basket filled with the codes, each sold once; the payment that stores it.
inline satis::OdemeGirisi sepetiDoldur(satis::SatisOturumu &oturum, const QStringList &kodlar)
{
    satis::GirisBilgisi g;
    g.kasaAdi = QStringLiteral("KASİYER");
    g.tarih = QStringLiteral("01.03.2024 10:00:00");
    g.fisno = oturum.fisNoOku();
    for (const QString &kod : kodlar)
        gerekli(oturum.DUZSATIS(kod, g).bulunanUrun > 0);
    satis::OdemeGirisi o;
    o.tur = satis::OdemeTuru::Kart;
    o.kart = QStringLiteral("0");
    o.nakit = QStringLiteral("0");
    o.iskonto = QStringLiteral("0");
    o.fisno = g.fisno;
    return o;
}

// The basket stored with its payment, at a fixed moment.
inline satis::SatisSonucu sepetiKaydet(satis::SatisOturumu &oturum, const satis::OdemeGirisi &odeme)
{
    return oturum.satisiKaydet(odeme, QStringLiteral("KASİYER"), QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
}
