#include "announcements/duyurubelgesi.h"

#include "announcements/duyurusayfasi.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QTextBlock>
#include <QTextFormat>
#include <QTextFrame>
#include <QTextLength>
#include <QTextOption>
#include <QTextTable>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <cmath>
#include <optional>

namespace {

// Sizes a page of announcements needs at most, in pixels unless said otherwise.
constexpr qreal EnBuyukOlcu = 2000;  // pictures, widths and heights of tables, frames and rules
constexpr qreal EnBuyukBosluk = 500; // margins, paddings, borders, spacing, indents, line heights
constexpr qreal EnBuyukYaziPiksel = 144;
constexpr qreal EnBuyukYaziPunto = 108;
constexpr qreal EnBuyukHarfAraligi = 50; // letter and word spacing
constexpr qreal EnBuyukYuzde = 400;      // letter spacing, stretch and line height given in percent
constexpr int EnCokGirinti = 20;         // indent and quote levels

// The answer to every resource the page asks for. It must not be a null picture: the text
// engine would then read the name from the disk itself.
QVariant bosResim()
{
    static const QImage resim = [] {
        QImage r(1, 1, QImage::Format_ARGB32);
        r.fill(Qt::transparent);
        return r;
    }();
    return resim;
}

struct TabloOlcusu
{
    int derinlik = 0;
    qint64 hucre = 0;
};

// How deep the page's tables nest and how many cells their grids hold in all: nested tables
// cost the layout twice as much at every level, and spanned cells stretch a grid far beyond
// what the page's bytes spell out.
void tablolariOlc(const QTextFrame *cerceve, int derinlik, TabloOlcusu &olcu)
{
    for (const QTextFrame *cocuk : cerceve->childFrames()) {
        int altDerinlik = derinlik;
        if (const auto *tablo = qobject_cast<const QTextTable *>(cocuk)) {
            altDerinlik = derinlik + 1;
            olcu.derinlik = std::max(olcu.derinlik, altDerinlik);
            olcu.hucre += qint64(tablo->rows()) * tablo->columns();
        }
        tablolariOlc(cocuk, altDerinlik, olcu);
    }
}

bool icinde(qreal deger, qreal sinir)
{
    return std::isfinite(deger) && std::abs(deger) <= sinir;
}

bool uzunlukUygun(const QTextLength &uzunluk)
{
    switch (uzunluk.type()) {
    case QTextLength::FixedLength:
        return icinde(uzunluk.rawValue(), EnBuyukOlcu);
    case QTextLength::PercentageLength:
        return uzunluk.rawValue() >= 0 && uzunluk.rawValue() <= 100;
    case QTextLength::VariableLength:
        break;
    }
    return true;
}

// One property of a format within what a page of announcements needs.
bool ozellikUygun(const QTextFormat &bicim, int ozellik, const QVariant &deger)
{
    const qreal sayi = deger.toReal();
    switch (ozellik) {
    case QTextFormat::ImageWidth:
    case QTextFormat::ImageHeight:
        return icinde(sayi, EnBuyukOlcu);
    case QTextFormat::FrameWidth:
    case QTextFormat::FrameHeight:
    case QTextFormat::BlockTrailingHorizontalRulerWidth:
        return uzunlukUygun(qvariant_cast<QTextLength>(deger));
    case QTextFormat::TableColumnWidthConstraints: {
        const auto uzunluklar = qvariant_cast<QList<QTextLength>>(deger);
        return std::all_of(uzunluklar.cbegin(), uzunluklar.cend(), uzunlukUygun);
    }
    case QTextFormat::TabPositions: {
        const QList<QVariant> duraklar = deger.toList();
        return std::all_of(duraklar.cbegin(), duraklar.cend(), [](const QVariant &durak) {
            return icinde(durak.value<QTextOption::Tab>().position, EnBuyukOlcu);
        });
    }
    case QTextFormat::BlockTopMargin:
    case QTextFormat::BlockBottomMargin:
    case QTextFormat::BlockLeftMargin:
    case QTextFormat::BlockRightMargin:
    case QTextFormat::TextIndent:
    case QTextFormat::FrameBorder:
    case QTextFormat::FrameMargin:
    case QTextFormat::FramePadding:
    case QTextFormat::FrameTopMargin:
    case QTextFormat::FrameBottomMargin:
    case QTextFormat::FrameLeftMargin:
    case QTextFormat::FrameRightMargin:
    case QTextFormat::TableCellSpacing:
    case QTextFormat::TableCellPadding:
    case QTextFormat::TableCellTopPadding:
    case QTextFormat::TableCellBottomPadding:
    case QTextFormat::TableCellLeftPadding:
    case QTextFormat::TableCellRightPadding:
    case QTextFormat::TableCellTopBorder:
    case QTextFormat::TableCellBottomBorder:
    case QTextFormat::TableCellLeftBorder:
    case QTextFormat::TableCellRightBorder:
        return icinde(sayi, EnBuyukBosluk);
    case QTextFormat::LineHeight:
        return icinde(sayi,
                      bicim.intProperty(QTextFormat::LineHeightType) == QTextBlockFormat::ProportionalHeight
                          ? EnBuyukYuzde
                          : EnBuyukBosluk);
    case QTextFormat::BlockIndent:
    case QTextFormat::ListIndent:
    case QTextFormat::BlockQuoteLevel:
        return icinde(sayi, EnCokGirinti);
    case QTextFormat::FontPixelSize:
        return icinde(sayi, EnBuyukYaziPiksel);
    case QTextFormat::FontPointSize:
        return icinde(sayi, EnBuyukYaziPunto);
    case QTextFormat::FontSizeAdjustment:
        return icinde(sayi, 4);
    case QTextFormat::FontLetterSpacing:
        return icinde(sayi, bicim.intProperty(QTextFormat::FontLetterSpacingType) == QFont::AbsoluteSpacing
                                ? EnBuyukHarfAraligi
                                : EnBuyukYuzde);
    case QTextFormat::FontWordSpacing:
        return icinde(sayi, EnBuyukHarfAraligi);
    case QTextFormat::FontStretch:
        return icinde(sayi, EnBuyukYuzde);
    case QTextFormat::TextBaselineOffset:
    case QTextFormat::TextSuperScriptBaseline:
    case QTextFormat::TextSubScriptBaseline:
        return icinde(sayi, 100);
    case QTextFormat::OutlinePen:
    case QTextFormat::TextOutline:
        return icinde(qvariant_cast<QPen>(deger).widthF(), EnBuyukHarfAraligi);
    default:
        return true;
    }
}

bool bicimlerSinirIcinde(const QTextDocument &belge)
{
    const QList<QTextFormat> bicimler = belge.allFormats();
    return std::all_of(bicimler.cbegin(), bicimler.cend(), [](const QTextFormat &bicim) {
        const QMap<int, QVariant> ozellikler = bicim.properties();
        for (auto it = ozellikler.cbegin(); it != ozellikler.cend(); ++it) {
            if (!ozellikUygun(bicim, it.key(), it.value()))
                return false;
        }
        return true;
    });
}

bool tablolarSinirIcinde(const QTextDocument &belge)
{
    TabloOlcusu olcu;
    tablolariOlc(belge.rootFrame(), 0, olcu);
    return olcu.derinlik <= duyurusayfasi::EnDerinTablo && olcu.hucre <= DuyuruBelgesi::EnCokHucre;
}

bool sigar(const QRectF &alan)
{
    return alan.bottom() <= DuyuruBelgesi::EnUzunSayfa && alan.right() <= DuyuruBelgesi::EnGenisSayfa;
}

std::atomic<int> arkadaSurenIs{0};

} // namespace

DuyuruBelgesi::DuyuruBelgesi(QObject *parent) : QTextDocument(parent) {}

QVariant DuyuruBelgesi::loadResource(int, const QUrl &)
{
    return bosResim();
}

std::unique_ptr<DuyuruBelgesi> duyuruBelgesiHazirla(const QString &sayfa, const QFont &yazi, int genislik,
                                                    const std::atomic<bool> &vazgecildi)
{
    // A page past the markup's limits is read no further than them; work given up stops there too.
    const std::optional<QString> kapali = duyurusayfasi::bosOgeleriKapat(sayfa, vazgecildi);
    if (!kapali)
        return nullptr;
    // Nothing lays the document out until its sizes have been looked at.
    auto belge = std::make_unique<DuyuruBelgesi>();
    belge->setHtml(*kapali);
    if (vazgecildi || !tablolarSinirIcinde(*belge) || !bicimlerSinirIcinde(*belge))
        return nullptr;
    // Laid out as the view will lay it out: its font, its wrapping, its width.
    belge->setDefaultFont(yazi);
    QTextOption secenek = belge->defaultTextOption();
    secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    belge->setDefaultTextOption(secenek);
    belge->setTextWidth(genislik);
    // Block by block, so that a page too tall is refused where it passes the limit.
    QAbstractTextDocumentLayout *duzen = belge->documentLayout();
    for (QTextBlock blok = belge->begin(); blok.isValid(); blok = blok.next()) {
        if (vazgecildi || !sigar(duzen->blockBoundingRect(blok)))
            return nullptr;
    }
    if (!sigar(QRectF(QPointF(), belge->size())))
        return nullptr;
    return belge;
}

QImage duyuruResmi(QTextDocument &belge, const QRect &alan, qreal oran, const QPalette &renkler)
{
    QImage resim((QSizeF(alan.size()) * oran).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (resim.isNull())
        return resim;
    resim.setDevicePixelRatio(oran);
    resim.fill(Qt::transparent);
    QPainter boya(&resim);
    boya.translate(-alan.topLeft());
    boya.setClipRect(alan);
    QAbstractTextDocumentLayout::PaintContext baglam;
    baglam.palette = renkler;
    baglam.clip = alan;
    belge.documentLayout()->draw(&boya, baglam);
    return resim;
}

struct DuyuruHazirligi::Is
{
    struct Istek
    {
        QRect alan;
        qreal oran = 1;
        QPalette renkler;
    };

    std::atomic<bool> vazgecildi{false};
    QPointer<DuyuruHazirligi> sahip; // read on the windows' thread only
    QMutex kilit;
    QWaitCondition uyan;
    std::optional<Istek> istek; // under kilit

    // Runs f with the owner on the windows' thread, unless the work has been given up by then.
    template <typename F> static void teslimEt(const std::shared_ptr<Is> &is, F f)
    {
        if (QCoreApplication *uygulama = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                uygulama,
                [is, f = std::move(f)] {
                    if (DuyuruHazirligi *sahip = is->sahip; sahip && !is->vazgecildi)
                        f(sahip);
                },
                Qt::QueuedConnection);
    }

    // The next area asked for; none once the work is given up or the program ends.
    std::optional<Istek> bekle()
    {
        QMutexLocker k(&kilit);
        // Woken by a request or by the giving up; the program's end is looked at now and then.
        while (!vazgecildi && !istek && !QCoreApplication::closingDown())
            uyan.wait(&kilit, QDeadlineTimer(100));
        if (vazgecildi || QCoreApplication::closingDown())
            return std::nullopt;
        return std::exchange(istek, std::nullopt);
    }
};

DuyuruHazirligi::DuyuruHazirligi(const QString &sayfa, const QFont &yazi, int genislik, QObject *parent)
    : QObject(parent), m_is(std::make_shared<Is>())
{
    m_is->sahip = this;
    ++arkadaSurenIs;
    QThreadPool::globalInstance()->start([is = m_is, sayfa, yazi, genislik] {
        std::unique_ptr<DuyuruBelgesi> belge = duyuruBelgesiHazirla(sayfa, yazi, genislik, is->vazgecildi);
        const QSize boyut =
            belge ? QSize(int(std::ceil(belge->size().width())), int(std::ceil(belge->size().height())))
                        .expandedTo(QSize(1, 1))
                  : QSize();
        const QString metin = belge ? belge->toPlainText() : QString();
        Is::teslimEt(is, [kabul = bool(belge), boyut, metin](DuyuruHazirligi *sahip) {
            Q_EMIT sahip->bitti(kabul, boyut, metin);
        });
        // The page stays here, laid out, and is drawn here as the view asks.
        while (belge) {
            const std::optional<Is::Istek> istek = is->bekle();
            if (!istek)
                break;
            const QImage resim = duyuruResmi(*belge, istek->alan, istek->oran, istek->renkler);
            Is::teslimEt(is, [alan = istek->alan, resim](DuyuruHazirligi *sahip) {
                Q_EMIT sahip->resimHazir(alan, resim);
            });
        }
        belge.reset();
        --arkadaSurenIs;
    });
}

DuyuruHazirligi::~DuyuruHazirligi()
{
    vazgec();
}

void DuyuruHazirligi::vazgec()
{
    QMutexLocker k(&m_is->kilit);
    m_is->vazgecildi = true;
    m_is->uyan.wakeAll();
}

void DuyuruHazirligi::resimIste(const QRect &alan, qreal oran, const QPalette &renkler)
{
    QMutexLocker k(&m_is->kilit);
    m_is->istek = Is::Istek{alan, oran, renkler};
    m_is->uyan.wakeAll();
}

int DuyuruHazirligi::arkadaSurenler()
{
    return arkadaSurenIs;
}
