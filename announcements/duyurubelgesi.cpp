#include "announcements/duyurubelgesi.h"

#include "announcements/duyurusayfasi.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QImage>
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

#include <cmath>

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

QVariant DuyuruBelgesi::bosKaynak()
{
    return bosResim();
}

QVariant DuyuruBelgesi::loadResource(int, const QUrl &)
{
    return bosResim();
}

std::unique_ptr<DuyuruBelgesi> duyuruBelgesiHazirla(const QString &sayfa, const QFont &yazi, int genislik,
                                                    const std::atomic<bool> &vazgecildi)
{
    if (!duyurusayfasi::sinirlarIcinde(duyurusayfasi::isaretlemeyiOlc(sayfa)))
        return nullptr;
    // Nothing lays the document out until its sizes have been looked at.
    auto belge = std::make_unique<DuyuruBelgesi>();
    belge->setHtml(sayfa);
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
    belge->setDocumentLayout(nullptr);
    return belge;
}

struct DuyuruHazirligi::Is
{
    std::atomic<bool> vazgecildi{false};
    QPointer<DuyuruHazirligi> sahip; // read on the windows' thread only
};

DuyuruHazirligi::DuyuruHazirligi(const QString &sayfa, const QFont &yazi, int genislik, QObject *parent)
    : QObject(parent), m_is(std::make_shared<Is>())
{
    m_is->sahip = this;
    ++arkadaSurenIs;
    QThreadPool::globalInstance()->start([is = m_is, sayfa, yazi, genislik] {
        // Handed over in a box, which only the hand-over holds: a document it does not hand on
        // (the window is gone, or the program ends first) is freed on the windows' thread.
        auto kutu = std::make_unique<std::unique_ptr<DuyuruBelgesi>>(
            duyuruBelgesiHazirla(sayfa, yazi, genislik, is->vazgecildi));
        if (QCoreApplication *uygulama = QCoreApplication::instance()) {
            if (*kutu)
                (*kutu)->moveToThread(uygulama->thread());
            QMetaObject::invokeMethod(
                uygulama,
                [is, kutu = std::shared_ptr<std::unique_ptr<DuyuruBelgesi>>(std::move(kutu))] {
                    DuyuruHazirligi *sahip = is->sahip;
                    if (!sahip || is->vazgecildi)
                        return;
                    Q_EMIT sahip->bitti(kutu->release());
                },
                Qt::QueuedConnection);
        }
        --arkadaSurenIs;
    });
}

DuyuruHazirligi::~DuyuruHazirligi()
{
    vazgec();
}

void DuyuruHazirligi::vazgec()
{
    m_is->vazgecildi = true;
}

int DuyuruHazirligi::arkadaSurenler()
{
    return arkadaSurenIs;
}
