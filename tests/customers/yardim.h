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
    QVariantList degerler{kod, grup, ad};
    for (int i = 0; i < 8; ++i)
        degerler.append(diger.value(i));
    degerler.append(bakiye);
    folder.exec(
        QStringLiteral("INSERT INTO MUSTERILER (cari_kodu, grup_kodu, adisoyadi, ev_tel, is_tel, cep_tel, "
                       "eposta, sirket, vdaire, vno, adres, sonbakiye) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
        degerler);
    return folder.value(QStringLiteral("SELECT MAX(otokod_cari) FROM MUSTERILER")).toLongLong();
}

inline void hareketKoy(const TestFolder &folder, qint64 musteri, const QString &tip, const QString &tutar)
{
    folder.exec(
        QStringLiteral("INSERT INTO MUSTERIDATA (islemtipi, tutar, islemid, cariotokod) VALUES (?,?,?,?)"),
        {tip, tutar, QStringLiteral("NAKIT"), QString::number(musteri)});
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
