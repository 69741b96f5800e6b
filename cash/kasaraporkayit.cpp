/*
 * Storage-side helpers of the cash reports. They cover sale lines read through the sales report
 * loader, a product search, best-seller grouping and ranking, an xlsx workbook writer built on
 * libxlsxwriter, and the reading and correcting of ODEMELER payment rows. A read opens a record
 * set with KayitDizisiOLUSTUR, takes tumSatirlar, then closes it with KayitDizisiKAPAT. A
 * correction goes through odemeyiDuzelt: it opens a transaction, rereads the row with odeme, runs
 * duzeltmeEngeli and then duzeltmeDenetimi, and only then updates three columns of that row.
 */
#include "cash/kasaraporkayit.h"

#include "access/denetim.h"
#include "common/calismakitabi.h"
#include "common/turkish.h"
#include "data/tarihno.h"
#include "data/veribaglanti.h"
#include "reports/satisrapor.h"

#include <QHash>

#include <algorithm>

namespace kasarapor {
namespace {

// Reads a stored text through parseOrZero. Used where a value must still compare or add: the
// best-seller tie order and the payment sum checks.
Decimal sayi(const QString &metin)
{
    return Decimal::parseOrZero(metin);
}

} // namespace

// --- sale lines -----------------------------------------------------------------------------

SatisListesi satislar(VeriBaglanti &vb, const SatisSuzgeci &suzgec)
{
    // The sales reports' loader: the keys and totals of the lines, then the lines themselves.
    satisrapor::Filtre filtre;
    filtre.bas = suzgec.ilkGun;
    filtre.son = suzgec.sonGun;
    filtre.kullanici = suzgec.kullanici;
    filtre.barkod = suzgec.barkod;
    filtre.turTam = true;
    satisrapor::Liste bulunan;
    SatisListesi liste;
    QString hata;
    // A failed key/total load returns an empty list marked unread, never partial figures.
    if (!satisrapor::yukle(vb, filtre, &bulunan, &hata)) {
        liste.okundu = false;
        return liste;
    }
    const QHash<qint64, satisrapor::Satir> satirlar =
        satisrapor::satirlariOku(vb, satisrapor::Tablo::Kayitlar, bulunan.anahtarlar, &hata);
    // The error text decides here, not an empty map: a range with no lines gives an empty map and
    // no error.
    if (!hata.isEmpty()) {
        liste.okundu = false;
        return liste;
    }
    liste.satirlar.reserve(bulunan.anahtarlar.size());
    // Keeps the loader's key order. A key missing from the read map is skipped, while the totals
    // below still come from the loader.
    for (qint64 anahtar : bulunan.anahtarlar) {
        const auto it = satirlar.constFind(anahtar);
        if (it == satirlar.cend())
            continue;
        liste.satirlar.append(*it);
    }
    // The totals are copied from the loader, not summed from the rows appended above.
    const satisrapor::Toplamlar &t = bulunan.toplam;
    liste.toplam.alis = t.alis;
    liste.toplam.satis = t.satis;
    liste.toplam.iskonto = t.iskonto;
    liste.toplam.miktar = t.miktar;
    liste.toplam.sayi = t.islemSayisi;
    return liste;
}

QString paraMetni(const QString &kayitli)
{
    // A number comes back as money text; anything else is returned exactly as stored.
    const std::optional<Decimal> deger = Decimal::parse(kayitli);
    return deger ? deger->toMoneyText() : kayitli;
}

// --- products of the per-product report --------------------------------------------------------

std::optional<QVector<RaporUrunu>> raporUrunleriniAra(VeriBaglanti &vb, const QString &yazilan)
{
    // The typed text is a value of the query, never part of its text: "%" and "_" match
    // themselves.
    QString aranan = TurkceBuyukHarf(yazilan);
    // Backslashes are doubled first; done after the other two, it would double the backslashes
    // just added. "a%b" becomes "A\%B", then the pattern "%A\%B%".
    aranan.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    // A match anywhere in the barcode or the product name.
    const QString desen = QLatin1Char('%') + aranan + QLatin1Char('%');
    // A non-zero result is a failed query and gives none; an empty vector means no product
    // matched.
    if (vb.KayitDizisiOLUSTUR(
            QStringLiteral("SELECT otokod, barkod, uruncinsi FROM URUNLER WHERE barkod LIKE ? "
                           "ESCAPE '\\' OR uruncinsi LIKE ? ESCAPE '\\' ORDER BY uruncinsi ASC"),
            {desen, desen}) != 0)
        return std::nullopt;
    QVector<RaporUrunu> urunler;
    for (const QStringList &s : vb.tumSatirlar())
        urunler.append({s.value(0), s.value(1), s.value(2)});
    vb.KayitDizisiKAPAT();
    return urunler;
}

// --- best sellers ---------------------------------------------------------------------------

std::optional<Decimal> EnCokSatan::ortalamaFiyat() const
{
    // A quantity that sums to zero gives an average of zero rather than a division. Otherwise the
    // total is divided by the quantity, e.g. 30.00 over 4 gives 7.5.
    const std::optional<Decimal> m = miktar.toDecimal();
    if (m && m->isZero())
        return Decimal();
    return toplamTutar.toDecimal() / m;
}

// Only lines whose id is exactly 'SATIS', compared byte by byte, within the tarihno bounds of the
// two days.
const char EnCokSatanSorgusu[] = "SELECT barkod, uruncinsi, satfiyat, tutar, miktar FROM KAYITLAR "
                                 "WHERE tarihno BETWEEN ? AND ? AND id = 'SATIS' COLLATE BINARY";

QVector<EnCokSatan> enCokSatanlar(VeriBaglanti &vb, const QDate &ilkGun, const QDate &sonGun, bool fiyataGore,
                                  bool *okundu)
{
    QVector<EnCokSatan> gruplar;
    // Stays false until the groups are read and sorted, so a failed read is told apart from an
    // empty range.
    if (okundu)
        *okundu = false;
    // The lines are grouped while they are read, never held all at once: a month is tens of
    // thousands of lines and a few thousand groups. Groups go by the texts exactly.
    QHash<QString, int> sira;
    const int sonuc =
        vb.satirSatirOku(QString::fromLatin1(EnCokSatanSorgusu),
                         {tarihno::gunBasi(ilkGun), tarihno::gunSonu(sonGun)}, [&](const QStringList &s) {
                             // The 0x1F separator keeps "AB"+"C" and "A"+"BC" in different groups.
                             // With fiyataGore, the price and the line amount join the key, so one
                             // product sold at two prices forms two groups.
                             QString anahtar = s.at(0) + QChar(0x1F) + s.at(1);
                             if (fiyataGore)
                                 anahtar += QChar(0x1F) + s.at(2) + QChar(0x1F) + s.at(3);
                             auto it = sira.constFind(anahtar);
                             if (it == sira.cend()) {
                                 // A new group gets the next index; its texts come from the first
                                 // line that formed it.
                                 it = sira.insert(anahtar, gruplar.size());
                                 EnCokSatan g;
                                 g.barkod = s.at(0);
                                 g.uruncinsi = s.at(1);
                                 if (fiyataGore) {
                                     g.satfiyat = s.at(2);
                                     g.tutar = s.at(3);
                                 }
                                 gruplar.append(g);
                             }
                             EnCokSatan &g = gruplar[*it];
                             // Quantity and amount are summed from the stored texts; each line
                             // adds one to the count the ranking uses.
                             g.miktar.addText(s.at(4));
                             g.toplamTutar.addText(s.at(3));
                             ++g.satirSayisi;
                         });
    // A failed read returns an empty vector with *okundu still false.
    if (sonuc != 0)
        return {};
    // Ranked by the number of sale lines alone: the quantity and the amount play no part. Groups
    // of as many lines keep a fixed order by their texts.
    std::sort(gruplar.begin(), gruplar.end(), [](const EnCokSatan &a, const EnCokSatan &b) {
        if (a.satirSayisi != b.satirSayisi)
            return a.satirSayisi > b.satirSayisi;
        if (a.barkod != b.barkod)
            return a.barkod < b.barkod;
        if (a.uruncinsi != b.uruncinsi)
            return a.uruncinsi < b.uruncinsi;
        // Equal texts are then ordered by price and amount as numbers, a text that is no number
        // counting as zero.
        if (sayi(a.satfiyat) != sayi(b.satfiyat))
            return sayi(a.satfiyat) < sayi(b.satfiyat);
        return sayi(a.tutar) < sayi(b.tutar);
    });
    if (okundu)
        *okundu = true;
    return gruplar;
}

namespace {

// XML 1.0 cannot carry most control characters; a cell drops them.
QByteArray hucreMetni(const QString &metin)
{
    // Keeps tab, LF, CR and every character from 0x20 up; "A\x01B" is written as "AB".
    QString temiz;
    temiz.reserve(metin.size());
    for (QChar c : metin) {
        if (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r')
            temiz.append(c);
    }
    return temiz.toUtf8();
}

} // namespace

bool calismaKitabiYaz(const QString &yol, const QStringList &basliklar, const QVector<QStringList> &satirlar,
                      const QList<int> &sayiSutunlari, QString *hata)
{
    // The file is opened through CalismaKitabi; when no workbook could be made, its error is
    // passed on.
    CalismaKitabi kitap(yol);
    if (!kitap.kitap())
        return hataVer(hata, kitap.hata());
    lxw_worksheet *sayfa = workbook_add_worksheet(kitap.kitap(), "Sayfa1");
    auto satirYaz = [&](lxw_row_t r, const QStringList &hucreler, bool baslik) {
        for (int k = 0; k < hucreler.size(); ++k) {
            const QString &metin = hucreler.at(k);
            // Only data cells of the listed columns are parsed. Headers and other columns are
            // always written as text.
            const std::optional<Decimal> deger =
                !baslik && sayiSutunlari.contains(k) ? Decimal::parse(metin) : std::nullopt;
            if (deger) {
                worksheet_write_number(sayfa, r, lxw_col_t(k),
                                       deger->toPlainText().replace(u',', u'.').toDouble(), nullptr);
            } else if (!metin.isEmpty()) {
                // Text is always a string cell, never a formula, whatever it starts with.
                worksheet_write_string(sayfa, r, lxw_col_t(k), hucreMetni(metin).constData(), nullptr);
            }
        }
    };
    // Headers go in row 0 and data rows from row 1, keeping the order of satirlar.
    satirYaz(0, basliklar, true);
    for (int r = 0; r < satirlar.size(); ++r)
        satirYaz(lxw_row_t(r + 1), satirlar.at(r), false);
    // bitir closes the workbook and writes the file; a failure there is reported like a failed
    // open.
    if (!kitap.bitir())
        return hataVer(hata, kitap.hata());
    return true;
}

// --- payments -------------------------------------------------------------------------------

namespace {

// The column order matches the positions odemeSatiri reads. The trailing space lets a WHERE clause
// be appended directly.
const QString OdemeSutunlari = QStringLiteral(
    "SELECT otokod, islemtarihi, kartodemetutari, nakitodemetutari, toplamtutar, iskontotutari, "
    "kullanici, fisno FROM ODEMELER ");

Odeme odemeSatiri(const QStringList &s)
{
    // Positions 0 to 7 fill Odeme in the order of the SELECT list above.
    return {s.value(0), s.value(1), s.value(2), s.value(3), s.value(4), s.value(5), s.value(6), s.value(7)};
}

const QString IadeOdemesi =
    QStringLiteral("BU KAYIT BİR SATIŞ İADESİNİN ÖDEMESİDİR; TUTARLARI İADEDEN GELİR VE DÜZELTİLEMEZ.");

const QString FissizOdeme =
    QStringLiteral("BU ÖDEME BİR FİŞ NUMARASINA BAĞLI DEĞİL (BARKODSUZ SATIŞ YA DA ESKİ BİR KAYIT); "
                   "SATIRLARI İADE EDİLİRSE PARA SATIŞ TÜRÜNE GÖRE NAKİT YA DA KARTA GERİ ÖDENİR.\n"
                   "ÖDEMESİ DÜZELTİLEMEZ; YANLIŞ GİRİLEN SATIŞI İADE EDİP YENİDEN YAPIN.");

} // namespace

OdemeListesi odemeler(VeriBaglanti &vb, const QDate &ilkGun, const QDate &sonGun)
{
    OdemeListesi liste;
    // Rows come in tarihno order, then otokod order for rows of the same moment.
    if (vb.KayitDizisiOLUSTUR(
            OdemeSutunlari + QStringLiteral("WHERE tarihno BETWEEN ? AND ? ORDER BY tarihno ASC, otokod ASC"),
            {tarihno::gunBasi(ilkGun), tarihno::gunSonu(sonGun)}) != 0) {
        liste.okundu = false;
        return liste;
    }
    const QVector<QStringList> satirlar = vb.tumSatirlar();
    // The record set is closed before the rows are turned into payments and summed.
    vb.KayitDizisiKAPAT();
    liste.odemeler.reserve(satirlar.size());
    for (const QStringList &s : satirlar) {
        Odeme o = odemeSatiri(s);
        liste.kart.addText(o.kart);
        liste.nakit.addText(o.nakit);
        liste.toplam.addText(o.toplam);
        liste.odemeler.append(std::move(o));
    }
    return liste;
}

// None both when the query fails and when no row has this key; odemeyiDuzelt tells them apart with
// hataVar.
std::optional<Odeme> odeme(VeriBaglanti &vb, const QString &otokod)
{
    if (vb.KayitDizisiOLUSTUR(OdemeSutunlari + QStringLiteral("WHERE otokod = ?"), {otokod}) != 0)
        return std::nullopt;
    const QVector<QStringList> satirlar = vb.tumSatirlar();
    vb.KayitDizisiKAPAT();
    if (satirlar.isEmpty())
        return std::nullopt;
    return odemeSatiri(satirlar.at(0));
}

std::optional<QString> duzeltmeEngeli(VeriBaglanti &vb, const Odeme &o)
{
    // A negative stored total marks the payment row of a return.
    const std::optional<Decimal> toplam = Decimal::parse(o.toplam);
    if (toplam && toplam->isNegative())
        return IadeOdemesi;
    // Nothing ties such a payment to its lines: a return refunds each line by its own payment
    // kind, so parts corrected here would no longer be what comes back out of the drawer.
    if (o.fisno.isEmpty())
        return FissizOdeme;
    // The sale's own row is the first that names the receipt; every later one is a refund.
    if (vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT otokod FROM ODEMELER WHERE fisno = ? AND fisno = ? "
                                             "COLLATE BINARY ORDER BY otokod LIMIT 2"),
                              {o.fisno, o.fisno}) != 0)
        return QStringLiteral("ÖDEME KAYITLARI OKUNAMADI; DÜZELTME YAPILMADI.");
    const QVector<QStringList> satirlar = vb.tumSatirlar();
    vb.KayitDizisiKAPAT();
    // An empty result passes this check.
    if (!satirlar.isEmpty() && satirlar.first().value(0) != o.otokod)
        return IadeOdemesi;
    if (satirlar.size() > 1)
        return QStringLiteral("BU SATIŞIN FİŞİNDEN (%1) İADE YAPILMIŞ; ÖDEMESİ DÜZELTİLEMEZ.\n"
                              "İADELER NAKİT VE KARTA BU ÖDEMEYE GÖRE GERİ ÖDENDİ.")
            .arg(o.fisno);
    return std::nullopt;
}

std::optional<Ret> duzeltmeDenetimi(const QString &kart, const QString &nakit, const QString &toplam,
                                    const Odeme &kayitli)
{
    const QString kontrol = QStringLiteral("PARÇALI ÖDEME TUTARLARINI KONTROL EDİN");
    // Checked in the order nakit, kart, toplam; the first refusal names its box, so the focus goes
    // there.
    const QList<std::pair<QString, QString>> kutular = {{nakit, QStringLiteral("nakittxt")},
                                                        {kart, QStringLiteral("karttxt")},
                                                        {toplam, QStringLiteral("tutartxt")}};
    for (const auto &[metin, ad] : kutular) {
        // Stored as typed and counted to the kuruş by every list and status of the drawer.
        if (const std::optional<QString> saklanamaz =
                saklanamayanSayiMetni(metin, Decimal::MoneyPlaces, QStringLiteral("KAYIT YAPILMADI.")))
            return Ret{*saklanamaz, ad};
        // A text that could be stored must still be a number, and zero or more.
        const std::optional<Decimal> deger = Decimal::parse(metin);
        if (!deger || deger->isNegative())
            return Ret{kontrol, ad};
    }
    // For a payment with a receipt, the typed total must equal the stored one; only the split may
    // change.
    if (!kayitli.fisno.isEmpty() && Decimal::parse(toplam) != Decimal::parse(kayitli.toplam))
        return Ret{QStringLiteral("TOPLAM TUTAR FİŞİN TUTARIDIR, DEĞİŞTİRİLEMEZ; YALNIZ KART VE NAKİT "
                                  "TUTARLARI DÜZELTİLİR."),
                   QStringLiteral("tutartxt")};
    // The discount stored on the row counts as a part. Total 100, card 60, cash 30, discount 10
    // passes; cash 35 gives 105 and is refused as over the total.
    const std::optional<Decimal> toplamParca = sayi(kart) + sayi(nakit) + sayi(kayitli.iskonto);
    // The sum has no value when it does not fit, and that is refused before any comparison.
    if (!toplamParca)
        return Ret{sigmayanSayiMetni(QStringLiteral("KAYIT YAPILMADI.")), QStringLiteral("tutartxt")};
    const Decimal parcalar = *toplamParca;
    if (parcalar > sayi(toplam))
        return Ret{QStringLiteral("PARÇALI TUTARLAR, TOPLAM TUTARDAN FAZLA OLAMAZ"),
                   QStringLiteral("tutartxt")};
    if (parcalar < sayi(toplam))
        return Ret{QStringLiteral("PARÇALI TUTARLAR, TOPLAM TUTARA EŞİT OLMALIDIR"),
                   QStringLiteral("tutartxt")};
    return std::nullopt;
}

bool odemeyiDuzelt(VeriBaglanti &vb, const QString &otokod, const QString &kart, const QString &nakit,
                   const QString &toplam, QString *hata)
{
    // Every return before the commit below leaves without committing the update.
    VeriIslemi islem(vb);
    if (!islem.basladi())
        return hataVer(hata, vb.sonHata());
    // The row as it stands inside the write: a return made meanwhile is seen here.
    const std::optional<Odeme> kayitli = odeme(vb, otokod);
    if (!kayitli)
        return hataVer(hata, vb.hataVar() ? vb.sonHata() : QStringLiteral("Ödeme kaydı bulunamadı."));
    if (const std::optional<QString> engel = duzeltmeEngeli(vb, *kayitli))
        return hataVer(hata, *engel);
    if (const std::optional<Ret> ret = duzeltmeDenetimi(kart, nakit, toplam, *kayitli))
        return hataVer(hata, ret->mesaj);
    // Only card, cash and total are staged. The discount, receipt and user columns keep their
    // stored values.
    vb.VeriTablosunaEKLE(QStringLiteral("kartodemetutari"), kart, 0, true);
    vb.VeriTablosunaEKLE(QStringLiteral("nakitodemetutari"), nakit);
    vb.VeriTablosunaEKLE(QStringLiteral("toplamtutar"), toplam);
    if (!vb.VeriTablosunuGuncelle(QStringLiteral("ODEMELER"), QStringLiteral("otokod"), otokod))
        return hataVer(hata, vb.sonHata());
    // The update ran but touched no row, so the key no longer exists.
    if (vb.degisenSatirSayisi() < 1)
        return hataVer(hata, QStringLiteral("Ödeme kaydı bulunamadı."));
    if (!islem.commit())
        return hataVer(hata, vb.sonHata());
    return true;
}

} // namespace kasarapor
