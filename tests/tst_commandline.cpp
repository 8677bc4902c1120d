// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line answers, before any window or display exists.

#include "app/commandline.h"

#include <QTest>

// What a stream must hold: nothing at all, or a text that contains a piece.
struct Stream {
    // Defaults to true, so a default-built Stream (the one nothing() returns) demands an empty
    // text, and its piece is never read.
    bool empty = true;
    // Read only when empty is false; a match anywhere in the text passes, so the wording around it
    // may change without breaking a row.
    QString piece;
};
// Registers Stream with Qt's meta-type system, so QTest::addColumn<Stream> and QFETCH can carry it
// through the data rows.
Q_DECLARE_METATYPE(Stream)

namespace {
Stream nothing() { return {}; }
// Builds an expectation that the stream contains the piece as a substring, not that it equals the
// whole text.
Stream containing(const QString &piece) { return {false, piece}; }

// Checks one output stream against its expectation; the name only labels the failure message, as
// in "stdout must be empty: ...", so a failing row shows what was actually printed.
void verifyStream(const char *name, const QString &text, const Stream &expected)
{
    if (expected.empty) {
        QVERIFY2(text.isEmpty(), qPrintable(QStringLiteral("%1 must be empty: %2").arg(name, text)));
        // Returning here keeps an expected-empty stream from reaching the substring check.
        return;
    }
    // Guards the test data itself: a row written with containing("") would otherwise pass whatever
    // the stream held.
    QVERIFY2(!expected.piece.isEmpty(), "a piece to look for is never empty: it is in every text");
    // The whole text goes into the failure message, so the real output is visible when the piece
    // is missing.
    QVERIFY2(text.contains(expected.piece), qPrintable(QStringLiteral("%1: %2").arg(name, text)));
}
} // namespace

// Each pair of slots uses QTest's data-driven form: the _data slot fills a table of named rows,
// and the plain slot runs once per row, reading that row's columns with QFETCH.
class tst_commandline : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void qtOptions_data();
    void qtOptions();
    void starts_data();
    void starts();
    void verslag_data();
    void verslag();
    void argumentsKeepTheirBytes_data();
    void argumentsKeepTheirBytes();
    void variantOfLocale_data();
    void variantOfLocale();
};

// runs says whether parseCommandLine hands back settings to start with (c.run is set); answers()
// compares exitCode only when runs is false, and voorlezen only when it is true.
void tst_commandline::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("runs");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<Stream>("out");
    QTest::addColumn<Stream>("err");
    QTest::addColumn<bool>("voorlezen");

    // The first argument is the program path as the process receives it; the rows still expect
    // messages naming just klokkijken, not the full path.
    const QString p = QStringLiteral("/usr/games/klokkijken");
    // The bare program starts with both streams silent and voorlezen false.
    QTest::newRow("nothing starts the game") << QStringList{p} << true << 0 << nothing() << nothing() << false;
    // Help and version answers exit 0, write only to stdout and do not start the game.
    QTest::newRow("--help") << QStringList{p, "--help"} << false << 0 << containing("Usage: klokkijken") << nothing()
                            << false;
    // -h gives the same help as --help; this row checks it through the --version line the help
    // must list.
    QTest::newRow("-h") << QStringList{p, "-h"} << false << 0 << containing("--version") << nothing() << false;
    // "klokkijken 1." matches any version whose first number is 1 without pinning the rest.
    QTest::newRow("--version") << QStringList{p, "--version"} << false << 0 << containing("klokkijken 1.") << nothing()
                               << false;
    QTest::newRow("-v") << QStringList{p, "-v"} << false << 0 << containing("klokkijken 1.") << nothing() << false;
    // Help is still answered, with exit 0, when a stray argument follows it, instead of the exit-2
    // error the stray alone would give.
    QTest::newRow("help wins over a bad argument")
        << QStringList{p, "--help", "x"} << false << 0 << containing("Usage") << nothing() << false;
    // Errors exit with 2, leave stdout empty and name the program first; the unknown option is
    // quoted without its dashes.
    QTest::newRow("unknown option") << QStringList{p, "--fullscreen"} << false << 2 << nothing()
                                    << containing("klokkijken: Unknown option 'fullscreen'.") << false;
    // The parser accepts no positional arguments, so a file name on its own is an error.
    QTest::newRow("stray argument") << QStringList{p, "les.txt"} << false << 2 << nothing()
                                    << containing("klokkijken: unexpected argument 'les.txt'") << false;
    QTest::newRow("--voorlezen starts the game with the voice")
        << QStringList{p, "--voorlezen"} << true << 0 << nothing() << nothing() << true;
    // Repeating a flag is accepted and means the same as giving it once.
    QTest::newRow("--voorlezen twice") << QStringList{p, "--voorlezen", "--voorlezen"} << true << 0 << nothing()
                                       << nothing() << true;
    QTest::newRow("--help names --voorlezen") << QStringList{p, "--help"} << false << 0 << containing("--voorlezen")
                                              << nothing() << false;
    // A flag given a value with "=" is an error, even one that would otherwise start the game.
    QTest::newRow("--voorlezen takes no value")
        << QStringList{p, "--voorlezen=ja"} << false << 2 << nothing()
        << containing("klokkijken: Unexpected value after '--voorlezen'.") << false;
    // A stray argument stops the start that --voorlezen alone would give.
    QTest::newRow("--voorlezen with a stray argument") << QStringList{p, "--voorlezen", "x"} << false << 2 << nothing()
                                                       << containing("unexpected argument 'x'") << false;
    // Only the program-name prefix is pinned here, so any wording of this error passes.
    QTest::newRow("value given to a flag") << QStringList{p, "--version=2"} << false << 2 << nothing()
                                           << containing("klokkijken: ") << false;

    // Qt's own options: the three that choose where the program shows pass to Qt (qtOptions
    // below); a missing value is said at once, and the ones that change the look stay unknown.
    QTest::newRow("--help names Qt's -platform") << QStringList{p, "--help"} << false << 0
                                                 << containing("-platform <name>") << nothing() << false;
    // The short -h form also lists the Qt option -session.
    QTest::newRow("--help names Qt's -session") << QStringList{p, "-h"} << false << 0 << containing("-session <id>")
                                                << nothing() << false;
    // Help still wins after a Qt option and its value.
    QTest::newRow("help with a Qt option") << QStringList{p, "-platform", "xcb", "--help"} << false << 0
                                           << containing("Usage") << nothing() << false;
    // A value-taking Qt option at the end of the list is an error, quoted in the form the user
    // typed.
    QTest::newRow("-platform without its value") << QStringList{p, "-platform"} << false << 2 << nothing()
                                                 << containing("klokkijken: Missing value after '-platform'.") << false;
    // The double-dash --display form is recognised too; its missing value is reported even after a
    // flag that would start the game.
    QTest::newRow("--display without its value") << QStringList{p, "--voorlezen", "--display"} << false << 2
                                                 << nothing()
                                                 << containing("klokkijken: Missing value after '--display'.") << false;
    // The Qt options take their value as the next argument, so the "=" form is not recognised and
    // is reported as unknown.
    QTest::newRow("-platform=value is not Qt's form") << QStringList{p, "-platform=offscreen"} << false << 2
                                                      << nothing() << containing("klokkijken: Unknown option")
                                                      << false;
    QTest::newRow("-style changes the look: unknown") << QStringList{p, "-style", "windows"} << false << 2
                                                      << nothing() << containing("klokkijken: Unknown option")
                                                      << false;
    QTest::newRow("-reverse changes the look: unknown") << QStringList{p, "-reverse"} << false << 2 << nothing()
                                                        << containing("klokkijken: Unknown option") << false;
    // After -display takes ":1" as its value, les.txt is still a positional argument and is
    // rejected.
    QTest::newRow("a stray argument after a Qt option's value")
        << QStringList{p, "-display", ":1", "les.txt"} << false << 2 << nothing()
        << containing("unexpected argument 'les.txt'") << false;
    QTest::newRow("--help names --verder") << QStringList{p, "--help"} << false << 0 << containing("--verder") << nothing() << false;
    QTest::newRow("--help names --vlaams") << QStringList{p, "--help"} << false << 0 << containing("--vlaams") << nothing() << false;
    QTest::newRow("--help names --nederlands") << QStringList{p, "--help"} << false << 0 << containing("--nederlands") << nothing()
                                               << false;
    // Help must say that the locale picks the variant; only the nl_BE sentence is pinned.
    QTest::newRow("--help says the locale chooses") << QStringList{p, "--help"} << false << 0 << containing("nl_BE is Flemish")
                                                    << nothing() << false;
    // --verder does not stop --help from being answered.
    QTest::newRow("--verder --help") << QStringList{p, "--verder", "--help"} << false << 0 << containing("Usage: klokkijken") << nothing()
                                     << false;
    // --vlaams and --nederlands are errors without --verder, not silently ignored.
    QTest::newRow("--vlaams alone") << QStringList{p, "--vlaams"} << false << 2 << nothing()
                                    << containing("klokkijken: --vlaams goes only with --verder") << false;
    QTest::newRow("--nederlands alone") << QStringList{p, "--nederlands"} << false << 2 << nothing()
                                        << containing("klokkijken: --nederlands goes only with --verder") << false;
    // --voorlezen does not stand in for --verder.
    QTest::newRow("--vlaams with only the voice") << QStringList{p, "--voorlezen", "--vlaams"} << false << 2 << nothing()
                                                  << containing("--vlaams goes only with --verder") << false;
    // The two variant options together fail even though --verder is present.
    QTest::newRow("both words") << QStringList{p, "--verder", "--vlaams", "--nederlands"} << false << 2 << nothing()
                                << containing("klokkijken: --vlaams and --nederlands exclude each other") << false;
    // With neither --verder nor a single variant, the conflict is what gets reported, not the
    // missing --verder.
    QTest::newRow("both words without --verder") << QStringList{p, "--nederlands", "--vlaams"} << false << 2 << nothing()
                                                 << containing("exclude each other") << false;
    QTest::newRow("--help names --bord") << QStringList{p, "--help"} << false << 0 << containing("--bord") << nothing()
                                         << false;
    QTest::newRow("--bord takes no value") << QStringList{p, "--bord=2"} << false << 2 << nothing()
                                           << containing("klokkijken: Unexpected value after '--bord'.") << false;
    // --bord does not satisfy the --verder requirement either.
    QTest::newRow("--vlaams with only the board") << QStringList{p, "--bord", "--vlaams"} << false << 2 << nothing()
                                                  << containing("--vlaams goes only with --verder") << false;
    QTest::newRow("--verder takes no value") << QStringList{p, "--verder=2"} << false << 2 << nothing()
                                             << containing("klokkijken: Unexpected value after '--verder'.") << false;
    // --verder takes no positional argument after it.
    QTest::newRow("--verder with a stray argument") << QStringList{p, "--verder", "kwartier"} << false << 2 << nothing()
                                                    << containing("unexpected argument 'kwartier'") << false;

    // The teacher's record: only with the second part, and never without a file to write.
    QTest::newRow("--help names --verslag and its file") << QStringList{p, "--help"} << false << 0
                                                         << containing("--verslag <FILE>") << nothing() << false;
    QTest::newRow("--help says how the record is written") << QStringList{p, "--help"} << false << 0
                                                           << containing("semicolons") << nothing() << false;
    // A complete --verslag with its file still fails without --verder.
    QTest::newRow("--verslag alone") << QStringList{p, "--verslag", "klas.csv"} << false << 2 << nothing()
                                     << containing("klokkijken: --verslag goes only with --verder") << false;
    // The "=" form of --verslag is held to the same rule, and neither --voorlezen nor --bord
    // counts as --verder.
    QTest::newRow("--verslag with only the voice and the board")
        << QStringList{p, "--voorlezen", "--bord", "--verslag=klas.csv"} << false << 2 << nothing()
        << containing("--verslag goes only with --verder") << false;
    // A --verslag at the end of the list has no value, which is reported as missing.
    QTest::newRow("--verder --verslag without its file") << QStringList{p, "--verder", "--verslag"} << false << 2
                                                         << nothing()
                                                         << containing("klokkijken: Missing value after '--verslag'.")
                                                         << false;
    // Without --verder, the missing value is what gets reported, not the "goes only with --verder"
    // message.
    QTest::newRow("--verslag without its file, before --verder") << QStringList{p, "--verslag"} << false << 2 << nothing()
                                                                 << containing("Missing value after '--verslag'.")
                                                                 << false;
    // An explicitly empty argument counts as a given value, but an empty file name gets its own
    // message.
    QTest::newRow("--verder --verslag with an empty name") << QStringList{p, "--verder", "--verslag", ""} << false << 2
                                                           << nothing()
                                                           << containing("klokkijken: --verslag needs the name of a file")
                                                           << false;
    // "--verslag=" with nothing after the sign is treated like the empty argument above.
    QTest::newRow("--verder --verslag= with an empty name") << QStringList{p, "--verder", "--verslag="} << false << 2
                                                            << nothing() << containing("--verslag needs the name of a file")
                                                            << false;
    // --verslag takes exactly one file; the next argument is positional and rejected.
    QTest::newRow("--verder --verslag with a second file") << QStringList{p, "--verder", "--verslag", "a.csv", "b.csv"}
                                                           << false << 2 << nothing()
                                                           << containing("unexpected argument 'b.csv'") << false;
}

void tst_commandline::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, runs);
    QFETCH(int, exitCode);
    QFETCH(Stream, out);
    QFETCH(Stream, err);
    QFETCH(bool, voorlezen);

    // Called without the second argument that starts() passes, so these rows use whatever variant
    // parseCommandLine assumes by default.
    const app::CommandLine c = app::parseCommandLine(arguments);
    // run is optional; its presence means the game is to start.
    QCOMPARE(c.run.has_value(), runs);
    verifyStream("stdout", c.out, out);
    verifyStream("stderr", c.err, err);
    // When the game runs, the exit code is not compared; only the voorlezen flag is checked.
    if (runs) {
        QCOMPARE(c.run->voorlezen, voorlezen);
        return;
    }
    QCOMPARE(c.exitCode, exitCode);
    // Whatever goes wrong is said in one line, so a script's log stays readable.
    if (exitCode != 0) {
        // On failure nothing goes to stdout, so a caller can treat stdout as the answer to help
        // and version only.
        QVERIFY(c.out.isEmpty());
        // Exactly one newline, and it ends the text; for example, "klokkijken: Unknown option
        // 'fullscreen'.\n" passes both checks.
        QCOMPARE(c.err.count(QLatin1Char('\n')), 1);
        QVERIFY(c.err.endsWith(QLatin1Char('\n')));
    }
}

// Options that Qt itself handles: the platform and display values come back in c.qt, empty when
// not given, and -session is accepted with its value without setting either field.
void tst_commandline::qtOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("voorlezen");

    const QString p = QStringLiteral("/usr/games/klokkijken");
    QTest::newRow("-platform") << QStringList{p, "-platform", "offscreen"} << "offscreen" << "" << false;
    // The double-dash spelling is accepted for -platform as well.
    QTest::newRow("--platform, as Qt also takes it") << QStringList{p, "--platform", "wayland"} << "wayland" << ""
                                                     << false;
    QTest::newRow("-display") << QStringList{p, "-display", ":5"} << "" << ":5" << false;
    // The session id is consumed as -session's value, so it is not a stray argument; platform and
    // display stay empty.
    QTest::newRow("-session, as a session manager restarts a program")
        << QStringList{p, "-session", "10d3a7e1c6000170000000330"} << "" << "" << false;
    QTest::newRow("with --voorlezen, in any order")
        << QStringList{p, "-display", ":1", "--voorlezen", "-platform", "xcb"} << "xcb" << ":1" << true;
    // The word after -platform is taken verbatim even though it starts with dashes, so voorlezen
    // stays false.
    QTest::newRow("a value that looks like an option is still the value")
        << QStringList{p, "-platform", "--voorlezen"} << "--voorlezen" << "" << false;
    // The first element is skipped as the program name even when it reads "-platform", so only
    // "-display :2" is parsed.
    QTest::newRow("the program's own name is never an option") << QStringList{"-platform", "-display", ":2"} << ""
                                                                << ":2" << false;
}

void tst_commandline::qtOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(bool, voorlezen);

    const app::CommandLine c = app::parseCommandLine(arguments);
    QVERIFY2(c.run.has_value(), qPrintable(c.err));
    // Qt options produce no output on either stream; the failure message shows whatever was
    // printed.
    QVERIFY2(c.out.isEmpty() && c.err.isEmpty(), qPrintable(c.out + c.err));
    QCOMPARE(c.run->voorlezen, voorlezen);
    QCOMPARE(c.qt.platform, platform);
    QCOMPARE(c.qt.display, display);
}

using app::Variant;

// desktop is the variant the locale gives, passed into the parser; variant is what the run
// settings must end with, which is the desktop's choice unless --verder comes with --vlaams or
// --nederlands.
void tst_commandline::starts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Variant>("desktop");  // what the locale asks for
    QTest::addColumn<bool>("verder");
    QTest::addColumn<bool>("voorlezen");
    QTest::addColumn<bool>("bord");
    QTest::addColumn<Variant>("variant");

    // A bare name here, since these rows check only run settings and no message text.
    const QString p = QStringLiteral("klokkijken");
    const auto nl = Variant::Netherlands, be = Variant::Flanders;
    // Without --verder the variant simply follows the desktop.
    QTest::newRow("first part") << QStringList{p} << nl << false << false << false << nl;
    QTest::newRow("first part, Flemish desktop") << QStringList{p} << be << false << false << false << be;
    QTest::newRow("--verder") << QStringList{p, "--verder"} << nl << true << false << false << nl;
    QTest::newRow("--verder, Flemish desktop") << QStringList{p, "--verder"} << be << true << false << false << be;
    QTest::newRow("--verder --vlaams") << QStringList{p, "--verder", "--vlaams"} << nl << true << false << false << be;
    // The order of the options does not change the result.
    QTest::newRow("--vlaams --verder") << QStringList{p, "--vlaams", "--verder"} << nl << true << false << false << be;
    // --nederlands overrides a Flemish desktop.
    QTest::newRow("--verder --nederlands, Flemish desktop") << QStringList{p, "--verder", "--nederlands"} << be << true
                                                           << false << false << nl;
    QTest::newRow("--verder --vlaams, Flemish desktop") << QStringList{p, "--verder", "--vlaams"} << be << true << false
                                                       << false << be;
    QTest::newRow("--verder --voorlezen") << QStringList{p, "--verder", "--voorlezen"} << nl << true << true << false
                                          << nl;
    QTest::newRow("--voorlezen --verder --vlaams") << QStringList{p, "--voorlezen", "--verder", "--vlaams"} << nl
                                                   << true << true << false << be;
    // A repeated --verder is accepted like a single one.
    QTest::newRow("--verder twice") << QStringList{p, "--verder", "--verder"} << nl << true << false << false << nl;
    // --bord starts the game on its own, independent of --verder.
    QTest::newRow("--bord") << QStringList{p, "--bord"} << nl << false << false << true << nl;
    QTest::newRow("--bord --voorlezen") << QStringList{p, "--bord", "--voorlezen"} << nl << false << true << true << nl;
    QTest::newRow("--verder --bord --vlaams") << QStringList{p, "--verder", "--bord", "--vlaams"} << nl << true << false
                                              << true << be;
    // Every start option in mixed order, with the Dutch choice overriding a Flemish desktop.
    QTest::newRow("--bord --nederlands --verder --voorlezen, Flemish desktop")
        << QStringList{p, "--bord", "--nederlands", "--verder", "--voorlezen"} << be << true << true << true << nl;
}

void tst_commandline::starts()
{
    QFETCH(QStringList, arguments);
    QFETCH(Variant, desktop);
    QFETCH(bool, verder);
    QFETCH(bool, voorlezen);
    QFETCH(bool, bord);
    QFETCH(Variant, variant);

    // The locale's answer is given as the second argument, so each row picks it instead of the
    // machine's environment.
    const app::CommandLine c = app::parseCommandLine(arguments, desktop);
    QVERIFY2(c.run.has_value(), qPrintable(c.err));
    QCOMPARE(c.run->verder, verder);
    QCOMPARE(c.run->voorlezen, voorlezen);
    QCOMPARE(c.run->bord, bord);
    QCOMPARE(c.run->variant, variant);
    QVERIFY(c.out.isEmpty() && c.err.isEmpty());
}

// Where the record goes: the file as it was given, resolved by the file system, not here.
void tst_commandline::verslag_data()
{
    // The file name is kept as bytes, and an empty QByteArray means no record was asked for.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("verslag");

    const QString p = QStringLiteral("klokkijken");
    QTest::newRow("no record") << QStringList{p, "--verder"} << QByteArray();
    QTest::newRow("first part, no record") << QStringList{p} << QByteArray();
    // A name with a space arrives as one argument and is kept unchanged.
    QTest::newRow("--verder --verslag FILE") << QStringList{p, "--verder", "--verslag", "klas 2b.csv"}
                                             << QByteArray("klas 2b.csv");
    // The "=" form is accepted before --verder as well as after it.
    QTest::newRow("--verslag=FILE before --verder") << QStringList{p, "--verslag=/tmp/klas.csv", "--verder"}
                                                   << QByteArray("/tmp/klas.csv");
    QTest::newRow("with every other option") << QStringList{p, "--bord", "--verder", "--vlaams", "--verslag",
                                                            "verslag.csv", "--voorlezen"}
                                             << QByteArray("verslag.csv");
    // The argument after --verslag is taken verbatim, so here --vlaams is the file name, not the
    // variant option.
    QTest::newRow("a name that looks like an option is still the name")
        << QStringList{p, "--verder", "--verslag", "--vlaams"} << QByteArray("--vlaams");
    // A second --verslag replaces the first instead of causing an error.
    QTest::newRow("given twice, the last counts") << QStringList{p, "--verder", "--verslag", "a.csv", "--verslag=b.csv"}
                                                  << QByteArray("b.csv");
    // A name in UTF-8 comes back as its UTF-8 bytes.
    QTest::newRow("a name in other letters") << QStringList{p, "--verder", "--verslag", "één.csv"}
                                             << QByteArray("één.csv");
    // As main reads the command line's own bytes.
    QTest::newRow("a name that is not UTF-8")
        << QStringList{p, "--verder", "--verslag", app::argumentText("caf\xe9.csv")} << QByteArray("caf\xe9.csv");
    // Splitting at "=" keeps the raw bytes after the sign intact.
    QTest::newRow("--verslag=FILE, not UTF-8")
        << QStringList{p, "--verder", app::argumentText("--verslag=/tmp/\xff\xfe.csv")} << QByteArray("/tmp/\xff\xfe.csv");
}

void tst_commandline::verslag()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, verslag);

    const app::CommandLine c = app::parseCommandLine(arguments);
    QVERIFY2(c.run.has_value(), qPrintable(c.err));
    QVERIFY(c.out.isEmpty() && c.err.isEmpty());
    // Compared as bytes, so a name that is not UTF-8 must come back exactly as given.
    QCOMPARE(c.run->verslag, verslag);
}

// An argument read as text and back is the same bytes, UTF-8 or not; UTF-8 reads as itself.
void tst_commandline::argumentsKeepTheirBytes_data()
{
    // utf8 marks rows whose bytes are valid UTF-8; every row must survive the round trip either
    // way.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("plain") << QByteArray("--verslag=klas 2b.csv") << true;
    QTest::newRow("accents") << QByteArray("één, café") << true;
    // A character that needs a surrogate pair inside the QString must still round-trip.
    QTest::newRow("beyond the basic plane") << QByteArray("\xf0\x9f\x95\x92.csv") << true;
    // Every row from here on is invalid UTF-8, each in a different way named by its row.
    QTest::newRow("Latin-1") << QByteArray("caf\xe9.csv") << false;
    QTest::newRow("a sequence cut off") << QByteArray("caf\xc3") << false;
    QTest::newRow("a lone continuation byte") << QByteArray("\x80x") << false;
    QTest::newRow("overlong") << QByteArray("\xc0\xaf") << false;
    QTest::newRow("a surrogate encoded") << QByteArray("\xed\xa0\x80") << false;
    QTest::newRow("bytes that never start one") << QByteArray("\xfe\xff") << false;
}

void tst_commandline::argumentsKeepTheirBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    const QString text = app::argumentText(bytes);
    // The round trip must restore the exact bytes for every row.
    QCOMPARE(app::argumentBytes(text), bytes);
    // Valid UTF-8 reads exactly as ordinary decoding would, so readable names look as expected.
    if (utf8)
        QCOMPARE(text, QString::fromUtf8(bytes));
    else
        QVERIFY(!text.contains(QChar::ReplacementCharacter));
}

// The three strings are the values of LC_ALL, LC_MESSAGES and LANG, with an empty string meaning
// unset; as the rows show, the first non-empty one decides.
void tst_commandline::variantOfLocale_data()
{
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<Variant>("variant");

    const auto nl = Variant::Netherlands, be = Variant::Flanders;
    // With nothing set, the answer is Netherlands.
    QTest::newRow("nothing set") << "" << "" << "" << nl;
    // Flanders needs language nl and territory BE; a codeset after "." or a modifier after "@"
    // does not matter.
    QTest::newRow("LANG nl_BE.UTF-8") << "" << "" << "nl_BE.UTF-8" << be;
    QTest::newRow("LANG nl_BE") << "" << "" << "nl_BE" << be;
    QTest::newRow("LANG nl_BE.utf8") << "" << "" << "nl_BE.utf8" << be;
    QTest::newRow("LANG nl_BE@euro") << "" << "" << "nl_BE@euro" << be;
    QTest::newRow("LANG nl_BE.ISO-8859-15@euro") << "" << "" << "nl_BE.ISO-8859-15@euro" << be;
    QTest::newRow("LANG nl_NL.UTF-8") << "" << "" << "nl_NL.UTF-8" << nl;
    QTest::newRow("LANG nl") << "" << "" << "nl" << nl;
    // A Belgian territory with another language is not Flemish.
    QTest::newRow("LANG fr_BE.UTF-8, Belgian but French") << "" << "" << "fr_BE.UTF-8" << nl;
    QTest::newRow("LANG en_GB.UTF-8") << "" << "" << "en_GB.UTF-8" << nl;
    QTest::newRow("LANG C.UTF-8") << "" << "" << "C.UTF-8" << nl;
    // The territory must be exactly BE, so the three-letter nl_BEL does not match.
    QTest::newRow("LANG nl_BEL, not a territory code") << "" << "" << "nl_BEL" << nl;
    // Only an underscore separates language and territory.
    QTest::newRow("LANG nl-BE, not a locale name") << "" << "" << "nl-BE" << nl;
    QTest::newRow("LC_MESSAGES Flemish over LANG") << "" << "nl_BE.UTF-8" << "nl_NL.UTF-8" << be;
    // A Dutch LC_MESSAGES outranks a Flemish LANG.
    QTest::newRow("LC_MESSAGES Dutch over LANG") << "" << "nl_NL.UTF-8" << "nl_BE.UTF-8" << nl;
    QTest::newRow("LC_ALL Flemish over both") << "nl_BE.UTF-8" << "nl_NL.UTF-8" << "en_US.UTF-8" << be;
    // A non-empty LC_ALL decides alone, even "C", so the Flemish LANG is ignored.
    QTest::newRow("LC_ALL C over a Flemish LANG") << "C" << "" << "nl_BE.UTF-8" << nl;
    QTest::newRow("LC_ALL Flemish, nothing else") << "nl_BE" << "" << "" << be;
}

void tst_commandline::variantOfLocale()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(Variant, variant);
    // The function takes the values as strings, so the rows set no environment variables.
    QCOMPARE(app::variantOfLocale(lcAll, lcMessages, lang), variant);
}

// Builds only a QCoreApplication, so these tests run without any window system.
QTEST_GUILESS_MAIN(tst_commandline)
#include "tst_commandline.moc"
