/*
 * Turns an engine failure, given as a result code and message, into a Turkish text for the user.
 * koduBul first recovers a code from the message when the caller has none or only the generic
 * error code. aciklama then chooses the line that says what happened and what to do. metin adds
 * the engine's own text and code after the TeknikBilgi marker, and teknik later splits that part
 * off again.
 */
#include "data/vthatasi.h"

#include <sqlcipher/sqlite3.h>

namespace vthata {
namespace {

// The engine's code of one of its own standard messages; 0 for any other text.
int koduBul(const QString &motorMetni)
{
    // Matching works on the trimmed text, so surrounding whitespace or a trailing newline does not
    // stop a prefix test. Empty text yields 0, and the caller keeps its own code.
    const QString m = motorMetni.trimmed();
    if (m.isEmpty())
        return 0;
    // Constraint messages are tested before the standard texts because their wording is specific.
    // For example, "UNIQUE constraint failed: t.a" gives SQLITE_CONSTRAINT_UNIQUE, which is more
    // precise than the bare SQLITE_CONSTRAINT the loop below would give.
    if (m.contains(QLatin1String("constraint failed"), Qt::CaseInsensitive)) {
        if (m.startsWith(QLatin1String("UNIQUE")))
            return SQLITE_CONSTRAINT_UNIQUE;
        if (m.startsWith(QLatin1String("NOT NULL")))
            return SQLITE_CONSTRAINT_NOTNULL;
        return SQLITE_CONSTRAINT;
    }
    // Older releases of the engine said this for a wrong key.
    if (m.startsWith(QLatin1String("file is encrypted or is not a database")))
        return SQLITE_NOTADB;
    // Each primary code's standard text from sqlite3_errstr is tried as a prefix, ignoring case;
    // the first one that matches wins.
    for (int kod = 1; kod <= SQLITE_NOTADB; ++kod) {
        const char *standart = sqlite3_errstr(kod);
        if (standart && m.startsWith(QString::fromUtf8(standart), Qt::CaseInsensitive))
            return kod;
    }
    // Missing tables and columns get the generic error code. aciklama's default branch then picks
    // its own wording for them from the message.
    if (m.startsWith(QLatin1String("no such table")) || m.startsWith(QLatin1String("no such column")) ||
        m.contains(QLatin1String("has no column named")))
        return SQLITE_ERROR;
    return 0;
}

const QString TeknikBilgi = QStringLiteral("\nTeknik bilgi: ");
const QString TekrarDeneyin = QStringLiteral(" TEKRAR DENEYİN.");
const QString YedegiYukleyin =
    QStringLiteral(" PROGRAMI YENİDEN BAŞLATIN; HATA SÜRERSE SON YEDEĞİ GERİ YÜKLEYİN YA DA TEKNİK DESTEĞE "
                   "BAŞVURUN.");

} // namespace

QString aciklama(int kod, const QString &motorMetni)
{
    // A message is consulted only when the code says nothing specific. A precise code from the
    // caller always takes precedence over its text.
    if (kod == 0 || kod == SQLITE_ERROR) {
        if (const int bulunan = koduBul(motorMetni))
            kod = bulunan;
    }
    const QString m = motorMetni.trimmed();
    // Masking with 0xff reduces an extended code to its primary one, so SQLITE_IOERR_WRITE falls
    // under SQLITE_IOERR. The full kod is still checked in the constraint branch.
    switch (kod & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
        return QStringLiteral("VERİ TABANI BAŞKA BİR KASA TARAFINDAN KULLANILIYOR, TEKRAR DENEYİN.");
    case SQLITE_FULL:
        return QStringLiteral("DİSK DOLU, KAYIT YAPILAMADI. DİSKTE YER AÇIP") + TekrarDeneyin;
    case SQLITE_READONLY:
        return QStringLiteral("VERİ TABANI DOSYASI SALT OKUNUR, KAYIT YAPILAMADI. DOSYANIN VE PROGRAM "
                              "KLASÖRÜNÜN YAZMA İZNİNİ DENETLEYİP") +
               TekrarDeneyin;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("VERİ TABANI DOSYASINA ERİŞİM İZNİ YOK. DOSYANIN İZİNLERİNİ DENETLEYİP") +
               TekrarDeneyin;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("VERİ TABANI DOSYASI BOZUK YA DA ŞİFRESİ BU PROGRAMINKİ DEĞİL. SON YEDEĞİ GERİ "
                              "YÜKLEYİN YA DA TEKNİK DESTEĞE BAŞVURUN.");
    case SQLITE_CANTOPEN:
        return QStringLiteral("VERİ TABANI DOSYASI AÇILAMADI. DOSYANIN PROGRAM KLASÖRÜNDE OLDUĞUNU VE "
                              "İZİNLERİNİ DENETLEYİP") +
               TekrarDeneyin;
    case SQLITE_IOERR:
        return QStringLiteral("VERİ TABANI DOSYASI OKUNURKEN YA DA YAZILIRKEN DİSK HATASI OLUŞTU. DİSKİ "
                              "DENETLEYİP") +
               TekrarDeneyin;
    case SQLITE_NOMEM:
        return QStringLiteral("BELLEK YETMEDİ. AÇIK PENCERELERİ KAPATIP") + TekrarDeneyin;
    case SQLITE_TOOBIG:
        return QStringLiteral("KAYDEDİLECEK DEĞER ÇOK BÜYÜK. DAHA KISA BİR DEĞER GİRİP") + TekrarDeneyin;
    case SQLITE_INTERRUPT:
    case SQLITE_ABORT:
        return QStringLiteral("İŞLEM YARIDA KESİLDİ, YAPILANLAR GERİ ALINDI.") + TekrarDeneyin;
    case SQLITE_SCHEMA:
        return QStringLiteral("VERİ TABANININ YAPISI BU SIRADA DEĞİŞTİ.") + TekrarDeneyin;
    case SQLITE_CONSTRAINT:
        if (kod == SQLITE_CONSTRAINT_UNIQUE || kod == SQLITE_CONSTRAINT_PRIMARYKEY)
            return QStringLiteral("BU KAYIT ZATEN VAR (AYNI ANAHTAR İKİ KEZ). BİLGİLERİ DENETLEYİP") +
                   TekrarDeneyin;
        if (kod == SQLITE_CONSTRAINT_NOTNULL)
            return QStringLiteral("ZORUNLU BİR ALAN BOŞ KALDI. BİLGİLERİ DENETLEYİP") + TekrarDeneyin;
        return QStringLiteral("KAYIT VERİ TABANININ KURALLARINA UYMUYOR, YAPILMADI. BİLGİLERİ DENETLEYİP") +
               TekrarDeneyin;
    default:
        break;
    }
    // These cases are reached only when no case above matched, for example for SQLITE_ERROR from a
    // statement on a table the file does not have.
    if (m.startsWith(QLatin1String("no such table")))
        return QStringLiteral("VERİ TABANINDA BU İŞLEMİN TABLOSU YOK: DOSYA ESKİ YA DA EKSİK.") +
               YedegiYukleyin;
    if (m.startsWith(QLatin1String("no such column")) || m.contains(QLatin1String("has no column named")))
        return QStringLiteral("VERİ TABANINDA BU İŞLEMİN ALANI YOK: DOSYA ESKİ YA DA EKSİK.") +
               YedegiYukleyin;
    return QStringLiteral("VERİ TABANI İŞLEMİ YAPILAMADI.") + YedegiYukleyin;
}

QString metin(int kod, const QString &motorMetni)
{
    // A reason given in these words already passes as it is.
    if (motorMetni.contains(TeknikBilgi))
        return motorMetni;
    QString teknik = motorMetni.trimmed();
    // When there is no message, the engine's standard text for the code stands in for it. So the
    // technical line appears whenever there is a code.
    if (teknik.isEmpty() && kod != 0)
        teknik = QString::fromUtf8(sqlite3_errstr(kod));
    QString sonuc = aciklama(kod, teknik);
    if (!teknik.isEmpty()) {
        sonuc += TeknikBilgi + teknik;
        // The numeric code is appended only when it is known; with kod 0 the line ends at the
        // message.
        if (kod != 0)
            sonuc += QStringLiteral(" (") + QString::number(kod) + QLatin1Char(')');
    }
    return sonuc;
}

QString teknik(const QString &neden)
{
    const qsizetype yer = neden.indexOf(TeknikBilgi);
    // For example, "X\nTeknik bilgi: disk I/O error (10)" yields "disk I/O error (10)". The search
    // looks for the whole marker, including its leading newline.
    return yer < 0 ? neden : neden.mid(yer + TeknikBilgi.size());
}

QString metin(sqlite3 *db)
{
    // A null connection gets its own text rather than a call to the engine on it.
    if (!db)
        return baglantiYok();
    return metin(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
}

QString baglantiYok()
{
    return QStringLiteral("VERİ TABANINA BAĞLANTI YOK. PENCEREYİ KAPATIP YENİDEN AÇIN; HATA SÜRERSE "
                          "PROGRAMI YENİDEN BAŞLATIN.");
}

} // namespace vthata
