#include "platform/ceviriler.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

bool qtCevirileriniYukle()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    // qt_tr is Qt's catalogue of catalogues: it brings qtbase_tr and the other modules' texts.
    auto *ceviri = new QTranslator(app);
    if (ceviri->load(QStringLiteral("qt_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(ceviri))
        return true;
    delete ceviri;
    return false;
}

} // namespace platform
