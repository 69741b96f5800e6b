/*
 * Sales-and-purchases report window: the base window gets its object name, title and thirteen
 * column headers, and the constructor adds four figure labels plus the base's count label csayi as
 * tiles. Button6 reloads and Button2 prints, and the list loads once on opening. RaporuYukle reads
 * AlisSatisRaporuOku for the range in DTPicker2 and DTPicker3, turns each movement into a model
 * row and writes the totals into the labels. DokumAl prints the ticked rows together with the
 * label texts, so the printout carries the figures of the last load.
 */
#include "customers/musterialissatisraporu.h"

#include "customers/dokum.h"
#include "customers/raporlar.h"
#include "customers/satirmodeli.h"
#include "data/veribaglanti.h"
#include "ui/dugme.h"

#include <QDateEdit>
#include <QLabel>
#include <QTreeView>

using namespace musteriler;

musterialissatisraporu::musterialissatisraporu(const QString &firmaAdi, QWidget *parent)
    : MusteriRaporPenceresi(
          QStringLiteral("musterialissatisraporu"), QStringLiteral("ALIŞ - SATIŞ RAPORLARI"),
          {QStringLiteral("İşlem tipi"), QStringLiteral("Ürün Kodu"), QStringLiteral("Ürün Adı"),
           QStringLiteral("Birimi"), QStringLiteral("Miktar"), QStringLiteral("Birim Fiyat"),
           QStringLiteral("Tutar"), QStringLiteral("İşlem Tarihi"), QStringLiteral("Açıklama"),
           QStringLiteral("Alış Fiyatı"), QStringLiteral("Cari Kodu"), QStringLiteral("Grup Kodu"),
           QStringLiteral("Adı Soyadı")},
          firmaAdi, parent)
{
    // The placeholder text stays only until the RaporuYukle call at the end of the constructor
    // overwrites it.
    sonbakiyesilbl = adli(new QLabel(QStringLiteral("9,999,99")), QStringLiteral("sonbakiyesilbl"));
    satistoplamlbl = adli(new QLabel(QStringLiteral("9,999,99")), QStringLiteral("satistoplamlbl"));
    alistoplamlbl = adli(new QLabel(QStringLiteral("9,999,99")), QStringLiteral("alistoplamlbl"));
    kazanclbl = adli(new QLabel(QStringLiteral("9,999,99")), QStringLiteral("kazanclbl"));
    rakamEkle(QStringLiteral("NET TUTAR"), sonbakiyesilbl, QColor(0, 128, 0), 36);
    rakamEkle(QStringLiteral("Satış Toplamı"), satistoplamlbl, Qt::black, 22);
    rakamEkle(QStringLiteral("Alış Toplamı"), alistoplamlbl, QColor(0, 0, 139), 22);
    // csayi belongs to the base window; it is filled from the model's row count, not from the
    // report.
    rakamEkle(QStringLiteral("İşlem Sayısı"), csayi, QColor(0, 128, 128), 22);
    rakamEkle(QStringLiteral("Toplam Kazanç"), kazanclbl, QColor(255, 140, 0), 22);
    connect(Button6, &QAbstractButton::clicked, this, &musterialissatisraporu::RaporuYukle);
    connect(Button2, &QAbstractButton::clicked, this, &musterialissatisraporu::DokumAl);
    RaporuYukle();
}

void musterialissatisraporu::RaporuYukle()
{
    const AlisSatisRaporu r = AlisSatisRaporuOku(*VeriBaglanti1, DTPicker2->date(), DTPicker3->date());
    QVector<SatirModeli::Satir> satirlar;
    satirlar.reserve(r.satirlar.size());
    for (const Hareket &h : r.satirlar) {
        SatirModeli::Satir s;
        s.anahtar = h.otokod;
        // Thirteen cells in the order of the headers. Prices and amounts go through listeTutari,
        // and the description is flattened by tekSatir so a multi-line note fits on one row.
        s.hucreler = QStringList{h.islemtipi,
                                 h.urunkodu,
                                 h.urunadi,
                                 h.birimi,
                                 h.miktar,
                                 listeTutari(h.fiyat),
                                 listeTutari(h.tutar),
                                 h.islemtarihi,
                                 tekSatir(h.aciklama),
                                 listeTutari(h.alisfiyati),
                                 h.cari_kodu,
                                 h.grup_kodu,
                                 h.adisoyadi};
        // Sales are black and purchases blue; a movement of any other type keeps the row's default
        // colour.
        if (h.islemtipi == SatisIslemi)
            s.renk = Qt::black;
        else if (h.islemtipi == AlisIslemi)
            s.renk = QColor(0, 0, 255);
        // Counted from 0 in the header list, column 9 is "Alış Fiyatı".
        s.renkliSutun = 9;
        satirlar.append(std::move(s));
    }
    // The model is loaded before the figures are set, so the count written below matches the rows
    // shown.
    model->yukle(std::move(satirlar));
    satistoplamlbl->setText(r.satis.toMoneyText());
    alistoplamlbl->setText(r.alis.toMoneyText());
    sonbakiyesilbl->setText(r.net().toMoneyText());
    kazanclbl->setText(r.kazanc().toMoneyText());
    listeyiSigdir(ListView1);
    csayi->setText(QString::number(model->rowCount()));
}

// The indices pick 0 type, 7 date, 10 customer code, 12 name, 2 product name, 4 quantity, 5 unit
// price and 6 amount. The Memo values are read from the labels, so after dates are changed without
// reloading, the old figures are printed.
void musterialissatisraporu::DokumAl()
{
    // Type, date, customer code and name, product name, quantity, unit price, amount.
    isaretlileriYazdir(this, QStringLiteral("musteri_alis_satis.fr3"), *model, {0, 7, 10, 12, 2, 4, 5, 6},
                       {{QStringLiteral("Memo8"), m_firmaAdi},
                        {QStringLiteral("Memo9"), aralikMetni()},
                        {QStringLiteral("Memo40"), satistoplamlbl->text()},
                        {QStringLiteral("Memo42"), alistoplamlbl->text()},
                        {QStringLiteral("Memo44"), sonbakiyesilbl->text()},
                        {QStringLiteral("Memo46"), kazanclbl->text()},
                        {QStringLiteral("Memo48"), csayi->text()}});
}
