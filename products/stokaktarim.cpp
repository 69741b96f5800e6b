#include "products/stokaktarim.h"

#include "common/barkod.h"
#include "common/decimal.h"
#include "common/secilendosya.h"
#include "common/turkish.h"
#include "common/ziparsivi.h"
#include "data/deyim.h"
#include "data/veribaglanti.h"
#include "products/urun.h"
#include "products/xlsokuyucu.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <freexl.h>

#include <array>
#include <cmath>

namespace stokaktarim {
namespace {

const QString BozukDosya =
    QStringLiteral("EXCEL DOSYASI OKUNAMADI.\nDOSYA BOZUK YA DA BİR EXCEL DOSYASI DEĞİL.");
const QString SifreliDosya =
    QStringLiteral("EXCEL DOSYASI ŞİFRE İLE KORUNUYOR.\nDOSYAYI ŞİFRESİZ KAYDEDİP YENİDEN DENEYİNİZ.");
const QString CokBuyukDosya =
    QStringLiteral("EXCEL DOSYASI BİR STOK LİSTESİNİN TAŞIYABİLECEĞİNDEN BÜYÜK, OKUNMADI.\n"
                   "BİR DOSYADA EN ÇOK %1 SATIR, BİR HÜCREDE EN ÇOK %2 KARAKTER OLABİLİR; "
                   "LİSTEYİ BÖLEREK AKTARINIZ.")
        .arg(sayiMetni(EnCokSatir), sayiMetni(EnUzunHucre));
const QString TanimliMetinler =
    QStringLiteral("EXCEL DOSYASI OKUNAMADI.\nDOSYANIN METİNLERİ ÇÖZÜLEMİYOR: EXCEL'İN YAZMADIĞI BİR XML "
                   "TANIMI (DTD) VAR, METİNLERİ DOSYANIN DIŞINDAN ALINIYOR OLABİLİR.");

constexpr int AlisSutunu = 2;
constexpr int SatisSutunu = 3;
constexpr int IlkSayiSutunu = 2; // purchase price, sale price, stock, critical stock
constexpr int SonSayiSutunu = 5;
constexpr int IlerlemeAdimi = 2000;

struct Hucre
{
    // Okunamaz: a cell with no value to take (a formula saved without its value, an error).
    enum class Tur : quint8 { Bos, Sayi, Metin, Okunamaz };
    Tur tur = Tur::Bos;
    double sayi = 0;
    QString metin;
};

struct Satir
{
    int no = 0; // 1-based sheet row
    std::array<Hucre, SutunSayisi> hucreler;

    bool bos() const
    {
        for (const Hucre &h : hucreler)
            if (h.tur == Hucre::Tur::Sayi || h.tur == Hucre::Tur::Okunamaz ||
                (h.tur == Hucre::Tur::Metin && !h.metin.trimmed().isEmpty()))
                return false;
        return true;
    }
};

struct Sayfa
{
    QVector<Satir> satirlar;
    QString hata;
};

// A number as the locale writes it: decimal comma, no grouping, never an exponent. Whole numbers
// (barcodes held as numbers among them) keep every digit.
QString sayiMetni(double d)
{
    if (!std::isfinite(d))
        return {};
    if (d == std::floor(d))
        return QString::number(d, 'f', 0);
    QString s = QString::number(d, 'g', 15);
    if (s.contains(QLatin1Char('e'))) {
        s = QString::number(d, 'f', 15);
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

// A barcode held as a number has lost its leading zeros. Only a number of 12 digits that is an
// EAN-13 code with its first zero gone (right check digit) gets it back; shorter numbers are
// left as they are, since about one in ten of them would make a valid code by chance.
QString barkodMetni(double d, bool *sifirEklendi)
{
    QString s = sayiMetni(d);
    *sifirEklendi = false;
    if (d >= 0 && d == std::floor(d) && s.size() == 12) {
        const QString tam = QLatin1Char('0') + s;
        if (BarkodaKontrolHanesiEkle(tam.left(12)) == tam) {
            *sifirEklendi = true;
            return tam;
        }
    }
    return s;
}

// Why a row is left out: a cell that cannot be read as its column needs, or a number the product
// card would not take.
enum class Neden { Yok, Okunamadi, CokBuyuk, FazlaOndalik, Eksi };

// A number typed as text: "12,50", "1.250,00", "7". A point that is no thousands separator
// ("12.50", "0.500") is refused rather than read as 1250 or 500.
bool sayiBicimi(const QString &metin)
{
    static const QRegularExpression bicim(QStringLiteral("^[+-]?(\\d+|[1-9]\\d{0,2}(\\.\\d{3})+)(,\\d+)?$"));
    return bicim.match(metin).hasMatch();
}

bool bosHucre(const Hucre &h)
{
    // An unreadable cell is never taken for an empty one.
    return h.tur == Hucre::Tur::Bos || (h.tur == Hucre::Tur::Metin && h.metin.trimmed().isEmpty());
}

// The cell of a number column as the list shows it (into *metin; an empty cell stays empty),
// held to what the product card's boxes take: a number of the range, kept to the decimals an
// amount holds (never rounded away unseen), without a minus sign. Otherwise why not.
Neden sayiHucresi(const Hucre &h, QString *metin)
{
    metin->clear();
    if (h.tur == Hucre::Tur::Okunamaz)
        return Neden::Okunamadi;
    if (bosHucre(h))
        return Neden::Yok;
    const QString t = h.tur == Hucre::Tur::Sayi ? sayiMetni(h.sayi) : h.metin.trimmed();
    if (h.tur == Hucre::Tur::Metin && !sayiBicimi(t))
        return Neden::Okunamadi;
    Decimal d;
    switch (urun::sayiOkunusu(t, &d)) {
    case Decimal::Reading::NotANumber:
        return Neden::Okunamadi;
    case Decimal::Reading::BeyondRange:
        return Neden::CokBuyuk;
    case Decimal::Reading::TooManyDecimals:
        return Neden::FazlaOndalik;
    case Decimal::Reading::Number:
        break;
    }
    if (d.isNegative())
        return Neden::Eksi;
    *metin = d.toPlainText();
    return Neden::Yok;
}

// The cell of a text column; none when it has no value to take. The name is upper-cased in
// Turkish as the product card writes a new product's name.
std::optional<QString> metinHucresi(const Hucre &h, int sutun, bool *sifirEklendi)
{
    if (h.tur == Hucre::Tur::Okunamaz)
        return std::nullopt;
    if (h.tur == Hucre::Tur::Sayi)
        return sutun == 0 ? barkodMetni(h.sayi, sifirEklendi) : sayiMetni(h.sayi);
    return sutun == 1 ? TurkceBuyukHarf(h.metin) : h.metin;
}

// A row whose price cells are texts that are no numbers: the column names of a header.
bool baslikMi(const Satir &s)
{
    const Hucre &alis = s.hucreler[AlisSutunu];
    const Hucre &satis = s.hucreler[SatisSutunu];
    if (bosHucre(alis) && bosHucre(satis))
        return false;
    QString metin;
    for (const Hucre *h : {&alis, &satis})
        if (!bosHucre(*h) && sayiHucresi(*h, &metin) != Neden::Okunamadi)
            return false;
    return true;
}

Okunan coz(const Sayfa &sayfa)
{
    Okunan o;
    o.satirlar.reserve(sayfa.satirlar.size());
    bool ilk = true;
    for (const Satir &s : sayfa.satirlar) {
        if (s.bos())
            continue;
        if (ilk && baslikMi(s)) {
            o.baslikSatiri = s.no;
            ilk = false;
            continue;
        }
        ilk = false;
        QStringList metinler;
        metinler.reserve(SutunSayisi);
        Neden neden = Neden::Yok;
        bool sifirEklendi = false;
        for (int k = 0; k < SutunSayisi && neden == Neden::Yok; ++k) {
            QString metin;
            if (k >= IlkSayiSutunu && k <= SonSayiSutunu) {
                neden = sayiHucresi(s.hucreler[k], &metin);
            } else if (const std::optional<QString> m = metinHucresi(s.hucreler[k], k, &sifirEklendi)) {
                metin = *m;
            } else {
                neden = Neden::Okunamadi;
            }
            metinler.append(metin);
        }
        if (neden != Neden::Yok) {
            QList<int> *liste[] = {nullptr, &o.reddedilenler, &o.cokBuyukler, &o.fazlaOndaliklilar,
                                   &o.eksiler};
            liste[int(neden)]->append(s.no);
            continue;
        }
        o.satirlar.append(metinler);
        o.ozgunBarkodlar.append(sifirEklendi ? sayiMetni(s.hucreler[0].sayi) : QString());
        if (sifirEklendi)
            o.sifirEklenenler.append(s.no);
    }
    return o;
}

// --- .xls ------------------------------------------------------------------------------------

Sayfa xlsOku(const QString &dosya)
{
    Sayfa sayfa;
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly)) {
        sayfa.hata = BozukDosya;
        return sayfa;
    }
    if (f.size() > EnBuyukXls) {
        sayfa.hata = CokBuyukDosya;
        return sayfa;
    }
    // Looked over before freexl takes it: the password, the sheets' sizes and the formulas'
    // values. The file is mapped, not copied.
    const uchar *harita = f.map(0, f.size());
    if (!harita) {
        sayfa.hata = BozukDosya;
        return sayfa;
    }
    const xls::Ozet ozet = xls::incele(QByteArrayView(reinterpret_cast<const char *>(harita), f.size()),
                                       EnCokXlsHucresi, SutunSayisi);
    f.unmap(const_cast<uchar *>(harita));
    f.close();
    switch (ozet.durum) {
    case xls::Durum::Bozuk:
        sayfa.hata = BozukDosya;
        return sayfa;
    case xls::Durum::Sifreli:
        sayfa.hata = SifreliDosya;
        return sayfa;
    case xls::Durum::CokBuyuk:
        sayfa.hata = CokBuyukDosya;
        return sayfa;
    case xls::Durum::Tamam:
        break;
    }

    const void *kitap = nullptr;
    if (freexl_open(QFile::encodeName(dosya).constData(), &kitap) != FREEXL_OK) {
        if (kitap)
            freexl_close(kitap);
        sayfa.hata = BozukDosya;
        return sayfa;
    }
    struct Kapat
    {
        const void *k;
        ~Kapat() { freexl_close(k); }
    } kapat{kitap};

    unsigned int sifre = 0;
    if (freexl_get_info(kitap, FREEXL_BIFF_PASSWORD, &sifre) != FREEXL_OK ||
        sifre == FREEXL_BIFF_OBFUSCATED) {
        sayfa.hata = sifre == FREEXL_BIFF_OBFUSCATED ? SifreliDosya : BozukDosya;
        return sayfa;
    }
    unsigned int satirSayisi = 0;
    unsigned short sutunSayisi = 0;
    if (freexl_select_active_worksheet(kitap, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(kitap, &satirSayisi, &sutunSayisi) != FREEXL_OK) {
        sayfa.hata = BozukDosya;
        return sayfa;
    }
    if (satirSayisi > unsigned(EnCokSatir)) {
        sayfa.hata = CokBuyukDosya;
        return sayfa;
    }
    const int sutunlar = std::min<int>(sutunSayisi, SutunSayisi);
    sayfa.satirlar.reserve(int(satirSayisi));
    for (unsigned int r = 0; r < satirSayisi; ++r) {
        Satir s;
        s.no = int(r) + 1;
        for (int k = 0; k < sutunlar; ++k) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(kitap, r, static_cast<unsigned short>(k), &v) != FREEXL_OK) {
                sayfa.hata = BozukDosya;
                return sayfa;
            }
            Hucre &h = s.hucreler[size_t(k)];
            switch (v.type) {
            case FREEXL_CELL_INT:
                h.tur = Hucre::Tur::Sayi;
                h.sayi = v.value.int_value;
                break;
            case FREEXL_CELL_DOUBLE:
                h.tur = Hucre::Tur::Sayi;
                h.sayi = v.value.double_value;
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                h.tur = Hucre::Tur::Metin;
                h.metin = QString::fromUtf8(v.value.text_value);
                break;
            default:
                break;
            }
            // freexl reads a formula as empty: the value the formula was saved with instead.
            const auto formul = ozet.formuller.constFind(xls::hucreAnahtari(r, quint32(k)));
            if (formul != ozet.formuller.cend()) {
                h = Hucre();
                switch (formul->tur) {
                case xls::Formul::Tur::Sayi:
                    h.tur = Hucre::Tur::Sayi;
                    h.sayi = formul->sayi;
                    break;
                case xls::Formul::Tur::Metin:
                    h.tur = Hucre::Tur::Metin;
                    h.metin = formul->metin;
                    break;
                case xls::Formul::Tur::Okunamaz:
                    h.tur = Hucre::Tur::Okunamaz;
                    break;
                }
            }
        }
        sayfa.satirlar.append(std::move(s));
    }
    return sayfa;
}

// --- .xlsx -----------------------------------------------------------------------------------

const QString IliskiAdi = QStringLiteral("id");

class XlsxOkuyucu
{
public:
    explicit XlsxOkuyucu(const QString &dosya) : m_zip(dosya) {}

    Sayfa oku()
    {
        Sayfa sayfa;
        if (!m_zip.ac()) {
            sayfa.hata = BozukDosya;
            return sayfa;
        }
        const QHash<QString, std::pair<QString, QString>> iliskiler =
            iliskileriOku(QStringLiteral("xl/_rels/workbook.xml.rels"));
        const QString ilkSayfaId = ilkSayfa();
        const auto yer = iliskiler.find(ilkSayfaId);
        if (ilkSayfaId.isEmpty() || yer == iliskiler.end()) {
            sayfa.hata = m_cokBuyuk ? CokBuyukDosya : BozukDosya;
            return sayfa;
        }
        QString paylasilanYolu = QStringLiteral("xl/sharedStrings.xml");
        for (const auto &[tur, hedef] : iliskiler)
            if (tur.endsWith(QLatin1String("/sharedStrings")))
                paylasilanYolu = yol(hedef);
        const bool okundu = paylasilanlariOku(paylasilanYolu) && sayfaOku(yol(yer->second), sayfa);
        if (m_cokBuyuk) {
            sayfa.satirlar.clear();
            sayfa.hata = CokBuyukDosya;
        } else if (m_tanimli) {
            sayfa.satirlar.clear();
            sayfa.hata = TanimliMetinler;
        } else if (!okundu) {
            sayfa.hata = BozukDosya;
        }
        return sayfa;
    }

private:
    static QString yol(const QString &hedef)
    {
        if (hedef.startsWith(QLatin1Char('/')))
            return QDir::cleanPath(hedef.mid(1));
        return QDir::cleanPath(QStringLiteral("xl/") + hedef);
    }

    // Opens a part of the package when the size it unpacks to is within `sinir`. The zip code
    // never unpacks more than that size, whatever the packed data holds.
    bool ac(const QString &ad, ziparsivi::OkunanGirdi &f, qint64 sinir)
    {
        return m_zip.girdiBul(ad, Qt::CaseInsensitive) && bulunaniAc(f, sinir);
    }

    // The same, for the part the last girdiBul found.
    bool bulunaniAc(ziparsivi::OkunanGirdi &f, qint64 sinir)
    {
        if (m_zip.girdiBoyu() > quint64(sinir)) {
            m_cokBuyuk = true;
            return false;
        }
        return f.open(QIODevice::ReadOnly);
    }

    // Relationship id -> (type, target).
    QHash<QString, std::pair<QString, QString>> iliskileriOku(const QString &ad)
    {
        QHash<QString, std::pair<QString, QString>> sonuc;
        ziparsivi::OkunanGirdi f(m_zip);
        if (!ac(ad, f, EnBuyukTanimXml))
            return sonuc;
        QXmlStreamReader x(&f);
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("Relationship")) {
                const QXmlStreamAttributes a = x.attributes();
                sonuc.insert(
                    a.value(QLatin1String("Id")).toString(),
                    {a.value(QLatin1String("Type")).toString(), a.value(QLatin1String("Target")).toString()});
            }
        }
        return sonuc;
    }

    QString ilkSayfa()
    {
        ziparsivi::OkunanGirdi f(m_zip);
        if (!ac(QStringLiteral("xl/workbook.xml"), f, EnBuyukTanimXml))
            return {};
        QXmlStreamReader x(&f);
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("sheet")) {
                // The relationship id, under whatever prefix the file gave its namespace.
                for (const QXmlStreamAttribute &a : x.attributes())
                    if (a.name() == IliskiAdi && !a.namespaceUri().isEmpty())
                        return a.value().toString();
                return {};
            }
        }
        return {};
    }

    // A document type declaration, which a workbook's parts never hold: the entities it declares
    // may stand for text the reader does not fetch (one outside the file reads as nothing), so no
    // text of the part can be trusted to be what it says.
    bool tanimli(const QXmlStreamReader &x)
    {
        if (x.tokenType() == QXmlStreamReader::DTD)
            m_tanimli = true;
        return m_tanimli;
    }

    // The text of a string item: its runs joined, phonetic guides left out.
    QString zenginMetin(QXmlStreamReader &x)
    {
        const QString bitis = x.name().toString();
        QString metin;
        int fonetik = 0;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement()) {
                if (x.name() == QLatin1String("rPh"))
                    ++fonetik;
                else if (x.name() == QLatin1String("t") && fonetik == 0)
                    metin += x.readElementText();
                if (metin.size() > EnUzunHucre) {
                    m_cokBuyuk = true;
                    x.raiseError();
                    break;
                }
            } else if (x.isEndElement()) {
                if (x.name() == QLatin1String("rPh"))
                    --fonetik;
                else if (x.name() == bitis)
                    break;
            }
        }
        return metin;
    }

    bool paylasilanlariOku(const QString &ad)
    {
        if (!m_zip.girdiBul(ad, Qt::CaseInsensitive))
            return true; // a workbook without texts has none
        ziparsivi::OkunanGirdi f(m_zip);
        if (!bulunaniAc(f, EnBuyukMetinlerXml))
            return false;
        QXmlStreamReader x(&f);
        while (!x.atEnd()) {
            x.readNext();
            if (tanimli(x))
                return false;
            if (x.isStartElement() && x.name() == QLatin1String("si")) {
                if (m_paylasilan.size() >= qsizetype(EnCokSatir) * SutunSayisi) {
                    m_cokBuyuk = true;
                    return false;
                }
                m_paylasilan.append(zenginMetin(x));
            }
        }
        return !x.hasError();
    }

    // Column of a cell reference ("C12" -> 2); -1 when there is none.
    static int sutunNo(QStringView ref)
    {
        int sutun = 0;
        int harf = 0;
        for (QChar c : ref) {
            if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
                break;
            sutun = sutun * 26 + (c.unicode() - 'A' + 1);
            if (++harf > 3)
                return -1;
        }
        return harf ? sutun - 1 : -1;
    }

    Hucre hucreOku(QXmlStreamReader &x)
    {
        const QString tur = x.attributes().value(QLatin1String("t")).toString();
        QString deger;
        QString satiriciMetin;
        bool satirici = false;
        bool formul = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement()) {
                if (x.name() == QLatin1String("v")) {
                    deger = x.readElementText();
                } else if (x.name() == QLatin1String("is")) {
                    satiriciMetin = zenginMetin(x);
                    satirici = true;
                } else {
                    // A formula: its value, when the program that saved it wrote one, follows.
                    formul = formul || x.name() == QLatin1String("f");
                    x.skipCurrentElement();
                }
            } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
                break;
            }
        }
        Hucre h;
        if (deger.size() > EnUzunHucre) {
            m_cokBuyuk = true;
            x.raiseError();
            return h;
        }
        if (tur == QLatin1String("e") || (formul && deger.isEmpty() && !satirici)) {
            // An error value, or a formula saved without its value: nothing to take.
            h.tur = Hucre::Tur::Okunamaz;
        } else if (tur == QLatin1String("inlineStr") || satirici) {
            h.tur = Hucre::Tur::Metin;
            h.metin = satiriciMetin;
        } else if (tur == QLatin1String("s")) {
            bool tamam = false;
            const int i = deger.toInt(&tamam);
            if (!tamam || i < 0 || i >= m_paylasilan.size()) {
                m_bozuk = true;
                return h;
            }
            h.tur = Hucre::Tur::Metin;
            h.metin = m_paylasilan.at(i);
        } else if (tur.isEmpty() || tur == QLatin1String("n")) {
            if (deger.isEmpty())
                return h;
            bool tamam = false;
            h.sayi = deger.toDouble(&tamam);
            h.tur = tamam ? Hucre::Tur::Sayi : Hucre::Tur::Metin;
            if (!tamam)
                h.metin = deger;
        } else {
            // A formula's text, a date in ISO form or a truth value, as written.
            h.tur = deger.isEmpty() ? Hucre::Tur::Bos : Hucre::Tur::Metin;
            h.metin = deger;
        }
        return h;
    }

    bool sayfaOku(const QString &ad, Sayfa &sayfa)
    {
        ziparsivi::OkunanGirdi f(m_zip);
        if (!ac(ad, f, EnBuyukSayfaXml))
            return false;
        QXmlStreamReader x(&f);
        int satirNo = 0;
        Satir satir;
        int sutun = -1;
        bool satirda = false;
        while (!x.atEnd()) {
            x.readNext();
            if (tanimli(x))
                return false;
            if (x.isStartElement() && x.name() == QLatin1String("row")) {
                bool tamam = false;
                const int r = x.attributes().value(QLatin1String("r")).toInt(&tamam);
                satirNo = tamam && r > satirNo ? r : satirNo + 1;
                satir = Satir();
                satir.no = satirNo;
                sutun = -1;
                satirda = true;
            } else if (satirda && x.isStartElement() && x.name() == QLatin1String("c")) {
                const QString ref = x.attributes().value(QLatin1String("r")).toString();
                const int k = ref.isEmpty() ? sutun + 1 : sutunNo(ref);
                sutun = k;
                Hucre h = hucreOku(x);
                if (k >= 0 && k < SutunSayisi)
                    satir.hucreler[size_t(k)] = std::move(h);
            } else if (x.isEndElement() && x.name() == QLatin1String("row")) {
                if (!satir.bos()) {
                    if (sayfa.satirlar.size() >= EnCokSatir) {
                        m_cokBuyuk = true;
                        return false;
                    }
                    sayfa.satirlar.append(std::move(satir));
                }
                satirda = false;
            }
        }
        f.close();
        return !x.hasError() && !m_bozuk && !f.hataVar();
    }

    ziparsivi::Okuyucu m_zip;
    QStringList m_paylasilan;
    bool m_bozuk = false;
    bool m_cokBuyuk = false; // a part, a text or the rows beyond what a stock list can hold
    bool m_tanimli = false;  // the texts or the sheet declare entities (tanimli)
};

} // namespace

QStringList basliklar()
{
    return {QStringLiteral("Barkod"),        QStringLiteral("Ürün Cinsi"),   QStringLiteral("Alış Fiyatı"),
            QStringLiteral("Satış Fiyatı"),  QStringLiteral("Stok Miktarı"), QStringLiteral("Ktirik Stok"),
            QStringLiteral("Ürün Grup Kodu")};
}

std::optional<SiralamaTuru> sutunSiralamasi(int sutun)
{
    switch (sutun) {
    case 2:
    case 4:
        return SiralamaTuru::Sayi;
    case 0:
    case 1:
    case 3:
    case 5:
        return SiralamaTuru::Metin;
    default:
        return std::nullopt;
    }
}

Okunan calismaKitabiOku(const QString &dosya)
{
    if (const QString engel = secilendosya::okumaEngeli(dosya); !engel.isEmpty()) {
        Okunan okunan;
        okunan.hata = engel;
        return okunan;
    }
    QFile f(dosya);
    QByteArray imza;
    if (f.open(QIODevice::ReadOnly))
        imza = f.read(8);
    f.close();
    Sayfa sayfa;
    if (imza == QByteArray::fromHex("D0CF11E0A1B11AE1"))
        sayfa = xlsOku(dosya);
    else if (imza.startsWith("PK\x03\x04"))
        sayfa = XlsxOkuyucu(dosya).oku();
    else
        sayfa.hata = BozukDosya;
    if (!sayfa.hata.isEmpty()) {
        Okunan o;
        o.hata = sayfa.hata;
        return o;
    }
    return coz(sayfa);
}

namespace {

// Row numbers for a box: the first twenty, then the count.
QString satirNolari(const QList<int> &nolar)
{
    QStringList t;
    for (int i = 0; i < nolar.size() && i < 20; ++i)
        t << QString::number(nolar.at(i));
    if (nolar.size() > 20)
        t << QStringLiteral("… (TOPLAM %1 SATIR)").arg(nolar.size());
    return t.join(QStringLiteral(", "));
}

} // namespace

QString okumaBildirimi(const Okunan &okunan)
{
    QStringList satirlar;
    if (okunan.baslikSatiri > 0)
        satirlar << QStringLiteral("%1. SATIR FİYATLARI SAYI OLMADIĞI İÇİN BAŞLIK SAYILDI VE AKTARILMAYACAK.")
                        .arg(okunan.baslikSatiri);
    if (!okunan.reddedilenler.isEmpty())
        satirlar << QStringLiteral("ŞU SATIRLARDAKİ DEĞERLER OKUNAMADIĞI İÇİN BU SATIRLAR ALINMADI: %1")
                        .arg(satirNolari(okunan.reddedilenler));
    if (!okunan.cokBuyukler.isEmpty())
        satirlar << sigmayanSayiMetni(
            QStringLiteral("ŞU SATIRLAR ALINMADI: %1").arg(satirNolari(okunan.cokBuyukler)));
    if (!okunan.fazlaOndaliklilar.isEmpty())
        satirlar << QStringLiteral("ŞU SATIRLARDA VİRGÜLDEN SONRA %1 HANEDEN FAZLASI OLAN SAYI OLDUĞU İÇİN "
                                   "BU SATIRLAR ALINMADI: %2")
                        .arg(urun::SayiHanesi)
                        .arg(satirNolari(okunan.fazlaOndaliklilar));
    if (!okunan.eksiler.isEmpty())
        satirlar << QStringLiteral("ŞU SATIRLARDA EKSİ SAYI OLDUĞU İÇİN (ÜRÜN KARTI EKSİ SAYI ALMAZ) BU "
                                   "SATIRLAR ALINMADI: %1")
                        .arg(satirNolari(okunan.eksiler));
    if (!okunan.sifirEklenenler.isEmpty())
        satirlar << QStringLiteral(
                        "ŞU SATIRLARIN BARKODU 12 HANELİ SAYI OLARAK YAZILDIĞI İÇİN BAŞINA 0 EKLENDİ "
                        "(LİSTEDE İŞARETLİ), AKTARMADAN ÖNCE KONTROL EDİNİZ: %1")
                        .arg(satirNolari(okunan.sifirEklenenler));
    return satirlar.join(QLatin1Char('\n'));
}

QStringList stokYerleri()
{
    return {QStringLiteral("DEPO"), QStringLiteral("MAGAZA")};
}

AktarimSonucu stoklaraAktar(VeriBaglanti &vb, const QVector<QStringList> &satirlar, const QString &yer,
                            const Ilerleme &ilerleme)
{
    AktarimSonucu sonuc;
    if (!vb.bagli()) {
        sonuc.hata = QStringLiteral("Veri tabanına bağlı değil.");
        return sonuc;
    }
    VeriIslemi islem(vb);
    if (!islem.basladi()) {
        sonuc.hata = vb.sonHata();
        return sonuc;
    }
    Deyim d(
        vb,
        "INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok, grupkodu, depomagaza) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    // Every product gets the storage place the window names (each run keeps the binding).
    if (!d.basarili() || !d.bagla(SutunSayisi + 1, yer)) {
        sonuc.hata = d.hata();
        return sonuc;
    }
    for (int i = 0; i < satirlar.size(); ++i) {
        const QStringList &s = satirlar.at(i);
        bool tamam = true;
        for (int k = 0; k < SutunSayisi && tamam; ++k)
            tamam = d.bagla(k + 1, s.value(k));
        if (!tamam || !d.calistir()) {
            sonuc.hata = d.hata();
            return sonuc;
        }
        if (ilerleme && (i + 1) % IlerlemeAdimi == 0)
            ilerleme(i + 1, int(satirlar.size()));
    }
    if (!islem.commit()) {
        sonuc.hata = vb.sonHata();
        return sonuc;
    }
    if (ilerleme)
        ilerleme(int(satirlar.size()), int(satirlar.size()));
    sonuc.tamam = true;
    sonuc.eklenen = int(satirlar.size());
    return sonuc;
}

} // namespace stokaktarim
