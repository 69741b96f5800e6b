#pragma once

// The central bank's feed as the tests write it: five currencies, one currency element as the bank
// writes it, a feed of elements, and a currency's row as the rate list shows it.

#include <QByteArray>
#include <QList>
#include <QString>

namespace kurfikstur {

struct Doviz
{
    QString kod;
    QString isim;
    QString alis;
    QString satis;
};

const Doviz Dolar{QStringLiteral("USD"), QStringLiteral("ABD DOLARI"), QStringLiteral("1.7896"),
                  QStringLiteral("1.7982")};
const Doviz Avustralya{QStringLiteral("AUD"), QStringLiteral("AVUSTRALYA DOLARI"), QStringLiteral("1.8850"),
                       QStringLiteral("1.8973")};
const Doviz Danimarka{QStringLiteral("DKK"), QStringLiteral("DANİMARKA KRONU"), QStringLiteral("0.31632"),
                      QStringLiteral("0.31788")};
const Doviz Euro{QStringLiteral("EUR"), QStringLiteral("EURO"), QStringLiteral("2.3561"),
                 QStringLiteral("2.3675")};
const Doviz Sterlin{QStringLiteral("GBP"), QStringLiteral("İNGİLİZ STERLİNİ"), QStringLiteral("2.8011"),
                    QStringLiteral("2.8157")};

// One currency element as the central bank writes it: unit, Turkish name, English name, forex
// buying and selling, banknote buying and selling.
inline QByteArray dovizOgesi(const Doviz &d)
{
    return QStringLiteral("<Currency CrossOrder=\"0\" Kod=\"%1\" CurrencyCode=\"%1\">\n"
                          "  <Unit>1</Unit>\n  <Isim>%2</Isim>\n  <CurrencyName>X</CurrencyName>\n"
                          "  <ForexBuying>%3</ForexBuying>\n  <ForexSelling>%4</ForexSelling>\n"
                          "  <BanknoteBuying>%3</BanknoteBuying>\n  <BanknoteSelling>%4</BanknoteSelling>\n"
                          "</Currency>\n")
        .arg(d.kod, d.isim, d.alis, d.satis)
        .toUtf8();
}

inline QByteArray besleme(const QList<QByteArray> &ogeler)
{
    QByteArray xml("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<Tarih_Date Tarih=\"15.03.2012\" Date=\"03/15/2012\" Bulten_No=\"2012/52\">\n");
    for (const QByteArray &oge : ogeler)
        xml += oge;
    return xml + "</Tarih_Date>\n";
}

inline QByteArray besleme(const QList<Doviz> &dovizler)
{
    QList<QByteArray> ogeler;
    for (const Doviz &d : dovizler)
        ogeler.append(dovizOgesi(d));
    return besleme(ogeler);
}

// A row as the window's list shows it: name, buying, selling.
inline QString satir(const Doviz &d)
{
    return d.isim + QLatin1Char('|') + d.alis + QLatin1Char('|') + d.satis;
}

} // namespace kurfikstur
