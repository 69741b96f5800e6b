#include "access/sayikutusukorumasi.h"

void sayiKutusunuKoru(MetinKutusu *kutu, const sayikutusu::Tanim &tanim,
                      std::function<VeriBaglanti *()> baglanti)
{
    sayiKutusunuKoru(kutu, tanim, [baglanti = std::move(baglanti), tanim](const QString &yazilan) {
        VeriBaglanti *vb = baglanti();
        if (!vb)
            return QString();
        return sayikutusu::okutulanKod(*vb, tanim, yazilan).value_or(QString());
    });
}

void sayiKutusunuKoru(MetinKutusu *kutu, const sayikutusu::Tanim &tanim, MetinKutusu::EntryCheck kodDenetimi)
{
    kutu->setMaxTypedLength(tanim.hane);
    kutu->setOverflowRefusal(sayikutusu::cokUzun(tanim));
    kutu->setEntryCheck(std::move(kodDenetimi));
}
