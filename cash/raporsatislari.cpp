/*
 * Builds and fills the sale list and its six figure labels that the per-user and per-product
 * report windows share, and prints the ticked rows. satisListesi and satisRakamlari are called
 * once while a window is built. satislariGoster then replaces the rows and figures on each listing
 * and records in the figures' RakamDenetimi whether every total could be had. satisDokumuAl checks
 * that record before printing and takes the printed figures from the labels' current text, so a
 * printout always reflects the last listing.
 */
#include "cash/raporsatislari.h"

#include "cash/kasaraporkayit.h"
#include "cash/pencereyardim.h"
#include "common/settings.h"
#include "common/turkish.h"
#include "report/raporcikti.h"
#include "ui/listegorunumu.h"
#include "ui/pencere.h"

#include <QGridLayout>
#include <QLabel>

namespace kasapencere {

ListeGorunumu *satisListesi(QWidget *pencere)
{
    auto *liste = adli(new ListeGorunumu(pencere), QStringLiteral("ListView1"));
    liste->setCheckBoxes(true);
    liste->setHeaderLabels({QStringLiteral("Barkod"), QStringLiteral("Ürün Cinsi"), QStringLiteral("Miktar"),
                            QStringLiteral("Satış Fiyatı"), QStringLiteral("İskonto"),
                            QStringLiteral("Tutar"), QStringLiteral("Tarih"), QStringLiteral("Kullanıcı"),
                            QStringLiteral("Ürün Grup Kodu")});
    liste->setColumnKinds({});
    return liste;
}

SatisRakamlari satisRakamlari(QGridLayout *izgara, int ilkSutun, const QString &bosMiktar, QWidget *ust)
{
    const QColor lacivert(0, 0, 128);
    // The figure labels share one colour and parent; only the name and the starting text differ.
    const auto rakam = [&](const char *ad, const QString &metin) {
        return rakamEtiketi(QString::fromLatin1(ad), metin, lacivert, ust);
    };
    const QString sifir = QStringLiteral("0,00");
    const SatisRakamlari r{rakam("alistoplamlbl", sifir),       rakam("satistoplamlbl", sifir),
                           rakam("iskontotoplbl", sifir),       rakam("toplamkarlbl", sifir),
                           rakam("miktartoplamlbl", bosMiktar), rakam("islemsayisi", QStringLiteral("0"))};
    const QList<QPair<QString, QLabel *>> basliklar = {{QStringLiteral("Alış Toplam"), r.alistoplamlbl},
                                                       {QStringLiteral("Satış Toplam"), r.satistoplamlbl},
                                                       {QStringLiteral("İskonto Top"), r.iskontotoplbl},
                                                       {QStringLiteral("Toplam Kar"), r.toplamkarlbl},
                                                       {QStringLiteral("Miktar Toplam"), r.miktartoplamlbl},
                                                       {QStringLiteral("İşlem Sayısı"), r.islemsayisi}};
    int sutun = ilkSutun;
    // Headings go in row 0 and figures in row 1, one column per pair from ilkSutun on; with
    // ilkSutun 2 the six pairs fill columns 2 to 7.
    for (const auto &[yazi, etiket] : basliklar) {
        // Each figure starts where its heading starts, under it, not at the right end of its
        // column next to the following heading.
        etiket->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        izgara->addWidget(new QLabel(yazi, ust), 0, sutun);
        izgara->addWidget(etiket, 1, sutun++);
    }
    return r;
}

void satislariGoster(ListeGorunumu *liste, SatisRakamlari &rakamlar, const kasarapor::SatisListesi &satislar,
                     bool iskontoBicimli)
{
    // Clearing first makes each call replace the previous listing instead of adding to it; the new
    // items are collected and added in one call.
    liste->clear();
    QList<QTreeWidgetItem *> ogeler;
    ogeler.reserve(satislar.satirlar.size());
    for (const kasarapor::SatisSatiri &s : satislar.satirlar) {
        auto *oge =
            new QTreeWidgetItem(QStringList{s.barkod, s.uruncinsi, s.miktar, kasarapor::paraMetni(s.satfiyat),
                                            iskontoBicimli ? kasarapor::paraMetni(s.iskonto) : s.iskonto,
                                            kasarapor::paraMetni(s.tutar), s.tarih, s.kasa_adi, s.grupkodu});
        // The line's key stays on the row as its tag, and every row starts unticked, so a printout
        // holds only the rows ticked after this listing.
        ListeGorunumu::setTag(oge, s.otokod);
        oge->setCheckState(0, Qt::Unchecked);
        ogeler.append(oge);
    }
    liste->addTopLevelItems(ogeler);
    rakamlar.alistoplamlbl->setText(satislar.toplam.alis.toMoneyText());
    rakamlar.satistoplamlbl->setText(satislar.toplam.satis.toMoneyText());
    rakamlar.iskontotoplbl->setText(satislar.toplam.iskonto.toMoneyText());
    // The profit is worked out by the total's kar() and is not a stored column.
    rakamlar.toplamkarlbl->setText(satislar.toplam.kar().toMoneyText());
    rakamlar.miktartoplamlbl->setText(satislar.toplam.miktar.toPlainText());
    // The operation count is the number of rows now in the list, not a figure from the totals.
    rakamlar.islemsayisi->setText(QString::number(liste->topLevelItemCount()));
    SutunlariSigdir(liste);
    const kasarapor::SatisToplami &t = satislar.toplam;
    // The record is made after the labels are set; satisDokumuAl consults it before it prints
    // anything.
    rakamlar.denetim.listelendi(liste->window(), hepsiSigdi({t.alis, t.satis, t.iskonto, t.miktar}));
}

void satisDokumuAl(QWidget *pencere, ListeGorunumu *liste, const SatisRakamlari &rakamlar,
                   const QDate &ilkGun, const QDate &sonGun, const SatisDokumu &dokum,
                   const QString &firmaAdi, const QList<QPair<QString, QString>> &ekMemolar)
{
    // Nothing is printed while a figure of the last listing could not be had; the window passed in
    // is the one the refusal is shown over.
    if (!rakamlar.denetim.dokumAlinabilir(pencere))
        return;
    const QString tablo = QStringLiteral("tablo_glr");
    // A step that fails is skipped; a printout whose rows cannot be kept is refused with a box.
    Fr_raport_module &r = Fr_raport_module::program();
    r.RaporTablosuHazirla(tablo, QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/S11#/"));
    // Only the ticked rows are written, read from the list at print time rather than from the
    // listing's data.
    r.RaporSatirlariYaz(tablo, ListeGorunumu::texts(liste->checkedRows(), 7));
    r.RaporSablonuYukle(programPath(dokum.sablon), QStringLiteral("Page1"));
    r.RaporBandinaBagla(QStringLiteral("MasterData1"), tablo);
    // The fifth field's memo comes from dokum because the two windows' templates name it
    // differently; the other six are the same in both.
    r.MemolaraAlanBagla(tablo, {{QStringLiteral("Memo1"), QStringLiteral("S1")},
                                {QStringLiteral("Memo2"), QStringLiteral("S2")},
                                {QStringLiteral("Memo3"), QStringLiteral("S3")},
                                {QStringLiteral("Memo21"), QStringLiteral("S4")},
                                {dokum.iskontoSutunuMemosu, QStringLiteral("S5")},
                                {QStringLiteral("Memo12"), QStringLiteral("S6")},
                                {QStringLiteral("Memo13"), QStringLiteral("S7")}});
    r.MemoyaYaz(QStringLiteral("Memo18"), dateText(ilkGun));
    r.MemoyaYaz(QStringLiteral("Memo20"), dateText(sonGun));
    // The figures are copied from the labels' text, so the printout shows exactly what the window
    // shows, already formatted.
    r.MemoyaYaz(QStringLiteral("Memo40"), rakamlar.alistoplamlbl->text());
    r.MemoyaYaz(QStringLiteral("Memo44"), rakamlar.satistoplamlbl->text());
    r.MemoyaYaz(QStringLiteral("Memo42"), rakamlar.toplamkarlbl->text());
    r.MemoyaYaz(dokum.iskontoToplamiMemosu, rakamlar.iskontotoplbl->text());
    r.MemoyaYaz(QStringLiteral("Memo47"), rakamlar.islemsayisi->text());
    r.MemoyaYaz(QStringLiteral("Memo16"), rakamlar.miktartoplamlbl->text());
    // Extra memos from the caller are written after the standard figures and before the firm name.
    for (const auto &[memo, metin] : ekMemolar)
        r.MemoyaYaz(memo, metin);
    r.MemoyaYaz(QStringLiteral("Memo8"), firmaAdi);
    r.RaporuOnizle(pencere);
}

} // namespace kasapencere
