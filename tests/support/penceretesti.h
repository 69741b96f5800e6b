#pragma once

// The set-up most tests share, with or without windows: every test function gets a fresh program
// folder and the scripted platform, and both go after it. A test class derives from PencereTesti; when it has
// more to set up, its own init() calls PencereTesti::init() first (and stops when that failed),
// and its cleanup() lets its windows go before it calls PencereTesti::cleanup().

#include "platform/scripted.h"
#include "tests/support/testfolder.h"

#include <QObject>

#include <memory>

class PencereTesti : public QObject
{
    Q_OBJECT

protected Q_SLOTS:
    void init();
    void cleanup();

protected:
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<platform::ScriptedScope> m_platform;
};

// The same with a connection to the folder's database, for the tests of rules and queries: m_vb,
// opened after the folder is made, closed before it goes.
class VeritabaniTesti : public PencereTesti
{
    Q_OBJECT

protected Q_SLOTS:
    void init();
    void cleanup();

protected:
    std::unique_ptr<VeriBaglanti> m_vb;
};
