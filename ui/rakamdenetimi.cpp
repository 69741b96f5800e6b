/*
 * Remembers whether a listing's figures fitted: listelendi or okunamadi record the outcome and
 * warn at once, and dokumAlinabilir warns again and refuses a printout while the last outcome
 * failed.
 */
#include "ui/rakamdenetimi.h"

#include "platform/platform.h"

// Any one overflowed sum makes the whole false; an empty list gives true.
bool hepsiSigdi(std::initializer_list<DecimalSum> toplamlar)
{
    for (const DecimalSum &t : toplamlar) {
        if (t.overflowed())
            return false;
    }
    return true;
}

QString RakamDenetimi::metin(const QString &ne) const
{
    // A reason set by okunamadi replaces the standard overflow text until listelendi clears it.
    return m_neden.isEmpty() ? sigmayanSayiMetni(ne) : m_neden + ne;
}

void RakamDenetimi::listelendi(QWidget *pencere, bool sigdi, const QString &ne)
{
    m_sigdi = sigdi;
    m_neden.clear();
    if (!sigdi)
        platform::box(pencere, metin(ne), QStringLiteral("UYARI"), platform::Icon::Critical);
}

void RakamDenetimi::okunamadi(QWidget *pencere, const QString &neden, const QString &ne)
{
    m_sigdi = false;
    m_neden = neden;
    platform::box(pencere, metin(ne), QStringLiteral("UYARI"), platform::Icon::Critical);
}

bool RakamDenetimi::dokumAlinabilir(QWidget *pencere, const QString &ne) const
{
    if (!m_sigdi)
        platform::box(pencere, metin(ne), QStringLiteral("UYARI"), platform::Icon::Critical);
    return m_sigdi;
}
