// What a start does about an interrupted backup or restore (artiklariTemizle), and where the backups
// go: the stored backup folder and the flag file of the backup on exit.

#include "maintenance/yedekleme.h"

#include "access/denetim.h"
#include "common/dosyayazimi.h"
#include "common/klasorkilidi.h"
#include "common/settings.h"
#include "data/veribaglanti.h"
#include "data/vtdosyasi.h"
#include "maintenance/islemgunlugu.h"
#include "maintenance/yedekleme_ic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace yedekleme {

namespace {

// A scratch folder the start leaves as it is, for a box: what is wrong with it, named.
QString birakildi(const QString &calisma, const QString &neden)
{
    return QStringLiteral("YARIDA KESİLMİŞ BİR GERİ YÜKLEMENİN KLASÖRÜ OLDUĞU GİBİ BIRAKILDI: GÜVENLE "
                          "BİTİRİLEMİYOR YA DA GERİ ALINAMIYOR, HİÇBİR DOSYA TAŞINMADI. KLASÖRÜ SİLMEYİN, "
                          "İÇİNDE DÜKKÂNIN DOSYALARI OLABİLİR; TEKNİK DESTEĞE BAŞVURUN.\nKlasör: ") +
           QDir::toNativeSeparators(calisma) + QStringLiteral("\nNeden: ") + neden;
}

// Whether a journal's name is one a restore moves (the databases go through SQLite instead).
bool tasinabilir(const QString &ad)
{
    return geriYuklenir(ad) && !veriTabani(ad);
}

// An interrupted restore's scratch folder at the next start: finished or undone as its journal
// says, or, when the journal holds no decision, as the database shows (the archive's database
// carries the journal's mark from the moment its transaction commits). A journal that cannot be
// read, one older than the last completed restore, a link in the folder or a disk that does not
// agree with the journal leave everything as it is. What was done, for a box.
QString yarimGeriYuklemeyiBitir(const QString &calisma, const QString &programKlasoru)
{
    const QString bitirilemedi =
        QStringLiteral("YARIDA KESİLEN GERİ YÜKLEME BİTİRİLEMEDİ; PROGRAM BİR SONRAKİ AÇILIŞTA YENİDEN "
                       "DENEYECEK. SORUN SÜRERSE TEKNİK DESTEĞE BAŞVURUN.\nTeknik bilgi: ");
    QString neden;
    islemgunlugu::Gunluk::Okuma okuma;
    std::unique_ptr<islemgunlugu::Gunluk> islem =
        islemgunlugu::Gunluk::oku(calisma, programKlasoru, tasinabilir, &okuma, &neden);
    switch (okuma) {
    case islemgunlugu::Gunluk::Okuma::Hata:
        return bitirilemedi + neden;
    case islemgunlugu::Gunluk::Okuma::Okunamaz:
        return birakildi(calisma, neden);
    case islemgunlugu::Gunluk::Okuma::Yok:
        // Stopped before its first move, or after its last step: nothing to finish.
        return islemgunlugu::gunluksuzKaldir(calisma, programKlasoru, &neden) ? QString()
                                                                              : birakildi(calisma, neden);
    case islemgunlugu::Gunluk::Okuma::Okundu:
        break;
    }
    // A restore completed after this one began: its files are not this journal's to move.
    quint64 son = 0;
    if (!islemgunlugu::sonTamamlanan(programKlasoru, &son, &neden))
        return birakildi(calisma, neden);
    const quint64 sira = islem->baslik().sira;
    if (sira < son || (sira == son && islem->karar() != islemgunlugu::Karar::Ileri))
        return birakildi(
            calisma, QStringLiteral("Bu geri yüklemenin günlüğü (%1. geri yükleme), daha sonra tamamlanan "
                                    "%2. geri yüklemeden eski; yeniden uygulanmadı.")
                         .arg(sira)
                         .arg(son));
    const QString canliYol = QDir(programKlasoru).filePath(kVeriTabani);
    vtdosyasi::Baglanti canli;
    if (QFileInfo::exists(canliYol)) {
        canli = vtdosyasi::ac(canliYol, settings::databasePassword(), &neden);
        if (!canli)
            return bitirilemedi + neden;
    }
    islemgunlugu::Karar karar = islem->karar();
    if (karar == islemgunlugu::Karar::Yok)
        karar = canli && vtdosyasi::isaret(canli.get()) == islem->baslik().isaret ? islemgunlugu::Karar::Ileri
                                                                                  : islemgunlugu::Karar::Geri;
    // Every move still to be made checked before the first one (and before the decision is
    // written).
    if (!islem->denetle(karar, &neden))
        return birakildi(calisma, neden);
    if (!islem->kararVer(karar, &neden))
        return bitirilemedi + neden;
    if (karar == islemgunlugu::Karar::Ileri) {
        // The report data file waits for a start that can put it in place: the archive's copy
        // stays in the scratch folder, and the restore is complete only then.
        QString raporVerisi;
        if (!ileriTamamla(*islem, canli.get(), calisma, programKlasoru, &raporVerisi, &neden, true)) {
            if (raporVerisi.isEmpty())
                return bitirilemedi + neden;
            return QStringLiteral("YARIDA KESİLEN GERİ YÜKLEMEDE YEDEKTEKİ VERİLER VE DOSYALAR YÜKLENDİ; "
                                  "YALNIZ RAPOR VERİ DOSYASI (FRData.mdb) YEDEKTEKİYLE DEĞİŞTİRİLEMEDİ. "
                                  "YEDEKTEKİ KOPYASI SAKLANDI, PROGRAM BİR SONRAKİ AÇILIŞTA YENİDEN "
                                  "DENEYECEK.\nKlasör: ") +
                   QDir::toNativeSeparators(calisma) + QStringLiteral("\nNeden: ") + raporVerisi;
        }
        canli.reset();
        islem->kaldir();
        return QStringLiteral(
            "YARIDA KESİLEN GERİ YÜKLEME TAMAMLANDI: YEDEKTEKİ VERİLER VE DOSYALAR YÜKLENDİ.");
    }
    if (!geriDon(*islem, canli, calisma, programKlasoru, &neden))
        return bitirilemedi + neden;
    canli.reset();
    islem->kaldir();
    return QStringLiteral(
        "YARIDA KESİLEN GERİ YÜKLEME GERİ ALINDI: VERİLER VE DOSYALAR GERİ YÜKLEMEDEN ÖNCEKİ "
        "HALİNDE. GERİ YÜKLEMEYİ YENİDEN YAPABİLİRSİNİZ.");
}

} // namespace

QString artiklariTemizle(const QString &programKlasoru)
{
    // Only while no other till runs on the folder: the folders may be another till's work.
    const klasorkilidi::Kilit kilit(programKlasoru, klasorkilidi::Kilit::Yalniz);
    if (!kilit.alindi())
        return {};
    const QDir kok(programKlasoru);
    QStringList mesajlar;
    for (const QFileInfo &bilgi :
         kok.entryInfoList({kGeriYuklemeOnEki + QLatin1Char('*'), kYedekOnEki + QLatin1Char('*')},
                           QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString calisma = bilgi.filePath();
        const bool klasor = bilgi.isDir() && !bilgi.isSymLink();
        if (!bilgi.fileName().startsWith(kGeriYuklemeOnEki)) {
            if (klasor)
                klasoruSil(programKlasoru, calisma);
        } else if (!klasor) {
            // Never followed, never removed: a restore's scratch folder is a folder.
            mesajlar.append(
                birakildi(calisma, QStringLiteral("Geri yükleme klasörünün yerinde bir klasör değil, "
                                                  "bir bağlantı (link) ya da dosya var.")));
        } else if (const QString mesaj = yarimGeriYuklemeyiBitir(calisma, programKlasoru); !mesaj.isEmpty()) {
            mesajlar.append(mesaj);
        }
    }
    return mesajlar.join(QStringLiteral("\n\n"));
}

QString yedekYolunuOku()
{
    auto vb = VeriBaglanti::programVeritabani();
    if (vb->VeriTabaninaBaglan() != 0)
        return {};
    QString yol;
    if (vb->KayitDizisiOLUSTUR(QStringLiteral("select YedekYolu from Yedek_Adresi")) == 0 &&
        vb->Kayit_Sayisi() > 0)
        yol = vb->VeriOku(QStringLiteral("YedekYolu"));
    vb->KayitDizisiKAPAT();
    vb->BaglantiyiKes();
    return yol;
}

bool yedekYolunuKaydet(const QString &yol, QString *neden)
{
    auto vb = VeriBaglanti::programVeritabani();
    vb->VeriTabaninaBaglan();
    const bool yazildi =
        bagliMi(*vb, neden) &&
        satirYazildi(*vb, vb->SQL_KOMUT_ISLE(QStringLiteral("update Yedek_Adresi set YedekYolu = ?"), {yol}),
                     QStringLiteral("Yedek adresi kaydı bulunamadı."), neden);
    vb->BaglantiyiKes();
    return yazildi;
}

QString bayrakDosyasi()
{
    return programPath(QStringLiteral("yedek.oto"));
}

bool bayrakVar()
{
    return QFile::exists(bayrakDosyasi());
}

bool bayrakKoy(QString *hata)
{
    return dosyayazimi::yaz(bayrakDosyasi(), {}, hata);
}

bool bayrakSil()
{
    return !bayrakVar() || QFile::remove(bayrakDosyasi());
}

} // namespace yedekleme
