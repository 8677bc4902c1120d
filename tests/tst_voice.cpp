// SPDX-License-Identifier: GPL-3.0-or-later
// The voice reads what a screen marks where it builds its controls (labels that are read,
// buttons that answer a question, a silent screen), whatever the controls are called: a
// made-up screen whose names mean nothing to the narrator.

#include "testsupport.h"

#include "voice/narrator.h"

#include <QFocusEvent>

namespace {

class RecordingSpeaker final : public voice::Speaker {
public:
    void say(const QString &text) override { log << QStringLiteral("say ") + text; }
    void stop() override { log << QStringLiteral("stop"); }
    QStringList log;
};

struct Screens {
    ui::Form screen{QStringLiteral("scherm"), QStringLiteral("scherm"), 6000, 4000, ui::FrameStyle::Sizable};
    ui::Label *question = new ui::Label(&screen, QStringLiteral("a"), 0, 0, 3000, 900);
    ui::Label *time = new ui::Label(&screen, QStringLiteral("b"), 0, 1000, 3000, 900);
    ui::Label *echo = new ui::Label(&screen, QStringLiteral("c"), 0, 2000, 3000, 900);
    ui::Button *answer = new ui::Button(&screen, QStringLiteral("d"), 3000, 0, 1500, 400);
    ui::Button *start = new ui::Button(&screen, QStringLiteral("f"), 3000, 1000, 1500, 400);
    ui::Form quiet{QStringLiteral("stil"), QStringLiteral("stil"), 3000, 2000, ui::FrameStyle::Sizable};
    ui::Button *quietButton = new ui::Button(&quiet, QStringLiteral("e"), 0, 0, 1500, 400);

    Screens()
    {
        question->setReading(ui::Label::Reading::Whole);
        time->setReading(ui::Label::Reading::LastLine);
        answer->setCaption(QStringLiteral("3 uur"));
        answer->setQuestion(question);
        answer->setVisible(false);
        start->setCaption(QStringLiteral("begin"));
        quiet.setSilent(true);
        quietButton->setCaption(QStringLiteral("nog eens"));
    }
};

void settle() { QTest::qWait(50); }

} // namespace

class tst_voice : public QObject {
    Q_OBJECT
private slots:
    void readsByMark_data();
    void readsByMark();
};

void tst_voice::readsByMark_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("heard");

    QTest::newRow("a label that is read") << "question" << QStringList{"say de uurwijzer, staat op ..."};
    QTest::newRow("a label of which the last line is read") << "time" << QStringList{"say 5 uur"};
    QTest::newRow("a label that is not read") << "echo" << QStringList{};
    QTest::newRow("one handler's labels, together, in the order changed")
        << "time+question" << QStringList{"say 5 uur. de uurwijzer, staat op ..."};
    QTest::newRow("answers coming up with nothing new: the question again")
        << "offer" << QStringList{"say de uurwijzer, staat op ..."};
    QTest::newRow("answers coming up with a new question: said once")
        << "question+offer" << QStringList{"say de uurwijzer, staat op ..."};
    QTest::newRow("a focused button is read") << "focus start" << QStringList{"say begin"};
    QTest::newRow("leaving a screen that reads stops the voice") << "leave" << QStringList{"stop"};
    QTest::newRow("a silent screen stops the voice") << "quiet" << QStringList{"stop"};
    QTest::newRow("nor are a silent screen's buttons read") << "focus quiet" << QStringList{};
}

void tst_voice::readsByMark()
{
    QFETCH(QString, action);
    QFETCH(QStringList, heard);

    Screens s;
    s.screen.show();
    if (action == QLatin1String("focus quiet"))
        s.quiet.show();
    settle();  // the window takes the focus on its own
    RecordingSpeaker speaker;
    voice::Narrator narrator(speaker);
    const QString asked = QStringLiteral("\r\n de uurwijzer \r\n staat op ...");
    if (action == QLatin1String("offer")) {
        s.question->setCaption(asked);
        settle();
        speaker.log.clear();
    }

    for (const QString &step : action.split(QLatin1Char('+'))) {
        if (step == QLatin1String("question"))
            s.question->setCaption(asked);
        else if (step == QLatin1String("time"))
            s.time->setCaption(QStringLiteral("05 : 00\r\n17 : 00\r\n\r\n5 uur"));
        else if (step == QLatin1String("echo"))
            s.echo->setCaption(QStringLiteral("het is 3 uur"));
        else if (step == QLatin1String("offer"))
            s.answer->setVisible(true);
        else if (step.startsWith(QLatin1String("focus"))) {
            QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(step.endsWith(QLatin1String("quiet")) ? s.quietButton : s.start, &focus);
        } else if (step == QLatin1String("leave"))
            s.screen.hide();
        else if (step == QLatin1String("quiet"))
            s.quiet.show();
    }
    settle();
    QCOMPARE(speaker.log, heard);
}

KLOK_TEST_MAIN(tst_voice)
#include "tst_voice.moc"
