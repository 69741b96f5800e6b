#pragma once

// The options of one export before its file is chosen: which pages, and the format's own
// settings. What the user chose last time is offered again (QSettings).

#include "report/disaaktar.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

class DisaAktarmaPenceresi : public QDialog
{
    Q_OBJECT

public:
    // tur: "PDF", "HTML", "Excel", "RTF", "JPEG" or "Metin".
    DisaAktarmaPenceresi(const QString &tur, int sayfaSayisi, int gecerliSayfa, QWidget *parent = nullptr);

    // The chosen pages, 0-based and inclusive; false when the range text is not valid.
    bool aralik(int *ilk, int *son) const;
    rapor::HtmlSecenekleri html() const;
    rapor::ExcelSecenekleri excel() const;
    rapor::RtfSecenekleri rtf() const;
    rapor::JpegSecenekleri jpeg() const;
    rapor::MetinSecenekleri metin() const;
    // Remembers the settings for the next time.
    void ayarlariKaydet() const;

    QRadioButton *tumSayfalar = nullptr;
    QRadioButton *gecerliSayfa = nullptr;
    QRadioButton *sayfaAraligi = nullptr;
    QLineEdit *sayfalar = nullptr;
    // Format settings; only the ones of this format exist.
    QCheckBox *sabitGenislik = nullptr;
    QCheckBox *ortala = nullptr;
    QCheckBox *bosSatirlar = nullptr;
    QCheckBox *metinOlarak = nullptr;
    QCheckBox *sayfaSonlari = nullptr;
    QCheckBox *baslikAltlikAtla = nullptr;
    QCheckBox *wysiwyg = nullptr;
    QSpinBox *kalite = nullptr;
    QSpinBox *cozunurluk = nullptr;

private:
    QString m_tur;
    int m_sayfaSayisi;
    int m_gecerliSayfa;
};
