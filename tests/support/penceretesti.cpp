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
