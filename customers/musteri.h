#pragma once

// Customers, customer groups and the customer list without a window: the checks of the
// add/edit window, the next free code, the writes, the list's search, the balance state, the
// delete guard and the list's column widths. All in namespace musteriler; the windows of this
// folder only wire their controls to it.
//
// MUSTERILER holds one row per customer (key otokod_cari); a customer carries a copy of its
// group's name. Every value is text; the stored balance sonbakiye is a Turkish amount
// ("1.234,50", "-250,00", "0" for a new customer) written with every movement and by the account
// card. The windows show the balance of the movements up to today instead (hesap.h), which the
// stored text lags behind once a movement dated later comes due.

#include "access/denetim.h"
#include "common/decimal.h"

#include <QList>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

class VeriBaglanti;

namespace musteriler {

struct Musteri
{
    qint64 otokod_cari = 0;
    QString cari_kodu;
    QString grup_kodu;
    QString adisoyadi;
    QString ev_tel;
    QString is_tel;
    QString cep_tel;
    QString eposta;
    QString sirket;
    QString vdaire;
    QString vno;
    QString adres; // line breaks kept
    QString sonbakiye;
};

// --- the add/edit window -----------------------------------------------------------------------

// The checks of "&Onayla" in their order: code (focus mkodu), group (grpkodu), name (aditxt). Only
// the empty text counts as empty: a blank is content.
Denetim KayitDenetimi(const QString &kod, const QString &grup, const QString &ad);

// 1 when a customer has exactly this code (as text: "007" is not "7"), else 0; none when the
// customers could not be read (the data-access object has shown why): a code is never taken
// for free on a failed read.
std::optional<int> UrunKodVArmi(VeriBaglanti &vb, const QString &kod);

// The next free code: the greatest stored code that is a whole number, plus 1 ("1" with none).
// Codes compare as numbers, so after 9 and 10 comes 11. None when the codes could not be read (the
// data-access object has shown why).
std::optional<QString> SiradakiKod(VeriBaglanti &vb);

// The row as the window stores it: code, name, company, tax office and address Turkish
// upper-cased, the rest as typed.
Musteri saklanacakHali(const Musteri &m);

// Inserts the customer with the balance "0"; false (reason in *neden) when nothing was stored.
bool MusteriEkle(VeriBaglanti &vb, const Musteri &m, QString *neden = nullptr);
// Updates the eleven identity columns of the customer (never sonbakiye).
bool MusteriDuzenle(VeriBaglanti &vb, qint64 otokod, const Musteri &m, QString *neden = nullptr);
// The stored row, address with its line breaks; nullopt when there is none.
std::optional<Musteri> MusteriOku(VeriBaglanti &vb, qint64 otokod);

// --- groups --------------------------------------------------------------------------------------

struct Grup
{
    qint64 otokod = 0;
    QString ad;
};
// The groups ordered by name ("SELECT * from CARI_GRUPLAR order by gruplar ASC ").
QList<Grup> GruplariOku(VeriBaglanti &vb);
// The name as typed (blanks and case kept; the same name may be added twice).
bool GrupEkle(VeriBaglanti &vb, const QString &ad, QString *neden = nullptr);
bool GrupSil(VeriBaglanti &vb, qint64 otokod, QString *neden = nullptr);

// --- the list ------------------------------------------------------------------------------------

// The customers whose code, group, name, three telephones, e-mail, company, tax office, tax
// number or address contains the search text (Turkish letters in any case; % and _ match any
// run and any one character), as keys in the order of the names. An empty text lists everyone.
QVector<qint64> CariAnahtarlari(VeriBaglanti &vb, const QString &arama);
// The rows of these keys, in the order of the keys (keys without a row are left out).
QVector<Musteri> CarileriOku(VeriBaglanti &vb, const QVector<qint64> &anahtarlar);

enum class Durum { Borclu, Alacakli, Temiz, Okunamaz };
// The state by the sign of a balance; Okunamaz for one that cannot be had.
Durum durum(const std::optional<Decimal> &bakiye);
// "BORÇLU", "ALACAKLI", "TEMİZ"; empty for Okunamaz.
QString durumMetni(Durum d);
// A balance as the list shows it ("#,##0.00"); "?" for one that cannot be had, as the card shows.
QString bakiyeMetni(const std::optional<Decimal> &bakiye);
// The address on one line: each line break a blank.
QString tekSatir(const QString &metin);

// --- delete --------------------------------------------------------------------------------------

// Why the customer may not be deleted, as the box says it; none when it may. Its balance today,
// the one the list shows, is not 0 or cannot be had: BakiyeVarMetni. Else a movement of the
// customer dated after today (whatever the later movements add up to): the refusal names the
// first of them.
std::optional<QString> SilmeEngeli(VeriBaglanti &vb, qint64 otokod);
// 1 when SilmeEngeli refuses the delete, else 0.
int BakiyesiVarmi(VeriBaglanti &vb, qint64 otokod);
// The refusal of a customer's delete while a balance is left.
QString BakiyeVarMetni();
// Deletes the customer's row; its movements (MUSTERIDATA) and notes (MUSTERINOTLAR) stay. Refused
// with the text of SilmeEngeli read under the write lock (*engellendi true), nothing deleted.
bool MusteriSil(VeriBaglanti &vb, qint64 otokod, QString *neden = nullptr, bool *engellendi = nullptr);

// --- column widths -------------------------------------------------------------------------------

constexpr int SutunSayisi = 12;
// The widths of the first twelve list columns in pixels, from the twips stored in STUNLAR
// (the last row wins); a value that is no positive number is nullopt, the column keeps its width.
std::array<std::optional<int>, SutunSayisi> SutunGenislikleriOku(VeriBaglanti &vb);
// Stores the widths (pixels) as twips in every row of STUNLAR.
bool SutunGenislikleriniKaydet(VeriBaglanti &vb, const std::array<int, SutunSayisi> &genislikler,
                               QString *neden = nullptr);

} // namespace musteriler
