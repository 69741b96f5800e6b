#include "customers/musteritahsilatborcraporu.h"

#include "customers/dokum.h"
#include "customers/raporlar.h"
#include "customers/satirmodeli.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "ui/dugme.h"

#include <QDateEdit>
#include <QLabel>
#include <QTreeView>

using namespace musteriler;

musteritahsilatborcraporu::musteritahsilatborcraporu(const QString &firmaAdi, QWidget *parent)
    : MusteriRaporPenceresi(
          QStringLiteral("musteritahsilatborcraporu"), QStringLiteral("TAHSİLAT - BORÇ RAPORLARI"),
          {QStringLiteral("İşlem tipi"), QStringLiteral("Tutar"), QStringLiteral("İşlem Tarihi"),
           QStringLiteral("Açıklama"), QStringLiteral("Cari Kodu"), QStringLiteral("Grup Kodu"),
           QStringLiteral("Adı Soyadı")},
          firmaAdi, parent)
{
    sonbakiyesilbl = adli(new QLabel(QStringLiteral("9,999,99")), QStringLiteral("sonbakiyesilbl"));
    tahsilattoplamlbl = adli(new QLabel(QStringLiteral("9,999,99")), QStringLiteral("tahsilattoplamlbl"));
    borctoplamlbl = adli(new QLabel(QStringLiteral("9,999,99")), QStringLiteral("borctoplamlbl"));
    rakamEkle(QStringLiteral("NET TUTAR"), sonbakiyesilbl, QColor(0, 128, 0), 36);
    rakamEkle(QStringLiteral("Tahsilat Toplamı"), tahsilattoplamlbl, QColor(0, 128, 128), 22);
    rakamEkle(QStringLiteral("Borç Toplamı"), borctoplamlbl, QColor(0, 0, 139), 22);
    rakamEkle(QStringLiteral("İşlem Sayısı"), csayi, QColor(0, 128, 128), 22);
    connect(Button6, &QAbstractButton::clicked, this, &musteritahsilatborcraporu::TahsilatBorcYukle);
    connect(Button2, &QAbstractButton::clicked, this, &musteritahsilatborcraporu::DokumAl);
    TahsilatBorcYukle();
}

void musteritahsilatborcraporu::TahsilatBorcYukle()
{
    const TahsilatBorcRaporu r = TahsilatBorcRaporuOku(*VeriBaglanti1, DTPicker2->date(), DTPicker3->date());
    QVector<SatirModeli::Satir> satirlar;
    satirlar.reserve(r.satirlar.size());
    for (const Hareket &h : r.satirlar) {
        SatirModeli::Satir s;
        s.anahtar = h.otokod;
        s.hucreler = QStringList{h.islemtipi, listeTutari(h.tutar), h.islemtarihi, tekSatir(h.aciklama),
                                 h.cari_kodu, h.grup_kodu,          h.adisoyadi};
        satirlar.append(std::move(s));
    }
    model->yukle(std::move(satirlar));
    tahsilattoplamlbl->setText(r.tahsilat.toMoneyText());
    borctoplamlbl->setText(r.borc.toMoneyText());
    sonbakiyesilbl->setText(r.net().toMoneyText());
    listeyiSigdir(ListView1);
    csayi->setText(QString::number(model->rowCount()));
}

void musteritahsilatborcraporu::DokumAl()
{
    // The printout holds the ticked movements; with none ticked it would hold no movement under
    // the figures of the whole list, so it is not made.
    if (model->isaretliSatirlar().isEmpty()) {
        platform::box(this, QStringLiteral("ÖNCELİKLE LİSTEDEN İŞLEMLERİ İŞARETLEYİNİZ."),
                      QStringLiteral("UYARI"), platform::Icon::Information);
        return;
    }
    isaretlileriYazdir(this, QStringLiteral("musteri_tahsilat_borc.fr3"), *model, {0, 2, 4, 6, 3, 1},
                       {{QStringLiteral("Memo8"), m_firmaAdi},
                        {QStringLiteral("Memo9"), aralikMetni()},
                        {QStringLiteral("Memo40"), tahsilattoplamlbl->text()},
                        {QStringLiteral("Memo42"), borctoplamlbl->text()},
                        {QStringLiteral("Memo44"), sonbakiyesilbl->text()},
                        {QStringLiteral("Memo48"), csayi->text()}});
}
