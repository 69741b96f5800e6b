#include "data/acikbaglantilar.h"

#include "data/veribaglanti.h"
#include "platform/platform.h"

#include <QSet>

#include <set>

namespace acikbaglantilar {
namespace {

std::set<VeriBaglanti *> &acikNesneler()
{
    static std::set<VeriBaglanti *> nesneler;
    return nesneler;
}

} // namespace

void ekle(VeriBaglanti *vb)
{
    static const bool cikistaKapat = [] {
        platform::cikistaCalistir(&VeriBaglanti::tumBaglantilariKapat);
        return true;
    }();
    Q_UNUSED(cikistaKapat);
    acikNesneler().insert(vb);
}

void cikar(VeriBaglanti *vb)
{
    acikNesneler().erase(vb);
}

} // namespace acikbaglantilar

void VeriBaglanti::tumBaglantilariKapat()
{
    // A server rolls back what its connection left open when the connection ends.
    for (VeriBaglanti *vb : acikbaglantilar::acikNesneler()) {
        if (vb->m_baglanti.sunucuda()) {
            vb->m_baglanti.birak();
            vb->m_kayitlar.bosalt();
        }
    }
    // Every open transaction ends before any log is merged: a merge waits for the file's writer,
    // so one left open would hold the exit for the whole busy wait.
    for (VeriBaglanti *vb : acikbaglantilar::acikNesneler())
        vb->m_baglanti.islemiBirak();
    QSet<QString> bosaltilan;
    for (VeriBaglanti *vb : acikbaglantilar::acikNesneler()) {
        if (!vb->m_baglanti.handle())
            continue;
        const QString dosya = vb->m_baglanti.dosya();
        if (!bosaltilan.contains(dosya) && vb->m_baglanti.gunluguBosalt())
            bosaltilan.insert(dosya);
    }
    // The last connection of a file to close removes its emptied log.
    for (VeriBaglanti *vb : acikbaglantilar::acikNesneler()) {
        if (!vb->m_baglanti.handle())
            continue;
        vb->m_baglanti.birak();
        vb->m_kayitlar.bosalt();
    }
}
