#pragma once

// The rate tests' set-up, with a web server on 127.0.0.1 that serves the feeds they write
// (kurbesleme.h).

#include "tests/announcements/kurbesleme.h"
#include "tests/support/penceretesti.h"
#include "tests/support/yerelsunucu.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTest>

#include <memory>

// A fresh program folder, the scripted platform and a web server for every test function.
class KurTesti : public PencereTesti
{
    Q_OBJECT

protected Q_SLOTS:
    void init()
    {
        PencereTesti::init();
        if (QTest::currentTestFailed())
            return;
        m_sunucu = std::make_unique<YerelSunucu>();
        QVERIFY(m_sunucu->dinliyor());
    }
    void cleanup()
    {
        m_sunucu.reset();
        PencereTesti::cleanup();
    }

protected:
    std::unique_ptr<YerelSunucu> m_sunucu;
};
