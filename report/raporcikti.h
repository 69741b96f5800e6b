#pragma once

// Fr_raport_module: the one road of every printout. The calling window copies its rows into
// a table of the report data file FRData.mdb, loads a template, binds its band, memos,
// barcode and picture, and then either hands the wired report to the previewer raporla
// (RaporuOnizle) or prints it at once without a dialog (RaporuYazdir).
//
// Calling order of one printout:
//   RaporTablosuHazirla("tablo_glr", "S1#/S2#/S3#/")            when there are rows
//   per row: RaporAlaniEkle("S1", v1, true), RaporAlaniEkle("S2", v2, false) …,
//            RaporSatiriYaz("tablo_glr")
//   RaporSablonuYukle(programPath("vel_satis.fr3"), "Page1")
//   RaporBandinaBagla("MasterData1", "tablo_glr")                when there are rows
//   MemoyaAlanBagla("Memo1", "tablo_glr", "s1") …  BarkodaAlanBagla("tablo_glr", "BarCode1", "s1")
//   MemoyaYaz("Memo16", "12,50") …  ResmeBagla("Picture1", picture)   RaporAniYaz(sale's moment)
//   RaporuOnizle() or RaporuYazdir()
//
// Values go into the report table as bound parameters and its columns are text, so any value
// arrives exactly as given. Every step returns whether it worked and the next steps carry on, as
// the callers expect; sonHata() keeps the printout's first failure. A printout whose rows were
// lost on the way (the data file, its table, a row, reading them back) ends without printing or
// previewing anything: RaporuOnizle and RaporuYazdir then say why in a box. A template object
// that is missing only leaves its own step undone.
//
// FRData.mdb is scratch: when it is missing or damaged it is made anew; one that cannot be
// written (read-only, a folder in its place) is left as it is and named in the box.

#include "common/dosyakilidi.h"
#include "common/raporicerigi.h"
#include "common/secilendosya.h"
#include "report/dizgi.h"
#include "report/rapor.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class VeriBaglanti;
class QWidget;

// Reads a report's rows from its data file, read-only: only statements that change nothing run.
class RaporVeriOkuyucu : public rapor::VeriKaynagi
{
public:
    bool oku(const rapor::Baglanti &baglanti, const rapor::Sorgu &sorgu, rapor::VeriKumesi *sonuc,
             QString *hata) override;
};

// Loads a report file and lays it out with its rows (the previewer's start). A missing or
// unreadable file gives an empty report and the reason in *hata.
rapor::HazirRapor raporDosyasiniHazirla(const QString &yol, QString *hata = nullptr);

class Fr_raport_module
{
public:
    Fr_raport_module();
    ~Fr_raport_module();
    Fr_raport_module(const Fr_raport_module &) = delete;
    Fr_raport_module &operator=(const Fr_raport_module &) = delete;

    // The program's one module (printouts do not nest). Tests make their own.
    static Fr_raport_module &program();

    bool RaporTablosuHazirla(const QString &tabloAdi, const QString &alanlar);
    void RaporAlaniEkle(const QString &alanAdi, const QString &deger, bool ilkAlan);
    bool RaporSatiriYaz(const QString &tabloAdi);
    bool RaporSablonuYukle(const QString &sablonYolu, const QString &sayfaAdi = QStringLiteral("Page1"));
    bool RaporBandinaBagla(const QString &bandAdi, const QString &tabloAdi);
    bool MemoyaAlanBagla(const QString &memoAdi, const QString &tabloAdi, const QString &alanAdi);
    // One table row per entry: its texts go to S1, S2 … in order (S1 starts the row). Every row
    // is tried; false when any of them failed.
    bool RaporSatirlariYaz(const QString &tabloAdi, const QList<QStringList> &satirlar);
    // Binds each memo of the pairs (memo, field) to its field of the table; every pair is tried.
    bool MemolaraAlanBagla(const QString &tabloAdi, const QList<QPair<QString, QString>> &baglar);
    // The memo shows the text alone, as written (a print date or page number it added goes).
    bool MemoyaYaz(const QString &memoAdi, const QString &metin);
    // The barcode is drawn as an EAN-13 (or the EAN-8 the code is); labels pass "OTOMATIK" so a
    // code that is no EAN prints as Code 128.
    bool BarkodaAlanBagla(const QString &tabloAdi, const QString &barkodAdi, const QString &alanAdi,
                          const QString &tur = QStringLiteral("EAN13"));
    bool ResmeBagla(const QString &resimAdi, const QImage &resim);
    // The moment the report's date and time memos show, wherever and whenever the report is
    // opened (a receipt: its sale's). Without it a report shows the moment it was made.
    bool RaporAniYaz(const QDateTime &an);
    // Steps 1 to 6 of one printout for its content, in the calling order; false when its rows
    // are lost or its template does not load (the end then refuses).
    bool yukle(const RaporIcerigi &icerik);
    // Saves the wired report in a private temporary file and starts raporla on it. False when
    // nothing is previewed, with the reason in a box over parent (unless kutu is false: the caller
    // then says it in its own words).
    bool RaporuOnizle(QWidget *parent = nullptr, bool kutu = true);
    // Saves the wired report like RaporuOnizle, then prints at once, without a dialog, to the
    // receipt printer of velostra.ini (else the default printer). False when nothing is printed
    // (no printer, the rows lost), with the reason in a box as RaporuOnizle.
    bool RaporuYazdir(QWidget *parent = nullptr, bool kutu = true);
    bool RaporTablosuVarmi(const QString &tabloAdi);
    bool RaporTablosuSil(const QString &tabloAdi);

    // Ends the printout like RaporuYazdir, but writes a PDF file instead of printing
    // (the tests' way to read what a printout holds).
    bool RaporuPdfYap(const QString &yol);
    // Ends the printout and returns its laid-out pages (null when no template was loaded).
    std::optional<rapor::HazirRapor> RaporuHazirla();

    // The report file the last RaporuOnizle or RaporuYazdir saved.
    QString sonRaporDosyasi() const { return m_sonRaporDosyasi; }
    QString sonHata() const { return m_hata; }
    // The loaded template while a printout is open (null otherwise).
    const rapor::Rapor *rapor() const { return m_rapor.get(); }

    // The folder that holds this user's report files (made 0700 when missing); empty on failure.
    static QString raporKlasoru(QString *hata = nullptr);
    // Whether a file is a preview's report file: "rapor-XXXXXX.fr3" in that folder, no link.
    static bool onizlemeDosyasiMi(const QString &yol);
    // Removes the preview files that no open previewer holds and that were written over a
    // minute ago (a previewer just started may not hold its file yet): what previewers that
    // were killed left. Runs at start and before every preview.
    static void eskiOnizlemeleriSil();

private:
    // A printout begins: the reasons of the last one go, and the write of one that never ended.
    void yeniCikti();
    // A step failed (the printout's first failure is the one kept).
    bool hata(const QString &neden);
    // The printout's rows are lost: it ends without printing.
    bool veriKaybi(const QString &neden);
    // The end of the printout failed: its reason replaces the others.
    bool bitisHatasi(const QString &neden);
    bool veriDosyasinaBaglan();
    void baglantiyiBirak();
    // Drops and makes the report table in a write of its own; *kod is the engine's code of a
    // failure.
    bool tabloyuKur(const QString &tabloAdi, const QStringList &tanimlar, int *kod);
    // RaporTablosuSil on the connection already open.
    bool tabloyuSil(const QString &tabloAdi);
    // The write of the connection given up (the connection closed when it cannot be).
    void yazmayiGeriAl();
    // The printout's write given up.
    void geriAl();
    bool yazdir(bool *yaziciYok);
    // Saves the loaded report in this user's report folder: a new file for each preview, one
    // file overwritten by each direct print.
    bool raporDosyasiniKaydet(bool onizleme);
    // Closes the data file, saves the rows with the report and lays it out.
    std::optional<rapor::HazirRapor> sonlandir();

    std::unique_ptr<VeriBaglanti> m_baglanti;
    std::optional<secilendosya::Kimlik> m_kimlik; // the data file it opened
    std::optional<QStringList> m_tablolar;
    QStringList m_bekleyenAlanlar;
    QStringList m_bekleyenDegerler;
    std::unique_ptr<rapor::Rapor> m_rapor;
    QString m_sonRaporDosyasi;
    QString m_hata;
    QString m_veriHatasi; // why the printout's rows are lost
};

// Held by the previewer while it shows a file: a preview's report file is kept from
// eskiOnizlemeleriSil as long as it is held and removed when it is let go. Any other file (a
// template the previewer was started on by hand) is neither held nor removed.
class OnizlemeDosyasi
{
public:
    explicit OnizlemeDosyasi(const QString &yol);
    ~OnizlemeDosyasi();
    OnizlemeDosyasi(const OnizlemeDosyasi &) = delete;
    OnizlemeDosyasi &operator=(const OnizlemeDosyasi &) = delete;

private:
    QString m_yol;
    std::unique_ptr<DosyaKilidi> m_kilit;
};
