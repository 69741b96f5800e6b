#pragma once

// VeriBaglanti: the data-access object every window embeds (one instance per window,
// each with its own connection to data.pvx). A query result is read whole into memory
// and walked row by row; rows are written through a pending row of (column, value)
// entries. Values always travel as bound parameters, never inside the SQL text. It holds
// the connection (VtBaglantisi), the record set (KayitDizisi) and the pending row
// (BekleyenSatir), and gives them the windows' settings, boxes and return conventions.
//
// Return conventions follow the windows' habits: the connect and record-set members
// return 0 for success and 1 for failure; failures the windows are meant to handle
// themselves show no box and leave hataVar() true with the reason in sonHata().

#include "data/bekleyensatir.h"
#include "data/kayitdizisi.h"
#include "data/vtbaglantisi.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace sunucu {
struct Ayarlar;
}
class QSettings;
class QWidget;

class VeriBaglanti
{
public:
    // owner: the window the boxes belong to (may be null).
    explicit VeriBaglanti(QWidget *owner = nullptr);
    ~VeriBaglanti();
    VeriBaglanti(const VeriBaglanti &) = delete;
    VeriBaglanti &operator=(const VeriBaglanti &) = delete;

    // --- settings ---------------------------------------------------------------------------
    // Kinds: 0 database file (the only kind the windows use), 1 Firebird, 2 MySQL, 3 SQL Server.
    // The server kinds connect through ODBC (SunucuBaglantisi); every member works on them too.
    int BaglantiSekli() const { return m_baglantiSekli; }
    void setBaglantiSekli(int kind);
    QString HedefBilgisayarIP() const { return m_host; }
    void setHedefBilgisayarIP(const QString &host)
    {
        m_host = host;
        m_ayarlarDegisti = true;
    }
    QString kullaniciadi() const { return m_user; }
    void setKullaniciadi(const QString &user);
    QString Sifre() const { return m_sifre; }
    void setSifre(const QString &password)
    {
        m_sifre = password;
        m_ayarlarDegisti = true;
    }
    QString Dosyaadi() const { return m_dosyaadi; }
    void setDosyaadi(const QString &file);
    QString VeriTabaniAdi() const { return m_veritabaniAdi; }
    void setVeriTabaniAdi(const QString &name);
    QString PortNumarasi() const { return m_port; }
    void setPortNumarasi(const QString &port)
    {
        m_port = port;
        m_ayarlarDegisti = true;
    }
    bool HataMesajiGoster() const { return m_hataMesajiGoster; }
    void setHataMesajiGoster(bool show)
    {
        m_hataMesajiGoster = show;
        m_ayarlarDegisti = true;
    }
    bool EnterChar_Gosterilsin() const { return m_kayitlar.satirSonlariKalsin(); }
    void setEnterChar_Gosterilsin(bool keep)
    {
        m_kayitlar.setSatirSonlariKalsin(keep);
        m_ayarlarDegisti = true;
    }

    // The settings kept with the window that embeds the object, in a group of a settings file:
    // the keys BaglantiSekli, HedefBilgisayarIP, KullaniciAdi, DosyaAdi, VeriTabaniAdi,
    // HataMesajiGoster, EnterChar_Gosterilsin and PortNumarasi, each written only when it differs
    // from its default (the group is rewritten as a whole). The password is never written: it
    // comes from velostra.ini. Reading matches keys without regard to case, assigns the values
    // without the setters' side effects and leaves a setting whose key is missing as it is.
    void ayarlariKaydet(QSettings &ayarlar, const QString &grup);
    void ayarlariOku(QSettings &ayarlar, const QString &grup);
    // Whether a setter ran since the settings were last saved.
    bool ayarlarDegisti() const { return m_ayarlarDegisti; }

    // The connection text of the current kind, the server password masked.
    QString baglantiMetni() const;
    // The database file the connection opens: Dosyaadi under the program folder unless absolute.
    QString cozulmusYol() const;

    // --- connection and record set ----------------------------------------------------------
    // A window's usual set-up: data.pvx in the program folder with the password from the settings.
    static std::unique_ptr<VeriBaglanti> programVeritabani(QWidget *owner = nullptr);
    void programVeritabaniniKullan(); // sets Dosyaadi and Sifre as above

    int VeriTabaninaBaglan();
    // What a failed VeriTabaninaBaglan says in its box: "BAĞLANTI SAĞLANIRKEN HATA OLUŞTU-", the
    // file name as set, and the reason on the next line.
    QString baglantiHatasi() const;
    int BaglantiyiKes();
    bool bagli() const { return m_baglanti.bagli(); }

    // Opens the record set on a SELECT; "?" placeholders take the values of params in order
    // (a QDate or QDateTime as its stored text "dd.MM.yyyy" / "dd.MM.yyyy HH:mm:ss").
    int KayitDizisiOLUSTUR(const QString &sql, const QVariantList &params = {});
    // Number of rows of the record set opened last; 0 while none is open.
    int Kayit_Sayisi() const { return m_kayitlar.satirSayisi(); }
    // The column's text in the current row; unless EnterChar_Gosterilsin, each line break (CR LF,
    // CR or LF) reads as one blank.
    QString VeriOku(const QString &field);
    void SonrakiKayidiOku();
    int KayitDizisiKAPAT();
    bool kayitDizisiAcik() const { return m_kayitlar.acik(); }
    // The current row as column -> text, and the column names, for loaders that take every column.
    QStringList sutunlar() const { return m_kayitlar.sutunlar(); }
    // Whole record set, each row's values in column order (after the line-break rule of VeriOku).
    QVector<QStringList> tumSatirlar() const { return m_kayitlar.tumSatirlar(); }
    // One cell of the record set by row and column (0-based), after the line-break rule of
    // VeriOku, without walking to it; empty outside the set. Bulk readers take the texts from
    // here: they share the record set's own copy.
    QString hucre(int satir, int sutun) const { return m_kayitlar.hucre(satir, sutun); }
    // Steps a SELECT without keeping a record set: each row's values, as tumSatirlar gives them,
    // go to satirda in turn (for reports that sum or group many rows). Returns 0 or 1 and shows
    // the box of KayitDizisiOLUSTUR; a record set already open stays as it was.
    int satirSatirOku(const QString &sql, const QVariantList &params,
                      const std::function<void(const QStringList &)> &satirda);

    // Runs a statement that returns no rows; false on failure (hataVar()).
    [[nodiscard]] bool SQL_KOMUT_ISLE(const QString &sql, const QVariantList &params = {});
    // Rows the last INSERT, UPDATE or DELETE of this connection wrote (0 while not connected).
    int degisenSatirSayisi() const;

    // --- writes ----------------------------------------------------------------------------
    // Pending row: yeniSatir true empties it first. More than 1000 entries are refused.
    void VeriTablosunaEKLE(const QString &fieldAdi, const QString &icerik, int fieldinTuru = 0,
                           bool yeniSatir = false);
    int bekleyenAlanSayisi() const { return m_bekleyen.alanSayisi(); }
    // Inserts the pending row. Result: the generated key when otoKodField is given, else empty;
    // "-1" when not connected. A failed insert keeps the pending row and sets hataVar().
    QString VeriTablosunuKAYDET(const QString &tabloAdi, const QString &otoKodField = {});
    // Assigns the pending entries to every row whose key column holds the key; returns false on
    // failure. The key column "'A'" with the key "A" (a quoted text equal to the key) is every row.
    [[nodiscard]] bool VeriTablosunuGuncelle(const QString &tabloAdi, const QString &otoKodField,
                                             const QString &degisecekOlanKod, int fieldinTuru = 0);
    // The same for every row of the table.
    [[nodiscard]] bool VeriTablosununTumunuGuncelle(const QString &tabloAdi);
    int VERI_KAYIT_VARMI(const QString &tabloAdi, const QString &fieldAdi, const QString &arananBilgi);
    // Deletes every row whose key column holds the key; "'A'" with "A" deletes every row.
    [[nodiscard]] bool VERI_SIL(const QString &tabloAdi, const QString &otoKodField,
                                const QString &silinecekOlanKod, int fieldinTuru = 0);
    [[nodiscard]] bool VERI_TUMUNU_SIL(const QString &tabloAdi);
    [[nodiscard]] bool TABLO_VARMI(const QString &arananTablo);
    [[nodiscard]] bool TABLO_SIL(const QString &tabloAdi);
    // Value of a column in the last row whose key column holds the key; empty when none.
    QString TEK_DEGER_OKU(const QString &tabloAdi, const QString &gosterilecekField,
                          const QString &otoKodField, const QString &uzunKod);

    // --- pictures -----------------------------------------------------------------------------
    void RESIM_EKLE(const QString &tabloAdi, const QString &otoKodField, const QString &uzunKodum,
                    const QString &resimAlani, const QImage &resim);
    // Null image when there is none.
    QImage RESIM_GOSTER(const QString &tabloAdi, const QString &otoKodField, const QString &uzunKodum,
                        const QString &resimFieldAdi);

    // --- errors and transactions ---------------------------------------------------------------
    // Whether the last member failed without a box of its own, and why (for the window's handler).
    // The reason is in Turkish (what happened, what to do), the engine's own text on its second
    // line (vthata); it is never empty after a failure.
    bool hataVar() const { return m_baglanti.hataVar(); }
    QString sonHata() const { return m_baglanti.hata(); }
    // For rules that step their own statements on handle(): takes the connection's last engine
    // failure as the reason and returns false.
    [[nodiscard]] bool motorHatasiniKaydet() { return m_baglanti.motorHatasiniKaydet(); }

    [[nodiscard]] bool islemBaslat() { return m_baglanti.islemBaslat(); }
    [[nodiscard]] bool islemOnayla() { return m_baglanti.islemOnayla(); }
    // See VtBaglantisi::islemGeriAl: false, with the reason, when the level could not be rolled back.
    [[nodiscard]] bool islemGeriAl() { return m_baglanti.islemGeriAl(); }
    bool islemde() const { return m_baglanti.islemde(); }

    // The database file's connection; null on a server.
    sqlite3 *handle() const { return m_baglanti.handle(); }

    // Every open connection of the process: open transactions rolled back, the write-ahead log
    // of each file merged into it and emptied, the connections closed. The program's ways out
    // run it, so the file alone holds every committed sale and no log grows from run to run.
    static void tumBaglantilariKapat();

private:
    // A new key for a row: 20 upper-case hexadecimal digits followed by "H".
    static QString BenzersizKodUret();
    bool fail(const QString &reason) { return m_baglanti.basarisiz(reason); }
    void clearError() { m_baglanti.hatayiSil(); }
    // A statement on the connection, its cells to *cells; a value a server cannot carry is refused
    // with a box (the record-set members show it in their own box).
    bool execute(const QString &sql, const QVariantList &params);
    bool query(const QString &sql, const QVariantList &params, QVector<QVariant> *cells);
    bool reddiGoster();
    // Writes the pending row's entries to the rows the condition picks.
    bool update(const QString &tabloAdi, const BekleyenSatir::Komut &kosul);
    // A table or column name quoted for the connection's SQL.
    QString ad(const QString &name) const { return m_baglanti.ad(name); }
    // The server settings of the connection text, with the given password.
    sunucu::Ayarlar sunucuAyarlari(const QString &sifre) const;
    void box(const QString &text, int icon);
    // True while not connected, the reason then set and the box with kutu shown (none for an
    // empty kutu); false when connected.
    bool baglantisiz(const QString &kutu = {}, int icon = 0);
    // Whether every name is plain (it can go into a statement's text); false with the reason.
    bool adlarDuz(std::initializer_list<QString> adlar);

    QWidget *m_owner = nullptr;
    int m_baglantiSekli = 0;
    QString m_host, m_user, m_sifre, m_dosyaadi, m_veritabaniAdi, m_port;
    bool m_hataMesajiGoster = true;
    bool m_ayarlarDegisti = false;

    VtBaglantisi m_baglanti;
    KayitDizisi m_kayitlar;
    BekleyenSatir m_bekleyen;
};

// One business event in one transaction: rolls back unless commit() is reached.
class VeriIslemi
{
public:
    explicit VeriIslemi(VeriBaglanti &vb) : m_vb(vb), m_started(vb.islemBaslat()) {}
    ~VeriIslemi()
    {
        if (m_started && !m_committed) {
            // One that cannot be given up leaves its reason on the connection, which keeps the
            // level the engine still holds.
            [[maybe_unused]] const bool geriAlindi = m_vb.islemGeriAl();
        }
    }
    VeriIslemi(const VeriIslemi &) = delete;
    VeriIslemi &operator=(const VeriIslemi &) = delete;
    bool basladi() const { return m_started; }
    [[nodiscard]] bool commit()
    {
        if (!m_started || m_committed)
            return false;
        m_committed = m_vb.islemOnayla();
        return m_committed;
    }

private:
    VeriBaglanti &m_vb;
    bool m_started;
    bool m_committed = false;
};

// While it lives, the connection's record sets are read with their line breaks (descriptions and
// messages keep theirs), whatever the connection's own setting; then the setting is as it was.
class SatirSonlariyla
{
public:
    explicit SatirSonlariyla(VeriBaglanti &vb) : m_vb(vb), m_onceki(vb.EnterChar_Gosterilsin())
    {
        m_vb.setEnterChar_Gosterilsin(true);
    }
    ~SatirSonlariyla() { m_vb.setEnterChar_Gosterilsin(m_onceki); }
    SatirSonlariyla(const SatirSonlariyla &) = delete;
    SatirSonlariyla &operator=(const SatirSonlariyla &) = delete;

private:
    VeriBaglanti &m_vb;
    bool m_onceki;
};
