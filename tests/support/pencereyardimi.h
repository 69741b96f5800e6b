#pragma once

// Helpers of the test programs that show windows: modal windows closed and named, a closing sound
// in place, writes to a table refused, the offscreen platform's notices left out, keys typed into
// a box as a scanner sends them, an entry of a list box chosen as a user chooses it.

#include "platform/scripted.h"
#include "tests/support/testfolder.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QtGlobal>

// Every modal window opened from now on is closed at once; its objectName goes into `acilan`.
inline void modallariKaydet(platform::ScriptedScope &sp, QStringList &acilan)
{
    sp->onModal = [&acilan](QDialog *d) {
        acilan.append(d->objectName());
        d->reject();
    };
}

// A closing sound the exit paths can find.
inline void kapanisSesiKoy(const TestFolder &folder)
{
    QFile ses(folder.file(QStringLiteral("close.ses")));
    QVERIFY2(ses.open(QIODevice::WriteOnly) && ses.write("RIFF") == 4, qPrintable(ses.fileName()));
}

// Makes every write to the table fail, as a locked or damaged database would.
inline void yazmayiEngelle(const TestFolder &folder, const QString &tablo)
{
    for (const char *olay : {"INSERT", "UPDATE", "DELETE"})
        folder.exec(QStringLiteral("CREATE TRIGGER engel_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, "
                                   "'yazma engellendi'); END")
                        .arg(tablo, QString::fromLatin1(olay)));
}

// The offscreen platform lacks window opacity, masks and size hints and says so every time;
// tests install this in initTestCase to keep their output readable.
inline QtMessageHandler &oncekiYazici()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void offscreenUyarilariniAtla()
{
    oncekiYazici() =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            for (const char *known :
                 {"does not support setting window opacity", "does not support setting window masks",
                  "does not support propagateSizeHints"})
                if (message.contains(QLatin1String(known)))
                    return;
            oncekiYazici()(type, context, message);
        });
}

// The keys of `tuslar` typed one by one into `kutu`, as a scanner or the cashier sends them; a
// "\n" is the Enter key.
inline void tusla(QWidget *kutu, const QString &tuslar)
{
    for (const QChar c : tuslar) {
        if (c == u'\n')
            QTest::keyClick(kutu, Qt::Key_Return);
        else
            QTest::keyClicks(kutu, QString(c));
    }
}

// The entry of the list box with the text chosen as a user chooses it: made current, then
// activated (a failed check when the box has no such entry).
inline void secenegiSec(QComboBox *kutu, const QString &metin)
{
    const int i = kutu->findText(metin);
    QVERIFY2(i >= 0, qPrintable(metin));
    kutu->setCurrentIndex(i);
    Q_EMIT kutu->activated(i);
}
