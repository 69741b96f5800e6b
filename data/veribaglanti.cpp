/*
 * Implements VeriBaglanti: the connection settings with their per-kind defaults and their storage
 * in a settings group, and every data member on top of the connection m_baglanti. Reads run a
 * SELECT through m_baglanti, whose rows fill the record set m_kayitlar or go straight to a
 * callback; writes build their statement from the pending row m_bekleyen. Most members first clear
 * the last error and check the connection with baglantisiz. Names that this file puts into
 * statement text pass VtBaglantisi::duzAd and are quoted by ad, while values go only as
 * parameters. Failures leave their reason on the connection, and boxes go to the owner window
 * through platform::box.
 */
#include "data/veribaglanti.h"

#include "common/settings.h"
#include "data/acikbaglantilar.h"
#include "data/resimjpeg.h"
#include "data/sunucubaglantisi.h"
#include "data/vthatasi.h"
#include "platform/platform.h"

#include <QDir>
#include <QSettings>
#include <QUuid>

// Registers the object with acikbaglantilar; the destructor removes it again.
VeriBaglanti::VeriBaglanti(QWidget *owner) : m_owner(owner)
{
    acikbaglantilar::ekle(this);
}

VeriBaglanti::~VeriBaglanti()
{
    acikbaglantilar::cikar(this);
}

// Switching kind fills that kind's defaults and clears the fields it does not use: 0 clears
// database name, user and port; 1 sets SYSDBA and 3050 and clears the database name; 2 and 3 set
// 3306 or 1433 and clear the file. The host is kept, and an unknown kind only changes the stored
// value.
void VeriBaglanti::setBaglantiSekli(int kind)
{
    m_baglantiSekli = kind;
    m_ayarlarDegisti = true;
    switch (kind) {
    case 0:
        m_veritabaniAdi.clear();
        m_user.clear();
        m_port.clear();
        break;
    case 1:
        // The server's administrator name; its password is never built in.
        m_user = QStringLiteral("SYSDBA");
        m_port = QStringLiteral("3050");
        m_veritabaniAdi.clear();
        break;
    case 2:
        m_port = QStringLiteral("3306");
        m_dosyaadi.clear();
        break;
    case 3:
        m_port = QStringLiteral("1433");
        m_dosyaadi.clear();
        break;
    default:
        break;
    }
}

void VeriBaglanti::setKullaniciadi(const QString &user)
{
    // A file connection has no user, so kind 0 stores none; this and the next two setters read the
    // current kind, so the kind must be set before them.
    m_user = m_baglantiSekli == 0 ? QString() : user;
    m_ayarlarDegisti = true;
}

void VeriBaglanti::setDosyaadi(const QString &file)
{
    // Kinds 2 and 3 name a database instead of a file, so they store no file name.
    m_dosyaadi = (m_baglantiSekli == 2 || m_baglantiSekli == 3) ? QString() : file;
    m_ayarlarDegisti = true;
}

void VeriBaglanti::setVeriTabaniAdi(const QString &name)
{
    // Only kinds 2 and 3 keep a database name; the file and Firebird kinds store an empty one.
    m_veritabaniAdi = (m_baglantiSekli == 0 || m_baglantiSekli == 1) ? QString() : name;
    m_ayarlarDegisti = true;
}

namespace {

// Key names as written; reading compares them without regard to case.
const QString KeyBaglantiSekli = QStringLiteral("BaglantiSekli");
const QString KeyHedefBilgisayarIP = QStringLiteral("HedefBilgisayarIP");
const QString KeyKullaniciAdi = QStringLiteral("KullaniciAdi");
const QString KeyDosyaAdi = QStringLiteral("DosyaAdi");
const QString KeyVeriTabaniAdi = QStringLiteral("VeriTabaniAdi");
const QString KeyHataMesajiGoster = QStringLiteral("HataMesajiGoster");
const QString KeyEnterChar = QStringLiteral("EnterChar_Gosterilsin");
const QString KeyPortNumarasi = QStringLiteral("PortNumarasi");

} // namespace

void VeriBaglanti::ayarlariKaydet(QSettings &ayarlar, const QString &grup)
{
    // Removing the group first drops the keys of settings now back at their default, since those
    // are not written again.
    ayarlar.remove(grup);
    ayarlar.beginGroup(grup);
    // Empty texts are skipped, so a blank setting leaves no key and reading it later keeps the
    // member's current value.
    auto text = [&ayarlar](const QString &key, const QString &value) {
        if (!value.isEmpty())
            ayarlar.setValue(key, value);
    };
    // Only values that differ from the defaults are written: kind 0, error boxes on and line
    // breaks off leave no key.
    if (m_baglantiSekli != 0)
        ayarlar.setValue(KeyBaglantiSekli, m_baglantiSekli);
    text(KeyHedefBilgisayarIP, m_host);
    text(KeyKullaniciAdi, m_user);
    text(KeyDosyaAdi, m_dosyaadi);
    text(KeyVeriTabaniAdi, m_veritabaniAdi);
    if (!m_hataMesajiGoster)
        ayarlar.setValue(KeyHataMesajiGoster, false);
    if (EnterChar_Gosterilsin())
        ayarlar.setValue(KeyEnterChar, true);
    text(KeyPortNumarasi, m_port);
    ayarlar.endGroup();
    ayarlar.sync();
    m_ayarlarDegisti = false;
}

void VeriBaglanti::ayarlariOku(QSettings &ayarlar, const QString &grup)
{
    ayarlar.beginGroup(grup);
    const QStringList keys = ayarlar.childKeys();
    // The first stored key equal to key without regard to case, or an invalid QVariant when none
    // matches, which the readers below take as leaving the member alone.
    auto find = [&](const QString &key) -> QVariant {
        for (const QString &k : keys) {
            if (k.compare(key, Qt::CaseInsensitive) == 0)
                return ayarlar.value(k);
        }
        return {};
    };
    auto readText = [&](const QString &key, QString &member) {
        const QVariant v = find(key);
        if (v.isValid())
            member = v.toString();
    };
    auto readBool = [&](const QString &key, bool &member) {
        const QVariant v = find(key);
        if (v.isValid())
            member = v.toBool();
    };
    // The kind changes only when the stored value converts to a whole number; any number is taken,
    // also one outside 0 to 3, and without setBaglantiSekli's defaults.
    const QVariant kind = find(KeyBaglantiSekli);
    bool ok = false;
    const int k = kind.toInt(&ok);
    if (kind.isValid() && ok)
        m_baglantiSekli = k;
    readText(KeyHedefBilgisayarIP, m_host);
    readText(KeyKullaniciAdi, m_user);
    readText(KeyDosyaAdi, m_dosyaadi);
    readText(KeyVeriTabaniAdi, m_veritabaniAdi);
    readBool(KeyHataMesajiGoster, m_hataMesajiGoster);
    // Starts from the current setting so a missing key keeps it; the record set is set directly,
    // so the changed flag stays as it was.
    bool satirSonlari = EnterChar_Gosterilsin();
    readBool(KeyEnterChar, satirSonlari);
    m_kayitlar.setSatirSonlariKalsin(satirSonlari);
    readText(KeyPortNumarasi, m_port);
    ayarlar.endGroup();
}

QString VeriBaglanti::cozulmusYol() const
{
    QString file = m_dosyaadi;
    // A UNC path or any text holding a colon, such as a drive letter, is returned untouched,
    // backslashes included.
    if (file.startsWith(QLatin1String("\\\\")) || file.contains(QLatin1Char(':')))
        return file;
    // Otherwise backslashes become slashes and a relative name is taken under programFolder():
    // veri\data.pvx becomes the program folder's veri/data.pvx.
    file.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(file))
        return file;
    return QDir(programFolder()).filePath(file);
}

sunucu::Ayarlar VeriBaglanti::sunucuAyarlari(const QString &sifre) const
{
    // Fields in Ayarlar's order; yol is the resolved file path for every kind, which Ayarlar uses
    // for kind 1.
    return {m_baglantiSekli, m_host, m_port, m_veritabaniAdi, m_user, sifre, cozulmusYol()};
}

QString VeriBaglanti::baglantiMetni() const
{
    // The file kind gives only the path; its text carries no password.
    if (m_baglantiSekli == 0)
        return QStringLiteral("Data Source=") + cozulmusYol();
    // The server kinds get "***" in place of the password, so the text may be shown.
    return sunucu::baglantiMetni(sunucuAyarlari(QStringLiteral("***")));
}

std::unique_ptr<VeriBaglanti> VeriBaglanti::programVeritabani(QWidget *owner)
{
    auto vb = std::make_unique<VeriBaglanti>(owner);
    vb->programVeritabaniniKullan();
    return vb;
}

void VeriBaglanti::programVeritabaniniKullan()
{
    // The kind is set first: setDosyaadi drops the file name under kinds 2 and 3, and kind 0 also
    // clears user, port and database name.
    setBaglantiSekli(0);
    setDosyaadi(QStringLiteral("data.pvx"));
    setSifre(settings::databasePassword());
}

void VeriBaglanti::box(const QString &text, int icon)
{
    platform::box(m_owner, text, QString(), static_cast<platform::Icon>(icon));
}

bool VeriBaglanti::baglantisiz(const QString &kutu, int icon)
{
    if (bagli())
        return false;
    // The reason is set even when no box is shown, so a silent caller still leaves it in
    // sonHata().
    fail(vthata::baglantiYok());
    if (!kutu.isEmpty())
        box(kutu, icon);
    return true;
}

bool VeriBaglanti::adlarDuz(std::initializer_list<QString> adlar)
{
    // Stops at the first name that is not plain; an empty list passes.
    for (const QString &ad : adlar) {
        if (!VtBaglantisi::duzAd(ad))
            return fail(QStringLiteral("Geçersiz ad."));
    }
    return true;
}

int VeriBaglanti::VeriTabaninaBaglan()
{
    clearError();
    // The record set is emptied before connecting, so no rows of an earlier connection survive
    // either outcome.
    m_kayitlar.bosalt();
    // Any kind but 0, also one outside 1 to 3, takes the server path, with the time-out from the
    // settings.
    if (m_baglantiSekli != 0
            ? m_baglanti.sunucuyaBaglan(sunucuAyarlari(m_sifre), settings::serverTimeoutSeconds())
            : m_baglanti.dosyayaBaglan(cozulmusYol(), m_sifre))
        return 0;
    // The box depends on HataMesajiGoster; 1 is returned either way, with the reason in sonHata().
    if (m_hataMesajiGoster)
        box(baglantiHatasi(), int(platform::Icon::Critical));
    return 1;
}

QString VeriBaglanti::baglantiHatasi() const
{
    // Uses Dosyaadi as set, which server kinds keep empty.
    return QStringLiteral("BAĞLANTI SAĞLANIRKEN HATA OLUŞTU-") + m_dosyaadi + QLatin1Char('\n') + sonHata();
}

int VeriBaglanti::BaglantiyiKes()
{
    clearError();
    // The record set closes before the connection; a close failure always shows its box, whatever
    // HataMesajiGoster says, with the close's own reason.
    m_kayitlar.kapat();
    QString neden;
    if (m_baglanti.kapat(&neden))
        return 0;
    box(QStringLiteral("BAĞLANTI KESİLİRKEN HATA OLUŞTU\n") + neden, int(platform::Icon::Critical));
    return 1;
}

bool VeriBaglanti::reddiGoster()
{
    // Only a refused value, a character the server connection cannot carry, gets a box here; other
    // failures stay silent for the caller. Always false, so ok || reddiGoster() keeps the failure.
    if (m_baglanti.reddedildi())
        box(sonHata(), int(platform::Icon::Critical));
    return false;
}

bool VeriBaglanti::query(const QString &sql, const QVariantList &params, QVector<QVariant> *cells)
{
    return m_baglanti.degerleriOku(sql, params, cells) || reddiGoster();
}

bool VeriBaglanti::execute(const QString &sql, const QVariantList &params)
{
    return m_baglanti.calistir(sql, params) || reddiGoster();
}

int VeriBaglanti::KayitDizisiOLUSTUR(const QString &sql, const QVariantList &params)
{
    clearError();
    // Emptied first, so a failed call leaves no record set open and Kayit_Sayisi() reads 0.
    m_kayitlar.bosalt();
    if (baglantisiz(QStringLiteral("DOSYAYA BAĞLANTI SAĞLAMADAN KAYIT DİZİSİ OLUŞTURMAYA ÇALIŞTINIZ"),
                    int(platform::Icon::Critical)))
        return 1;
    QStringList columns;
    // Turns false at the first row that does not fit; later rows are then skipped and the whole
    // set is dropped below.
    bool sigdi = true;
    // Each cell is copied once, as it is, into the record set's block; the readers decode it.
    const bool ok = m_baglanti.sorgula(
        sql, params, &columns,
        [this, &sigdi](sqlite3_stmt *stmt, int count) {
            // Rows of the database file arrive as the engine's statement, server rows in the
            // second callback as QVariant cells; both end in the same record set.
            if (sigdi)
                sigdi = m_kayitlar.satirEkle(stmt, count);
        },
        [this, &sigdi](const QVariant *hucreler, int count) {
            if (sigdi)
                sigdi = m_kayitlar.satirEkle(hucreler, count);
        });
    // Memory is named as the reason only when the query itself succeeded; a failed query keeps the
    // connection's own reason.
    if (ok && !sigdi)
        fail(QStringLiteral("Kayıt dizisi belleğe sığmıyor."));
    // Either failure drops the partial rows and always shows the box, whatever HataMesajiGoster
    // says.
    if (!ok || !sigdi) {
        m_kayitlar.bosalt();
        // The statement itself is never shown to the user.
        box(QStringLiteral("KAYIT DİZİSİ OLUŞTURULURKEN HATA OLUŞTU yada SQL DİZİSİNDE HATA VAR.\n") +
                sonHata(),
            int(platform::Icon::Critical));
        return 1;
    }
    // The record set opens with its column names only after every row is in.
    m_kayitlar.ac(columns);
    return 0;
}

int VeriBaglanti::satirSatirOku(const QString &sql, const QVariantList &params,
                                const std::function<void(const QStringList &)> &satirda)
{
    clearError();
    if (baglantisiz(QStringLiteral("DOSYAYA BAĞLANTI SAĞLAMADAN KAYIT DİZİSİ OLUŞTURMAYA ÇALIŞTINIZ"),
                    int(platform::Icon::Critical)))
        return 1;
    // One list is reused for every row; satirda must copy it to keep it past the call.
    QStringList satir;
    // One conversion for both row sources: deger(i) gives the cell and metin applies the
    // line-break rule of VeriOku.
    const auto satirYap = [&](auto &&deger, int count) {
        satir.resize(count);
        for (int i = 0; i < count; ++i)
            satir[i] = m_kayitlar.metin(deger(i));
        satirda(satir);
    };
    // No column names are asked for and m_kayitlar serves only metin, so an open record set stays
    // as it was.
    const bool ok = m_baglanti.sorgula(
        sql, params, nullptr,
        [&](sqlite3_stmt *stmt, int count) {
            satirYap([stmt](int i) { return VtBaglantisi::sutunDegeri(stmt, i); }, count);
        },
        [&](const QVariant *hucreler, int count) {
            satirYap([hucreler](int i) { return hucreler[i]; }, count);
        });
    if (!ok) {
        box(QStringLiteral("KAYIT DİZİSİ OLUŞTURULURKEN HATA OLUŞTU yada SQL DİZİSİNDE HATA VAR.\n") +
                sonHata(),
            int(platform::Icon::Critical));
        return 1;
    }
    return 0;
}

QString VeriBaglanti::VeriOku(const QString &field)
{
    clearError();
    // Reading with no record set open gives an information box and an empty text, without setting
    // a reason.
    if (!m_kayitlar.acik()) {
        box(QStringLiteral("KAYIT DİZİSİ OLUŞTURULMADAN KAYIT OKUYAMAZSINIZ"),
            int(platform::Icon::Information));
        return {};
    }
    QString deger, neden;
    // A failed read sets oku's reason; the text returned is whatever oku left in deger.
    if (!m_kayitlar.oku(field, &deger, &neden))
        fail(neden);
    return deger;
}

void VeriBaglanti::SonrakiKayidiOku()
{
    clearError();
    if (!m_kayitlar.acik()) {
        box(QStringLiteral("KAYIT DİZİSİ OLUŞTURULMADAN SONRAKİ KAYIDA GEÇEMEZSİNİZ"),
            int(platform::Icon::Information));
        return;
    }
    QString neden;
    if (!m_kayitlar.sonraki(&neden))
        fail(neden);
}

int VeriBaglanti::KayitDizisiKAPAT()
{
    // Closing cannot fail; it only empties the record set.
    m_kayitlar.bosalt();
    return 0;
}

bool VeriBaglanti::SQL_KOMUT_ISLE(const QString &sql, const QVariantList &params)
{
    clearError();
    if (baglantisiz(QStringLiteral("BAĞLANTI SAĞLANMADAN SQL KOMUT İŞLEYEMEZSİNİZ"),
                    int(platform::Icon::Information)))
        return false;
    return execute(sql, params);
}

int VeriBaglanti::degisenSatirSayisi() const
{
    return m_baglanti.degisenSatirSayisi();
}

void VeriBaglanti::VeriTablosunaEKLE(const QString &fieldAdi, const QString &icerik, int fieldinTuru,
                                     bool yeniSatir)
{
    clearError();
    // The entry limit is kept by m_bekleyen; a refused entry sets the reason without a box.
    if (!m_bekleyen.ekle(fieldAdi, icerik, fieldinTuru, yeniSatir))
        fail(QStringLiteral("Alan sayısı sınırı aşıldı."));
}

QString VeriBaglanti::BenzersizKodUret()
{
    // The 16 bytes of a new UUID as 32 hexadecimal digits in upper case; the first 20 and "H" make
    // a 21-character key.
    const QString hex = QString::fromLatin1(QUuid::createUuid().toRfc4122().toHex()).toUpper();
    return hex.left(20) + QLatin1Char('H');
}

QString VeriBaglanti::VeriTablosunuKAYDET(const QString &tabloAdi, const QString &otoKodField)
{
    clearError();
    if (baglantisiz(QStringLiteral("DOSYAYA BAĞLANTI SAĞLAMADAN VERİ KAYIT YAPAMAZSINIZ\n"),
                    int(platform::Icon::Information))) {
        // Not connected: the pending row is thrown away, unlike a failed insert, which keeps it.
        m_bekleyen.bosalt();
        return QStringLiteral("-1");
    }
    QString key;
    // A blank or space-only key column means no generated key; the result is then empty.
    const bool anahtarli = !otoKodField.trimmed().isEmpty();
    if (anahtarli) {
        // Draws keys until one is not in the table. VERI_KAYIT_VARMI also answers 0 when its query
        // fails, which ends the loop, so hataVar() is checked after it.
        do {
            key = BenzersizKodUret();
        } while (VERI_KAYIT_VARMI(tabloAdi, otoKodField, key) == 1);
        if (hataVar())
            return QStringLiteral("-1");
    }
    BekleyenSatir::Komut komut;
    QString neden;
    // The key column and key go to the insert only when a key was drawn.
    if (!m_bekleyen.ekleme(m_baglanti, tabloAdi, anahtarli ? otoKodField : QString(), key, &komut, &neden)) {
        fail(neden);
        return QStringLiteral("-1");
    }
    // A failed insert returns "-1" and keeps the pending entries for another try.
    if (!execute(komut.sql, komut.degerler))
        return QStringLiteral("-1");
    // Only a successful insert empties the pending row.
    m_bekleyen.bosalt();
    return key;
}

bool VeriBaglanti::update(const QString &tabloAdi, const BekleyenSatir::Komut &kosul)
{
    BekleyenSatir::Komut komut;
    QString neden;
    if (!m_bekleyen.guncelleme(m_baglanti, tabloAdi, kosul, &komut, &neden))
        return fail(neden);
    // An empty statement from guncelleme runs nothing and counts as success. The pending row is
    // not emptied here, so its entries remain for a following write.
    return komut.sql.isEmpty() || execute(komut.sql, komut.degerler);
}

bool VeriBaglanti::VeriTablosunuGuncelle(const QString &tabloAdi, const QString &otoKodField,
                                         const QString &degisecekOlanKod, int)
{
    clearError();
    if (baglantisiz(QStringLiteral("DOSYAYA BAĞLANTI SAĞLAMADAN VERİ GÜNCELLEME YAPAMAZSINIZ\n"),
                    int(platform::Icon::Information)))
        return false;
    BekleyenSatir::Komut kosul;
    // anahtarKosulu builds the condition for the key column and key; one it cannot build fails
    // with the column's name.
    if (!BekleyenSatir::anahtarKosulu(m_baglanti, otoKodField, degisecekOlanKod, &kosul))
        return fail(QStringLiteral("Geçersiz alan adı: ") + otoKodField);
    return update(tabloAdi, kosul);
}

bool VeriBaglanti::VeriTablosununTumunuGuncelle(const QString &tabloAdi)
{
    clearError();
    if (baglantisiz(QStringLiteral("DOSYAYA BAĞLANTI SAĞLAMADAN VERİ GÜNCELLEME YAPAMAZSINIZ\n"),
                    int(platform::Icon::Information)))
        return false;
    // An empty condition picks every row.
    return update(tabloAdi, {});
}

int VeriBaglanti::VERI_KAYIT_VARMI(const QString &tabloAdi, const QString &fieldAdi,
                                   const QString &arananBilgi)
{
    clearError();
    // No box when not connected; 0 then, as for no match and for a failed query, so callers tell
    // them apart by hataVar().
    if (baglantisiz() || !adlarDuz({tabloAdi, fieldAdi}))
        return 0;
    QVector<QVariant> rows;
    // LIMIT 1 only on the database file; on a server the query reads every match, and any row
    // gives 1.
    if (!query(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?%3")
                   .arg(ad(tabloAdi), ad(fieldAdi),
                        m_baglanti.sunucuda() ? QString() : QStringLiteral(" LIMIT 1")),
               {arananBilgi}, &rows))
        return 0;
    return rows.isEmpty() ? 0 : 1;
}

bool VeriBaglanti::VERI_SIL(const QString &tabloAdi, const QString &otoKodField,
                            const QString &silinecekOlanKod, int)
{
    clearError();
    // No box here, unlike most writes; only the reason is set.
    if (baglantisiz())
        return false;
    BekleyenSatir::Komut komut;
    if (!BekleyenSatir::silme(m_baglanti, tabloAdi, otoKodField, silinecekOlanKod, &komut))
        return fail(QStringLiteral("Geçersiz ad."));
    return execute(komut.sql, komut.degerler);
}

bool VeriBaglanti::VERI_TUMUNU_SIL(const QString &tabloAdi)
{
    clearError();
    if (baglantisiz())
        return false;
    // The name goes into the statement text, so it must be plain.
    if (!VtBaglantisi::duzAd(tabloAdi))
        return fail(QStringLiteral("Geçersiz tablo adı: ") + tabloAdi);
    return execute(QStringLiteral("DELETE FROM %1").arg(ad(tabloAdi)), {});
}

bool VeriBaglanti::TABLO_VARMI(const QString &arananTablo)
{
    clearError();
    if (baglantisiz(QStringLiteral("BAĞLANTI SAĞLANMADAN TABLO SORGULAYAMAZSINIZ"),
                    int(platform::Icon::Critical)))
        return false;
    bool var = false;
    // False both for a missing table and for a failed look-up; hataVar() tells which.
    return m_baglanti.tabloVar(arananTablo, &var) && var;
}

bool VeriBaglanti::TABLO_SIL(const QString &tabloAdi)
{
    // A missing table is success, as there is nothing to drop; a failed look-up gives false. The
    // name is checked only for a table that exists.
    if (!TABLO_VARMI(tabloAdi))
        return !hataVar();
    if (!VtBaglantisi::duzAd(tabloAdi))
        return fail(QStringLiteral("Geçersiz tablo adı: ") + tabloAdi);
    return execute(QStringLiteral("DROP TABLE %1").arg(ad(tabloAdi)), {});
}

QString VeriBaglanti::TEK_DEGER_OKU(const QString &tabloAdi, const QString &gosterilecekField,
                                    const QString &otoKodField, const QString &uzunKod)
{
    clearError();
    if (baglantisiz(QStringLiteral("BAĞLANTI SAĞLANMADAN DEĞER OKUMA YAPAMAZSINIZ!"),
                    int(platform::Icon::Information)) ||
        !adlarDuz({tabloAdi, gosterilecekField, otoKodField}))
        return {};
    // One column: every cell is a row.
    QVector<QVariant> rows;
    if (!query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                   .arg(ad(gosterilecekField), ad(tabloAdi), ad(otoKodField)),
               {uzunKod}, &rows))
        return {};
    // Several matches give the last one's value, read with the line-break rule of VeriOku.
    return rows.isEmpty() ? QString() : m_kayitlar.metin(rows.last());
}

void VeriBaglanti::RESIM_EKLE(const QString &tabloAdi, const QString &otoKodField, const QString &uzunKodum,
                              const QString &resimAlani, const QImage &resim)
{
    clearError();
    if (baglantisiz(QStringLiteral("BAĞLANTI SAĞLANMADAN RESİM EKLEME YAPAMAZSINIZ!"),
                    int(platform::Icon::Information)))
        return;
    QByteArray bytes;
    QString error;
    // The picture becomes JPEG at quality 80 before the names are checked, so a picture that
    // cannot be converted fails first.
    if (!ResmiJpegBaytlari(resim, 80, &bytes, &error)) {
        fail(error);
        return;
    }
    if (!adlarDuz({tabloAdi, otoKodField, resimAlani}))
        return;
    // A key no row holds updates nothing and is no failure; the outcome shows only through
    // hataVar().
    execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                .arg(ad(tabloAdi), ad(resimAlani), ad(otoKodField)),
            {bytes, uzunKodum});
}

QImage VeriBaglanti::RESIM_GOSTER(const QString &tabloAdi, const QString &otoKodField,
                                  const QString &uzunKodum, const QString &resimFieldAdi)
{
    clearError();
    if (baglantisiz(QStringLiteral("BAĞLANTI SAĞLANMADAN RESİM GÖSTERİMİ YAPAMAZSINIZ!"),
                    int(platform::Icon::Information)) ||
        !adlarDuz({tabloAdi, otoKodField, resimFieldAdi}))
        return {};
    QVector<QVariant> rows;
    if (!query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                   .arg(ad(resimFieldAdi), ad(tabloAdi), ad(otoKodField)),
               {uzunKodum}, &rows))
        return {};
    QByteArray current;
    // Any Null cell gives a null image at once; otherwise the last row's bytes are used.
    for (const QVariant &row : rows) {
        if (row.isNull())
            return {};
        current = row.toByteArray();
    }
    // Empty bytes, like no row at all, give a null image without a reason.
    if (current.isEmpty())
        return {};
    QImage image;
    // Read by content, whatever the bytes claim to be.
    if (!image.loadFromData(current))
        fail(QStringLiteral("Resim okunamadı."));
    return image;
}
