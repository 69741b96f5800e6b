// The file moves below the program folder that never go through a link: a link put in place of
// any folder on the way, or of the file itself, is named and never followed, by the checks, the
// moves and the removals; a move replaces only when asked and never a folder; a removal takes
// links as links and a hard link's name alone; the walks read every entry. What lies on the disk
// before and after is read by Qt's own file functions, outside the code under test.

#include "maintenance/bagsizdosya.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace bagsizdosya;

namespace {

// Prefix of the reason the bagsiz functions give when they meet a symbolic link; the tests append
// the full path of the link below the program folder.
const QString kBag = QStringLiteral("Bağlantı (link) bulundu, izlenmedi: ");
// Prefix of the reason given when an entry is not the expected kind, such as a file where a folder
// is needed, or a folder or pipe where a file is needed; the full path follows it.
const QString kBaskaSey = QStringLiteral("Dosya ya da klasör beklenen yerde başka bir şey var: ");
// The path the link rows plant a link on, one component at a time.
const QStringList kYol = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                          QStringLiteral("veri.txt")};

// The entries of a tree, one a text: "a/" a folder, "a=text" a file and its content, "a->target" a
// symbolic link and where it points, "a|" a pipe. kur makes them below a folder ("@" at the start
// of a link's target stands for the outside folder); agac reads a tree back so, never following a
// link.
bool kur(const QString &kok, const QStringList &girdiler, const QString &disari)
{
    for (const QString &g : girdiler) {
        // Both markers are looked up once; whichever is found decides the kind. An entry with
        // neither is a folder when it ends in '/', else a pipe.
        const qsizetype esit = g.indexOf(QLatin1Char('=')), ok = g.indexOf(QStringLiteral("->"));
        if (esit < 0 && ok < 0 && g.endsWith(QLatin1Char('/'))) {
            // mkpath also makes any missing parents, so "a/b/" alone gives a and a/b.
            if (!QDir().mkpath(QDir(kok).filePath(g)))
                return false;
            continue;
        }
        // The name is what comes before the marker; a pipe has no marker, so its trailing '|' is
        // chopped. For example, "a/boru|" gives "a/boru".
        const QString ad = esit >= 0 ? g.left(esit) : ok >= 0 ? g.left(ok) : g.chopped(1);
        const QString yol = QDir(kok).filePath(ad);
        // The parent folders are made first, so a single entry "a/b/c/x=1" makes a, a/b and a/b/c
        // before the file.
        if (!QDir().mkpath(QFileInfo(yol).path()))
            return false;
        if (esit >= 0) {
            QFile f(yol);
            // The content is everything after the first '=', written as UTF-8; a failed open or
            // write stops the whole build with false.
            if (!f.open(QIODevice::WriteOnly) || f.write(g.mid(esit + 1).toUtf8()) < 0)
                return false;
        } else if (ok >= 0) {
            QString hedef = g.mid(ok + 2);
            // Only a leading '@' is replaced. "@/klasor" becomes the outside folder followed by
            // "/klasor", and "@/" points at the outside folder itself. Other targets, such as
            // "yok", are kept as written and so resolve against the link's own folder.
            if (hedef.startsWith(QLatin1Char('@')))
                hedef = disari + hedef.mid(1);
            // QFile::link makes a symbolic link. Its target need not exist, which is how the "link
            // to nothing" rows get a dangling link.
            if (!QFile::link(hedef, yol))
                return false;
        } else if (::mkfifo(QFile::encodeName(yol).constData(), 0600) != 0) {
            return false;
        }
    }
    return true;
}

QStringList agac(const QString &kok)
{
    QStringList girdiler;
    // Hidden and System are included so that pipes and dangling links are listed too. Without the
    // FollowSymlinks flag the iterator does not descend into a linked folder.
    QDirIterator it(kok, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        const QString ad = QDir(kok).relativeFilePath(f.filePath());
        // The link test comes first because isDir and isFile look through a link; a link to a
        // folder would otherwise be read back as "name/".
        if (f.isSymLink()) {
            girdiler.append(ad + QStringLiteral("->") + f.symLinkTarget());
        } else if (f.isDir()) {
            girdiler.append(ad + QLatin1Char('/'));
        } else if (f.isFile()) {
            QFile d(f.filePath());
            girdiler.append(
                ad + QLatin1Char('=') +
                (d.open(QIODevice::ReadOnly) ? QString::fromUtf8(d.readAll()) : QStringLiteral("?")));
        } else {
            // Whatever is neither a link, a folder nor a regular file (in these tests, a pipe) is
            // written with the '|' marker.
            girdiler.append(ad + QLatin1Char('|'));
        }
    }
    // Sorted so that two readings compare equal whatever order the walk met the entries in.
    girdiler.sort();
    return girdiler;
}

// Sorts a copy, so the expected lists in the data rows can be written in any order.
QStringList sirali(QStringList l)
{
    l.sort();
    return l;
}

// The number of names of the file (hard links), read by the system.
qint64 adSayisi(const QString &yol)
{
    struct stat st;
    // lstat looks at the name itself and does not follow a final link; the result is -1 when the
    // call fails.
    return ::lstat(QFile::encodeName(yol).constData(), &st) == 0 ? qint64(st.st_nlink) : -1;
}

} // namespace

class TestBagsizDosya : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every data row, so each row starts with an empty program folder and an empty
    // outside folder.
    void init();

    // The three link tests share the four rows of linkRows, so each plants its link at every
    // position of kYol.
    void linkOnTheWayIsNamed_data() { linkRows(); }
    void linkOnTheWayIsNamed();
    void moveThroughALinkIsRefused_data() { linkRows(); }
    void moveThroughALinkIsRefused();
    void removalNeverReachesThroughALink_data() { linkRows(); }
    void removalNeverReachesThroughALink();
    void folderOpenedOnlyWhenItIsOne_data();
    void folderOpenedOnlyWhenItIsOne();
    void moves_data();
    void moves();
    void targetReplacedOnlyWhenAsked_data();
    void targetReplacedOnlyWhenAsked();
    void hardLinkLosesOnlyItsNameHere_data();
    void hardLinkLosesOnlyItsNameHere();
    void contentsRemovedLinksAsLinks_data();
    void contentsRemovedLinksAsLinks();
    void firstOddEntryFound_data();
    void firstOddEntryFound();
    void walkListsFilesAndOthers_data();
    void walkListsFilesAndOthers();
    void namesRead_data();
    void namesRead();
    void folderReadBeforeIsReadWhole_data();
    void folderReadBeforeIsReadWhole();

private:
    static void linkRows();
    // Plants the link of a linkRows row: the tree a/b/c/veri.txt below the program folder with its
    // component `bag` a link to a copy of the rest outside, whose veri.txt reads "disarida".
    bool linkKur(int bag);
    // Turns a relative path into the full path below the program folder, which is the form in
    // which the reasons name paths.
    QString yolu(const QString &goreli) const { return QDir(m_kok).filePath(goreli); }

    // Replacing this pointer destroys the previous QTemporaryDir, which removes its whole tree,
    // links included.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_kok;    // the program folder
    QString m_disari; // a folder outside it, where the links point
};

void TestBagsizDosya::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The two folders are siblings inside the temporary folder, so a link from kok into disari
    // leads out of the program folder.
    m_kok = m_dir->filePath(QStringLiteral("kok"));
    m_disari = m_dir->filePath(QStringLiteral("disari"));
    QVERIFY(QDir().mkpath(m_kok));
    QVERIFY(QDir().mkpath(m_disari));
}

void TestBagsizDosya::linkRows()
{
    // bag is the index in kYol of the component made a link: 0 is "a", 1 is "b", 2 is "c" and 3 is
    // "veri.txt".
    QTest::addColumn<int>("bag");
    QTest::newRow("first folder a link") << 0;
    QTest::newRow("middle folder a link") << 1;
    QTest::newRow("last folder a link") << 2;
    QTest::newRow("the file itself a link") << 3;
}

bool TestBagsizDosya::linkKur(int bag)
{
    // Worked through for bag = 1: gercek is "a", bagYolu is "a/b" and geri is "c/veri.txt". The
    // outside then gets "hedef/c/veri.txt" and the link a/b points to the outside "hedef". For bag
    // = 3, geri is empty and the link a/b/c/veri.txt points straight at the outside veri.txt.
    const QString gercek = kYol.mid(0, bag).join(QLatin1Char('/'));
    const QString bagYolu = kYol.mid(0, bag + 1).join(QLatin1Char('/'));
    const QString geri = kYol.mid(bag + 1).join(QLatin1Char('/'));
    // Followed, the link reaches the same path outside: a/b/c/veri.txt exists there.
    const QString hedef = bag == 3 ? QStringLiteral("veri.txt") : QStringLiteral("hedef");
    QStringList disarida = {(bag == 3 ? hedef : hedef + QLatin1Char('/') + geri) +
                            QStringLiteral("=disarida")};
    QStringList iceride = {QStringLiteral("kaynak.txt=iceride")};
    // With bag = 0 there are no real folders before the link, because the top component "a" is the
    // link itself.
    if (!gercek.isEmpty())
        iceride.append(gercek + QLatin1Char('/'));
    iceride.append(bagYolu + QStringLiteral("->@/") + hedef);
    // Both trees are built, and false is returned as soon as either build fails.
    return kur(m_disari, disarida, m_disari) && kur(m_kok, iceride, m_disari);
}

void TestBagsizDosya::linkOnTheWayIsNamed()
{
    QFETCH(int, bag);
    QVERIFY(linkKur(bag));
    const QString yol = kYol.join(QLatin1Char('/'));
    // The reason names only the link component, not the whole path. For bag = 1 it is kBag
    // followed by kok + "/a/b".
    const QString beklenen = kBag + yolu(kYol.mid(0, bag + 1).join(QLatin1Char('/')));
    QCOMPARE(yoldakiBag(m_kok, yol), beklenen);
    QCOMPARE(dosyaDegil(m_kok, yol), beklenen);
    // Given only the top folder "a", the search still reaches the link at any depth below it.
    QCOMPARE(bagAra(m_kok, QStringLiteral("a")), beklenen);
    QCOMPARE(bagAra(m_kok, yol), beklenen);
    // Without the link the same path is clean.
    QVERIFY(QFile::remove(yolu(kYol.mid(0, bag + 1).join(QLatin1Char('/')))));
    // The same entry now makes real folders, plus the file where the link was when bag is 3.
    QVERIFY(kur(m_kok, {yol + QStringLiteral("=iceride")}, m_disari));
    // An empty string means nothing was found; with the link gone all three checks pass.
    QCOMPARE(yoldakiBag(m_kok, yol), QString());
    QCOMPARE(dosyaDegil(m_kok, yol), QString());
    QCOMPARE(bagAra(m_kok, QStringLiteral("a")), QString());
}

void TestBagsizDosya::moveThroughALinkIsRefused()
{
    QFETCH(int, bag);
    QVERIFY(linkKur(bag));
    const QString yol = kYol.join(QLatin1Char('/'));
    const QString beklenen = kBag + yolu(kYol.mid(0, bag + 1).join(QLatin1Char('/')));
    // The trees are snapshotted before any move, to show at the end that the refused moves changed
    // nothing on either side of the link.
    const QStringList iceride = agac(m_kok), disarida = agac(m_disari);
    QString neden;
    // Out of the path, into the path (also when replacing), into a folder made below the link.
    QVERIFY(!bagsizTasi(m_kok, yol, QStringLiteral("tasindi.txt"), false, &neden));
    QCOMPARE(neden, beklenen);
    neden.clear();
    // The move is refused with replacing asked for, too: the replace flag never lets a move pass
    // through a link.
    QVERIFY(!bagsizTasi(m_kok, QStringLiteral("kaynak.txt"), yol, true, &neden));
    QCOMPARE(neden, beklenen);
    // Only when the link is a folder component can a path go below it; for bag = 3 the link is the
    // file itself.
    if (bag < 3) {
        neden.clear();
        // For bag = 2 this is "a/b/c/yeni/x.txt", so the folder yeni would have to be made inside
        // the linked folder.
        const QString altina = kYol.mid(0, bag + 1).join(QLatin1Char('/')) + QStringLiteral("/yeni/x.txt");
        QVERIFY(!bagsizTasi(m_kok, QStringLiteral("kaynak.txt"), altina, false, &neden));
        QCOMPARE(neden, beklenen);
    }
    // Neither tree changed, so no folder was made and nothing was moved through or beside the
    // link.
    QCOMPARE(agac(m_kok), iceride);
    QCOMPARE(agac(m_disari), disarida);
}

void TestBagsizDosya::removalNeverReachesThroughALink()
{
    QFETCH(int, bag);
    QVERIFY(linkKur(bag));
    const QString yol = kYol.join(QLatin1Char('/'));
    const QString bagYolu = kYol.mid(0, bag + 1).join(QLatin1Char('/'));
    const QStringList disarida = agac(m_disari);
    QString neden;
    // The link is a folder on the way to the file, so the removal is refused and the link is left
    // as it was.
    if (bag < 3) {
        QVERIFY(!bagsizSil(m_kok, yol, &neden));
        QCOMPARE(neden, kBag + yolu(bagYolu));
        QVERIFY(QFileInfo(yolu(bagYolu)).isSymLink());
    } else {
        // The link itself is the entry removed, as a link.
        QVERIFY2(bagsizSil(m_kok, yol, &neden), qPrintable(neden));
        QVERIFY(!QFileInfo(yolu(bagYolu)).isSymLink());
        // Only the link's own name went; its folder a/b/c is still there.
        QVERIFY(QFileInfo(yolu(QStringLiteral("a/b/c"))).isDir());
    }
    // The outside copy of veri.txt is untouched in every row.
    QCOMPARE(agac(m_disari), disarida);
    // Removing the whole tree "a" takes its links as links, leaving only kaynak.txt inside and the
    // outside tree as it was.
    QVERIFY(bagsizKaldir(m_kok, QStringLiteral("a")));
    QCOMPARE(agac(m_kok), QStringList{QStringLiteral("kaynak.txt=iceride")});
    QCOMPARE(agac(m_disari), disarida);
}

void TestBagsizDosya::folderOpenedOnlyWhenItIsOne_data()
{
    QTest::addColumn<QStringList>("var");
    QTest::addColumn<bool>("acilir");
    QTest::addColumn<int>("tur"); // what turu tells of the entry
    // Only a real folder opens. A link is refused whether it points at a folder or at nothing.
    QTest::newRow("a folder") << QStringList{QStringLiteral("g/")} << true << int(Tur::Klasor);
    QTest::newRow("a link to a folder") << QStringList{QStringLiteral("g->@/")} << false << int(Tur::Bag);
    QTest::newRow("a link to nothing") << QStringList{QStringLiteral("g->@/yok")} << false << int(Tur::Bag);
    QTest::newRow("a file") << QStringList{QStringLiteral("g=1")} << false << int(Tur::Dosya);
    QTest::newRow("a pipe") << QStringList{QStringLiteral("g|")} << false << int(Tur::Diger);
    // With no entry at all, "g" does not exist and turu reports Tur::Yok.
    QTest::newRow("nothing") << QStringList() << false << int(Tur::Yok);
}

void TestBagsizDosya::folderOpenedOnlyWhenItIsOne()
{
    QFETCH(QStringList, var);
    QFETCH(bool, acilir);
    QFETCH(int, tur);
    QVERIFY(kur(m_kok, var, m_disari));
    // The root is opened as a folder descriptor, and turu and klasorAc then work on the name "g"
    // relative to it.
    const Fd kok(::open(QFile::encodeName(m_kok).constData(), O_RDONLY | O_DIRECTORY));
    QVERIFY(kok.acik());
    // The enum is compared as an int, matching the int column of the data rows.
    QCOMPARE(int(turu(kok.get(), "g")), tur);
    const Fd g = klasorAc(kok.get(), "g");
    QCOMPARE(g.acik(), acilir);
    if (acilir) {
        // The descriptor is the folder itself: a name made through it appears there.
        QVERIFY(::mkdirat(g.get(), "icinde", 0700) == 0);
        QVERIFY(QFileInfo(yolu(QStringLiteral("g/icinde"))).isDir());
    }
}

void TestBagsizDosya::moves_data()
{
    QTest::addColumn<QStringList>("var");
    QTest::addColumn<QString>("kaynak");
    QTest::addColumn<QString>("hedef");
    QTest::addColumn<bool>("ustuneYaz");
    // Each expected reason ends with ": " and a relative path; moves() turns that path into a full
    // one before comparing.
    QTest::addColumn<QString>("neden"); // "" when moved; else the reason's words and the path
    QTest::addColumn<QStringList>("sonra");
    const QString x = QStringLiteral("x"), y = QStringLiteral("y");
    QTest::newRow("in the same folder") << QStringList{"a/x=1"} << "a/x"
                                        << "a/y" << false << QString() << QStringList{"a/", "a/y=1"};
    QTest::newRow("into another folder") << QStringList{"a/x=1", "b/"} << "a/x"
                                         << "b/x" << false << QString() << QStringList{"a/", "b/", "b/x=1"};
    // Both missing folders, b and b/c, are made on the way to the target.
    QTest::newRow("into folders not yet made")
        << QStringList{"x=1"} << x << "b/c/x" << false << QString() << QStringList{"b/", "b/c/", "b/c/x=1"};
    QTest::newRow("onto a file, not replacing") << QStringList{"x=1", "y=2"} << x << y << false
                                                << "Hedefte bir dosya var: y" << QStringList{"x=1", "y=2"};
    QTest::newRow("onto a file, replacing")
        << QStringList{"x=1", "y=2"} << x << y << true << QString() << QStringList{"y=1"};
    QTest::newRow("onto a folder, also when replacing")
        << QStringList{"x=1", "y/"} << x << y << true << kBaskaSey + "y" << QStringList{"x=1", "y/"};
    QTest::newRow("onto a pipe") << QStringList{"x=1", "y|"} << x << y << true << kBaskaSey + "y"
                                 << QStringList{"x=1", "y|"};
    // f is a file where the target needs a folder, so the move is refused and no folder is made
    // over it.
    QTest::newRow("below a file, no folder made over it")
        << QStringList{"x=1", "f=2"} << x << "f/y" << false << kBaskaSey + "f" << QStringList{"f=2", "x=1"};
    QTest::newRow("no such file") << QStringList{"a/"} << "a/x" << y << false << "Dosya yok: a/x"
                                  << QStringList{"a/"};
    // The reason names the whole source path, a/x, even though it is folder a that is missing.
    QTest::newRow("in no such folder")
        << QStringList() << "a/x" << y << false << "Klasör yok: a/x" << QStringList();
    QTest::newRow("a folder is no file")
        << QStringList{"a/", "a/z=1"} << "a" << y << false << kBaskaSey + "a" << QStringList{"a/", "a/z=1"};
}

void TestBagsizDosya::moves()
{
    QFETCH(QStringList, var);
    QFETCH(QString, kaynak);
    QFETCH(QString, hedef);
    QFETCH(bool, ustuneYaz);
    QFETCH(QString, neden);
    QFETCH(QStringList, sonra);
    QVERIFY(kur(m_kok, var, m_disari));
    QString sebep;
    const bool tasindi = bagsizTasi(m_kok, kaynak, hedef, ustuneYaz, &sebep);
    if (neden.isEmpty()) {
        QVERIFY2(tasindi, qPrintable(sebep));
    } else {
        QVERIFY(!tasindi);
        // The reason names the whole path.
        const qsizetype ayrac = neden.lastIndexOf(QStringLiteral(": ")) + 2;
        QCOMPARE(sebep, neden.left(ayrac) + yolu(neden.mid(ayrac)));
    }
    // The tree is checked in every row. Refused rows list the tree exactly as it was built.
    QCOMPARE(agac(m_kok), sirali(sonra));
}

void TestBagsizDosya::targetReplacedOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("hedefVar");
    QTest::addColumn<bool>("ustuneYaz");
    QTest::addColumn<bool>("tasinir");
    QTest::newRow("free target") << false << false << true;
    QTest::newRow("free target, replacing") << false << true << true;
    QTest::newRow("taken target") << true << false << false;
    QTest::newRow("taken target, replacing") << true << true << true;
}

void TestBagsizDosya::targetReplacedOnlyWhenAsked()
{
    // The step itself, on open folders: a target that appeared after the caller looked is still
    // not replaced.
    QFETCH(bool, hedefVar);
    QFETCH(bool, ustuneYaz);
    QFETCH(bool, tasinir);
    QVERIFY(kur(m_kok, {"a/x=1", "b/"}, m_disari));
    // The target exists before the call, so the test covers tasi's own check on the open folders
    // rather than a check made earlier by a caller.
    if (hedefVar)
        QVERIFY(kur(m_kok, {"b/y=2"}, m_disari));
    const Fd a(::open(QFile::encodeName(yolu("a")).constData(), O_RDONLY | O_DIRECTORY));
    const Fd b(::open(QFile::encodeName(yolu("b")).constData(), O_RDONLY | O_DIRECTORY));
    QVERIFY(a.acik() && b.acik());
    // errno is cleared, so that EEXIST can only come from this call.
    errno = 0;
    // tasi moves the name x in folder a to the name y in folder b; without ustuneYaz, an existing
    // y makes it fail.
    QCOMPARE(tasi(a.get(), "x", b.get(), "y", ustuneYaz), tasinir);
    if (tasinir) {
        QCOMPARE(agac(m_kok), QStringList({"a/", "b/", "b/y=1"}));
    } else {
        // The refused move leaves both files with their contents.
        QCOMPARE(errno, EEXIST);
        QCOMPARE(agac(m_kok), QStringList({"a/", "a/x=1", "b/", "b/y=2"}));
    }
}

void TestBagsizDosya::hardLinkLosesOnlyItsNameHere_data()
{
    QTest::addColumn<int>("nasil");
    QTest::newRow("the file removed") << 0;
    QTest::newRow("its folder removed") << 1;
    QTest::newRow("its folder emptied") << 2;
}

void TestBagsizDosya::hardLinkLosesOnlyItsNameHere()
{
    // A hard link is a file like any other: nothing refuses it, it is counted among the names of
    // its folder, and removing it takes this name alone.
    QFETCH(int, nasil);
    QVERIFY(kur(m_disari, {"ikinci=paylasilan"}, m_disari));
    QVERIFY(QDir().mkpath(yolu("a")));
    QCOMPARE(::link(QFile::encodeName(m_disari + "/ikinci").constData(),
                    QFile::encodeName(yolu("a/veri")).constData()),
             0);
    // The count of 2 confirms that both names refer to one file.
    QCOMPARE(adSayisi(m_disari + "/ikinci"), 2);
    // A hard link is an ordinary file, so neither the link search nor the file check reports it.
    QCOMPARE(bagAra(m_kok, "a"), QString());
    QCOMPARE(dosyaDegil(m_kok, "a/veri"), QString());
    // Each call opens a fresh descriptor of a, so the read and the emptying below never share a
    // read position.
    const auto klasor = [this] {
        return Fd(::open(QFile::encodeName(yolu("a")).constData(), O_RDONLY | O_DIRECTORY));
    };
    QList<QByteArray> adlar;
    QVERIFY(adlariOku(klasor().get(), &adlar));
    QCOMPARE(adlar, QList<QByteArray>{"veri"});
    QString neden;
    if (nasil == 0)
        QVERIFY2(bagsizSil(m_kok, "a/veri", &neden), qPrintable(neden));
    else if (nasil == 1)
        QVERIFY(bagsizKaldir(m_kok, "a"));
    else
        QVERIFY(icindekileriSil(klasor().get()));
    // Only the inside name went: the count drops to 1 and the outside file keeps its content.
    QCOMPARE(adSayisi(m_disari + "/ikinci"), 1);
    QCOMPARE(agac(m_disari), QStringList{"ikinci=paylasilan"});
    // Only the folder removal takes a itself; the other two ways leave a empty.
    QCOMPARE(agac(m_kok), nasil == 1 ? QStringList() : QStringList{"a/"});
}

void TestBagsizDosya::contentsRemovedLinksAsLinks_data()
{
    QTest::addColumn<QStringList>("var");
    // A name at the top of the folder that the emptying keeps; an empty value keeps nothing.
    QTest::addColumn<QByteArray>("haric");
    QTest::addColumn<QStringList>("kalan");
    QTest::newRow("files and nested folders")
        << QStringList{"x=1", "a/", "a/b/", "a/b/y=2", "a/b/c/"} << QByteArray() << QStringList();
    QTest::newRow("a link to a folder outside")
        << QStringList{"bag->@/klasor"} << QByteArray() << QStringList();
    QTest::newRow("a link to a file outside")
        << QStringList{"bag->@/klasor/z"} << QByteArray() << QStringList();
    QTest::newRow("a link to a folder outside, deep")
        << QStringList{"a/", "a/b/", "a/b/bag->@/klasor", "a/b/w=4"} << QByteArray() << QStringList();
    QTest::newRow("a link to nothing") << QStringList{"bag->@/yok"} << QByteArray() << QStringList();
    QTest::newRow("a pipe") << QStringList{"a/", "a/boru|"} << QByteArray() << QStringList();
    QTest::newRow("the entry kept") << QStringList{"islem=1", "x=2", "a/", "a/y=3"} << QByteArray("islem")
                                    << QStringList{"islem=1"};
    // The kept name counts only at the top, so a/islem goes with a while the top folder islem
    // keeps its contents.
    QTest::newRow("the entry kept only at the top")
        << QStringList{"a/", "a/islem=1", "islem/", "islem/z=2"} << QByteArray("islem")
        << QStringList{"islem/", "islem/z=2"};
}

void TestBagsizDosya::contentsRemovedLinksAsLinks()
{
    QFETCH(QStringList, var);
    QFETCH(QByteArray, haric);
    QFETCH(QStringList, kalan);
    // A folder with a nested file outside, for the links to point into; the emptying must not
    // reach them.
    QVERIFY(kur(m_disari, {"klasor/z=disarida", "klasor/alt/w=disarida"}, m_disari));
    // kur makes k itself, since mkpath builds the parents of every entry.
    QVERIFY(kur(yolu("k"), var, m_disari));
    const QStringList disarida = agac(m_disari);
    const Fd k(::open(QFile::encodeName(yolu("k")).constData(), O_RDONLY | O_DIRECTORY));
    QVERIFY(k.acik());
    // The emptying works on k's descriptor, taking files, folders, links and pipes, and leaves
    // only the haric entry.
    QVERIFY(icindekileriSil(k.get(), haric));
    QCOMPARE(agac(yolu("k")), sirali(kalan));
    QCOMPARE(agac(m_disari), disarida);
    // The whole folder removed so: nothing of it stays, nothing outside goes.
    QVERIFY(kur(yolu("k"), var, m_disari) || !kalan.isEmpty());
    // The folder itself goes too, links removed as links, and the outside snapshot must still
    // match.
    QVERIFY(bagsizKaldir(m_kok, "k"));
    QVERIFY(!QFileInfo::exists(yolu("k")));
    QCOMPARE(agac(m_disari), disarida);
}

void TestBagsizDosya::firstOddEntryFound_data()
{
    QTest::addColumn<QStringList>("var");
    QTest::addColumn<QString>("yol");
    QTest::addColumn<QString>("bulunan"); // the words and the path; "" for none
    QTest::newRow("files and folders") << QStringList{"a/b/c/x=1", "a/y=2"} << "a" << QString();
    QTest::newRow("nothing there") << QStringList() << "a/b" << QString();
    QTest::newRow("a file") << QStringList{"a=1"} << "a" << QString();
    // The second name, a/sert, is made in the test body for this row only, as a hard link to the
    // outside x.
    QTest::newRow("a hard link's name is a file") << QStringList{"a/x=1"} << "a" << QString();
    QTest::newRow("a link deep below")
        << QStringList{"a/b/c/x=1", "a/b/c/bag->@/"} << "a" << kBag + "a/b/c/bag";
    // The target "yok" is relative and does not exist, so the link dangles.
    QTest::newRow("a link to nothing") << QStringList{"a/b/bag->yok"} << "a" << kBag + "a/b/bag";
    QTest::newRow("a pipe") << QStringList{"a/b/boru|", "a/x=1"} << "a" << kBaskaSey + "a/b/boru";
    QTest::newRow("the path a link") << QStringList{"bag->@/"} << "bag" << kBag + "bag";
    // The outside folder has c/, so following a/bag would reach a real folder; the search must
    // stop at the link.
    QTest::newRow("a link on the way") << QStringList{"a/", "a/bag->@/"} << "a/bag/c" << kBag + "a/bag";
    QTest::newRow("a file on the way") << QStringList{"a/f=1"} << "a/f/c" << kBaskaSey + "a/f";
}

void TestBagsizDosya::firstOddEntryFound()
{
    QFETCH(QStringList, var);
    QFETCH(QString, yol);
    QFETCH(QString, bulunan);
    // Real targets outside mean that a search following the links would find ordinary entries
    // there and report nothing.
    QVERIFY(kur(m_disari, {"x=disarida", "c/"}, m_disari));
    QVERIFY(kur(m_kok, var, m_disari));
    if (QTest::currentDataTag() == QByteArrayLiteral("a hard link's name is a file"))
        QCOMPARE(::link(QFile::encodeName(m_disari + "/x").constData(),
                        QFile::encodeName(yolu("a/sert")).constData()),
                 0);
    // When no entry is expected, lastIndexOf gives -1 and ayrac is 1, but that value is unused
    // because the empty branch is taken.
    const qsizetype ayrac = bulunan.lastIndexOf(QStringLiteral(": ")) + 2;
    QCOMPARE(bagAra(m_kok, yol),
             bulunan.isEmpty() ? QString() : bulunan.left(ayrac) + yolu(bulunan.mid(ayrac)));
}

void TestBagsizDosya::walkListsFilesAndOthers_data()
{
    QTest::addColumn<QStringList>("var");
    QTest::addColumn<QString>("onek");
    QTest::addColumn<QStringList>("dosyalar");
    QTest::addColumn<QStringList>("baskalari");
    // The empty folder a/c appears in neither list: only files and other entries are collected.
    QTest::newRow("files at every depth") << QStringList{"x=1", "a/y=2", "a/b/z=3", "a/c/"} << QString()
                                          << QStringList{"a/b/z", "a/y", "x"} << QStringList();
    QTest::newRow("links and pipes named, not entered")
        << QStringList{"x=1", "bag->@/", "a/boru|", "a/bos->yok"} << QString() << QStringList{"x"}
        << QStringList{"a/bos", "a/boru", "bag"};
    // The prefix is put before every relative name; for example, x becomes "eski/x".
    QTest::newRow("names after the prefix") << QStringList{"x=1", "a/y=2", "a/bag->@/"} << "eski/"
                                            << QStringList{"eski/a/y", "eski/x"} << QStringList{"eski/a/bag"};
    QTest::newRow("an empty folder") << QStringList() << QString() << QStringList() << QStringList();
}

void TestBagsizDosya::walkListsFilesAndOthers()
{
    QFETCH(QStringList, var);
    QFETCH(QString, onek);
    QFETCH(QStringList, dosyalar);
    QFETCH(QStringList, baskalari);
    // The outside folder holds a file, so a link that was followed would add "bag/disaridaki" to
    // the file list.
    QVERIFY(kur(m_disari, {"disaridaki=1"}, m_disari));
    QVERIFY(kur(m_kok, var, m_disari));
    const Fd kok(::open(QFile::encodeName(m_kok).constData(), O_RDONLY | O_DIRECTORY));
    QStringList d, b;
    // The files found are collected in d, and the links and pipes in b.
    dosyalariTopla(kok.get(), onek, &d, &b);
    QCOMPARE(sirali(d), sirali(dosyalar));
    QCOMPARE(sirali(b), sirali(baskalari));
}

void TestBagsizDosya::namesRead_data()
{
    QTest::addColumn<QList<QByteArray>>("adlar");
    QTest::newRow("an empty folder") << QList<QByteArray>();
    QTest::newRow("hidden, spaced and Turkish names")
        << QList<QByteArray>{".gizli", "iki sözcük", "ÜRÜN-İĞŞ", "..."};
    QTest::newRow("a name that is no UTF-8") << QList<QByteArray>{"\xff\xfe", "ad\x80"};
    QList<QByteArray> cok;
    // 600 names, enough to need more than one read of the folder.
    for (int i = 0; i < 600; ++i)
        cok.append("dosya" + QByteArray::number(i));
    QTest::newRow("more names than one read of the folder gives") << cok;
}

void TestBagsizDosya::namesRead()
{
    // Every entry once, its name as the folder holds it, without "." and "..". Files, a folder and
    // a link are made beside them.
    QFETCH(QList<QByteArray>, adlar);
    const Fd kok(::open(QFile::encodeName(m_kok).constData(), O_RDONLY | O_DIRECTORY));
    QVERIFY(kok.acik());
    for (const QByteArray &ad : adlar) {
        // Each name is created by its raw bytes; O_EXCL makes a repeated name fail, and the Fd
        // closes the file at the end of the loop body.
        const Fd f(::openat(kok.get(), ad.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600));
        QVERIFY2(f.acik(), ad.constData());
    }
    // Names Qt cannot remove (no UTF-8) are removed here.
    const auto temizle = qScopeGuard([&] {
        for (const QByteArray &ad : adlar)
            ::unlinkat(kok.get(), ad.constData(), 0);
    });
    QVERIFY(::mkdirat(kok.get(), "klasor", 0700) == 0);
    // The link counts as one name and must be read as a name, not followed.
    QVERIFY(::symlinkat(QFile::encodeName(m_disari).constData(), kok.get(), "bag") == 0);
    // The expected names are the created ones plus the folder and the link, with no "." or "..".
    QList<QByteArray> beklenen = adlar + QList<QByteArray>{"klasor", "bag"};
    QList<QByteArray> okunan;
    QVERIFY(adlariOku(kok.get(), &okunan));
    // Both lists are sorted, since a folder's reading order is not fixed.
    std::sort(beklenen.begin(), beklenen.end());
    std::sort(okunan.begin(), okunan.end());
    QCOMPARE(okunan, beklenen);
}

void TestBagsizDosya::folderReadBeforeIsReadWhole_data()
{
    QTest::addColumn<int>("ne");
    QTest::newRow("its names read again") << 0;
    QTest::newRow("its contents removed") << 1;
    QTest::newRow("its files listed") << 2;
}

void TestBagsizDosya::folderReadBeforeIsReadWhole()
{
    // A descriptor whose names were read once: the next walk over it still meets every entry, and
    // an emptying that met none would tell success with everything left in place.
    QFETCH(int, ne);
    // The folder k holds three top entries: x, a (with a/y below it) and the link bag.
    QVERIFY(kur(m_kok, {"k/x=1", "k/a/y=2", "k/bag->@/"}, m_disari));
    const Fd k(::open(QFile::encodeName(yolu("k")).constData(), O_RDONLY | O_DIRECTORY));
    QVERIFY(k.acik());
    QList<QByteArray> ilk;
    // This first read leaves the descriptor's position at the end of the folder; each walk after
    // it must still see all three entries.
    QVERIFY(adlariOku(k.get(), &ilk));
    QCOMPARE(ilk.size(), 3);
    if (ne == 0) {
        QList<QByteArray> yine;
        QVERIFY(adlariOku(k.get(), &yine));
        std::sort(ilk.begin(), ilk.end());
        std::sort(yine.begin(), yine.end());
        QCOMPARE(yine, ilk);
    } else if (ne == 1) {
        // Everything is gone, so the emptying met every entry despite the earlier read.
        QVERIFY(icindekileriSil(k.get()));
        QCOMPARE(agac(yolu("k")), QStringList());
    } else {
        QStringList dosyalar, baskalari;
        dosyalariTopla(k.get(), QString(), &dosyalar, &baskalari);
        QCOMPARE(sirali(dosyalar), QStringList({"a/y", "x"}));
        // There is only one other entry, so this list needs no sorting.
        QCOMPARE(baskalari, QStringList{"bag"});
    }
}

// Runs every test slot under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestBagsizDosya)
#include "tst_bagsizdosya.moc"
