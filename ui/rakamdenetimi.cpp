#include "ui/rakamdenetimi.h"

#include "platform/platform.h"

bool hepsiSigdi(std::initializer_list<DecimalSum> toplamlar)
{
    for (const DecimalSum &t : toplamlar) {
        if (t.overflowed())
            return false;
    }
    return true;
}

void RakamDenetimi::listelendi(QWidget *pencere, bool sigdi, const QString &ne)
{
    m_sigdi = sigdi;
    if (!sigdi)
        platform::box(pencere, sigmayanSayiMetni(ne), QStringLiteral("UYARI"), platform::Icon::Critical);
}

bool RakamDenetimi::dokumAlinabilir(QWidget *pencere, const QString &ne) const
{
    if (!m_sigdi)
        platform::box(pencere, sigmayanSayiMetni(ne), QStringLiteral("UYARI"), platform::Icon::Critical);
    return m_sigdi;
}
