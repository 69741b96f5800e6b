#include "platform/ceviriler.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

namespace {

// Texts of Qt's standard dialogs that Qt's own Turkish catalogue leaves in English.
class EksikCeviriler : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *baglam, const char *kaynak, const char *, int) const override
    {
        return tablo().value(QLatin1String(baglam) + u'|' + QLatin1String(kaynak));
    }

    bool isEmpty() const override { return false; }

private:
    static const QHash<QString, QString> &tablo()
    {
        static const QHash<QString, QString> t{
            {QStringLiteral("QFontDialog|Stri&keout"), QStringLiteral("Üstü Çi&zili")},
            {QStringLiteral("QColorDialog|&Val:"), QStringLiteral("&Değer:")},
        };
        return t;
    }
};

} // namespace

bool qtCevirileriniYukle()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    // Dates, numbers and units of the standard dialogs (spin boxes, calendars, the file list's
    // sizes) the Turkish way, whatever the machine's own settings.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // qt_tr is Qt's catalogue of catalogues: it brings qtbase_tr and the other modules' texts.
    auto *ceviri = new QTranslator(app);
    const bool yuklendi =
        ceviri->load(QStringLiteral("qt_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(ceviri);
    if (!yuklendi)
        delete ceviri;
    // Installed last, so asked first.
    QCoreApplication::installTranslator(new EksikCeviriler(app));
    return yuklendi;
}

} // namespace platform
