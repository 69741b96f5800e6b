#pragma once

// Small helpers shared by the customer tests.

#include "customers/satirmodeli.h"
#include "tests/support/testfolder.h"

#include <QString>
#include <QStringList>

// Adds a customer row as stored; returns its key.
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

inline void hareketKoy(const TestFolder &folder, qint64 musteri, const QString &tip, const QString &tutar)
{
    folder.yaz(satiryazici::MusteriHareketi{.islemtipi = tip,
                                            .tutar = tutar,
                                            .islemid = QStringLiteral("NAKIT"),
                                            .cariotokod = QString::number(musteri)});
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
