/*
 * Builds the shared sample records: each call fills a fresh default-constructed record field by
 * field and returns it, so a test may change its copy freely.
 */
#include "tests/support/ornekler.h"

FirmaKaydi ornekFirma()
{
    FirmaKaydi f;
    f.firma_adimiz = QStringLiteral("KÖŞE BAKKAL");
    f.firmaceptel = QStringLiteral("0555 111 22 33");
    f.firmaistel = QStringLiteral("0212 444 55 66");
    f.firmafaks = QStringLiteral("0212 444 55 67");
    f.firmawebsite = QStringLiteral("www.kosebakkal.example");
    f.firmaemail = QStringLiteral("bilgi@kosebakkal.example");
    f.firmaticno = QStringLiteral("TS-98765");
    f.firmaadres = QStringLiteral("ÇARŞI CAD. 5");
    f.firmavd = QStringLiteral("MERKEZ");
    f.firmavno = QStringLiteral("1234567890");
    return f;
}

// The six arguments are stored as given, without parsing; every field not named here keeps its
// default-constructed value.
satis::SatisSatiri ornekSatir(const QString &barkod, const QString &ad, const QString &miktar,
                              const QString &fiyat, const QString &iskonto, const QString &tutar)
{
    satis::SatisSatiri s;
    s.barkod = barkod;
    s.uruncinsi = ad;
    s.miktar = miktar;
    s.satfiyat = fiyat;
    s.iskonto = iskonto;
    s.tutar = tutar;
    return s;
}
