#include "common/calismakitabi.h"

#include <QDir>
#include <QFile>

#include <cerrno>

CalismaKitabi::CalismaKitabi(const QString &yol) : m_dosya(yol)
{
    if (!m_dosya.ac()) {
        m_hata = m_dosya.hata();
        return;
    }
    m_kitap = workbook_new(QFile::encodeName(m_dosya.geciciYol()).constData());
    if (!m_kitap)
        m_hata = QStringLiteral("DOSYA YAZILAMADI: ") + QDir::toNativeSeparators(m_dosya.hedef()) +
                 QStringLiteral("\nÇALIŞMA KİTABI HAZIRLANAMADI.");
}

CalismaKitabi::~CalismaKitabi()
{
    if (m_kitap)
        lxw_workbook_free(m_kitap);
}

bool CalismaKitabi::bitir()
{
    if (!m_kitap)
        return false;
    errno = 0;
    const lxw_error sonuc = workbook_close(m_kitap);
    const int hataNo = errno;
    m_kitap = nullptr;
    if (sonuc != LXW_NO_ERROR) {
        // The writer's own words, and the system's reason when it names one a user can act on.
        QString neden = QString::fromUtf8(lxw_strerror(sonuc)).toUpper();
        if (hataNo == ENOSPC || hataNo == EDQUOT || hataNo == EACCES || hataNo == EROFS || hataNo == EIO)
            neden = DosyaYazimi::nedenMetni(hataNo);
        m_hata = QStringLiteral("DOSYA YAZILAMADI: ") + QDir::toNativeSeparators(m_dosya.hedef()) +
                 QLatin1Char('\n') + neden;
        return false;
    }
    if (!m_dosya.bitir()) {
        m_hata = m_dosya.hata();
        return false;
    }
    return true;
}
