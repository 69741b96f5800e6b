/*
 * The collections and debts report: a MusteriRaporPenceresi with seven columns, plus three total
 * labels and the count. Button6 reloads the report for the range between DTPicker2 and DTPicker3;
 * the constructor loads it once.
 */
#include "customers/musteritahsilatborcraporu.h"

#include "customers/raporlar.h"
#include "customers/satirmodeli.h"
#include "data/veribaglanti.h"
#include "ui/dugme.h"

#include <QDateEdit>
#include <QLabel>
#include <QTreeView>

using namespace musteriler;

musteritahsilatborcraporu::musteritahsilatborcraporu(QWidget *parent)
    : MusteriRaporPenceresi(
          QStringLiteral("musteritahsilatborcraporu"), QStringLiteral("TAHSİLAT - BORÇ RAPORLARI"),
          {QStringLiteral("İşlem tipi"), QStringLiteral("Tutar"), QStringLiteral("İşlem Tarihi"),
           QStringLiteral("Açıklama"), QStringLiteral("Cari Kodu"), QStringLiteral("Grup Kodu"),
           QStringLiteral("Adı Soyadı")},
          QString(), parent)
{
    // The placeholder texts are replaced on the first load.
    sonbakiyesilbl = adli(new QLabel(QStringLiteral("9,999,99")), QStringLiteral("sonbakiyesilbl"));
    tahsilattoplamlbl = adli(new QLabel(QStringLiteral("9,999,99")), QStringLiteral("tahsilattoplamlbl"));
    borctoplamlbl = adli(new QLabel(QStringLiteral("9,999,99")), QStringLiteral("borctoplamlbl"));
    // NET TUTAR comes first and with the largest figure.
    rakamEkle(QStringLiteral("NET TUTAR"), sonbakiyesilbl, QColor(0, 128, 0), 36);
    rakamEkle(QStringLiteral("Tahsilat Toplamı"), tahsilattoplamlbl, QColor(0, 128, 128), 22);
    rakamEkle(QStringLiteral("Borç Toplamı"), borctoplamlbl, QColor(0, 0, 139), 22);
    rakamEkle(QStringLiteral("İşlem Sayısı"), csayi, QColor(0, 128, 128), 22);
    connect(Button6, &QAbstractButton::clicked, this, &musteritahsilatborcraporu::TahsilatBorcYukle);
    // "Döküm &Al" has no action in this window.
    TahsilatBorcYukle();
}

void musteritahsilatborcraporu::TahsilatBorcYukle()
{
    // The range comes from the two date pickers; the rows come back newest first.
    const TahsilatBorcRaporu r = TahsilatBorcRaporuOku(*VeriBaglanti1, DTPicker2->date(), DTPicker3->date());
    QVector<SatirModeli::Satir> satirlar;
    satirlar.reserve(r.satirlar.size());
    for (const Hareket &h : r.satirlar) {
        SatirModeli::Satir s;
        s.anahtar = h.otokod;
        // Amounts are formatted for the list, and the description is put on one line.
        s.hucreler = QStringList{h.islemtipi, listeTutari(h.tutar), h.islemtarihi, tekSatir(h.aciklama),
                                 h.cari_kodu, h.grup_kodu,          h.adisoyadi};
        satirlar.append(std::move(s));
    }
    model->yukle(std::move(satirlar));
    tahsilattoplamlbl->setText(r.tahsilat.toMoneyText());
    borctoplamlbl->setText(r.borc.toMoneyText());
    // Net is taken from the report, not worked out here.
    sonbakiyesilbl->setText(r.net().toMoneyText());
    listeyiSigdir(ListView1);
    csayi->setText(QString::number(model->rowCount()));
}
