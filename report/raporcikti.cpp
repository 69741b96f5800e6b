#include "report/raporcikti.h"

#include "common/dosyayazimi.h"
#include "common/settings.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "report/cizim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

#include <cerrno>
#include <cstdlib>

#include <unistd.h>

// The module and the end of a printout: the report saved, previewed, printed or made a PDF. The
// data file's life is in raporverisi.cpp, the template's bindings in raporsablonu.cpp, the reading
// of a report's rows in raporokuyucu.cpp, the preview files in onizlemedosyasi.cpp.

Fr_raport_module::Fr_raport_module() = default;
Fr_raport_module::~Fr_raport_module() = default;

Fr_raport_module &Fr_raport_module::program()
{
    static Fr_raport_module modul;
    return modul;
}

void Fr_raport_module::yeniCikti()
{
    m_hata.clear();
    m_veriHatasi.clear();
    m_tablolar.reset();
    // The write of a printout that never ended is given up: its rows are no one's.
    yazmayiGeriAl();
}

bool Fr_raport_module::hata(const QString &neden)
{
    if (m_hata.isEmpty())
        m_hata = neden;
    return false;
}

bool Fr_raport_module::veriKaybi(const QString &neden)
{
    if (m_veriHatasi.isEmpty())
        m_veriHatasi = neden;
    return hata(neden);
}

bool Fr_raport_module::bitisHatasi(const QString &neden)
{
    m_hata = neden;
    return false;
}

bool Fr_raport_module::raporDosyasiniKaydet(bool onizleme)
{
    QString neden;
    const QString klasor = raporKlasoru(&neden);
    if (klasor.isEmpty())
        return bitisHatasi(neden);
    const QByteArray xml = m_rapor->xml();
    // Like every file of the program, written whole beside its name and renamed over it (a
    // reader finds the last file whole, a full disk is told with its reason); readable by the
    // user alone: it holds the shop's figures. Not waited on to reach the disk: these are
    // scratch copies in the temporary folder, and a receipt does not wait for one.
    QString hata;
    if (!onizleme) {
        // A direct print replaces the one file of the last print.
        const QString yol = QDir(klasor).filePath(QStringLiteral("yazdirilan.fr3"));
        if (!dosyayazimi::yaz(yol, xml, &hata, DosyaYazimi::Kip::YalnizSahibi,
                              DosyaYazimi::Kalicilik::Karalama))
            return bitisHatasi(hata);
        m_sonRaporDosyasi = yol;
        return true;
    }
    // Each preview gets a file of its own: an open previewer's file is never overwritten. Its
    // name is taken first (a new empty file), then the report is put in its place.
    eskiOnizlemeleriSil();
    QByteArray ad = QFile::encodeName(QDir(klasor).filePath(QStringLiteral("rapor-XXXXXX.fr3")));
    const int fd = ::mkstemps(ad.data(), 4);
    if (fd < 0)
        return bitisHatasi(QStringLiteral("DOSYA YAZILAMADI: ") + QDir::toNativeSeparators(klasor) +
                           QLatin1Char('\n') + DosyaYazimi::nedenMetni(errno));
    ::close(fd);
    const QString yol = QFile::decodeName(ad);
    if (!dosyayazimi::yaz(yol, xml, &hata, DosyaYazimi::Kip::YalnizSahibi,
                          DosyaYazimi::Kalicilik::Karalama)) {
        QFile::remove(yol);
        return bitisHatasi(hata);
    }
    m_sonRaporDosyasi = QFileInfo(yol).absoluteFilePath();
    return true;
}

bool Fr_raport_module::RaporuOnizle(QWidget *parent, bool kutu)
{
    const std::optional<rapor::HazirRapor> hazir = sonlandir();
    const bool kaydedildi = hazir && raporDosyasiniKaydet(true);
    m_rapor.reset();
    const bool basladi =
        kaydedildi && (platform::current().startDetached(programPath(QStringLiteral("raporla")),
                                                         {m_sonRaporDosyasi}, programFolder()) ||
                       bitisHatasi(QStringLiteral("RAPOR ÖNİZLEME PROGRAMI BAŞLATILAMADI.")));
    if (!basladi && kutu)
        platform::box(parent, QStringLiteral("RAPOR HAZIRLANAMADI.\n") + m_hata, QStringLiteral("UYARI"),
                      platform::Icon::Warning);
    return basladi;
}

bool Fr_raport_module::RaporuYazdir(QWidget *parent, bool kutu)
{
    bool yaziciYok = false;
    const bool yazildi = yazdir(&yaziciYok);
    if (!yazildi && kutu)
        platform::box(parent,
                      yaziciYok ? m_hata + QStringLiteral(" FİŞ YAZDIRILAMADI.")
                                : QStringLiteral("FİŞ YAZDIRILAMADI.\n") + m_hata,
                      QStringLiteral("UYARI"), platform::Icon::Warning);
    return yazildi;
}

bool Fr_raport_module::yazdir(bool *yaziciYok)
{
    std::optional<rapor::HazirRapor> hazir = sonlandir();
    // The wired report is kept as a file here too; a receipt is printed even when it cannot be.
    if (hazir)
        raporDosyasiniKaydet(false);
    m_rapor.reset();
    if (!hazir)
        return false;
    if (hazir->sayfalar.isEmpty())
        return bitisHatasi(QStringLiteral("YAZDIRILACAK SAYFA YOK."));
    // A receipt printer that is set but not there is never swapped for another (an office
    // printer, say): the receipt is refused and the box names the printer.
    const QString yaziciAdi = settings::receiptPrinter();
    std::unique_ptr<QPrinter> yazici = platform::current().printer(yaziciAdi);
    *yaziciYok = !yazici;
    if (!yazici)
        return bitisHatasi(yaziciAdi.isEmpty()
                               ? QStringLiteral("YAZICI BULUNAMADI.")
                               : QStringLiteral("\"%1\" ADLI YAZICI BULUNAMADI.").arg(yaziciAdi));
    yazici->setDocName(hazir->baslikMetni().isEmpty() ? QStringLiteral("Velostra") : hazir->baslikMetni());
    if (!rapor::yaziciyaGonder(*yazici, *hazir))
        return bitisHatasi(QStringLiteral("YAZDIRILAMADI."));
    return true;
}

bool Fr_raport_module::RaporuPdfYap(const QString &yol)
{
    std::optional<rapor::HazirRapor> hazir = sonlandir();
    m_rapor.reset();
    if (!hazir)
        return false;
    QString neden;
    if (!rapor::pdfYaz(*hazir, yol, 0, -1, {}, &neden))
        return bitisHatasi(neden);
    return true;
}

std::optional<rapor::HazirRapor> Fr_raport_module::RaporuHazirla()
{
    std::optional<rapor::HazirRapor> hazir = sonlandir();
    m_rapor.reset();
    return hazir;
}
