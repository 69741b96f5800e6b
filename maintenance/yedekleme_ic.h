#pragma once

// What the files of the backup and the restore (yedekleme*.cpp) share: names in the program folder,
// a failure's form, the copying of a file, and the completing or undoing of a restore, which a start
// does as well. Only those files include it.

#include "data/vtdosyasi.h"
#include "maintenance/bagsizdosya.h"
#include "maintenance/islemgunlugu.h"
#include "maintenance/yedekleme.h"

#include <QFileInfo>
#include <QIODevice>
#include <QString>

#include <functional>

struct sqlite3;

namespace yedekleme {

inline const QString kVeriTabani = QStringLiteral("data.pvx");
inline const QString kRaporVerisi = QStringLiteral("FRData.mdb");
inline const QString kGeriYuklemeOnEki = QStringLiteral(".geriyukleme-");
inline const QString kYedekOnEki = QStringLiteral(".yedek-");
inline const QString kBakimSuruyor =
    QStringLiteral("Başka bir kasada geri yükleme ya da veri tabanı bakımı sürüyor. "
                   "İşlem bittiğinde yeniden deneyin.");

inline Sonuc hata(const QString &neden, const QString &arsiv = {})
{
    return Sonuc{false, neden, arsiv, {}};
}

inline bool veriTabani(const QString &ad)
{
    return ad == kVeriTabani || ad == kRaporVerisi;
}

// A database's log: it belongs to the file as it is on disk and never travels alone.
inline bool gunluk(const QString &ad)
{
    return ad.endsWith(QLatin1String("-wal")) || ad.endsWith(QLatin1String("-shm")) ||
           ad.endsWith(QLatin1String("-journal"));
}

// Copies the whole of one device into another. okumaHatasi tells a failed read from a failed write.
// okundu, when given, is told the bytes of each piece copied.
bool kopyala(QIODevice &kaynak, QIODevice &hedef, bool *okumaHatasi = nullptr,
             const std::function<void(qint64)> &okundu = {});

// An unfinished archive's name (the present form or the earlier one); an earlier backup's archive.
bool yarimArsiv(const QString &ad);
bool eskiArsiv(const QString &ad);

// Whether a written archive holds the database, as its directory lists it.
bool veriTabaniVar(const QString &arsiv);

// A scratch folder of the program folder removed, never through a link.
inline bool klasoruSil(const QString &programKlasoru, const QString &yol)
{
    return bagsizdosya::bagsizKaldir(programKlasoru, QFileInfo(yol).fileName());
}

// The restore going forward once its database is in, and going back: done by the restore itself and
// by the start that finishes or undoes an interrupted one. Going forward, a report data file that
// cannot take the place of the folder's is named in *raporVerisi: the restore completes without it,
// or, with raporVerisiniBekle (a start), it stays incomplete, false, the archive's copy kept in the
// scratch folder for the next start.
bool ileriTamamla(islemgunlugu::Gunluk &islem, sqlite3 *canli, const QString &calisma,
                  const QString &programKlasoru, QString *raporVerisi, QString *neden,
                  bool raporVerisiniBekle = false);
bool geriDon(islemgunlugu::Gunluk &islem, vtdosyasi::Baglanti &canli, const QString &calisma,
             const QString &programKlasoru, QString *neden);

} // namespace yedekleme
