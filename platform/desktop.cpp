#include "platform/masaustu.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLocale>
#include <QMediaDevices>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPixmap>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QUrl>
#include <QVBoxLayout>
#include <QtEndian>

#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

namespace platform {
namespace {

QMessageBox::Icon toQt(Icon icon)
{
    switch (icon) {
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Icons and type names from the file's name, never from its content.
class AdaGoreSimgeler : public QAbstractFileIconProvider
{
public:
    QIcon icon(IconType type) const override { return m_simgeler.icon(type); }
    QIcon icon(const QFileInfo &info) const override
    {
        return m_simgeler.icon(info.isDir() ? QAbstractFileIconProvider::Folder
                                            : QAbstractFileIconProvider::File);
    }
    QString type(const QFileInfo &info) const override
    {
        if (info.isDir())
            return QStringLiteral("Klasör");
        return m_turler.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension).comment();
    }

private:
    QFileIconProvider m_simgeler;
    QMimeDatabase m_turler;
};

// The file list's dates and sizes the Turkish way ("14.12.2023 15:24", "1,5 KB"): the list
// itself writes them in the machine's own locale ("14 Dec 2023").
class TurkceDosyaListesi : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        auto *dosyalar = qobject_cast<QFileSystemModel *>(sourceModel());
        if (role == Qt::DisplayRole && dosyalar && (index.column() == 1 || index.column() == 3)) {
            const QModelIndex kaynak = mapToSource(index);
            const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
            if (index.column() == 3)
                return turkce.toString(dosyalar->lastModified(kaynak), QStringLiteral("dd.MM.yyyy HH:mm"));
            if (!dosyalar->isDir(kaynak))
                return turkce.formattedDataSize(dosyalar->size(kaynak), 1,
                                                QLocale::DataSizeTraditionalFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }
};

AdaGoreSimgeler &adaGoreSimgeler()
{
    static AdaGoreSimgeler simgeler;
    return simgeler;
}

QString secilen(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

struct Ses
{
    QAudioFormat format;
    QByteArray ornekler;
};

// A RIFF/WAVE file of integer PCM samples, read whole. Nothing when the file is anything else,
// empty or cut short: such a file is never handed to the audio device.
std::optional<Ses> sesOku(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 16 * 1024 * 1024)
        return std::nullopt;
    const QByteArray b = file.readAll();
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return std::nullopt;
    Ses ses;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(b.constData() + at + 4);
        at += 8;
        if (size > quint64(b.size() - at))
            return std::nullopt;
        const char *p = b.constData() + at;
        if (id == "fmt " && size >= 16) {
            const quint16 kodlama = qFromLittleEndian<quint16>(p);
            const quint16 kanal = qFromLittleEndian<quint16>(p + 2);
            const quint32 hiz = qFromLittleEndian<quint32>(p + 4);
            const quint16 bit = qFromLittleEndian<quint16>(p + 14);
            if (kodlama != 1 || kanal == 0 || hiz == 0)
                return std::nullopt;
            ses.format.setSampleRate(int(hiz));
            ses.format.setChannelCount(kanal);
            ses.format.setSampleFormat(bit == 8    ? QAudioFormat::UInt8
                                       : bit == 16 ? QAudioFormat::Int16
                                       : bit == 32 ? QAudioFormat::Int32
                                                   : QAudioFormat::Unknown);
        } else if (id == "data") {
            ses.ornekler = QByteArray(p, size);
        }
        at += size + (size & 1);
    }
    if (!ses.format.isValid() || ses.ornekler.isEmpty())
        return std::nullopt;
    return ses;
}

class DesktopPlatform : public Platform
{
public:
    Answer messageBox(QWidget *parent, const QString &text, const QString &title, Icon icon,
                      bool yesNo) override
    {
        QMessageBox box(toQt(icon), title.isEmpty() ? programTitle : title, text, QMessageBox::NoButton,
                        parent);
        if (yesNo) {
            QPushButton *yes = box.addButton(QStringLiteral("&Evet"), QMessageBox::YesRole);
            QPushButton *no = box.addButton(QStringLiteral("&Hayır"), QMessageBox::NoRole);
            box.setDefaultButton(yes);
            box.setEscapeButton(no);
            box.exec();
            return box.clickedButton() == yes ? Answer::Yes : Answer::No;
        }
        box.addButton(QStringLiteral("Tamam"), QMessageBox::AcceptRole);
        box.exec();
        return Answer::Ok;
    }

    Answer questionDefaultNo(QWidget *parent, const QString &text, const QString &title) override
    {
        QMessageBox box(QMessageBox::Question, title.isEmpty() ? programTitle : title, text,
                        QMessageBox::NoButton, parent);
        QPushButton *yes = box.addButton(QStringLiteral("&Evet"), QMessageBox::YesRole);
        QPushButton *no = box.addButton(QStringLiteral("&Hayır"), QMessageBox::NoRole);
        box.setDefaultButton(no);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? Answer::Yes : Answer::No;
    }

    QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override
    {
        const auto dialog = dosyaDialogu(parent, caption, folder, filter);
        dialog->setFileMode(QFileDialog::ExistingFile);
        return secilen(*dialog);
    }

    QString saveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                         const QString &filter) override
    {
        const auto dialog = dosyaDialogu(parent, caption, suggested, filter);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        return secilen(*dialog);
    }

    QString folderName(QWidget *parent, const QString &caption, const QString &startFolder) override
    {
        const auto dialog = dosyaDialogu(parent, caption, startFolder, QString());
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
        return secilen(*dialog);
    }

    bool chooseColor(QWidget *parent, QColor &color) override
    {
        const QColor chosen = QColorDialog::getColor(color, parent);
        if (!chosen.isValid())
            return false;
        color = chosen;
        return true;
    }

    bool chooseFont(QWidget *parent, QFont &font, QColor &color) override
    {
        YaziTipiDialogu dialog(parent, font, color);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        font = dialog.secilenYazi();
        color = dialog.secilenRenk();
        return true;
    }

    bool startDetached(const QString &program, const QStringList &arguments,
                       const QString &workingFolder) override
    {
        return QProcess::startDetached(program, arguments, workingFolder);
    }

    QDateTime now() override { return QDateTime::currentDateTime(); }

    std::unique_ptr<QPrinter> printer(const QString &name) override
    {
        const QPrinterInfo info =
            name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
        if (info.isNull())
            return nullptr;
        return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }

    bool printDialog(QWidget *parent, QPrinter *printer) override
    {
        QPrintDialog dialog(printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }

    // The sounds are short PCM WAV files: read here and written straight to the audio device.
    // No media backend is involved (a media player built without working GStreamer plugins takes
    // the process down, and Qt's sound effect can wait forever on a file it cannot finish
    // decoding). No device, no sound server or a file that is not such a WAV: silence.
    void playSound(const QString &path) override
    {
        if (m_sink)
            delete m_sink; // a new sound replaces the one playing
        QCoreApplication *app = QCoreApplication::instance();
        const std::optional<Ses> ses = app ? sesOku(path) : std::nullopt;
        if (!ses)
            return;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !device.isFormatSupported(ses->format))
            return;
        m_sink = new QAudioSink(device, ses->format, app); // ends with the application at the latest
        auto *samples = new QBuffer(m_sink);
        samples->setData(ses->ornekler);
        samples->open(QIODevice::ReadOnly);
        m_sink->start(samples);
    }

    int execModal(QDialog *dialog) override { return dialog->exec(); }

    void exitProgram(int code) override
    {
        // The program ends at once, without unloading its windows.
        cikisAdimlariniCalistir();
        std::_Exit(code);
    }

private:
    QPointer<QAudioSink> m_sink;
};

} // namespace

std::unique_ptr<Platform> masaustuPlatformu()
{
    return std::make_unique<DesktopPlatform>();
}

namespace {
// Every program that links the desktop makes it the platform in use when no other is installed.
[[maybe_unused]] const bool masaustuVarsayilan = (varsayilanPlatformuBelirle(&masaustuPlatformu), true);
} // namespace

namespace {

// How wide a face is drawn, in percent of its family's normal width, as the face itself says (the
// width class of its OS/2 table); 100 where it says nothing. The font database gives every style
// of a family the same stretch, "Condensed" and "Book" alike.
int yuzunGenisligi(const QString &aile, const QString &stil)
{
    static constexpr int Yuzde[] = {50, 62, 75, 87, 100, 112, 125, 150, 200};
    const QByteArray tablo = QRawFont::fromFont(QFontDatabase::font(aile, stil, 12)).fontTable("OS/2");
    if (tablo.size() < 8)
        return 100;
    const int sinif = qFromBigEndian<quint16>(tablo.constData() + 6);
    return sinif >= 1 && sinif <= 9 ? Yuzde[sinif - 1] : 100;
}

// The font the font dialog opens on for a stored font. The dialog picks its style by name, and the
// names of a family's styles are its own ("Book", "Oblique", "Bold"): a font that names none of
// them ("Normal") opens on the first in the list, which may be "Oblique" or "Condensed". So the
// style is named as the family names the one with the stored weight and slant, the plainest of
// them (the stored width, else the normal one, then the weight nearest the stored one). Where the
// family has no such style here (a slanted face not installed), it opens on the nearest it has;
// "Tamam" still keeps what was stored.
QFont dialogunYazisi(const QFont &yazi)
{
    QFont f = yazi;
    f.setStyleName(QString());
    const QString aile = yazi.family();
    if (!QFontDatabase::hasFamily(aile))
        return f;
    const int genislik = yazi.stretch() == QFont::AnyStretch ? int(QFont::Unstretched) : yazi.stretch();
    QString enIyi;
    int enIyiUzaklik = std::numeric_limits<int>::max();
    for (const QString &stil : QFontDatabase::styles(aile)) {
        const QFont aday = QFontDatabase::font(aile, stil, 12);
        // A width apart outweighs any weight apart: a condensed face is no plainer for its weight.
        const int uzaklik =
            (aday.italic() != yazi.italic() ? 1000000 : 0) + (aday.bold() != yazi.bold() ? 100000 : 0) +
            100 * std::abs(yuzunGenisligi(aile, stil) - genislik) + std::abs(aday.weight() - yazi.weight());
        if (uzaklik < enIyiUzaklik) {
            enIyi = stil;
            enIyiUzaklik = uzaklik;
        }
    }
    if (!enIyi.isEmpty())
        f.setStyleName(enIyi);
    return f;
}

} // namespace

YaziTipiDialogu::YaziTipiDialogu(QWidget *parent, const QFont &yazi, const QColor &renk)
    : QDialog(parent), m_ilkYazi(yazi), m_ilkRenk(renk), m_renk(renk.isValid() ? renk : QColor(Qt::black))
{
    setObjectName(QStringLiteral("YaziTipiDialogu"));
    setWindowTitle(QStringLiteral("Yazı Tipi"));
    // Qt's font dialog has no colour: it is shown inside this dialog, which adds one. Its own
    // Enter and Esc end this dialog; left to themselves they would only hide the font dialog and
    // leave an empty window whose "Tamam" takes the font dialog's default font.
    yazilar = new QFontDialog(dialogunYazisi(yazi), this);
    yazilar->setObjectName(QStringLiteral("yazilar"));
    m_acilisYazisi = yazilar->currentFont();
    yazilar->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    yazilar->setWindowFlags(Qt::Widget);
    connect(yazilar, &QDialog::accepted, this, &QDialog::accept);
    connect(yazilar, &QDialog::rejected, this, &QDialog::reject);
    // Enter that no control of the font dialog took ends here (the font dialog would swallow it).
    yazilar->installEventFilter(this);
    renkDugmesi = new QPushButton(QStringLiteral("Yazı &Rengi..."), this);
    renkDugmesi->setObjectName(QStringLiteral("renkDugmesi"));
    renkDugmesi->setAutoDefault(false);
    renkGoster();
    connect(renkDugmesi, &QPushButton::clicked, this, [this] {
        const QColor secilen = QColorDialog::getColor(m_renk, this);
        if (secilen.isValid()) {
            m_renk = secilen;
            renkGoster();
        }
    });
    dugmeler = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    dugmeler->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->addWidget(yazilar);
    auto *satir = new QHBoxLayout;
    satir->addWidget(renkDugmesi);
    satir->addStretch(1);
    satir->addWidget(dugmeler);
    yerlesim->addLayout(satir);
}

bool YaziTipiDialogu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == yazilar && event->type() == QEvent::KeyPress) {
        const auto *tus = static_cast<QKeyEvent *>(event);
        if ((tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) &&
            !(tus->modifiers() & ~Qt::KeypadModifier)) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QFont YaziTipiDialogu::secilenYazi() const
{
    if (result() != QDialog::Accepted)
        return m_ilkYazi;
    // What the dialog cannot show as it is stored (a family not installed here, a size of
    // 9,75 that its box writes as 10) comes back as it was stored unless the user changed it.
    const QFont secilen = yazilar->currentFont();
    QFont sonuc = secilen;
    sonuc.setStyleName(QString());
    if (secilen.family() == m_acilisYazisi.family())
        sonuc.setFamily(m_ilkYazi.family());
    if (qFuzzyCompare(secilen.pointSizeF(), m_acilisYazisi.pointSizeF()))
        sonuc.setPointSizeF(m_ilkYazi.pointSizeF());
    if (secilen.styleName() == m_acilisYazisi.styleName() && secilen.weight() == m_acilisYazisi.weight() &&
        secilen.style() == m_acilisYazisi.style()) {
        sonuc.setWeight(m_ilkYazi.weight());
        sonuc.setStyle(m_ilkYazi.style());
    }
    return sonuc;
}

QColor YaziTipiDialogu::secilenRenk() const
{
    return result() == QDialog::Accepted ? m_renk : m_ilkRenk;
}

void YaziTipiDialogu::renkGoster()
{
    QPixmap ornek(16, 16);
    ornek.fill(m_renk);
    renkDugmesi->setIcon(QIcon(ornek));
}

std::unique_ptr<QFileDialog> dosyaDialogu(QWidget *parent, const QString &caption, const QString &folder,
                                          const QString &filter)
{
    // Built on the root folder and pointed at its own folder only once it names files by name:
    // the dialog starts listing the folder it is built on at once.
    auto dialog = std::make_unique<QFileDialog>(parent, caption, QDir::rootPath(), filter);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setIconProvider(&adaGoreSimgeler());
    dialog->setProxyModel(new TurkceDosyaListesi(dialog.get()));
    const QFileInfo baslangic(folder);
    if (folder.isEmpty()) {
        dialog->setDirectory(QDir::homePath());
    } else if (baslangic.isDir()) {
        dialog->setDirectory(baslangic.absoluteFilePath());
    } else {
        // A suggested name in a folder that is not there starts at home, never at the root the
        // dialog was built on.
        const QString klasor = baslangic.absolutePath();
        dialog->setDirectory(QFileInfo(klasor).isDir() ? klasor : QDir::homePath());
        dialog->selectFile(baslangic.fileName());
    }
    return dialog;
}

void basligaSigdir(QWidget *pencere)
{
    QString baslik = pencere->windowTitle();
    const QString program = QGuiApplication::applicationDisplayName();
    if (!program.isEmpty() && program != baslik)
        baslik += QStringLiteral(" \u2014 ") + program;
    QFont yazi = QApplication::font(pencere);
    yazi.setBold(true);
    // The icon at the left, three buttons at the right, and the bar's own margins.
    constexpr int Dugmeler = 4 * 32 + 32;
    const int gereken = QFontMetrics(yazi).horizontalAdvance(baslik) + Dugmeler;
    if (pencere->minimumWidth() >= gereken)
        return;
    // A window of one fixed size stays fixed, at the wider size.
    const bool sabit = pencere->minimumWidth() == pencere->maximumWidth();
    pencere->setMinimumWidth(gereken);
    if (sabit)
        pencere->setMaximumWidth(gereken);
}

} // namespace platform

// Named by the library's link options so that the linker always takes this file, and with it the
// registration above, into a program that links the desktop.
extern "C" const int velostra_masaustu_platformu = 1;
