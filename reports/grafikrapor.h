#pragma once

// grafikrapor ("Grafiksel Raporlama"): the completed sale lines of a chosen year month by month,
// those paid in cash (green) and those paid by card (dark red), as bars, lines, areas or pies (Combo3),
// titled
// "<year> YILI SATIŞ GRAFİĞİ". "&Grafikleştir" (Enter) draws the year chosen in yilcmb; "&Döküm
// Al" prints the chart as it is on screen through rapor_grafik.fr3; "&Vazgeç -ESC-" closes.
// The 3-D kinds of the list are drawn as their 2-D counterparts. Nothing is written.
//     grafikrapor::modalAc(parent, firmaAdi);

#include "reports/satisrapor.h"
#include "ui/pencere.h"
#include "ui/rakamdenetimi.h"

#include <memory>

class Dugme;
class QComboBox;
class QLabel;
class VeriBaglanti;
class QChartView;

class grafikrapor : public Pencere
{
    Q_OBJECT

public:
    // The chart-type codes carried by the items of Combo3.
    enum Tur {
        CubukUc = 0,
        Cubuk = 1,
        CizgiUc = 2,
        Cizgi = 3,
        BolgeselUc = 4,
        Bolgesel = 5,
        ElmaDilimi = 14
    };

    explicit grafikrapor(const QString &firmaAdi = {}, QWidget *parent = nullptr);
    ~grafikrapor() override;

    static void modalAc(Pencere *parent, const QString &firmaAdi);

    void YilYukle();
    void GRAFIKSEL_GOSTERIM_FORMU();
    void GrafigiCiz();

    // What the chart shows now: its title, its kind and the twelve values of each series.
    QString baslik() const;
    int tur() const { return m_tur; }
    const satisrapor::AylikToplamlar &degerler() const { return m_degerler; }
    // The chart as the print receives it.
    QImage resim() const;

    QChartView *MSChart1;
    QLabel *Label23;
    QComboBox *yilcmb;
    QComboBox *Combo3;
    QLabel *Label4; // green square
    QLabel *Label6; // "NAKİT SATIŞ"
    QLabel *Label5; // dark red square
    QLabel *Label7; // "KREDİ KARTI"
    QLabel *Label1;
    Dugme *Button4; // "&Grafikleştir"
    Dugme *Button1; // "&Döküm Al"
    Dugme *Button5; // "&Vazgeç -ESC-"
    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    static const QStringList Aylar;

private:
    bool yilSecili();
    void ciz();
    void Button4_Click();
    void Button1_Click();

    QString m_firmaAdi;
    QString m_baslik;
    int m_tur = Cubuk;
    satisrapor::AylikToplamlar m_degerler;
    RakamDenetimi m_rakamlar; // whether every month of the chart could be had
};
