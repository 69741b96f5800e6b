#include "ui/sigdirma.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>

namespace {

double boyu(const QFont &f)
{
    return f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize();
}

void boyuVer(QFont &f, bool punto, double boy)
{
    if (punto)
        f.setPointSizeF(boy);
    else
        f.setPixelSize(qMax(1, int(boy)));
}

bool sigar(const QFont &f, const QString &metin, int yer)
{
    return QFontMetricsF(f).horizontalAdvance(metin) <= yer;
}

// Watches a label: before each painting and after each resize its type is fitted to its text.
class EtiketSigdirici : public QObject
{
public:
    explicit EtiketSigdirici(QLabel *etiket)
        : QObject(etiket), m_etiket(etiket), m_kendiYazisi(etiket->font()), m_kendiIpucu(etiket->toolTip())
    {
        // The layout may give it less than its text takes in its own type.
        etiket->setMinimumWidth(1);
        etiket->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *izlenen, QEvent *olay) override
    {
        if (izlenen == m_etiket && !m_sigdiriyor) {
            switch (olay->type()) {
            case QEvent::Paint:
            case QEvent::Resize:
            case QEvent::Show:
                sigdir();
                break;
            case QEvent::FontChange:
                // A font the window gives it is its own from now on.
                m_kendiYazisi = m_etiket->font();
                m_metin.clear();
                break;
            case QEvent::ToolTipChange:
                m_kendiIpucu = m_etiket->toolTip();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(izlenen, olay);
    }

private:
    void sigdir()
    {
        const QString metin = m_etiket->text();
        const int yer = m_etiket->contentsRect().width() - 2 * m_etiket->margin() - 1;
        if (metin == m_metin && yer == m_yer && m_etiket->font() == m_verilen)
            return;
        const bool yeniMetin = metin != m_metin;
        m_metin = metin;
        m_yer = yer;
        const bool duz = !metin.contains(QLatin1Char('\n')) && !Qt::mightBeRichText(metin);
        m_verilen = duz && yer > 0 ? sigdirilmisYazi(m_kendiYazisi, metin, yer) : m_kendiYazisi;
        m_sigdiriyor = true;
        if (m_verilen != m_etiket->font())
            m_etiket->setFont(m_verilen);
        const bool kucuk = boyu(m_verilen) < boyu(m_kendiYazisi);
        const QString ipucu = kucuk ? metin : m_kendiIpucu;
        if (m_etiket->toolTip() != ipucu)
            m_etiket->setToolTip(ipucu);
        m_sigdiriyor = false;
        // A new text drawn smaller asks its layout once more for the room it takes in the label's
        // own type: the window may have it to give now.
        if (yeniMetin && kucuk && !m_yenidenSoracak) {
            m_yenidenSoracak = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_yenidenSoracak = false;
                    if (!m_etiket || m_etiket->font() != m_verilen)
                        return;
                    m_sigdiriyor = true;
                    m_etiket->setFont(m_kendiYazisi);
                    m_sigdiriyor = false;
                    m_yer = -1;
                },
                Qt::QueuedConnection);
        }
    }

    QPointer<QLabel> m_etiket;
    QFont m_kendiYazisi;
    QString m_kendiIpucu;
    QFont m_verilen; // the type it was given last
    QString m_metin;
    int m_yer = -1;
    bool m_sigdiriyor = false;
    bool m_yenidenSoracak = false;
};

} // namespace

QFont sigdirilmisYazi(const QFont &taban, const QString &metin, int yer)
{
    if (metin.isEmpty() || sigar(taban, metin, yer))
        return taban;
    const bool punto = taban.pointSizeF() > 0;
    const double adim = punto ? 0.25 : 1;
    // The advance grows with the size: the largest size that fits lies between the smallest one
    // and the font's own, found by halving.
    int alt = 1, ust = int(boyu(taban) / adim);
    QFont f = taban;
    while (alt < ust) {
        const int orta = (alt + ust + 1) / 2;
        boyuVer(f, punto, orta * adim);
        if (sigar(f, metin, yer))
            alt = orta;
        else
            ust = orta - 1;
    }
    boyuVer(f, punto, alt * adim);
    return f;
}

void rakamiSigdir(QLabel *etiket)
{
    if (etiket && !etiket->findChild<EtiketSigdirici *>(QString(), Qt::FindDirectChildrenOnly))
        new EtiketSigdirici(etiket);
}
