/*
 * Gives each test a fresh folder, then the scripted platform, and drops them in reverse order.
 */
#include "tests/support/penceretesti.h"

#include <QTest>

void PencereTesti::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    m_platform = std::make_unique<platform::ScriptedScope>();
}

void PencereTesti::cleanup()
{
    m_platform.reset();
    m_folder.reset();
}

void VeritabaniTesti::init()
{
    PencereTesti::init();
    // After a failed folder check, connecting would use an invalid folder.
    if (QTest::currentTestFailed())
        return;
    m_vb = m_folder->connect();
    QVERIFY(m_vb->bagli());
}

void VeritabaniTesti::cleanup()
{
    m_vb.reset();
    PencereTesti::cleanup();
}
