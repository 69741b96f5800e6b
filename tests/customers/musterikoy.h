#pragma once

// The customers, account movements and notes the customer tests store, and one column of a
// list's model.

#include "common/decimal.h"
#include "customers/satirmodeli.h"
#include "tests/support/testfolder.h"

#include <QString>
#include <QStringList>

// Adds a customer row as stored (sonbakiye the text a card stored last; the windows show the
// balance of the movements); returns its key.
inline qint64 musteriKoy(const TestFolder &folder, const QString &kod, const QString &ad,
                         const QString &bakiye = QStringLiteral("0"),
                         const QString &grup = QStringLiteral("TOPTAN"), const QStringList &diger = {})
{
    // diger: ev_tel, is_tel, cep_tel, eposta, sirket, vdaire, vno, adres (missing ones empty)
    folder.yaz(satiryazici::Musteri{.cari_kodu = kod,
                                    .grup_kodu = grup,
                                    .adisoyadi = ad,
                                    .ev_tel = diger.value(0),
                                    .is_tel = diger.value(1),
                                    .cep_tel = diger.value(2),
                                    .eposta = diger.value(3),
                                    .sirket = diger.value(4),
                                    .vdaire = diger.value(5),
                                    .vno = diger.value(6),
                                    .adres = diger.value(7),
                                    .sonbakiye = bakiye});
    return folder.sonAnahtar();
}

// A movement as stored (no date: counted on every day).
inline void hareketKoy(const TestFolder &folder, qint64 musteri, const QString &tip, const QString &tutar,
                       const QString &islemtarihi = {})
{
    folder.yaz(satiryazici::MusteriHareketi{.islemtipi = tip,
                                            .tutar = tutar,
                                            .islemtarihi = islemtarihi.isEmpty() ? QVariant() : islemtarihi,
                                            .islemid = QStringLiteral("NAKIT"),
                                            .cariotokod = QString::number(musteri)});
}

// One movement with no date that gives the customer the balance (an added debt, or a collection
// for a balance below zero); none for a balance of zero.
inline void bakiyeKoy(const TestFolder &folder, qint64 musteri, const QString &bakiye)
{
    const std::optional<Decimal> tutar = Decimal::parse(bakiye);
    if (tutar && !tutar->isZero())
        hareketKoy(folder, musteri,
                   tutar->isNegative() ? QStringLiteral("TAHSILAT AL") : QStringLiteral("BORC EKLE"),
                   (tutar->isNegative() ? -*tutar : *tutar).toPlainText());
}

inline void notKoy(const TestFolder &folder, qint64 musteri, const QString &konu)
{
    folder.exec(QStringLiteral("INSERT INTO MUSTERINOTLAR (konubaslik, otokodcari) VALUES (?,?)"),
                {konu, QString::number(musteri)});
}

// The texts of one column of a list's model, row by row.
inline QStringList sutun(const SatirModeli *m, int c)
{
    QStringList s;
    for (int r = 0; r < m->rowCount(); ++r)
        s.append(m->hucre(r, c));
    return s;
}
