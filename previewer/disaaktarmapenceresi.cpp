/*
 * Builds the options dialog of one export: a page range, plus check boxes or spin boxes that
 * depend on the format name, each starting from the value stored under "DisaAktarma/<tur>/<name>"
 * in QSettings. Every check box gets its settings name as its object name, so ayarlariKaydet can
 * write all of them back by objectName, and the two spin boxes by fixed names. Only the widgets of
 * the chosen format are created and the other pointers stay null, so each options getter checks
 * its format's pointer and otherwise returns the option struct as it comes. aralik turns the page
 * choice into 0-based inclusive indices.
 */
#include "previewer/disaaktarmapenceresi.h"
#include "common/turkish.h"
#include "platform/masaustu.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QSettings ayarlar()
{
    // Each call opens a new QSettings on the same organization and application name, so later
    // calls read what earlier ones stored.
    return QSettings(QStringLiteral("Velostra"), QStringLiteral("raporla"));
}

QCheckBox *kutu(QWidget *sahip, QLayout *yerlesim, const char *ad, const QString &yazi,
                const QString &anahtar, bool varsayilan)
{
    auto *k = new QCheckBox(yazi, sahip);
    // The object name doubles as the settings name: "ortala" for HTML is read here as
    // "DisaAktarma/HTML/ortala" and written back under that name by ayarlariKaydet.
    k->setObjectName(QLatin1String(ad));
    k->setChecked(ayarlar().value(anahtar + QLatin1Char('/') + QLatin1String(ad), varsayilan).toBool());
    yerlesim->addWidget(k);
    return k;
}

} // namespace

DisaAktarmaPenceresi::DisaAktarmaPenceresi(const QString &tur, int sayfaSayisi, int gecerliSayfaNo,
                                           QWidget *parent)
    : QDialog(parent), m_tur(tur), m_sayfaSayisi(sayfaSayisi), m_gecerliSayfa(gecerliSayfaNo)
{
    setObjectName(QStringLiteral("DisaAktarmaPenceresi"));
    setWindowTitle(QStringLiteral("%1 OLARAK DIŞA AKTAR").arg(TurkceBuyukHarf(tur)));
    auto *yerlesim = new QVBoxLayout(this);

    auto *aralikKutusu = new QGroupBox(QStringLiteral("Sayfa aralığı"), this);
    auto *aralikYerlesimi = new QVBoxLayout(aralikKutusu);
    tumSayfalar = new QRadioButton(QStringLiteral("&Tümü"), aralikKutusu);
    tumSayfalar->setObjectName(QStringLiteral("tumSayfalar"));
    gecerliSayfa = new QRadioButton(QStringLiteral("&Geçerli sayfa"), aralikKutusu);
    gecerliSayfa->setObjectName(QStringLiteral("gecerliSayfa"));
    sayfaAraligi = new QRadioButton(QStringLiteral("&Sayfalar:"), aralikKutusu);
    sayfaAraligi->setObjectName(QStringLiteral("sayfaAraligi"));
    sayfalar = new QLineEdit(aralikKutusu);
    sayfalar->setObjectName(QStringLiteral("sayfalar"));
    sayfalar->setPlaceholderText(QStringLiteral("örneğin 1-3"));
    tumSayfalar->setChecked(true);
    // Typing a range selects the range button, so aralik reads the text without a second click.
    connect(sayfalar, &QLineEdit::textEdited, this, [this] { sayfaAraligi->setChecked(true); });
    aralikYerlesimi->addWidget(tumSayfalar);
    aralikYerlesimi->addWidget(gecerliSayfa);
    aralikYerlesimi->addWidget(sayfaAraligi);
    aralikYerlesimi->addWidget(sayfalar);
    yerlesim->addWidget(aralikKutusu);

    auto *secenekKutusu = new QGroupBox(QStringLiteral("Seçenekler"), this);
    auto *secenekYerlesimi = new QVBoxLayout(secenekKutusu);
    // One group per format, so HTML, Excel and Metin each keep their own value of bosSatirlar.
    const QString anahtar = QStringLiteral("DisaAktarma/") + tur;
    // The format name must match exactly; "PDF" or any other name creates no option widgets.
    if (tur == QLatin1String("HTML")) {
        sabitGenislik =
            kutu(this, secenekYerlesimi, "sabitGenislik", QStringLiteral("Sabit genişlik"), anahtar, true);
        ortala = kutu(this, secenekYerlesimi, "ortala", QStringLiteral("Sayfaları ortala"), anahtar, false);
        // bosSatirlar is shared by three formats with different defaults: on for HTML and Excel,
        // off for Metin.
        bosSatirlar =
            kutu(this, secenekYerlesimi, "bosSatirlar", QStringLiteral("Boş satırlar"), anahtar, true);
    } else if (tur == QLatin1String("Excel")) {
        metinOlarak =
            kutu(this, secenekYerlesimi, "metinOlarak", QStringLiteral("Tüm hücreler metin"), anahtar, false);
        bosSatirlar =
            kutu(this, secenekYerlesimi, "bosSatirlar", QStringLiteral("Boş satırlar"), anahtar, true);
        baslikAltlikAtla = kutu(this, secenekYerlesimi, "baslikAltlikAtla",
                                QStringLiteral("Sayfa başlık ve altlıklarını atla"), anahtar, false);
    } else if (tur == QLatin1String("RTF")) {
        wysiwyg = kutu(this, secenekYerlesimi, "wysiwyg",
                       QStringLiteral("Sayfadaki yerleşimi koru (WYSIWYG)"), anahtar, true);
    } else if (tur == QLatin1String("JPEG")) {
        auto *form = new QFormLayout;
        kalite = new QSpinBox(this);
        kalite->setObjectName(QStringLiteral("kalite"));
        kalite->setRange(1, 100);
        // QSpinBox::setValue keeps a stored value inside the range set just above.
        kalite->setValue(ayarlar().value(anahtar + QStringLiteral("/kalite"), 90).toInt());
        cozunurluk = new QSpinBox(this);
        cozunurluk->setObjectName(QStringLiteral("cozunurluk"));
        cozunurluk->setRange(36, 600);
        cozunurluk->setSuffix(QStringLiteral(" dpi"));
        cozunurluk->setValue(ayarlar().value(anahtar + QStringLiteral("/cozunurluk"), 96).toInt());
        form->addRow(QStringLiteral("JPEG kalitesi:"), kalite);
        form->addRow(QStringLiteral("Çözünürlük:"), cozunurluk);
        secenekYerlesimi->addLayout(form);
    } else if (tur == QLatin1String("Metin")) {
        sayfaSonlari =
            kutu(this, secenekYerlesimi, "sayfaSonlari", QStringLiteral("Sayfa sonları"), anahtar, true);
        bosSatirlar =
            kutu(this, secenekYerlesimi, "bosSatirlar", QStringLiteral("Boş satırlar"), anahtar, false);
    }
    // With no option widgets, as for PDF, the empty group is deleted instead of being shown.
    if (secenekYerlesimi->count() > 0)
        yerlesim->addWidget(secenekKutusu);
    else
        delete secenekKutusu;

    auto *dugmeler = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    dugmeler->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Tamam"));
    dugmeler->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&İptal"));
    connect(dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    yerlesim->addWidget(dugmeler);
    platform::basligaSigdir(this);
}

bool DisaAktarmaPenceresi::aralik(int *ilk, int *son) const
{
    // With no pages no choice is valid, not even "Tümü".
    if (m_sayfaSayisi <= 0)
        return false;
    if (tumSayfalar->isChecked()) {
        *ilk = 0;
        *son = m_sayfaSayisi - 1;
        return true;
    }
    if (gecerliSayfa->isChecked()) {
        *ilk = *son = qBound(0, m_gecerliSayfa, m_sayfaSayisi - 1);
        return true;
    }
    // With 5 pages, "2-4" gives 1 and 3, and "3" alone gives 2 and 2; "1-2-3", "4-2", "0", "6" and
    // an empty text are rejected.
    const QStringList parcalar = sayfalar->text().split(QLatin1Char('-'));
    if (parcalar.isEmpty() || parcalar.size() > 2)
        return false;
    bool ok1 = false, ok2 = true;
    const int a = parcalar.at(0).trimmed().toInt(&ok1);
    const int b = parcalar.size() == 2 ? parcalar.at(1).trimmed().toInt(&ok2) : a;
    if (!ok1 || !ok2 || a < 1 || b < a || b > m_sayfaSayisi)
        return false;
    *ilk = a - 1;
    *son = b - 1;
    return true;
}

rapor::HtmlSecenekleri DisaAktarmaPenceresi::html() const
{
    rapor::HtmlSecenekleri s;
    // sabitGenislik exists only for HTML, and then ortala and bosSatirlar exist too, so this one
    // check covers all three.
    if (sabitGenislik) {
        s.sabitGenislik = sabitGenislik->isChecked();
        s.ortala = ortala->isChecked();
        s.bosSatirlar = bosSatirlar->isChecked();
    }
    return s;
}

rapor::ExcelSecenekleri DisaAktarmaPenceresi::excel() const
{
    rapor::ExcelSecenekleri s;
    // metinOlarak exists only for Excel, together with bosSatirlar and baslikAltlikAtla.
    if (metinOlarak) {
        s.metinOlarak = metinOlarak->isChecked();
        s.bosSatirlar = bosSatirlar->isChecked();
        s.baslikAltlikAtla = baslikAltlikAtla->isChecked();
    }
    return s;
}

rapor::RtfSecenekleri DisaAktarmaPenceresi::rtf() const
{
    rapor::RtfSecenekleri s;
    if (wysiwyg)
        s.wysiwyg = wysiwyg->isChecked();
    return s;
}

rapor::JpegSecenekleri DisaAktarmaPenceresi::jpeg() const
{
    rapor::JpegSecenekleri s;
    // kalite and cozunurluk are created together, for JPEG only.
    if (kalite) {
        s.kalite = kalite->value();
        s.dpi = cozunurluk->value();
    }
    return s;
}

rapor::MetinSecenekleri DisaAktarmaPenceresi::metin() const
{
    rapor::MetinSecenekleri s;
    // sayfaSonlari exists only for Metin, together with bosSatirlar.
    if (sayfaSonlari) {
        s.sayfaSonlari = sayfaSonlari->isChecked();
        s.bosSatirlar = bosSatirlar->isChecked();
    }
    return s;
}

void DisaAktarmaPenceresi::ayarlariKaydet() const
{
    QSettings s = ayarlar();
    s.beginGroup(QStringLiteral("DisaAktarma/") + m_tur);
    // Only the current format's check boxes are children of the dialog, so only that format's
    // group is written, each value under its object name.
    for (QCheckBox *k : findChildren<QCheckBox *>())
        s.setValue(k->objectName(), k->isChecked());
    if (kalite) {
        s.setValue(QStringLiteral("kalite"), kalite->value());
        s.setValue(QStringLiteral("cozunurluk"), cozunurluk->value());
    }
    s.endGroup();
}
