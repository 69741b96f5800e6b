/*
 * duyuru_haber fetches the page and hands its text to a DuyuruHazirligi, which lays it out
 * elsewhere. It also wires the view's picture requests to that object. DuyuruGorunumu keeps only
 * the page's size, its text and the last picture, and asks for a new picture whenever the area in
 * view is not covered. A load ends in resimGeldi or bos, which clear m_yukleniyor and emit
 * sayfaYuklendi. hazirliktanVazgec stops the timer and releases the preparation; it runs on
 * timeout, on refusal, in done and in the destructor.
 */
#include "announcements/duyuru_haber.h"

#include "announcements/duyurubelgesi.h"
#include "announcements/duyurusayfasi.h"
#include "announcements/kurlar.h"
#include "common/settings.h"
#include "platform/zamanlayici.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

DuyuruGorunumu::DuyuruGorunumu(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // The viewport is not auto-filled; paintEvent fills it with the palette's base itself.
    viewport()->setAutoFillBackground(false);
}

void DuyuruGorunumu::sayfayiGoster(const QSize &boyut, const QString &metin)
{
    m_boyut = boyut;
    m_metin = metin;
    // A new page drops the old picture and the pending request, so gerekirseIste asks afresh for
    // the area in view.
    m_resim = QImage();
    m_resimAlani = m_istenen = QRect();
    cubuklariAyarla();
    viewport()->update();
    gerekirseIste();
}

void DuyuruGorunumu::resmiGoster(const QRect &alan, const QImage &resim)
{
    m_resim = resim;
    m_resimAlani = alan;
    // A request is cleared only when this picture answers it exactly; an older answer leaves the
    // newer request pending.
    if (m_istenen == alan)
        m_istenen = QRect();
    viewport()->update();
    // Scrolled on meanwhile: the area now in view.
    gerekirseIste();
}

QRect DuyuruGorunumu::gorunenAlan() const
{
    // The viewport rectangle at the scroll offset, clipped to the page; with an empty page the
    // result is empty, so nothing is asked for.
    return QRect(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()), viewport()->size()) &
           QRect(QPoint(), m_boyut);
}

void DuyuruGorunumu::cubuklariAyarla()
{
    const QSize gorunen = viewport()->size();
    // The range is the page size minus the view size, never below zero: a 900 x 3000 page in a 940
    // x 400 view scrolls 0 to 2600 vertically and not at all sideways.
    verticalScrollBar()->setRange(0, qMax(0, m_boyut.height() - gorunen.height()));
    verticalScrollBar()->setPageStep(gorunen.height());
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setRange(0, qMax(0, m_boyut.width() - gorunen.width()));
    horizontalScrollBar()->setPageStep(gorunen.width());
    horizontalScrollBar()->setSingleStep(20);
}

void DuyuruGorunumu::gerekirseIste()
{
    const QRect gorunen = gorunenAlan();
    // Nothing is asked when the view is empty, is already drawn, or is inside the pending request,
    // so scrolling within the margin sends no new request.
    if (gorunen.isEmpty() || m_resimAlani.contains(gorunen) || m_istenen.contains(gorunen))
        return;
    // A view's worth on every side, so that a little scrolling needs no new picture.
    const QSize pay = viewport()->size();
    // A 400-high view at offset 1000 asks for rows 600 to 1799, clipped to the page.
    m_istenen =
        gorunen.adjusted(-pay.width(), -pay.height(), pay.width(), pay.height()) & QRect(QPoint(), m_boyut);
    Q_EMIT resimIstendi(m_istenen, devicePixelRatioF(), palette());
}

void DuyuruGorunumu::paintEvent(QPaintEvent *)
{
    QPainter boya(viewport());
    boya.fillRect(viewport()->rect(), palette().base());
    // Until the first picture arrives only the base colour shows; the picture is placed at its
    // page position minus the scroll offset.
    if (!m_resim.isNull())
        boya.drawImage(m_resimAlani.topLeft() -
                           QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()),
                       m_resim);
}

void DuyuruGorunumu::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new viewport size changes the scroll ranges and may uncover more of the page, so both are
    // redone.
    cubuklariAyarla();
    gerekirseIste();
}

void DuyuruGorunumu::scrollContentsBy(int, int)
{
    // paintEvent reads the offsets from the bars, so a full repaint is enough; the viewport's
    // pixels are not scrolled.
    viewport()->update();
    gerekirseIste();
}

duyuru_haber::duyuru_haber(QWidget *parent)
    : Pencere(parent), m_ag(new QNetworkAccessManager(this)), m_sure(new platform::Zamanlayici(this))
{
    setObjectName(QStringLiteral("duyuru_haber"));
    setWindowTitle(QStringLiteral("Duyurular..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setEscKapatir(true);

    WebBrowser1 = adli(new DuyuruGorunumu(this), QStringLiteral("WebBrowser1"));
    durumlbl = adli(new QLabel(QStringLiteral("Duyurular alınıyor..."), this), QStringLiteral("durumlbl"));
    durumlbl->setWordWrap(true);
    durumlbl->setMargin(6);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(durumlbl);
    duzen->addWidget(WebBrowser1);

    // 14160 x 6390 twips.
    resize(944, 426);
    setFixedSize(size());

    m_sure->setSingleShot(true);
    // The single-shot timer, started in sayfayiHazirla, bounds the wait for the first picture; on
    // timeout the work is given up and the page is left empty with a reason.
    connect(m_sure, &platform::Zamanlayici::timeout, this, [this] {
        hazirliktanVazgec();
        bos(QStringLiteral("Duyuru sayfası zamanında hazırlanamadı: pencereyi yeniden açın."));
    });

    const QString sunucu = settings::announcementsServer();
    const QUrl adres = kurlar::sunucuAdresi(sunucu, QStringLiteral("/duyuru/duyuru.htm"));
    // Without an address the reason is the setting's: none, or one that is no web server.
    const kurlar::Neden adresYok = kurlar::adresNedeni(sunucu);
    // Set before the fetch, so yukleniyor reads true from the start.
    m_yukleniyor = true;
    kurlar::getir(*m_ag, adres, settings::networkTimeoutMs(), EnBuyukSayfa, this,
                  [this, adresYok](std::optional<QByteArray> sayfa, kurlar::Neden neden) {
                      // Success hands the bytes to sayfayiHazirla; failure shows the reason in
                      // durumlbl through bos.
                      if (sayfa)
                          sayfayiHazirla(*sayfa);
                      else
                          bos(kurlar::nedenMetni(neden == kurlar::Neden::SunucuYok ? adresYok : neden,
                                                 QStringLiteral("Duyuru sunucusu")));
                  });
}

duyuru_haber::~duyuru_haber()
{
    // Sets the give-up flag that the worker checks before it delivers anything to this window.
    hazirliktanVazgec();
}

void duyuru_haber::done(int sonuc)
{
    // Closed: the page is of no use any more.
    hazirliktanVazgec();
    Pencere::done(sonuc);
}

void duyuru_haber::sayfayiHazirla(const QByteArray &sayfa)
{
    // Parented to this window; the layout work itself starts in the thread pool from the
    // DuyuruHazirligi constructor.
    m_hazirlik = new DuyuruHazirligi(duyurusayfasi::metneCevir(sayfa), WebBrowser1->font(),
                                     DuyuruGorunumu::SayfaGenisligi, this);
    connect(m_hazirlik, &DuyuruHazirligi::bitti, this, &duyuru_haber::hazirlikBitti);
    connect(m_hazirlik, &DuyuruHazirligi::resimHazir, this, &duyuru_haber::resimGeldi);
    // resimIstendi now calls resimIste, which keeps only the latest request for the worker.
    connect(WebBrowser1, &DuyuruGorunumu::resimIstendi, m_hazirlik, &DuyuruHazirligi::resimIste);
    // The timer starts only with the preparation; the fetch is bounded separately by
    // networkTimeoutMs.
    m_sure->start(EnUzunHazirlikMs);
}

void duyuru_haber::hazirlikBitti(bool kabul, const QSize &boyut, const QString &metin)
{
    if (!kabul) {
        hazirliktanVazgec();
        bos(QStringLiteral("Duyuru sayfası gösterilemeyecek kadar büyük ya da karmaşık."));
        return;
    }
    // The page's room first, then the page: its first picture is of the area in view.
    durumlbl->hide();
    // With durumlbl hidden the view grows, and activate applies that at once, so sayfayiGoster
    // asks for the final visible area.
    layout()->activate();
    WebBrowser1->sayfayiGoster(boyut, metin);
}

void duyuru_haber::resimGeldi(const QRect &alan, const QImage &resim)
{
    WebBrowser1->resmiGoster(alan, resim);
    // Later pictures, from scrolling, only update the view; the first one ends the load.
    if (!m_yukleniyor)
        return;
    m_sure->stop();
    m_yukleniyor = false;
    Q_EMIT sayfaYuklendi();
}

void duyuru_haber::hazirliktanVazgec()
{
    m_sure->stop();
    if (m_hazirlik) {
        // Only the view's request connection is cut; the preparation's own signals stay and are
        // stopped by its give-up flag, which teslimEt checks.
        disconnect(WebBrowser1, nullptr, m_hazirlik, nullptr);
        m_hazirlik->vazgec();
        // The worker holds its own shared state, so it can finish after this object is deleted on
        // the event loop.
        m_hazirlik->deleteLater();
        // Nulling the pointer makes a second call do nothing but stop the timer, and makes
        // hazirlaniyor false.
        m_hazirlik = nullptr;
    }
}

void duyuru_haber::bos(const QString &neden)
{
    m_yukleniyor = false;
    // An empty size and text make the visible area empty, so the view draws only the base and asks
    // for nothing.
    WebBrowser1->sayfayiGoster({}, {});
    durumlbl->setText(QStringLiteral("Duyurular alınamadı. ") + neden);
    durumlbl->show();
    // Unlike resimGeldi, this emits without checking m_yukleniyor.
    Q_EMIT sayfaYuklendi();
}
