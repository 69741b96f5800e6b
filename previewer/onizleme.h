#pragma once

// The preview window of raporla: shows a prepared report page by page, and prints, exports,
// finds text, zooms, sets up the page, and offers an outline and page thumbnails.

#include "report/dizgi.h"
#include "report/rapor.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QWidget;

class SayfaGorunumu;

class Onizleme : public QMainWindow
{
    Q_OBJECT

public:
    enum class DisaAktarma { Pdf, Html, Excel, Rtf, Jpeg, Metin };

    explicit Onizleme(QWidget *parent = nullptr);
    ~Onizleme() override;

    // Loads a report file and prepares it with its rows. A missing file gives an empty
    // preview; an unreadable one or unreadable rows are said in a box.
    void raporuAc(const QString &yol);
    // Shows a report already in hand (its rows read from what it carries or its data file).
    void raporuGoster(const rapor::Rapor &rapor);

    int sayfaSayisi() const { return int(m_hazir.sayfalar.size()); }
    int gecerliSayfa() const { return m_sayfa; }
    double yakinlik() const { return m_yakinlik; }
    const rapor::HazirRapor &hazirRapor() const { return m_hazir; }
    const rapor::Rapor &rapor() const { return m_rapor; }

    void sayfayaGit(int sayfa);
    void yakinlikVer(double yakinlik);
    // Finds the text after the last find; false (and a box) when no page holds it.
    bool bul(const QString &metin, bool buyukKucukHarf = false);
    // Page settings for every page of the report; the report is laid out anew.
    void sayfaDuzeniVer(const QSizeF &boyut, const QMarginsF &kenar);

    bool yazdir();
    bool disaAktar(DisaAktarma tur);
    bool hizliPdf();
    void tamEkranDegistir();

    // The toolbar, with the names tests and users find them by.
    QToolBar *aracCubugu = nullptr;
    QAction *yazdirEylemi = nullptr;
    QToolButton *disaAktarDugmesi = nullptr;
    QAction *hizliPdfEylemi = nullptr;
    QAction *bulEylemi = nullptr;
    QAction *yakinlastirEylemi = nullptr;
    QAction *uzaklastirEylemi = nullptr;
    QComboBox *yakinlikKutusu = nullptr;
    QAction *tamEkranEylemi = nullptr;
    QAction *anahatEylemi = nullptr;
    QAction *kucukResimlerEylemi = nullptr;
    QAction *sayfaAyarlariEylemi = nullptr;
    QAction *ilkSayfaEylemi = nullptr;
    QAction *oncekiSayfaEylemi = nullptr;
    QLineEdit *sayfaNoKutusu = nullptr;
    QLabel *sayfaSayisiEtiketi = nullptr;
    QAction *sonrakiSayfaEylemi = nullptr;
    QAction *sonSayfaEylemi = nullptr;
    QAction *kapatEylemi = nullptr;
    QList<QAction *> disaAktarmaEylemleri; // PDF, HTML, Excel, RTF, JPEG, text

    // The find bar.
    QWidget *bulmaCubugu = nullptr;
    QLineEdit *bulunacakMetin = nullptr;
    QCheckBox *buyukKucukHarf = nullptr;

    // Side panels and the page.
    QStackedWidget *yanPanel = nullptr;
    QTreeWidget *anahatAgaci = nullptr;
    QListWidget *kucukResimListesi = nullptr;
    QScrollArea *kaydirmaAlani = nullptr;
    SayfaGorunumu *sayfaGorunumu = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void araclariKur();
    void yenidenDiz();
    void gorunumuYenile();
    void panelleriDoldur();
    void yanPaneliGoster(int panel, bool goster);
    // The file an export writes, asked in the save dialog: empty when cancelled, or refused with
    // a box when it, or one of the further files `digerleri` names beside it, may not be written.
    QString kayitAdiSor(const QString &baslik, const QString &uzanti, const QString &suzgec,
                        const std::function<QStringList(const QString &)> &digerleri = {});

    rapor::Rapor m_rapor;
    rapor::VeriKumeleri m_veriler;
    rapor::HazirRapor m_hazir;
    QString m_dosyaAdi;
    int m_sayfa = 0;
    double m_yakinlik = 1.0;
    // Where the last find stopped: page and item.
    int m_bulunanSayfa = -1;
    int m_bulunanOge = -1;
};
