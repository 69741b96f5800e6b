#include "platform/adimlisaat.h"

namespace platform {

AdimliSaat::~AdimliSaat()
{
    while (!m_kayitlar.isEmpty())
        m_kayitlar.first().zamanlayici->stop();
}

void AdimliSaat::baslat(Zamanlayici *zamanlayici)
{
    durdur(zamanlayici);
    m_kayitlar.append({zamanlayici, m_simdi + zamanlayici->interval(), m_sira++});
}

void AdimliSaat::durdur(Zamanlayici *zamanlayici)
{
    m_kayitlar.removeIf([zamanlayici](const Kayit &k) { return k.zamanlayici == zamanlayici; });
}

void AdimliSaat::ilerlet(qint64 ms)
{
    const qint64 hedef = m_simdi + qMax<qint64>(0, ms);
    for (;;) {
        int siradaki = -1;
        for (int i = 0; i < m_kayitlar.size(); ++i) {
            const Kayit &k = m_kayitlar.at(i);
            if (k.zaman > hedef)
                continue;
            if (siradaki < 0 || k.zaman < m_kayitlar.at(siradaki).zaman ||
                (k.zaman == m_kayitlar.at(siradaki).zaman && k.sira < m_kayitlar.at(siradaki).sira))
                siradaki = i;
        }
        if (siradaki < 0)
            break;
        Kayit &k = m_kayitlar[siradaki];
        m_simdi = qMax(m_simdi, k.zaman);
        Zamanlayici *z = k.zamanlayici;
        // The next tick of a repeating timer; an interval of 0 ticks once per millisecond here,
        // so that a step always ends.
        k.zaman = m_simdi + qMax(1, z->interval());
        k.sira = m_sira++;
        // A single shot stops itself before its signal; the handler may start or stop any timer.
        z->tik();
    }
    m_simdi = hedef;
}

} // namespace platform
