/*
 * Draws one year's monthly sales totals as a chart, cash in one series and card in the other, and
 * prints the chart. The constructor builds the chart view and a lower band with the year list, the
 * chart-kind list and three buttons, opens the connection, fills both lists and draws an empty
 * chart under a prompt title. Grafikleştir checks that a year is chosen, reads that year's twelve
 * sums of each series into m_degerler, takes the kind from Combo3 and calls ciz, which builds a
 * new QChart and swaps it into the view. Döküm Al prints a grab of the view through the shared
 * report module, and the first step that fails stops the print.
 */
#include "reports/grafikrapor.h"
#include "common/renksayisi.h"

#include "common/settings.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "report/raporcikti.h"
#include "ui/dugme.h"

#include <QAbstractItemView>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QVBoxLayout>
#include <QValueAxis>

// Index 0 is the first month. ciz uses these names as the bar categories and as the pie-slice
// labels, indexing them by month 0 to 11.
const QStringList grafikrapor::Aylar = {"OCAK",   "ŞUBAT",   "MART",  "NİSAN", "MAYIS", "HAZİRAN",
                                        "TEMMUZ", "AĞUSTOS", "EYLÜL", "EKİM",  "KASIM", "ARALIK"};

namespace {

// These two colours mark the cash and card series everywhere: in the legend squares, bars, lines,
// areas and their edges.
const QColor Yesil(0, 255, 0);
const QColor KoyuKirmizi(192, 0, 0);
const QString NakitSatis = QStringLiteral("NAKİT SATIŞ");
const QString KrediKarti = QStringLiteral("KREDİ KARTI");

// A full-width heading strip: bold white text on the panel blue, named through adli like every
// other widget of the window.
QLabel *baslikCubugu(const char *ad, const QString &yazi, QWidget *ust)
{
    auto *e = adli(new QLabel(yazi, ust), QString::fromLatin1(ad));
    e->setStyleSheet(QStringLiteral("background: %1; color: white; font-weight: bold; padding: 3px;")
                         .arg(PanelMavisi.name()));
    return e;
}

// A 16×16 colour swatch with a black border, placed beside a series name as its key.
QLabel *kare(const char *ad, const QColor &renk, QWidget *ust)
{
    auto *e = adli(new QLabel(ust), QString::fromLatin1(ad));
    e->setFixedSize(16, 16);
    e->setStyleSheet(QStringLiteral("background: %1; border: 1px solid black;").arg(renk.name()));
    return e;
}

// A month whose sum cannot be had draws no bar (the window has said so).
double deger(const DecimalSum &d)
{
    // Zero keeps the month in its place on every axis and pie. GrafigiCiz checks the same overflow
    // flags to decide the warning.
    return d.overflowed() ? 0 : d.toDouble();
}

// The year list. No year is chosen when the window opens, but this year is one step away: the
// list opens on it, and an arrow key with nothing chosen chooses it.
class YilListesi : public QComboBox
{
public:
    // This year is kept as text so that findText can locate it among the items. If it is not
    // listed, findText gives -1 and both overrides do nothing special.
    YilListesi(int buYil, QWidget *ust) : QComboBox(ust), m_buYil(QString::number(buYil)) {}

    // The popup opens on this year only when nothing is chosen and the year is listed.
    void showPopup() override
    {
        QComboBox::showPopup();
        const int yil = findText(m_buYil);
        if (currentIndex() >= 0 || yil < 0)
            return;
        // Only the popup view's current row moves, not the combo's index, so the year is
        // highlighted but still not chosen until the user picks it.
        const QModelIndex i = model()->index(yil, modelColumn());
        view()->setCurrentIndex(i);
        view()->scrollTo(i, QAbstractItemView::PositionAtCenter);
    }

protected:
    // Plain Up or Down with no current item jumps straight to this year instead of stepping from
    // -1. Alt is left out because Alt+arrow opens the popup. Every other key, or any key once a
    // year is chosen, goes to the base class.
    void keyPressEvent(QKeyEvent *e) override
    {
        const bool ok =
            (e->key() == Qt::Key_Down || e->key() == Qt::Key_Up) && !(e->modifiers() & Qt::AltModifier);
        if (ok && currentIndex() < 0 && findText(m_buYil) >= 0) {
            setCurrentIndex(findText(m_buYil));
            e->accept();
            return;
        }
        QComboBox::keyPressEvent(e);
    }

private:
    QString m_buYil;
};

} // namespace

grafikrapor::grafikrapor(const QString &firmaAdi, QWidget *parent) : Pencere(parent), m_firmaAdi(firmaAdi)
{
    setObjectName(QStringLiteral("grafikrapor"));
    setWindowTitle(QStringLiteral("Grafiksel Raporlama"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    MSChart1 = adli(new QChartView(this), QStringLiteral("MSChart1"));
    MSChart1->setRenderHint(QPainter::Antialiasing);
    MSChart1->setMinimumSize(400, 260);

    auto *Picture2 = adli(new QFrame(this), QStringLiteral("Picture2"));
    auto *alt = new QHBoxLayout(Picture2);

    auto *Frame2 = adli(new QFrame(Picture2), QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::StyledPanel);
    // The label's spaces push "Grafik Türü" over toward Combo3 in the same strip.
    Label23 =
        baslikCubugu("Label23", QStringLiteral("Yıllar                                Grafik Türü"), Frame2);
    // The year list is told the current year from the platform clock, the same clock that YilYukle
    // uses to build the list.
    yilcmb = adli(new YilListesi(platform::now().date().year(), Frame2), QStringLiteral("yilcmb"));
    Combo3 = adli(new QComboBox(Frame2), QStringLiteral("Combo3"));
    Label4 = kare("Label4", Yesil, Frame2);
    Label6 = adli(new QLabel(NakitSatis, Frame2), QStringLiteral("Label6"));
    Label5 = kare("Label5", KoyuKirmizi, Frame2);
    Label7 = adli(new QLabel(KrediKarti, Frame2), QStringLiteral("Label7"));
    auto *sol = new QGridLayout(Frame2);
    sol->addWidget(Label23, 0, 0, 1, 4);
    sol->addWidget(yilcmb, 1, 0, 1, 2);
    sol->addWidget(Combo3, 1, 2, 1, 2);
    sol->addWidget(Label4, 2, 0);
    sol->addWidget(Label6, 2, 1);
    sol->addWidget(Label5, 2, 2);
    sol->addWidget(Label7, 2, 3);
    alt->addWidget(Frame2);
    alt->addStretch(1);

    auto *Frame1 = adli(new QFrame(Picture2), QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Label1 = baslikCubugu("Label1", QStringLiteral("İşlem Seçenekleri"), Frame1);
    Button4 = adli(new Dugme(QStringLiteral("&Grafikleştir"), Frame1), QStringLiteral("Button4"));
    Button1 = adli(new Dugme(QStringLiteral("&Döküm Al"), Frame1), QStringLiteral("Button1"));
    Button5 = adli(new Dugme(QStringLiteral("&Vazgeç -ESC-"), Frame1), QStringLiteral("Button5"));
    auto *sag = new QGridLayout(Frame1);
    sag->addWidget(Label1, 0, 0, 1, 3);
    int i = 0;
    // The three buttons share one row, in columns 0, 1 and 2. Turning off auto-default keeps a
    // focused button from taking Enter from the default button.
    for (Dugme *d : {Button4, Button1, Button5}) {
        d->setAutoDefault(false);
        d->setMinimumSize(110, 40);
        sag->addWidget(d, 1, i++);
    }
    alt->addWidget(Frame1);

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(MSChart1, 1);
    duzen->addWidget(Picture2);

    // Enter draws and Escape closes, through the default and cancel buttons set here.
    setDefaultButton(Button4);
    setCancelButton(Button5);
    connect(Button4, &QPushButton::clicked, this, &grafikrapor::Button4_Click);
    connect(Button1, &QPushButton::clicked, this, &grafikrapor::Button1_Click);
    connect(Button5, &QPushButton::clicked, this, &QWidget::close);

    resize(882, 616);
    // resize gives the size the window returns to when it is restored from maximized.
    setWindowState(windowState() | Qt::WindowMaximized);

    // Form_Load
    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    YilYukle();
    GRAFIKSEL_GOSTERIM_FORMU();
}

grafikrapor::~grafikrapor() = default;

// The window lives on the stack for exactly the modal run: through the parent when one is given,
// otherwise through the platform.
void grafikrapor::modalAc(Pencere *parent, const QString &firmaAdi)
{
    grafikrapor pencere(firmaAdi, parent);
    if (parent)
        parent->modalAc(&pencere);
    else
        platform::current().execModal(&pencere);
}

void grafikrapor::YilYukle()
{
    const int buYil = platform::now().date().year();
    // The list runs from 2000 up to ten years past the current one. In 2025 that is 2000 to 2035,
    // 36 items.
    for (int yil = 2000; yil <= buYil + 10; ++yil)
        yilcmb->addItem(QString::number(yil));
    // With index -1 the text is empty, and yilSecili refuses until a year is picked.
    yilcmb->setCurrentIndex(-1);
}

void grafikrapor::GRAFIKSEL_GOSTERIM_FORMU()
{
    // Each item carries its Tur code as data. The 3B codes have no case of their own in ciz:
    // CizgiUc and BolgeselUc share the 2-D branches, and CubukUc falls to the bar default.
    const QList<QPair<QString, int>> turler = {
        {QStringLiteral("3B ÇUBUK"), CubukUc},         {QStringLiteral("2B ÇUBUK"), Cubuk},
        {QStringLiteral("3B ÇİZGİ"), CizgiUc},         {QStringLiteral("2B ÇİZGİ"), Cizgi},
        {QStringLiteral("3B BÖLGESEL"), BolgeselUc},   {QStringLiteral("2B BÖLGESEL"), Bolgesel},
        {QStringLiteral("2B ELMA DİLİMİ"), ElmaDilimi}};
    for (const auto &[metin, kod] : turler)
        Combo3->addItem(metin, kod);
    // Index 1 is "2B ÇUBUK", the same as m_tur's starting value Cubuk.
    Combo3->setCurrentIndex(1);
    m_baslik = QStringLiteral("AYLIK GÖSTERİM İÇİN YIL SEÇİN");
    // Until the first drawing: the month labels over empty bars.
    ciz();
}

// The check looks at the text, not the index, so an empty text counts as no year chosen. A refusal
// shows a box and puts the focus back in yilcmb.
bool grafikrapor::yilSecili()
{
    if (!yilcmb->currentText().isEmpty())
        return true;
    platform::box(this, QStringLiteral("LÜTFEN YIL SEÇİNİZ"), QStringLiteral("UYARI"),
                  platform::Icon::Critical);
    yilcmb->setFocus();
    return false;
}

void grafikrapor::Button4_Click()
{
    if (yilSecili())
        GrafigiCiz();
}

void grafikrapor::GrafigiCiz()
{
    const QString yil = yilcmb->currentText();
    // The sums are cleared first, so a failed read or a missing connection draws zeros rather than
    // the previous year's figures.
    m_degerler = {};
    if (VeriBaglanti1->bagli()) {
        QString hata;
        if (const auto t = satisrapor::aylikSatislar(*VeriBaglanti1, yil.toInt(), &hata))
            m_degerler = *t;
        else
            platform::box(
                this,
                QStringLiteral("KAYIT DİZİSİ OLUŞTURULURKEN HATA OLUŞTU yada SQL DİZİSİNDE HATA VAR.\n") +
                    hata,
                {}, platform::Icon::Critical);
    }
    // The kind is read only here, so changing Combo3 alone does not redraw; Grafikleştir has to be
    // pressed.
    m_tur = Combo3->currentData().toInt();
    m_baslik = yil + QStringLiteral(" YILI SATIŞ GRAFİĞİ");
    ciz();
    // sigdi ends up false if any of the 24 sums (12 months × 2 series) overflowed. m_rakamlar
    // keeps that result, and Button1_Click asks it before printing.
    bool sigdi = true;
    for (const auto *aylar : {&m_degerler.nakit, &m_degerler.kart})
        for (const DecimalSum &ay : *aylar)
            sigdi = sigdi && !ay.overflowed();
    m_rakamlar.listelendi(this, sigdi, QStringLiteral("TUTARI OKUNAMAYAN AYLAR GRAFİKTE ÇİZİLMEDİ."));
}

QString grafikrapor::baslik() const
{
    return m_baslik;
}

void grafikrapor::ciz()
{
    // Each drawing starts from a fresh chart, so no series or axis is carried over from another
    // kind.
    auto *chart = new QChart;
    chart->setTitle(m_baslik);
    QFont f = chart->titleFont();
    f.setBold(true);
    // The title is drawn bold at 1.3 times the default size, for example 10 pt becomes 13 pt.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    chart->setTitleFont(f);
    chart->legend()->setAlignment(Qt::AlignRight);

    // Bars pass one series and a null second one; lines and areas pass both. The same two axes are
    // attached to each series that is not null.
    const auto eksenler = [&](QAbstractSeries *s1, QAbstractSeries *s2) {
        auto *x = new QBarCategoryAxis;
        x->append(Aylar);
        auto *y = new QValueAxis;
        y->setLabelFormat(QStringLiteral("%.0f"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        for (QAbstractSeries *s : {s1, s2}) {
            if (!s)
                continue;
            s->attachAxis(x);
            s->attachAxis(y);
        }
        // The axis runs through 0: a month whose lines add up below zero is drawn under it.
        double enBuyuk = 0;
        double enKucuk = 0;
        for (size_t i = 0; i < 12; ++i) {
            for (double v : {deger(m_degerler.nakit[i]), deger(m_degerler.kart[i])}) {
                enBuyuk = std::max(enBuyuk, v);
                enKucuk = std::min(enKucuk, v);
            }
        }
        // At least five units high, so that the whole-number labels never repeat (a year without
        // sales would read 0, 0, 0, 1, 1, 1 over a height of one).
        const double alt = enKucuk * 1.1;
        // Example: sums from -200 to 1000 give the range -220 to 1100, and an empty year gives 0
        // to 5. applyNiceNumbers then rounds both ends outward to tidy steps.
        y->setRange(alt, std::max(enBuyuk * 1.1, alt + 5));
        y->applyNiceNumbers();
    };

    // CubukUc and Cubuk have no case of their own, so they reach the default branch and are drawn
    // as grouped bars.
    switch (m_tur) {
    case CizgiUc:
    case Cizgi:
    case BolgeselUc:
    case Bolgesel: {
        const bool bolge = m_tur == BolgeselUc || m_tur == Bolgesel;
        // The series added to the chart are kept so that eksenler can attach the axes to them
        // afterwards.
        QAbstractSeries *seriler[2] = {};
        const std::array<DecimalSum, 12> *veriler[2] = {&m_degerler.nakit, &m_degerler.kart};
        const QColor renkler[2] = {Yesil, KoyuKirmizi};
        const QString adlar[2] = {NakitSatis, KrediKarti};
        for (int k = 0; k < 2; ++k) {
            auto *cizgi = new QLineSeries;
            // Points sit in the middle of each month's category.
            for (int ay = 0; ay < 12; ++ay)
                cizgi->append(ay, deger((*veriler[k])[size_t(ay)]));
            if (bolge) {
                // Filled between the line and 0, above or below the axis.
                auto *sifir = new QLineSeries;
                for (int ay = 0; ay < 12; ++ay)
                    sifir->append(ay, 0);
                // The area is filled between its upper series, the sums, and its lower series, a
                // flat zero line.
                auto *alan = new QAreaSeries(cizgi, sifir);
                // The area does not own its lines: they go with it.
                cizgi->setParent(alan);
                sifir->setParent(alan);
                alan->setName(adlar[k]);
                QColor dolgu = renkler[k];
                // Alpha 150 of 255 lets the two overlapping areas show through each other.
                dolgu.setAlpha(150);
                alan->setBrush(dolgu);
                // The edge is drawn 2 px wide in the series colour darkened by a factor of 1.3.
                alan->setPen(QPen(renkler[k].darker(130), 2));
                seriler[k] = alan;
            } else {
                cizgi->setName(adlar[k]);
                cizgi->setPen(QPen(renkler[k], 3));
                // Line series show their twelve points as markers, 3 px wide in the plain series
                // colour.
                cizgi->setPointsVisible(true);
                seriler[k] = cizgi;
            }
            // Once added, the series belongs to the chart, which is deleted as a whole at the next
            // swap.
            chart->addSeries(seriler[k]);
        }
        eksenler(seriler[0], seriler[1]);
        break;
    }
    case ElmaDilimi: {
        // One pie per series, a slice per month.
        const std::array<DecimalSum, 12> *veriler[2] = {&m_degerler.nakit, &m_degerler.kart};
        const QString adlar[2] = {NakitSatis, KrediKarti};
        for (int k = 0; k < 2; ++k) {
            auto *pasta = new QPieSeries;
            pasta->setName(adlar[k]);
            // Each pie takes 0.6 of the chart's size. Centring them at 27% and 73% of the width
            // keeps the two side by side without overlapping.
            pasta->setPieSize(0.6);
            pasta->setHorizontalPosition(k == 0 ? 0.27 : 0.73);
            for (int ay = 0; ay < 12; ++ay) {
                const double v = deger((*veriler[k])[size_t(ay)]);
                // A negative month becomes a zero-sized slice, and labels show only on months
                // above zero.
                QPieSlice *dilim = pasta->append(Aylar[ay], std::max(v, 0.0));
                dilim->setLabelVisible(v > 0);
                // The hue steps 30° per month, from 0 for the first month to 330 for the last. The
                // cash pie uses saturation 200 and value 230, the card pie 120 and 190, so a month
                // keeps its hue in both pies.
                dilim->setColor(QColor::fromHsv(ay * 30, k == 0 ? 200 : 120, k == 0 ? 230 : 190));
            }
            chart->addSeries(pasta);
        }
        // The months once in the legend; each pie names its series by its place (left cash, right card).
        const QList<QLegendMarker *> isaretler = chart->legend()->markers();
        // The legend holds one marker per slice, 24 in all. Markers from index 12 on, those of the
        // second pie, are hidden.
        for (int i = 12; i < isaretler.size(); ++i)
            isaretler.at(i)->setVisible(false);
        chart->setTitle(m_baslik + QStringLiteral("   (sol: ") + NakitSatis + QStringLiteral(", sağ: ") +
                        KrediKarti + QLatin1Char(')'));
        break;
    }
    default: {
        // The bars hold the same twelve values per set; CubukUc ends up here as well.
        auto *nakit = new QBarSet(NakitSatis);
        auto *kart = new QBarSet(KrediKarti);
        nakit->setColor(Yesil);
        kart->setColor(KoyuKirmizi);
        for (size_t ay = 0; ay < 12; ++ay) {
            *nakit << deger(m_degerler.nakit[ay]);
            *kart << deger(m_degerler.kart[ay]);
        }
        auto *cubuk = new QBarSeries;
        cubuk->append(nakit);
        cubuk->append(kart);
        chart->addSeries(cubuk);
        eksenler(cubuk, nullptr);
        break;
    }
    }
    // setChart does not delete the chart it replaces, so the old one is taken first and deleted
    // once the new one is in place.
    QChart *eski = MSChart1->chart();
    MSChart1->setChart(chart);
    delete eski;
}

QImage grafikrapor::resim() const
{
    // The print gets the chart exactly as it is now on screen, at the view's current size.
    return MSChart1->grab().toImage();
}

void grafikrapor::Button1_Click()
{
    // The print needs a chosen year and m_rakamlar's approval, as recorded by the last drawing.
    if (!yilSecili() || !m_rakamlar.dokumAlinabilir(this))
        return;
    // Every step must work: a failing one stops the print and says why.
    Fr_raport_module &r = Fr_raport_module::program();
    // The && chain stops at the first step that returns false, and sonHata then gives the reason
    // for the box.
    const bool tamam =
        r.RaporSablonuYukle(programPath(QStringLiteral("rapor_grafik.fr3")), QStringLiteral("Page1")) &&
        r.ResmeBagla(QStringLiteral("Picture1"), resim()) && r.MemoyaYaz(QStringLiteral("Memo3"), m_baslik) &&
        r.MemoyaYaz(QStringLiteral("Memo1"), m_firmaAdi) && r.RaporuOnizle(this, false);
    if (!tamam)
        platform::box(this, QStringLiteral("GRAFİK YAZDIRILAMADI.\n") + r.sonHata(),
                      QStringLiteral("HATA OLUŞTU"), platform::Icon::Critical);
}
